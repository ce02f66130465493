// The zoomed mark kept per document, and views to and from world boxes.
#include "host/editor/zoomed_view.h"

#include "host/editor/document_manager.h"
#include "host/editor/drawing_render.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace host {
namespace {

PerDocument<bool>& ZoomedSlots()
{
    static PerDocument<bool> slots;
    return slots;
}

}  // namespace

void MarkViewZoomed(Document& doc, bool zoomed)
{
    ZoomedSlots().Get(doc) = zoomed;
}

bool IsViewZoomed(Document& doc)
{
    return ZoomedSlots().Get(doc);
}

std::optional<Extents2d> ZoomedWorldWindow(Document& doc)
{
    if (!IsViewZoomed(doc))
        return std::nullopt;
    return ViewWorldWindow(DocumentView(doc));
}

ViewParams ViewFitting(const ViewParams& current, const Extents2d& world)
{
    if (!world.IsValid())
        return current;
    ViewParams view = current;
    const double width = std::max(world.Max().x - world.Min().x, 1e-6);
    const double height = std::max(world.Max().y - world.Min().y, 1e-6);
    const double aspect = current.width / current.height;
    view.height = std::max(height, width / aspect);
    view.width = view.height * aspect;
    view.target = Point3d(0, 0, 0);
    view.direction = Vector3d(0, 0, 1);
    view.twistRad = 0.0;
    view.center = Point2d((world.Min().x + world.Max().x) / 2, (world.Min().y + world.Max().y) / 2);
    return view;
}

Extents2d ViewWorldWindow(const ViewParams& view)
{
    const auto toWorld = WorldToDisplay(view).Inverse();
    if (!toWorld)
        return {};
    Extents2d box;
    for (const double sx : {-0.5, 0.5}) {
        for (const double sy : {-0.5, 0.5}) {
            const Point3d display(view.center.x + sx * view.width, view.center.y + sy * view.height,
                                  0.0);
            const Point3d world = *toWorld * display;
            box.AddPoint(Point2d(world.x, world.y));
        }
    }
    return box;
}

Point2d ViewPictureCentre(const ViewParams& view)
{
    const auto toWorld = WorldToDisplay(view).Inverse();
    if (!toWorld)
        return Point2d(view.center.x, view.center.y);
    const Point3d world = *toWorld * Point3d(view.center.x, view.center.y, 0.0);
    const Point3d turned = ViewTurn(view.direction) * world;
    return Point2d(turned.x, turned.y);
}

}  // namespace host
