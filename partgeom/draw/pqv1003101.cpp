// PQV1003101: a horizontal body with a flanged pipe connection at its left end, a flanged
// branch rising on the vertical axis, and to the right a neck, a middle section and an end
// cylinder; pipe and flange diameters from the nominal size. Origin: the branch axis.
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include <algorithm>
#include <cmath>

using host::Point2d;
using partgeom::kit::Role;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;

namespace pqv1003101 {

struct Sizes {
    explicit Sizes(const double* p) : p(p)
    {
        ParaDraw_PipeSizeDims(p[3], D, F);
        d = 0.8 * D;
        r = F / 2;
        e = p[2] / 3;
        H = r > d ? std::sqrt(r * r - d * d) : 0.0;
        G = e < r ? std::sqrt(r * r - e * e) : 0.0;
        T = d + 55;
        right = p[0] - p[1];
    }
    const double* p;
    double D = 0, F = 0, d = 0, r = 0, e = 0, H = 0, G = 0, T = 0, right = 0;
};

// A connection point, lifted off the block's plane by z.
void Point(Sketch& drawing, const Point2d& at, double z = 0.0)
{
    drawing.Add({partgeom::kit::PointShape{at, z}, Role::Connect, {}, {}});
}

void Neck(Sketch& dr, const Sizes& s)
{
    const double* p = s.p;
    Chain(dr, {{p[2], s.d + 15}, {s.e + 5, s.d + 15}, {s.e, s.d}, {s.e, -s.d},
               {s.e + 5, -s.d - 15}, {p[2], -s.d - 15}});
}

// Items 2 to 5 of the front: the end cylinder, the middle section, the left flange with its hub
// and the pipe lines.
void EndsAndPipe(Sketch& dr, const Sizes& s)
{
    const double* p = s.p;
    const double endStart = s.right - p[4], face = -p[1], pipe = s.D / 2;
    Closed(dr, {{s.right, -p[6] / 2}, {s.right, p[6] / 2}, {endStart, p[6] / 2},
                {endStart, -p[6] / 2}});
    Chain(dr, {{endStart, p[5] / 2}, {p[2], p[5] / 2}, {p[2], -p[5] / 2}, {endStart, -p[5] / 2}});
    Chain(dr, {{face + 55, -pipe - 5}, {face + 55, pipe + 5}, {face + 25, pipe + 5},
               {face + 25, s.r}, {face, s.r}, {face, -s.r}, {face + 25, -s.r},
               {face + 25, -pipe - 5}, {face + 55, -pipe - 5}});
    Chain(dr, {{face + 55, pipe}, {-0.7 * p[1], pipe}});
    Chain(dr, {{face + 55, -pipe}, {-0.7 * p[1], -pipe}});
}

void Body(Sketch& dr, const Sizes& s)
{
    const double x = -0.7 * s.p[1];
    Chain(dr, {{s.e, s.d}, {x, s.d}, {x, -s.d}, {s.e, -s.d}});
}

// The hidden outline: x from left to right, y from bottom to top.
void Outline(Sketch& dr, double left, double right, double bottom, double top)
{
    Closed(dr, {{left, top}, {right, top}, {right, bottom}, {left, bottom}}, kParaDrawStyleHidden);
}

double OutlineTop(const Sizes& s)
{
    return s.p[6] / 2 > s.T ? s.p[6] / 2 : s.T;
}

void Front(Sketch& dr, const Sizes& s)
{
    const double* p = s.p;
    Neck(dr, s);
    EndsAndPipe(dr, s);
    Body(dr, s);
    const double w = s.D / 2 + 5;
    Chain(dr, {{w, s.d}, {w, s.d + 30}, {s.r, s.d + 30}, {s.r, s.T}, {-s.r, s.T},
               {-s.r, s.d + 30}, {-w, s.d + 30}, {-w, s.d}});
    Outline(dr, -p[1], s.right, -p[6] / 2, OutlineTop(s));
    Point(dr, {0, s.T});
    Point(dr, {-p[1], 0});
}

void Plan(Sketch& dr, const Sizes& s)
{
    const double* p = s.p;
    const double d = s.d, e = s.e, H = s.H, G = s.G;
    if (s.r <= e) {
        Neck(dr, s);
    } else {
        // The body's right face is hidden where the branch flange covers it.
        Chain(dr, {{p[2], d + 15}, {e + 5, d + 15}, {e, d}, {e, G}});
        Chain(dr, {{p[2], -d - 15}, {e + 5, -d - 15}, {e, -d}, {e, -G}});
    }
    EndsAndPipe(dr, s);
    if (H <= e) {
        if (s.r > e) {
            Chain(dr, {{H, d}, {e, d}, {e, G}});
            Chain(dr, {{H, -d}, {e, -d}, {e, -G}});
        } else {
            Chain(dr, {{H, d}, {e, d}});
            Chain(dr, {{e, -d}, {H, -d}});
        }
    }
    Chain(dr, {{-H, d}, {-0.7 * p[1], d}, {-0.7 * p[1], -d}, {-H, -d}});
    ParaDraw_AddCircle(dr, {0, 0}, s.D / 2, 0);
    ParaDraw_AddCircle(dr, {0, 0}, s.r, 0);
    Outline(dr, -p[1], s.right, -p[6] / 2, p[6] / 2);
    Point(dr, {0, 0}, s.T);
    Point(dr, {-p[1], 0});
}

void Bottom(Sketch& dr, const Sizes& s)
{
    const double* p = s.p;
    Neck(dr, s);
    EndsAndPipe(dr, s);
    Body(dr, s);
    // The branch flange outside the body, above and below it.
    ParaDraw_AddArc(dr, {0, 0}, {s.H, s.d}, {-s.H, s.d}, s.r, 0);
    ParaDraw_AddArc(dr, {0, 0}, {-s.H, -s.d}, {s.H, -s.d}, s.r, 0);
    Outline(dr, -p[1], s.right, -p[6] / 2, p[6] / 2);
    Point(dr, {0, 0}, -s.T);
    Point(dr, {-p[1], 0});
}

void Side(Sketch& dr, const Sizes& s, int view)
{
    const double* p = s.p;
    if (view == 3) {
        ParaDraw_AddCircle(dr, {0, 0}, p[6] / 2, 0);
    } else {
        ParaDraw_AddCircle(dr, {0, 0}, s.D / 2, 0);
        ParaDraw_AddCircle(dr, {0, 0}, s.r, 0);
    }
    Outline(dr, -p[6] / 2, p[6] / 2, -p[6] / 2, OutlineTop(s));
    Point(dr, {0, s.T});
    Point(dr, {0, 0}, view == 3 ? -p[1] : p[1]);
}

}  // namespace pqv1003101

int ParaDraw_PQV1003101(Sketch& drawing, const double* p, int view)
{
    for (int i = 0; i <= 6; ++i)
        if (!(p[i] > 0))
            return -1;
    const pqv1003101::Sizes s(p);
    switch (view) {
        case 1:
            pqv1003101::Plan(drawing, s);
            break;
        case 2:
            pqv1003101::Bottom(drawing, s);
            break;
        case 3:
        case 4:
            pqv1003101::Side(drawing, s, view);
            break;
        case 6:
            pqv1003101::Front(drawing, s);
            process_lines::MirrorX(drawing);
            break;
        default:
            pqv1003101::Front(drawing, s);
            break;
    }
    return 0;
}
