// LJD113D and LJD11C: a rectangular duct passing a beam. A straight collar with its flange at
// each end, a transition into a middle section of its own width, height and level, and a second
// transition back. Plan and section are one construction for both codes; in elevation LJD113D
// bends the transitions on four arcs and LJD11C draws them as straight slopes.
#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/detail/outline_union.h"
#include "ductform/gen/detail/rectangle_hull.h"
#include "ductform/gen/generators.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {
namespace beampass {

using ductform::gen::Clip;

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

// The record under one set of names for both codes (LJD11C has no radii and keeps L2, l4, F1
// and F2 at positions 11-14).
struct Pass {
    bool bends;  // LJD113D
    // End 1 is w1 by h1, end 2 w2 by h2 and the middle section w3 by h3. l1 and l2 are the collar
    // lengths at the two ends, l3 the length of the middle section. z3 and z2 are the heights of
    // the centres of the middle section and of end 2 above the centre of end 1.
    double w1, h1, w2, h2, w3, h3, l1, l2, l3, z3, z2;
    // Bend radii, used by the elevation of LJD113D: r3 and r2 for the upper edge where it meets
    // the middle section on the side of end 1 and of end 2, bigR3 and bigR2 for the upper edge at
    // the two collars. They stay 0 for LJD11C.
    double r3, r2, bigR3, bigR2;
    // len is the whole length and l4 the distance from end 1 to the centre of the middle section.
    // f1 and f2 serve twice: as the height of the flange beyond the duct's walls and as the
    // distance of the joint line from the end.
    double len, l4, f1, f2;
};

// Also false for NaN and infinity, so a view that has passed its checks can calculate with the
// values without testing them again.
bool Positive(double v)
{
    return std::isfinite(v) && v > 0.0;
}

using Rect = ductform::gen::CentredRect;
using XY = ductform::gen::PlanePoint;
using Corner = ductform::gen::RectCorner;
using ductform::gen::CornerOf;
constexpr Corner kTR = ductform::gen::kTopRight;
constexpr Corner kTL = ductform::gen::kTopLeft;
constexpr Corner kBL = ductform::gen::kBottomLeft;
constexpr Corner kBR = ductform::gen::kBottomRight;

// A closed run through the points, named.
KXGroup* ClosedRun(ItemPool& items, const wchar_t* name, const std::vector<XY>& points)
{
    std::array<KXEntity*, 16> list{};
    // One of the sixteen places is needed to repeat the first point, so a run may have at most
    // fifteen. The longest here, the outline of plan and elevation, has twelve. No points or too
    // many give null.
    if (points.empty() || points.size() + 1 > list.size())
        return nullptr;
    for (std::size_t i = 0; i < points.size(); ++i) {
        list[i] = NewXY(items, points[i].x, points[i].y);
        if (list[i] == nullptr)
            return nullptr;
    }
    // Repeats the first item itself, so the run closes with no rounding gap.
    list[points.size()] = list[0];
    // The list builder takes a braced list, whose length must be known when compiling. The array
    // is therefore always unpacked to its full sixteen places, and the places that were not filled
    // are null.
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        return KXMakeOutlineList(name, {list[I]...});
    }
    (std::make_index_sequence<16>{});
}

// The order sets the starting corner and the direction of travel; the four corners must differ for
// the run to be a rectangle.
KXGroup* RectRun(ItemPool& items, const wchar_t* name, const Rect& r, std::array<Corner, 4> order)
{
    return ClosedRun(items, name,
                     {CornerOf(r, order[0]), CornerOf(r, order[1]), CornerOf(r, order[2]),
                      CornerOf(r, order[3])});
}

// The chain is a new list and the group given is left to the caller, who still has to free it. The
// chaining returns its last node, hence the step back to the head. A null group gives null.
KXGroup* Chained(KXGroup* group)
{
    KXGroup* last = group != nullptr ? KXChainGroup(group) : nullptr;
    return last != nullptr ? last->head : nullptr;
}

// Positions 0 and 1 hold a line's start, 3 and 4 its end; the positions between are not compared.
bool SameSegment(const KXEntity& a, const KXEntity& b)
{
    const double* u = a.value;
    const double* v = b.value;
    // The tolerance grows with the coordinates but does not drop below 1e-9: a line whose largest
    // coordinate is 2000 allows 2e-6. It is measured on the first line alone, which makes no
    // practical difference for lines that nearly coincide.
    const double tolerance =
        1e-9 * std::max({1.0, std::fabs(u[0]), std::fabs(u[1]), std::fabs(u[3]), std::fabs(u[4])});
    const auto near = [&](double x, double y) { return std::fabs(x - y) <= tolerance; };
    const bool kept = near(u[0], v[0]) && near(u[1], v[1]) && near(u[3], v[3]) && near(u[4], v[4]);
    // A shared edge usually turns up once in each direction, because two neighbouring outlines
    // pass it in their own sense.
    const bool turned =
        near(u[0], v[3]) && near(u[1], v[4]) && near(u[3], v[0]) && near(u[4], v[1]);
    return kept || turned;
}

// The pieces of the list chained into one run, a piece that repeats an earlier one left out:
// two outlines that share an edge each count it outside the other, and the run must pass it
// once.
KXGroup* ChainedOnce(const KXGroup* pieces)
{
    if (pieces == nullptr)
        return nullptr;
    // Points at the items of the new list, not of the one given, and is used for comparison only;
    // it owns nothing.
    std::vector<const KXEntity*> kept;
    KXGroup* last = nullptr;
    for (const KXGroup* node = pieces->head; node != nullptr; node = node->next) {
        if (node->item == nullptr)
            continue;
        const KXEntity& item = *node->item;
        // Just straight lines are compared. Items of another kind are taken over each time they
        // occur.
        const bool repeated =
            item.kind == ductform::kKindLine &&
            std::any_of(kept.begin(), kept.end(), [&](const KXEntity* earlier) {
                return earlier->kind == ductform::kKindLine && SameSegment(*earlier, item);
            });
        if (repeated)
            continue;
        KXGroup* added = ductform::AppendAfterLast(last, item);
        if (added == nullptr) {
            // The failed call returned null, but last still names the end of the list built so
            // far, so the list can be reached through its head and freed.
            KXGroup* partial = last != nullptr ? last->head : nullptr;
            KXFreeGroupAll(&partial);
            return nullptr;
        }
        last = added;
        kept.push_back(added->item);
    }
    KXGroup* unique = last != nullptr ? last->head : nullptr;
    KXGroup* chained = Chained(unique);
    // The list without repeats was needed just for the chaining, which made its own. When there
    // was nothing to keep, both are null here.
    KXFreeGroupAll(&unique);
    return chained;
}

// ---- Plan ----

KXGroup* PlanView(const Pass& p)
{
    // The plan checks the widths, lengths and flanges it uses and leaves heights, levels and radii
    // alone. The collars and the middle section may fill the whole length exactly, and a joint
    // line may not lie beyond its collar.
    if (!Positive(p.w1) || !Positive(p.w2) || !Positive(p.w3) || !Positive(p.l1) ||
        !Positive(p.l2) || !Positive(p.l3) || !Positive(p.len) || !Positive(p.l4) ||
        !Positive(p.f1) || !Positive(p.f2) || p.len < p.l1 + p.l2 + p.l3 || p.f1 > p.l1 ||
        p.f2 > p.l2)
        return nullptr;
    ItemPool items;
    GroupPool groups;
    auto pt = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(pt(x, y)); };
    const double x1 = -p.len / 2.0;
    const double x2 = p.len / 2.0;
    const double xm = x1 + p.l4;
    const double xa = xm - p.l3 / 2.0;
    const double xb = xm + p.l3 / 2.0;
    // The view is laid out about the middle of the whole length and shifted by d at the end, so
    // that the centre of the middle section comes to x = 0. With len = 2000 and l4 = 900, xm is
    // -100 and d is 100.
    const double d = p.len / 2.0 - p.l4;
    const double a1 = p.w1 / 2.0;
    const double a2 = p.w2 / 2.0;
    const double a3 = p.w3 / 2.0;
    // The taper lines run from the end corners to the middle section's corners.
    const auto taper = [](double xFrom, double yFrom, double xTo, double yTo, double x) {
        return yFrom + (yTo - yFrom) * (x - xFrom) / (xTo - xFrom);
    };
    const double cut1 = x1 + p.l1;
    const double cut2 = x2 - p.l2;
    // Half the width where the collar ends. The interpolation divides by the distance between the
    // end and the middle section, so when that is zero the end's own half width is taken.
    const double y1 = xa != x1 ? taper(x1, a1, xa, a3, cut1) : a1;
    const double y2 = xb != x2 ? taper(x2, a2, xb, a3, cut2) : a2;
    // Counterclockwise from the upper corner of end 1. The walls run straight for f1 or f2 from
    // each end and then slope to the middle section. The hiding outline is built from the same
    // points, so the two cannot drift apart.
    const std::vector<XY> run{{x1, a1},        {x1, -a1},        {x1 + p.f1, -a1}, {xa, -a3},
                              {xb, -a3},       {x2 - p.f2, -a2}, {x2, -a2},        {x2, a2},
                              {x2 - p.f2, a2}, {xb, a3},         {xa, a3},         {x1 + p.f1, a1}};

    if (!p.bends)
        KXSetDrawStyle(L"R", L"N");
    KXGroup* n1 = groups.Keep(ClosedRun(items, L"N1", run));
    // LJD11C draws the edges of the middle section here as solid lines, with a mark after each
    // pair of points to separate the strokes. LJD113D has no sharp edge there and gets dashed
    // lines in N11 instead.
    KXGroup* n2 =
        p.bends ? KXMakeOutline(L"N2", pt(cut1, y1), mark(cut1, -y1), pt(cut2, -y2), pt(cut2, y2),
                                nullptr)
                : KXMakeOutline(L"N2", pt(cut1, y1), mark(cut1, -y1), pt(xa, -a3), mark(xa, a3),
                                pt(xb, -a3), mark(xb, a3), pt(cut2, -y2), pt(cut2, y2), nullptr);
    groups.Keep(n2);
    if (n1 == nullptr || n2 == nullptr)
        return nullptr;
    KXGroup* n11 = nullptr;
    if (p.bends) {
        // Brings both lists to the type and width that LJD11C obtained by setting the style before
        // drawing. Type and width are changed afterwards on the finished lists, so the current
        // style stays as it was.
        for (KXGroup* g : {n1, n2}) {
            KXSetLineType(g, L"R");
            KXSetLineWidth(g, L"N");
        }
        n11 = groups.Keep(
            KXMakeOutline(L"N11", pt(xa, -a3), mark(xa, a3), pt(xb, -a3), pt(xb, a3), nullptr));
        if (n11 == nullptr)
            return nullptr;
        KXSetLineType(n11, L"D");
        KXSetLineWidth(n11, L"N");
    }
    KXSetDrawStyle(L"R", L"IN");
    KXGroup* joint1 =
        groups.Keep(KXMakeOutline(L"N1001", pt(x1 + p.f1, a1), pt(x1 + p.f1, -a1), nullptr));
    KXGroup* joint2 =
        groups.Keep(KXMakeOutline(L"N1002", pt(x2 - p.f2, a2), pt(x2 - p.f2, -a2), nullptr));
    KXSetDrawStyle(L"R", L"M");
    // The flange lines at the two ends, each reaching beyond the wall by its own flange height.
    KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", pt(x1, a1 + p.f1), mark(x1, -(a1 + p.f1)),
                                            pt(x2, a2 + p.f2), pt(x2, -(a2 + p.f2)), nullptr));
    if (joint1 == nullptr || joint2 == nullptr || n3 == nullptr)
        return nullptr;
    // n11 is still null for LJD11C, which is why it is not part of the checks above; the join has
    // to pass over it.
    KXGroup* body = JoinMade(groups, {n1, n2, n3, joint1, joint2, n11}, kMeanOutline);
    if (body == nullptr)
        return nullptr;
    KXMoveGroup(1, body, d, 0.0);
    KXSetDrawStyle(L"R", L"IN");
    // These points are given in their final place and must not be shifted. With len = 2000 and l4
    // = 900 they are at -900 and 1100, just where the shift by 100 brings the ends at -1000 and
    // 1000.
    KXGroup* connections = JoinedConnections(groups, items, -p.l4, 0.0, p.len - p.l4, 0.0);
    KXGroup* contour = ClosedRun(items, L"Nchin", run);
    if (contour == nullptr)
        return nullptr;
    KXMoveGroup(1, contour, d, 0.0);
    KXGroup* chained = Chained(contour);
    // This run is not in the pool, so it is freed by hand as soon as the chain has been made from
    // it, before the chain is tested.
    KXFreeGroupAll(&contour);
    KXGroup* hiding = JoinMade(groups, {chained}, kMeanHiding);
    if (connections == nullptr || hiding == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, connections, hiding});
}

// ---- Section ----

// The corner edges from the end rectangle to the middle one at the corners in order, each left
// out where the corners coincide; the first group named name, the others name + "a".
KXGroup* CornerEdges(ItemPool& items, GroupPool& groups, const wchar_t* name, const wchar_t* others,
                     const Rect& end, const Rect& middle, std::array<Corner, 4> order)
{
    KXGroup* joined = nullptr;
    for (Corner c : order) {
        const XY p = CornerOf(end, c);
        const XY q = CornerOf(middle, c);
        // Compared exactly: corners that coincide would give an edge with no length. If this holds
        // for all four the result is null, which is a normal outcome and not a failure.
        if (p.x == q.x && p.y == q.y)
            continue;
        KXGroup* edge = KXMakeOutline(joined == nullptr ? name : others, NewXY(items, p.x, p.y),
                                      NewXY(items, q.x, q.y), nullptr);
        if (edge == nullptr)
            continue;
        // The first edge goes into the pool and the later ones are hung onto it, so they are freed
        // with it and must not be kept separately.
        if (joined == nullptr)
            joined = groups.Keep(edge);
        else
            KXJoinGroups(joined, edge);
    }
    return joined;
}

// The union of two closed outlines p and q (both kept by the caller): a copy of p when no piece
// of q lies outside it, of q when no piece of p lies outside q, else the outside pieces of each
// joined and chained.
KXGroup* Union(const KXGroup* p, const KXGroup* q)
{
    int countQ = 0;
    int countP = 0;
    // The count tells how many pieces of the second outline lie outside the first. It decides the
    // case below, since a missing list alone would not say why it is missing.
    KXGroup* qOutside = Clip(p, q, 1, &countQ);
    KXGroup* pOutside = Clip(q, p, 1, &countP);
    KXGroup* united = nullptr;
    if (countQ == 0) {
        united = KXCopyGroup(p);
    } else if (countP == 0) {
        united = KXCopyGroup(q);
    } else {
        KXGroup* both = qOutside != nullptr ? qOutside : pOutside;
        // After the join the pieces of p belong to the list of q. Both pointers are cleared so
        // that the release at the end does not free the same nodes twice; the joined list is freed
        // through both once it has been chained.
        if (qOutside != nullptr && pOutside != nullptr)
            KXJoinGroups(qOutside, pOutside);
        qOutside = nullptr;
        pOutside = nullptr;
        united = ChainedOnce(both);
        KXFreeGroupAll(&both);
    }
    KXFreeGroupAll(&qOutside);
    KXFreeGroupAll(&pOutside);
    return united;
}

// The outline of one end with the taper into the middle section: q the end's rectangle that
// meets the taper, flange the other, width the end's duct width.
KXGroup* EndOutline(const Pass& p, const Rect& q, const Rect& other, const Rect& r3, double width)
{
    ItemPool items;
    KXGroup* endRun = RectRun(items, L"Nwk1", q, {kTR, kTL, kBL, kBR});
    KXGroup* middleRun = RectRun(items, L"Nwk2", r3, {kTR, kTL, kBL, kBR});
    KXGroup* taper = nullptr;
    if (endRun != nullptr && middleRun != nullptr) {
        // Whether a piece of one rectangle lies outside the other, as the clipping counts it
        // (a side on the other's boundary counts as outside): for two axis-parallel rectangles,
        // unless one lies strictly inside the other.
        const auto strictlyInside = [](const Rect& inner, const Rect& outer) {
            return inner.Left() > outer.Left() && inner.Right() < outer.Right() &&
                   inner.Bottom() > outer.Bottom() && inner.Top() < outer.Top();
        };
        const int k1 = strictlyInside(r3, q) ? 0 : 1;
        const int k2 = strictlyInside(q, r3) ? 0 : 1;
        // With the middle section inside the end, the taper does not show beyond the end's
        // rectangle, so that rectangle is the outline, and the other way round below. Clearing the
        // pointer hands the run over, so that it is not freed twice.
        if (k1 == 0) {
            taper = endRun;
            endRun = nullptr;
        } else if (k2 == 0) {
            taper = middleRun;
            middleRun = nullptr;
        } else {
            // Only the sign of the result is used. For a vertical edge the divisor 1 avoids a
            // division by zero and leaves the sign of the height difference.
            const auto slope = [](XY a, XY b) {
                const double dx = b.x - a.x;
                return (b.y - a.y) / (dx == 0.0 ? 1.0 : dx);
            };
            const XY qTR = CornerOf(q, kTR), qTL = CornerOf(q, kTL), qBL = CornerOf(q, kBL),
                     qBR = CornerOf(q, kBR);
            const XY mTR = CornerOf(r3, kTR), mTL = CornerOf(r3, kTL), mBL = CornerOf(r3, kBL),
                     mBR = CornerOf(r3, kBR);
            std::vector<XY> run;
            // Opposite slopes mean that one rectangle is wider and the other taller, so the
            // outline has eight corners. An end 400 by 200 round the same centre as a middle
            // section 200 by 400 gives right-hand slopes of 1 and -1, and the first run passes
            // (200, 100), (100, 200), (-100, 200), (-200, 100) and back along the bottom.
            if (slope(qBR, mBR) * slope(qTR, mTR) < 0.0) {
                run = qTR.x > mTR.x ? std::vector<XY>{qTR, mTR, mTL, qTL, qBL, mBL, mBR, qBR}
                                    : std::vector<XY>{qTR, qTL, mTL, mBL, qBL, qBR, mBR, mTR};
            } else if (q.cy > r3.cy) {
                // With one rectangle higher than the other, six corners remain: the two outer
                // corners of one and all four of the wider, whose sides show in full. For a wider
                // middle section below the end the run takes the end's top corners and then goes
                // round the middle section.
                run = width <= p.w3 ? std::vector<XY>{qTR, qTL, mTL, mBL, mBR, mTR}
                                    : std::vector<XY>{qTR, qTL, qBL, mBL, mBR, qBR};
            } else {
                run = width <= p.w3 ? std::vector<XY>{mTR, mTL, mBL, qBL, qBR, mBR}
                                    : std::vector<XY>{mTR, mTL, qTL, qBL, qBR, qTR};
            }
            taper = ClosedRun(items, L"Nr1", run);
        }
    }
    // Whichever run became the taper has been cleared above; a run that is still set is freed
    // here. This function has no pool for groups, so each list needs its own release on every
    // path.
    KXFreeGroupAll(&endRun);
    KXFreeGroupAll(&middleRun);
    KXGroup* flange = RectRun(items, L"Nwk1", other, {kTR, kTL, kBL, kBR});
    KXGroup* united = taper != nullptr && flange != nullptr ? Union(flange, taper) : nullptr;
    KXFreeGroupAll(&taper);
    KXFreeGroupAll(&flange);
    return united;
}

// Draws the three cross-sections one behind another, looking along the duct, and works from back
// to front so that each nearer part can cut what lies behind it. The hiding outline is built
// separately from the silhouettes of the two ends.
KXGroup* SectionView(const Pass& p, std::uint32_t type)
{
    if (!Positive(p.w1) || !Positive(p.h1) || !Positive(p.w2) || !Positive(p.h2) ||
        !Positive(p.w3) || !Positive(p.h3) || !Positive(p.f1) || !Positive(p.f2) ||
        !std::isfinite(p.z2) || !std::isfinite(p.z3))
        return nullptr;
    ItemPool items;
    GroupPool groups;
    const Rect r1{0, 0, p.w1, p.h1};
    // The flange stands out on both sides, hence twice its height: a duct 400 wide with a flange
    // of 30 gives 460. End 1 sits on the origin and the other rectangles take their levels from
    // it.
    const Rect g1{0, 0, p.w1 + 2 * p.f1, p.h1 + 2 * p.f1};
    const Rect r2{0, p.z2, p.w2, p.h2};
    const Rect g2{0, p.z2, p.w2 + 2 * p.f2, p.h2 + 2 * p.f2};
    const Rect r3{0, p.z3, p.w3, p.h3};
    // Type 3 looks from end 2 and type 4 from end 1. From here on the code speaks of front and
    // back, so the drawing steps are the same for both directions.
    const bool endTwoInFront = type == 3;
    const Rect& rf = endTwoInFront ? r2 : r1;
    const Rect& gf = endTwoInFront ? g2 : g1;
    const Rect& rb = endTwoInFront ? r1 : r2;
    const Rect& gb = endTwoInFront ? g1 : g2;

    KXSetDrawStyle(L"R", L"M");
    KXGroup* n3 = groups.Keep(RectRun(items, L"N3", rb, {kBR, kTR, kTL, kBL}));
    KXGroup* n4 = groups.Keep(RectRun(items, L"N4", gb, {kBR, kTR, kTL, kBL}));
    KXGroup* n5 = groups.Keep(RectRun(items, L"N5", rf, {kTR, kTL, kBL, kBR}));
    KXGroup* n6 = groups.Keep(RectRun(items, L"N6", gf, {kTR, kTL, kBL, kBR}));
    KXGroup* n7 = groups.Keep(RectRun(items, L"N7", r3, {kTR, kTL, kBL, kBR}));
    KXGroup* n8 = CornerEdges(items, groups, L"N8", L"N8a", rf, r3, {kTL, kTR, kBL, kBR});
    KXGroup* n9 = CornerEdges(items, groups, L"N9", L"N9a", rb, r3, {kTL, kBL, kBR, kTR});
    // The hull of an end and the middle section is the area that the taper between them covers.
    // The first belongs to the back taper and the second to the front one, and they serve as
    // cutting outlines, not as drawn lines.
    KXGroup* hid1 =
        groups.Keep(ClosedRun(items, L"Nhid1", ductform::gen::TwoRectangleHull(rb, r3)));
    KXGroup* hid2 =
        groups.Keep(ClosedRun(items, L"Nhid2", ductform::gen::TwoRectangleHull(rf, r3)));
    // n8 and n9 are left out of this test because they are null when the corners of an end and the
    // middle section coincide.
    if (!n3 || !n4 || !n5 || !n6 || !n7 || !hid1 || !hid2)
        return nullptr;
    // The back end behind the middle section, both behind the front end.
    KXGroup* a = groups.Keep(Clip(hid1, n3, 0, nullptr));
    KXGroup* b = groups.Keep(Clip(hid1, n4, 0, nullptr));
    KXGroup* backPieces = groups.Keep(JoinPresent(groups, {n9, a, b}));
    KXGroup* c = groups.Keep(Clip(hid2, backPieces, 0, nullptr));
    KXGroup* dd = groups.Keep(Clip(hid2, n7, 0, nullptr));
    KXGroup* frontPieces = groups.Keep(JoinPresent(groups, {n8, c, dd}));
    KXGroup* e = groups.Keep(Clip(n6, frontPieces, 0, nullptr));
    if (e == nullptr)
        return nullptr;
    // The front duct and its flange lie before everything else and go in uncut.
    KXGroup* body = JoinMade(groups, {n5, n6, e}, kMeanOutline);
    // Both ends share x = 0 in this view and differ in height alone, by z2.
    KXGroup* connections = JoinedConnections(groups, items, 0.0, 0.0, 0.0, p.z2);

    // Each end's outline with its taper; type 3 builds the front end first, type 4 the back.
    const bool flangeMeets = type == 4;
    // For type 4 the taper starts from the flange's rectangle and the duct's is united with it
    // afterwards; for type 3 the two swap roles. The width passed on is that of the duct in both
    // cases.
    auto endOutline = [&](const Rect& duct, const Rect& flange) {
        return flangeMeets ? EndOutline(p, flange, duct, r3, duct.w)
                           : EndOutline(p, duct, flange, r3, duct.w);
    };
    KXGroup* first = groups.Keep(type == 3 ? endOutline(rf, gf) : endOutline(rb, gb));
    KXGroup* second = groups.Keep(type == 3 ? endOutline(rb, gb) : endOutline(rf, gf));
    if (body == nullptr || connections == nullptr || first == nullptr || second == nullptr)
        return nullptr;
    int k5 = 0;
    int k6 = 0;
    // k5 counts the pieces of the second outline outside the first, k6 the reverse. Zero means
    // that one outline covers the other and is the silhouette by itself; k5 is looked at first.
    KXGroup* secondOutside = groups.Keep(Clip(first, second, 1, &k5));
    KXGroup* firstOutside = groups.Keep(Clip(second, first, 1, &k6));
    KXGroup* silhouette = nullptr;
    if (k5 == 0) {
        silhouette = Chained(first);
    } else if (k6 == 0) {
        silhouette = Chained(second);
    } else {
        KXGroup* sides = nullptr;
        // The middle section lies strictly between the two ends: with z2 = 300 a z3 of 150
        // qualifies, while 0 and 300 do not. If it is also wider than both ends, its left and
        // right sides are part of the silhouette and are added.
        const bool between = (0.0 < p.z3 && p.z3 < p.z2) || (p.z2 < p.z3 && p.z3 < 0.0);
        if (between && p.w3 > p.w1 && p.w3 > p.w2) {
            sides = groups.Keep(KXMakeOutline(L"Nchina", NewXY(items, r3.Right(), r3.Top()),
                                              KXMarkEntity(NewXY(items, r3.Right(), r3.Bottom())),
                                              NewXY(items, r3.Left(), r3.Top()),
                                              NewXY(items, r3.Left(), r3.Bottom()), nullptr));
        }
        KXGroup* pieces = groups.Keep(JoinPresent(groups, {secondOutside, firstOutside, sides}));
        // The added sides may repeat pieces that the clipping already gave, and the two outlines
        // may share edges, so the chaining that drops repeats is needed here.
        silhouette = ChainedOnce(pieces);
    }
    KXGroup* hiding = JoinMade(groups, {silhouette}, kMeanHiding);
    if (hiding == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, connections, hiding});
}

// ---- Elevation ----

int Compare(double a, double b)
{
    // Gives the direction from one edge to the next as a sign, so that two edges can be compared
    // by direction regardless of distance. Equal values, without tolerance, give 0.
    return a > b ? 1 : (a < b ? -1 : 0);
}

// An endless level line. The edge outlines below use it to fix the point where an arc begins or
// ends.
KXEntity* Horizontal(ItemPool& items, double y)
{
    return items.Keep(KXMakeLine(KXMakeYCoord(y), nullptr, nullptr));
}

KXGroup* ElevationView(const Pass& p, std::uint32_t type)
{
    const double limit = ductform::gen::SizeLimit();
    // The middle section must start beyond the collar of end 1, because the bend or slope needs
    // some length: l4 - l3 / 2 - l1 has to be positive. With l4 = 900, l3 = 400 and l1 = 100 it is
    // 600. Comparisons written with a leading "not" also reject NaN.
    if (!Positive(p.h1) || !Positive(p.h2) || !Positive(p.h3) || p.h1 > limit || p.h2 > limit ||
        p.h3 > limit || !Positive(p.l1) || !Positive(p.l2) || !Positive(p.l3) || !Positive(p.len) ||
        !Positive(p.l4) || !Positive(p.f1) || !Positive(p.f2) || !(p.len > p.l1 + p.l2 + p.l3) ||
        !(p.l4 > p.l3 / 2.0 + p.l1) || !(p.len > p.l4) || !std::isfinite(p.z2) ||
        !std::isfinite(p.z3))
        return nullptr;
    // A radius of zero is allowed and leads to a sharp corner below. LJD11C has no radii, so they
    // are checked for LJD113D alone.
    if (p.bends && (!(p.r2 >= 0.0) || !(p.r3 >= 0.0) || !(p.bigR2 >= 0.0) || !(p.bigR3 >= 0.0) ||
                    !std::isfinite(p.r2) || !std::isfinite(p.r3) || !std::isfinite(p.bigR2) ||
                    !std::isfinite(p.bigR3)))
        return nullptr;
    // A middle section above end 1 is drawn as one below it, mirrored at the end.
    const bool flip = p.z3 > 0.0;
    // Both levels change sign together, so the height between the middle section and end 2 is
    // kept.
    const double z3 = flip ? -p.z3 : p.z3;
    const double z2 = flip ? -p.z2 : p.z2;
    const double t1 = p.h1 / 2.0;
    const double b1 = -p.h1 / 2.0;
    const double t3 = z3 + p.h3 / 2.0;
    const double b3 = z3 - p.h3 / 2.0;
    const double t2 = z2 + p.h2 / 2.0;
    const double b2 = z2 - p.h2 / 2.0;
    // On each side the top and bottom edges must go the same way, or both stay level. With h1 =
    // 400 and h3 = 300, z3 = -100 lowers the edges from 200 to 50 and from -200 to -250 and is
    // accepted; z3 = -50 leaves the bottom at -200 while the top drops to 100, and the view fails.
    if (Compare(t1, t3) != Compare(b1, b3) || Compare(t3, t2) != Compare(b3, b2))
        return nullptr;
    const double x1 = -p.len / 2.0;
    const double x2 = p.len / 2.0;
    const double xm = x1 + p.l4;
    const double xa = xm - p.l3 / 2.0;
    const double xb = xm + p.l3 / 2.0;
    const double d = p.len / 2.0 - p.l4;
    const double c1x = x1 + p.l1;
    const double c2x = x2 - p.l2;

    ItemPool items;
    GroupPool groups;
    auto pt = [&](double x, double y) { return NewXY(items, x, y); };
    auto mark = [&](double x, double y) { return KXMarkEntity(pt(x, y)); };
    KXSetDrawStyle(L"R", L"M");
    KXGroup* body = nullptr;
    KXGroup* contour = nullptr;
    if (!p.bends) {
        // Counterclockwise from the upper corner of end 1: along the bottom to end 2 and back
        // along the top. The collars are level over l1 and l2, and the slopes take up the rest.
        const std::vector<XY> run{{x1, t1}, {x1, b1}, {c1x, b1}, {xa, b3}, {xb, b3}, {c2x, b2},
                                  {x2, b2}, {x2, t2}, {c2x, t2}, {xb, t3}, {xa, t3}, {c1x, t1}};
        KXGroup* n1 = groups.Keep(ClosedRun(items, L"N1", run));
        // The contour needs a list of its own, because n1 goes into the body.
        KXGroup* copy = groups.Keep(KXCopyGroup(n1));
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n2 = groups.Keep(KXMakeOutline(L"N2", pt(x1 + p.f1, t1), mark(x1 + p.f1, b1),
                                                pt(x2 - p.f2, t2), pt(x2 - p.f2, b2), nullptr));
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", pt(x1, t1 + p.f1), mark(x1, b1 - p.f1),
                                                pt(x2, t2 + p.f2), pt(x2, b2 - p.f2), nullptr));
        if (!n1 || !copy || !n2 || !n3)
            return nullptr;
        body = JoinMade(groups, {n1, n2, n3}, kMeanOutline);
        contour = copy;
    } else {
        // The bend circles: end 1's top edge turns down about K1, the middle section's edges
        // level out about K2 and K3, end 2's top edge about K4.
        const double k1y = t1 - p.bigR3;
        // Each centre lies one radius from the edge it rounds, so the arc leaves that edge without
        // a kink. With h1 = 400 and bigR3 = 600 the top is at 200 and K1 at -400.
        const double k2y = t3 + p.r3;
        const double k3y = t3 + p.r2;
        const double k4y = t2 - p.bigR2;
        // Both edges of a bend turn about the same centre, and their radii differ by the duct's
        // height there. About K2 the radius r3 touches the middle section's top, and r3 + h3
        // touches its bottom, since t3 + r3 - (r3 + h3) = b3.
        KXEntity* c1 = NewCircleAt(items, c1x, k1y, p.bigR3);
        KXEntity* c2 = NewCircleAt(items, xa, k2y, p.r3 + p.h3);
        KXEntity* c3 = NewCircleAt(items, xb, k3y, p.r2 + p.h3);
        KXEntity* c4 = NewCircleAt(items, c2x, k4y, p.bigR2);
        // An inner circle exists when its radius would be positive. With h1 = 400, bigR3 = 600
        // leaves 200, while bigR3 = 400 leaves nothing and the edge gets a corner instead. A
        // circle that was not wanted is told apart from one that failed by these flags.
        const bool hasC1i = p.h1 < p.bigR3;
        const bool hasC2i = p.r3 > 0.0;
        const bool hasC3i = p.r2 > 0.0;
        const bool hasC4i = p.h2 < p.bigR2;
        KXEntity* c1i = hasC1i ? NewCircleAt(items, c1x, k1y, p.bigR3 - p.h1) : nullptr;
        KXEntity* c2i = hasC2i ? NewCircleAt(items, xa, k2y, p.r3) : nullptr;
        KXEntity* c3i = hasC3i ? NewCircleAt(items, xb, k3y, p.r2) : nullptr;
        KXEntity* c4i = hasC4i ? NewCircleAt(items, c2x, k4y, p.bigR2 - p.h2) : nullptr;
        if (!c1 || !c2 || !c3 || !c4 || (hasC1i && !c1i) || (hasC2i && !c2i) || (hasC3i && !c3i) ||
            (hasC4i && !c4i))
            return nullptr;
        // The line between two bends crosses from one side to the other, so the circles it joins
        // must not overlap: their centres must be at least the sum of the radii apart. With bigR3
        // = 600, h1 = 400, r3 = 100 and h3 = 300 the top needs 700 and the bottom 200 + 400 = 600.
        const double d12 = KXDistancePoints(c1, c2);
        const double d34 = KXDistancePoints(c3, c4);
        const double top12 = p.r3 + p.bigR3;
        const double bottom12 = (p.bigR3 - p.h1) + (p.r3 + p.h3);
        const double top34 = p.r2 + p.bigR2;
        const double bottom34 = (p.r2 + p.h3) + (p.bigR2 - p.h2);
        if (d12 < top12 || d12 < bottom12 || d34 < top34 || d34 < bottom34)
            return nullptr;
        // The connecting lines: common tangents, or tangents from a corner where a bend has no
        // inner circle.
        KXEntity* cornerB1 = pt(c1x, b1);
        KXEntity* cornerA3 = pt(xa, t3);
        KXEntity* cornerB3 = pt(xb, t3);
        KXEntity* cornerB2 = pt(c2x, b2);
        if (!cornerB1 || !cornerA3 || !cornerB3 || !cornerB2)
            return nullptr;
        // At exactly that distance the circles touch and the tangent would have no length. The
        // line is then left out and the arcs follow each other directly; the flag keeps this null
        // apart from a failed line.
        const bool bottom12Touch = hasC1i && d12 == bottom12;
        const bool top12Touch = hasC2i && d12 == top12;
        const bool top34Touch = hasC3i && d34 == top34;
        const bool bottom34Touch = hasC4i && d34 == bottom34;
        KXEntity* bottomLine12 = bottom12Touch ? nullptr
                                 : hasC1i      ? items.Keep(KXMakeLineTan2C(c1i, c2, L"A", L"B"))
                                          : items.Keep(KXMakeLine(cornerB1, c2, KXMakeText(L"B")));
        KXEntity* topLine12 = top12Touch ? nullptr
                              : hasC2i   ? items.Keep(KXMakeLineTan2C(c1, c2i, L"A", L"B"))
                                         : items.Keep(KXMakeLine(cornerA3, c1, KXMakeText(L"A")));
        KXEntity* topLine34 = top34Touch ? nullptr
                              : hasC3i   ? items.Keep(KXMakeLineTan2C(c3i, c4, L"B", L"A"))
                                         : items.Keep(KXMakeLine(cornerB3, c4, KXMakeText(L"A")));
        KXEntity* bottomLine34 = bottom34Touch ? nullptr
                                 : hasC4i      ? items.Keep(KXMakeLineTan2C(c3, c4i, L"B", L"A"))
                                          : items.Keep(KXMakeLine(cornerB2, c3, KXMakeText(L"B")));
        if ((!bottom12Touch && !bottomLine12) || (!top12Touch && !topLine12) ||
            (!top34Touch && !topLine34) || (!bottom34Touch && !bottomLine34))
            return nullptr;
        // An outline takes the sense off a circle it follows: each edge gets its own copies.
        auto arc = [&](const KXEntity* circle, const wchar_t* sense) {
            return KXSetArcOptions(items.Keep(KXCopyEntity(circle)), sense);
        };
        auto level = [&](double y) { return Horizontal(items, y); };

        // The straight collars with their end faces, open towards the bends; the mark separates
        // end 1 from end 2.
        KXGroup* n1 =
            groups.Keep(KXMakeOutline(L"N1", pt(c1x, t1), pt(x1, t1), pt(x1, b1), mark(c1x, b1),
                                      pt(c2x, b2), pt(x2, b2), pt(x2, t2), pt(c2x, t2), nullptr));
        KXGroup* n2 = groups.Keep(
            KXMakeOutline(L"N2", pt(xa, b3), mark(xb, b3), pt(xb, t3), pt(xa, t3), nullptr));
        KXSetDrawStyle(L"R", L"IN");
        KXGroup* n3 = groups.Keep(KXMakeOutline(L"N3", pt(x1 + p.f1, t1), mark(x1 + p.f1, b1),
                                                pt(x2 - p.f2, t2), pt(x2 - p.f2, b2), nullptr));
        KXSetDrawStyle(L"R", L"M");
        KXGroup* n4 = groups.Keep(KXMakeOutline(L"N4", pt(x1, t1 + p.f1), mark(x1, b1 - p.f1),
                                                pt(x2, t2 + p.f2), pt(x2, b2 - p.f2), nullptr));
        KXSetDrawStyle(L"D", L"N");
        // Dashed lines across the duct show where the middle section starts and stops, since the
        // bends leave no edge there.
        KXGroup* n21 = groups.Keep(
            KXMakeOutline(L"N21", pt(xa, b3), mark(xa, t3), pt(xb, b3), pt(xb, t3), nullptr));
        KXSetDrawStyle(L"R", L"M");
        // The bottom edge from end 1 to the middle section. The level lines meet the arcs at their
        // highest or lowest point and so fix where the edge starts and stops. Without an inner
        // circle it starts at the corner point and needs no first level line.
        KXGroup* n5 = !hasC1i ? KXMakeOutline(L"N5", pt(c1x, b1), bottomLine12, arc(c2, L"(CCW)"),
                                              level(b3), nullptr)
                      : bottom12Touch
                          ? KXMakeOutline(L"N5", level(b1), arc(c1i, L"(CW)"), arc(c2, L"(CCW)"),
                                          level(b3), nullptr)
                          : KXMakeOutline(L"N5", level(b1), arc(c1i, L"(CW)"), bottomLine12,
                                          arc(c2, L"(CCW)"), level(b3), nullptr);
        groups.Keep(n5);
        // Without the inner circle this edge runs backwards, from the corner at the middle section
        // to end 1. The arc about K1 is then followed counterclockwise instead of clockwise.
        KXGroup* n6 = !hasC2i      ? KXMakeOutline(L"N6", pt(xa, t3), topLine12, arc(c1, L"(CCW)"),
                                                   level(t1), nullptr)
                      : top12Touch ? KXMakeOutline(L"N6", level(t1), arc(c1, L"(CW)"),
                                                   arc(c2i, L"(CCW)"), level(t3), nullptr)
                                   : KXMakeOutline(L"N6", level(t1), arc(c1, L"(CW)"), topLine12,
                                                   arc(c2i, L"(CCW)"), level(t3), nullptr);
        groups.Keep(n6);
        KXGroup* n7 = !hasC3i      ? KXMakeOutline(L"N7", pt(xb, t3), topLine34, arc(c4, L"(CW)"),
                                                   level(t2), nullptr)
                      : top34Touch ? KXMakeOutline(L"N7", level(t3), arc(c3i, L"(CCW)"),
                                                   arc(c4, L"(CW)"), level(t2), nullptr)
                                   : KXMakeOutline(L"N7", level(t3), arc(c3i, L"(CCW)"), topLine34,
                                                   arc(c4, L"(CW)"), level(t2), nullptr);
        groups.Keep(n7);
        // As with N6, the case without an inner circle starts at the corner and runs the other
        // way, here from end 2 to the middle section, so the sense of the arc about K3 is turned.
        // N5 and N7 keep their direction in each case.
        KXGroup* n8 = !hasC4i ? KXMakeOutline(L"N8", pt(c2x, b2), bottomLine34, arc(c3, L"(CW)"),
                                              level(b3), nullptr)
                      : bottom34Touch
                          ? KXMakeOutline(L"N8", level(b3), arc(c3, L"(CCW)"), arc(c4i, L"(CW)"),
                                          level(b2), nullptr)
                          : KXMakeOutline(L"N8", level(b3), arc(c3, L"(CCW)"), bottomLine34,
                                          arc(c4i, L"(CW)"), level(b2), nullptr);
        groups.Keep(n8);
        if (!n1 || !n2 || !n3 || !n4 || !n5 || !n6 || !n7 || !n8 || !n21)
            return nullptr;
        KXGroup* copies[6]{};
        // The six lists that form the boundary. Joint lines, flange lines and the dashed lines are
        // left out, as they would keep the chain from being a simple loop. The copies are made
        // before the originals are joined into the body.
        const KXGroup* sources[6]{n1, n2, n5, n6, n7, n8};
        for (int i = 0; i < 6; ++i) {
            copies[i] = groups.Keep(KXCopyGroup(sources[i]));
            if (copies[i] == nullptr)
                return nullptr;
        }
        contour = groups.Keep(JoinPresent(
            groups, {copies[0], copies[1], copies[2], copies[3], copies[4], copies[5]}));
        body = JoinMade(groups, {n1, n2, n3, n4, n5, n6, n7, n8, n21}, kMeanOutline);
    }
    if (body == nullptr || contour == nullptr)
        return nullptr;
    const KXEntity* yAxis = NewAxis(items, false);
    const KXEntity* xAxis = NewAxis(items, true);
    if (yAxis == nullptr || xAxis == nullptr)
        return nullptr;
    // The shift comes first: it brings the centre of the middle section to x = 0, where the mirror
    // leaves it. Mirroring before the shift would move it away by twice d. Flipping about the x
    // axis undoes the change of sign of the levels.
    for (KXGroup* g : {body, contour}) {
        KXMoveGroup(1, g, d, 0.0);
        if (type == 6)
            KXMirrorGroup(g, yAxis);
        if (flip)
            KXMirrorGroup(g, xAxis);
    }
    KXSetMean(body, kMeanOutline);
    // The points are not mirrored with the groups, so they are given in their final place, with
    // the level as it stands in the record. With len = 2000 and l4 = 900 the ends are at -900 and
    // 1100 for type 5 and at 900 and -1100 for type 6.
    KXGroup* connections = type == 5
                               ? JoinedConnections(groups, items, -p.l4, 0.0, p.len - p.l4, p.z2)
                               : JoinedConnections(groups, items, p.l4, 0.0, p.l4 - p.len, p.z2);
    KXGroup* hiding = JoinMade(groups, {Chained(contour)}, kMeanHiding);
    if (connections == nullptr || hiding == nullptr)
        return nullptr;
    return JoinPresent(groups, {body, connections, hiding});
}

// Sets the style before it looks at its arguments, so a failing call changes it too. *result is
// cleared at the start and filled after the view is complete; a caller who gets -1 finds null
// there, as long as the pointer itself was given.
std::int32_t Generate(bool bends, std::uint32_t type, const double* record, KXGroup** result)
{
    KXSetDrawStyle(L"R", L"M");
    if (result == nullptr)
        return -1;
    *result = nullptr;
    if (record == nullptr)
        return -1;
    const double* r = record;
    // Starts with zeros, so the radii have a defined value for LJD11C, which does not fill them.
    Pass p{};
    p.bends = bends;
    p.w1 = r[0];
    p.h1 = r[1];
    p.w2 = r[2];
    p.h2 = r[3];
    p.w3 = r[4];
    p.h3 = r[5];
    p.l1 = r[6];
    p.l2 = r[7];
    p.l3 = r[8];
    p.z3 = r[9];
    p.z2 = r[10];
    // The whole record is read whatever the type, so the caller must supply 19 values for LJD113D
    // and 15 for LJD11C. The first eleven positions are common to both.
    if (bends) {
        p.r3 = r[11];
        p.r2 = r[12];
        p.bigR3 = r[13];
        p.bigR2 = r[14];
        p.len = r[15];
        p.l4 = r[16];
        p.f1 = r[17];
        p.f2 = r[18];
    } else {
        p.len = r[11];
        p.l4 = r[12];
        p.f1 = r[13];
        p.f2 = r[14];
    }
    const double limit = ductform::gen::SizeLimit();
    // NaN is not greater than the limit and passes here; each view rejects it among the sizes it
    // uses. A bad value in a field that the chosen view does not read does no harm.
    for (double size : {p.w1, p.h1, p.w2, p.h2, p.w3, p.h3}) {
        if (size > limit)
            return -1;
    }
    KXGroup* list = nullptr;
    if (type == 1 || type == 2)
        list = PlanView(p);
    else if (type == 3 || type == 4)
        list = SectionView(p, type);
    else if (type == 5 || type == 6)
        list = ElevationView(p, type);
    // Covers both a view that could not be built and a type outside 1 to 6.
    if (list == nullptr)
        return -1;
    *result = list;
    return 0;
}

}  // namespace beampass
}  // namespace

// Shares its whole path with LJD11C; the flag selects the longer record with the four radii, the
// dashed plan lines and the arcs in the elevation.
extern "C" DUCTFORM_API std::int32_t LJD113D(std::uint32_t type, const double* record,
                                             KXGroup** result) noexcept
{
    return beampass::Generate(true, type, record, result);
}

// The caller owns the returned list, as with LJD113D.
extern "C" DUCTFORM_API std::int32_t LJD11C(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept
{
    return beampass::Generate(false, type, record, result);
}
