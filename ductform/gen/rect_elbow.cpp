// LJD120: the rectangular elbow whose arms may differ in size, bent by up to 90 degrees, with an
// inner and an outer bend radius, straight collars and a flange at each end. The plan is drawn
// here; the views along an arm draw the arm from the side with the arm builders.
#include "ductform/gen/detail/rect_elbow.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/arms/arm_sections.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {
namespace rectelbow {

using ductform::kMeanConnection;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::NewAxis;
using ductform::gen::NewXY;

// Field positions in the record.
enum Field { kW1, kH1, kW2, kH2, kL1, kL2, kR2, kA2, kZ2, kOuter, kF1, kF2 };
constexpr double kAutomatic = -99999.0;

using Xy = ductform::gen::ElbowXy;

// One step of an outline: a vertex, or an arc on a circle (centre, radius, clockwise) to the
// next vertex.
struct Step {
    Xy at;
    bool arc = false;
    Xy centre;
    double radius = 0.0;
    bool clockwise = false;
};

// A run of steps drawn as one outline; runs of one group are drawn one after the other so their
// pieces are lettered on from one run to the next.
using Run = std::vector<Step>;

KXGroup* Outline(ItemPool& items, const wchar_t* name, std::initializer_list<Run> runs)
{
    std::array<KXEntity*, 32> list{};
    std::size_t n = 0;
    for (const Run& run : runs) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            const Step& s = run[i];
            if (n + 2 >= list.size())
                return nullptr;
            KXEntity* p = NewXY(items, s.at.x, s.at.y);
            if (p == nullptr)
                return nullptr;
            if (i + 1 == run.size())
                KXMarkEntity(p);
            list[n++] = p;
            if (s.arc) {
                KXEntity* c = ductform::gen::NewCircleAt(items, s.centre.x, s.centre.y, s.radius);
                if (c == nullptr)
                    return nullptr;
                KXSetArcOptions(c, s.clockwise ? L"(CW)" : L"(CCW)");
                list[n++] = c;
            }
        }
    }
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return KXMakeOutline(name, list[I]...);
    }
    (std::make_index_sequence<32>{});
}

Step V(Xy p)
{
    Step step;
    step.at = p;
    return step;
}

Step Arc(Xy from, Xy centre, double radius, bool clockwise)
{
    return Step{from, true, centre, radius, clockwise};
}

using Sizes = ductform::gen::ElbowSizes;

// The plan's frame: the inlet along -x, the outlet leaving the origin in the direction -A2.
struct Plan {
    Sizes s;
    Xy u, n;                    // outlet direction, and its normal on the outer side
    Xy cI, cO;                  // arc centres (the corners when the radius is 0)
    double xE1 = 0, sE2 = 0;    // inlet end x, outlet end along u
    double xE1b = 0, sE2b = 0;  // the same before the collars

    Xy Out(double along, double across) const
    {
        return {along * u.x + across * n.x, along * u.y + across * n.y};
    }
    explicit Plan(const Sizes& sz) : s(sz)
    {
        const double th = s.a2 * std::numbers::pi / 180.0;
        u = {std::cos(th), -std::sin(th)};
        n = {std::sin(th), std::cos(th)};
        if (s.a2 == 90.0) {
            u = {0.0, -1.0};
            n = {1.0, 0.0};
        }
        // Centres: the inner one Rq outside both inner walls, the outer one T inside both outer
        // walls (p.n = +-W2/2 on the outlet, y = +-W1/2 on the inlet).
        cI.y = -s.w1 / 2.0 - s.rq;
        cI.x = (-s.w2 / 2.0 - s.rq - cI.y * n.y) / n.x;
        cO.y = s.w1 / 2.0 - s.t;
        cO.x = (s.w2 / 2.0 - s.t - cO.y * n.y) / n.x;
        xE1b = s.t > 0.0 ? std::min(cI.x, cO.x) : cI.x;
        const double sI = cI.x * u.x + cI.y * u.y;
        const double sO = cO.x * u.x + cO.y * u.y;
        sE2b = s.t > 0.0 ? std::max(sI, sO) : sI;
        xE1 = xE1b - s.l1;
        sE2 = sE2b + s.l2;
    }
};

double Rad(double deg)
{
    return deg * std::numbers::pi / 180.0;
}

// Steps 3 and 4: the effective inner radius and the outer radius, written back.
void Radii(Sizes& s, double* record)
{
    const double fm = std::max(s.f1, s.f2);
    if (s.a2 == 90.0)
        s.rq = s.r2 - fm;
    else
        s.rq = (360.0 / s.a2) * (s.r2 * 2.0 * std::numbers::pi / (360.0 / s.a2) - 2.0 * fm) /
               std::numbers::pi * 0.5;
    const double b = Rad(90.0 - s.a2);
    const double h = Rad(s.a2 / 2.0);
    double tauto = 0.0;
    if (s.w1 >= s.w2)
        tauto = ((s.rq + s.w2) / std::cos(b) - std::tan(b) * (s.rq + s.w1)) / std::tan(h);
    else
        tauto = ((s.rq + s.w1 - std::sin(b) * (s.rq + s.w2)) / std::cos(b)) / std::tan(h);
    const double given = record[kOuter];
    if (given == kAutomatic || given > tauto) {
        s.t = tauto;
        record[kOuter] = tauto;
    } else {
        s.t = given;
    }
}

// The closed body of the plan: outer inlet wall, outer arc (chord, corner), outer outlet wall,
// outlet end, inner outlet wall, inner arc (chord, corner), inner inlet wall, inlet end.
Run Body(const Plan& p, bool chords)
{
    const Sizes& s = p.s;
    const double hw1 = s.w1 / 2.0, hw2 = s.w2 / 2.0;
    const Xy e1o{p.xE1, hw1}, e1i{p.xE1, -hw1};
    const Xy e2o = p.Out(p.sE2, hw2), e2i = p.Out(p.sE2, -hw2);
    const bool arcs = s.rq > 0.0 && s.t > 0.0;
    Run run{V(e1o)};
    if (chords && arcs && s.a2 == 90.0) {
        run.push_back(V({hw2 - s.t, hw1}));
        run.push_back(V({hw2, -hw1 - s.rq}));
        run.insert(run.end(), {V(e2o), V(e2i), V({-hw2, -hw1 - s.rq}), V({hw2 - s.t, -hw1})});
    } else if (chords && arcs) {
        run.push_back(V({p.xE1b, hw1}));
        run.push_back(V(p.Out(p.sE2b, hw2)));
        run.insert(run.end(), {V(e2o), V(e2i), V(p.Out(p.sE2b, -hw2)), V({p.xE1b, -hw1})});
    } else {
        if (s.t > 0.0) {
            run.push_back(Arc({p.cO.x, hw1}, p.cO, s.t, true));
            run.push_back(V({p.cO.x + s.t * p.n.x, p.cO.y + s.t * p.n.y}));
        } else {
            run.push_back(V(p.cO));  // the outer corner
        }
        run.insert(run.end(), {V(e2o), V(e2i)});
        if (s.rq > 0.0) {
            run.push_back(Arc({p.cI.x + s.rq * p.n.x, p.cI.y + s.rq * p.n.y}, p.cI, s.rq, false));
            run.push_back(V({p.cI.x, -hw1}));
        } else {
            run.push_back(V(p.cI));  // the inner corner
        }
    }
    run.insert(run.end(), {V(e1i), V(e1o)});
    // Case g starts and ends at the outer corner.
    if (s.a2 < 90.0 && s.rq == 0.0 && s.t == 0.0) {
        run.erase(run.begin());
        run.push_back(run.front());
    }
    return run;
}

std::int32_t PlanList(const Plan& p, std::uint32_t type, bool chords, KXGroup** result,
                      const std::vector<Xy>* corners = nullptr, const wchar_t* hidingName = L"N1")
{
    ItemPool items;
    GroupPool groups;
    const Sizes& s = p.s;
    const double hw1 = s.w1 / 2.0, hw2 = s.w2 / 2.0;
    const bool right = s.a2 == 90.0;
    const Xy e1o{p.xE1, hw1}, e1i{p.xE1, -hw1}, e1fo{p.xE1, hw1 + s.f1}, e1fi{p.xE1, -hw1 - s.f1};
    const Xy e2o = p.Out(p.sE2, hw2), e2i = p.Out(p.sE2, -hw2);
    const Xy e2fo = p.Out(p.sE2, hw2 + s.f2), e2fi = p.Out(p.sE2, -hw2 - s.f2);
    const double xK1 = p.xE1 + s.f1, sK2 = p.sE2 - s.f2;
    const Xy k1o{xK1, hw1}, k1i{xK1, -hw1}, k2o = p.Out(sK2, hw2), k2i = p.Out(sK2, -hw2);
    const bool rq = s.rq > 0.0, t = s.t > 0.0;

    const Run stubs1o{V(e1o), V(e1fo)}, stubs1i{V(e1i), V(e1fi)};
    const Run stubs2o{V(e2o), V(e2fo)}, stubs2i{V(e2i), V(e2fi)};
    const Run k1{V(k1o), V(k1i)};
    Run body = Body(p, chords);
    if (corners != nullptr) {
        // A body given by its corners, closed.
        body.clear();
        for (const Xy& corner : *corners)
            body.push_back(V(corner));
        body.push_back(V(corners->front()));
    }
    KXGroup* n1 = nullptr;
    KXGroup* n2 = nullptr;
    KXGroup* n3 = nullptr;
    KXGroup* n4 = nullptr;
    const auto style = [](const wchar_t* w) { KXSetDrawStyle(L"R", w); };
    if (!right && rq && t) {  // case e
        style(L"M");
        n1 = groups.Keep(Outline(items, L"N1", {Run{V(e1fo), V(e1fi)}, Run{V(e2fo), V(e2fi)}}));
        style(L"IN");
        n2 = groups.Keep(Outline(items, L"N2", {k1, Run{V(k2o), V(k2i)}}));
        style(L"M");
        n3 = groups.Keep(Outline(items, L"N3", {body}));
    } else {
        style(L"M");
        if (!right && !rq && t) {  // case h
            n1 = groups.Keep(Outline(items, L"N1", {Run{V(e1fo), V(e1o)}, stubs1i}));
            n2 = groups.Keep(Outline(items, L"N2", {Run{V(e2fo), V(e2o)}, stubs2i}));
        } else {
            n1 = groups.Keep(Outline(items, L"N1", {stubs1o, stubs1i}));
            // Cases a, f and g trace the outer stub first, b, c and d the inner one.
            const bool outerFirst = !right || (rq && t);
            n2 = outerFirst ? groups.Keep(Outline(items, L"N2", {stubs2o, stubs2i}))
                            : groups.Keep(Outline(items, L"N2", {stubs2i, stubs2o}));
        }
        style(L"IN");
        // At 90 degrees (and in case f) the outlet's back line runs inner to outer.
        const bool innerFirst = right || (rq && !t);
        n3 = innerFirst ? groups.Keep(Outline(items, L"N3", {k1, Run{V(k2i), V(k2o)}}))
                        : groups.Keep(Outline(items, L"N3", {k1, Run{V(k2o), V(k2i)}}));
        style(L"M");
        n4 = groups.Keep(Outline(items, L"N4", {body}));
    }
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr || (n4 == nullptr && !(!right && rq && t)))
        return -1;
    KXGroup* drawing = ductform::gen::JoinPresent(groups, {n1, n2, n3, n4});
    groups.Keep(drawing);
    style(L"IN");
    KXGroup* hiding = groups.Keep(Outline(items, hidingName, {body}));
    if (hiding == nullptr)
        return -1;
    const Xy c2 = p.Out(p.sE2, 0.0);
    const double mirror = type == 2 ? -1.0 : 1.0;
    if (type == 2) {
        const KXEntity* axis = NewAxis(items, true);
        if (axis == nullptr)
            return -1;
        KXMirrorGroup(drawing, axis);
        KXMirrorGroup(hiding, axis);
    }
    KXSetMean(drawing, kMeanOutline);
    KXSetMean(hiding, kMeanHiding);
    KXGroup* connections =
        ductform::gen::JoinedConnections(groups, items, p.xE1, 0.0, c2.x, mirror * c2.y);
    if (connections == nullptr)
        return -1;
    *result = ductform::gen::JoinPresent(groups, {drawing, hiding, connections});
    return 0;
}

// An end's and an arm's two groups (drawing, outline), owned until handed on.
struct Part {
    KXGroup* drawing = nullptr;
    KXGroup* outline = nullptr;
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part()
    {
        KXFreeGroupAll(&drawing);
        KXFreeGroupAll(&outline);
    }
    void Move(double dx, double dy)
    {
        for (KXGroup* g : {drawing, outline}) {
            if (g != nullptr)
                KXMoveGroup(1, g, dx, dy);
        }
    }
    void MirrorInY(ItemPool& items)
    {
        const KXEntity* axis = NewAxis(items, false);
        for (KXGroup* g : {drawing, outline}) {
            if (g != nullptr && axis != nullptr)
                KXMirrorGroup(g, axis);
        }
    }
};

using ductform::gen::ArmBuilder;
using ViewPlan = ductform::gen::ElbowView;

void DrawArm(const ViewPlan& v, Part& arm)
{
    const std::array<double, 8>& a = v.args;
    KXGroup** o1 = &arm.drawing;
    KXGroup** o2 = &arm.outline;
    // The arm builders read the mode while they draw; nothing else may find it set.
    ductform::LibraryState& state = ductform::State();
    state.sectionMode = v.mode;
    state.sectionLength1 = v.length1;
    state.sectionLength2 = v.length2;
    switch (v.arm) {
        case ArmBuilder::Bend:
            KXMakeArmSection(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case ArmBuilder::Bend2:
            KXMakeArmSection2(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2, 0);
            break;
        case ArmBuilder::Clipped:
            KXMakeArmSectionClipped(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case ArmBuilder::Clipped2:
            KXMakeArmSectionClipped2(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case ArmBuilder::Straight:
            KXMakeArmSectionStraight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case ArmBuilder::Straight2:
            KXMakeArmSection2Straight(a[0], a[1], a[2], a[3], a[4], a[5], o1, o2);
            break;
        case ArmBuilder::ClippedStraight:
            KXMakeArmSectionClippedStraight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1, o2);
            break;
        case ArmBuilder::ClippedStraight2:
            KXMakeArmSectionClipped2Straight(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], o1,
                                             o2);
            break;
        case ArmBuilder::Run:
            KXMakeArmSectionStraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
        case ArmBuilder::Run2:
            KXMakeArmSection2StraightRun(a[0], a[1], a[2], a[3], a[4], a[5], a[6], o1, o2);
            break;
    }
    state.sectionMode = 0;
    state.sectionLength1 = 0.0;
    state.sectionLength2 = 0.0;
}

// The end and the arm of a view along an arm, placed; false when a builder gave nothing.
bool ViewParts(const ViewPlan& v, ItemPool& items, Part& end, Part& arm)
{
    if (v.endAtAngle)
        KXMakeEndFace(v.endW, v.endH, v.endFy, v.endFx, &end.drawing, &end.outline);
    else
        KXMakeEndLines(v.endW, v.endH, v.endFy, &end.drawing, &end.outline);
    end.Move(v.endAt.x, v.endAt.y);
    DrawArm(v, arm);
    arm.Move(v.armAt.x, v.armAt.y);
    if (v.mirror)
        arm.MirrorInY(items);
    return end.drawing && end.outline && arm.drawing && arm.outline;
}

// The angles of the views along an arm: sines and cosines of A2 and of b = 90 - A2, exact at a
// right angle.
struct ViewAngles {
    bool right;
    double sa, ca, sb, cb, tb;
    explicit ViewAngles(double a2)
        : right(a2 == 90.0),
          sa(right ? 1.0 : std::sin(Rad(a2))),
          ca(right ? 0.0 : std::cos(Rad(a2))),
          sb(right ? 0.0 : std::sin(Rad(90.0 - a2))),
          cb(right ? 1.0 : std::cos(Rad(90.0 - a2))),
          tb(right ? 0.0 : std::tan(Rad(90.0 - a2)))
    {
    }
};

// The length of the outlet arm's run past the inlet's inner wall in views 5 and 6.
double RunLength(const Sizes& s, const ViewAngles& k)
{
    return (s.w2 / 2.0 + s.rq) / k.cb - k.tb * (s.w1 / 2.0 + s.rq) + s.l1;
}

// Step 10's preconditions and quantities for the standard drawing; nothing when refused. The
// straight arm builders stand in for those with bend arcs when the outer radius is not positive.
std::optional<ViewPlan> StandardView(const Sizes& s, std::uint32_t type)
{
    const ViewAngles k(s.a2);
    const bool sharp = !(s.t > 0.0);
    ViewPlan v;
    double rr = s.rq;
    if (type <= 4) {
        if (!(s.h1 > 0.0) || !(s.h2 > 0.0) || s.rq < 0.0)
            return std::nullopt;
        if (s.rq == 0.0 && s.t >= s.w1)
            rr = s.t - s.w1;
        const double e = k.sa * s.l2 + rr - k.ca * rr - k.ca * s.w2;
        const double d3 = k.right ? s.w1 / 2.0 + rr + s.l2 : k.sb * s.w2 / 2.0 + s.w1 / 2.0 + e;
        v.endW = s.w1, v.endH = s.h1, v.endFy = s.f1;
        const bool three = type == 3;
        if (k.right) {
            v.arm = three ? (sharp ? ArmBuilder::Straight : ArmBuilder::Bend)
                          : (sharp ? ArmBuilder::Straight2 : ArmBuilder::Bend2);
            v.args = {s.h2, s.h1, s.z2, s.l2 + rr, s.w1, s.f2};
        } else {
            v.arm = three ? (sharp ? ArmBuilder::ClippedStraight : ArmBuilder::Clipped)
                          : (sharp ? ArmBuilder::ClippedStraight2 : ArmBuilder::Clipped2);
            v.args = {s.h2, s.h1, s.z2, s.f2, k.sb * s.w2, e, s.w1, k.sb * s.f2};
        }
        v.armAt = {-d3, s.z2};
        v.mirror = !three;
        v.c2 = {three ? -d3 : d3, s.z2};
        return v;
    }
    const double lx = RunLength(s, k);
    if (!(lx > 0.0))
        return std::nullopt;
    const bool five = type == 5;
    const double w = five ? s.w2 : s.w1;
    if (s.rq == 0.0 && s.t >= w)
        rr = s.t - w;
    const double d5 = k.right ? s.w2 / 2.0 + rr + s.l1 : lx;
    const double p5 = k.cb * s.w2 / 2.0 + k.cb * rr + k.sb * s.l2 + s.l1 - lx;
    // From the plan's outer corner to the vertical through its inner corner.
    const double g = std::fabs(s.w2 - s.w1 * k.ca) / k.sa;
    const double run = k.cb * rr + s.l1 + k.sb * s.l2;
    if (k.right) {
        v.endW = s.w2, v.endH = s.h2, v.endFy = s.f2;
        v.endAt = {0.0, s.z2};
        v.arm = five ? (sharp ? ArmBuilder::Run2 : ArmBuilder::Bend2)
                     : (sharp ? ArmBuilder::Run : ArmBuilder::Bend);
        if (sharp)
            v.args = {s.h1, s.h2, -s.z2, run, s.l1 + s.w2 + rr, 0.0, s.f1};
        else
            v.args = {s.h1, s.h2, -s.z2, run, s.w2, s.f1};
        v.armAt = {-d5, 0.0};
        v.c2 = {0.0, s.z2};
    } else {
        v.endAtAngle = true;
        v.endW = k.cb * s.w2, v.endH = s.h2, v.endFy = s.f2, v.endFx = k.cb * s.f2;
        v.endAt = {five ? p5 : -p5, s.z2};
        v.arm = five ? (sharp ? ArmBuilder::Run2 : ArmBuilder::Bend2)
                     : (sharp ? ArmBuilder::Run : ArmBuilder::Bend);
        if (sharp)
            v.args = {s.h1, s.h2, -s.z2, run, g + s.l1, k.cb * s.w2 + run - (g + s.l1), s.f1};
        else
            v.args = {s.h1, s.h2, -s.z2, run, k.cb * s.w2, s.f1};
        v.armAt = {-lx, 0.0};
        v.c2 = {five ? p5 : -p5, s.z2};
    }
    v.mirror = !five;
    v.c1 = {five ? -d5 : d5, 0.0};
    return v;
}

KXGroup* ClipInto(double offset, int otherSideRule, const KXGroup* outline, const KXGroup* target)
{
    KXGroup* out = nullptr;
    (void)KXCLPC(offset, otherSideRule, 0, 0, outline, target, &out, nullptr);
    return out;
}

// The list clipped group by group (a group: the nodes named alike but for their last letter),
// each group's pieces lettered anew under its name, since the clip names only the ends it cuts:
// an arm's edge-on flange behind an end stays its flange line. Takes the list.
KXGroup* ClipGroups(double offset, int otherSideRule, const KXGroup* outline, KXGroup* list)
{
    if (list == nullptr)
        return nullptr;
    std::vector<std::vector<KXGroup*>> runs;
    std::vector<std::wstring> bases;
    for (KXGroup* node = list->head; node != nullptr; node = node->next) {
        const std::wstring_view name(node->name);
        const std::wstring base(name.substr(0, name.empty() ? 0 : name.size() - 1));
        if (runs.empty() || bases.back() != base || base.empty()) {
            runs.emplace_back();
            bases.push_back(base);
        }
        runs.back().push_back(node);
    }
    for (std::vector<KXGroup*>& run : runs) {
        for (std::size_t i = 0; i < run.size(); ++i) {
            run[i]->head = run.front();
            run[i]->next = i + 1 < run.size() ? run[i + 1] : nullptr;
        }
    }
    KXGroup* joined = nullptr;
    bool failed = false;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        KXGroup* part = runs[r].front();
        KXGroup* clipped = failed ? nullptr : ClipInto(offset, otherSideRule, outline, part);
        KXFreeGroupAll(&part);
        if (clipped == nullptr) {
            failed = true;
            continue;
        }
        if (!bases[r].empty()) {
            wchar_t letter = L'A';
            for (KXGroup* node = clipped->head; node != nullptr; node = node->next)
                ductform::SetNodeName(*node, bases[r] + letter++);
        }
        joined = joined == nullptr ? clipped->head : KXJoinGroups(joined, clipped);
    }
    if (failed)
        KXFreeGroupAll(&joined);
    return joined;
}

// The ends of a line or an arc; false for other items.
bool PieceEnds(const KXEntity* e, Xy& first, Xy& second)
{
    if (e == nullptr)
        return false;
    if (e->kind == ductform::kKindLine) {
        first = {e->value[0], e->value[1]};
        second = {e->value[3], e->value[4]};
        return true;
    }
    if (e->kind == ductform::kKindArc) {
        const double a = e->value[4] * std::numbers::pi / 180.0;
        const double b = (e->value[4] + e->value[5]) * std::numbers::pi / 180.0;
        first = {e->value[0] + e->value[3] * std::cos(a), e->value[1] + e->value[3] * std::sin(a)};
        second = {e->value[0] + e->value[3] * std::cos(b), e->value[1] + e->value[3] * std::sin(b)};
        return true;
    }
    return false;
}

// Whether b lies nearer to a than limit. Either coordinate apart by limit or more already puts
// it that far (the distance is never below either), so the distance is worked out only for the
// few ends close on both axes; NaN is never near.
bool NearerThan(Xy a, Xy b, double limit)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    return std::fabs(dx) < limit && std::fabs(dy) < limit && std::hypot(dx, dy) < limit;
}

// The search of ChainLoop: from the first piece, every next piece with an end within the chain
// tolerance of where the run has got to, nearest first; the longest run that closes back on the
// first piece wins, else the longest run.
struct LoopSearch {
    const std::vector<std::array<Xy, 2>>& ends;
    const std::vector<bool>& usable;
    double tolerance, closing;
    std::vector<bool> used{};
    std::vector<std::size_t> path{}, best{};
    bool bestClosed = false;
    int budget = 1500;  // steps; the union of two outlines branches at a few shared corners
    std::size_t pieces = 0;  // the usable pieces

    void From(Xy at)
    {
        if (--budget < 0)
            return;
        const Xy start = ends[path.front()][0];
        const bool closed = path.size() > 2 && NearerThan(at, start, closing);
        if (closed || path.size() > best.size()) {
            if (closed && (!bestClosed || path.size() > best.size())) {
                best = path;
                bestClosed = true;
            } else if (!bestClosed && path.size() > best.size()) {
                best = path;
            }
        }
        if (closed) {
            // A loop through every piece cannot be bettered.
            if (path.size() == pieces)
                budget = -1;
            return;
        }
        std::vector<std::pair<double, std::pair<std::size_t, int>>> next;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            if (used[i] || !usable[i])
                continue;
            for (int k = 0; k < 2; ++k) {
                if (NearerThan(at, ends[i][k], tolerance))
                    next.push_back({std::hypot(ends[i][k].x - at.x, ends[i][k].y - at.y), {i, k}});
            }
        }
        std::sort(next.begin(), next.end());
        for (const auto& [d, piece] : next) {
            const auto [i, k] = piece;
            if (used[i])
                continue;
            used[i] = true;
            path.push_back(i);
            From(ends[i][1 - k]);
            path.pop_back();
            used[i] = false;
            if (budget < 0)
                return;
        }
    }
};

// The pieces of the list relinked in the order of one closed run from the first piece; pieces
// the run does not take are freed. Unlike the library's chaining this keeps pieces shorter than
// the chain tolerance (a flange's overhang of 5 past a duct edge), and where the two outlines
// share an edge, which the united outline keeps once, it takes the way round that closes the
// loop with most pieces, leaving the shared edge out. Takes the list; returns the new head.
KXGroup* ChainLoop(KXGroup* list)
{
    if (list == nullptr)
        return nullptr;
    std::vector<KXGroup*> nodes;
    for (KXGroup* node = list->head; node != nullptr; node = node->next)
        nodes.push_back(node);
    std::vector<std::array<Xy, 2>> ends(nodes.size());
    std::vector<bool> usable(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        usable[i] = PieceEnds(nodes[i]->item, ends[i][0], ends[i][1]);
    LoopSearch search{ends, usable, ductform::State().chainTolerance, ductform::ProjectFactor()};
    search.used.assign(nodes.size(), false);
    search.pieces = static_cast<std::size_t>(std::count(usable.begin(), usable.end(), true));
    if (usable[0]) {
        search.used[0] = true;
        search.path.push_back(0);
        search.From(ends[0][1]);
    }
    std::vector<bool> taken(nodes.size(), false);
    for (std::size_t i : search.best)
        taken[i] = true;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!taken[i]) {
            nodes[i]->head = nodes[i];
            nodes[i]->next = nullptr;
            KXGroup* lone = nodes[i];
            KXFreeGroupAll(&lone);
        }
    }
    if (search.best.empty())
        return nullptr;
    KXGroup* first = nodes[search.best.front()];
    for (std::size_t n = 0; n < search.best.size(); ++n) {
        KXGroup* node = nodes[search.best[n]];
        node->head = first;
        node->next = n + 1 < search.best.size() ? nodes[search.best[n + 1]] : nullptr;
    }
    return first;
}

// The chained silhouette's pieces meet where the clipping's small offsets left gaps: every end
// of a line within the chain tolerance of another piece's end is moved onto it, so the outline
// is one closed loop.
void CloseGaps(KXGroup* chain)
{
    if (chain == nullptr)
        return;
    struct End {
        KXEntity* item;
        int index;  // 0 start, 3 end (value offsets of a line); -1 for an arc's end
        double x, y;
    };
    std::vector<End> ends;
    for (KXGroup* node = chain->head; node != nullptr; node = node->next) {
        KXEntity* e = node->item;
        if (e == nullptr)
            continue;
        if (e->kind == ductform::kKindLine) {
            ends.push_back({e, 0, e->value[0], e->value[1]});
            ends.push_back({e, 3, e->value[3], e->value[4]});
        } else if (e->kind == ductform::kKindArc) {
            for (double deg : {e->value[4], e->value[4] + e->value[5]}) {
                const double a = deg * std::numbers::pi / 180.0;
                ends.push_back({e, -1, e->value[0] + e->value[3] * std::cos(a),
                                e->value[1] + e->value[3] * std::sin(a)});
            }
        }
    }
    const double tolerance = ductform::State().chainTolerance;
    for (End& end : ends) {
        if (end.index < 0)
            continue;
        const End* nearest = nullptr;
        double best = tolerance;
        for (const End& other : ends) {
            if (other.item == end.item || !NearerThan({end.x, end.y}, {other.x, other.y}, best))
                continue;
            best = std::hypot(other.x - end.x, other.y - end.y);
            nearest = &other;
        }
        if (nearest != nullptr && best > 0.0) {
            end.x = nearest->x, end.y = nearest->y;
            end.item->value[end.index] = end.x;
            end.item->value[end.index + 1] = end.y;
        }
    }
}

// Steps 11 to 13: the part behind dashed where the part in front covers it, the united outline
// of the two, and the connection points.
std::int32_t SectionList(const ViewPlan& v, std::uint32_t type, KXGroup** result)
{
    ItemPool items;
    GroupPool groups;
    KXGroup* drawing = nullptr;
    // The end's and the arm's outlines serve both the dashing of the drawing and the united
    // outline: the builders draw each part once.
    Part end, arm;
    if (!ViewParts(v, items, end, arm))
        return -1;
    {
        const bool armInFront = type == 3 || type == 6;
        Part& front = armInFront ? arm : end;
        Part& back = armInFront ? end : arm;
        KXGroup* behind = ClipGroups(0.0, 0, front.outline, back.drawing);
        back.drawing = nullptr;
        if (behind == nullptr)
            return -1;
        drawing = groups.Keep(KXJoinGroups(front.drawing, behind));
        front.drawing = nullptr;
        KXSetMean(drawing, kMeanOutline);
    }
    KXGroup* hiding = nullptr;
    {
        // The outlines are grown and shrunk by 0.02 drawing units, scaled with the project so
        // that the pieces cut there scale with every other coordinate.
        const double margin = 0.02 * ductform::ProjectFactor();
        KXGroup* a = ClipInto(margin, 1, end.outline, arm.outline);
        KXGroup* b = ClipInto(-margin, 1, arm.outline, end.outline);
        KXGroup* both = nullptr;
        // One outline with no piece outside the other lies within it, and the other is the
        // united outline, whole: the other's pieces along the shared edges were cut away.
        if (a == nullptr) {
            both = KXCopyGroup(end.outline);
            KXFreeGroupAll(&b);
        } else if (b == nullptr) {
            both = KXCopyGroup(arm.outline);
            KXFreeGroupAll(&a);
        } else {
            both = KXJoinGroups(a, b);
        }
        if (both == nullptr)
            return -1;
        hiding = groups.Keep(ChainLoop(both));
        if (hiding == nullptr)
            return -1;
        CloseGaps(hiding);
        KXSetMean(hiding, kMeanHiding);
    }
    KXGroup* connections =
        ductform::gen::JoinedConnections(groups, items, v.c1.x, v.c1.y, v.c2.x, v.c2.y);
    if (connections == nullptr)
        return -1;
    *result = ductform::gen::JoinPresent(groups, {drawing, hiding, connections});
    return 0;
}

}  // namespace rectelbow
}  // namespace

namespace ductform::gen {

std::int32_t DrawElbowPlan(const ElbowSizes& sizes, std::uint32_t type, bool chords,
                           KXGroup** result, const std::vector<ElbowXy>* corners,
                           const wchar_t* hidingName)
{
    return rectelbow::PlanList(rectelbow::Plan(sizes), type, chords, result, corners, hidingName);
}

bool PlanElbowView(const ElbowSizes& sizes, std::uint32_t type, ElbowView& view)
{
    const std::optional<ElbowView> planned = rectelbow::StandardView(sizes, type);
    if (planned)
        view = *planned;
    return planned.has_value();
}

std::int32_t DrawElbowView(const ElbowView& view, std::uint32_t type, KXGroup** result)
{
    return rectelbow::SectionList(view, type, result);
}

std::int32_t DrawRectElbow(std::uint32_t type, double* record, KXGroup** result, bool chords)
{
    using namespace rectelbow;
    if (result == nullptr)
        return -1;
    *result = nullptr;
    if (record == nullptr)
        return -1;
    Sizes s{record[kW1], record[kH1], record[kW2], record[kH2], record[kL1], record[kL2],
            record[kR2], record[kA2], record[kZ2], record[kF1], record[kF2]};
    // Every field is read by some view; an infinite one would pass the one-sided checks below.
    for (int i = 0; i < 12; ++i) {
        if (!std::isfinite(record[i]))
            return -1;
    }
    const double limit = SizeLimit();
    for (double v : {s.w1, s.h1, s.w2, s.h2}) {
        if (!(v <= limit))
            return -1;
    }
    if (!(s.w1 > 0.0) || !(s.w2 > 0.0) || !(s.a2 > 0.0) || !(s.a2 <= 90.0) || !(s.f1 >= 25.0) ||
        !(s.f2 >= 25.0) || !(s.r2 > 0.0))
        return -1;
    Radii(s, record);
    if (type == 1 || type == 2) {
        if (s.rq < 0.0 || s.t < 0.0)
            return -1;
        return PlanList(Plan(s), type, chords, result);
    }
    if (type >= 3 && type <= 6) {
        const std::optional<ViewPlan> view = StandardView(s, type);
        return view ? SectionList(*view, type, result) : -1;
    }
    return -1;
}

}  // namespace ductform::gen

namespace ductform::gen {

std::int32_t ExportRectElbow(std::uint32_t type, const double* record, KXGroup** result,
                             bool chords) noexcept
{
    std::int32_t status = -1;
    try {
        // The flag is read once: under it the whole call is the customer-variant drawing.
        const std::uint64_t refused = ductform::RefusedRecords();
        if (ductform::State().rvmFlag == 0)
            status = DrawRectElbow(type, const_cast<double*>(record), result, chords);
        else
            status = DrawRectElbowVariant(type, const_cast<double*>(record), result, chords);
        // A record that could not be had leaves the drawing incomplete: nothing is handed out.
        if (status == 0 && ductform::RefusedRecords() != refused) {
            KXFreeGroupAll(result);
            status = -1;
        }
    } catch (...) {
        status = -1;
    }
    if (status != 0 && result != nullptr)
        *result = nullptr;
    ductform::State().sectionMode = 0;
    return status;
}

}  // namespace ductform::gen

extern "C" DUCTFORM_API std::int32_t LJD120(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return ductform::gen::ExportRectElbow(type, record, result, false);
}
