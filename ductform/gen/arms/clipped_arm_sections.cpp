// The arm builders with a face-on flange (arm_sections.h): the near end seen as its opening and
// flange rectangles, the arm running off to the right to a far section of another height, its
// edges turning into the far end through corner fillets.
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/face_on_arm.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <vector>

namespace {
namespace clippedarm {

using ductform::gen::ArmPolyline;
using ductform::gen::ArmTrace;
using ductform::gen::ArmXy;
using ductform::gen::BottomEdge;
using ductform::gen::ClipInPlace;
using ductform::gen::Edge;
using ductform::gen::ItemPool;
using ductform::gen::JoinArmGroups;
using ductform::gen::StoreArmResult;
using ductform::gen::TopEdge;

// One edge's corner: where it leaves the near edge line (u1) and reaches the far end (u2), and
// the fillet circle between them (radius 0 when the corner is straight).
struct Corner {
    Edge edge = Edge::Level;
    double r = 0.0;  // the bend radius the extension line compares
    ArmXy u1, u2, centre;
    double radius = 0.0;
    bool clockwise = false;  // the arc's sense in the edge path
};

struct Arm {
    double a, b, c, d, e, f, g, h, t2, b2, xg, fg;
    ArmXy q1, q2, q3, q4, q5, q6, q7, q8, s1, s2;
    double uT = 0.0, uB = 0.0;  // how far each transition line has left its near edge line at
                                // the flange's right side
    Corner top, bottom;

    Arm(double a_, double b_, double c_, double d_, double e_, double f_, double g_, double h_)
        : a(a_),
          b(b_),
          c(c_),
          d(d_),
          e(e_),
          f(f_),
          g(g_),
          h(h_),
          t2(b_ / 2.0 - c_),
          b2(-b_ / 2.0 - c_),
          xg(e_ / 2.0 + f_ + g_),
          fg(f_ + g_)
    {
        q1 = {-e / 2.0, a / 2.0};
        q2 = {e / 2.0 + f, t2};
        q3 = {-e / 2.0, -a / 2.0};
        q4 = {e / 2.0 + f, b2};
        q5 = {xg, t2};
        q6 = {xg, b2};
        q7 = {e / 2.0, a / 2.0};
        q8 = {e / 2.0, -a / 2.0};
        s1 = {e / 2.0 + h, a / 2.0};
        s2 = {e / 2.0 + h, -a / 2.0};
        uT = std::fabs(OnL12(e / 2.0 + h) - a / 2.0);
        uB = std::fabs(OnL34(e / 2.0 + h) + a / 2.0);
        if (fg != 0.0) {
            top.edge = TopEdge(a / 2.0, t2);
            bottom.edge = BottomEdge(-a / 2.0, b2);
        }
        top.r = Radius(std::fabs(t2 - a / 2.0));
        bottom.r = Radius(std::fabs(b2 + a / 2.0));
        MakeCorner(top, 1.0);
        MakeCorner(bottom, -1.0);
    }
    // The transition lines' heights at x (the near edge line's when they are vertical).
    double OnL12(double x) const
    {
        const double run = q2.x - q1.x;
        return run != 0.0 ? q1.y + (q2.y - q1.y) * (x - q1.x) / run : q1.y;
    }
    double OnL34(double x) const
    {
        const double run = q4.x - q3.x;
        return run != 0.0 ? q3.y + (q4.y - q3.y) * (x - q3.x) / run : q3.y;
    }
    // x where a transition line crosses the horizontal y.
    double L12At(double y) const
    {
        const double rise = q2.y - q1.y;
        return rise != 0.0 ? q1.x + (q2.x - q1.x) * (y - q1.y) / rise : q1.x;
    }
    double L34At(double y) const
    {
        const double rise = q4.y - q3.y;
        return rise != 0.0 ? q3.x + (q4.x - q3.x) * (y - q3.y) / rise : q3.x;
    }
    // The corner fillets' inset: one drawing unit, scaled with the project like every other
    // fixed length of the library.
    double inset = ductform::ProjectFactor();
    double Radius(double step) const
    {
        const double r = step < std::fabs(fg) ? step : std::fabs(fg) - h;
        return r > 0.0 ? r : inset;
    }
    // The corner fillet of the corner (xg, +-a/2), inset 1 from both lines: its circle touches
    // the near edge line one unit past the fillet line and the far end one unit short of the
    // near edge's parallel at the bend radius.
    void MakeCorner(Corner& k, double sign) const
    {
        if (k.edge == Edge::Level)
            return;
        const double nearY = sign * a / 2.0;
        const double xA = fg > 0.0 ? xg - k.r : xg + k.r;
        // Towards the far edge: down for a narrowing top or a widening bottom.
        const double towards = (k.edge == Edge::Narrowing) == (sign > 0.0) ? -1.0 : 1.0;
        const double yB = nearY + towards * k.r;
        k.u1 = {xA + inset, nearY};
        k.u2 = {xg, yB - towards * inset};
        k.radius = std::max(0.0, towards < 0.0 ? nearY - yB - inset : yB - nearY - inset);
        k.centre = {k.u1.x, nearY + towards * k.radius};
        const bool narrowingTopOrWideningBottom = towards < 0.0;
        // A narrowing top and a widening bottom turn clockwise when the far end lies right.
        k.clockwise = narrowingTopOrWideningBottom == (fg > 0.0);
    }
};

// The edge path from start through the corner (along its arc or its chord) to the far corner.
void EdgePath(ArmTrace& trace, ArmXy start, const Corner& k, ArmXy farCorner, bool arc)
{
    trace.To(start);
    if (k.edge != Edge::Level) {
        trace.Fillet(k.u1, k.centre, k.radius, k.clockwise, k.u2, arc);
    }
    trace.To(farCorner);
}

// The crossing of the vertical x with the corner's circle (upper or lower); the near edge line
// when the circle does not reach so far or the edge has no circle.
ArmXy OnCorner(const Corner& k, double x, bool upper, double nearY, bool onCircle)
{
    if (onCircle && k.radius > 0.0) {
        const double dx = x - k.centre.x;
        if (std::fabs(dx) <= k.radius) {
            const double dy = std::sqrt(k.radius * k.radius - dx * dx);
            return {x, upper ? k.centre.y + dy : k.centre.y - dy};
        }
    }
    return {x, nearY};
}

void Rectangles(ArmTrace& trace, const Arm& arm)
{
    const double w = arm.e / 2.0, hh = arm.a / 2.0;
    trace.To({-w, hh}).To({w, hh}).To({w, -hh}).To({-w, -hh}).To({-w, hh}).End();
    const double fw = w + arm.h, fh = hh + arm.d;
    trace.To({-fw, fh}).To({fw, fh}).To({fw, -fh}).To({-fw, -fh}).To({-fw, fh});
}

// "NF2": the flange rectangle, or from the flange's top left corner around the arm clockwise
// and back along the flange's bottom and left side.
KXGroup* Silhouette(ItemPool& items, const Arm& arm, bool arc)
{
    KXSetDrawStyle(L"R", L"M");
    const double xl = -arm.e / 2.0 - arm.h, xr = arm.e / 2.0 + arm.h;
    const double yt = arm.a / 2.0 + arm.d, yb = -arm.a / 2.0 - arm.d;
    ArmTrace trace(items);
    trace.To({xl, yt});
    if (arm.fg <= arm.h) {
        trace.To({xr, yt}).To({xr, yb}).To({xl, yb}).To({xl, yt});
        return trace.Make(L"NF2");
    }
    const Corner& t = arm.top;
    const Corner& b = arm.bottom;
    switch (t.edge) {
        case Edge::Narrowing:
            trace.To({xr, yt}).To(arm.s1).Fillet(t.u1, t.centre, t.radius, true, t.u2, arc);
            break;
        case Edge::Level:
            trace.To({xr, yt}).To(arm.s1);
            break;
        case Edge::Widening:
            if (arm.uT >= arm.d)
                trace.To({arm.L12At(yt), yt}).To(arm.q2);
            else if (arm.f > 0.0)
                trace.To({xr, yt}).To({xr, arm.OnL12(xr)}).To(arm.q2);
            else
                trace.To({xr, yt}).To({xr, arm.t2});
            break;
    }
    trace.To(arm.q5).To(arm.q6);
    switch (b.edge) {
        case Edge::Narrowing:
            trace.Fillet(b.u2, b.centre, b.radius, true, b.u1, arc).To(arm.s2).To({xr, yb});
            break;
        case Edge::Level:
            trace.To(arm.s2).To({xr, yb});
            break;
        case Edge::Widening:
            if (arm.uB >= arm.d)
                trace.To(arm.q4).To({arm.L34At(yb), yb});
            else if (arm.f > 0.0)
                trace.To(arm.q4).To({xr, arm.OnL34(xr)}).To({xr, yb});
            else
                trace.To({xr, arm.b2}).To({xr, yb});
            break;
    }
    trace.To({xl, yb}).To({xl, yt});
    return trace.Make(L"NF2");
}

// The extension line's ends on the two edges at x1 (K1 on the top, K2 on the bottom).
void ExtensionEnds(const Arm& arm, double x1, double e1, ArmXy& k1, ArmXy& k2)
{
    k1 = OnCorner(arm.top, x1, arm.top.edge == Edge::Narrowing, arm.a / 2.0, arm.top.r > e1);
    k2 = OnCorner(arm.bottom, x1, arm.bottom.edge == Edge::Widening, -arm.a / 2.0,
                  arm.bottom.r > e1);
}

void Style(bool solidWide)
{
    if (solidWide)
        KXSetDrawStyle(L"R", L"W");
    else
        KXSetDrawStyle(L"D", L"N");
}

// The transition edge of the first builder: solid from where it leaves the flange when it rises
// clear of it, otherwise hidden behind the flange.
KXGroup* Transition(ItemPool& items, const wchar_t* name, const Arm& arm, bool isTop)
{
    const Edge edge = isTop ? arm.top.edge : arm.bottom.edge;
    const ArmXy from = isTop ? arm.q1 : arm.q3;
    const ArmXy to = isTop ? arm.q2 : arm.q4;
    const double lift = isTop ? arm.uT : arm.uB;
    const double rise = isTop ? arm.t2 - arm.a / 2.0 : -arm.a / 2.0 - arm.b2;
    const double flangeY = isTop ? arm.a / 2.0 + arm.d : -arm.a / 2.0 - arm.d;
    const double xr = arm.e / 2.0 + arm.h;
    if (edge == Edge::Widening && lift >= arm.d && rise > arm.d) {
        Style(true);
        const double x = isTop ? arm.L12At(flangeY) : arm.L34At(flangeY);
        return ArmPolyline(items, name, {{x, flangeY}, to});
    }
    if (edge == Edge::Widening && arm.f > 0.0) {
        Style(true);
        return ArmPolyline(items, name, {{xr, isTop ? arm.OnL12(xr) : arm.OnL34(xr)}, to});
    }
    Style(false);
    return ArmPolyline(items, name, {from, to});
}

int Build(const ductform::gen::FaceOnArmView& view, double a, double b, double c, double d,
          double e, double f, double g, double h, KXGroup** out1, KXGroup** out2)
{
    const bool second = view.farSide;
    const bool arc = view.arcCorners;
    KXGroup* lines = nullptr;
    KXGroup* outline = nullptr;
    {
        ItemPool items;
        const Arm arm(a, b, c, d, e, f, g, h);
        // The mitred twins read no section variant setting.
        const ductform::LibraryState& state = ductform::State();
        const int mode = view.extensions ? state.sectionMode : 0;
        const double e1 = view.extensions ? state.sectionLength1 : 0.0;
        const double x1 = arm.xg - e1;
        ArmXy k1, k2;
        ExtensionEnds(arm, x1, e1, k1, k2);
        const ArmXy l12x{x1, arm.OnL12(x1)}, l34x{x1, arm.OnL34(x1)};
        KXGroup* rects = nullptr;
        KXGroup* nm2 = nullptr;
        KXGroup* nm3 = nullptr;
        KXGroup* nm4 = nullptr;
        KXGroup* nm5 = nullptr;
        KXGroup* nm6 = nullptr;
        if (!second) {
            Style(true);
            ArmTrace nm1(items);
            Rectangles(nm1, arm);
            rects = nm1.Make(L"Nm1");
            // Edge paths start where they leave the flange, or at the opening's corners (hidden
            // behind the flange) when the far end does not clear it.
            const bool fromOpening = arm.fg <= 0.0 || arm.fg <= h;
            if (fromOpening && arm.fg != 0.0)
                Style(false);
            ArmTrace top(items), bottom(items);
            EdgePath(top, fromOpening ? arm.q7 : arm.s1, arm.top, arm.q5, arc);
            EdgePath(bottom, fromOpening ? arm.q8 : arm.s2, arm.bottom, arm.q6, arc);
            nm2 = top.Make(L"Nm2");
            nm3 = bottom.Make(L"Nm3");
            ArmTrace opening(items);
            const double w = e / 2.0, hh = a / 2.0;
            opening.To({-w, hh}).To({w, hh}).To({w, -hh}).To({-w, -hh}).To({-w, hh});
            KXGroup* nm11 = opening.Make(L"Nm11");
            ClipInPlace(nm2, nm11, 0);
            ClipInPlace(nm3, nm11, 0);
            KXFreeGroupAll(&nm11);
            nm4 = Transition(items, L"Nm4", arm, true);
            nm5 = Transition(items, L"Nm5", arm, false);
            if (mode == 1) {
                KXSetDrawStyle(L"R", L"M");
                nm6 = ArmPolyline(items, L"Nm6", {k1, k2});
            } else if (mode == 2) {
                KXSetDrawStyle(L"D", L"N");
                nm6 = ArmPolyline(items, L"Nm6", {l12x, l34x});
            }
        } else {
            ArmTrace top(items), bottom(items);
            Style(arm.top.edge != Edge::Widening);
            EdgePath(top, arm.q7, arm.top, arm.q5, arc);
            nm2 = top.Make(L"Nm2");
            Style(arm.bottom.edge != Edge::Widening);
            EdgePath(bottom, arm.q8, arm.bottom, arm.q6, arc);
            nm3 = bottom.Make(L"Nm3");
            Style(true);
            nm4 = ArmPolyline(items, L"Nm4", {arm.q1, arm.q2});
            nm5 = ArmPolyline(items, L"Nm5", {arm.q3, arm.q4});
            ArmTrace n12(items);
            Rectangles(n12, arm);
            rects = n12.Make(L"N12");
            if (arm.fg > h) {
                // The arm covers part of the rectangles: those parts are hidden.
                ArmTrace n11(items);
                n11.To(arm.q1);
                const Corner& t = arm.top;
                const Corner& bt = arm.bottom;
                if (t.edge == Edge::Narrowing)
                    n11.Fillet(t.u1, t.centre, t.radius, true, t.u2, arc);
                else if (t.edge == Edge::Widening)
                    n11.To(arm.q2);
                n11.To(arm.q5).To(arm.q6);
                if (bt.edge == Edge::Narrowing)
                    n11.Fillet(bt.u2, bt.centre, bt.radius, true, bt.u1, arc);
                else if (bt.edge == Edge::Widening)
                    n11.To(arm.q4);
                n11.To(arm.q3).To(arm.q1);
                KXGroup* armOutline = n11.Make(L"N11");
                ClipInPlace(rects, armOutline, 0);
                KXFreeGroupAll(&armOutline);
            }
            if (mode == 1) {
                KXSetDrawStyle(L"D", L"N");
                nm6 = ArmPolyline(items, L"Nm6", {{x1, a / 2.0}, {x1, -a / 2.0}});
            } else if (mode == 2) {
                KXSetDrawStyle(L"R", L"M");
                nm6 = ArmPolyline(items, L"Nm6", {l12x, l34x});
            }
        }
        lines = JoinArmGroups({rects, nm2, nm3, nm4, nm5, nm6});
        outline = Silhouette(items, arm, arc);
    }
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, lines);
    StoreArmResult(out2, outline);
    return 0;
}

}  // namespace clippedarm
}  // namespace

int KXMakeArmSectionClipped(double a, double b, double c, double d, double e, double f, double g,
                            double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return clippedarm::Build({.farSide = false}, a, b, c, d, e, f, g, h, out1, out2);
}

int KXMakeArmSectionClipped2(double a, double b, double c, double d, double e, double f, double g,
                             double h, KXGroup** out1, KXGroup** out2) noexcept
{
    return clippedarm::Build({.farSide = true}, a, b, c, d, e, f, g, h, out1, out2);
}

int ductform::gen::DrawFaceOnArm(FaceOnArmView view, double a, double b, double c, double d,
                                 double e, double f, double g, double h, KXGroup** out1,
                                 KXGroup** out2) noexcept
{
    return clippedarm::Build(view, a, b, c, d, e, f, g, h, out1, out2);
}
