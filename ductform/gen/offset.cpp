// LJD112 and LJD11E: the rectangular offset. A straight collar with its flange at each end and
// between them an S of two opposite bends, so that end 2's axis runs parallel to end 1's but
// displaced. LJD112 bends in plan (sideways offset), LJD11E in elevation (vertical offset); the
// view that shows the bends draws each long edge as straight runs, two arcs and their common
// tangent, the other side view draws straight slanted edges, and section shows both ends face-on.
#include "ductform/gen/detail/end_pair.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/generators.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace {
namespace offset {

using ductform::gen::EndPairSection;
using ductform::gen::EndsOf;

using ductform::kMeanConnection;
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

constexpr double kDefaultRadius = -99999.0;

struct Record {
    double w1, h1, w2, h2, sl1, sl2, r1, r2, ll2, s2, z2, f1, f2;
};

// The record in the roles of one generator: A the sizes and E the offset in the bend plane, B
// and G those of the straight view; the radii after the prologue.
struct Plan {
    bool vertical;  // LJD11E: bends in elevation
    Record rec;
    double a1, a2, e, b1, b2, g;
    double r1, r2, big1, big2;  // inner and outer radii
    double x1, x2;
};

// Up to this many items make one outline; the list ends at its first null.
using Items = std::array<KXEntity*, 24>;

KXGroup* OutlineOf(const wchar_t* name, const Items& items)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return KXMakeOutlineList(name, {items[I]...});
    }
    (std::make_index_sequence<std::tuple_size_v<Items>>{});
}

// One long edge of the bend view from (X1, y1) to (X2, y2): the circles of its two arcs and
// their common tangent, or nothing for a level edge.
struct Edge {
    double y1 = 0, y2 = 0;
    bool level = true;
    bool rising = false;
    bool touching = false;
    double cx1 = 0, cy1 = 0, rho1 = 0;
    double cx2 = 0, cy2 = 0, rho2 = 0;
    KXEntity* tangent = nullptr;
};

// The edge's arcs and tangent; false when its circles overlap (or an item cannot be made).
bool PlanEdge(const Plan& p, ItemPool& items, bool upper, double y1, double y2, Edge& edge)
{
    edge.y1 = y1;
    edge.y2 = y2;
    edge.level = y1 == y2;
    if (edge.level)
        return true;
    edge.rising = y2 > y1;
    const double s = edge.rising ? 1.0 : -1.0;
    // A rising upper edge and a falling lower edge take the inside of bend 1 and the outside of
    // bend 2; the other two the reverse.
    const bool innerFirst = upper == edge.rising;
    edge.rho1 = innerFirst ? p.r1 : p.big1;
    edge.rho2 = innerFirst ? p.big2 : p.r2;
    edge.cx1 = p.x1 + p.rec.sl1;
    edge.cy1 = y1 + s * edge.rho1;
    edge.cx2 = p.x2 - p.rec.sl2;
    edge.cy2 = y2 - s * edge.rho2;
    KXEntity* c1 = NewCircleAt(items, edge.cx1, edge.cy1, edge.rho1);
    KXEntity* c2 = NewCircleAt(items, edge.cx2, edge.cy2, edge.rho2);
    if (c1 == nullptr || c2 == nullptr)
        return false;
    const double d = KXDistancePoints(c1, c2);
    const double reach = edge.rho1 + edge.rho2;
    if (d < reach)
        return false;
    edge.touching = d == reach;
    if (!edge.touching) {
        edge.tangent = items.Keep(
            KXMakeLineTan2C(c1, c2, edge.rising ? L"B" : L"A", edge.rising ? L"A" : L"B"));
        if (edge.tangent == nullptr)
            return false;
    }
    return true;
}

KXEntity* Horizontal(ItemPool& items, double y)
{
    return items.Keep(KXMakeLine(KXMakeYCoord(y), nullptr, nullptr));
}

KXEntity* Vertical(ItemPool& items, double x)
{
    return items.Keep(KXMakeLine(KXMakeXCoord(x), nullptr, nullptr));
}

// Appends the items of the edge from the line y = y1 to the line y = y2 (reversed: from y2 to
// y1, each arc in the opposite sense); fresh circles each time, since an outline takes the
// sense off a circle it follows. False when an item cannot be made.
bool AppendEdge(ItemPool& items, const Edge& edge, bool reversed, Items& out, std::size_t& n)
{
    KXEntity* from = Horizontal(items, reversed ? edge.y2 : edge.y1);
    if (from == nullptr)
        return false;
    out[n++] = from;
    if (!edge.level) {
        KXEntity* c1 = NewCircleAt(items, edge.cx1, edge.cy1, edge.rho1);
        KXEntity* c2 = NewCircleAt(items, edge.cx2, edge.cy2, edge.rho2);
        if (c1 == nullptr || c2 == nullptr)
            return false;
        // Travelling from end 1: a rising edge turns left then right, a falling one the reverse.
        const bool firstCcw = edge.rising != reversed;
        KXSetArcOptions(c1, firstCcw ? L"(CCW)" : L"(CW)");
        KXSetArcOptions(c2, firstCcw ? L"(CW)" : L"(CCW)");
        out[n++] = reversed ? c2 : c1;
        if (!edge.touching)
            out[n++] = edge.tangent;
        out[n++] = reversed ? c1 : c2;
        KXEntity* to = Horizontal(items, reversed ? edge.y1 : edge.y2);
        if (to == nullptr)
            return false;
        out[n++] = to;
    }
    return true;
}

// The edge as one named outline from the end-1 face to the end-2 face.
KXGroup* EdgeOutline(const Plan& p, ItemPool& items, const wchar_t* name, const Edge& edge)
{
    Items list{};
    std::size_t n = 0;
    list[n++] = Vertical(items, p.x1);
    if (list[0] == nullptr || !AppendEdge(items, edge, false, list, n))
        return nullptr;
    list[n] = Vertical(items, p.x2);
    if (list[n] == nullptr)
        return nullptr;
    return OutlineOf(name, list);
}

// The view that shows the bends.
KXGroup* BendView(const Plan& p, bool even)
{
    const Record& r = p.rec;
    if (!(p.a1 > 0.0) || !(p.a2 > 0.0) || !(r.ll2 > 0.0) || !(r.sl1 > 0.0) || !(r.sl2 > 0.0) ||
        r.sl1 < r.f1 || r.sl2 < r.f2 || !(p.r1 > 0.0) || !(p.r2 > 0.0))
        return nullptr;
    ItemPool items;
    GroupPool groups;
    auto pt = [&](double x, double y) { return NewXY(items, x, y); };
    const double t1 = p.a1 / 2.0;
    const double u1 = -p.a1 / 2.0;
    const double t2 = p.e + p.a2 / 2.0;
    const double u2 = p.e - p.a2 / 2.0;
    const double c1 = p.x1 + r.f1;
    const double c2 = p.x2 - r.f2;

    Edge upper;
    Edge lower;
    if (!PlanEdge(p, items, true, t1, t2, upper) || !PlanEdge(p, items, false, u1, u2, lower))
        return nullptr;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 =
        groups.Keep(KXMakeOutline(L"N1", pt(p.x1, t1 + r.f1), pt(p.x1, u1 - r.f1), nullptr));
    KXGroup* n2 =
        groups.Keep(KXMakeOutline(L"N2", pt(p.x2, t2 + r.f2), pt(p.x2, u2 - r.f2), nullptr));
    if (!p.vertical)
        KXSetDrawStyle(L"R", L"IN");
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", pt(c1, t1), pt(c1, u1), nullptr));
    KXGroup* n4 = groups.Keep(KXMakeOutline(L"N4", pt(c2, t2), pt(c2, u2), nullptr));
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n5 = groups.Keep(EdgeOutline(p, items, L"N5", upper));
    KXGroup* n6 = groups.Keep(EdgeOutline(p, items, L"N6", lower));
    if (!n1 || !n2 || !n3 || !n4 || !n5 || !n6)
        return nullptr;

    // The hiding outline before the body's groups are joined, while N5 and N6 stand alone.
    KXGroup* hiding = nullptr;
    if (p.vertical) {
        KXGroup* face1 = groups.Keep(KXMakeOutline(L"N1", pt(p.x1, t1), pt(p.x1, u1), nullptr));
        KXGroup* face2 = groups.Keep(KXMakeOutline(L"N2", pt(p.x2, t2), pt(p.x2, u2), nullptr));
        KXGroup* copy5 = groups.Keep(KXCopyGroup(n5));
        KXGroup* copy6 = groups.Keep(KXCopyGroup(n6));
        if (!face1 || !face2 || !copy5 || !copy6)
            return nullptr;
        hiding = JoinMade(groups, {face1, face2, copy5, copy6}, kMeanHiding);
    } else {
        KXSetDrawStyle(L"R", L"IN");
        Items list{};
        std::size_t n = 0;
        KXEntity* face1 = Vertical(items, p.x1);
        KXEntity* face2 = Vertical(items, p.x2);
        if (face1 == nullptr || face2 == nullptr)
            return nullptr;
        list[n++] = face1;
        if (!AppendEdge(items, upper, false, list, n))
            return nullptr;
        list[n++] = face2;
        if (!AppendEdge(items, lower, true, list, n))
            return nullptr;
        list[n++] = face1;
        list[n++] = list[1];
        hiding = JoinMade(groups, {OutlineOf(L"o1", list)}, kMeanHiding);
    }
    KXGroup* body = JoinMade(groups, {n1, n2, n3, n4, n5, n6}, kMeanOutline);
    if (body == nullptr || hiding == nullptr)
        return nullptr;
    if (even) {
        const KXEntity* axis = NewAxis(items, true);
        if (axis == nullptr)
            return nullptr;
        KXMirrorGroup(body, axis);
        KXMirrorGroup(hiding, axis);
    }
    const double e = even ? -p.e : p.e;
    KXGroup* connections = nullptr;
    if (p.vertical) {
        connections = JoinedConnections(groups, items, p.x1, 0.0, p.x2, e);
    } else {
        KXGroup* first = groups.Keep(KXNewGroup(pt(p.x1, 0.0)));
        KXEntity* second = pt(p.x2, e);
        if (first == nullptr || second == nullptr || KXGrpAppendEntity(first, second) == nullptr)
            return nullptr;
        connections = JoinMade(groups, {first}, kMeanConnection);
    }
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// The other side view: straight slanted edges between the collar lines.
KXGroup* StraightView(const Plan& p, bool even)
{
    const Record& r = p.rec;
    if (r.ll2 < r.f1 + r.f2 || !(p.b1 > 0.0) || !(p.b2 > 0.0) || !(r.f1 > 0.0) || !(r.f2 > 0.0))
        return nullptr;
    ItemPool items;
    GroupPool groups;
    auto pt = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(pt(x, y)); };
    const double x1 = p.x1;
    const double x2 = p.x2;
    const double t1 = p.b1 / 2.0;
    const double u1 = -p.b1 / 2.0;
    const double t2 = p.g + p.b2 / 2.0;
    const double u2 = p.g - p.b2 / 2.0;
    const double c1 = x1 + r.f1;
    const double c2 = x2 - r.f2;

    KXGroup* joint1 = nullptr;
    KXGroup* joint2 = nullptr;
    if (!p.vertical) {
        KXSetDrawStyle(L"R", L"IN");
        joint1 = groups.Keep(KXMakeOutline(L"N1001", pt(c1, t1), pt(c1, u1), nullptr));
        joint2 = groups.Keep(KXMakeOutline(L"N1002", pt(c2, t2), pt(c2, u2), nullptr));
        if (joint1 == nullptr || joint2 == nullptr)
            return nullptr;
    }
    KXSetDrawStyle(L"R", L"M");
    KXGroup* n1 = nullptr;
    KXGroup* n2 = nullptr;
    if (p.vertical) {
        // The collar line belongs to the end's run.
        n1 = KXMakeOutline(L"N1", pt(x1, t1 + r.f1), mark(x1, u1 - r.f1), pt(x1, t1), pt(c1, t1),
                           pt(c1, u1), pt(x1, u1), nullptr);
        groups.Keep(n1);
        n2 = KXMakeOutline(L"N2", pt(x2, t2 + r.f2), mark(x2, u2 - r.f2), pt(x2, t2), pt(c2, t2),
                           pt(c2, u2), pt(x2, u2), nullptr);
        groups.Keep(n2);
    } else {
        n1 = KXMakeOutline(L"N1", pt(x1, t1 + r.f1), mark(x1, u1 - r.f1), pt(x1, t1), mark(c1, t1),
                           pt(c1, u1), pt(x1, u1), nullptr);
        groups.Keep(n1);
        n2 = KXMakeOutline(L"N2", pt(x2, t2 + r.f2), mark(x2, u2 - r.f2), pt(x2, t2), mark(c2, t2),
                           pt(c2, u2), pt(x2, u2), nullptr);
        groups.Keep(n2);
    }
    KXGroup* n3 = groups.Keep(
        KXMakeOutline(L"N3", pt(c1, t1), mark(c2, t2), pt(c1, u1), pt(c2, u2), nullptr));
    if (n1 == nullptr || n2 == nullptr || n3 == nullptr)
        return nullptr;
    KXGroup* body = p.vertical ? JoinMade(groups, {n1, n2, n3}, kMeanOutline)
                               : JoinMade(groups, {n1, joint1, n2, joint2, n3}, kMeanOutline);

    // The contour; a level side is one segment from face to face.
    Items list{};
    std::size_t n = 0;
    KXEntity* start = pt(x1, t1);
    list[n++] = start;
    if (t1 != t2) {
        list[n++] = pt(c1, t1);
        list[n++] = pt(c2, t2);
    }
    list[n++] = pt(x2, t2);
    list[n++] = pt(x2, u2);
    if (u1 != u2) {
        list[n++] = pt(c2, u2);
        list[n++] = pt(c1, u1);
    }
    list[n++] = pt(x1, u1);
    list[n++] = start;
    for (std::size_t i = 0; i < n; ++i) {
        if (list[i] == nullptr)
            return nullptr;
    }
    KXGroup* hiding = JoinMade(groups, {OutlineOf(L"N1", list)}, kMeanHiding);
    if (body == nullptr || hiding == nullptr)
        return nullptr;
    if (even) {
        const KXEntity* axis = NewAxis(items, false);
        if (axis == nullptr)
            return nullptr;
        KXMirrorGroup(body, axis);
        KXMirrorGroup(hiding, axis);
    }
    KXGroup* connections = even ? JoinedConnections(groups, items, x2, 0.0, x1, p.g)
                                : JoinedConnections(groups, items, x1, 0.0, x2, p.g);
    if (connections == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, hiding, connections});
}

// Section (types 3, 4): end 1 at the origin, end 2 at (S2, Z2); the front end hides the back
// end's lines behind its outline.
KXGroup* Section(const Record& r, std::uint32_t type)
{
    if (!(r.w1 > 0.0) || !(r.h1 > 0.0) || !(r.w2 > 0.0) || !(r.h2 > 0.0))
        return nullptr;
    // End 1's flange is drawn in the silhouette with end 2's size.
    return EndPairSection(EndsOf(r), type, r.f2);
}

// The prologue: the radii into plan, written into record positions 6 and 7. False (record
// untouched) when the sizes are over the limit, no length is left for the bends or a radius
// comes out not positive.
bool Prologue(bool vertical, double* record, Plan& p)
{
    Record& r = p.rec;
    r = Record{record[0], record[1], record[2], record[3],  record[4],  record[5], record[6],
               record[7], record[8], record[9], record[10], record[11], record[12]};
    p.vertical = vertical;
    const double limit = ductform::gen::SizeLimit();
    if (r.w1 > limit || r.h1 > limit || r.w2 > limit || r.h2 > limit)
        return false;
    // Every value is placed somewhere in some view: a value that is not a number has no place.
    for (double v :
         {r.w1, r.h1, r.w2, r.h2, r.sl1, r.sl2, r.r1, r.r2, r.ll2, r.s2, r.z2, r.f1, r.f2}) {
        if (!std::isfinite(v))
            return false;
    }
    p.a1 = vertical ? r.h1 : r.w1;
    p.a2 = vertical ? r.h2 : r.w2;
    p.e = vertical ? r.z2 : r.s2;
    p.b1 = vertical ? r.w1 : r.h1;
    p.b2 = vertical ? r.w2 : r.h2;
    p.g = vertical ? r.s2 : r.z2;
    p.x1 = -r.ll2 / 2.0;
    p.x2 = r.ll2 / 2.0;
    const double l = r.ll2 - r.sl1 - r.sl2;
    if (!(l > 0.0))
        return false;
    // The same measure for an offset to either side.
    const double d = p.e > 0.0 ? p.e - p.a1 - p.a2 : p.e + p.a1 + p.a2;
    const double d0 = std::sqrt(d * d + l * l);
    const double k = 2.0 * p.a2 + 2.0 * p.a1 + 1.0;
    const auto tooTight = [&](double r1, double r2) {
        return d0 - 1.5 * p.a1 - r2 <= 0.0 || d0 - r1 - 1.5 * p.a2 <= 0.0;
    };
    double r1 = r.r1;
    double r2 = r.r2;
    if (r.r1 == kDefaultRadius || r.r2 == kDefaultRadius) {
        r1 = p.a1 / 2.0;
        r2 = p.a2 / 2.0;
        if (tooTight(r1, r2)) {
            r1 *= l / k;
            r2 *= l / k;
        }
    }
    if (tooTight(r1, r2)) {
        // Bends scaled to the length: no longer concentric.
        r1 = 0.5 * p.a1 * l / k;
        r2 = 0.5 * p.a2 * l / k;
        p.big1 = 1.5 * p.a1 * l / k;
        p.big2 = 1.5 * p.a2 * l / k;
    } else {
        p.big1 = r1 + p.a1;
        p.big2 = r2 + p.a2;
    }
    if (!(r1 > 0.0) || !(r2 > 0.0))
        return false;
    p.r1 = r1;
    p.r2 = r2;
    record[6] = r1;
    record[7] = r2;
    return true;
}

std::int32_t Generate(bool vertical, std::uint32_t type, double* record, KXGroup** result)
{
    if (vertical)
        KXSetDrawStyle(L"R", L"M");
    if (result == nullptr)
        return -1;
    *result = nullptr;
    if (record == nullptr)
        return -1;
    Plan p{};
    if (!Prologue(vertical, record, p))
        return -1;
    const std::uint32_t bendOdd = vertical ? 5 : 1;
    const std::uint32_t straightOdd = vertical ? 1 : 5;
    KXGroup* list = nullptr;
    if (type == bendOdd || type == bendOdd + 1)
        list = BendView(p, type == bendOdd + 1);
    else if (type == straightOdd || type == straightOdd + 1)
        list = StraightView(p, type == straightOdd + 1);
    else if (type == 3 || type == 4)
        list = Section(p.rec, type);
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}

}  // namespace offset
}  // namespace

// The record's radius positions are written back, so the caller's record is taken as writable.
extern "C" DUCTFORM_API std::int32_t LJD112(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return offset::Generate(false, type, const_cast<double*>(record), result);
}

extern "C" DUCTFORM_API std::int32_t LJD11E(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return offset::Generate(true, type, const_cast<double*>(record), result);
}
