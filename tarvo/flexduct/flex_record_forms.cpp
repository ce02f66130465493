// The route core's record-side services.
#include "tarvo/flexduct/kduct/flex_route_forms.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/flexduct/kduct/kduct_commit_memories.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/kduct/kduct_paths.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/core/part_point_queries.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"

#include <cmath>

namespace {

constexpr int kFlexRiserEquipmentKind = 0;
constexpr int kFlexRiserTeeFirst = 51;
constexpr int kFlexRiserTeeLast = 53;

// A straight piece among the previews: the rubber-band line or a piece block ("RT", "RTM").
bool FlexRecordPiecePreview(const host::Entity* entity)
{
    if (entity == nullptr)
        return false;
    if (dynamic_cast<const host::Line*>(entity) != nullptr)
        return true;
    wchar_t name[260] = {};
    return KxComn_GetEntityByBlockName(entity, name) == 0 &&
           host::StartsWithCaseless(name, L"RT");
}

}  // namespace

int KDuctCore_GetReveValue(host::ObjectId part, int listKind)
{
    // The reader selects the list kind it reads; the engine's kind is left as it was.
    const int kept = KDuctCore_GetRouteAttrKind();
    const int reve = KDuctCore_GetReducerReverse(part, listKind);
    KDuctCore_SetRouteAttrKind(kept);
    return reve;
}

bool KDuctCore_IsRiserTee(host::ObjectId part)
{
    const int kind = KDuctCore_GetPartKindDetail(part);
    return kind >= kFlexRiserTeeFirst && kind <= kFlexRiserTeeLast;
}

int KDuctCore_SetCurrentDiameterAttr(const CKDuctView& palette, host::StringList& record)
{
    const int current =
        static_cast<int>(tarvo::duct::flex::KDuctDragSetupState().drag.currentDiameter);
    const int shown = static_cast<int>(host::WtoF(palette.m_strSizeD));
    const std::wstring value = current == shown ? palette.m_strSizeD : host::Format(L"%d", current);
    const CAttributeData attributes;
    (void)attributes.SetAtAtt(&record, L"S120", value);
    return 0;
}

int KDuctCore_ReadRoutePartsTable(const std::wstring& division, const std::wstring& useName,
                                  const std::wstring& attrId, std::wstring& value)
{
    return KDuctCore_ReadRouteTableValue(division, useName, attrId, value) == 0 ? 0 : -1;
}

int KDuctCore_GetNextPieceTemplateValue(std::wstring& text, const dragdata* drag, int index,
                                        const std::wstring& attrId)
{
    text.clear();
    if (drag == nullptr || drag->drag == nullptr)
        return -1;
    CDrag& previews = *drag->drag;
    for (int i = index + 1; i < previews.Length(); ++i) {
        if (!FlexRecordPiecePreview(previews.At(i)))
            continue;
        std::wstring tag;
        std::wstring rest;
        if (!RuleComn_getDragAtt(&previews, i, &tag, &rest))
            return -1;
        std::wstring templateName;
        std::wstring ignored;
        if (KDuctCore_SplitTemplateText(rest, templateName, ignored) == 0)
            return -1;
        const host::StringList record = tarvo::duct::FirstAttrTableRecord(
            templateName, KDuctCore_GetScaleBandFactor());
        text = tarvo::duct::AttrItemValue(record, attrId);
        return text.empty() ? -1 : 0;
    }
    return -1;
}

int KDuctCore_MakeRiserConnection(host::ObjectId& out, host::ObjectId routeGroup,
                                  host::ObjectId startPart, host::ObjectId endPart)
{
    out = {};
    const auto& memories = tarvo::duct::flex::KDuctCommitMemoryState();
    if (startPart.IsNull() || endPart.IsNull())
        return -1;
    // A stand between equipment and a route part stands at the route part.
    const host::ObjectId placedAt =
        DuctCore_GetPartKindDetail(startPart) == kFlexRiserEquipmentKind ? endPart : startPart;
    host::Point3d insertion;
    (void)RootComn_GetOriginPoint(placedAt, insertion);
    std::wstring bottomText;
    std::wstring topText;
    DuctCore_GetTwoPartLevels(startPart, endPart, bottomText, topText);
    const host::StringList& endList = memories.firstRiserSymbolParams.empty()
                                          ? memories.riserPieceParams
                                          : memories.firstRiserSymbolParams;
    std::wstring angleText;
    (void)DuctCore_FindParaValue(endList, L"複線角度:", angleText);

    // The stand carries the remembered piece's records, sized as remembered.
    FlexStandRecords records;
    if (!memories.pieceLinkRecord.empty())
        records.links = {memories.pieceLinkRecord};
    records.attrs = memories.riserPieceRecord;
    records.para = memories.riserPieceParams;
    if (tarvo::duct::AttrItemValue(records.attrs, L"S016") == L"KAKU") {
        DuctCore_SetArrayAttr(records.attrs, L"S121", memories.riserS121);
        DuctCore_SetArrayAttr(records.attrs, L"S122", memories.riserS122);
    } else {
        DuctCore_SetArrayAttr(records.attrs, L"S120", memories.riserS120);
    }
    host::ObjectId stand;
    if (KDuctCore_InsertStandOfRecords(host::WtoF(angleText), insertion, std::move(records),
                                       host::WtoF(bottomText), host::WtoF(topText), &stand) != 0 ||
        stand.IsNull())
        return -1;
    if (!routeGroup.IsNull()) {
        std::wstring groupName;
        (void)RootComn_AddGroupMember(routeGroup, stand, groupName);
    }
    out = stand;
    return 0;
}
