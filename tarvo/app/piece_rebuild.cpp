// Rebuilding exploded route pieces from the entities the host edited.
#include "tarvo/app/piece_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/app/route_filter.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/common/pipe_replace.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/extents.h"

#include <memory>
#include <optional>

namespace {

constexpr double kEndTolerance = 0.1;
constexpr wchar_t kGroupApp[] = L"KX_GROUP";
constexpr wchar_t kTrimApp[] = L"TRIM";
constexpr wchar_t kLengthId[] = L"S304";

using Points = std::vector<host::Point3d>;

bool Same(const host::Point3d& a, const host::Point3d& b)
{
    return a.DistanceTo(b) <= kEndTolerance;
}

bool IsProgramLayerName(const std::wstring& layer)
{
    return layer.rfind(L"_KX_", 0) == 0;
}

std::optional<host::ObjectId> IdOfHandle(host::Database& db, const std::wstring& text)
{
    const auto handle = host::Handle::FromText(text);
    if (!handle)
        return std::nullopt;
    auto id = db.IdFromHandle(*handle);
    if (!id || id->IsNull() || id->IsErased())
        return std::nullopt;
    return *id;
}

// The segment a polyline left by the host stands for: two vertices, or three whose first two
// coincide (a trimmed closed outline); none for any other polyline.
std::optional<std::pair<host::Point3d, host::Point3d>> PolylineSegment(const host::Polyline& pl)
{
    const auto at = [&pl](int i) { return pl.PointAt(i).ValueOr(host::Point3d{}); };
    if (pl.NumVerts() == 2)
        return std::pair{at(0), at(1)};
    if (pl.NumVerts() == 3 && Same(at(0), at(1)))
        return std::pair{at(1), at(2)};
    return std::nullopt;
}

// A two-point polyline becomes a line with the same id and handle; the host marks the
// polylines it reversed with "TRIM" data.
void PolylineToLine(host::ObjectId id)
{
    auto pl = host::OpenForWrite<host::Polyline>(id);
    if (!pl)
        return;
    const auto segment = PolylineSegment(*pl);
    if (!segment || Same(segment->first, segment->second))
        return;
    const bool reversed = !pl->XData(kTrimApp).empty();
    auto line = reversed ? std::make_unique<host::Line>(segment->second, segment->first)
                         : std::make_unique<host::Line>(segment->first, segment->second);
    (void)line->SetColorIndex(pl->ColorIndex());
    (void)line->SetLayer(pl->Layer());
    (void)line->SetLinetype(pl->Linetype());
    (void)line->SetLineWeight(pl->GetLineWeight());
    (void)pl->HandOverTo(std::move(line));  // a failure keeps the polyline
}

struct EditedEnds {
    host::ObjectIdList connections;  // points on "0" or the connection layer
    host::ObjectIdList lengths;      // points on the length layer
    std::optional<std::pair<host::Point3d, host::Point3d>> centreLine;
};

EditedEnds ReadEnds(const host::ObjectIdList& ids)
{
    EditedEnds ends;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring& layer = entity->Layer();
        if (host::Cast<host::PointEntity>(entity.get()) != nullptr) {
            if (layer == L"0" || layer == KXCONECT_LAYER)
                ends.connections.push_back(id);
            else if (layer == KXLENGTH_LAYER)
                ends.lengths.push_back(id);
        } else if (const auto* line = host::Cast<host::Line>(entity.get())) {
            if (layer == KXCENTERLINE_LAYER && line->StartPoint() && line->EndPoint())
                ends.centreLine = std::pair{*line->StartPoint(), *line->EndPoint()};
        }
    }
    return ends;
}

// The piece's points on the layer, in world coordinates and in the definition's order.
Points MarksOf(host::ObjectId piece, const std::wstring& layer)
{
    Points marks;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return marks;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return marks;
    const host::Matrix3d toWorld = reference->BlockTransform();
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id); point && point->Layer() == layer)
            marks.push_back(toWorld * point->Position());
    return marks;
}

void MovePoint(host::ObjectId id, const host::Point3d& to)
{
    if (auto point = host::OpenForWrite<host::PointEntity>(id))
        (void)point->SetPosition(to);
}

// The ends follow the trimmed or extended centre line: the end that moved is the one whose old
// length point no longer sits at the line's start.
void FollowCentreLine(host::ObjectId piece, const host::ObjectIdList& ids)
{
    const EditedEnds ends = ReadEnds(ids);
    if (!ends.centreLine || Same(ends.centreLine->first, ends.centreLine->second) ||
        ends.connections.size() != 2 || ends.lengths.size() != 2)
        return;
    const Points oldLengths = MarksOf(piece, KXLENGTH_LAYER);
    if (!oldLengths.empty() && Same(oldLengths.front(), ends.centreLine->first)) {
        MovePoint(ends.connections[1], ends.centreLine->second);
        MovePoint(ends.lengths[1], ends.centreLine->second);
    } else {
        MovePoint(ends.connections[0], ends.centreLine->first);
        MovePoint(ends.lengths[0], ends.centreLine->first);
    }
}

void EraseWithoutUndo(host::Entity& entity)
{
    entity.DisableUndoRecording(true);
    (void)entity.Erase();
    entity.DisableUndoRecording(false);
}

struct NewDefinition {
    host::ObjectId id;
    std::optional<host::Point3d> basePoint;  // from a point on layer "0", when there was one
};

// Moves the entities into a new anonymous definition in the piece's old block coordinates.
std::optional<NewDefinition> MakeDefinition(host::Database& db, const host::ObjectIdList& ids,
                                            const host::Matrix3d& toBlock,
                                            const host::CodedList& element,
                                            const host::CodedList& group)
{
    NewDefinition made;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return std::nullopt;
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return std::nullopt;
        made.id = *added;
    }
    auto block = host::OpenForWrite<host::BlockRecord>(made.id);
    if (!block)
        return std::nullopt;
    host::Point3d origin;
    for (const host::ObjectId id : ids) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        auto clone =
            std::unique_ptr<host::Entity>(static_cast<host::Entity*>(entity->Clone().release()));
        EraseWithoutUndo(*entity);
        entity.Close();
        if (!IsProgramLayerName(clone->Layer()))
            (void)clone->SetColorIndex(0);
        auto* point = host::Cast<host::PointEntity>(clone.get());
        if (point != nullptr && point->Layer() == L"0") {
            (void)point->SetLayer(KXCONECT_LAYER);
            made.basePoint = point->Position();
            (void)point->TransformBy(toBlock);
            origin = point->Position();
        } else {
            (void)clone->TransformBy(toBlock);
        }
        (void)block->AppendEntity(std::move(clone));
    }
    if (origin.DistanceTo(host::Point3d{}) > 0) {
        const host::Matrix3d back = host::Matrix3d::Translation(host::Point3d{} - origin);
        for (const host::ObjectId id : block->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id))
                (void)member->TransformBy(back);
    }
    (void)block->SetOrigin(host::Point3d{});
    if (!element.empty())
        (void)block->SetXData(element);
    if (!group.empty())
        (void)block->SetXData(group);
    return made;
}

// Erases the definition once nothing refers to it: copies of a piece may share it.
void EraseIfUnreferenced(host::ObjectId definition)
{
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    if (block && !block->HasReferences())
        (void)block->Erase();
}

double LengthOf(const Points& lengths)
{
    return lengths.size() >= 2 ? lengths[0].DistanceTo(lengths[1]) : 0.0;
}

void UpdateLength(host::ObjectId piece, const host::Extents3d& before)
{
    auto record = hostutil::XDataStrings(piece, kxcomn::kAttributeApp);
    const double oldLength =
        record ? host::WtoF(tarvo::AttributeValue(*record, kLengthId).value_or(L"")) : 0.0;
    const Points connections = MarksOf(piece, KXCONECT_LAYER);
    const Points lengths = MarksOf(piece, KXLENGTH_LAYER);
    const double newLength = LengthOf(lengths);
    if (record && tarvo::SetAttributeValue(*record, kLengthId, KxceComn_FormatReal(newLength, 2)))
        (void)hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, *record);
    if (oldLength <= newLength || !before.IsValid() || connections.size() < 2 || lengths.size() < 2)
        return;
    // The piece got shorter: what it hid may show again.
    host::ObjectIdList inside;
    if (!KxceComn_SelectKxEntitiesInBox(before.Min(), before.Max(), inside))
        return;
    for (const host::ObjectId id : inside)
        (void)KxceComn_BreakByLine(id, connections[0], connections[1], lengths[0], lengths[1], 3,
                                   0);
}

void RunBuilder(host::ObjectId piece, int routeKind, bool trimOrExtend)
{
    const Points connections = MarksOf(piece, KXCONECT_LAYER);
    const Points lengths = MarksOf(piece, KXLENGTH_LAYER);
    if (connections.size() != 2 || lengths.size() != 2)
        return;
    const host::Point3d &s = connections[0], &e = connections[1];
    if (!trimOrExtend) {
        // A stretched piece keeps its stretched members; only racks are redrawn by their builder.
        if (routeKind == 4)
            (void)RootReplaceBlockByKind(routeKind, piece, s, e, lengths[0], lengths[1]);
        return;
    }
    (void)RootReplaceBlockByKind(routeKind, piece, s, e, lengths[0], lengths[1]);
}

void RebuildPiece(host::Database& db, const ExplodedPieceRecord& record, bool trimOrExtend)
{
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(record.pieceId, routeKind);
    host::Extents3d before;
    (void)KxComn_getBlockRefGeomExtents(record.pieceId, before, host::Matrix3d::Identity(), 0);
    host::Matrix3d toBlock;
    host::CodedList element;
    host::CodedList group;
    {
        auto old = host::OpenForRead<host::BlockRecord>(record.definitionId);
        if (!old)
            return;
        // The block transform already takes the definition's origin to the insertion point, so
        // its inverse leads straight into the definition's coordinates.
        toBlock = record.inverseTransform;
        element = old->XData(kKxElementApp);
        group = old->XData(kGroupApp);
    }
    host::ObjectIdList ids;
    for (const std::wstring& handle : record.handles)
        if (const auto id = IdOfHandle(db, handle))
            ids.push_back(*id);
    if (trimOrExtend) {
        for (const host::ObjectId id : ids)
            PolylineToLine(id);
        FollowCentreLine(record.pieceId, ids);
    }
    const auto made = MakeDefinition(db, ids, toBlock, element, group);
    if (!made)
        return;
    {
        auto piece = host::OpenForWrite<host::BlockReference>(record.pieceId);
        if (!piece)
            return;
        if (made->basePoint)
            (void)piece->SetPosition(*made->basePoint);
        (void)piece->SetBlockRecordId(made->id);
    }
    EraseIfUnreferenced(record.definitionId);

    if (PipeComn_PgetPartsType(record.pieceId) == 1) {
        if (trimOrExtend)
            RepairHideRectangle(record.pieceId);
        UpdateLength(record.pieceId, before);
        RunBuilder(record.pieceId, routeKind, trimOrExtend);
    }
    (void)RuleComn_blockRefresh(record.pieceId);
    PipeComn_UpdateDisplay();
    (void)KxceComn_AutoHideEntity(record.pieceId);
}

}  // namespace

void RebuildRoutePieces(CSSGetFilter& filter)
{
    const bool trimOrExtend = filter.commandName == L"TRIM" || filter.commandName == L"EXTEND";
    if (host::Database* db = host::WorkingDatabase())
        for (const ExplodedPieceRecord& record : filter.pieceRecords)
            RebuildPiece(*db, record, trimOrExtend);
    KxceComn_Draw3DList(filter.touchedObjects, 2, 1);
    filter.pieceRecords.clear();
}

void RunPendingRebuild()
{
    if (CSSGetFilter* filter = CurrentRouteFilter())
        RebuildRoutePieces(*filter);
}
