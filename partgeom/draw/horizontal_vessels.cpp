// PQV0106001 and PQV0106101: a horizontal vessel with half-elliptical heads, an outer layer of
// constant thickness over its right part and a flanged nozzle on top; PQV0106101 has a flange
// pair in the shell near the left head. Origin: the axis at mid-length.
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include "partgeom/kit/round_figures.h"

#include <numbers>
#include <vector>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;

namespace horizontal_vessels {

struct Vessel {
    Vessel(const double* p, bool bodyFlange)
        : p(p), bodyFlange(bodyFlange), R(p[0] / 2), L(p[2]), N(-p[3]), n(0.3 * p[1]),
          f(p[1] / 2), Y1(R + p[5]), Y2(R + 4.0 / 3.0 * p[5]), Y3(Y2 + p[1] / 4),
          shellLeft(bodyFlange ? -0.75 * p[2] : -p[2]), flangeLeft(-p[1] - 0.75 * p[2]),
          flangeTop(R + p[5] / 3)
    {
    }
    const double* p;
    bool bodyFlange;
    double R, L, N, n, f, Y1, Y2, Y3, shellLeft, flangeLeft, flangeTop;
};

// A head about the centre: bulging left (towards -x) or right, half-axes major across the axis
// and minor along it, drawn from parameter 0 to pi.
void Head(Sketch& d, const Point2d& centre, double major, double minor, bool left, Role role)
{
    partgeom::kit::AddEllipse(d, {centre, major, minor, left ? 90.0 : -90.0, 0.0, std::numbers::pi},
                              role);
}

// The start of the upper hidden chain, round the body flange where there is one; ySign -1 the
// lower chain's.
std::vector<Point2d> HiddenStart(const Vessel& v, double ySign)
{
    std::vector<Point2d> start = {{-v.L, v.R}};
    if (v.bodyFlange)
        start.insert(start.end(), {{v.flangeLeft, v.R}, {v.flangeLeft, v.flangeTop},
                                   {-0.75 * v.L, v.flangeTop}, {-0.75 * v.L, v.R}});
    start.push_back({-v.p[4], v.R});
    for (Point2d& point : start)
        point.y *= ySign;
    return start;
}

// The plan (view 1), the bottom view (2) and the front (5).
void Lengthwise(Sketch& d, const Vessel& v, int view)
{
    const double* p = v.p;
    const double R = v.R, L = v.L, N = v.N, n = v.n, f = v.f, Y1 = v.Y1, Y2 = v.Y2, Y3 = v.Y3;
    Closed(d, {{v.shellLeft, R}, {L, R}, {L, -R}, {v.shellLeft, -R}});
    Head(d, {-L, 0}, R, p[0] / 4, true, Role::Visible);
    Head(d, {L, 0}, R, p[0] / 4, false, Role::Visible);
    Chain(d, {{-p[4], -R}, {-p[4], -Y1}, {L, -Y1}});
    Head(d, {L, 0}, R + p[5], p[0] / 4 + p[5], false, Role::Visible);
    if (view == 5) {
        Chain(d, {{N + n, R}, {N + n, Y1}, {L, Y1}});
        Chain(d, {{-p[4], R}, {-p[4], Y1}, {N - n, Y1}, {N - n, R}});
        Chain(d, {{N - n, Y1}, {N - n, Y2}, {N + n, Y2}, {N + n, Y1}});
        Closed(d, {{N - f, Y2}, {N - f, Y3}, {N + f, Y3}, {N + f, Y2}});
    } else {
        Chain(d, {{N + n, Y1}, {L, Y1}});
        Chain(d, {{-p[4], R}, {-p[4], Y1}, {N - n, Y1}});
        Chain(d, {{N - n, Y1}, {N + n, Y1}});
        if (view == 1)
            ParaDraw_AddCircle(d, {N, 0}, f, 0);
    }
    if (v.bodyFlange) {
        Closed(d, {{-L, R}, {v.flangeLeft, R}, {v.flangeLeft, -R}, {-L, -R}});
        Closed(d, {{v.flangeLeft, v.flangeTop}, {-0.75 * L, v.flangeTop},
                   {-0.75 * L, -v.flangeTop}, {v.flangeLeft, -v.flangeTop}});
        const double joint = -p[1] / 2 - 0.75 * L;
        Chain(d, {{joint, v.flangeTop}, {joint, -v.flangeTop}});
    }
    std::vector<Point2d> upper = HiddenStart(v, 1.0);
    upper.insert(upper.end(), {{-p[4], Y1}, {N - n, Y1}});
    Chain(d, upper, kParaDrawStyleHidden);
    if (view == 5) {
        Chain(d,
              {{N - n, Y1}, {N - n, Y2}, {N - f, Y2}, {N - f, Y3}, {N + f, Y3}, {N + f, Y2},
               {N + n, Y2}, {N + n, Y1}, {L, Y1}},
              kParaDrawStyleHidden);
    } else {
        Chain(d, {{N + n, Y1}, {L, Y1}}, kParaDrawStyleHidden);
        Chain(d, {{N - n, Y1}, {N + n, Y1}}, kParaDrawStyleHidden);
    }
    std::vector<Point2d> lower = HiddenStart(v, -1.0);
    lower.insert(lower.end(), {{-p[4], -Y1}, {L, -Y1}});
    Chain(d, lower, kParaDrawStyleHidden);
    Head(d, {-L, 0}, R, p[0] / 4, true, Role::Hide);
    Head(d, {L, 0}, R + p[5], p[0] / 4 + p[5], false, Role::Hide);
    process_lines::BaseLines(d, {-p[0] / 4 - L - 25, 0}, {p[0] / 4 + L + p[5] + 25, 0},
                             {0, Y1 + 25}, {0, -Y1 - 25});
}

// The vessel seen along its axis: -1 after the layer's circle when the neck does not reach it.
int Endwise(Sketch& d, const Vessel& v, int view)
{
    const double n = v.n, f = v.f, Y2 = v.Y2, Y3 = v.Y3;
    ParaDraw_AddCircle(d, {0, 0}, v.Y1, 0);
    const std::vector<Point2d> neck = process_lines::Crossings({0, 0}, v.Y1, {-n, Y2}, {-n, 0});
    if (neck.empty())
        return -1;
    const Point2d P = neck.front(), Pm = process_lines::Mirror(P);
    if (view == 4)
        ParaDraw_AddCircle(d, {0, 0}, v.bodyFlange ? v.flangeTop : v.R, 0);
    Chain(d, {P, {-n, Y2}, {n, Y2}, Pm});
    Closed(d, {{-f, Y2}, {-f, Y3}, {f, Y3}, {f, Y2}});
    process_lines::ArcAt(d, {0, 0}, v.Y1, process_lines::Direction({0, 0}, P),
                         process_lines::Direction({0, 0}, Pm), Role::Hide,
                         partgeom::kit::kContinuous);
    Chain(d, {P, {-n, Y2}, {-f, Y2}, {-f, Y3}, {f, Y3}, {f, Y2}, {n, Y2}, Pm},
          kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-v.Y1 - 25, 0}, {v.Y1 + 25, 0}, {0, Y3 + 25}, {0, -v.Y1 - 25});
    return 0;
}

int Draw(Sketch& d, const double* p, int view, bool bodyFlange)
{
    if (p[0] == 0 || p[1] == 0)
        return -1;
    const Vessel v(p, bodyFlange);
    switch (view) {
        case 1:
        case 2:
        case 5:
            Lengthwise(d, v, view);
            break;
        case 6:
            Lengthwise(d, v, 5);
            process_lines::MirrorX(d);
            break;
        case 3:
        case 4:
            if (Endwise(d, v, view) != 0)
                return -1;
            break;
        default:
            break;
    }
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

}  // namespace horizontal_vessels

int ParaDraw_PQV0106001(Sketch& drawing, const double* p, int view)
{
    return horizontal_vessels::Draw(drawing, p, view, false);
}

int ParaDraw_PQV0106101(Sketch& drawing, const double* p, int view)
{
    return horizontal_vessels::Draw(drawing, p, view, true);
}
