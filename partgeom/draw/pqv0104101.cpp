// PQV0104101: a body on a plate (a column between two side blocks, lugs at the plate's ends)
// with a round casing hung below and a frame under it, nozzles to +y and -y in plan; a link
// block of length p[3] to a stepped second body with a box on top and a foot. Plan, bottom,
// front and back views here; the side views in pqv0104101_side.cpp. Origin: the body's centre
// on the plate.
#include "partgeom/draw/pqv0104101_views.h"
#include "partgeom/draw/process_equipment.h"
#include "partgeom/draw/process_lines.h"

#include <vector>

using host::Point2d;
using partgeom::kit::Sketch;
using process_lines::Chain;
using process_lines::Closed;

namespace pqv0104101 {

// Holds the coordinates that the plan, bottom and front views share, worked out once so that an
// edge gets the same number wherever it is drawn. It reads p[0] to p[8] and keeps the pointer, not
// a copy, so the caller's array must outlive the object.
struct Stations {
    explicit Stations(const double* p) : p(p)
    {
        // The second body is set out from X0, the far end of the link. X4 comes before X3 because
        // X3 is measured back from it. With p[5] = 255, X1 to X5 lie 15, 32, 223, 238 and 253
        // beyond X0, and the front view's XF3 to XF5 lie 155, 172 and 187 beyond it.
        X0 = p[6] + p[3];
        X1 = X0 + p[5] / 17;
        X2 = X1 + p[5] / 15;
        X4 = X0 + 14.0 / 15.0 * p[5];
        X3 = X4 - p[5] / 17;
        X5 = X4 + p[5] / 17;
        XF3 = X0 + 31.0 / 51.0 * p[5];
        XF4 = XF3 + p[5] / 15;
        XF5 = XF4 + p[5] / 17;
        xb = X4 - p[7];
        yN1 = 3.0 / 7.0 * p[8];
        yN2 = 81.0 / 140.0 * p[8];
        yN3 = p[1] / 2 - p[6] / 6 + 81.0 / 140.0 * p[8];
        // The end plate of the +y nozzle is p[1] wide about x = -p[6] / 3, the middle of its neck,
        // and runs from -xAL to xA. With p[1] = 60 and p[6] = 90 that is -60 to 0.
        xA = p[1] / 2 - p[6] / 3;
        xAL = p[1] / 2 + p[6] / 3;
        yT = 2.5 * p[0];
        yT2 = yT + p[6] / 4;
        // yS, yF and yG step down by p[1] / 4 each: p[0] = 40, p[1] = 200 and p[4] = 420 give
        // -220, -270 and -320. The side views work out yF and yG again with the same formulas, so
        // a change here has to be made there too.
        yS = 2.5 * p[0] + p[1] / 2 - p[4];
        yC = 5.0 / 8.0 * p[0] + p[1] / 8 - p[4] / 2;
        yF = 2.5 * p[0] + p[1] / 4 - p[4];
        yG = 2.5 * p[0] - p[4];
        m1 = p[2] / 2;
        m2 = 5.0 / 8.0 * p[2];
        yM = -(m2 + p[5] / 30);
        // G1 lies p[5] / 30 short of X2 and G2 as far past G3, while yM is p[5] / 30 below the
        // body, so the foot's shoulders slope at 45 degrees.
        G1 = X1 + p[5] / 30;
        G3 = X0 + p[5] / 2;
        G2 = G3 + p[5] / 30;
        XB = X2 + p[5] / 5;
        // Has to stay last, since it reads xb, xA, xAL and the yN values set above.
        FrameEnds();
    }
    const double* p;
    double X0, X1, X2, X3, X4, X5, XF3, XF4, XF5, xb, yN1, yN2, yN3, xA, xAL;
    double yT, yT2, yS, yC, yF, yG, m1, m2, yM, G1, G2, G3, XB;
    // Where the frame's upper and lower edges stop (xr) and start again (xl) round a nozzle.
    double xrT = 0, xlT = 0, xrB = 0, xlB = 0;

private:
    // Each long edge of the frame, at y = p[8] / 2 and -p[8] / 2, is drawn in two pieces with a
    // gap for the nozzle: one from X4 to xr, one from xl to xb. If no case applies both stay at
    // xb, so the first piece covers the whole edge and the second shrinks to a point.
    void FrameEnds()
    {
        const double e = p[8] / 2, c = p[6] / 6;
        xrT = xlT = xb;
        if (xA > xb && yN2 <= e && e <= yN3) {
            xrT = xA;
            xlT = -xAL;
        } else if (xA > xb && e < yN2 && e > yN1) {
            // Here the edge meets the neck, which spans -p[6] / 2 to -p[6] / 6. With p[8] = 140
            // the edge is at 70, between yN1 = 60 and yN2 = 81; with p[6] = 90 the gap then runs
            // from -45 to -15.
            xrT = -c;
            xlT = -p[6] / 2;
        }
        xrB = xlB = xb;
        if (c > xb && -e >= -yN3 && -yN2 >= -e) {
            xrB = p[1] / 2;
            xlB = -p[1] / 2;
        } else if (c > xb && -e > -yN2 && -yN1 > -e) {
            xrB = c;
            xlB = -c;
        }
    }
};

// The plan's outline (item 23); ySign -1 gives the bottom view's.
std::vector<Point2d> PlanOutline(const Stations& s, double ySign)
{
    const double* p = s.p;
    const double e = p[8] / 2, t = 2.0 / 3.0 * p[0], c = p[6] / 6;
    // Runs from the left lug along the +y side to X5 and back along the -y side. It takes the same
    // xl and xr values as the drawn edges, which keeps the outline on them.
    std::vector<Point2d> outline = {
        {-p[6], t},       {s.xb, t},         {s.xb, e},          {s.xlT, e},
        {-p[6] / 2, s.yN2}, {-s.xAL, s.yN2}, {-s.xAL, s.yN3},    {s.xA, s.yN3},
        {s.xA, s.yN2},    {-c, s.yN2},       {s.xrT, e},         {s.X4, e},
        {s.X4, s.m1},     {s.X5, s.m1},      {s.X5, -s.m1},      {s.X4, -s.m1},
        {s.X4, -e},       {s.xrB, -e},       {c, -s.yN2},        {p[1] / 2, -s.yN2},
        {p[1] / 2, -s.yN3}, {-p[1] / 2, -s.yN3}, {-p[1] / 2, -s.yN2}, {-c, -s.yN2},
        {s.xlB, -e},      {s.xb, -e},        {s.xb, -t},         {-p[6], -t}};
    // Only y changes sign, so the bottom view's outline is walked in the opposite sense.
    for (Point2d& point : outline)
        point.y *= ySign;
    return outline;
}

int Plan(Sketch& d, const Stations& s)
{
    const double* p = s.p;
    const double e = p[8] / 2, t = 2.0 / 3.0 * p[0], c = p[6] / 6, h = p[6] / 2;
    // The blocks stay p[1] / 10 inside the plate in x and in y. With p[1] = 50, p[8] = 140 and
    // p[0] = 30, yQ = -55 and yR = 35: the left block runs from -55 to 35, the other two from -55
    // to 55.
    const double plateEdge = h + p[1] / 10, yQ = p[1] / 10 - s.yN1, yR = yQ + 3 * p[0];
    Closed(d, {{-p[6], t}, {-plateEdge, t}, {-plateEdge, -t}, {-p[6], -t}});
    Closed(d, {{-p[6], p[0] / 2}, {-11.0 / 12.0 * p[6], p[0] / 2},
               {-11.0 / 12.0 * p[6], -p[0] / 2}, {-p[6], -p[0] / 2}});
    Closed(d, {{-h, yR}, {-c, yR}, {-c, yQ}, {-h, yQ}});
    // Starts at yR because the left block has already drawn the edge x = -c below that point.
    Chain(d, {{-c, yR}, {-c, -yQ}, {c, -yQ}, {c, yQ}, {-c, yQ}});
    Chain(d, {{c, -yQ}, {h, -yQ}, {h, yQ}, {c, yQ}});
    Closed(d, {{-plateEdge, s.yN1}, {plateEdge, s.yN1}, {plateEdge, -s.yN1}, {-plateEdge, -s.yN1}});
    Chain(d, {{plateEdge, t}, {p[6], t}, {p[6], -t}, {plateEdge, -t}});
    Chain(d, {{p[6], p[0] / 2}, {11.0 / 12.0 * p[6], p[0] / 2}, {11.0 / 12.0 * p[6], -p[0] / 2},
              {p[6], -p[0] / 2}});
    Chain(d, {{s.X0, p[8] / 4}, {p[6], p[8] / 4}, {p[6], -p[8] / 4}, {s.X0, -p[8] / 4}});
    Closed(d, {{s.X0, s.m1}, {s.X1, s.m1}, {s.X1, -s.m1}, {s.X0, -s.m1}});
    // From here on each section of the body leaves out the edge it shares with the one before,
    // which is already drawn.
    Chain(d, {{s.X1, s.m1}, {s.X2, s.m2}, {s.X2, -s.m2}, {s.X1, -s.m1}});
    Chain(d, {{s.X2, s.m2}, {s.X3, s.m2}, {s.X3, -s.m2}, {s.X2, -s.m2}});
    Chain(d, {{s.X3, s.m2}, {s.X4, s.m1}, {s.X4, -s.m1}, {s.X3, -s.m2}});
    Chain(d, {{s.X4, s.m1}, {s.X5, s.m1}, {s.X5, -s.m1}, {s.X4, -s.m1}});
    Chain(d, {{-h, s.yN1}, {-h, s.yN2}, {-c, s.yN2}, {-c, s.yN1}});
    Closed(d, {{-s.xAL, s.yN2}, {-s.xAL, s.yN3}, {s.xA, s.yN3}, {s.xA, s.yN2}});
    Chain(d, {{-c, -s.yN1}, {-c, -s.yN2}, {c, -s.yN2}, {c, -s.yN1}});
    Closed(d, {{-p[1] / 2, -s.yN2}, {p[1] / 2, -s.yN2}, {p[1] / 2, -s.yN3}, {-p[1] / 2, -s.yN3}});
    Chain(d, {{s.X4, s.m1}, {s.X4, e}, {s.xrT, e}});
    Chain(d, {{s.X4, -s.m1}, {s.X4, -e}, {s.xrB, -e}});
    Chain(d, {{s.xlT, e}, {s.xb, e}, {s.xb, t}});
    Chain(d, {{s.xlB, -e}, {s.xb, -e}, {s.xb, -t}});
    Closed(d, PlanOutline(s, 1.0), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-p[6] - 25, 0}, {s.X5 + 25, 0}, {0, e + 25}, {0, -s.yN3 - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int Bottom(Sketch& d, const Stations& s)
{
    const double* p = s.p;
    const double e = p[8] / 2, t = 2.0 / 3.0 * p[0], c = p[6] / 6;
    Closed(d, {{-p[6], -t}, {s.xb, -t}, {s.xb, t}, {-p[6], t}});
    // These two lines fill the gaps that the plan leaves in the frame's edges at the nozzles. The
    // +y nozzle lies at negative y here, so the T values go with -e and the B values with e.
    Chain(d, {{s.xlT, -e}, {s.xrT, -e}});
    Chain(d, {{s.xlB, e}, {s.xrB, e}});
    Chain(d, {{s.X4, -s.m1}, {s.X4, s.m1}});
    Chain(d, {{s.xb, -t}, {s.xb, t}});
    Chain(d, {{s.X4, -s.m1}, {s.X5, -s.m1}, {s.X5, s.m1}, {s.X4, s.m1}});
    Chain(d, {{s.xlT, -e}, {-p[6] / 2, -s.yN2}, {-c, -s.yN2}, {s.xrT, -e}});
    Closed(d, {{-s.xAL, -s.yN2}, {-s.xAL, -s.yN3}, {s.xA, -s.yN3}, {s.xA, -s.yN2}});
    Chain(d, {{s.xlB, e}, {-c, s.yN2}, {c, s.yN2}, {s.xrB, e}});
    Closed(d, {{-p[1] / 2, s.yN2}, {p[1] / 2, s.yN2}, {p[1] / 2, s.yN3}, {-p[1] / 2, s.yN3}});
    Chain(d, {{s.X4, -s.m1}, {s.X4, -e}, {s.xrT, -e}});
    Chain(d, {{s.X4, s.m1}, {s.X4, e}, {s.xrB, e}});
    Chain(d, {{s.xlT, -e}, {s.xb, -e}, {s.xb, -t}});
    Chain(d, {{s.xlB, e}, {s.xb, e}, {s.xb, t}});
    Closed(d, PlanOutline(s, -1.0), kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-p[6] - 25, 0}, {s.X5 + 25, 0}, {0, -e - 25}, {0, s.yN3 + 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

int Front(Sketch& d, const Stations& s)
{
    const double* p = s.p;
    const double w = p[6], h = p[6] / 2, c = p[6] / 6, lug = 11.0 / 12.0 * p[6];
    const double plate = p[0] / 12, lugTop = 5.0 / 12.0 * p[0], rail = 7.0 / 20.0 * p[0];
    // The casing's crossings with the level yS between the side blocks: none refuses, one (a
    // tangent) serves both ends, two are taken left to right.
    std::vector<Point2d> casing =
        process_lines::Crossings({0, s.yC}, p[1] / 2, {-h, s.yS}, {h, s.yS});
    // Refuses before anything is drawn. With p[0] = 40, p[1] = 200, p[4] = 420 and p[6] = 300 the
    // centre is at -160 and yS at -220; 60 below the centre, a radius of 100 is crossed at x = -80
    // and 80.
    if (casing.empty())
        return -1;
    Point2d vl = casing.front(), vr = casing.front();
    if (casing.size() >= 2) {
        vr = casing[1];
        if (vr.x < vl.x)
            std::swap(vl, vr);
    }
    Chain(d, {{-w, plate}, {-w, lugTop}, {-lug, lugTop}, {-lug, plate}});
    Chain(d, {{-lug, rail}, {-h, rail}});
    Closed(d, {{-w, plate}, {w, plate}, {w, -plate}, {-w, -plate}});
    Closed(d, {{-h, s.yT}, {-c, s.yT}, {-c, plate}, {-h, plate}});
    Closed(d, {{-c, s.yT2}, {c, s.yT2}, {c, plate}, {-c, plate}});
    Chain(d, {{0, s.yT2}, {0, plate}});
    Chain(d, {{c, s.yT}, {h, s.yT}, {h, plate}});
    Chain(d, {{h, rail}, {lug, rail}});
    Closed(d, {{lug, lugTop}, {w, lugTop}, {w, plate}, {lug, plate}});
    Chain(d, {{-w, -plate}, {-w, -p[0] / 2}, {-h, -1.1 * p[0]}});
    Chain(d, {{-h, -plate}, {-h, s.yS}});
    Chain(d, {{h, s.yS}, {h, -plate}});
    // The level yS stays open between vl and vr, where it would run through the casing.
    Chain(d, {{-h, s.yS}, vl});
    Chain(d, {vr, {h, s.yS}});
    ParaDraw_AddCircle(d, {0, s.yC}, 3.0 / 8.0 * p[1], 0);
    ParaDraw_AddCircle(d, {0, s.yC}, p[1] / 2, 0);
    // With p[6] = 72, h is 36, legs 47 and lug 66, so the left leg comes down inside the frame's
    // start at -lug.
    const double legs = 47.0 / 72.0 * p[6];
    Chain(d, {{-h, s.yS}, {-legs, s.yF}});
    Chain(d, {{h, s.yS}, {legs, s.yF}});
    Chain(d, {{s.X0, s.yF}, {s.X0, p[3]}, {w, p[3]}, {w, s.yF}});
    Closed(d, {{s.X0, s.m1}, {s.X1, s.m1}, {s.X1, -s.m1}, {s.X0, -s.m1}});
    Chain(d, {{s.X1, s.m1}, {s.X2, s.m2}, {s.X2, -s.m2}, {s.X1, -s.m1}});
    // This view ends the body with XF3 to XF5 where the plan uses X3 to X5, so a change to one set
    // does not reach the other.
    Chain(d, {{s.X2, s.m2}, {s.XF3, s.m2}, {s.XF3, -s.m2}, {s.X2, -s.m2}});
    Chain(d, {{s.XF3, s.m2}, {s.XF4, s.m1}, {s.XF4, -s.m1}, {s.XF3, -s.m2}});
    Chain(d, {{s.XF4, s.m1}, {s.XF5, s.m1}, {s.XF5, -s.m1}, {s.XF4, -s.m1}});
    Chain(d, {{s.X2, -s.m2}, {s.G1, s.yM}, {s.G2, s.yM}, {s.G3, -s.m2}});
    Chain(d, {{s.G1, s.yM}, {s.G1, s.yF}});
    Chain(d, {{s.G2, s.yM}, {s.G2, s.yF}});
    // The frame is p[7] long here too, but measured to the right from -lug, not back from X4.
    const double frameEnd = -lug + p[7], boxTop = s.m2 + p[5] / 6;
    Closed(d, {{-lug, s.yF}, {frameEnd, s.yF}, {frameEnd, s.yG}, {-lug, s.yG}});
    Chain(d, {{s.X2, s.m2}, {s.X2, boxTop}, {s.XB, boxTop}, {s.XB, s.m2}});
    // Traced from the left lug over the top, down the second body and back along the frame. The
    // points repeat those of the parts above, so a part that moves must be changed here as well.
    Closed(d,
           {{-w, lugTop},        {-lug, lugTop},      {-lug, rail},        {-h, rail},
            {-h, s.yT},          {-c, s.yT},          {-c, s.yT2},         {c, s.yT2},
            {c, s.yT},           {h, s.yT},           {h, rail},           {lug, rail},
            {lug, lugTop},       {w, lugTop},         {w, p[3]},           {s.X0, p[3]},
            {s.X0, s.m1},        {s.X1, s.m1},        {s.X2, s.m2},        {s.X2, boxTop},
            {s.XB, boxTop},      {s.XB, s.m2},        {s.XF3, s.m2},       {s.XF4, s.m1},
            {s.XF5, s.m1},       {s.XF5, -s.m1},      {s.XF4, -s.m1},      {s.XF3, -s.m2},
            {s.G3, -s.m2},       {s.G2, s.yM},        {s.G2, s.yF},        {frameEnd, s.yF},
            {frameEnd, s.yG},    {-lug, s.yG},        {-lug, s.yF},        {-legs, s.yF},
            {-h, s.yS},          {-h, -1.1 * p[0]},   {-w, -p[0] / 2}},
           kParaDrawStyleHidden);
    process_lines::BaseLines(d, {-w - 25, 0}, {s.XF5 + 25, 0}, {0, s.yT2 + 25}, {0, s.yG - 25});
    ParaDraw_AddConnectPoint(d, {0, 0});
    return 0;
}

}  // namespace pqv0104101

// Returns 0 when the view is drawn and -1 when it is refused. A view number outside 1 to 6 gets
// the connection point alone and 0. The stations are computed before the view is looked at, so p
// needs its nine values for any view.
int ParaDraw_PQV0104101(Sketch& drawing, const double* p, int view)
{
    const pqv0104101::Stations s(p);
    switch (view) {
        case 1:
            return pqv0104101::Plan(drawing, s);
        case 2:
            return pqv0104101::Bottom(drawing, s);
        case 3:
        case 4:
            return DrawPQV0104101SideView(drawing, p, view);
        case 5:
            return pqv0104101::Front(drawing, s);
        case 6: {
            // The back view is the front mirrored in x. The result is kept because the mirroring
            // runs after a refusal too, when Front has added nothing.
            const int result = pqv0104101::Front(drawing, s);
            process_lines::MirrorX(drawing);
            return result;
        }
        default:
            ParaDraw_AddConnectPoint(drawing, {0, 0});
            return 0;
    }
}
