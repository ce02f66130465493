// The side views of the pieces of a rectangular tee or cross that show a port end-on: the flange
// stub, the taper, and the port with a run sweeping into it, behind or in front (view_builders.h).
#include "ductform/gen/arms/view_builders.h"

#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
namespace teeview {

using ductform::gen::ArmTrace;
using ductform::gen::ArmXy;
using ductform::gen::ItemPool;
using ductform::gen::JoinArmGroups;
using ductform::gen::StoreArmResult;

// One sweep of the run's edge into the port's right face: from the point 1 past the fillet's
// start along the edge (start) round a quarter circle to the point 1 short of the corner along
// the face (end). No circle when the inset leaves no radius.
struct Sweep {
    bool made = false;  // the edge steps (the sweep's points exist)
    ArmXy start, end, centre;
    double radius = 0.0;  // 0: no circle
};

// The fillet of the corner between the edge line y = edgeY and the face x = faceX, of size r,
// towards -y (down) or +y, inset 1 from both lines.
Sweep MakeSweep(double faceX, double edgeY, double r, bool down)
{
    Sweep s;
    s.made = true;
    const double sign = down ? -1.0 : 1.0;
    s.start = {faceX - r + 1.0, edgeY};
    s.end = {faceX, edgeY + sign * (r - 1.0)};
    s.radius = r - 1.0 > 0.0 ? r - 1.0 : 0.0;
    s.centre = {faceX - r + 1.0, edgeY + sign * (r - 1.0)};
    return s;
}

// The named values of a port seen end-on with a run coming in from the left.
struct Port {
    double xL, xR, yT, yB, xFL, xFR, yFT, yFB, yRT, yRB, xE, dT, dB, R, S;
    ArmXy PT, PB, QTL, QBL, QTR, QBR;
    Sweep upper, lower;
};

Port MakePort(double a, double b, double c, double d, double e, double f, double g)
{
    Port p{};
    p.xL = -f / 2.0;
    p.xR = f / 2.0;
    p.yT = b / 2.0;
    p.yB = -b / 2.0;
    p.xFL = -f / 2.0 - g;
    p.xFR = f / 2.0 + g;
    p.yFT = b / 2.0 + d;
    p.yFB = -b / 2.0 - d;
    p.yRT = a / 2.0 - c;
    p.yRB = -a / 2.0 - c;
    p.xE = -f / 2.0 - e;
    p.PT = {p.xE, p.yRT};
    p.PB = {p.xE, p.yRB};
    p.QTL = {p.xL, p.yT};
    p.QBL = {p.xL, p.yB};
    p.QTR = {p.xR, p.yT};
    p.QBR = {p.xR, p.yB};
    p.dT = p.yRT - p.yT;
    p.dB = p.yB - p.yRB;
    p.R = std::min(std::fabs(p.dT), e + f);
    p.S = std::min(std::fabs(p.dB), e + f);
    if (p.dT != 0.0)
        p.upper = MakeSweep(p.xR, p.yRT, p.R, p.dT > 0.0);
    if (p.dB != 0.0)
        p.lower = MakeSweep(p.xR, p.yRB, p.S, p.dB < 0.0);
    return p;
}

// Follows the sweep from its start to its end; a sweep without a circle ends the run at its
// start (the missing circle ends the item list). Returns whether the run goes on.
bool FollowSweep(ArmTrace& run, const Sweep& s, bool clockwise)
{
    run.To(s.start);
    if (s.radius <= 0.0)
        return false;
    run.Arc(s.centre, s.radius, clockwise).To(s.end);
    return true;
}

// One edge of the run beside the port, top or bottom, so that both edges share one walk.
struct PortSide {
    double depth;  // how far the run's edge stands outside the port's (dT, dB)
    ArmXy start;   // where the edge leaves the run's end (PT, PB)
    const Sweep* sweep;
    double yFlange;    // the flange's edge on this side (yFT, yFB)
    double yRun;       // the run's edge (yRT, yRB)
    ArmXy portCorner;  // the port's right corner on this side (QTR, QBR)
};

PortSide SideOfPort(const Port& p, bool top)
{
    if (top)
        return {p.dT, p.PT, &p.upper, p.yFT, p.yRT, p.QTR};
    return {p.dB, p.PB, &p.lower, p.yFB, p.yRB, p.QBR};
}

// The sweep into the port turns clockwise on the top edge standing outside the port and on the
// bottom edge standing inside it.
bool SweepsClockwise(const PortSide& s, bool top)
{
    return (s.depth > 0.0) == top;
}

// The run's edge behind the port: sweeping past a flange of depth d, ending at the flange's
// left edge, or dashed behind the port when it runs inside the port's edge.
KXGroup* RunEdgeToPort(ItemPool& items, const Port& p, double d, bool top, const wchar_t* name)
{
    const PortSide s = SideOfPort(p, top);
    ArmTrace run(items);
    if (s.depth > d) {
        KXSetDrawStyle(L"R", L"W");
        run.To(s.start);
        if (FollowSweep(run, *s.sweep, SweepsClockwise(s, top)))
            run.To({p.xR, s.yFlange});
    } else if (s.depth >= 0.0) {
        KXSetDrawStyle(L"R", L"W");
        run.To(s.start).To({p.xFL, s.yRun});
    } else {
        KXSetDrawStyle(L"D", L"N");
        run.To(s.start);
        if (FollowSweep(run, *s.sweep, SweepsClockwise(s, top)))
            run.To(s.portCorner);
    }
    return run.Make(name);
}

// The run's edge in front of the port: level with the port's edge it ends at the flange's left
// edge, else it sweeps into the port's right face.
KXGroup* ClippedRunEdge(ItemPool& items, const Port& p, bool top, const wchar_t* name)
{
    const PortSide s = SideOfPort(p, top);
    ArmTrace run(items);
    run.To(s.start);
    if (s.depth == 0.0)
        run.To({p.xFL, s.yRun});
    else if (FollowSweep(run, *s.sweep, SweepsClockwise(s, top)))
        run.To(s.portCorner);
    return run.Make(name);
}

// Where the line through a and b meets the horizontal y (horizontal) or the vertical x = k;
// none when they are parallel.
std::optional<ArmXy> Meet(ArmXy a, ArmXy b, double k, bool horizontal)
{
    const double da = horizontal ? b.y - a.y : b.x - a.x;
    if (da == 0.0)
        return std::nullopt;
    const double t = ((horizontal ? k - a.y : k - a.x)) / da;
    return ArmXy{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

// The point where the tangent from p touches the circle, on its upper (larger y) or lower side;
// none when p lies inside the circle.
std::optional<ArmXy> TangentPoint(ArmXy p, const Sweep& s, bool upper)
{
    const double dx = p.x - s.centre.x;
    const double dy = p.y - s.centre.y;
    const double dist = std::hypot(dx, dy);
    if (!(dist >= s.radius) || s.radius <= 0.0)
        return std::nullopt;
    const double phi = std::atan2(dy, dx);
    const double alpha = std::acos(std::clamp(s.radius / dist, -1.0, 1.0));
    const ArmXy one{s.centre.x + s.radius * std::cos(phi + alpha),
                    s.centre.y + s.radius * std::sin(phi + alpha)};
    const ArmXy two{s.centre.x + s.radius * std::cos(phi - alpha),
                    s.centre.y + s.radius * std::sin(phi - alpha)};
    // The higher of the two ("A"; equal heights: the larger x), or the lower ("B").
    const bool oneHigher = one.y > two.y || (one.y == two.y && one.x >= two.x);
    const bool oneLower = one.y < two.y || (one.y == two.y && one.x >= two.x);
    return (upper ? oneHigher : oneLower) ? one : two;
}

// The port's and the flange's closed rectangles as two chains of one group.
KXGroup* PortRectangles(ItemPool& items, const wchar_t* name, const Port& p)
{
    ArmTrace run(items);
    run.To({p.xL, p.yT}).To({p.xR, p.yT}).To({p.xR, p.yB}).To({p.xL, p.yB}).To({p.xL, p.yT});
    run.End();
    run.To({p.xFL, p.yFT}).To({p.xFR, p.yFT}).To({p.xFR, p.yFB}).To({p.xFL, p.yFB});
    run.To({p.xFL, p.yFT});
    return run.Make(name);
}

// The line from the run's end corner towards the port's left corner, to the flange's top or
// bottom edge when the run stands higher than the port by more than e, else to its left edge.
KXGroup* RunLine(ItemPool& items, const wchar_t* name, ArmXy from, ArmXy towards, double flangeY,
                 bool toFlangeEdge, double xFL)
{
    const std::optional<ArmXy> to = Meet(from, towards, toFlangeEdge ? flangeY : xFL, toFlangeEdge);
    if (!to)
        return nullptr;
    ArmTrace run(items);
    run.To(from).To(*to);
    return run.Make(name);
}

// The silhouette of the port, flange and run. With tangents, a stepping run's sweeps hand over
// to the tangents from the flange's right corners (the builder in front of the port).
KXGroup* Silhouette(ItemPool& items, const Port& p, double d, bool tangents)
{
    ArmTrace run(items);
    bool going = true;
    // Upper part, from the run's end to the flange's top right corner.
    if (p.dT > d) {
        run.To(p.PT);
        if (!tangents) {
            going = FollowSweep(run, p.upper, true);
            if (going)
                run.To({p.xR, p.yFT}).To({p.xFR, p.yFT});
        } else {
            run.To(p.upper.start);
            const std::optional<ArmXy> touch = TangentPoint({p.xFR, p.yFT}, p.upper, true);
            if (p.upper.radius <= 0.0) {
                going = false;
            } else if (!touch) {
                // No tangent: the outline ends after the sweep.
                run.Arc(p.upper.centre, p.upper.radius, true).To(p.upper.end);
                going = false;
            } else {
                run.Arc(p.upper.centre, p.upper.radius, true).To(*touch).To({p.xFR, p.yFT});
            }
        }
    } else if (p.dT == d) {
        run.To({p.xE, p.yT}).To({p.xFL, p.yT}).To({p.xFL, p.yFT}).To({p.xFR, p.yFT});
    } else if (p.dT >= 0.0) {
        run.To(p.PT).To({p.xFL, p.yRT}).To({p.xFL, p.yFT}).To({p.xFR, p.yFT});
    } else {
        run.To(p.PT);
        const std::optional<ArmXy> m = Meet(p.PT, p.QTL, p.xFL, false);
        going = m.has_value();
        if (going)
            run.To(*m).To({p.xFL, p.yFT}).To({p.xFR, p.yFT});
    }
    // Down the flange's right edge, then the lower part back to the run's end.
    if (going) {
        run.To({p.xFR, p.yFB});
        if (p.dB > d) {
            if (!tangents) {
                // Without a circle the chain ends at the sweep's end on the face.
                run.To({p.xR, p.yFB}).To(p.lower.end);
                if (p.lower.radius > 0.0)
                    run.Arc(p.lower.centre, p.lower.radius, true);
                else
                    going = false;
                if (going)
                    run.To(p.lower.start).To(p.PB);
            } else {
                const std::optional<ArmXy> touch = TangentPoint({p.xFR, p.yFB}, p.lower, false);
                going = touch.has_value() && p.lower.radius > 0.0;
                if (going) {
                    run.To(*touch).Arc(p.lower.centre, p.lower.radius, true);
                    run.To(p.lower.start).To(p.PB);
                }
            }
        } else if (p.dB == d) {
            run.To({p.xFL, p.yFB}).To({p.xFL, p.yB}).To({p.xE, p.yB});
        } else if (p.dB >= 0.0) {
            run.To({p.xFL, p.yFB}).To({p.xFL, p.yRB}).To(p.PB);
        } else {
            run.To({p.xFL, p.yFB});
            const std::optional<ArmXy> m = Meet(p.PB, p.QBL, p.xFL, false);
            going = m.has_value();
            if (going)
                run.To(*m).To(p.PB);
        }
    }
    // Closing piece up the run's end line (it stops at the run's top even when the chain began
    // on the port's top line).
    if (going)
        run.To({p.xE, p.yRT});
    KXSetDrawStyle(L"R", L"M");
    return run.Make(L"*NF2");
}

}  // namespace teeview
}  // namespace

int KXMakeFlangeStub(double w, double p, KXGroup** out1, KXGroup** out2) noexcept
{
    using ductform::gen::ArmTrace;
    ductform::gen::ItemPool items;
    KXSetDrawStyle(L"R", L"W");
    ArmTrace face(items);
    face.To({0.0, w / 2.0 + p}).To({0.0, -w / 2.0 - p});
    KXGroup* nm1 = face.Make(L"Nm1");
    // The two walls are separate pieces of one group.
    ArmTrace walls(items);
    walls.To({0.0, w / 2.0}).To({p, w / 2.0}).End().To({p, -w / 2.0}).To({0.0, -w / 2.0});
    KXGroup* nm2 = walls.Make(L"Nm2");
    KXSetDrawStyle(L"R", L"IN");
    ArmTrace connection(items);
    connection.To({p, w / 2.0}).To({p, -w / 2.0});
    KXGroup* n101 = connection.Make(L"N101");
    KXSetDrawStyle(L"R", L"M");
    ArmTrace outline(items);
    outline.To({0.0, w / 2.0}).To({p, w / 2.0}).To({p, -w / 2.0}).To({0.0, -w / 2.0});
    outline.To({0.0, w / 2.0});
    KXGroup* nf2 = outline.Make(L"*NF2");
    ductform::gen::StoreArmResult(out1, ductform::gen::JoinArmGroups({nm1, nm2, n101}));
    ductform::gen::StoreArmResult(out2, nf2);
    return 0;
}

int KXMakeTaperSide(double a, double b, double c, double d, double e, double f, double,
                    KXGroup** out1, KXGroup** out2) noexcept
{
    using ductform::gen::ArmTrace;
    using ductform::gen::ArmXy;
    ductform::gen::ItemPool items;
    const ArmXy t0{-d, a / 2.0 - c};
    const ArmXy b0{-d, -a / 2.0 - c};
    const ArmXy t1{-e, b / 2.0};
    const ArmXy b1{-e, -b / 2.0};
    const bool topSloped = a / 2.0 - c != b / 2.0;
    const bool bottomSloped = -a / 2.0 - c != -b / 2.0;
    KXSetDrawStyle(L"R", L"W");
    ArmTrace top(items);
    if (topSloped)
        top.To(t0).To(t1).To({0.0, b / 2.0});
    else
        top.To({-d, b / 2.0}).To({0.0, b / 2.0});
    KXGroup* nmw1 = top.Make(L"Nmw1");
    ArmTrace bottom(items);
    if (bottomSloped)
        bottom.To(b0).To(b1).To({0.0, -b / 2.0});
    else
        bottom.To({-d, -b / 2.0}).To({0.0, -b / 2.0});
    KXGroup* nmw2 = bottom.Make(L"Nmw2");
    ArmTrace flange(items);
    flange.To({0.0, b / 2.0 + f}).To({0.0, -b / 2.0 - f});
    KXGroup* nmw4 = flange.Make(L"Nmw4");
    KXSetDrawStyle(L"R", L"IN");
    ArmTrace connection(items);
    connection.To({-f, b / 2.0}).To({-f, -b / 2.0});
    KXGroup* nmw5 = connection.Make(L"Nmw5");
    // The outline keeps the connection line's style, as the piece's hiding outline always has.
    ArmTrace outline(items);
    if (topSloped)
        outline.To(t0).To(t1);
    else
        outline.To({-d, b / 2.0});
    outline.To({0.0, b / 2.0}).To({0.0, -b / 2.0});
    if (bottomSloped)
        outline.To(b1).To(b0);
    else
        outline.To({-d, -b / 2.0});
    outline.To(topSloped ? t0 : ArmXy{-d, b / 2.0});
    KXGroup* nf2 = outline.Make(L"*NF2");
    ductform::gen::StoreArmResult(out1, ductform::gen::JoinArmGroups({nmw1, nmw2, nmw4, nmw5}));
    ductform::gen::StoreArmResult(out2, nf2);
    return 0;
}

int KXMakeOutletSection(double a, double b, double c, double d, double e, double f, double g,
                        KXGroup** out1, KXGroup** out2) noexcept
{
    using ductform::gen::ArmTrace;
    using namespace teeview;
    ItemPool items;
    const Port p = MakePort(a, b, c, d, e, f, g);
    KXSetDrawStyle(L"R", L"W");
    KXGroup* nm1 = PortRectangles(items, L"Nm1", p);
    KXGroup* nm2 = RunEdgeToPort(items, p, d, true, L"Nm2");
    KXGroup* nm3 = RunEdgeToPort(items, p, d, false, L"Nm3");
    KXSetDrawStyle(L"R", L"W");
    KXGroup* nm4 = RunLine(items, L"Nm4", p.PT, p.QTL, p.yFT, p.yRT > p.yT + e, p.xFL);
    KXGroup* nm5 = RunLine(items, L"Nm5", p.PB, p.QBL, p.yFB, p.yRB < p.yB - e, p.xFL);
    KXGroup* nf2 = Silhouette(items, p, d, false);
    StoreArmResult(out1, JoinArmGroups({nm1, nm2, nm3, nm4, nm5}));
    StoreArmResult(out2, nf2);
    return 0;
}

int KXMakeOutletSectionClipped(double a, double b, double c, double d, double e, double f,
                               double g, KXGroup** out1, KXGroup** out2) noexcept
{
    using ductform::gen::ArmTrace;
    using namespace teeview;
    ItemPool items;
    const Port p = MakePort(a, b, c, d, e, f, g);
    KXSetDrawStyle(L"R", L"W");
    KXGroup* nm2 = ClippedRunEdge(items, p, true, L"Nm2");
    KXGroup* nm3 = ClippedRunEdge(items, p, false, L"Nm3");
    // The straight lines to the port's left corners lie behind the run where its edge rises
    // above the port.
    if (p.dT > 0.0)
        KXSetDrawStyle(L"D", L"N");
    else
        KXSetDrawStyle(L"R", L"W");
    ArmTrace topLine(items);
    topLine.To(p.PT).To(p.QTL);
    KXGroup* nm4 = topLine.Make(L"Nm4");
    if (p.dB > 0.0)
        KXSetDrawStyle(L"D", L"N");
    else
        KXSetDrawStyle(L"R", L"W");
    ArmTrace bottomLine(items);
    bottomLine.To(p.PB).To(p.QBL);
    KXGroup* nm5 = bottomLine.Make(L"Nm5");
    // The run's outline, against which the port's rectangles are dashed.
    KXSetDrawStyle(L"R", L"W");
    ArmTrace body(items);
    bool closed = true;
    body.To(p.PT);
    if (p.dT > 0.0) {
        closed = FollowSweep(body, p.upper, true);
        if (closed)
            body.To(p.QTR);
    } else if (p.dT == 0.0) {
        body.To(p.QTR);
    } else {
        body.To(p.QTL).To(p.QTR);
    }
    if (closed) {
        body.To(p.QBR);
        if (p.dB > 0.0) {
            body.To(p.lower.end);
            if (p.lower.radius > 0.0)
                body.Arc(p.lower.centre, p.lower.radius, true);
            else
                closed = false;
            if (closed)
                body.To(p.lower.start).To(p.PB);
        } else if (p.dB < 0.0) {
            body.To(p.QBL).To(p.PB);
        } else {
            body.To(p.PB);
        }
    }
    if (closed)
        body.To(p.PT);
    KXGroup* nm11 = body.Make(L"Nm11");
    KXGroup* nm12 = PortRectangles(items, L"Nm12", p);
    ductform::gen::ClipInPlace(nm12, nm11, 0);
    KXFreeGroupAll(&nm11);
    KXGroup* nf2 = Silhouette(items, p, d, true);
    StoreArmResult(out1, JoinArmGroups({nm12, nm2, nm3, nm4, nm5}));
    StoreArmResult(out2, nf2);
    return 0;
}
