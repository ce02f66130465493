// LJDF29 and LJDF2Z: the outside right-angle bend of a ladder-type cable rack, a 90-degree turn in
// plan whose inner side follows an arc of 300 units while the outer side runs on to a square
// corner with a 40-unit fillet. LJDF29 draws the side rails; LJDF2Z adds the rungs of the corner
// and of the second leg. Types 1 and 2 are the plan and its mirror image; the views look along a
// leg from beyond the bend (3 along the first, 6 along the second, its section dashed behind the
// other leg's outer rail) or from its open end (5 along the second, 4 along the first).
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_lines.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <vector>

namespace {
namespace outside_bend {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::FinishGroup;
using ductform::gen::FinishPoint;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinMade;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using rk::AtX;
using rk::AtY;
using rk::Look;
using rk::Trace;
using rk::With;

// Fixed dimensions of the outer corner, in units of the project factor.
constexpr double kCornerFillet = 40.0;      // on the outer edge
constexpr double kCornerRailFillet = 20.0;  // on the outer rail's inner line, same centre
constexpr double kLegRun = 150.0;           // straight run of each leg beyond the inner arc

// What the rung representation adds: the rungs of the corner and of the second leg.
struct Variant {
    bool rungs = false;
};
constexpr Variant kSideRails{false};
constexpr Variant kRungs{true};

struct Sizes {
    double w1 = 0.0, h1 = 0.0, w2 = 0.0, h2 = 0.0;
    double u = 1.0;
};

// The construction lines and circles of the plan: the first leg along -x, the second along -y,
// the bend centre C = (-(300u + W2/2), -(300u + W1/2)).
struct PlanItems {
    double cx = 0.0, cy = 0.0;
    KXEntity *e1 = nullptr, *e2 = nullptr;
    KXEntity *u1 = nullptr, *d1 = nullptr, *u1r = nullptr, *d1r = nullptr;
    KXEntity *r2 = nullptr, *l2 = nullptr, *r2r = nullptr, *l2r = nullptr;
    KXEntity *fo = nullptr, *fr = nullptr, *ci = nullptr, *cir = nullptr;
    bool Complete() const
    {
        for (const KXEntity* item : {e1, e2, u1, d1, u1r, d1r, r2, l2, r2r, l2r, fo, fr, ci, cir}) {
            if (item == nullptr)
                return false;
        }
        return true;
    }
};

PlanItems MakePlanItems(ItemPool& items, const Sizes& s)
{
    const double rail = rk::kRailWidth * s.u;
    PlanItems p;
    p.cx = -(rk::kFilletOuter * s.u + s.w2 / 2.0);
    p.cy = -(rk::kFilletOuter * s.u + s.w1 / 2.0);
    p.e1 = rk::XLine(items, p.cx - kLegRun * s.u);
    p.e2 = rk::YLine(items, p.cy - kLegRun * s.u);
    p.u1 = rk::YLine(items, s.w1 / 2.0);
    p.d1 = rk::YLine(items, -s.w1 / 2.0);
    p.u1r = rk::YLine(items, s.w1 / 2.0 - rail);
    p.d1r = rk::YLine(items, -(s.w1 / 2.0 - rail));
    p.r2 = rk::XLine(items, s.w2 / 2.0);
    p.l2 = rk::XLine(items, -s.w2 / 2.0);
    p.r2r = rk::XLine(items, s.w2 / 2.0 - rail);
    p.l2r = rk::XLine(items, -(s.w2 / 2.0 - rail));
    // The fillets inside the outer corner: below the first leg's edge, left of the second's.
    if (p.u1 != nullptr && p.r2 != nullptr)
        p.fo = items.Keep(KXMakeCircleTan2L(p.u1, p.r2, kCornerFillet * s.u, L"B", L"L"));
    if (p.u1r != nullptr && p.r2r != nullptr)
        p.fr = items.Keep(KXMakeCircleTan2L(p.u1r, p.r2r, kCornerRailFillet * s.u, L"B", L"L"));
    const rk::FilletPair inner = rk::ConcentricFillets(items, p.cx, p.cy, s.u);
    p.ci = inner.face;
    p.cir = inner.inner;
    return p;
}

// The rungs of the corner, each line its own group: the pair on the line where the inner arc
// starts, then a pair every 300u towards +x while more than 320u of the second leg's width and
// the inner radius is left.
std::vector<KXGroup*> CornerRungs(ItemPool& items, GroupPool& groups, const Sizes& s,
                                  const PlanItems& p)
{
    const double half = rk::kRungHalfWidth * s.u;
    std::vector<KXGroup*> rungs{
        groups.Keep(Trace(L"N12", {p.u1r, rk::XLine(items, p.cx - half), p.d1r})),
        groups.Keep(Trace(L"N13", {p.u1r, rk::XLine(items, p.cx + half), With(p.cir, L"/A")})),
    };
    double centre = p.cx;
    // The sizes are at most 100000u, so this ends after a few hundred rungs.
    for (double left = rk::kFilletOuter * s.u + s.w2; left > rk::kFilletInner * s.u;
         left -= rk::kRungPitch * s.u) {
        centre += rk::kRungPitch * s.u;
        rungs.push_back(groups.Keep(Trace(L"N12", {p.u1r, rk::XLine(items, centre - half), p.d1})));
        rungs.push_back(groups.Keep(Trace(L"N13", {p.u1r, rk::XLine(items, centre + half), p.d1})));
    }
    return rungs;
}

KXGroup* Plan(const Sizes& s, std::uint32_t type, const Variant& v)
{
    ItemPool items;
    GroupPool groups;
    const PlanItems p = MakePlanItems(items, s);
    if (!p.Complete())
        return nullptr;
    const double half = rk::kRungHalfWidth * s.u;
    KXSetDrawStyle(L"R", L"W");
    std::vector<KXGroup*> lines;
    if (v.rungs)
        lines = CornerRungs(items, groups, s, p);
    KXSetDrawStyle(L"R", L"W");
    lines.push_back(groups.Keep(Trace(L"N10", {p.e1, p.u1, With(p.fo, L"(CW)"), p.r2, p.e2})));
    lines.push_back(groups.Keep(Trace(L"N11", {p.e1, p.u1r, With(p.fr, L"(CW)"), p.r2r, p.e2})));
    lines.push_back(groups.Keep(Trace(L"N20", {p.e1, p.d1, With(p.ci, L"(CW)"), p.l2, p.e2})));
    lines.push_back(groups.Keep(Trace(L"N21", {p.e1, p.d1r, With(p.cir, L"(CW)"), p.l2r, p.e2})));
    if (v.rungs) {
        // The rungs of the second leg, from the inner rail's arc (or its line) to the outer rail.
        const double across[] = {-s.w1 / 2.0, -s.w1 / 2.0 - 2.0 * half, p.cy + half};
        const wchar_t* names[] = {L"N40", L"N41", L"N42"};
        for (int i = 0; i < 3; ++i) {
            lines.push_back(groups.Keep(
                Trace(names[i], {p.cir, With(rk::YLine(items, across[i]), L"/R"), p.r2r})));
        }
        lines.push_back(groups.Keep(Trace(L"N43", {p.l2r, rk::YLine(items, p.cy - half), p.r2r})));
    }
    for (const KXGroup* line : lines) {
        if (line == nullptr)
            return nullptr;
    }
    KXGroup* visible = groups.Keep(ductform::gen::JoinOwned(lines));
    groups.Release(lines);
    KXSetDrawStyle(L"R", L"M");
    // The outline is traced through items of its own: tracing used up the circles' senses.
    const PlanItems o = MakePlanItems(items, s);
    KXGroup* outline =
        o.Complete() ? groups.Keep(Trace(L"N10", {o.e1, o.u1, With(o.fo, L"(CW)"), o.r2, o.e2, o.l2,
                                                  With(o.ci, L"(CCW)"), o.d1, o.e1, o.u1}))
                     : nullptr;
    if (visible == nullptr || outline == nullptr)
        return nullptr;
    double x2 = 0.0;
    double y2 = p.cy - kLegRun * s.u;
    KXSetMean(visible, kMeanOutline);
    return rk::CloseTwoPointView(items, groups, visible, outline,
                                 {p.cx - kLegRun * s.u, 0.0, x2, y2},
                                 type == 2 ? std::optional(TypeRelation::MirrorX) : std::nullopt);
}

// A view along one leg: from beyond the bend, where the leg's section lies behind the other
// leg's outer rail (types 3 and 6), or from the leg's open end (types 4 and 5); types 4 and 6 are
// built in the frame of 3 and 5 with their own leg's sizes and mirrored in the y axis.
KXGroup* View(double width, double height, double u, bool fromBeyond, bool mirror)
{
    ItemPool items;
    GroupPool groups;
    const double rail = rk::kRailWidth * u;
    const double yT = height / 2.0, yB = -height / 2.0;
    const double y1 = yB + rk::kPlateUpper * u, y2 = yB + rk::kPlateLower * u;
    const double xR = width / 2.0, xL = -xR, xRi = xR - rail, xLi = -xRi;
    const double xE = -(rk::kFilletOuter * u + kLegRun * u + width / 2.0);
    rk::ViewGroups v(items, groups);
    if (fromBeyond) {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(yT), AtX(xR), AtY(yB), AtX(xE)});
        v.Add(L"N2", Look::Hidden, {AtX(xLi), AtY(y1), AtX(xRi)});
        v.Add(L"N3", Look::Hidden, {AtX(xLi), AtY(y2), AtX(xRi)});
        v.Add(L"N4", Look::Hidden, {AtY(yT), AtX(xL), AtY(yB)});
        v.Add(L"N5", Look::Hidden, {AtY(yT), AtX(xLi), AtY(yB)});
        v.Add(L"N6", Look::Hidden, {AtY(yT), AtX(xRi), AtY(yB)});
    } else {
        v.Add(L"N1", Look::Front, {AtX(xE), AtY(yT), AtX(xLi), AtY(yB), AtX(xE)});
        v.Add(L"N2", Look::Front, {AtX(xLi), AtY(y1), AtX(xRi)});
        v.Add(L"N3", Look::Front, {AtX(xLi), AtY(y2), AtX(xRi)});
        v.Add(L"N4", Look::Front, {AtY(yT), AtX(xL), AtY(yB)});
        v.Add(L"N5", Look::Front, {AtY(yT), AtX(xRi), AtY(yB)});
        v.Add(L"N6", Look::Front, {AtX(xRi), AtY(yT), AtX(xR), AtY(yB), AtX(xRi)});
    }
    KXGroup* visible = v.Joined(kMeanOutline);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* outline = groups.Keep(
        rk::TraceAxes(items, L"N10", {AtX(xE), AtY(yT), AtX(xR), AtY(yB), AtX(xE), AtY(yT)}));
    return rk::CloseTwoPointView(items, groups, visible, outline, {0.0, 0.0, xE, 0.0},
                                 mirror ? std::optional(TypeRelation::MirrorY) : std::nullopt);
}

KXGroup* Build(const Sizes& s, std::uint32_t type, const Variant& v)
{
    switch (type) {
        case 1:
        case 2:
            return Plan(s, type, v);
        case 3:
            return View(s.w1, s.h2, s.u, true, false);
        case 4:
            return View(s.w1, s.h2, s.u, false, true);
        case 5:
            return View(s.w2, s.h1, s.u, false, false);
        default:
            return View(s.w2, s.h1, s.u, true, true);
    }
}

// Sizes are checked before the type: a refused size clears *out whatever the type, while a type
// not drawn leaves it as the caller set it.
std::int32_t Generate(const char* code, const Variant& v, std::uint32_t type, const double* record,
                      KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow(code);
    KXSetDrawStyle(L"R", L"M");
    if (out != nullptr && record != nullptr) {
        for (int i = 0; i < row.recordLength; ++i) {
            if ((row.Reads(i) && !std::isfinite(record[i])) ||
                (row.Guards(i) && record[i] > ductform::gen::SizeLimit())) {
                *out = nullptr;
                return -1;
            }
        }
    }
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    return ductform::gen::LeaveFrame(
        Build({f[0], f[1], f[2], f[3], ductform::ProjectFactor()}, type, v), out);
}

}  // namespace outside_bend
}  // namespace

std::int32_t LJDF29(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return outside_bend::Generate("LJDF29", outside_bend::kSideRails, type, record, result);
}

std::int32_t LJDF2Z(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return outside_bend::Generate("LJDF2Z", outside_bend::kRungs, type, record, result);
}
