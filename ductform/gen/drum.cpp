// LJD11T: the drum. A rectangular transition between two ends of different size whose sides
// bulge in plan: a straight collar with its flange at each end and, between the collars, side
// lines that are circular arcs in plan and straight in elevation. End 2's axis may be offset
// sideways and vertically; section shows both ends face-on.
#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/detail/end_pair.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/outline_union.h"
#include "ductform/gen/generators.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <cmath>

namespace {
namespace drum {

using ductform::gen::EndOutlines;
using ductform::gen::EndsOf;
using ductform::gen::EndTwoLines;
using ductform::gen::MakeEndOutlines;
using ductform::gen::UniteEndOutlines;
using ductform::gen::Clip;

using ductform::kMeanHiding;
using ductform::kMeanOutline;
using ductform::gen::GroupPool;
using ductform::gen::ItemPool;
using ductform::gen::JoinedConnections;
using ductform::gen::JoinMade;
using ductform::gen::JoinPresent;
using ductform::gen::NewAxis;
using ductform::gen::NewCircleAt;
using ductform::gen::NewXY;

// Draws one of six views of the fitting and returns one list holding the body, a hiding outline
// and the connection points. The exported function tests the record and calls Side for types 1, 2,
// 5 and 6 or Section for 3 and 4, which rely on those tests. A failed step returns null up the
// chain and ends as -1. Draw style is library state, so the order of style calls and outlines
// matters.
struct Drum {
    // Filled by position, so this order is the record's. l2 is the length from end face to end
    // face; l1 and len2 are the collars within it at ends 1 and 2.
    double w1, h1, w2, h2, s2, l2, l1, len2, z2, f1, f2;
};

bool Positive(double v)
{
    // The comparison alone would let infinity through; NaN, zero and negatives fail too.
    return std::isfinite(v) && v > 0.0;
}

// The side line from a to b: the straight segment when they lie level, else the arc that
// touches the collar line of the end lying farther out at its collar end (the centre straight
// above or below it) and passes through the other, followed counter-clockwise from `from` to
// `to`. tangentAtA: a is the end that lies farther out.
KXGroup* SideLine(ItemPool& items, const wchar_t* name, double ax, double ay, double bx, double by,
                  bool tangentAtA, bool fromA)
{
    KXEntity* a = NewXY(items, ax, ay);
    KXEntity* b = NewXY(items, bx, by);
    if (a == nullptr || b == nullptr)
        return nullptr;
    KXEntity* from = fromA ? a : b;
    KXEntity* to = fromA ? b : a;
    // Level ends must leave here, because the centre formula divides by ty - oy.
    if (ay == by)
        return KXMakeOutline(name, from, to, nullptr);
    // The centre lies on the vertical through the touching end, as far from the other end.
    const double tx = tangentAtA ? ax : bx;
    const double ty = tangentAtA ? ay : by;
    const double ox = tangentAtA ? bx : ax;
    const double oy = tangentAtA ? by : ay;
    // Solves (ty - cy)^2 = (tx - ox)^2 + (oy - cy)^2, which puts both ends on the circle. Touching
    // at (0, 5) and passing through (4, 3) gives cy = (25 - 9 - 16) / 4 = 0 and radius 5.
    const double cy = (ty * ty - oy * oy - (tx - ox) * (tx - ox)) / (2.0 * (ty - oy));
    KXEntity* circle = NewCircleAt(items, tx, cy, std::fabs(ty - cy));
    if (circle == nullptr)
        return nullptr;
    // Two arcs join the ends; with this option, swapping from and to would select the other one.
    KXSetArcOptions(circle, L"(CCW)");
    return KXMakeOutline(name, from, circle, to, nullptr);
}

// The upper side from B2u counter-clockwise to B1u; the lower side from B1l to B2l.
KXGroup* UpperSide(ItemPool& items, const wchar_t* name, double x1, double a1, double x2, double a2)
{
    // The higher end lies farther out.
    return SideLine(items, name, x2, a2, x1, a1, a2 > a1, true);
}

KXGroup* LowerSide(ItemPool& items, const wchar_t* name, double x1, double b1, double x2, double b2)
{
    // Outward is downward here, so the test is the reverse of the upper side's: b1 = -30 and b2 =
    // -20 touch at end 1.
    return SideLine(items, name, x1, b1, x2, b2, b1 < b2, true);
}

// Plan (types 1, 2) and elevation (5, 6).
KXGroup* Side(const Drum& r, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    auto p = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(p(x, y)); };
    const bool plan = type <= 2;
    const double a1 = (plan ? r.w1 : r.h1) / 2.0;
    const double a2 = (plan ? r.w2 : r.h2) / 2.0;
    const double e = plan ? r.s2 : r.z2;
    const double x1 = -r.l2 / 2.0;
    const double x2 = r.l2 / 2.0;
    // f1 is both the flange's depth along x and its upstand in N1. With l2 = 100, f1 = 5, l1 = 20
    // and a1 = 20, the end face at x = -50 runs from 25 to -25, this line is at -45 and the body
    // starts at -30.
    const double j1 = x1 + r.f1;  // connection lines
    const double j2 = x2 - r.f2;
    const double c1 = x1 + r.l1;  // where the collars meet the body
    const double c2 = x2 - r.len2;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = groups.Keep(KXMakeOutline(L"N1", p(x1, a1 + r.f1), p(x1, -(a1 + r.f1)), nullptr));
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", p(x2, e + a2 + r.f2), p(x2, e - (a2 + r.f2)), nullptr));
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", p(x1, a1), p(c1, a1), nullptr));
    KXGroup* n4 = groups.Keep(KXMakeOutline(L"N4", p(x1, -a1), p(c1, -a1), nullptr));
    KXGroup* n5 = groups.Keep(KXMakeOutline(L"N5", p(x2, e + a2), p(c2, e + a2), nullptr));
    KXGroup* n6 = groups.Keep(KXMakeOutline(L"N6", p(x2, e - a2), p(c2, e - a2), nullptr));
    if (!n1 || !n2 || !n3 || !n4 || !n5 || !n6)
        return nullptr;
    KXGroup* body = nullptr;
    if (plan) {
        // N10, N12, N11 and N13 form a closed counter-clockwise ring; each piece ends where the
        // next begins.
        KXGroup* n10 = groups.Keep(UpperSide(items, L"N10", c1, a1, c2, e + a2));
        KXGroup* n12 = groups.Keep(
            KXMakeOutline(L"N12", p(c1, a1), mark(j1, a1), p(j1, -a1), p(c1, -a1), nullptr));
        KXGroup* n11 = groups.Keep(LowerSide(items, L"N11", c1, -a1, c2, e - a2));
        KXGroup* n13 = groups.Keep(KXMakeOutline(L"N13", p(c2, e - a2), mark(j2, e - a2),
                                                 p(j2, e + a2), p(c2, e + a2), nullptr));
        // Set after the walls and not set back, so it also governs the hiding outline below.
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* joint1 = groups.Keep(KXMakeOutline(L"N1001", p(j1, a1), p(j1, -a1), nullptr));
        KXGroup* joint2 =
            groups.Keep(KXMakeOutline(L"N1002", p(j2, e - a2), p(j2, e + a2), nullptr));
        if (!n10 || !n12 || !n11 || !n13 || !joint1 || !joint2)
            return nullptr;
        body = JoinMade(groups, {n1, n2, n3, n4, n5, n6, n10, n12, joint1, n11, n13, joint2},
                        kMeanOutline);
    } else {
        KXGroup* n7 = groups.Keep(KXMakeOutline(L"N7", p(c1, a1), mark(j1, a1), p(j1, -a1),
                                                p(c1, -a1), p(c2, e - a2), mark(j2, e - a2),
                                                p(j2, e + a2), p(c2, e + a2), p(c1, a1), nullptr));
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* joint1 = groups.Keep(KXMakeOutline(L"N1001", p(j1, a1), p(j1, -a1), nullptr));
        KXGroup* joint2 =
            groups.Keep(KXMakeOutline(L"N1002", p(j2, e - a2), p(j2, e + a2), nullptr));
        if (!n7 || !joint1 || !joint2)
            return nullptr;
        body = JoinMade(groups, {n1, n2, n3, n4, n5, n6, n7, joint1, joint2}, kMeanOutline);
    }

    // The hiding outline, every point made again, in "R"/"IN".
    KXGroup* hiding = nullptr;
    if (plan) {
        KXGroup* upper = groups.Keep(UpperSide(items, L"N10", c1, a1, c2, e + a2));
        KXGroup* face1 = groups.Keep(
            KXMakeOutline(L"N12", p(c1, a1), p(j1, a1), p(j1, -a1), p(c1, -a1), nullptr));
        KXGroup* lower = groups.Keep(LowerSide(items, L"N11", c1, -a1, c2, e - a2));
        KXGroup* face2 = groups.Keep(KXMakeOutline(L"N13", p(c2, e - a2), p(j2, e - a2),
                                                   p(j2, e + a2), p(c2, e + a2), nullptr));
        if (!upper || !face1 || !lower || !face2)
            return nullptr;
        hiding = JoinMade(groups, {upper, face1, lower, face2}, kMeanHiding);
    } else {
        KXEntity* start = p(j1, a1);
        hiding = JoinMade(
            groups,
            {KXMakeOutline(L"N10", start, p(j1, -a1), p(c1, -a1), p(c2, e - a2), p(j2, e - a2),
                           p(j2, e + a2), p(c2, e + a2), p(c1, a1), start, nullptr)},
            kMeanHiding);
    }
    if (body == nullptr || hiding == nullptr)
        return nullptr;
    // Type 2 reverses y and type 6 reverses x. The body is centred on x = 0, so in type 6 end 1
    // lands exactly at x2.
    if (type == 2 || type == 6) {
        const KXEntity* axis = NewAxis(items, type == 2);
        if (axis == nullptr)
            return nullptr;
        KXMirrorGroup(body, axis);
        KXMirrorGroup(hiding, axis);
    }
    // These points are written already mirrored and must follow any change to the mirroring. With
    // l2 = 100 and an offset of 20, type 1 gives (-50, 0) and (50, 20), type 2 (-50, 0) and (50,
    // -20), type 6 (50, 0) and (-50, 20).
    KXGroup* connections = type == 6   ? JoinedConnections(groups, items, x2, 0.0, x1, e)
                           : type == 2 ? JoinedConnections(groups, items, x1, 0.0, x2, -e)
                                       : JoinedConnections(groups, items, x1, 0.0, x2, e);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// Consumes its argument: the group is freed whether or not chaining succeeds, so callers may use
// only the returned head.
KXGroup* Chained(KXGroup* group)
{
    KXGroup* last = group != nullptr ? KXChainGroup(group) : nullptr;
    KXFreeGroupAll(&group);
    return last != nullptr ? last->head : nullptr;
}

// The silhouette of both ends with their flanges, end 1 on the origin.
KXGroup* Silhouette(const Drum& r, std::uint32_t type)
{
    EndOutlines outlines;
    if (!MakeEndOutlines(EndsOf(r), type, r.f1, outlines))
        return nullptr;
    if (type == 3)
        return UniteEndOutlines(outlines);
    // Seen from end 1's side the outlines are chained as they come, without clipping.
    KXJoinGroups(outlines.endTwo, outlines.flangeEdge);
    KXGroup* ends = Chained(outlines.endTwo->head);
    if (ends == nullptr) {
        // endOne has not been joined to the chained list yet, so it must be released separately
        // here.
        KXFreeGroupAll(&outlines.endOne);
        return nullptr;
    }
    KXJoinGroups(ends, outlines.endOne);
    return Chained(ends->head);
}

// Section (types 3, 4): end 1 on (0, -Z2) and end 2 on (+-S2, 0).
KXGroup* Section(const Drum& r, std::uint32_t type)
{
    ItemPool items;
    GroupPool groups;
    KXGroup* endOne = nullptr;
    KXGroup* unused = nullptr;
    KXMakeEndLines(r.w1, r.h1, r.f1, &endOne, &unused);
    KXFreeGroupAll(&unused);
    // Handed to the pool before the null test below, so an early return leaves it in the pool's
    // charge.
    groups.Keep(endOne);
    KXGroup* endTwo = nullptr;
    KXGroup* endTwoOutline = nullptr;
    EndTwoLines(EndsOf(r), type, r.f2, &endTwo, &endTwoOutline);
    groups.Keep(endTwo);
    groups.Keep(endTwoOutline);
    if (endOne == nullptr || endTwo == nullptr || endTwoOutline == nullptr)
        return nullptr;
    KXGroup* body = nullptr;
    if (type == 3) {
        // Type 3 draws end 2 whole and brings in end 1 only through this clip against end 2's
        // outline; type 4 joins both ends unclipped.
        KXGroup* behind = groups.Keep(Clip(endTwoOutline, endOne, 0, nullptr));
        body = JoinMade(groups, {endTwo, behind}, kMeanOutline);
    } else {
        body = JoinMade(groups, {endOne, endTwo}, kMeanOutline);
        const KXEntity* axis = NewAxis(items, false);
        if (body == nullptr || axis == nullptr)
            return nullptr;
        KXMirrorGroup(body, axis);
    }
    if (body == nullptr)
        return nullptr;
    // Everything is built with end 1 on the origin, then lowered by z2. With s2 = 30 and z2 = 20,
    // end 2 goes from (30, 20) to (30, 0) and end 1 to (0, -20).
    KXMoveGroup(1, body, 0.0, -r.z2);
    KXGroup* hiding = JoinMade(groups, {Silhouette(r, type)}, kMeanHiding);
    if (hiding == nullptr)
        return nullptr;
    // The hiding outline needs the same mirror and shift as the body, or the two would no longer
    // coincide.
    if (type == 4) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis == nullptr)
            return nullptr;
        KXMirrorGroup(hiding, axis);
    }
    KXMoveGroup(1, hiding, 0.0, -r.z2);
    KXGroup* connections =
        JoinedConnections(groups, items, 0.0, -r.z2, type == 3 ? r.s2 : -r.s2, 0.0);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

}  // namespace drum
}  // namespace

extern "C" DUCTFORM_API std::int32_t LJD11T(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    if (result == nullptr)
        return -1;
    *result = nullptr;
    KXSetDrawStyle(L"R", L"M");
    if (record == nullptr)
        return -1;
    // Eleven values are read before any is tested, so the record must hold at least that many.
    const drum::Drum r{record[0], record[1], record[2], record[3], record[4], record[5],
                       record[6], record[7], record[8], record[9], record[10]};
    const double limit = ductform::gen::SizeLimit();
    // A NaN size passes these comparisons, since each is false for it, and is refused by Positive
    // below.
    if (r.w1 > limit || r.h1 > limit || r.w2 > limit || r.h2 > limit || type < 1 || type > 6)
        return -1;
    using drum::Positive;
    if (!Positive(r.w1) || !Positive(r.w2) || !Positive(r.h1) || !Positive(r.h2) ||
        !Positive(r.f1) || !Positive(r.f2))
        return -1;
    KXGroup* list = nullptr;
    if (type == 3 || type == 4) {
        if (!std::isfinite(r.s2) || !std::isfinite(r.z2))
            return -1;
        list = drum::Section(r, type);
    } else {
        // Only the offset this view uses is tested; a plan is not refused for a bad z2, nor an
        // elevation for a bad s2.
        const double offset = type <= 2 ? r.s2 : r.z2;
        if (!Positive(r.l2) || !Positive(r.l1) || !Positive(r.len2) || !std::isfinite(offset))
            return -1;
        const bool firstLong = r.f1 > r.l1;
        const bool secondLong = r.f2 > r.len2;
        // A plan is refused when either flange is deeper than its collar, an elevation only when
        // both are. With f1 = 30, l1 = 20, f2 = 30 and len2 = 50, types 1 and 2 fail while 5 and 6
        // go on, their connection line at end 1 lying 10 beyond the collar.
        if (type <= 2 ? (firstLong || secondLong) : (firstLong && secondLong))
            return -1;
        list = drum::Side(r, type);
    }
    // The result was set to null on entry, so a refusal here leaves the caller with null and not
    // an old pointer.
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}
