/*
 * Draws the marks from the shared points and finds them again by layer and entity type alone,
 * keeping no list of what it drew. Each draw therefore adds entities, and a changed point is shown
 * correctly only after an erase and a fresh draw. The drawing functions take a document lock
 * themselves, so callers need not hold one.
 */
#include "AddIn/KXSetMlevel/marks/level_marks.h"

#include "AddIn/KXSetMlevel/dialog/host_steps.h"
#include "AddIn/KXSetMlevel/levels/ground_points.h"
#include "hostutil/entities.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/selection.h"

#include <memory>
#include <string>

namespace kxmlevel {

namespace {

constexpr double kCircleRadius = 150;
constexpr double kTextHeight = 300;
// With radius 150 the text's insertion point lies 75 above the top of the circle.
constexpr double kTextRise = 225;  // the text stands this far above its point
constexpr double kTextWidthFactor = 0.8;
constexpr int kLayerColour = 1;
constexpr wchar_t kLabels[4] = {L'A', L'B', L'C', L'P'};

// Layer, ByLayer properties, then into model space, which owns it from then on.
void AppendMark(std::unique_ptr<host::Entity> entity)
{
    Mlevel_PrepareLayer(*entity);
    (void)entity->SetColorIndex(256);
    (void)entity->SetLinetype(L"ByLayer");
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId id;
    // On any other result without an id the unique_ptr still owns the entity and frees it on
    // return.
    const int result = ApiComn_AddEntity(entity.get(), &id);
    // Added (an id, even when the redraw failed), or freed by the failed append.
    if (result == 0 || result == 3 || !id.IsNull())
        (void)entity.release();
}

host::Point3d PositionOf(const GroundPoint& point)
{
    return {point.x, point.y, point.z};
}

}  // namespace

void Mlevel_PrepareLayer(host::Entity& entity)
{
    host::ObjectId layer;
    // The layer's properties are set only when this call gives 0; the entity is put on the layer
    // in either case.
    if (KxComn_createLayer(kMarkLayer, &layer) == 0) {
        if (auto record = host::OpenForWrite<host::LayerRecord>(layer)) {
            (void)record->SetColor(host::Color::FromIndex(kLayerColour));
            (void)record->SetLinetype(L"Continuous");
            (void)record->SetLineWeight(host::LineWeight::Default);
        }
    }
    (void)entity.SetLayer(kMarkLayer);
}

void Mlevel_DrawPointMark(int index)
{
    // The index goes into both the label table and the point array, which have four entries each.
    if (index < kPointA || index > kPointP)
        return;
    const GroundPoint& point = GroundPoints().points[static_cast<std::size_t>(index)];
    // WritePitLevel calls this while it holds a lock of its own, so the two nest.
    const CurrentDocumentLock lock;
    AppendMark(
        std::make_unique<host::Circle>(PositionOf(point), host::Vector3d{0, 0, 1}, kCircleRadius));
    const host::Point3d at{point.x, point.y + kTextRise, point.z};
    const std::wstring label =
        std::wstring(1, kLabels[index]) + L" " + host::Format(L"%d", static_cast<int>(point.level));
    auto text = std::make_unique<host::Text>(at, label, kTextHeight);
    (void)text->SetWidthFactor(kTextWidthFactor);
    (void)text->SetAlignmentPoint(at);
    AppendMark(std::move(text));
}

// Both indices must be 0 to 3; neither is checked, nor whether the points are set.
void Mlevel_DrawEdge(int from, int to)
{
    const auto& points = GroundPoints().points;
    const CurrentDocumentLock lock;
    AppendMark(std::make_unique<host::Line>(PositionOf(points[static_cast<std::size_t>(from)]),
                                            PositionOf(points[static_cast<std::size_t>(to)])));
}

void Mlevel_EraseMarks()
{
    const CurrentDocumentLock lock;
    // Code 0 matches the entity type, with commas between alternatives, and code 8 the layer.
    const host::CodedList filter{{0, std::wstring(L"LINE,CIRCLE,TEXT")},
                                 {8, std::wstring(kMarkLayer)}};
    auto selected = host::SelectionSet::Select(L"X", &filter);
    if (!selected)
        return;
    for (const host::ObjectId id : selected->Ids())
        if (auto entity = host::OpenForWrite(id))
            (void)entity->Erase();
}

void Mlevel_RedrawMarks()
{
    // P is not drawn again below, so its mark is gone until the next pit is written.
    Mlevel_EraseMarks();
    const auto& points = GroundPoints().points;
    for (int i = kPointA; i <= kPointC; ++i)
        if (points[static_cast<std::size_t>(i)].set == 1)
            Mlevel_DrawPointMark(i);
    // An edge needs both ends given: two points give one line, three the whole triangle.
    constexpr int kEdges[3][2] = {{kPointA, kPointB}, {kPointA, kPointC}, {kPointB, kPointC}};
    for (const auto& edge : kEdges)
        if (points[static_cast<std::size_t>(edge[0])].set == 1 &&
            points[static_cast<std::size_t>(edge[1])].set == 1)
            Mlevel_DrawEdge(edge[0], edge[1]);
}

}  // namespace kxmlevel
