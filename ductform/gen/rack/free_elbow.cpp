// LJDF30: the free connection elbow of a cable rack, a short joint that bends the rack by any
// angle in its vertical plane about a 10-unit inner radius with 10 units of straight run on each
// side. Drawn as the side view, the end view turned to the plan's direction, and the plan.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/gen/rack/rack_kit.h"
#include "ductform/gen/rack/rack_trace.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>

namespace {
namespace free_elbow {

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::TypeRelation;
namespace rk = ductform::gen::rack;
using C = rk::Corner;

constexpr double kRun = 10.0;  // inner bend radius and each side's straight run, times the unit

// The side view's key values for the bend angle (see the drawing's frame: the first arm along -x,
// the second leaving the origin along t).
struct Bend {
    double angleDeg = 90.0;
    double u = 1.0;
    double e = 0.0;  // half the height
    double h = 0.0;  // the height
    double g = 0.0;  // the bend centre's distance from the first arm's centre line
    double f = 0.0;  // and its distance back from the crossing of the centre lines
    C k;             // bend centre
    C t;             // along the second arm
    C p;             // its outward normal
    C endOuter;      // end corners of the second arm
    C endInner;
    C endCentre;
};

C Along(C from, double length, C direction)
{
    return {from.x + length * direction.x, from.y + length * direction.y};
}

Bend MakeBend(double height, double angleDeg, double u)
{
    Bend b;
    b.angleDeg = angleDeg;
    b.u = u;
    b.h = height;
    b.e = height / 2.0;
    b.g = kRun * u + b.e;
    const double rad = angleDeg * std::numbers::pi / 180.0;
    // At exactly 90 degrees the tangent is not evaluated, so the arms meet exactly square.
    const bool square = angleDeg == 90.0;
    b.f = square ? b.g : b.g * std::tan(rad / 2.0);
    b.t = square ? C{0.0, -1.0} : C{std::cos(rad), -std::sin(rad)};
    b.p = square ? C{1.0, 0.0} : C{std::sin(rad), std::cos(rad)};
    b.k = {-b.f, -b.g};
    const double run = kRun * u;
    b.endOuter = Along(Along(b.k, run + height, b.p), run, b.t);
    b.endInner = Along(Along(b.k, run, b.p), run, b.t);
    b.endCentre = Along(Along(b.k, b.g, b.p), run, b.t);
    return b;
}

// Types 1 and 2, traced through the construction lines and circles of the bend, so that for bend
// angles past 90 the outline takes the crossings the library's outline rule picks.
KXGroup* SideView(const Bend& b, bool mirrored)
{
    const double run = kRun * b.u;
    ItemPool items;
    GroupPool groups;
    KXEntity* top = rk::HorizontalAt(items, b.e);
    KXEntity* bottom = rk::HorizontalAt(items, -b.e);
    KXEntity* arcStart = rk::VerticalAt(items, -b.f);
    KXEntity* firstEnd = rk::VerticalAt(items, -b.f - run);
    KXEntity* origin = ductform::gen::NewXY(items, 0.0, 0.0);
    KXEntity* centre = ductform::gen::NewXY(items, b.k.x, b.k.y);
    if (!top || !bottom || !arcStart || !firstEnd || !origin || !centre)
        return nullptr;
    KXEntity* axis = items.Keep(KXMakeLine(origin, KXMakeAngle(180.0 - b.angleDeg), nullptr));
    KXEntity* outerEdge =
        axis ? items.Keep(KXMakeLine(axis, KXMakeLength(b.e), KXMakeText(L"R"))) : nullptr;
    KXEntity* innerEdge =
        axis ? items.Keep(KXMakeLine(axis, KXMakeLength(b.e), KXMakeText(L"L"))) : nullptr;
    KXEntity* radial = items.Keep(KXMakeLine(centre, KXMakeAngle(90.0 - b.angleDeg), nullptr));
    // A square bend's radial line is horizontal: its parallel goes below rather than right.
    KXEntity* secondEnd = radial
                              ? items.Keep(KXMakeLine(radial, KXMakeLength(run),
                                                      KXMakeText(b.angleDeg == 90.0 ? L"B" : L"R")))
                              : nullptr;
    if (!outerEdge || !innerEdge || !radial || !secondEnd)
        return nullptr;
    auto circle = [&](double radius, const wchar_t* sense) {
        return rk::SensedCircle(items, b.k.x, b.k.y, radius, sense);
    };
    KXSetDrawStyle(L"R", L"M");
    KXEntity* outer = circle(run + b.h, L"(CW)");
    KXEntity* inner = circle(run, L"(CW)");
    if (outer == nullptr || inner == nullptr)
        return nullptr;
    KXGroup* n1 = groups.Keep(
        KXMakeOutline(L"N1", firstEnd, top, arcStart, outer, outerEdge, secondEnd, nullptr));
    KXGroup* n2 = groups.Keep(
        KXMakeOutline(L"N2", firstEnd, bottom, arcStart, inner, innerEdge, secondEnd, nullptr));
    KXEntity* outer2 = circle(run + b.h, L"(CW)");
    KXEntity* inner2 = circle(run, L"(CCW)");
    if (outer2 == nullptr || inner2 == nullptr)
        return nullptr;
    KXGroup* n3 =
        groups.Keep(KXMakeOutline(L"N3", firstEnd, top, arcStart, outer2, outerEdge, secondEnd,
                                  innerEdge, radial, inner2, bottom, firstEnd, top, nullptr));
    KXGroup* visible = rk::JoinUpToNull(groups, {n1, n2});
    groups.Keep(visible);
    rk::FinishAll(mirrored ? TypeRelation::MirrorX : TypeRelation::Same, {visible, n3});
    if (visible != nullptr)
        KXSetMean(visible, kMeanOutline);
    if (n3 != nullptr)
        KXSetMean(n3, kMeanHiding);
    const double endY = mirrored ? -b.endCentre.y : b.endCentre.y;
    KXGroup* points =
        groups.Keep(rk::ConnectionList(items, {{-b.f - run, 0.0}, {b.endCentre.x, endY}}));
    return rk::JoinUpToNull(groups, {visible, n3, points});
}

// Types 5 and 6: the rails in plan from the first arm's end to the second arm's outer end corner.
KXGroup* Plan(const Bend& b, double c, bool mirrored)
{
    const double rail = rk::kRailWidth * b.u;
    const double x0 = -b.f - kRun * b.u;
    const double x1 = b.endOuter.x;
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(rk::Segment(items, L"N1", x0, c, x1, c));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", x0, c - rail, x1, c - rail));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", x0, -c, x1, -c));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", x0, -c + rail, x1, -c + rail));
    KXGroup* n5 = groups.Keep(
        rk::Through(items, L"N5", C{x0, c}, C{x1, c}, C{x1, c - rail}, C{x0, c - rail}, C{x0, c}));
    KXGroup* n6 = groups.Keep(rk::Through(items, L"N6", C{x0, -c}, C{x1, -c}, C{x1, -c + rail},
                                          C{x0, -c + rail}, C{x0, -c}));
    KXGroup* visible = rk::JoinStamped(groups, {n1, n2, n3, n4}, kMeanOutline);
    KXGroup* hiding = rk::JoinStamped(groups, {n5, n6}, kMeanHiding);
    KXGroup* points = groups.Keep(rk::ConnectionList(items, {{x0, 0.0}, {b.endCentre.x, 0.0}}));
    rk::FinishAll(mirrored ? TypeRelation::MirrorY : TypeRelation::Same, {visible, hiding, points});
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

// Types 3 and 4: the view along the first arm, built with x across the rack and the side view's
// heights, then turned a quarter to the plan's direction (type 3 clockwise).
KXGroup* EndView(const Bend& b, double c, bool type4)
{
    const double rail = rk::kRailWidth * b.u;
    const double yi = b.endInner.y;
    const double yMark = type4 ? -b.e : b.endOuter.y;
    ItemPool items;
    GroupPool groups;
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(rk::Segment(items, L"N1", -c, b.e, -c, yi));
    KXGroup* n2 = groups.Keep(rk::Segment(items, L"N2", -c + rail, b.e, -c + rail, yi));
    KXGroup* n3 = groups.Keep(rk::Segment(items, L"N3", c, b.e, c, yi));
    KXGroup* n4 = groups.Keep(rk::Segment(items, L"N4", c - rail, b.e, c - rail, yi));
    KXGroup* n5 = groups.Keep(rk::Segment(items, L"N5", -c, yMark, -c + rail, yMark));
    KXGroup* n6 = groups.Keep(rk::Segment(items, L"N6", c, yMark, c - rail, yMark));
    KXGroup* h1 = groups.Keep(rk::Through(items, L"N1", C{-c, b.e}, C{-c, yi}, C{-c + rail, yi},
                                          C{-c + rail, b.e}, C{-c, b.e}));
    KXGroup* h2 = groups.Keep(rk::Through(items, L"N2", C{c, b.e}, C{c, yi}, C{c - rail, yi},
                                          C{c - rail, b.e}, C{c, b.e}));
    KXGroup* visible = rk::JoinStamped(groups, {n1, n2, n3, n4, n5, n6}, kMeanOutline);
    KXGroup* hiding = rk::JoinStamped(groups, {h1, h2}, kMeanHiding);
    KXGroup* points = groups.Keep(rk::ConnectionList(items, {{0.0, 0.0}, {0.0, b.endCentre.y}}));
    rk::TurnAll(type4 ? 90.0 : 270.0, {visible, hiding, points});
    return rk::JoinUpToNull(groups, {visible, hiding, points});
}

std::int32_t Generate(std::uint32_t type, const double* record, KXGroup** out) noexcept
{
    const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJDF30");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return -1;
    const double width = f[0];
    const double height = f[1];
    const double angleDeg = f[4];
    // The half-angle's tangent runs away at 180 and the bend means nothing outside (0, 180).
    if (width <= 0.0 || height <= 0.0 || !(angleDeg > 0.0 && angleDeg < 180.0))
        return -1;
    const Bend b = MakeBend(height, angleDeg, ductform::ProjectFactor());
    KXGroup* list = nullptr;
    if (type <= 2)
        list = SideView(b, type == 2);
    else if (type <= 4)
        list = EndView(b, width / 2.0, type == 4);
    else
        list = Plan(b, width / 2.0, type == 6);
    return ductform::gen::LeaveFrame(list, out);
}

}  // namespace free_elbow
}  // namespace

std::int32_t LJDF30(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return free_elbow::Generate(type, record, result);
}
