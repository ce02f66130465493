// The conduit drag's commit: the enabled previews become joints and conduit pieces in model
// space with their records, joined into the route group and listed for undo.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_engine_rules.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_ids.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/pipe/common/piece_refit.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo::rack::conduit {
namespace {

using namespace engine;

constexpr wchar_t kSortItem[] = L"$P02|3|6|0|99|0|";

struct DenroCommitted {
    host::ObjectId id;
    std::wstring table;
    double length = -1;  // route-mark pieces only
};

bool IsDenroFitting(int kind)
{
    return kind >= 2 && kind <= 11;
}

std::wstring DenroPreviewTable(CDrag& drag, int index)
{
    std::wstring tag, rest;
    (void)RuleComn_getDragAtt(&drag, index, &tag, &rest);
    return AttributeTableOfTagRest(rest);
}

// The drawing's scale; 1 when it has none.
double DenroDrawingScale()
{
    double scale = 1.0;
    return KxComn_GetScale(&scale) == 0 && scale > 0 ? scale : 1.0;
}

// KX_LINK and, when the table gives items, KX_ATTR with the palette's values.
void WriteDenroRecords(const DenroCommitted& part, CDenroView& palette,
                       const std::wstring& lengthText)
{
    std::wstring key;
    KxComn_SplitProduct(key, 1, palette.usageTablePath.c_str(), nullptr, 2);
    (void)hostutil::WriteXDataStrings(part.id, kxcomn::kLinkApp,
                                      {DenroLinkRecord(key, palette.material)});
    const std::wstring height = palette.Item(view_ids::kHeightList).Text();
    host::StringList record = duct::FirstAttrTableRecord(
        part.table, DenroAttributeScale(DenroDrawingScale()), host::WtoF(height));
    if (record.empty())
        return;
    const std::wstring size = palette.Item(view_ids::kSizeList).Text();
    (void)SetAttributeValue(record, L"S501", palette.s501Value);
    (void)SetAttributeValue(record, L"S401", height);
    (void)SetAttributeValue(record, L"S120", size);
    (void)SetAttributeValue(record, L"S014", KxComn_GetCurLineWeight());
    (void)SetAttributeValue(record, L"S013", KxComn_GetCurCeltype());
    (void)SetAttributeValue(record, L"S040", palette.Item(view_ids::kMaterialList).Text());
    if (!lengthText.empty())
        (void)SetAttributeValue(record, L"S304", lengthText);
    (void)SetAttributeValue(record, L"SSP1", host::Format(L"%sx%sx%sx%s", size, size, size, size));
    record.push_back(kSortItem);
    (void)hostutil::WriteXDataStrings(part.id, kxcomn::kAttributeApp, record);
}

// The new part in the route group (a group of its own when it has none), the parts list and the
// undo list, with its hidden lines.
void JoinDenroRoute(host::ObjectId part, host::ObjectIdList& parts, CDenroView& palette)
{
    host::ObjectId& group = CurrentRouteGroup();
    if (group.IsNull()) {
        if (RootComn_GetRootGroups2(part, kDenroRouteKind).IsNull()) {
            std::wstring name;
            (void)RootComn_GetNewGroupName(name);
            host::ObjectId made;
            if (RootComn_CreateNewGroup(name, part, made, false) == 0 && !made.IsNull()) {
                group = made;
                palette.m_groupIds.push_back(made);
            }
        }
    } else {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, part, name);
    }
    parts.push_back(part);
    host::ObjectIdList& undo = palette.m_undoIds;
    if ((!undo.empty() || GetDenroPartKind(part) == kDenroPieceKind) &&
        std::find(undo.begin(), undo.end(), part) == undo.end())
        undo.push_back(part);
    (void)KxceComn_AutoHideEntity(part);
}

// Whether two pieces' lines, both extended, cross.
bool DenroLinesCross(host::ObjectId first, host::ObjectId second)
{
    host::Point3d a, b, c, d;
    if (!DenroPieceEnds(first, a, b) || !DenroPieceEnds(second, c, d))
        return false;
    const double cross = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    return std::abs(cross) > 1e-9;
}

// The joint added to model space; the last piece of the route cut back to it (or split round it
// when it stands inside the piece).
host::ObjectId CommitDenroJoint(host::BlockReference& preview, host::ObjectIdList& parts,
                           CDenroView& palette, host::ObjectId otherPiece)
{
    std::unique_ptr<host::DbObject> copy = preview.Clone();
    auto* joint = dynamic_cast<host::BlockReference*>(copy.get());
    if (joint == nullptr)
        return {};
    // The usage's route layer, colour and line weight the palette made current.
    joint->SetDatabaseDefaults();
    (void)joint->SetLinetype(KxComn_GetCurCeltype());
    host::ObjectId id;
    if (RuleComn_addEntity(joint, &id) != 0 || id.IsNull())
        return {};
    (void)copy.release();
    KxComn_ExChangeProperties(id, 0);
    host::Point3d a, b;
    if (parts.empty() || GetDenroPartKind(parts.back()) != kDenroPieceKind ||
        !DenroPieceEnds(parts.back(), a, b))
        return id;
    const host::ObjectId last = parts.back();
    const bool crosses = otherPiece.IsNull() || DenroLinesCross(last, otherPiece);
    const host::Point3d at = FlatPoint(preview.Position());
    const bool inside = at.DistanceTo(a) > kDenroSamePoint && at.DistanceTo(b) > kDenroSamePoint;
    host::ObjectIdList made;
    if (crosses && RuleComn_rootReplace(&PipeComn_RebuildPieceMaker, last, id, made,
                                        &palette.m_groupIds, kDenroRouteKind, inside, false,
                                        false) == 0 &&
        !made.empty()) {
        host::ObjectIdList& undo = palette.m_undoIds;
        const auto where = std::find(undo.begin(), undo.end(), last);
        const std::size_t n = where == undo.end() ? undo.size() : where - undo.begin();
        RemoveFromList(parts, last);
        RemoveFromList(undo, last);
        for (std::size_t i = 0; i < made.size(); ++i) {
            parts.push_back(made[i]);
            undo.insert(undo.begin() + static_cast<std::ptrdiff_t>(std::min(n + i, undo.size())),
                        made[i]);
        }
    }
    std::wstring name;
    const host::ObjectId group = RuleComn_getGroupID(parts.back(), kDenroRouteKind);
    if (!group.IsNull())
        (void)RootComn_AddGroupMember(group, id, name);
    return id;
}

// A route-mark segment v-w: lengthens the last piece when it runs along it, else a new piece.
host::ObjectId CommitDenroRouteMark(host::BlockReference& mark, const host::Line& segment,
                               host::ObjectIdList& parts, CDenroView& palette, double& length)
{
    host::Point3d v = FlatPoint(segment.Start());
    host::Point3d w = FlatPoint(segment.End());
    if (!parts.empty()) {
        const host::ObjectId last = parts.back();
        const int kind = GetDenroPartKind(last);
        host::Point3d a, b;
        if (kind == kDenroPieceKind && DenroPieceEnds(last, a, b) &&
            RuleComn_isDirection(a, b, v, w, true)) {
            const host::ObjectId rebuilt =
                RuleComn_rootMerge(&MakeDenroPiece, last, a, w, 2, kDenroRouteKind);
            if (!rebuilt.IsNull()) {
                ReplaceInList(parts, last, rebuilt);
                ReplaceInList(palette.m_undoIds, last, rebuilt);
                KxceComn_Draw3D(rebuilt, 2, 1);
            }
            return {};
        }
        if (IsDenroFitting(kind)) {
            host::Point3d port = v;
            if (RuleComn_rootReplace3({v, w}, last, port) == 0)
                v = FlatPoint(port);
            // A point inside the fitting's outline goes to the other side of its port.
            if (RootComn_GetNearConnectPointInOutCheck(last, w, 1) == 0)
                w = host::Point3d(2 * v.x - w.x, 2 * v.y - w.y, 0.0);
        }
        if (kind == -1)
            return {};
        if (parts.size() == 1 && kind != kDenroEquipmentKind && kind != kDenroPieceKind)
            v = FlatPoint(RuleComn_getInsertPos(last));
    }
    if (v.DistanceTo(w) <= kDenroSamePoint)
        return {};
    auto reference = std::make_unique<host::BlockReference>(v, mark.BlockRecordId());
    reference->SetDatabaseDefaults();
    host::ObjectId piece;
    if (RuleComn_addEntity(reference.get(), &piece) != 0 || piece.IsNull())
        return {};
    (void)reference.release();
    if (auto open = host::OpenForWrite<host::BlockReference>(piece))
        (void)PipeComn_UpdateSizeHeightNotes({v, w, v, w}, *open, 0, nullptr, nullptr, nullptr, -1,
                                             nullptr);
    PipeComn_RemoveXData(piece, L"T_ATT");
    length = std::floor(v.DistanceTo(w) + 0.5);
    return piece;
}

}  // namespace

namespace engine {

void CommitDenroPieces(CDrag& drag, host::ObjectIdList& parts, CDenroView& palette,
                       host::ObjectId otherPiece)
{
    std::vector<DenroCommitted> made;
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        host::Entity* entity = drag.At(i, &enabled);
        if (entity == nullptr || enabled == 0 || !entity->Id().IsNull())
            continue;
        auto* reference = dynamic_cast<host::BlockReference*>(entity);
        if (reference == nullptr)
            continue;  // a plain line: no route-mark drawing, nothing to commit
        const std::wstring table = DenroPreviewTable(drag, i);
        DenroCommitted part{{}, table, -1};
        if (!DenroPartName(*entity).starts_with(kDenroRouteMarkPrefix)) {
            part.id = CommitDenroJoint(*reference, parts, palette, otherPiece);
        } else {
            auto* segment = i + 1 < drag.Length() ? dynamic_cast<host::Line*>(drag.At(i + 1))
                                                  : nullptr;
            if (segment == nullptr)
                continue;
            part.id = CommitDenroRouteMark(*reference, *segment, parts, palette, part.length);
            ++i;
        }
        if (part.id.IsNull())
            continue;
        // A joint takes the length of a piece committed before it in the same step.
        std::wstring lengthText;
        if (part.length >= 0)
            lengthText = host::Format(L"%.*g", 15, part.length);
        else
            for (const DenroCommitted& earlier : made)
                if (earlier.length >= 0)
                    lengthText = host::Format(L"%.*g", 15, earlier.length);
        WriteDenroRecords(part, palette, lengthText);
        JoinDenroRoute(part.id, parts, palette);
        made.push_back(part);
    }
    host::ObjectIdList ids;
    for (const DenroCommitted& part : made)
        ids.push_back(part.id);
    if (!ids.empty())
        KxceComn_Draw3DList(ids, 2, 1);
    drag.RemoveAll(1);
    drag.EnableUndo(1);
}

}  // namespace engine
}  // namespace tarvo::rack::conduit
