// The collar-and-tube members of one tube size: PQV0107401 (collars at both ends), PQV0107402
// (curved end on the right) and PQV0107405 (curved end on the left). Every element lies on the
// axis y = 0; views 1, 2 and 5 draw the same, view 6 their mirror.
#include "partgeom/draw/collar_tube.h"
#include "partgeom/draw/collar_tube_parts.h"

#include "partgeom/kit/sketch.h"

using partgeom::kit::Sketch;

namespace partgeom::collar::one_size {

// The sizes of a one-size member.
struct OneSize {
    // Stations are x positions measured from the origin collar at 0: left is A, middle is B, right
    // is E. The run drawn from A + w to -w takes A as lying left of the origin.
    Stations at;
    double tube = 0.0;    // D
    double collar = 0.0;  // C
    // A collar at B spans B - w to B + w, so the tube runs beside it stop w short of the station.
    double half = 0.0;    // w, the collars' half-length
};

// The required tube and collar diameters, in that order; none is 0 for a member to be drawn.
bool Required(const double* p)
{
    // Only an exact 0 refuses the member. A negative diameter passes, and the half-length p[5] is
    // not tested.
    return p[3] != 0.0 && p[4] != 0.0;
}

OneSize SizesOf(const double* p)
{
    // Positional initialisation: the values must stay in the order in which OneSize declares its
    // fields, or tube, collar and half would swap silently.
    return {StationsOf(p), p[3], p[4], p[5]};
}

// The end views: the visible circles' radii (0: none), then the hidden one's.
void EndView(Sketch& drawing, const OneSize& s, std::initializer_list<double> visible,
             double hidden)
{
    for (double radius : visible)
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, radius, 0);
    ParaDraw_AddCircle(drawing, {0.0, 0.0}, hidden, 1);
    // The axes are sized by the collar even where the hidden circle is the smaller tube.
    EndViewAxes(drawing, s.collar / 2, 0.0);
    OriginPoint(drawing);
}

// Draws the pieces from left to right, each run filling the gap between two collar faces. With A =
// -500, B = 300, E = 800 and w = 20 the runs span -480 to -20, 20 to 280 and 320 to 780.
void Lengthwise0107401(Sketch& drawing, const OneSize& s)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half;
    const double D = s.tube, C = s.collar;
    Collar(drawing, A, 0.0, C, w);
    ClosedRun(drawing, A + w, -w, 0.0, D);
    Collar(drawing, 0.0, 0.0, C, w);
    ClosedRun(drawing, w, B - w, 0.0, D);
    Collar(drawing, B, 0.0, C, w);
    ClosedRun(drawing, B + w, E - w, 0.0, D);
    Collar(drawing, E, 0.0, C, w);
    const double d = D / 2, c = C / 2;
    // One closed outline, clockwise from the top left corner of the collar at A: along the top,
    // down the right face, back along the bottom. The height steps between c and d at each collar
    // face, 60 and 50 for C = 120 and D = 100. The last point repeats the first to close it.
    HiddenChain(drawing, {{A - w, c},  {A + w, c},  {A + w, d},  {-w, d},    {-w, c},
                          {w, c},      {w, d},      {B - w, d},  {B - w, c}, {B + w, c},
                          {B + w, d},  {E - w, d},  {E - w, c},  {E + w, c}, {E + w, -c},
                          {E - w, -c}, {E - w, -d}, {B + w, -d}, {B + w, -c}, {B - w, -c},
                          {B - w, -d}, {w, -d},     {w, -c},     {-w, -c},   {-w, -d},
                          {A + w, -d}, {A + w, -c}, {A - w, -c}, {A - w, c}});
    // The axis passes the outer collar faces by 25 at both ends.
    AxisChain(drawing, {{A - w - 25, 0.0}, {E + w + 25, 0.0}});
    OriginAxis(drawing, C);
    OriginPoint(drawing);
}

void Lengthwise0107402(Sketch& drawing, const OneSize& s, double step)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half;
    const double D = s.tube, C = s.collar, d = D / 2, c = C / 2;
    Collar(drawing, A, 0.0, C, w);
    OpenRun(drawing, A + w, -w, 0.0, D);
    Collar(drawing, 0.0, 0.0, C, w);
    OpenRun(drawing, w, B - w, 0.0, D);
    Collar(drawing, B, 0.0, C, w);
    RunToCurvedEnd(drawing, B + w, E, 0.0, D, step);
    MarkLine(drawing, E - step, 0.0, D, step);
    // Closes the tube at E with a curve, which is why no collar is drawn there.
    HalfEllipse(drawing, E, 0.0, D, true, false);
    // The hidden outline is split in two at E: this chain ends at the tube's top edge, the next
    // starts at its bottom edge, and the hidden half ellipse fills the gap between them.
    HiddenChain(drawing, {{A - w, c}, {A + w, c}, {A + w, d}, {-w, d}, {-w, c}, {w, c}, {w, d},
                          {B - w, d}, {B - w, c}, {B + w, c}, {B + w, d}, {E, d}});
    HiddenChain(drawing, {{E, -d}, {B + w, -d}, {B + w, -c}, {B - w, -c}, {B - w, -d}, {w, -d},
                          {w, -c}, {-w, -c}, {-w, -d}, {A + w, -d}, {A + w, -c}, {A - w, -c},
                          {A - w, c}});
    HalfEllipse(drawing, E, 0.0, D, true, true);
    // Past the curved end the axis reaches D / 4 + 25 beyond E, so 50 for D = 100.
    AxisChain(drawing, {{A - w - 25, 0.0}, {E + D / 4 + 25, 0.0}});
    OriginAxis(drawing, C);
    OriginPoint(drawing);
}

void Lengthwise0107405(Sketch& drawing, const OneSize& s, double step)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half;
    const double D = s.tube, C = s.collar, d = D / 2, c = C / 2;
    HalfEllipse(drawing, A, 0.0, D, false, false);
    // The closed first run, its last line the end line at A.
    ParaDraw_AddLines(drawing, 0, {{A, d}, {-w, d}, {-w, -d}, {A, -d}}, kParaDrawStyleVisible, 0,
                      3);
    // Starts where the three lines above stop, at the bottom corner, and returns to their first
    // point, closing the run.
    EndLine(drawing, {A, -d}, {A, d}, step);
    MarkLine(drawing, A + step, 0.0, D, step, true);
    Collar(drawing, 0.0, 0.0, C, w);
    ClosedRun(drawing, w, B - w, 0.0, D);
    Collar(drawing, B, 0.0, C, w);
    ClosedRun(drawing, B + w, E - w, 0.0, D);
    Collar(drawing, E, 0.0, C, w);
    HalfEllipse(drawing, A, 0.0, D, false, true);
    // A single chain is enough here because the gap lies at A, where the path both starts and
    // ends. It is left open for the hidden half ellipse.
    HiddenChain(drawing, {{A, d},       {-w, d},      {-w, c},      {w, c},       {w, d},
                          {B - w, d},   {B - w, c},   {B + w, c},   {B + w, d},   {E - w, d},
                          {E - w, c},   {E + w, c},   {E + w, -c},  {E - w, -c},  {E - w, -d},
                          {B + w, -d},  {B + w, -c},  {B - w, -c},  {B - w, -d},  {w, -d},
                          {w, -c},      {-w, -c},     {-w, -d},     {A, -d}});
    AxisChain(drawing, {{A - D / 4 - 25, 0.0}, {E + w + 25, 0.0}});
    OriginAxis(drawing, C);
    // This member makes its connection point itself; the same point entity.
    drawing.ConnectPoint({0.0, 0.0});
}

// Views 1, 2, 5 and 6 of a member drawn by `lengthwise`, view 6 mirrored.
template <class Lengthwise>
void DrawLengthwise(Sketch& drawing, int view, Lengthwise lengthwise)
{
    // The mirror takes nothing but the sketch, so the elements must be in it before the call.
    lengthwise(drawing);
    if (view == 6)
        MirrorForBackView(drawing);
}

bool IsLengthwise(int view)
{
    return view == 1 || view == 2 || view == 5 || view == 6;
}


int DrawPQV0107401(Sketch& drawing, const double* p, int view)
{
    if (!Required(p))
        return -1;
    const OneSize s = SizesOf(p);
    if (IsLengthwise(view)) {
        DrawLengthwise(drawing, view, [&](Sketch& d) { Lengthwise0107401(d, s); });
        return 0;
    }
    if (view == 3 || view == 4) {
        // A collar closes both ends, so the two end views are equal and the tube does not show.
        EndView(drawing, s, {s.collar / 2}, s.collar / 2);
        return 0;
    }
    return -1;
}

int DrawPQV0107402(Sketch& drawing, const double* p, int view)
{
    if (!Required(p))
        return -1;
    const OneSize s = SizesOf(p);
    // The mark input comes after the six sizes, so p must hold at least seven values.
    const double step = MarkStep(p, 6);
    if (IsLengthwise(view)) {
        DrawLengthwise(drawing, view, [&](Sketch& d) { Lengthwise0107402(d, s, step); });
        return 0;
    }
    if (view == 3) {
        // The curved right end has no collar, so the tube's circle shows inside that of the
        // collar.
        EndView(drawing, s, {s.collar / 2, s.tube / 2}, s.collar / 2);
        return 0;
    }
    if (view == 4) {
        EndView(drawing, s, {s.collar / 2}, s.collar / 2);
        return 0;
    }
    return -1;
}

int DrawPQV0107405(Sketch& drawing, const double* p, int view)
{
    // Tested before the view, so a zero diameter leaves the sketch without even the connection
    // point.
    if (!Required(p))
        return -1;
    const OneSize s = SizesOf(p);
    const double step = MarkStep(p, 6);
    if (IsLengthwise(view)) {
        DrawLengthwise(drawing, view, [&](Sketch& d) { Lengthwise0107405(d, s, step); });
        return 0;
    }
    if (view == 3) {
        // The right end carries a collar, so the tube is drawn only as the hidden circle.
        EndView(drawing, s, {s.collar / 2}, s.tube / 2);
        return 0;
    }
    if (view == 4) {
        EndView(drawing, s, {s.collar / 2, s.tube / 2}, s.tube / 2);
        return 0;
    }
    // Any other view: only the connection point.
    drawing.ConnectPoint({0.0, 0.0});
    // A view outside 1 to 6 counts as drawn here, whereas the other two members return -1 for it.
    return 0;
}

}  // namespace partgeom::collar::one_size

int ParaDraw_PQV0107401(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::one_size::DrawPQV0107401(drawing, p, view);
}

int ParaDraw_PQV0107402(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::one_size::DrawPQV0107402(drawing, p, view);
}

int ParaDraw_PQV0107405(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::one_size::DrawPQV0107405(drawing, p, view);
}
