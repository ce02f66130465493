// The customer-variant drawings of the rectangular elbow LJD120 and the trapezoid elbow LJD120T:
// elbows without flanges and collars whose outer radius follows from the inner radius and the
// smaller width. They share the standard elbow's plan and views where they agree with it and
// write the outer radius and the straight lengths the bend leaves into the record.
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/rect_elbow.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {
namespace elbowvariant {

using ductform::gen::ArmBuilder;
using ductform::gen::ArmTrace;
using ductform::gen::ArmXy;
using ductform::gen::ElbowSizes;
using ductform::gen::ElbowView;
using ductform::gen::ElbowXy;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

// Field positions in the record; the variant's three written fields follow F2.
enum Field { kW1, kH1, kW2, kH2, kL1, kL2, kR2, kA2, kZ2, kOuter, kF1, kF2, kR1, kSL, kEL };

double Rad(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

ElbowXy Plus(ElbowXy p, double k, ElbowXy d)
{
    return {p.x + k * d.x, p.y + k * d.y};
}

double Dot(ElbowXy p, ElbowXy d)
{
    return p.x * d.x + p.y * d.y;
}

// The two fillets of the plan and the end lines they give, in the plan's frame.
struct Fillets {
    ElbowSizes s;
    bool right = false, wider = false;  // A2 = 90; W1 > W2
    ElbowXy u, n;                       // outlet direction, its normal on the outer side
    ElbowXy ci, co, ti1, ti2, to1, to2;
    double xLv = 0.0, sLp = 0.0;  // Lv's x, Lp's position along u
    ElbowXy qo, e;                // Lp crossing OW2 and IW2
    double xE1 = 0.0, sE2 = 0.0;  // the standard elbow's end lines for these radii

    explicit Fillets(const ElbowSizes& sizes) : s(sizes)
    {
        right = s.a2 == 90.0;
        wider = s.w1 > s.w2;
        const double th = Rad(s.a2);
        u = right ? ElbowXy{0.0, -1.0} : ElbowXy{std::cos(th), -std::sin(th)};
        n = right ? ElbowXy{1.0, 0.0} : ElbowXy{std::sin(th), std::cos(th)};
        // Inner centre R2 outside both inner walls, outer centre T inside both outer walls.
        ci.y = -s.w1 / 2.0 - s.rq;
        ci.x = (-s.w2 / 2.0 - s.rq - ci.y * n.y) / n.x;
        co.y = s.w1 / 2.0 - s.t;
        co.x = (s.w2 / 2.0 - s.t - co.y * n.y) / n.x;
        ti1 = {ci.x, -s.w1 / 2.0};
        ti2 = Plus(ci, s.rq, n);
        to1 = {co.x, s.w1 / 2.0};
        to2 = Plus(co, s.t, n);
        xLv = wider ? co.x : ci.x;
        sLp = Dot(wider ? ci : co, u);
        qo = Out(sLp, s.w2 / 2.0);
        e = Out(sLp, -s.w2 / 2.0);
        xE1 = std::min(ci.x, co.x);
        sE2 = std::max(Dot(ci, u), Dot(co, u));
    }
    ElbowXy Out(double along, double across) const
    {
        return Plus(ElbowXy{along * u.x, along * u.y}, across, n);
    }
};

ArmXy A(ElbowXy p)
{
    return {p.x, p.y};
}

// Adds the vertex unless it repeats the one before (the variant's lines meet at its fillets'
// touching points, which would leave pieces of no length).
struct Vertices {
    ArmTrace& trace;
    bool any = false;
    ElbowXy last{};
    Vertices& To(ElbowXy p)
    {
        if (!any || std::hypot(p.x - last.x, p.y - last.y) > 1e-9)
            trace.To(A(p));
        any = true;
        last = p;
        return *this;
    }
};

// The closed body from the inlet end xE1 round the outer fillet, along the outlet end at sE2 and
// back round the inner fillet.
KXGroup* FilletBody(ItemPool& items, const Fillets& f, double xE1, double sE2, const wchar_t* name)
{
    ArmTrace trace(items);
    Vertices v{trace};
    v.To({xE1, f.s.w1 / 2.0}).To(f.to1);
    trace.Arc(A(f.co), f.s.t, true);
    v.To(f.to2).To(f.Out(sE2, f.s.w2 / 2.0)).To(f.Out(sE2, -f.s.w2 / 2.0)).To(f.ti2);
    trace.Arc(A(f.ci), f.s.rq, false);
    v.To(f.ti1).To({xE1, -f.s.w1 / 2.0}).To({xE1, f.s.w1 / 2.0});
    return trace.Make(name);
}

KXGroup* CornerBody(ItemPool& items, const std::vector<ElbowXy>& corners, const wchar_t* name)
{
    ArmTrace trace(items);
    for (const ElbowXy& p : corners)
        trace.To(A(p));
    trace.To(A(corners.front()));
    return trace.Make(name);
}

// The two end lines across the arms: Lv from the outer to the inner inlet wall, then Lp from
// the inner to the outer outlet wall.
KXGroup* EndLines(ItemPool& items, const Fillets& f, const wchar_t* name)
{
    ArmTrace trace(items);
    trace.To({f.xLv, f.s.w1 / 2.0}).To({f.xLv, -f.s.w1 / 2.0}).End();
    trace.To(A(f.Out(f.sLp, -f.s.w2 / 2.0))).To(A(f.Out(f.sLp, f.s.w2 / 2.0)));
    return trace.Make(name);
}

std::vector<ElbowXy> Corners(const Fillets& f)
{
    return {{f.xLv, f.s.w1 / 2.0}, f.qo, f.e, {f.xLv, -f.s.w1 / 2.0}};
}

// The plan below 90 degrees: the end lines and the body, the hiding copy and the connection
// points. The plain elbow's body runs round the fillets and its hiding copy and connection
// points follow the standard elbow's end lines; the trapezoid elbow's body is its four corners.
std::int32_t AcutePlan(const Fillets& f, std::uint32_t type, bool trapezoid, KXGroup** result)
{
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(EndLines(items, f, L"N1"));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n2 = groups.Keep(EndLines(items, f, L"N2"));
    KXSetDrawStyle(L"R", L"M");
    const std::vector<ElbowXy> corners = Corners(f);
    KXGroup* n3 = groups.Keep(trapezoid ? CornerBody(items, corners, L"N3")
                                        : FilletBody(items, f, f.xLv, f.sLp, L"N3"));
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* hiding = groups.Keep(trapezoid ? CornerBody(items, corners, L"N1")
                                            : FilletBody(items, f, f.xE1, f.sE2, L"N1"));
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || hiding == nullptr)
        return -1;
    // Type 1 shows the body alone; type 2 the end lines too.
    KXGroup* drawing = type == 2 ? ductform::gen::JoinPresent(groups, {n1, n2, n3}) : n3;
    if (type == 2) {
        groups.Keep(drawing);
        const KXEntity* axis = ductform::gen::NewAxis(items, true);
        if (axis == nullptr)
            return -1;
        KXMirrorGroup(drawing, axis);
        KXMirrorGroup(hiding, axis);
    }
    KXSetMean(drawing, ductform::kMeanOutline);
    KXSetMean(hiding, ductform::kMeanHiding);
    const double x1 = trapezoid ? f.xLv : f.xE1;
    const ElbowXy c2 = f.Out(trapezoid ? f.sLp : f.sE2, 0.0);
    const double mirror = type == 2 ? -1.0 : 1.0;
    KXGroup* connections =
        ductform::gen::JoinedConnections(groups, items, x1, 0.0, c2.x, mirror * c2.y);
    if (connections == nullptr)
        return -1;
    *result = ductform::gen::JoinPresent(groups, {drawing, hiding, connections});
    return 0;
}

// The plain elbow's views along an arm: the standard views with no flanges and collars, the
// arm builders drawn under the section variant mode that the widths choose.
std::int32_t ElbowViews(const Fillets& f, std::uint32_t type, KXGroup** result)
{
    const ElbowSizes& s = f.s;
    ElbowView v;
    if (!ductform::gen::PlanElbowView(s, type, v))
        return -1;
    const double sb = f.right ? 0.0 : std::sin(Rad(90.0 - s.a2));
    const double cb = f.right ? 1.0 : std::cos(Rad(90.0 - s.a2));
    if (type <= 4) {
        if (f.right) {
            v.mode = f.wider ? 3 : 4;
        } else {
            v.mode = f.wider ? 1 : 2;
            // The arm runs to the end line Lp instead of the standard elbow's outlet end.
            const double l3 = -s.w1 / 2.0 - f.e.y - sb * s.w2;
            const double d3 = sb * s.w2 / 2.0 + s.w1 / 2.0 + l3;
            v.args[5] = l3;
            v.armAt = {-d3, s.z2};
            v.c2 = {type == 3 ? -d3 : d3, s.z2};
        }
        v.length1 = s.w1 / 2.0 - (f.wider ? f.to2.y : f.ti2.y);
    } else if (!f.right) {
        const bool five = type == 5;
        v.mode = f.wider ? 1 : 2;
        v.length1 = f.qo.x - (f.wider ? f.to2.x : f.ti2.x);
        v.length2 = f.qo.x - (f.wider ? f.ti1.x : f.to1.x);
        const double la = std::fabs(f.e.x - (f.wider ? f.to1.x : f.ti1.x));
        const double d0 = std::fabs(f.xE1);
        const double p = la + cb * s.w2 / 2.0 - d0;
        v.arm = five ? ArmBuilder::Bend2 : ArmBuilder::Bend;
        v.args = {s.h1, s.h2, -s.z2, la, cb * s.w2, 0.0};
        v.armAt = {-d0, 0.0};
        v.endAtAngle = true;
        v.endW = cb * s.w2, v.endH = s.h2, v.endFy = 0.0, v.endFx = 0.0;
        v.endAt = {five ? p : -p, s.z2};
        v.c1 = {five ? -d0 : d0, 0.0};
        v.c2 = {five ? p : -p, s.z2};
    }
    return ductform::gen::DrawElbowView(v, type, result);
}

// The trapezoid elbow's views along an arm: one four-corner outline of the arm, twice, and the
// two connection points.
std::int32_t TrapezoidViews(const Fillets& f, std::uint32_t type, KXGroup** result)
{
    const ElbowSizes& s = f.s;
    const double sa = f.right ? 1.0 : std::sin(Rad(s.a2));
    const double ca = f.right ? 0.0 : std::cos(Rad(s.a2));
    double a = 0.0, b = 0.0;
    ElbowXy pa, pb;
    if (type <= 4) {
        if (!(s.h1 > 0.0) || !(s.h2 > 0.0))
            return -1;
        const double yE = f.e.y;
        const double sign = type == 3 ? 1.0 : -1.0;
        a = sign * (yE - s.w1 / 2.0);
        b = s.w1 / 2.0;
        pb = {sign * (yE + s.w2 * ca / 2.0), s.z2};
    } else {
        const double t = Rad(90.0 - s.a2);
        const double reach =
            f.right ? s.w2 / 2.0 + s.r2
                    : (s.w2 / 2.0 + s.r2) / std::cos(t) - (s.w1 / 2.0 + s.r2) * std::tan(t);
        if (!(reach > 0.0))
            return -1;
        const double t1x = f.wider ? f.to1.x : f.ti1.x;
        const double d0 = std::fabs(f.xLv);
        const double g = std::fabs(f.e.x - t1x);
        const double sign = type == 5 ? 1.0 : -1.0;
        a = sign * (s.w2 * sa + g);
        b = std::fabs(t1x);
        pa = {-sign * d0, 0.0};
        pb = {sign * (g - d0 + s.w2 * sa / 2.0), s.z2};
    }
    GroupPool groups;
    ItemPool items;
    KXGroup* first = nullptr;
    KXGroup* second = nullptr;
    KXMakeQuadSection(a, b, s.h1, s.h2, s.z2, &first, &second);
    groups.Keep(first);
    groups.Keep(second);
    if (first == nullptr || second == nullptr)
        return -1;
    KXSetMean(first, ductform::kMeanOutline);
    KXSetMean(second, ductform::kMeanHiding);
    KXGroup* connections = ductform::gen::JoinedConnections(groups, items, pa.x, pa.y, pb.x, pb.y);
    if (connections == nullptr)
        return -1;
    *result = ductform::gen::JoinPresent(groups, {first, second, connections});
    return 0;
}

}  // namespace elbowvariant
}  // namespace

namespace ductform::gen {

std::int32_t DrawRectElbowVariant(std::uint32_t type, double* record, KXGroup** result,
                                  bool trapezoid)
{
    using namespace elbowvariant;
    if (result == nullptr)
        return -1;
    *result = nullptr;
    if (record == nullptr)
        return -1;
    // Collars and flanges have no length in the variant; the outer radius follows from R2 and
    // the smaller width (W1 on a tie), written before any test.
    ElbowSizes s{record[kW1], record[kH1], record[kW2], record[kH2], 0.0, 0.0,
                 record[kR2], record[kA2], record[kZ2], 0.0,         0.0};
    s.rq = s.r2;
    s.t = s.r2 + (s.w1 > s.w2 ? s.w2 : s.w1);
    record[kR1] = s.t;
    for (double v : {s.w1, s.h1, s.w2, s.h2, s.r2, s.a2, s.z2}) {
        if (!std::isfinite(v))
            return -1;
    }
    const double limit = SizeLimit();
    for (double v : {s.w1, s.h1, s.w2, s.h2}) {
        if (!(v <= limit))
            return -1;
    }
    // No test of F1 and F2: the variant has no flanges.
    if (!(s.w1 > 0.0) || !(s.w2 > 0.0) || !(s.a2 > 0.0) || !(s.a2 <= 90.0) || !(s.r2 > 0.0))
        return -1;
    ductform::State().sectionMode = 0;
    const Fillets f(s);
    record[kSL] = std::fabs(f.ti1.x - f.to1.x);
    const ElbowXy from = f.wider ? f.qo : f.e;
    const ElbowXy to = f.wider ? f.to2 : f.ti2;
    record[kEL] = f.right ? std::fabs(from.y - to.y) : std::hypot(from.x - to.x, from.y - to.y);
    if (type == 1 || type == 2) {
        if (!f.right)
            return AcutePlan(f, type, trapezoid, result);
        if (!trapezoid)
            return DrawElbowPlan(s, type, false, result);
        const std::vector<ElbowXy> corners = Corners(f);
        return DrawElbowPlan(s, type, false, result, &corners, L"N4");
    }
    if (type >= 3 && type <= 6)
        return trapezoid ? TrapezoidViews(f, type, result) : ElbowViews(f, type, result);
    return -1;
}

}  // namespace ductform::gen
