/*
 * Draws closed rectangles round hit equipment and route pieces, and circles on a layer the caller
 * names. The rectangles share one routine that gets or makes the interference layer and appends to
 * model space. CheckRouteEquipment finds old rectangles by that layer and the polyline class, so a
 * change to either must be made there too.
 */
#include "AddIn/KXTA/checks/interference_marks.h"

#include "AddIn/KXTA/geom/plan_geometry.h"
#include "AddIn/KXTA/util/drawing_utilities.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <array>
#include <numbers>

namespace kxta {

namespace {

// Empty when the layer cannot be opened; the callers then leave the entity's layer unset.
std::wstring LayerNameOf(host::ObjectId layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    return record ? record->Name() : std::wstring();
}

// A closed red rectangle on the interference layer, appended to model space.
void AppendMarkRectangle(const std::array<host::Point3d, 4>& corners)
{
    // The corners must run round the outline, since closing it joins the last to the first. Only x
    // and y are used.
    auto outline = std::make_unique<host::Polyline>();
    for (int i = 0; i < 4; ++i)
        (void)outline->AddVertexAt(i, {corners[i].x, corners[i].y});
    (void)outline->SetClosed(true);
    (void)outline->SetColorIndex(kMarkColour);
    host::ObjectId layer;
    (void)GetOrMakeLayer(kInterferenceLayer, layer);
    if (const std::wstring name = LayerNameOf(layer); !name.empty())
        (void)outline->SetLayer(name);
    (void)outline->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId added;
    (void)AppendToModelSpace(std::move(outline), added);  // a failure is not reported
}

}  // namespace

int DrawEquipmentMark(const EquipmentBox& box)
{
    // Numerical order would make the outline cross itself: 2 to 3 and 4 to 1 are diagonals of the
    // box.
    AppendMarkRectangle({box.corner4, box.corner3, box.corner1, box.corner2});
    return 1;
}

int DrawPieceMark(const RoutePieceInfo& piece)
{
    const double a = PlanDirection(piece.start, piece.end);
    const double half = piece.width / 2.0;
    const double left = a + std::numbers::pi / 2.0;
    const double right = a - std::numbers::pi / 2.0;
    // A piece from (0,0) to (1000,0) of width 200 gives (0,100), (0,-100), (1000,-100) and
    // (1000,100).
    std::array<host::Point3d, 4> corners;
    PolarPoint(piece.start, left, half, corners[0]);
    PolarPoint(piece.start, right, half, corners[1]);
    PolarPoint(piece.end, right, half, corners[2]);
    PolarPoint(piece.end, left, half, corners[3]);
    AppendMarkRectangle(corners);
    return 1;
}

bool DrawCircleMark(const host::Point3d& centre, double radius, host::ObjectId layer, int colour)
{
    const host::Point3d at{centre.x, centre.y, 0.0};
    auto circle = std::make_unique<host::Circle>(at, host::Vector3d(0, 0, 1), radius);
    if (const std::wstring name = LayerNameOf(layer); !name.empty())
        (void)circle->SetLayer(name);
    (void)circle->SetColorIndex(colour);
    (void)circle->SetLineWeight(host::LineWeight::ByLayer);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || !host::OpenForRead<host::BlockTable>(db->BlockTableId()))
        return false;
    // Taken before model space is opened for writing and, being declared first, released after it
    // is closed.
    const kxcomn::CurrentDocumentWriteLock lock;
    auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return false;
    return static_cast<bool>(space->AppendEntity(std::move(circle)));
}

}  // namespace kxta
