// PQV0104101's side views: from the right the end of the second body with its foot and the
// frame; from the left the casing with its band, eccentric inner circle and side nozzles, the
// frame and the plate's circle.
#include "partgeom/draw/pqv0104101_views.h"
#include "partgeom/draw/process_lines.h"

#include <vector>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;
using process_lines::Direction;

namespace pqv0104101_side {

int RightSide(Sketch& d, const double* p)
{
    const double R3 = p[3] / 2 + p[2] / 8, yK = -R3 - p[5] / 30;
    const double yF = 2.5 * p[0] + p[1] / 4 - p[4], yG = 2.5 * p[0] - p[4];
    const double yF3 = yF + p[2] / 2 - p[3] / 2, yG3 = yG + p[2] / 2 - p[3] / 2;
    const double foot = p[2] / 6, set = p[5] / 30, e = p[8] / 2;
    ParaDraw_AddCircle(d, {0, 0}, p[3] / 2, 0);
    ParaDraw_AddCircle(d, {0, 0}, R3, 0);
    Chain(d, {{-foot, yK}, {-foot + set, -R3}, {foot - set, -R3}, {foot, yK}});
    Chain(d, {{-foot, yF3}, {-foot, yK}, {foot, yK}, {foot, yF3}});
    Closed(d, {{-e, yF3}, {e, yF3}, {e, yG3}, {-e, yG3}});
    Closed(d,
           {{-foot, yK}, {-foot + set, -R3}, {foot - set, -R3}, {foot, yK}, {foot, yF3},
            {e, yF3}, {e, yG3}, {-e, yG3}, {-e, yF3}, {-foot, yF3}},
           kParaDrawStyleHidden);
    ParaDraw_AddCircle(d, {0, 0}, R3, 1);
    process_lines::BaseLines(d, {-R3 - 25, 0}, {R3 + 25, 0}, {0, R3 + 25}, {0, yG3 - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

// The crossings of the left side view, each on a list of its own.
struct Crossed {
    std::vector<Point2d> points;
    bool Found() const { return !points.empty(); }
    // Both crossings of a segment that cuts its circle twice; a tangent has no second one.
    bool Both() const { return points.size() >= 2; }
    // The two ordered by x, the first found first when they share it.
    Point2d Left() const { return points[1].x < points[0].x ? points[1] : points[0]; }
    Point2d Right() const { return points[1].x < points[0].x ? points[0] : points[1]; }
};

void ArcBetween(Sketch& d, const Point2d& centre, double radius, double startDeg, double endDeg,
                const wchar_t* linetype)
{
    process_lines::ArcAt(d, centre, radius, startDeg, endDeg, Role::Visible, linetype);
}

int LeftSide(Sketch& d, const double* p)
{
    const double q = p[8];
    const double rC = 53.0 / 140.0 * q, rI = 3.0 / 14.0 * q, band = p[0] / 32, half = 3.0 / 7.0 * q;
    const Point2d o{0, 0}, eccentric{23.0 / 280.0 * q, 0};
    const double rE = 83.0 / 280.0 * q, inner = 81.0 / 140.0 * q, outer = 22.0 / 35.0 * q;
    const double yN = p[6] / 3 - rC, yL = p[6] / 6 - p[1] / 2 - rC, yU = p[6] / 6 + p[1] / 2 - rC;
    const double yF = 2.5 * p[0] + p[1] / 4 - p[4], yG = 2.5 * p[0] - p[4];
    ParaDraw_AddCircle(d, o, p[0] / 2, 0);
    auto cross = [](const Point2d& centre, double radius, const Point2d& from, const Point2d& to) {
        return Crossed{process_lines::Crossings(centre, radius, from, to)};
    };
    const Crossed a1 = cross(o, rI, {-inner, yN}, {0, yN});
    if (!a1.Found())
        return -1;
    const Crossed a2 = cross(o, p[0] / 2, {-half, band}, {0, band});
    if (!a2.Found())
        return -1;
    // B, C and D are drawn from both their crossings: a tangent refuses the view, as a miss does.
    const Crossed b = cross(o, rI, {-half, band}, {half, band});
    if (!b.Both())
        return -1;
    const Crossed c = cross(eccentric, rE, {-half, -band}, {half, -band});
    if (!c.Both())
        return -1;
    const Crossed dd = cross(o, rC, {-half, -band}, {half, -band});
    if (!dd.Both())
        return -1;
    const Crossed e = cross(o, rC, {-half, band}, {half, band});
    if (!e.Found())
        return -1;
    const Point2d A1 = a1.points.front(), A2 = a2.points.front();
    const Crossed f = cross(o, rC, {-half, -band}, {A2.x, -A2.y});
    if (!f.Found())
        return -1;
    const Crossed h = cross(o, rC, {-inner, yN}, A1);
    if (!h.Found())
        return -1;
    const Point2d F = f.points.front(), H = h.points.front();
    Chain(d, {{0, -rC}, {-inner, -rC}, {-inner, yN}, A1});
    Closed(d, {{-inner, yL}, {-outer, yL}, {-outer, yU}, {-inner, yU}});
    Chain(d, {A2, {-half, band}, {-half, -band}, {A2.x, -A2.y}});
    Chain(d, {{-A2.x, A2.y}, {half, band}, {half, -band}, {-A2.x, -A2.y}});
    // The arcs of the inner circles lie beyond their centres, away from the band.
    ArcBetween(d, o, rI, Direction(b.Right(), o), Direction(b.Left(), o),
               partgeom::kit::kContinuous);
    ArcBetween(d, eccentric, rE, Direction(c.Left(), eccentric), Direction(c.Right(), eccentric),
               partgeom::kit::kContinuous);
    ArcBetween(d, o, rC, Direction(dd.Left(), o), Direction(dd.Right(), o), nullptr);
    ParaDraw_AddCircle(d, o, rC, 0);
    ArcBetween(d, o, rC, Direction(o, {half, band}), Direction(o, b.points.front()), nullptr);
    // The start direction is asked for between equal points: 0.
    ArcBetween(d, o, rC, Direction(o, o), Direction(o, F), nullptr);
    Chain(d, {{-H.x, H.y}, {inner, yN}, {inner, -rC}, {0, -rC}});
    Closed(d, {{inner, yU}, {outer, yU}, {outer, yL}, {inner, yL}});
    Chain(d, {{-q / 5, -rC}, {-q / 5, yF}});
    Chain(d, {{q / 5, -rC}, {q / 5, yF}});
    Closed(d, {{-q / 2, yF}, {q / 2, yF}, {q / 2, yG}, {-q / 2, yG}});
    process_lines::BaseLines(d, {-half - 25, 0}, {half + 25, 0}, {0, rC + 25}, {0, yG - 25});
    ParaDraw_AddConnectPoint(d, o);
    return 0;
}

}  // namespace pqv0104101_side

int DrawPQV0104101SideView(Sketch& drawing, const double* p, int view)
{
    return view == 3 ? pqv0104101_side::RightSide(drawing, p) : pqv0104101_side::LeftSide(drawing, p);
}
