// Exploding route pieces into plain entities for the host's STRETCH, TRIM and EXTEND.
#include "tarvo/app/piece_explosion.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/app/piece_hide_lines.h"
#include "tarvo/app/route_filter.h"
#include "tarvo/app/route_polygons.h"
#include "tarvo/common/routines/block_routines.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/selection_filter.h"
#include "host/editor/sysvars.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>

namespace {

using Members = std::vector<std::unique_ptr<host::Entity>>;
using Points = std::vector<host::Point3d>;

// A connection point up to and including this distance from the piece's insertion point counts as
// lying on it.
constexpr double kBasePointTolerance = 0.1;

// Prefix test: rfind from position 0 can match only at the start. It is case-sensitive, unlike
// SameLayer.
bool OnProgramLayer(const std::wstring& layer)
{
    return layer.rfind(L"_KX_", 0) == 0;
}

bool SameLayer(const std::wstring& a, const std::wstring& b)
{
    return host::ToUpperWide(a) == host::ToUpperWide(b);
}

// Looks only at the definition's direct members and stops at the first one on KXPRIMARY_LAYER. A
// definition or member that cannot be opened counts as not having one.
bool HasRecoverMember(host::ObjectId definition)
{
    auto block = host::OpenForRead<host::BlockRecord>(definition);
    if (!block)
        return false;
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForRead<host::Entity>(id);
        if (member && member->Layer() == KXPRIMARY_LAYER)
            return true;
    }
    return false;
}

// The parts are in memory only, owned by the returned list, until ExplodeRoutePieces adds them to
// the drawing. The list is empty when the reference cannot be opened.
Members ExplodeReference(host::ObjectId id)
{
    Members parts;
    if (auto piece = host::OpenForRead<host::BlockReference>(id))
        (void)piece->Explode(parts);
    return parts;
}

// The points on the given layer among the members, in world coordinates.
Points PointsOnLayer(const Members& members, const std::wstring& layer)
{
    Points out;
    for (const auto& member : members)
        if (const auto* point = dynamic_cast<const host::PointEntity*>(member.get()))
            if (point->Layer() == layer)
                out.push_back(point->Position());
    return out;
}

// Item layout: pick method, entity, then the outline points relative to the view target. With
// target (100,50,0), the world point (130,70,0) is stored as (30,20,0).
host::CodedList CrossingItem(host::ObjectId entity, const Points& polygon,
                             const host::Point3d& target)
{
    host::CodedList item{{host::rt::kShort, std::int16_t{host::pick_method::kCrossing}},
                         {host::rt::kEntityName, entity}};
    for (const host::Point3d& p : polygon)
        item.push_back(
            {host::rt::kPoint3d, host::Point3d{p.x - target.x, p.y - target.y, p.z - target.z}});
    return item;
}

host::CodedList FenceItem(host::ObjectId entity, const Points& rectangle,
                          const host::Point3d& target)
{
    // Item points are kept relative to the view target, like the crossing outlines: the
    // rectangle is in world coordinates.
    host::CodedList item{{host::rt::kShort, std::int16_t{host::pick_method::kFence}},
                         {host::rt::kEntityName, entity}};
    for (const host::Point3d& p : rectangle)
        item.push_back(
            {host::rt::kPoint3d, host::Point3d{p.x - target.x, p.y - target.y, p.z - target.z}});
    return item;
}

// The piece's own item with the entity put in its place.
host::CodedList CopyItem(host::CodedList item, host::ObjectId entity)
{
    // Only the entity name changes, so the pick method and points of the user's own pick carry
    // over to the new entity.
    for (host::CodedValue& v : item)
        if (v.code == host::rt::kEntityName)
            v.value = entity;
    return item;
}

}  // namespace

// Explodes each piece, adds the kept parts to the drawing, records their handles and offers them
// to the selection in the piece's place. itemIndexes runs parallel to pieceIds.
void ExplodeRoutePieces(CSSGetFilter& filter, const std::vector<int>& itemIndexes,
                        const host::ObjectIdList& pieceIds, host::SelectionService& service)
{
    const host::Point3d target = host::GetVarPoint(L"TARGET");
    const bool trimOrExtend = filter.commandName == L"TRIM" || filter.commandName == L"EXTEND";
    // Records go after those already in the filter: with 2 present and 3 pieces, slots 2 to 4 are
    // filled. Resizing before the loop keeps the record reference valid inside it.
    const std::size_t first = filter.pieceRecords.size();
    filter.pieceRecords.resize(first + pieceIds.size());
    // Items wait here until every piece is done, so lookups through itemIndexes run before
    // anything is added to the service.
    std::vector<host::CodedList> queued;
    for (std::size_t n = 0; n < pieceIds.size(); ++n) {
        ExplodedPieceRecord& record = filter.pieceRecords[first + n];
        const host::ObjectId pieceId = pieceIds[n];
        int colour = 256;
        std::wstring pieceLayer;
        {
            // The scope closes the piece before it is duplicated, exploded or redrawn below. A
            // piece that cannot be opened keeps its slot, with pieceId unset.
            auto piece = host::OpenForRead<host::BlockReference>(pieceId);
            if (!piece)
                continue;
            const auto inverse = piece->BlockTransform().Inverse();
            // A transform without an inverse leaves a default-constructed matrix in the record.
            record.inverseTransform = inverse.value_or(host::Matrix3d{});
            record.definitionId = piece->ReferencedBlockId();
            record.basePoint = piece->Position();
            colour = piece->ColorIndex();
            pieceLayer = piece->Layer();
        }
        Members members;
        // A piece with members on KXPRIMARY_LAYER is exploded through a temporary duplicate:
        // UndoHide is applied to that, not to the piece, and the duplicate is erased once its
        // parts are in memory.
        if (HasRecoverMember(record.definitionId)) {
            const host::ObjectId duplicate = KxceComn_DuplicatePartBlockAs(pieceId, false);
            if (!duplicate.IsNull()) {
                (void)KxceComn_UndoHide(duplicate);
                members = ExplodeReference(duplicate);
                (void)RuleComn_eraseAll(duplicate);
            }
        } else {
            members = ExplodeReference(pieceId);
        }

        if (trimOrExtend) {
            const Points connections = PointsOnLayer(members, KXCONECT_LAYER);
            bool centreLine = false;
            // The first two connection points in explosion order are handed over; a true result
            // means no axis is added below.
            if (connections.size() >= 2)
                centreLine = CombinePieceHideLines(members, connections[0], connections[1]);
            const Points lengths = PointsOnLayer(members, KXLENGTH_LAYER);
            int kind = -1;
            (void)RootComn_GetBlockRootKind(pieceId, kind);
            // kind stays -1 unless the lookup sets it, so a piece of undetermined kind gets no
            // axis. The added line then passes through the same member loop as the exploded parts.
            if (!centreLine && lengths.size() >= 2 && kind == 1) {
                auto axis = std::make_unique<host::Line>(lengths[0], lengths[1]);
                (void)axis->SetLayer(KXCENTERLINE_LAYER);
                members.push_back(std::move(axis));
            }
            (void)host::Redraw(pieceId, static_cast<int>(host::RedrawMode::Blank));
        }

        record.pieceId = pieceId;
        const int itemIndex = n < itemIndexes.size() ? itemIndexes[n] : -1;
        const int polygonIndex = FindPolygonOfPiece(filter, pieceId);
        for (std::unique_ptr<host::Entity>& member : members) {
            const host::CodedList ownItem = service.Item(itemIndex).ValueOr(host::CodedList{});
            auto* point = dynamic_cast<host::PointEntity*>(member.get());
            // Must come before the layer test: once on layer 0, the point is kept and takes the
            // piece's colour. A point 0.05 from the insertion point moves to layer 0, one 500 away
            // keeps its layer.
            if (point && point->Layer() == KXCONECT_LAYER &&
                point->Position().DistanceTo(record.basePoint) <= kBasePointTolerance)
                (void)point->SetLayer(L"0");
            if (!OnProgramLayer(member->Layer())) {
                // For a piece on "PIPE-A", members on "pipe-a" or "0" stay and take its colour;
                // one on "TEXT" is dropped and never reaches the drawing.
                if (!SameLayer(member->Layer(), pieceLayer) && !SameLayer(member->Layer(), L"0"))
                    continue;
                (void)member->SetColorIndex(colour);
            }
            const bool isLine = dynamic_cast<const host::Line*>(member.get()) != nullptr;
            // TRIM and EXTEND are offered only lines outside the hidden layer. This is read before
            // release(), which leaves member null.
            const bool offered = !trimOrExtend || (isLine && member->Layer() != KXHIDE_LAYER);
            host::Entity* entity = member.release();
            host::ObjectId id;
            if (ApiComn_AddEntity(entity, &id) != 0 || id.IsNull())
                continue;
            // Recorded before the offered test, so the record also lists added parts that are not
            // selected.
            record.handles.push_back(id.GetHandle().ToText());
            if (!offered)
                continue;

            // No window polygon belongs to this piece: the part inherits the piece's own selection
            // item.
            if (polygonIndex < 0) {
                (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
                queued.push_back(CopyItem(ownItem, id));
                continue;
            }
            const Points& window = filter.polygons[static_cast<std::size_t>(polygonIndex)];
            if (trimOrExtend) {
                (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
                queued.push_back(FenceItem(id, BoundingRectangle(window), target));
                continue;
            }
            Points outline;
            auto opened = host::OpenForRead<host::Entity>(id);
            if (!opened)
                continue;
            if (const auto* line = dynamic_cast<const host::Line*>(opened.get())) {
                const auto s = line->StartPoint();
                const auto e = line->EndPoint();
                if (s && e)
                    outline = LinePolygon(*s, *e, window, true);
            } else if (const auto* pl = dynamic_cast<const host::Polyline*>(opened.get())) {
                Points vertices;
                // Reads vertices until PointAt gives none, so no count is needed.
                for (int i = 0;; ++i) {
                    const auto v = pl->PointAt(i);
                    if (!v)
                        break;
                    vertices.push_back(*v);
                }
                outline = PolylinePolygon(vertices, window);
            } else if (const auto* pt = dynamic_cast<const host::PointEntity*>(opened.get())) {
                if (!IsPointInPolygon(window, pt->Position(), 10000000.0))
                    continue;  // recorded only: it stays where it is
                // r is about 70.71, giving a square whose corners lie 100 from the point: for
                // (1000,500), from (929.29,429.29) to (1070.71,570.71).
                const double r = 100.0 * std::cos(host::DegToRad(45.0));
                const host::Point3d c = pt->Position();
                outline = BoundingRectangle({{c.x + r, c.y + r, c.z}, {c.x - r, c.y - r, c.z}});
            } else {
                // Other entity types use the window itself, closed by repeating its first vertex:
                // 4 corners become 5 points.
                outline = window;
                if (!outline.empty())
                    outline.push_back(outline.front());
            }
            // Closes the entity before the redraw; line, pl and pt must not be used after this.
            opened = {};
            (void)host::Redraw(id, static_cast<int>(host::RedrawMode::Highlight));
            queued.push_back(CrossingItem(id, outline, target));
        }
    }
    for (const host::CodedList& item : queued)
        (void)service.AddItem(item);
    // STRETCH needs nothing further. For TRIM and EXTEND, the piece selections are released before
    // the transparent command is sent, its trailing space acting as Enter; with nothing queued,
    // neither happens.
    if (!queued.empty() && trimOrExtend) {
        ReleasePieceSelections(filter);
        if (host::Document* doc = host::DocumentManager::Get().Current()) {
            host::SendOptions options;
            options.echo = false;
            (void)doc->SendString(L"'TrimExtend ", options);
        }
    }
}
