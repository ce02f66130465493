// The collar-and-tube members that change from a first tube size on the left to a second on the
// right through a taper: PQV0107403 (collars at both ends), PQV0107404 (curved second-size end
// on the right), PQV0107406 (curved first-size end on the left) and PQV0107407 (curved at both
// ends). In plan both sizes share one axis; in the front and back views the second size is set
// off so that the bottom edges of both sizes lie on one line.
#include "partgeom/draw/collar_tube.h"
#include "partgeom/draw/collar_tube_parts.h"

#include "partgeom/kit/sketch.h"

using partgeom::kit::Sketch;

namespace partgeom::collar::two_sizes {

enum class Member { CollarEnds, CurvedRight, CurvedLeft, CurvedBoth };

// The sizes of a two-size member in one view; c2 is the second size's axis height there.
struct TwoSizes {
    Stations at;
    double taperStart = 0.0, taperEnd = 0.0;  // T1, T2
    double tube1 = 0.0, tube2 = 0.0;          // D1, D2
    double collar1 = 0.0, collar2 = 0.0;      // C1, C2
    double half = 0.0;                        // w
    double c2 = 0.0;
    bool setOff = false;  // views 5 and 6
};

// The required diameters in their order: D1, D2, C1, C2; none is 0 for a member to be drawn.
bool Required(const double* p)
{
    return p[5] != 0.0 && p[6] != 0.0 && p[7] != 0.0 && p[8] != 0.0;
}

TwoSizes SizesOf(const double* p, int view)
{
    TwoSizes s{StationsOf(p), p[3], p[4], p[5], p[6], p[7], p[8], p[9]};
    s.setOff = view == 5 || view == 6;
    s.c2 = s.setOff ? (s.tube2 - s.tube1) / 2 : 0.0;
    return s;
}

// The pieces every member draws from the origin collar to the second-size run: the origin
// collar, the first-size run to the taper and the taper.
void OriginToTaper(Sketch& drawing, const TwoSizes& s)
{
    Collar(drawing, 0.0, 0.0, s.collar1, s.half);
    OpenRun(drawing, s.half, s.taperStart, 0.0, s.tube1);
    Taper(drawing, s.taperStart, s.taperEnd, s.tube1, s.c2, s.tube2);
}

// The hidden or visible half ellipses of the curved ends asked for, the left one first.
void HiddenEllipses(Sketch& drawing, const TwoSizes& s, bool left, bool right)
{
    if (left)
        HalfEllipse(drawing, s.at.left, 0.0, s.tube1, false, true);
    if (right)
        HalfEllipse(drawing, s.at.right, s.c2, s.tube2, true, true);
}

void VisibleEllipses(Sketch& drawing, const TwoSizes& s, bool left, bool right)
{
    if (left)
        HalfEllipse(drawing, s.at.left, 0.0, s.tube1, false, false);
    if (right)
        HalfEllipse(drawing, s.at.right, s.c2, s.tube2, true, false);
}

void Axis(Sketch& drawing, const TwoSizes& s, double leftExtreme, double rightExtreme,
          bool chainInPlan)
{
    if (s.setOff || chainInPlan)
        AxisChain(drawing, {{leftExtreme, 0.0},
                            {s.taperStart, 0.0},
                            {s.taperEnd, s.c2},
                            {rightExtreme, s.c2}});
    else
        AxisChain(drawing, {{leftExtreme, 0.0}, {rightExtreme, 0.0}});
    OriginAxis(drawing, s.collar1);
    OriginPoint(drawing);
}

void Lengthwise0107403(Sketch& drawing, const TwoSizes& s)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half, c2 = s.c2;
    const double T1 = s.taperStart, T2 = s.taperEnd;
    Collar(drawing, A, 0.0, s.collar1, w);
    OpenRun(drawing, A + w, -w, 0.0, s.tube1);
    OriginToTaper(drawing, s);
    OpenRun(drawing, T2, B, c2, s.tube2);
    CollarFrom(drawing, B, c2, s.collar2, w);
    OpenRun(drawing, B + 2 * w, E - w, c2, s.tube2);
    Collar(drawing, E, c2, s.collar2, w);
    const double d1 = s.tube1 / 2, c1 = s.collar1 / 2;
    const double d2t = c2 + s.tube2 / 2, d2b = c2 - s.tube2 / 2;
    const double c2t = c2 + s.collar2 / 2, c2b = c2 - s.collar2 / 2;
    if (!s.setOff) {
        HiddenChain(drawing, {{A - w, c1},     {A + w, c1},     {A + w, d1},     {-w, d1},
                              {-w, c1},        {w, c1},         {w, d1},         {T1, d1},
                              {T2, d2t},       {B, d2t},        {B, c2t},        {B + 2 * w, c2t},
                              {B + 2 * w, d2t}, {E - w, d2t},   {E - w, c2t},    {E + w, c2t},
                              {E + w, c2b},    {E - w, c2b},    {E - w, d2b},    {B + 2 * w, d2b},
                              {B + 2 * w, c2b}, {B, c2b},       {B, d2b},        {T2, d2b},
                              {T1, -d1},       {w, -d1},        {w, -c1},        {-w, -c1},
                              {-w, -d1},       {A + w, -d1},    {A + w, -c1},    {A - w, -c1},
                              {A - w, c1}});
    } else {
        // The bottom edge runs straight from B to w: its vertices at T2 and T1 are left out.
        HiddenChain(drawing, {{A - w, c1},     {A + w, c1},     {A + w, d1},     {-w, d1},
                              {-w, c1},        {w, c1},         {w, d1},         {T1, d1},
                              {T2, d2t},       {B, d2t},        {B, c2t},        {B + 2 * w, c2t},
                              {B + 2 * w, d2t}, {E - w, d2t},   {E - w, c2t},    {E + w, c2t},
                              {E + w, c2b},    {E - w, c2b},    {E - w, d2b},    {B + 2 * w, d2b},
                              {B + 2 * w, c2b}, {B, c2b},       {B, d2b},        {w, -d1},
                              {w, -c1},        {-w, -c1},       {-w, -d1},       {A + w, -d1},
                              {A + w, -c1},    {A - w, -c1},    {A - w, c1}});
    }
    Axis(drawing, s, A - w - 25, E + w + 25, false);
}

void Lengthwise0107404(Sketch& drawing, const TwoSizes& s, double step)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half, c2 = s.c2;
    const double T1 = s.taperStart, T2 = s.taperEnd;
    VisibleEllipses(drawing, s, false, true);
    Collar(drawing, A, 0.0, s.collar1, w);
    OpenRun(drawing, A + w, -w, 0.0, s.tube1);
    OriginToTaper(drawing, s);
    OpenRun(drawing, T2, B - w, c2, s.tube2);
    Collar(drawing, B, c2, s.collar2, w);
    RunToCurvedEnd(drawing, B + w, E, c2, s.tube2, step);
    MarkLine(drawing, E - step, c2, s.tube2, step);
    HiddenEllipses(drawing, s, false, true);
    const double d1 = s.tube1 / 2, c1 = s.collar1 / 2;
    const double d2t = c2 + s.tube2 / 2, d2b = c2 - s.tube2 / 2;
    const double c2t = c2 + s.collar2 / 2, c2b = c2 - s.collar2 / 2;
    HiddenChain(drawing, {{A - w, c1}, {A + w, c1}, {A + w, d1}, {-w, d1}, {-w, c1}, {w, c1},
                          {w, d1}, {T1, d1}, {T2, d2t}, {B - w, d2t}, {B - w, c2t}, {B + w, c2t},
                          {B + w, d2t}, {E, d2t}});
    HiddenChain(drawing, {{E, d2b}, {B + w, d2b}, {B + w, c2b}, {B - w, c2b}, {B - w, d2b},
                          {T2, d2b}, {T1, -d1}, {w, -d1}, {w, -c1}, {-w, -c1}, {-w, -d1},
                          {A + w, -d1}, {A + w, -c1}, {A - w, -c1}, {A - w, c1}});
    Axis(drawing, s, A - w - 25, E + s.tube2 / 4 + 25, true);
}

// The lines 0107406 and 0107407 share from the left end to the second-size collar at B.
void LeftEndToMiddleCollar(Sketch& drawing, const TwoSizes& s)
{
    OpenRun(drawing, s.at.left, -s.half, 0.0, s.tube1);
    OriginToTaper(drawing, s);
    OpenRun(drawing, s.taperEnd, s.at.middle - s.half, s.c2, s.tube2);
    Collar(drawing, s.at.middle, s.c2, s.collar2, s.half);
}

void LeftEndLine(Sketch& drawing, const TwoSizes& s, double step)
{
    const double A = s.at.left, d1 = s.tube1 / 2;
    EndLine(drawing, {A, d1}, {A, -d1}, step);
    MarkLine(drawing, A + step, 0.0, s.tube1, step);
}

void Lengthwise0107406(Sketch& drawing, const TwoSizes& s, double step)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half, c2 = s.c2;
    const double T1 = s.taperStart, T2 = s.taperEnd;
    // The half ellipses lead in the front and back views and follow in plan.
    if (s.setOff)
        VisibleEllipses(drawing, s, true, false);
    LeftEndToMiddleCollar(drawing, s);
    OpenRun(drawing, B + w, E - w, c2, s.tube2);
    Collar(drawing, E, c2, s.collar2, w);
    LeftEndLine(drawing, s, step);
    if (!s.setOff)
        VisibleEllipses(drawing, s, true, false);
    if (s.setOff)
        HiddenEllipses(drawing, s, true, false);
    const double d1 = s.tube1 / 2, c1 = s.collar1 / 2;
    const double d2t = c2 + s.tube2 / 2, d2b = c2 - s.tube2 / 2;
    const double c2t = c2 + s.collar2 / 2, c2b = c2 - s.collar2 / 2;
    HiddenChain(drawing, {{A, d1},       {-w, d1},      {-w, c1},      {w, c1},
                          {w, d1},       {T1, d1},      {T2, d2t},     {B - w, d2t},
                          {B - w, c2t},  {B + w, c2t},  {B + w, d2t},  {E - w, d2t},
                          {E - w, c2t},  {E + w, c2t},  {E + w, c2b},  {E - w, c2b},
                          {E - w, d2b},  {B + w, d2b},  {B + w, c2b},  {B - w, c2b},
                          {B - w, d2b},  {T2, d2b},     {T1, -d1},     {w, -d1},
                          {w, -c1},      {-w, -c1},     {-w, -d1},     {A, -d1}});
    if (!s.setOff)
        HiddenEllipses(drawing, s, true, false);
    Axis(drawing, s, A - s.tube1 / 4 - 25, E + w + 25, false);
}

void Lengthwise0107407(Sketch& drawing, const TwoSizes& s, double step)
{
    const double A = s.at.left, B = s.at.middle, E = s.at.right, w = s.half, c2 = s.c2;
    const double T1 = s.taperStart, T2 = s.taperEnd;
    if (s.setOff)
        VisibleEllipses(drawing, s, true, true);
    LeftEndToMiddleCollar(drawing, s);
    RunToCurvedEnd(drawing, B + w, E, c2, s.tube2, step);
    MarkLine(drawing, E - step, c2, s.tube2, step);
    LeftEndLine(drawing, s, step);
    if (!s.setOff)
        VisibleEllipses(drawing, s, true, true);
    if (s.setOff)
        HiddenEllipses(drawing, s, true, true);
    const double d1 = s.tube1 / 2, c1 = s.collar1 / 2;
    const double d2t = c2 + s.tube2 / 2, d2b = c2 - s.tube2 / 2;
    const double c2t = c2 + s.collar2 / 2, c2b = c2 - s.collar2 / 2;
    HiddenChain(drawing, {{A, d1}, {-w, d1}, {-w, c1}, {w, c1}, {w, d1}, {T1, d1}, {T2, d2t},
                          {B - w, d2t}, {B - w, c2t}, {B + w, c2t}, {B + w, d2t}, {E, d2t}});
    HiddenChain(drawing, {{E, d2b}, {B + w, d2b}, {B + w, c2b}, {B - w, c2b}, {B - w, d2b},
                          {T2, d2b}, {T1, -d1}, {w, -d1}, {w, -c1}, {-w, -c1}, {-w, -d1},
                          {A, -d1}});
    if (!s.setOff)
        HiddenEllipses(drawing, s, true, true);
    Axis(drawing, s, A - s.tube1 / 4 - 25, E + s.tube2 / 4 + 25, false);
}

// The end views, alike for all four members: seen from the right the second-size collar, from
// the left both tubes and that collar, the second size's circles centred e above the axis.
void EndView(Sketch& drawing, const double* p, int view)
{
    const double tube1 = p[5], tube2 = p[6], collar2 = p[8], e = (tube2 - tube1) / 2;
    if (view == 4) {
        ParaDraw_AddCircle(drawing, {0.0, 0.0}, tube1 / 2, 0);
        ParaDraw_AddCircle(drawing, {0.0, e}, tube2 / 2, 0);
    }
    ParaDraw_AddCircle(drawing, {0.0, e}, collar2 / 2, 0);
    ParaDraw_AddCircle(drawing, {0.0, e}, collar2 / 2, 1);
    EndViewAxes(drawing, collar2 / 2, e);
    OriginPoint(drawing);
}

int Draw(Sketch& drawing, const double* p, int view, Member member)
{
    if (!Required(p))
        return -1;
    if (view == 3 || view == 4) {
        EndView(drawing, p, view);
        return 0;
    }
    if (view != 1 && view != 2 && view != 5 && view != 6) {
        OriginPoint(drawing);
        return 0;
    }
    const TwoSizes s = SizesOf(p, view);
    const double step = member == Member::CollarEnds ? 0.0 : MarkStep(p, 10);
    switch (member) {
        case Member::CollarEnds:
            Lengthwise0107403(drawing, s);
            break;
        case Member::CurvedRight:
            Lengthwise0107404(drawing, s, step);
            break;
        case Member::CurvedLeft:
            Lengthwise0107406(drawing, s, step);
            break;
        case Member::CurvedBoth:
            Lengthwise0107407(drawing, s, step);
            break;
    }
    if (view == 6)
        MirrorForBackView(drawing);
    return 0;
}


int DrawPQV0107403(Sketch& drawing, const double* p, int view)
{
    return Draw(drawing, p, view, Member::CollarEnds);
}

int DrawPQV0107404(Sketch& drawing, const double* p, int view)
{
    return Draw(drawing, p, view, Member::CurvedRight);
}

int DrawPQV0107406(Sketch& drawing, const double* p, int view)
{
    return Draw(drawing, p, view, Member::CurvedLeft);
}

int DrawPQV0107407(Sketch& drawing, const double* p, int view)
{
    return Draw(drawing, p, view, Member::CurvedBoth);
}

}  // namespace partgeom::collar::two_sizes

int ParaDraw_PQV0107403(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::two_sizes::DrawPQV0107403(drawing, p, view);
}

int ParaDraw_PQV0107404(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::two_sizes::DrawPQV0107404(drawing, p, view);
}

int ParaDraw_PQV0107406(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::two_sizes::DrawPQV0107406(drawing, p, view);
}

int ParaDraw_PQV0107407(Sketch& drawing, const double* p, int view)
{
    return partgeom::collar::two_sizes::DrawPQV0107407(drawing, p, view);
}
