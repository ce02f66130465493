/*
 * Draws the view icons at run time instead of loading them: the three world axes are projected for
 * one view direction and stroked from the centre of a white canvas, which then becomes an icon
 * that the caller must destroy.
 */
#include "AddIn/KXIsoPipe/palette/view_icons.h"

#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/shared/iso_view.h"

#include "host/ui/canvas.h"

#include <algorithm>
#include <iterator>

namespace kxisopipe {

namespace {

// Where the world axis lands in the picture: its view x to the right, its view y up.
host::PointPx Projected(const ViewAxes& axes, const host::Vector3d& axis, host::PointPx centre,
                        double reach)
{
    const double x = axis.x * axes.x.x + axis.y * axes.x.y + axis.z * axes.x.z;
    const double y = axis.x * axes.y.x + axis.y * axes.y.y + axis.z * axes.y.z;
    // Picture y grows downwards, hence the minus. At 16 pixels the centre is 8 and reach 6.72, so
    // a view x of 0.5 gives 3.36, cut to 3, and lands at 11.
    return {centre.x + static_cast<int>(x * reach), centre.y - static_cast<int>(y * reach)};
}

}  // namespace

host::IconHandle MakeViewIcon(unsigned iconId, int sizePx)
{
    const auto* found =
        std::find(std::begin(palette::kViewIcons), std::end(palette::kViewIcons), iconId);
    if (found == std::end(palette::kViewIcons) || sizePx < 8)
        return host::kNoIcon;
    // The position in kViewIcons is the view index, so id 207 gives 2; reordering the table
    // changes which view each icon shows.
    const int index = static_cast<int>(found - std::begin(palette::kViewIcons));
    const ViewAxes axes = ViewAxesOf(IsoViewDirection(index), 0.0);
    host::Canvas canvas(sizePx, sizePx, {255, 255, 255});
    const host::PointPx centre{sizePx / 2, sizePx / 2};
    const double reach = sizePx * 0.42;
    const struct {
        host::Vector3d axis;
        host::Rgb ink;
    } strokes[] = {{{1, 0, 0}, {200, 0, 0}}, {{0, 1, 0}, {0, 140, 0}}, {{0, 0, 1}, {0, 0, 200}}};
    for (const auto& stroke : strokes) {
        (void)canvas.Use(host::Pen{host::kPenSolid, sizePx >= 24 ? 2 : 1, stroke.ink});
        canvas.DrawLine(centre, Projected(axes, stroke.axis, centre, reach));
    }
    return host::CreateIconFromImage(canvas.RenderToBitmap());
}

}  // namespace kxisopipe
