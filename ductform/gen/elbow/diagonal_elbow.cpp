// LJD126: the rectangular 90-degree elbow with a rounded (or square) outer corner and one
// straight diagonal across its inner corner, between the ends of the arms' straight parts. The
// views along an arm draw the other arm from the side as a change between the two heights.
#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
namespace diagonal_elbow {

using namespace ductform::gen::elbow;
using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;

// Turns a flat array of twelve doubles into a plan (types 1 and 2) or a side view (types 3 to 6)
// of the elbow. Enter copies the array into a Record, replaces the radius marker and refuses sizes
// that cannot be drawn; Plan and View rely on those checks and do not repeat them. Plan traces a
// visible and a hiding outline and joins them with the connection points, while View picks its
// builders from two constant tables whose arguments come from Values. Draw and
// PlanDiagonalElbowView share Enter, so either can write the computed radius back into the
// caller's array.
constexpr double kComputeRadius = -99999.0;
// Index of r2 in the caller's array. It must agree with the f[9] that Enter puts into r2, or the
// computed radius would overwrite another field.
constexpr std::size_t kRadiusField = 9;

// The members stand in the order of the caller's array, because Enter fills them by position. l1
// and l2 run from the corner where the outer walls meet to each arm's end, ol1 and ol2 are the
// straight parts at those ends, and z2 is the height offset of arm 2.
struct Record {
    double w1, h1, w2, h2, ol1, ol2, z2, l1, l2, r2, f1, f2;
};

// The outer radius for the computed-value marker. The floor of 200 is a plain length, the same
// whatever the project unit.
double DefaultRadius(const Record& e)
{
    const double m = std::min(e.w1, e.w2);
    const double a = std::max(m / 2.0, 200.0) - e.ol2;
    // At angle zero the cosine is 1 and the sine and tangent are 0, so both branches come down to
    // a plus the smaller width. With w1 = 400, w2 = 300 and ol2 = 100, a is 200 - 100 = 100 and r
    // is 400.
    const double r = e.w1 >= e.w2 ? (a + e.w2) / std::cos(0.0) - std::tan(0.0) * (a + e.w1)
                                  : (a + e.w1 - std::sin(0.0) * (a + e.w2)) / std::cos(0.0);
    // The tangent of 45 degrees leaves r unchanged but for rounding. A long ol2 can make the
    // result negative, which Refused then turns down.
    return r / std::tan(0.7853981633974483);
}

// The tests follow the fields each view draws with, so a side view accepts a record whose unused
// sizes are zero. Writing !(x > 0.0) instead of x <= 0.0 also refuses a NaN. z2 is not tested and
// may have either sign.
bool Refused(const Record& e, std::uint32_t type)
{
    // The sums keep each straight part from running past the other arm's inner wall, where the
    // diagonal would turn back on itself; equality is allowed. The last two tests keep the outer
    // arc from starting inside a straight part.
    if (type <= 2)
        return !(e.w1 > 0.0) || !(e.w2 > 0.0) || e.r2 < 0.0 || !(e.l1 > 0.0) || !(e.l2 > 0.0) ||
               !(e.ol1 > 0.0) || !(e.ol2 > 0.0) || !(e.f1 > 0.0) || !(e.f2 > 0.0) ||
               e.ol1 + e.w2 > e.l1 || e.ol2 + e.w1 > e.l2 || e.r2 > e.l1 - e.ol1 ||
               e.r2 > e.l2 - e.ol2;
    // w1 < l2 keeps taper2, the length over which the height changes, above zero; the last branch
    // does the same for taper1 with w2 < l1.
    if (type <= 4)
        return !(e.w1 > 0.0) || !(e.h1 > 0.0) || !(e.h2 > 0.0) || !(e.l2 > 0.0) ||
               !(e.f1 > 0.0) || !(e.f2 > 0.0) || e.r2 < 0.0 || e.w1 >= e.l2;
    return !(e.h1 > 0.0) || !(e.w2 > 0.0) || !(e.h2 > 0.0) || !(e.l1 > 0.0) || !(e.f1 > 0.0) ||
           !(e.f2 > 0.0) || e.r2 < 0.0 || e.w2 >= e.l1;
}

KXGroup* Plan(const Record& e, std::uint32_t type)
{
    // The origin is where the arms' centre lines cross: arm 1 runs to the left and arm 2
    // downwards. With w1 = 400, w2 = 300, l1 = l2 = 800 and ol1 = ol2 = 100, xe1 is -650, xs1 is
    // -550, ye2 is -600 and ys2 is -500.
    const double hw1 = e.w1 / 2.0, hw2 = e.w2 / 2.0;
    const double xe1 = hw2 - e.l1, xs1 = xe1 + e.ol1;  // arm 1's end, end of its straight part
    const double ye2 = hw1 - e.l2, ys2 = ye2 + e.ol2;
    const bool arc = e.r2 != 0.0;
    // The outer sides reach the arc's ends; none is left when the arc starts at the straight
    // parts.
    const bool sides = !(e.r2 == e.l1 - e.ol1 && e.r2 == e.l2 - e.ol2);
    // Lies r2 inside both outer walls, so the arc meets them tangentially. A radius of 0 puts it
    // on the corner itself, and the two outer sides then meet there without an arc.
    const Xy centre{hw2 - e.r2, hw1 - e.r2};

    ItemPool items;
    GroupPool groups;
    // The groups after the arms: diagonal, outer sides, outer arc.
    auto corner = [&](std::vector<KXGroup*>& out, bool withSides) {
        out.push_back(TracePath(items, groups, L"N3", {{Vertex({xs1, -hw1}), Vertex({-hw2, ys2})}}));
        if (withSides)
            out.push_back(TracePath(items, groups, L"N4",
                                    {{Vertex({xs1, hw1}), Vertex({hw2 - e.r2, hw1})},
                                     {Vertex({hw2, ys2}), Vertex({hw2, hw1 - e.r2})}}));
        if (arc)
            out.push_back(TracePath(
                items, groups, L"N5",
                {{ArcFrom({hw2, hw1 - e.r2}, centre, e.r2, false), Vertex({hw2 - e.r2, hw1})}}));
    };
    std::vector<KXGroup*> drawn;
    // The style calls name no group; each one precedes the traces it is meant for, so moving a
    // trace across one would change its look.
    KXSetDrawStyle(L"R", L"M");
    drawn.push_back(TracePath(items, groups, L"N1",
                              {{Vertex({xe1, hw1 + e.f1}), Vertex({xe1, -(hw1 + e.f1)})},
                               {Vertex({xe1, hw1}), Vertex({xs1, hw1})},
                               {Vertex({xe1, -hw1}), Vertex({xs1, -hw1})}}));
    KXSetDrawStyle(L"R", L"IN");
    // The flange's second face, f1 inside the arm's end. It spans the duct's width only, while the
    // end line in N1 sticks out by f1 on both sides.
    drawn.push_back(TracePath(items, groups, L"N101",
                              {{Vertex({xe1 + e.f1, hw1}), Vertex({xe1 + e.f1, -hw1})}}));
    KXSetDrawStyle(L"R", L"M");
    drawn.push_back(TracePath(items, groups, L"N2",
                              {{Vertex({hw2 + e.f2, ye2}), Vertex({-(hw2 + e.f2), ye2})},
                               {Vertex({hw2, ye2}), Vertex({hw2, ys2})},
                               {Vertex({-hw2, ye2}), Vertex({-hw2, ys2})}}));
    KXSetDrawStyle(L"R", L"IN");
    drawn.push_back(TracePath(items, groups, L"N102",
                              {{Vertex({hw2, ye2 + e.f2}), Vertex({-hw2, ye2 + e.f2})}}));
    KXSetDrawStyle(L"R", L"M");
    corner(drawn, !arc || sides);

    std::vector<KXGroup*> masked;
    KXSetDrawStyle(L"R", L"IN");
    // The hiding outline leaves the flanges out: its end lines stop at the walls, so that together
    // with the corner groups it closes around the duct body.
    masked.push_back(TracePath(items, groups, L"N1",
                               {{Vertex({xe1, hw1}), Vertex({xe1, -hw1})},
                                {Vertex({xe1, hw1}), Vertex({xs1, hw1})},
                                {Vertex({xe1, -hw1}), Vertex({xs1, -hw1})}}));
    masked.push_back(TracePath(items, groups, L"N2",
                               {{Vertex({hw2, ye2}), Vertex({-hw2, ye2})},
                                {Vertex({hw2, ye2}), Vertex({hw2, ys2})},
                                {Vertex({-hw2, ye2}), Vertex({-hw2, ys2})}}));
    corner(masked, sides);

    auto join = [&](std::vector<KXGroup*>& parts) -> KXGroup* {
        // All parts are tested before the first join, so one failed trace gives up the whole
        // outline instead of leaving it partly joined.
        for (KXGroup* part : parts) {
            if (part == nullptr)
                return nullptr;
        }
        KXGroup* list = parts.front();
        for (std::size_t i = 1; i < parts.size(); ++i)
            KXJoinGroups(list, parts[i]);
        // The front part has become the head of the joined list. The parts are released first and
        // the list is then kept as one entry, so that it is not held twice.
        groups.Release(parts);
        return groups.Keep(list);
    };
    KXGroup* visible = join(drawn);
    KXGroup* mask = join(masked);
    if (visible == nullptr || mask == nullptr)
        return nullptr;
    // Type 2 is type 1 mirrored in the x axis. Both outlines must be flipped, and the connection
    // point of arm 2 changes sign to match: 600 instead of -600 in the example above.
    if (type == 2) {
        const KXEntity* xAxis = ductform::gen::NewAxis(items, true);
        if (xAxis == nullptr)
            return nullptr;
        KXMirrorGroup(visible, xAxis);
        KXMirrorGroup(mask, xAxis);
    }
    KXSetMean(visible, kMeanOutline);
    KXSetMean(mask, kMeanHiding);
    // Adding 0.0 turns a negative zero into a plain one.
    KXGroup* points = ductform::gen::JoinedConnections(groups, items, xe1, 0.0, 0.0,
                                                       (type == 2 ? -ye2 : ye2) + 0.0);
    if (points == nullptr)
        return nullptr;
    return ductform::gen::JoinPresent(groups, {visible, mask, points});
}

// The table rows name these members by pointer, so View has to fill every one before a row is
// used. zero lets a row pass a constant 0 where a builder expects an argument.
struct Values {
    double zero = 0.0;
    double w1, h1, w2, h2, f1, f2, z2, negZ2, l1, l2;
    double taper2, taper1;  // L2 - W1, L1 - W2
    double at2, at1;        // -(L2 - W1/2), -(L1 - W2/2)
};
using V = Values;

// The arm seen from the side; the other arm's end seen face-on lies at the origin (types 3, 4)
// or on arm 2's centre line (5, 6).
constexpr BodyRow<V> kBodyRows[] = {
    {3, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h2, &V::h1, &V::z2, &V::taper2, &V::w1, &V::f2}, 6, &V::at2, &V::z2, false, Front::Body},
    {3, AngleCase::Right, HeelCase::Zero, PartBuilder::Kink,
     {&V::h2, &V::h1, &V::z2, &V::taper2, &V::l2, &V::zero, &V::f2}, 7, &V::at2, &V::z2, false,
     Front::Body},
    {4, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h2, &V::h1, &V::z2, &V::taper2, &V::w1, &V::f2}, 6, &V::at2, &V::z2, true, Front::End},
    {4, AngleCase::Right, HeelCase::Zero, PartBuilder::Kink2,
     {&V::h2, &V::h1, &V::z2, &V::taper2, &V::l2, &V::zero, &V::f2}, 7, &V::at2, &V::z2, true,
     Front::End},
    {5, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend2,
     {&V::h1, &V::h2, &V::negZ2, &V::taper1, &V::w2, &V::f1}, 6, &V::at1, &V::zero, false,
     Front::End},
    {5, AngleCase::Right, HeelCase::Zero, PartBuilder::Kink2,
     {&V::h1, &V::h2, &V::negZ2, &V::taper1, &V::l1, &V::zero, &V::f1}, 7, &V::at1, &V::zero,
     false, Front::End},
    {6, AngleCase::Right, HeelCase::Positive, PartBuilder::Bend,
     {&V::h1, &V::h2, &V::negZ2, &V::taper1, &V::w2, &V::f1}, 6, &V::at1, &V::zero, true,
     Front::Body},
    {6, AngleCase::Right, HeelCase::Zero, PartBuilder::Kink,
     {&V::h1, &V::h2, &V::negZ2, &V::taper1, &V::l1, &V::zero, &V::f1}, 7, &V::at1, &V::zero,
     true, Front::Body},
};

// The end seen face-on is arm 1's in types 3 and 4 and arm 2's, raised by z2, in types 5 and 6.
// The number after each list is its count of arguments and must change with it.
constexpr EndRow<V> kEndRows[] = {
    {3, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {4, AngleCase::Right, PartBuilder::EndLines, {&V::w1, &V::h1, &V::f1}, 3, &V::zero, &V::zero},
    {5, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
    {6, AngleCase::Right, PartBuilder::EndLines, {&V::w2, &V::h2, &V::f2}, 3, &V::zero, &V::z2},
};

std::optional<TwoPartView> View(const Record& e, std::uint32_t type)
{
    Values v{};
    v.w1 = e.w1, v.h1 = e.h1, v.w2 = e.w2, v.h2 = e.h2, v.f1 = e.f1, v.f2 = e.f2;
    v.z2 = e.z2, v.negZ2 = -e.z2, v.l1 = e.l1, v.l2 = e.l2;
    v.taper2 = e.l2 - e.w1, v.taper1 = e.l1 - e.w2;
    // The same distances as ye2 and xe1 in Plan, so the arms' ends lie equally far from the origin
    // in plan and side view.
    v.at2 = -(e.l2 - e.w1 / 2.0), v.at1 = -(e.l1 - e.w2 / 2.0);
    // The outer radius only chooses the builders: rounded or kinked.
    const BodyRow<V>* bodyRow = FindBodyRow<V>(kBodyRows, type, true, e.r2);
    const EndRow<V>* endRow = FindEndRow<V>(kEndRows, type, true);
    std::optional<TwoPartView> view = ViewOfRows<V>(bodyRow, endRow, v);
    if (!view)
        return std::nullopt;
    // Types 4 and 6 look from the opposite side, so the far connection point changes sign. With l2
    // = 800 and w1 = 400, at2 is -600: type 3 puts arm 2's point at -600 and type 4 at 600, both
    // at height z2.
    const double sign = type == 4 || type == 6 ? -1.0 : 1.0;
    if (type <= 4)
        view->first = {0.0, 0.0}, view->second = {sign * v.at2, e.z2};
    else
        view->first = {sign * v.at1, 0.0}, view->second = {0.0, e.z2};
    return view;
}

// The entry of every type: the frame's steps, the default radius (written back) and the checks of
// the type. False when the call is refused.
bool Enter(std::uint32_t type, const double* record, KXGroup** out, Record& e)
{
    static const ductform::gen::FrameRow& row = *ductform::gen::FindFrameRow("LJD126");
    std::array<double, ductform::gen::kMaxRecordLength> f{};
    if (!ductform::gen::EnterFrame(row, type, record, out, f))
        return false;
    e = Record{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11]};
    // The marker is itself negative, so it has to be replaced before Refused runs. Any other
    // negative radius stays as given and is refused.
    if (e.r2 == kComputeRadius) {
        e.r2 = DefaultRadius(e);
        // The caller's record holds the radius used, also when the type then refuses.
        const_cast<double*>(record)[kRadiusField] = e.r2;
    }
    return !Refused(e, type);
}

std::int32_t Draw(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return DrawTwoPartElbow<Record>(
        type, result, [&](KXGroup** out, Record& e) { return Enter(type, record, out, e); },
        [&](const Record& e) { return Plan(e, type); },
        [&](const Record& e) { return View(e, type); });
}

}  // namespace diagonal_elbow
}  // namespace

// Gives the caller the view's data instead of a drawn group. It passes through the same Enter, so
// the record must be writable here too when it holds the radius marker.
bool ductform::gen::elbow::PlanDiagonalElbowView(std::uint32_t type, const double* record,
                                                 TwoPartView& view)
{
    return PlanTwoPartElbowView<diagonal_elbow::Record>(
        type, view,
        [&](KXGroup** out, diagonal_elbow::Record& e) {
            return diagonal_elbow::Enter(type, record, out, e);
        },
        [&](const diagonal_elbow::Record& e) { return diagonal_elbow::View(e, type); });
}

std::int32_t LJD126(std::uint32_t type, const double* record, KXGroup** result) noexcept
{
    return diagonal_elbow::Draw(type, record, result);
}
