// The unit grids: in the plan each cell's rectangle with its concentric circles, in the
// elevations one body with posts, neck and face plate per column (or row) seen, and the cells'
// connection points row by row. The elevations have no outline; views 3 and 6 are views 4 and 5
// mirrored.
#include "tarvo/equipment/paramparts/builders/unit_grids.h"

#include "hostutil/entities.h"
#include "partgeom/kit/figures.h"
#include "partgeom/kit/grid_cells.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/round_figures.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace tarvo::paramparts::unit_grids {
namespace {

using host::Point2d;
using partgeom::kit::ParamView;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Chooses the circles in the plan and the connection points in every view; the bodies in the
// elevations are the same for both.
enum class Unit { SixRings, ThreeRings };

struct Grid {
    // Columns and rows, in that order, while the cell loops take the rows first.
    int n, m;
    // The last member is derived, not read: it is the step from which the radii and the neck's and
    // face plate's widths are made.
    double a, b, t, neck, h;
};

Grid GridOf(const ParamView& params)
{
    // The small addition keeps a count stored slightly low from losing a unit: 2.995 gives 3,
    // while 2.98 still gives 2.
    const auto count = [](double value) { return static_cast<int>(std::trunc(value + 0.01)); };
    Grid g{count(params[0]), count(params[1]), params[2], params[3], params[4], params[5], 0};
    // Half the smaller side is 8 steps and the largest circle has radius 7, so it stays inside the
    // cell. A cell 800 x 1600 gives h 50 and a largest radius of 350 within 400.
    g.h = std::min(g.a, g.b) / 16;
    return g;
}

void AddCircle(Sketch& sketch, const Point2d& centre, double radius)
{
    sketch.Add({kit::CircleShape{centre, radius}, Role::Visible, {}, kit::kContinuous});
}

void DrawPlan(Sketch& sketch, const Grid& g, Unit unit)
{
    const double a = g.a, b = g.b, h = g.h;
    // The callback gets row i and column j; the first cell is centred on the origin, and y falls
    // as the row grows.
    kit::ForEachGridCell(g.m, g.n, [&](int i, int j) {
        const double x = j * a, y = -i * b;
        sketch.Path({{x - a / 2, y - b / 2},
                     {x - a / 2, y + b / 2},
                     {x + a / 2, y + b / 2},
                     {x + a / 2, y - b / 2},
                     {x - a / 2, y - b / 2}});
        if (unit == Unit::ThreeRings) {
            for (const double k : {2.0, 6.0, 7.0})
                AddCircle(sketch, {x, y}, k * h);
            // Leaves only the callback for this cell; the loop goes on with the next one.
            return;
        }
        for (int k = 2; k <= 7; ++k)
            AddCircle(sketch, {x, y}, k * h);
        // Each line runs through the centre to the opposite point, so the angles 0 to 150 give all
        // six diameters and going on past 180 would repeat them.
        for (int degrees = 0; degrees < 180; degrees += 30) {
            const double from = ApiComn_ConvToRadian(degrees);
            const double to = ApiComn_ConvToRadian(degrees + 180);
            sketch.Line({x + 7 * h * std::cos(from), y + 7 * h * std::sin(from)},
                        {x + 7 * h * std::cos(to), y + 7 * h * std::sin(to)});
        }
    });
    // Without a row or a column the outline shrinks to the origin. Otherwise it runs round the
    // whole grid: three columns of 800 reach from -400 to 2000.
    const bool empty = g.n < 1 || g.m < 1;
    const double left = empty ? 0 : -a / 2, right = empty ? 0 : (g.n - 0.5) * a;
    const double top = empty ? 0 : b / 2, bottom = empty ? 0 : -(g.m - 0.5) * b;
    sketch.Outline({{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}});
    // A second pass puts the connection points after all the cells' lines and the outline instead
    // of mixing them in cell by cell.
    kit::ForEachGridCell(g.m, g.n, [&](int i, int j) {
        const double x = j * a, y = -i * b;
        if (unit == Unit::SixRings) {
            sketch.ConnectPoint({x, y});
        } else {
            sketch.ConnectPoint({x, y + 0.3 * b});
            sketch.ConnectPoint({x, y - 0.3 * b});
        }
    });
    for (int i = 0; i < g.m; ++i)
        kit::AddCentreLine(sketch, {-a / 2 - 50, -i * b}, {(g.n - 0.5) * a + 50, -i * b});
    for (int j = 0; j < g.n; ++j)
        kit::AddCentreLine(sketch, {j * a, b / 2 + 50}, {j * a, -(g.m - 0.5) * b - 50});
}

// One body per unit seen (columns from the front, rows from the side) `pitch` apart and as
// wide; the neck and face plate keep their sizes from the smaller cell side.
void DrawElevation(Sketch& sketch, const Grid& g, Unit unit, bool front)
{
    const int seen = front ? g.n : g.m;
    const double pitch = front ? g.a : g.b, t = g.t, top = g.t + g.neck, h = g.h;
    for (int k = 0; k < seen; ++k) {
        const double x = k * pitch, half = pitch / 2;
        // The path is open at the top: it goes round the body and ends at height 400 on both inner
        // lines, 80 in from the edges. The line that follows joins them across the full pitch.
        sketch.Path({{x - half + 80, 400},
                     {x - half + 80, 0},
                     {x - half, 0},
                     {x - half, t},
                     {x + half, t},
                     {x + half, 0},
                     {x + half - 80, 0},
                     {x + half - 80, 400}});
        sketch.Line({x - half, 400}, {x + half, 400});
        // The neck is as wide as the plan's circle of radius 6 h and stops 50 below the top, where
        // the face plate of half width 7 h begins.
        sketch.Line({x - 6 * h, t}, {x - 6 * h, top - 50});
        sketch.Line({x + 6 * h, t}, {x + 6 * h, top - 50});
        sketch.Path({{x - 7 * h, top - 50},
                     {x - 7 * h, top},
                     {x + 7 * h, top},
                     {x + 7 * h, top - 50},
                     {x - 7 * h, top - 50}});
    }
    // Runs over every cell, not only the units seen, so cells behind one another give coinciding
    // points and the count matches the plan's.
    kit::ForEachGridCell(g.m, g.n, [&](int i, int j) {
        const double x = (front ? j : i) * pitch;
        if (unit == Unit::SixRings) {
            sketch.ConnectPoint({x, top});
        } else if (front) {
            // The cell's two points lie one behind the other from the front, so the same place is
            // added twice to keep two per cell.
            sketch.ConnectPoint({x, t});
            sketch.ConnectPoint({x, t});
        } else {
            // Side x is the plan's y with its sign changed, so the plan's first point, at y + 0.3
            // b, comes first here as well.
            sketch.ConnectPoint({x - 0.3 * pitch, t});
            sketch.ConnectPoint({x + 0.3 * pitch, t});
        }
    });
    for (int k = 0; k < seen; ++k)
        kit::AddCentreLine(sketch, {k * pitch, 350}, {k * pitch, top + 50});
}

int Draw(Sketch& sketch, const ParamView& params, int view, Unit unit)
{
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    const Grid g = GridOf(params);
    if (view == 1) {
        DrawPlan(sketch, g, unit);
        return 0;
    }
    DrawElevation(sketch, g, unit, view == 5 || view == 6);
    // The units start at x 0 and run to the right, so the opposite view needs a real mirror:
    // centres at 0, 800 and 1600 go to 0, -800 and -1600, connection points included.
    if (view == 3 || view == 6)
        kit::TransformElements(sketch, kit::MirrorAboutYAxis());
    return 0;
}

}  // namespace
}  // namespace tarvo::paramparts::unit_grids

int ParamPart_DrawP506(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::unit_grids;
    return Draw(sketch, params, view, Unit::SixRings);
}

int ParamPart_DrawP507(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::unit_grids;
    return Draw(sketch, params, view, Unit::ThreeRings);
}
