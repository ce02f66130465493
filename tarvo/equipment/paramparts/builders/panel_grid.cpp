// The panel grid: each panel a square with an inset square of half its size joined at the
// corners, the grid on two base members, roof bumps in the elevations, and a connection point per
// wall and roof panel in the order the hidden-line and route code expect.
#include "tarvo/equipment/paramparts/builders/panel_grid.h"

#include "partgeom/kit/figures.h"
#include "partgeom/kit/grid_cells.h"
#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"

#include "host/geom/matrix.h"

#include <cmath>
#include <vector>

namespace tarvo::paramparts::panel_grid {
namespace {

using host::Point2d;
using partgeom::kit::GridAxis;
using partgeom::kit::ParamView;
using partgeom::kit::Sketch;
namespace kit = partgeom::kit;

// Panels of a fractional count: trunc(value + 0.99), the last one (1 - f) g wide where the
// fraction f = |value - count| is 0.05 or more.
GridAxis PanelAxis(double value, double pitch)
{
    const int count = static_cast<int>(std::trunc(value + 0.99));
    const double f = std::abs(value - count);
    return {count, pitch, f < 0.05 ? pitch : (1 - f) * pitch};
}

struct Panel {
    double c, e, w, v;  // centre and size
    Point2d Left() const { return {c - w / 2, e}; }
    Point2d Right() const { return {c + w / 2, e}; }
    Point2d Top() const { return {c, e + v / 2}; }
    Point2d Bottom() const { return {c, e - v / 2}; }
    Point2d Centre() const { return {c, e}; }
};

// The outer square, the inset square of half its size and the three corner joins besides B0-I0.
void AddPanel(Sketch& sketch, const Panel& p)
{
    const Point2d b0{p.c - p.w / 2, p.e - p.v / 2}, b1{p.c - p.w / 2, p.e + p.v / 2},
        b2{p.c + p.w / 2, p.e + p.v / 2}, b3{p.c + p.w / 2, p.e - p.v / 2};
    const Point2d i0{p.c - p.w / 4, p.e - p.v / 4}, i1{p.c - p.w / 4, p.e + p.v / 4},
        i2{p.c + p.w / 4, p.e + p.v / 4}, i3{p.c + p.w / 4, p.e - p.v / 4};
    sketch.Path({b0, b1, b2, b3, b0, i0, i1, i2, i3, i0});
    sketch.Line(b1, i1);
    sketch.Line(b2, i2);
    sketch.Line(b3, i3);
}

// The raised trapezoid on a top-row panel; its connection point is the bump's top middle.
Point2d AddRoofBump(Sketch& sketch, const Panel& p)
{
    const double top = p.e + p.v / 2, rise = top + 150;
    sketch.Path(
        {{p.c - p.w / 2, top}, {p.c - p.w / 4, rise}, {p.c + p.w / 4, rise}, {p.c + p.w / 2, top}});
    return {p.c, rise};
}

// The grid's corners lower left, upper left, upper right, lower right from the axes' outer
// edges; all at the origin when there is no panel.
struct GridBox {
    double left = 0, right = 0, bottom = 0, top = 0;
};
GridBox BoxOf(const GridAxis& across, double low, double high, bool empty)
{
    if (empty)
        return {};
    return {across.Low(), across.High(), low, high};
}

void AddPoints(Sketch& sketch, const std::vector<Point2d>& points)
{
    for (const Point2d& point : points)
        sketch.ConnectPoint(point);
}

// The middles of the grid's outer edges, collected panel by panel: the left ones, the top ones of
// the first row, the bottom ones of the last and the right ones. With a single row its bottom
// middles come after all the others.
class PerimeterMiddles {
public:
    PerimeterMiddles(int columns, int rows) : m_columns(columns), m_rows(rows) {}

    void Add(const Panel& p, int i, int j)
    {
        const bool first = j == 0, last = j == m_columns - 1;
        if (first)
            m_points.push_back(p.Left());
        if (first || !last) {
            if (i == 0)
                m_points.push_back(p.Top());
            if (i == m_rows - 1)
                AddBottom(p);
        } else {
            if (i == m_rows - 1)
                AddBottom(p);
            if (i == 0)
                m_points.push_back(p.Top());
        }
        if (last)
            m_points.push_back(p.Right());
    }
    std::vector<Point2d> Points() const
    {
        std::vector<Point2d> points = m_points;
        points.insert(points.end(), m_bottoms.begin(), m_bottoms.end());
        return points;
    }

private:
    void AddBottom(const Panel& p) { (m_rows == 1 ? m_bottoms : m_points).push_back(p.Bottom()); }

    int m_columns, m_rows;
    std::vector<Point2d> m_points, m_bottoms;
};

int DrawPlan(Sketch& sketch, const GridAxis& xs, const GridAxis& ys, int rows, double g, double x,
             double y)
{
    PerimeterMiddles middles(xs.count, ys.count);
    std::vector<Point2d> centres;
    kit::ForEachGridCell(ys.count, xs.count, [&](int i, int j) {
        // Rows run along -Y: row i is centred on -(its centre along the axis), the first on +0.
        const Panel p{xs.Centre(j), 0.0 - ys.Centre(i), xs.Size(j), ys.Size(i)};
        AddPanel(sketch, p);
        centres.push_back(p.Centre());
        middles.Add(p, i, j);
    });
    // The base members, drawn only outside the grid; R and B from the fractional counts.
    const double l = -g / 2, r = l + g * x, t = g / 2, b = t - g * y;
    sketch.Path({{l + 175, t},
                 {l + 175, t + 100},
                 {l - 225, t + 100},
                 {l - 225, b - 100},
                 {l + 175, b - 100},
                 {l + 175, b}});
    sketch.Path({{r - 175, t},
                 {r - 175, t + 100},
                 {r + 225, t + 100},
                 {r + 225, b - 100},
                 {r - 175, b - 100},
                 {r - 175, b}});
    const GridBox box = BoxOf(xs, -ys.High(), -ys.Low(), xs.count <= 0 || ys.count <= 0);
    sketch.Outline({{box.left, box.bottom},
                    {box.left, box.top},
                    {box.right, box.top},
                    {box.right, box.bottom},
                    {box.left, box.bottom}});
    const std::vector<Point2d> perimeter = middles.Points();
    for (int k = 0; k < rows; ++k)
        AddPoints(sketch, perimeter);
    AddPoints(sketch, centres);
    return 0;
}

// One row of an elevation's panels: the middles of its outer edges and its centres.
struct RowPoints {
    Point2d leftMiddle, rightMiddle;
    std::vector<Point2d> centres;
};

// The side's row points: the front and back walls give the centres, the end walls their `depth`
// panels edge-on at the outer middles.
void AddSideRowPoints(std::vector<Point2d>& points, const RowPoints& row, int depth)
{
    for (int a = 0; a < depth; ++a) {
        points.push_back(row.leftMiddle);
        if (a == 0 || a == depth - 1)
            points.insert(points.end(), row.centres.begin(), row.centres.end());
        points.push_back(row.rightMiddle);
    }
    if (depth == 1)
        points.insert(points.end(), row.centres.begin(), row.centres.end());
}

// The front's row points: each column's centre twice, the side walls' `depth` panels edge-on at
// the outer middles after the first centre of the end columns.
void AddFrontRowPoints(std::vector<Point2d>& points, const RowPoints& row, int depth)
{
    const int columns = static_cast<int>(row.centres.size());
    for (int a = 0; a < columns; ++a) {
        const Point2d& centre = row.centres[static_cast<std::size_t>(a)];
        points.push_back(centre);
        if (a == 0 || a == columns - 1)
            points.insert(points.end(), static_cast<std::size_t>(depth),
                          a == 0 ? row.leftMiddle : row.rightMiddle);
        points.push_back(centre);
        if (a == 0 && columns == 1)
            points.insert(points.end(), static_cast<std::size_t>(depth), row.rightMiddle);
    }
}

// The side's base: a member and a channel section under each end, l and r the grid's edges.
void AddSideBase(Sketch& sketch, double l, double r, double h)
{
    sketch.Path({{l - 225, 0}, {l - 225, h}, {l + 175, h}, {l + 175, 0}, {l - 225, 0}});
    sketch.Path({{l - 30, h + 125},
                 {l + 35, h + 125},
                 {l + 35, h},
                 {l - 30, h},
                 {l - 30, h + 6},
                 {l + 29, h + 6},
                 {l + 29, h + 119},
                 {l - 30, h + 119},
                 {l - 30, h + 125}});
    sketch.Path({{r - 175, 0}, {r - 175, h}, {r + 225, h}, {r + 225, 0}, {r - 175, 0}});
    sketch.Path({{r + 30, h + 125},
                 {r - 35, h + 125},
                 {r - 35, h},
                 {r + 30, h},
                 {r + 30, h + 6},
                 {r - 29, h + 6},
                 {r - 29, h + 119},
                 {r + 30, h + 119},
                 {r + 30, h + 125}});
}

// The front's base: the member and the channel seen lengthwise with its flange lines.
void AddFrontBase(Sketch& sketch, double l, double r, double h)
{
    sketch.Path({{l - 225, 0}, {l - 225, h}, {r + 225, h}, {r + 225, 0}, {l - 225, 0}});
    sketch.Path({{l - 30, h}, {l - 30, h + 125}, {r + 30, h + 125}, {r + 30, h}, {l - 30, h}});
    sketch.Line({l - 30, h + 6}, {r + 30, h + 6});
    sketch.Line({l - 30, h + 119}, {r + 30, h + 119});
}

// An elevation: `across` the walls seen face-on (the columns), `deep` the walls seen edge-on, the
// rows upward from the base. Side (view 5): the columns are the plan's X panels; front (view 4):
// the plan's Y panels, with the end walls' points and the roof points ordered as that view lists
// them.
int DrawElevation(Sketch& sketch, const GridAxis& across, const GridAxis& deep,
                  const GridAxis& heights, double h, bool front)
{
    const double base = h + 125;
    const int columns = across.count, rows = heights.count, depth = deep.count;
    std::vector<Point2d> points, roof;
    for (int k = 0; k < rows; ++k) {
        RowPoints row;
        for (int j = 0; j < columns; ++j) {
            const Panel p{across.Centre(j), heights.Centre(k) + heights.pitch / 2 + base,
                          across.Size(j), heights.Size(k)};
            AddPanel(sketch, p);
            if (k == rows - 1)
                roof.push_back(AddRoofBump(sketch, p));
            row.centres.push_back(p.Centre());
            if (j == 0)
                row.leftMiddle = p.Left();
            if (j == columns - 1)
                row.rightMiddle = p.Right();
        }
        if (columns > 0)
            (front ? AddFrontRowPoints : AddSideRowPoints)(points, row, depth);
    }
    const double l = -across.pitch / 2, r = (columns - 1.5) * across.pitch + across.lastSize;
    (front ? AddFrontBase : AddSideBase)(sketch, l, r, h);
    const double top = rows > 0 ? heights.High() + heights.pitch / 2 + base : 0.0;
    const GridBox box = BoxOf(across, base, top, columns <= 0 || rows <= 0);
    sketch.Outline({{box.left, box.bottom},
                    {box.right, box.bottom},
                    {box.right, box.top},
                    {box.left, box.top},
                    {box.left, box.bottom}});
    AddPoints(sketch, points);
    // The roof points for each wall seen edge-on: point by point in the front, the whole list in
    // turn in the side.
    for (int n = 0; n < (front ? 1 : depth); ++n)
        for (const Point2d& point : roof)
            for (int m = 0; m < (front ? depth : 1); ++m)
                sketch.ConnectPoint(point);
    return 0;
}

}  // namespace
}  // namespace tarvo::paramparts::panel_grid

int ParamPart_DrawP501(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view)
{
    using namespace tarvo::paramparts::panel_grid;
    if (view != 1 && (view < 3 || view > 6))
        return -1;
    const double x = params[0], y = params[1], z = params[2], g = params[3], h = params[4];
    const GridAxis xs = PanelAxis(x, g), ys = PanelAxis(y, g), zs = PanelAxis(z, g);
    if (view == 1)
        return DrawPlan(sketch, xs, ys, zs.count, g, x, y);
    const bool front = view == 3 || view == 4;
    DrawElevation(sketch, front ? ys : xs, front ? xs : ys, zs, h, front);
    // View 3 is view 4 mirrored, view 6 view 5.
    if (view == 3 || view == 6)
        kit::TransformElements(sketch, kit::MirrorAboutYAxis());
    return 0;
}
