/*
 * Turns the model space of the working drawing into an entity list and edits the two together:
 * block references go, layers are renamed and, for maker drawings, marks are added.
 * PrepareWorkingDrawing fixes the order, and the mark steps depend on it because they compare
 * layers after ConvertMakerLayers has renamed them. The steps share the list behind
 * DrawingEntityList, which has to follow the drawing: an erased entity is taken out and an added
 * one is appended. The entity tests answer 0 for yes and -1 for no, so a "!= 0" on them means "is
 * not".
 */
#include "AddIn/KXUserParts/prep/part_drawing_preparation.h"

#include "AddIn/KXUserParts/prep/code_layers.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <memory>

namespace kxup {

namespace {

constexpr wchar_t kFrameBlock[] = L"KX_WAKU";
constexpr std::size_t kPartNameBuffer = 260;

enum class LineDirection { Other, Horizontal, Vertical };

// The direction from start to end in whole degrees, folded into [0, 360).
LineDirection DirectionOf(const host::Line& line)
{
    const auto start = line.StartPoint();
    const auto end = line.EndPoint();
    if (!start || !end)
        return LineDirection::Other;
    const double angleDeg =
        KXComn_AngleAptitude(KxComn_C4O5I(RootComn_Get2PointAngle(*end, *start)));
    // A line and its reverse lie 180 degrees apart, such as 90 and 270, so both senses are
    // accepted. The exact comparison works only because the angle is already in whole degrees.
    if (angleDeg == 90.0 || angleDeg == 270.0)
        return LineDirection::Vertical;
    if (angleDeg == 0.0 || angleDeg == 180.0 || angleDeg == 360.0)
        return LineDirection::Horizontal;
    return LineDirection::Other;
}

// A copy of a line's end points, so that the crossings can be worked out after the line itself is
// closed.
struct NoteLine {
    host::Point3d start;
    host::Point3d end;
};

}  // namespace

host::ObjectIdList& DrawingEntityList()
{
    static host::ObjectIdList list;
    return list;
}

int CollectModelSpaceEntities(host::ObjectIdList& list)
{
    // Cleared before the drawing is looked at, so a return of 0 leaves an empty list and no ids
    // from an earlier run.
    list.clear();
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return 0;
    auto space = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 0;
    list = space->EntityIds();
    return static_cast<int>(list.size());
}

int EraseFrameBlock(host::ObjectIdList& list)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        wchar_t name[kPartNameBuffer] = {};
        // Both calls answer 0 on success, so an entity that is no block reference, or whose name
        // cannot be read, is passed over.
        if (IsBlockReference(*it) != 0 || KxComn_GetIDByBlockName(*it, name) != 0)
            continue;
        if (host::EqualCaseless(name, kFrameBlock)) {
            (void)RuleComn_eraseAll(*it);
            // Erasing from the list invalidates the iterator, so the loop has to end here; a
            // second frame would stay listed.
            list.erase(it);
            break;
        }
    }
    return 1;
}

int EraseBlockReferences(host::ObjectIdList& list)
{
    // Going from the end keeps the indices still to be visited valid when an element is taken out.
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping.
    for (std::size_t i = list.size(); i-- > 0;) {
        if (IsBlockReference(list[i]) != 0)
            continue;
        (void)RuleComn_eraseAll(list[i]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return 1;
}

void ConvertMakerLayers(host::ObjectIdList& list)
{
    for (const host::ObjectId id : list) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring_view code = CodeLayerOf(entity->Layer());
        // An empty code means the layer has no code layer, and the entity stays where it is.
        if (code.empty())
            continue;
        // The layer call takes a terminated string, which a view does not promise, hence the copy.
        // The layer is created first so that it exists when the entity is moved to it.
        const std::wstring layer(code);
        (void)KxComn_createLayer(layer.c_str(), nullptr);
        (void)entity->SetLayer(layer);
    }
    list.clear();
}

void EnsureOriginMark(host::ObjectIdList& list)
{
    for (const host::ObjectId id : list) {
        host::Point3d position;
        if (GetMarkPosition(id, position, kOriginLayer) == 0)
            return;
    }
    (void)AddPointOnLayer(list, kOriginLayer);
}

// Works in three passes: sort the note lines by direction, find the crossings, then add the
// points. AddPointOnLayer appends to this same list, so adding a point inside the first loop would
// invalidate its iteration.
int FindConnectionCrosses(host::ObjectIdList& list)
{
    std::vector<NoteLine> horizontals;
    std::vector<NoteLine> verticals;
    for (const host::ObjectId id : list) {
        auto line = host::OpenForRead<host::Line>(id);
        if (!line || !host::EqualCaseless(line->Layer(), kNoteLayer))
            continue;
        const LineDirection direction = DirectionOf(*line);
        if (direction == LineDirection::Other)
            continue;
        // The end points can be taken unchecked here, because DirectionOf answers Other when
        // either is missing and such lines were skipped above.
        NoteLine piece{line->StartPoint().value(), line->EndPoint().value()};
        (direction == LineDirection::Horizontal ? horizontals : verticals).push_back(piece);
    }
    std::vector<host::Point3d> crossings;
    for (const NoteLine& horizontal : horizontals) {
        for (const NoteLine& vertical : verticals) {
            host::Point3d crossing;
            // With a horizontal from (0, 0) to (10, 0) and verticals through it at x = 3 and x =
            // 7, listed in that order, only (3, 0) is kept. Another horizontal crossing the same
            // verticals still gets its own point.
            if (IntersectSegments(horizontal.start, horizontal.end, vertical.start, vertical.end,
                                  crossing, 0) == 0) {
                crossings.push_back(crossing);
                break;  // one point per horizontal line
            }
        }
    }
    for (const host::Point3d& crossing : crossings)
        (void)AddPointOnLayer(list, kConnectionLayer, crossing);
    return 0;
}

void PrepareWorkingDrawing(bool makerDrawing)
{
    host::ObjectIdList& list = DrawingEntityList();
    (void)CollectModelSpaceEntities(list);
    (void)EraseFrameBlock(list);
    (void)EraseBlockReferences(list);
    // ConvertMakerLayers empties the list it is given, so it gets a copy; the mark steps below
    // still need the ids.
    host::ObjectIdList copy = list;
    ConvertMakerLayers(copy);
    if (!makerDrawing)
        return;
    EnsureOriginMark(list);
    (void)FindConnectionCrosses(list);
}

int IntersectSegments(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                      const host::Point3d& b2, host::Point3d& point, int mode)
{
    if (mode < 0 || mode > 3)
        return -1;
    // Lines drawn at different heights would not meet in space, so z is dropped before the test
    // and the answer lies at z 0.
    const auto flat = [](const host::Point3d& p) { return host::Point3d(p.x, p.y, 0.0); };
    const host::Line first(flat(a1), flat(a2));
    const host::Line second(flat(b1), flat(b2));
    std::vector<host::Point3d> points;
    if (host::IntersectWith(first, second, static_cast<host::Intersect>(mode), points) !=
        host::Status::Ok)
        return -1;
    if (points.empty())
        return 1;
    point = points.front();
    return 0;
}

int AddPointOnLayer(host::ObjectIdList& list, std::wstring_view layer,
                    std::optional<host::Point3d> position)
{
    const std::wstring name(layer);
    (void)KxComn_createLayer(name.c_str(), nullptr);
    // The pointer owns the point until the drawing has accepted it, so the early return below
    // frees it. Releasing it before the add succeeded would leak it.
    auto mark = std::make_unique<host::PointEntity>(position.value_or(host::Point3d::kOrigin));
    (void)mark->SetLayer(name);
    (void)mark->SetLineWeight(host::LineWeight::ByLayer);
    (void)mark->SetColorIndex(256);
    (void)mark->SetLinetype(L"ByLayer");
    host::ObjectId id;
    if (RuleComn_addEntity(mark.get(), &id) != 0)
        return -1;
    (void)mark.release();  // the drawing owns it now
    list.push_back(id);
    return 0;
}

int GetMarkPosition(host::ObjectId id, host::Point3d& position,
                    std::optional<std::wstring_view> layer)
{
    // Set first so that every -1 return leaves a defined position and not the caller's old value.
    position = host::Point3d::kOrigin;
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity || (layer && !host::EqualCaseless(entity->Layer(), *layer)))
        return -1;
    if (const auto* point = host::Cast<host::PointEntity>(entity.get())) {
        position = point->Position();
        return 0;
    }
    if (const auto* circle = host::Cast<host::Circle>(entity.get())) {
        position = circle->Center();
        return 0;
    }
    return -1;
}

int IsPointOnLayer(host::ObjectId id, std::wstring_view layer)
{
    // Opening as a point fails for other entity kinds, so one test covers the wrong kind and an id
    // that cannot be opened.
    auto point = host::OpenForRead<host::PointEntity>(id);
    return point && host::EqualCaseless(point->Layer(), layer) ? 0 : -1;
}

int IsCircleOnLayer(host::ObjectId id, std::wstring_view layer)
{
    auto circle = host::OpenForRead<host::Circle>(id);
    return circle && host::EqualCaseless(circle->Layer(), layer) ? 0 : -1;
}

int IsBlockReference(host::ObjectId id)
{
    return host::OpenForRead<host::BlockReference>(id) ? 0 : -1;
}

}  // namespace kxup
