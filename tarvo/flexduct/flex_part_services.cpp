// Attribute values of flexible-duct parts and their linked counterparts.
#include "tarvo/flexduct/flex_part_services.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/app/section/plan_links.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/routeedit/section_control.h"

#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

constexpr int kServicesRouteGroupKind = 2;
constexpr int kServicesRoutePieceKind = 1;

}  // namespace

void KDuctCore_GetAttrValue(host::ObjectId id, const std::wstring& attrId, std::wstring& value)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(id, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return;
    CAttributeData attributes;
    std::wstring item;
    if (attributes.GetAtAtt(&record, attrId, item) != 0)
        return;
    const host::StringList fields = host::Split(item, L"|");
    value = fields.size() >= 2 ? fields[1] : item;
}

void KDuctCore_SetAttrValue(host::ObjectId id, const std::wstring& attrId,
                            const std::wstring& value)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(id, L"KX_ATTR", record) == hostutil::XDataRead::Unreadable)
        return;
    CAttributeData attributes;
    (void)attributes.SetAtAtt(&record, attrId, value);
    (void)ApiComn_appendAttributesArray(id, L"KX_ATTR", &record, true);
}

void KDuctCore_EraseLinkedCounterpart(host::ObjectId id)
{
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked) ||
        linked == nullptr)
        return;
    const tarvo::duct::PlaneDocumentFrame frame(
        linked, tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return;
    host::ObjectId counterpart;
    if (KxceComn_GetPlaneLink(id, *linked, nullptr, &counterpart) != 0 || counterpart.IsNull())
        return;
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(counterpart, joined, 1, kServicesRouteGroupKind);
    for (const host::ObjectId part : joined)
        if (part != counterpart && KDuctCore_GetPartKind(part) == kServicesRoutePieceKind)
            (void)RuleComn_eraseAll(part);
    (void)RuleComn_eraseAll(counterpart);
    linked->FlushGraphics();
    linked->UpdateDisplay();
}
