// LJD127 and LJD127K: the rectangular elbow whose bend is made of two or three pieces joined by
// flanges. Both names draw the same list and write the same field for every record: one routine
// serves both.
#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace {
namespace jointed_elbow {

using namespace ductform::gen::elbow;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

constexpr double kComputeHeel = -99999.0;
constexpr std::size_t kHeelField = 9;

struct Record {
    double w1, h1, w2, h2, l1, l2, r2, a2, z2, or2, f1, f2, pieces;
    double r = 0.0;  // the throat radius drawn
};

constexpr double Rad(double deg)
{
    return deg * (std::numbers::pi / 180.0);
}

// The throat radius of the bend angle: 25 short of the nominal one at a right angle, else
// shortened by the arc length the outlet's straight part takes up.
double ThroatRadius(const Record& e)
{
    if (e.a2 == 90.0)
        return e.r2 - 25.0;
    return (e.r2 * 2.0 * std::numbers::pi / (360.0 / e.a2) - 2.0 * e.l2) * (360.0 / e.a2) /
           std::numbers::pi * 0.5;
}

// The heel radius for the computed-value marker.
double ComputedHeel(const Record& e)
{
    const double b = Rad(90.0 - e.a2);
    const double half = std::tan(Rad(e.a2 / 2.0));
    if (e.w1 >= e.w2)
        return ((e.r + e.w2) / std::cos(b) - std::tan(b) * (e.r + e.w1)) / half;
    return ((e.r + e.w1) - std::sin(b) * (e.r + e.w2)) / std::cos(b) / half;
}

// ---- plan ----

// Where a line through base along dir meets the heel: on arm 1's outer wall when it crosses
// the heel's chord left of the chord's first end, on arm 2's outer wall right of its second,
// else on the heel arc (the upper crossing).
Xy HeelMeeting(Xy base, Xy dir, const Record& e, Xy hc)
{
    const double w1 = e.w1 / 2.0, w2 = e.w2 / 2.0;
    // The chord from (w2 - or2, w1) to (w2, w1 - or2): x + y = w1 + w2 - or2.
    const double t = (w1 + w2 - e.or2 - base.x - base.y) / (dir.x + dir.y);
    const double cx = base.x + t * dir.x;
    if (cx < w2 - e.or2) {
        const double u = (w1 - base.y) / dir.y;
        return {base.x + u * dir.x, w1};
    }
    if (cx > w2) {
        const double u = (w2 - base.x) / dir.x;
        return {w2, base.y + u * dir.y};
    }
    const double ex = base.x - hc.x, ey = base.y - hc.y;
    const double b = ex * dir.x + ey * dir.y;
    const double disc = std::max(0.0, b * b - (ex * ex + ey * ey) + e.or2 * e.or2);
    const double u = -b + std::sqrt(disc);
    return {base.x + u * dir.x, base.y + u * dir.y};
}

KXGroup* Plan(const Record& e, std::uint32_t type)
{
    if (!(e.w1 > 0.0) || !(e.w2 > 0.0) || e.a2 != 90.0 || e.f1 > e.l1 || e.f2 > e.l2 ||
        e.pieces < 2.0 || e.pieces > 3.0)
        return nullptr;
    // Between 2 and 3 pieces there is no rule for the joints.
    if (e.pieces != 2.0 && e.pieces != 3.0)
        return nullptr;
    if (e.r < 0.0 || e.or2 < 0.0)
        return nullptr;
    const double w1 = e.w1 / 2.0, w2 = e.w2 / 2.0;
    const bool throat = e.r > 0.0, heel = e.or2 > 0.0;
    const Xy tc{-w2 - e.r, -w1 - e.r};
    const Xy hc{w2 - e.or2, w1 - e.or2};
    double x1 = -w2 - e.r, y2 = -w1 - e.r;
    if (heel && w2 - e.or2 <= x1)
        x1 = w2 - e.or2;
    if (heel && w1 - e.or2 <= y2)
        y2 = w1 - e.or2;
    const double e1 = x1 - e.l1, k1 = e1 + e.f1;
    const double e2 = y2 - e.l2, k2 = e2 + e.f2;

    ItemPool items;
    GroupPool groups;
    auto body = [&](const wchar_t* name) {
        PathRun run{Vertex({e1, w1})};
        if (heel) {
            run.push_back(ArcFrom({hc.x, w1}, hc, e.or2, true));
            run.push_back(Vertex({w2, hc.y}));
        } else {
            run.push_back(Vertex({w2, w1}));
        }
        run.push_back(Vertex({w2, e2}));
        run.push_back(Vertex({-w2, e2}));
        if (throat) {
            run.push_back(ArcFrom({-w2, tc.y}, tc, e.r, false));
            run.push_back(Vertex({tc.x, -w1}));
        } else {
            run.push_back(Vertex({-w2, -w1}));
        }
        run.push_back(Vertex({e1, -w1}));
        run.push_back(Vertex({e1, w1}));
        return TracePath(items, groups, name, {run});
    };
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = TracePath(items, groups, L"N1",
                            {{Vertex({e1, w1}), Vertex({e1, w1 + e.f1})},
                             {Vertex({e1, -w1}), Vertex({e1, -w1 - e.f1})}});
    const PathRun outer2{Vertex({w2, e2}), Vertex({w2 + e.f2, e2})};
    const PathRun inner2{Vertex({-w2, e2}), Vertex({-w2 - e.f2, e2})};
    const bool joints = throat && heel;
    KXGroup* n2 = joints ? TracePath(items, groups, L"N2", {outer2, inner2})
                         : TracePath(items, groups, L"N2", {inner2, outer2});
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* n3 = TracePath(items, groups, L"N3",
                            {{Vertex({k1, w1}), Vertex({k1, -w1})},
                             {Vertex({-w2, k2}), Vertex({w2, k2})}});
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n4 = body(L"N4");
    std::vector<KXGroup*> parts{n1, n2, n3, n4};
    if (joints) {
        const int count = e.pieces == 2.0 ? 1 : 2;
        for (int k = 1; k <= count; ++k) {
            const double theta = count == 1 ? 45.0 : 30.0 * k;
            const Xy d{std::cos(Rad(theta)), std::sin(Rad(theta))};
            const Xy across{-d.y, d.x};  // towards the line's "A" side
            const Xy inner{tc.x + (e.r - e.f1) * d.x, tc.y + (e.r - e.f1) * d.y};
            const Xy meet = HeelMeeting(tc, d, e, hc);
            const Xy outer{meet.x + e.f1 * d.x, meet.y + e.f1 * d.y};
            parts.push_back(TracePath(items, groups, k == 1 ? L"N5" : L"N6",
                                      {{Vertex(inner), Vertex(outer)}}));
            // The joint's flange faces, where they cross the throat arc.
            if (e.f1 < e.r) {
                const double along = std::sqrt(e.r * e.r - e.f1 * e.f1);
                for (double side : {1.0, -1.0}) {
                    const Xy base{tc.x + side * e.f1 * across.x, tc.y + side * e.f1 * across.y};
                    const Xy from{base.x + along * d.x, base.y + along * d.y};
                    KXSetDrawStyle(L"R", L"IN");
                    parts.push_back(TracePath(items, groups, L"N6",
                                              {{Vertex(from), Vertex(HeelMeeting(base, d, e, hc))}}));
                    KXSetDrawStyle(L"R", L"M");
                }
            }
        }
    }
    KXGroup* visible = nullptr;
    for (KXGroup* part : parts) {
        if (part == nullptr)
            continue;
        visible = visible == nullptr ? part : KXJoinGroups(visible, part);
    }
    groups.Release(parts);
    return FinishPlan(
        items, groups, type, groups.Keep(visible), [&] { return body(L"N1"); }, {e1, 0.0},
        {0.0, (type == 2 ? -e2 : e2) + 0.0});
}

// ---- views ----

struct Values {
    double zero = 0.0;
    double w1, h1, w2, h2, f1, f2, z2, negZ2;
    double rL2, rL1, l1w2r;       // r + L2, r + L1, L1 + W2 + r
    double cW2, cF2, d;           // c W2, c F2, D
    double sW2, sF2, run, dl1, tail;  // s W2, s F2, s r + L1 + c L2, d + L1, s W2 + run - (d + L1)
    double arm3, arm5;            // -(w1 + r + L2) or -(c w2 + w1 + D); -(w2 + r + L1) or -(K + L1)
    double endAt, negEndAt;       // dx and -dx
};
using V = Values;

constexpr BodyRow<V> kBodyRows[] = {
    {3, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h2, &V::h1, &V::z2, &V::rL2, &V::w1, &V::f2}, 6, &V::arm3, &V::z2, false, Front::Body},
    {3, AngleCase::Right, HeelCase::Zero, PartBuilder::Square,
     {&V::h2, &V::h1, &V::z2, &V::rL2, &V::w1, &V::f2}, 6, &V::arm3, &V::z2, false, Front::Body},
    {3, AngleCase::Other, HeelCase::Positive, PartBuilder::Clipped,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::d, &V::w1, &V::cF2}, 8, &V::arm3, &V::z2,
     false, Front::Body},
    {3, AngleCase::Other, HeelCase::Zero, PartBuilder::ClippedSquare,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::d, &V::w1, &V::cF2}, 8, &V::arm3, &V::z2,
     false, Front::Body},
    {4, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h2, &V::h1, &V::z2, &V::rL2, &V::w1, &V::f2}, 6, &V::arm3, &V::z2, true, Front::End},
    {4, AngleCase::Right, HeelCase::Zero, PartBuilder::Square2,
     {&V::h2, &V::h1, &V::z2, &V::rL2, &V::w1, &V::f2}, 6, &V::arm3, &V::z2, true, Front::End},
    {4, AngleCase::Other, HeelCase::Positive, PartBuilder::Clipped2,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::d, &V::w1, &V::cF2}, 8, &V::arm3, &V::z2,
     true, Front::End},
    {4, AngleCase::Other, HeelCase::Zero, PartBuilder::ClippedSquare2,
     {&V::h2, &V::h1, &V::z2, &V::f2, &V::cW2, &V::d, &V::w1, &V::cF2}, 8, &V::arm3, &V::z2,
     true, Front::End},
    {5, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h1, &V::h2, &V::negZ2, &V::rL1, &V::w2, &V::f1}, 6, &V::arm5, &V::zero, false,
     Front::End},
    {5, AngleCase::Right, HeelCase::NotPositive, PartBuilder::Kink2,
     {&V::h1, &V::h2, &V::negZ2, &V::rL1, &V::l1w2r, &V::zero, &V::f1}, 7, &V::arm5, &V::zero,
     false, Front::End},
    {5, AngleCase::Other, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h1, &V::h2, &V::negZ2, &V::run, &V::sW2, &V::f1}, 6, &V::arm5, &V::zero, false,
     Front::End},
    {5, AngleCase::Other, HeelCase::NotPositive, PartBuilder::Kink2,
     {&V::h1, &V::h2, &V::negZ2, &V::run, &V::dl1, &V::tail, &V::f1}, 7, &V::arm5, &V::zero,
     false, Front::End},
    {6, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h1, &V::h2, &V::negZ2, &V::rL1, &V::w2, &V::f1}, 6, &V::arm5, &V::zero, true,
     Front::Body},
    {6, AngleCase::Right, HeelCase::NotPositive, PartBuilder::Kink,
     {&V::h1, &V::h2, &V::negZ2, &V::rL1, &V::l1w2r, &V::zero, &V::f1}, 7, &V::arm5, &V::zero,
     true, Front::Body},
    {6, AngleCase::Other, HeelCase::Positive, PartBuilder::Bend,
     {&V::h1, &V::h2, &V::negZ2, &V::run, &V::sW2, &V::f1}, 6, &V::arm5, &V::zero, true,
     Front::Body},
    {6, AngleCase::Other, HeelCase::NotPositive, PartBuilder::Kink,
     {&V::h1, &V::h2, &V::negZ2, &V::run, &V::dl1, &V::tail, &V::f1}, 7, &V::arm5, &V::zero,
     true, Front::Body},
};

constexpr EndRow<V> kEndRows[] = {
    {3, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {3, AngleCase::Other, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {4, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {4, AngleCase::Other, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {5, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
    {5, AngleCase::Other, PartBuilder::EndFace, {&V::sW2, &V::h2, &V::f2, &V::sF2}, 4, &V::endAt,
     &V::z2},
    {6, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
    {6, AngleCase::Other, PartBuilder::EndFace, {&V::sW2, &V::h2, &V::f2, &V::sF2}, 4,
     &V::negEndAt, &V::z2},
};

std::optional<TwoPartView> View(Record e, std::uint32_t type)
{
    const bool right = e.a2 == 90.0;
    const double b = Rad(90.0 - e.a2);
    const double c = std::sin(b), s = std::cos(b);
    const double w1 = e.w1 / 2.0, w2 = e.w2 / 2.0;
    // K is taken with the throat radius before it is derived from the heel.
    const double kk = (w2 + e.r) / std::cos(b) - std::tan(b) * (w1 + e.r);
    if (type <= 4) {
        if (!(e.w1 > 0.0) || !(e.h1 > 0.0) || !(e.w2 > 0.0) || !(e.h2 > 0.0) || !(e.a2 > 0.0) ||
            e.a2 > 90.0 || e.r < 0.0)
            return std::nullopt;
    } else if (!(kk + e.l1 > 0.0)) {
        return std::nullopt;
    }
    if (e.r == 0.0) {
        const double compared = type == 5 ? e.w2 : e.w1;
        const double taken = type == 4 || type == 5 ? e.w2 : e.w1;
        if (e.or2 >= compared)
            e.r = e.or2 - taken;
    }
    Values v{};
    v.w1 = e.w1, v.h1 = e.h1, v.w2 = e.w2, v.h2 = e.h2, v.f1 = e.f1, v.f2 = e.f2;
    v.z2 = e.z2, v.negZ2 = -e.z2;
    v.rL2 = e.r + e.l2, v.rL1 = e.r + e.l1, v.l1w2r = e.l1 + e.w2 + e.r;
    v.cW2 = c * e.w2, v.cF2 = c * e.f2;
    v.d = std::sin(Rad(e.a2)) * e.l2 + e.r - std::cos(Rad(e.a2)) * e.r - c * e.w2;
    v.sW2 = s * e.w2, v.sF2 = s * e.f2;
    v.run = s * e.r + e.l1 + c * e.l2;
    // The heel corner's distance from the vertical through the throat corner, in plan.
    const double corners = std::fabs((e.w2 - std::cos(Rad(e.a2)) * e.w1) / std::sin(Rad(e.a2)));
    v.dl1 = corners + e.l1;
    v.tail = v.sW2 + v.run - v.dl1;
    v.arm3 = right ? -(w1 + e.r + e.l2) : -(c * w2 + w1 + v.d);
    v.arm5 = right ? -(w2 + e.r + e.l1) : -(kk + e.l1);
    v.endAt = s * w2 + c * e.l2 + s * e.r - kk;
    v.negEndAt = -v.endAt;

    const BodyRow<V>* bodyRow = FindBodyRow<V>(kBodyRows, type, right, e.or2);
    const EndRow<V>* endRow = FindEndRow<V>(kEndRows, type, right);
    // A heel radius below 0 chooses no body in types 3 and 4.
    std::optional<TwoPartView> view = ViewOfRows<V>(bodyRow, endRow, v);
    if (!view)
        return std::nullopt;
    const double sign = type == 4 || type == 6 ? -1.0 : 1.0;
    if (type <= 4) {
        view->first = {0.0, 0.0};
        view->second = {sign * v.arm3, e.z2};
    } else {
        view->first = {sign * v.arm5, 0.0};
        view->second = {right ? 0.0 : sign * v.endAt, e.z2};
    }
    return view;
}

// The entry of every type: the frame's steps, the angle of the views along arm 2, the throat
// radius and the computed heel, written back. False when the call is refused.
bool Enter(const ductform::gen::FrameRow& row, std::uint32_t type, const double* record,
           KXGroup** out, Record& e)
{
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return false;
    e = Record{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11], f[12]};
    // The views along arm 2 check no angle of their own; outside (0, 90] the throat radius and
    // the computed heel divide by zero.
    if ((type == 5 || type == 6) && !(e.a2 > 0.0 && e.a2 <= 90.0))
        return false;
    e.r = ThroatRadius(e);
    if (e.or2 == kComputeHeel) {
        e.or2 = ComputedHeel(e);
        // The caller's record holds the heel radius used, also when the type then refuses.
        const_cast<double*>(record)[kHeelField] = e.or2;
    }
    return true;
}

std::int32_t Draw(const ductform::gen::FrameRow& row, std::uint32_t type, const double* record,
                  KXGroup** result) noexcept
{
    return DrawTwoPartElbow<Record>(
        type, result, [&](KXGroup** out, Record& e) { return Enter(row, type, record, out, e); },
        [&](const Record& e) { return Plan(e, type); },
        [&](const Record& e) { return View(e, type); });
}

}  // namespace jointed_elbow
}  // namespace

bool ductform::gen::elbow::PlanJointedElbowView(std::uint32_t type, const double* record,
                                                TwoPartView& view)
{
    const FrameRow* row = FindFrameRow("LJD127");
    return row != nullptr &&
           PlanTwoPartElbowView<jointed_elbow::Record>(
               type, view,
               [&](KXGroup** out, jointed_elbow::Record& e) {
                   return jointed_elbow::Enter(*row, type, record, out, e);
               },
               [&](const jointed_elbow::Record& e) { return jointed_elbow::View(e, type); });
}

std::int32_t LJD127(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD127");
    return jointed_elbow::Draw(row, type, record, result);
}

std::int32_t LJD127K(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD127K");
    return jointed_elbow::Draw(row, type, record, result);
}
