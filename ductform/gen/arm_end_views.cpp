#include "ductform/gen/arm_end_views.h"

#include "ductform/gen/detail/generator_support.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>
#include <vector>

namespace {
namespace endview {

// A bound of the code table in radians, worked out as a caller converts degrees.
constexpr double Bound(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The parallel of the axis at distance d on the letter's side; the axis itself for d = 0.
KXEntity* Parallel(ductform::gen::ItemPool& items, const KXEntity* axis, double d,
                   const wchar_t* side)
{
    if (d == 0.0)
        return items.Keep(KXCopyEntity(axis));
    // The axis is only read (a line argument is never freed).
    return items.Keep(KXMakeLine(const_cast<KXEntity*>(axis), KXMakeLength(d), KXMakeText(side)));
}

// The two ends of an arm, their flange and the corners' direction codes; index 0 unused.
struct ArmEnds {
    ductform::gen::ItemPool items;
    std::array<KXEntity*, 5> p{};
    std::array<KXEntity*, 5> q{};
    std::array<KXEntity*, 5> g{};
    std::array<int, 5> forward{};
    std::array<int, 5> reverse{};
    int inwardAlong = 0;   // forward codes 5 or 6
    int outwardAlong = 0;  // 7 or 8
    int outward = 0;       // 3
    int inward = 0;        // 1
    bool made = false;
};

int Next(int corner)
{
    return corner % 4 + 1;
}

// The code of the vector from a to b at the corner: fixed by the corner when the vector runs
// (nearly) along an axis, else by its angle in the corner's own frame.
int CornerCode(int corner, const KXEntity& a, const KXEntity& b)
{
    constexpr int kFixed[5] = {0, 6, 5, 8, 7};
    constexpr double kTurn[5] = {0, std::numbers::pi / 2, 0, 3 * std::numbers::pi / 2,
                                 std::numbers::pi};
    const double dx = b.value[0] - a.value[0];
    const double dy = b.value[1] - a.value[1];
    if (std::fabs(dx) <= 0.01 || std::fabs(dy) <= 0.01)
        return kFixed[corner];
    double angle = std::atan2(dy, dx) + kTurn[corner];
    if (angle < 0.0)
        angle += 2 * std::numbers::pi;
    else if (angle >= 2 * std::numbers::pi)
        angle -= 2 * std::numbers::pi;
    return KXDirectionCode(angle);
}

void MakeEnds(ArmEnds& e, double h1, double h2, double sy, double w2, double w1, double sx,
              double fl)
{
    using ductform::gen::NewXY;
    const double px[5] = {0, -w1 / 2, -w1 / 2, w1 / 2, w1 / 2};
    const double py[5] = {0, h1 / 2, -h1 / 2, -h1 / 2, h1 / 2};
    const double qx[5] = {0, -sx - w2 / 2, -sx - w2 / 2, -sx + w2 / 2, -sx + w2 / 2};
    const double qy[5] = {0, -sy + h2 / 2, -sy - h2 / 2, -sy - h2 / 2, -sy + h2 / 2};
    const double gx[5] = {0, -fl, -fl, fl, fl};
    const double gy[5] = {0, fl, -fl, -fl, fl};
    e.made = true;
    for (int k = 1; k <= 4; ++k) {
        e.p[k] = NewXY(e.items, px[k], py[k]);
        e.q[k] = NewXY(e.items, qx[k], qy[k]);
        e.g[k] = NewXY(e.items, px[k] + gx[k], py[k] + gy[k]);
        e.made = e.made && e.p[k] && e.q[k] && e.g[k];
    }
    if (!e.made)
        return;
    for (int k = 1; k <= 4; ++k) {
        e.forward[k] = CornerCode(k, *e.p[k], *e.q[k]);
        e.reverse[k] = CornerCode(k, *e.q[k], *e.p[k]);
        const int c = e.forward[k];
        e.inwardAlong += (c == 5 || c == 6) ? 1 : 0;
        e.outwardAlong += (c == 7 || c == 8) ? 1 : 0;
        e.outward += c == 3 ? 1 : 0;
        e.inward += c == 1 ? 1 : 0;
    }
}

// The closed run through the corners of one rectangle, in the order given.
KXGroup* Rectangle(const wchar_t* name, const std::array<KXEntity*, 5>& c)
{
    return KXMakeOutline(name, c[1], c[2], c[3], c[4], c[1], nullptr);
}

// Joins the lists that were made, in order, skipping missing ones; null when none was.
KXGroup* JoinLists(std::initializer_list<KXGroup*> lists)
{
    KXGroup* first = nullptr;
    for (KXGroup* list : lists) {
        if (list == nullptr)
            continue;
        if (first == nullptr)
            first = list;
        else
            KXJoinGroups(first, list);
    }
    return first != nullptr ? first->head : nullptr;
}

// The target cut at the outline: kept pieces outside; inside dashed (rule 0) or dropped (1).
KXGroup* Clipped(const KXGroup* outline, const KXGroup* target, int otherSideRule)
{
    KXGroup* out = nullptr;
    int count = 0;
    (void)KXCLPC(0.0, otherSideRule, 0, 0, outline, target, &out, &count);
    return out;
}

// The vertex list of the convex hull of two axis-parallel rectangles, as corners: 1-4 of the
// first (p), 5-8 of the second (q), closed, ended by 0. Four comparisons choose the row: clockwise
// from the top-left corner of the rectangle whose top is higher (the first on a tie), except
// where one rectangle holds the other, which runs down the left side first.
const int* HullRow(const KXEntity* const p[5], const KXEntity* const q[5])
{
    const auto x = [](const KXEntity* e) { return e != nullptr ? e->value[0] : 0.0; };
    const auto y = [](const KXEntity* e) { return e != nullptr ? e->value[1] : 0.0; };
    const bool top = y(p[1]) >= y(q[1]);
    const bool bottom = y(p[2]) >= y(q[2]);
    const bool left = x(p[1]) >= x(q[1]);
    const bool right = x(p[3]) >= x(q[3]);
    static constexpr int kRows[16][10] = {
        {1, 4, 3, 7, 6, 5, 1}, {1, 4, 8, 7, 6, 5, 1},       {1, 4, 3, 7, 6, 2, 1},
        {1, 4, 8, 7, 6, 2, 1}, {1, 4, 3, 2, 6, 5, 1},       {1, 4, 8, 7, 3, 2, 6, 5, 1},
        {1, 2, 3, 4, 1},       {1, 4, 8, 7, 3, 2, 1},       {5, 8, 4, 3, 7, 6, 5},
        {5, 6, 7, 8, 5},       {5, 8, 4, 3, 7, 6, 2, 1, 5}, {5, 8, 7, 6, 2, 1, 5},
        {5, 8, 4, 3, 2, 6, 5}, {5, 8, 7, 3, 2, 6, 5},       {5, 8, 4, 3, 2, 1, 5},
        {5, 8, 7, 3, 2, 1, 5},
    };
    return kRows[(top ? 0 : 8) + (bottom ? 0 : 4) + (left ? 0 : 2) + (right ? 0 : 1)];
}

// The hull of the two rectangles traced through their corner points under the name.
KXGroup* HullOutline(const wchar_t* name, const KXEntity* const p[5], const KXEntity* const q[5])
{
    const int* row = HullRow(p, q);
    KXEntity* corners[10] = {};
    for (int i = 0; i < 10 && row[i] != 0; ++i)
        corners[i] = const_cast<KXEntity*>(row[i] <= 4 ? p[row[i]] : q[row[i] - 4]);
    return KXMakeOutline(name, corners[0], corners[1], corners[2], corners[3], corners[4],
                         corners[5], corners[6], corners[7], corners[8], corners[9]);
}

// Twice the signed area of the closed polygon through the points, as (x, y) pairs.
double TwiceArea(const std::vector<std::array<double, 2>>& ring)
{
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
    return sum;
}

// The corner points' coordinates, index 0 unused.
using Corners = std::array<std::array<double, 2>, 5>;

Corners Coordinates(const std::array<KXEntity*, 5>& c)
{
    Corners xy{};
    for (int k = 1; k <= 4; ++k)
        xy[k] = {c[k]->value[0], c[k]->value[1]};
    return xy;
}

// The vertices of the hull of two rectangles, closed, in the order of its row.
std::vector<std::array<double, 2>> HullRing(const std::array<KXEntity*, 5>& a,
                                            const std::array<KXEntity*, 5>& b)
{
    const int* row = HullRow(a.data(), b.data());
    std::vector<std::array<double, 2>> ring;
    for (int i = 0; i < 10 && row[i] != 0; ++i) {
        const KXEntity* c = row[i] <= 4 ? a[row[i]] : b[row[i] - 4];
        ring.push_back({c->value[0], c->value[1]});
    }
    return ring;
}

// Whether the point lies inside the closed ring or within near of its boundary.
bool InsideOrOn(const std::vector<std::array<double, 2>>& ring, const std::array<double, 2>& p,
                double near)
{
    bool inside = false;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const auto& a = ring[i];
        const auto& b = ring[i + 1];
        const double dx = b[0] - a[0];
        const double dy = b[1] - a[1];
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 > 0.0
                ? std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length2, 0.0, 1.0)
                : 0.0;
        if (std::hypot(a[0] + t * dx - p[0], a[1] + t * dy - p[1]) <= near)
            return true;
        if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < a[0] + (p[1] - a[1]) * dx / dy)
            inside = !inside;
    }
    return inside;
}

// The lines of the list chained end to end into one closed ring; empty when they do not close,
// a piece stays over or an item is not a line.
std::vector<std::array<double, 2>> ChainedRing(const KXGroup* list, double near)
{
    std::vector<std::array<double, 4>> pieces;
    for (const KXGroup* n = list != nullptr ? list->head : nullptr; n != nullptr; n = n->next) {
        if (n->item == nullptr || n->item->kind != ductform::kKindLine)
            return {};
        const double* v = n->item->value;
        pieces.push_back({v[0], v[1], v[3], v[4]});
    }
    if (pieces.size() < 3)
        return {};
    const auto same = [&](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) <= near && std::fabs(ay - by) <= near;
    };
    std::vector<bool> used(pieces.size(), false);
    std::vector<std::array<double, 2>> loop{{pieces[0][0], pieces[0][1]},
                                            {pieces[0][2], pieces[0][3]}};
    used[0] = true;
    for (std::size_t count = 1; count < pieces.size(); ++count) {
        const auto end = loop.back();
        bool found = false;
        for (std::size_t i = 0; i < pieces.size() && !found; ++i) {
            if (used[i])
                continue;
            const auto& s = pieces[i];
            if (same(s[0], s[1], end[0], end[1]))
                loop.push_back({s[2], s[3]});
            else if (same(s[2], s[3], end[0], end[1]))
                loop.push_back({s[0], s[1]});
            else
                continue;
            used[i] = true;
            found = true;
        }
        if (!found)
            return {};
    }
    if (!same(loop.front()[0], loop.front()[1], loop.back()[0], loop.back()[1]))
        return {};
    return loop;
}

// Whether the segment from a to b lies inside the closed ring or on it: it is cut where it
// crosses the ring's sides, and the middle of every piece and both ends are tested.
bool SegmentInsideOrOn(const std::vector<std::array<double, 2>>& ring,
                       const std::array<double, 2>& a, const std::array<double, 2>& b, double near)
{
    std::vector<double> cuts{0.0, 1.0};
    const double dx = b[0] - a[0];
    const double dy = b[1] - a[1];
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const auto& c = ring[i];
        const double ex = ring[i + 1][0] - c[0];
        const double ey = ring[i + 1][1] - c[1];
        const double cross = dx * ey - dy * ex;
        if (std::fabs(cross) <= 1e-12 * (std::fabs(dx * ey) + std::fabs(dy * ex)))
            continue;
        const double t = ((c[0] - a[0]) * ey - (c[1] - a[1]) * ex) / cross;
        const double u = ((c[0] - a[0]) * dy - (c[1] - a[1]) * dx) / cross;
        if (t > 0.0 && t < 1.0 && u >= 0.0 && u <= 1.0)
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const double t = i + 1 < cuts.size() ? (cuts[i] + cuts[i + 1]) / 2.0 : cuts[i];
        if (!InsideOrOn(ring, {a[0] + t * dx, a[1] + t * dy}, near))
            return false;
    }
    return true;
}

// Whether the rules' loop bounds what the view shows: the lines chain into one closed loop that
// holds the flange rectangle G and the body between the opening P and the second end Q (the
// hull of P and Q), every side of both lying inside it or on it, and whose area stays within
// that of the hull of G and Q.
bool BoundsTheView(const KXGroup* list, const ArmEnds& e)
{
    const Corners g = Coordinates(e.g);
    double extent = 1.0;
    for (const auto& corners : {g, Coordinates(e.q)}) {
        for (int k = 1; k <= 4; ++k)
            extent = std::max({extent, std::fabs(corners[k][0]), std::fabs(corners[k][1])});
    }
    const double near = 1e-7 * extent;
    const std::vector<std::array<double, 2>> loop = ChainedRing(list, near);
    if (loop.empty())
        return false;
    const std::vector<std::array<double, 2>> body = HullRing(e.p, e.q);
    for (std::size_t i = 0; i + 1 < body.size(); ++i) {
        if (!SegmentInsideOrOn(loop, body[i], body[i + 1], near))
            return false;
    }
    for (int k = 1; k <= 4; ++k) {
        if (!SegmentInsideOrOn(loop, g[k], g[k % 4 + 1], near))
            return false;
    }
    const double most = std::fabs(TwiceArea(HullRing(e.g, e.q))) / 2.0;
    return std::fabs(TwiceArea(loop)) / 2.0 <= most + 1e-9 * extent * extent;
}

// The silhouette of the flange rectangle and the second end, in "R"/"M", by the first rule of
// the codes that applies.
KXGroup* RuleSilhouette(ArmEnds& e, bool fromSecondEnd)
{
    KXSetDrawStyle(L"R", L"M");
    const auto& c = e.forward;
    const auto& r = e.reverse;
    const int u = e.outward;
    const int v = e.outwardAlong;
    const int w = e.inwardAlong;
    const int x = e.inward;
    auto& g = e.g;
    auto& q = e.q;
    if (u == 4 || v == 4 || (v == 2 && u == 2) || (w == 1 && v == 2 && u == 1))
        return Rectangle(L"*NF2", q);
    if (w == 4 || x == 4 || (v == 2 && x == 2) || (w == 1 && v == 2 && x == 1))
        return Rectangle(L"*NF2", g);
    if (w == 2) {
        // The outline of the union of the flange rectangle and the second end.
        KXGroup* second = Rectangle(L"Nm3", q);
        KXGroup* flange = Rectangle(L"Nm3", g);
        KXGroup* secondOutside = Clipped(flange, second, 1);
        KXGroup* flangeOutside = Clipped(second, flange, 1);
        KXFreeGroupAll(&second);
        KXFreeGroupAll(&flange);
        KXGroup* pieces = JoinLists({secondOutside, flangeOutside});
        KXGroup* chained = KXChainGroup(pieces);
        KXFreeGroupAll(&pieces);
        return chained != nullptr ? chained->head : nullptr;
    }
    const auto& octagonCodes = fromSecondEnd ? r : c;
    const std::array<int, 5> across{0, 4, 2, 4, 2};
    const std::array<int, 5> along{0, 2, 4, 2, 4};
    if (octagonCodes == across) {
        return fromSecondEnd ? KXMakeOutline(L"*NF2", q[1], g[1], g[2], q[2], q[3], g[3], g[4],
                                             q[4], q[1], nullptr)
                             : KXMakeOutline(L"*NF2", g[1], q[1], q[2], g[2], g[3], q[3], q[4],
                                             g[4], g[1], nullptr);
    }
    if (octagonCodes == along) {
        return fromSecondEnd ? KXMakeOutline(L"*NF2", g[1], q[1], q[2], g[2], g[3], q[3], q[4],
                                             g[4], g[1], nullptr)
                             : KXMakeOutline(L"*NF2", g[1], g[2], q[2], q[3], g[3], g[4], q[4],
                                             q[1], g[1], nullptr);
    }

    // The walk: six segments along the flange, across to the second end and back.
    const bool walkA =
        (c[2] == 7 && c[3] == 6) || (c[2] == 5 && c[3] == 8) || (c[1] == 7 && c[2] == 6);
    const auto stays = [&](int code) {
        return code == 1 || code == 2 || code == 6 || code == 7 || (!walkA && code == 5);
    };
    const auto switches = [&](int code) { return code == 4 || code == 8 || (walkA && code == 5); };
    std::vector<KXGroup*> segments;
    const auto add = [&](KXEntity* from, KXEntity* to) {
        if (KXGroup* s = KXMakeOutline(L"NT2[Vmmi]", from, to, nullptr))
            segments.push_back(s);
        else
            segments.push_back(nullptr);
    };
    int i = 4;
    bool again = false;
    // Codes that add nothing could go round for ever; a few rounds are enough for six segments.
    for (int step = 0; step < 64 && segments.size() < 6; ++step) {
        if (!again)
            i = Next(i);
        again = false;
        const int code = c[i];
        if (stays(code)) {
            add(g[i], g[Next(i)]);
        } else if (switches(code)) {
            add(g[i], walkA ? q[Next(i)] : q[i]);
            int m = i;
            for (int inner = 0; inner < 8 && segments.size() < 6; ++inner) {
                if (switches(r[m])) {
                    add(q[m], g[m]);
                    i = m;
                    again = true;
                    break;
                }
                if (stays(r[m]))
                    add(q[m], q[Next(m)]);
                m = Next(m);
            }
        }
    }
    KXGroup* joined = nullptr;
    for (KXGroup* s : segments)
        joined = joined == nullptr ? s : JoinLists({joined, s});
    return joined;
}

// The silhouette: the outline that bounds the flange rectangle and the body between the opening
// and the second end (seen along the axis, the body between two parallel rectangles is their
// convex hull). The codes' rules trace it for the arrangements they describe: ends centred or
// shifted along one axis (the union of the flange rectangle and the second end), crosses and
// walks round a diagonal shift (the hull of the flange rectangle and the second end, which holds
// the view). They do not describe every arrangement: the codes are read from the opening while
// the outline runs round the flange; a corner whose vector runs along an axis takes its code
// from the corner alone, whatever the direction, so the walk can follow the second end past the
// corner where the hull turns back and stop after six segments with the loop open; and the
// union of rule 4 has a notch, with a corner edge outside it, where the ends share one side but
// differ in the other size. Where the rules' loop does not bound the view, the hull of the
// flange rectangle and the second end is traced instead, as the hull outline walks it.
KXGroup* Silhouette(ArmEnds& e, bool fromSecondEnd)
{
    KXGroup* traced = RuleSilhouette(e, fromSecondEnd);
    if (BoundsTheView(traced, e))
        return traced;
    KXFreeGroupAll(&traced);
    KXSetDrawStyle(L"R", L"M");
    return HullOutline(L"*NF2", e.g.data(), e.q.data());
}

// The edge from P to Q at the corner, as one segment.
KXGroup* CornerEdge(ArmEnds& e, int k, const wchar_t* name)
{
    return KXMakeOutline(name, e.p[k], e.q[k], nullptr);
}

// The corners that get an edge, by the counts of the forward codes; none for three corners
// running inwards along a side (-1).
int EdgeCorners(const ArmEnds& e, std::array<bool, 5>& drawn)
{
    const int m = e.inwardAlong;
    if (m == 3)
        return -1;
    for (int k = 1; k <= 4; ++k) {
        const int c = e.forward[k];
        const bool along = c == 5 || c == 6;
        const bool outwardAlong = c == 7 || c == 8;
        drawn[k] = m == 0 ||
                   (m == 1 && e.outwardAlong == 2 ? !(along || outwardAlong) : (m != 4 && !along));
    }
    return 0;
}

}  // namespace endview
}  // namespace

int KXDirectionCode(double angleRad) noexcept
{
    using endview::Bound;
    if (!(angleRad >= 0.0) || angleRad > 2.0 * std::numbers::pi)
        return 0;
    if (angleRad <= Bound(5) || angleRad >= Bound(355))
        return 5;
    if (angleRad < Bound(85))
        return 1;
    if (angleRad <= Bound(95))
        return 6;
    if (angleRad < Bound(175))
        return 2;
    if (angleRad <= Bound(185))
        return 7;
    if (angleRad < Bound(265))
        return 3;
    if (angleRad <= Bound(275))
        return 8;
    return 4;
}

int KXMakeHullOutline(const KXEntity* const p[5], const KXEntity* const q[5],
                      KXGroup** out) noexcept
{
    if (out == nullptr)
        return 0;
    *out = nullptr;
    if (p == nullptr || q == nullptr)
        return 0;
    *out = endview::HullOutline(L"NCLP", p, q);
    return 0;
}

int KXMakeEndLines(double w, double h, double fl, KXGroup** out1, KXGroup** out2) noexcept
{
    ductform::gen::ItemPool items;
    const KXEntity* xAxis = items.Keep(KXMakeLine(KXMakeYCoord(0.0), nullptr, nullptr));
    const KXEntity* yAxis = items.Keep(KXMakeLine(KXMakeXCoord(0.0), nullptr, nullptr));
    KXGroup* opening = nullptr;
    KXGroup* flange = nullptr;
    KXGroup* clip = nullptr;
    if (xAxis != nullptr && yAxis != nullptr) {
        using endview::Parallel;
        KXEntity* top = Parallel(items, xAxis, h / 2.0, L"A");
        KXEntity* topOut = Parallel(items, xAxis, h / 2.0 + fl, L"A");
        KXEntity* bottom = Parallel(items, xAxis, h / 2.0, L"B");
        KXEntity* bottomOut = Parallel(items, xAxis, h / 2.0 + fl, L"B");
        KXEntity* left = Parallel(items, yAxis, w / 2.0, L"L");
        KXEntity* leftOut = Parallel(items, yAxis, w / 2.0 + fl, L"L");
        KXEntity* right = Parallel(items, yAxis, w / 2.0, L"R");
        KXEntity* rightOut = Parallel(items, yAxis, w / 2.0 + fl, L"R");
        if (top && topOut && bottom && bottomOut && left && leftOut && right && rightOut) {
            KXSetDrawStyle(L"R", L"W");
            opening = KXMakeOutline(L"2a", left, top, right, bottom, left, top, nullptr);
            flange = KXMakeOutline(L"2b", leftOut, topOut, rightOut, bottomOut, leftOut, topOut,
                                   nullptr);
            KXSetDrawStyle(L"R", L"M");
            clip = KXMakeOutline(L"Nc", leftOut, topOut, rightOut, bottomOut, leftOut, topOut,
                                 nullptr);
        }
    }
    KXSetDrawStyle(L"R", L"M");
    if (opening != nullptr && flange != nullptr)
        KXJoinGroups(opening, flange);
    else if (opening == nullptr)
        opening = flange;
    if (out1 != nullptr)
        *out1 = opening;
    else
        KXFreeGroupAll(&opening);
    if (out2 != nullptr)
        *out2 = clip;
    else
        KXFreeGroupAll(&clip);
    return 0;
}

int KXMakeArmFlange(double h1, double h2, double sy, double, double w2, double w1, double sx,
                    double fl, KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace endview;
    ArmEnds e;
    MakeEnds(e, h1, h2, sy, w2, w1, sx, fl);
    KXGroup* first = nullptr;
    KXGroup* silhouette = nullptr;
    if (e.made) {
        KXGroup* opening = Rectangle(L"Nm1", e.p);
        KXGroup* flange = Rectangle(L"Nm2", e.g);
        std::array<bool, 5> drawn{};
        if (EdgeCorners(e, drawn) == 0) {
            std::vector<KXGroup*> edges;
            for (int k = 1; k <= 4; ++k) {
                if (!drawn[k])
                    continue;
                if (e.inwardAlong == 0 && e.forward[k] == 1) {
                    KXSetDrawStyle(L"D", L"N");
                    edges.push_back(CornerEdge(e, k, L"NT1[Vmi]"));
                    continue;
                }
                KXSetDrawStyle(L"R", L"M");
                KXGroup* edge = CornerEdge(e, k, L"Nmm1");
                edges.push_back(Clipped(flange, edge, 0));
                KXFreeGroupAll(&edge);
            }
            first = JoinLists({opening, flange});
            for (KXGroup* edge : edges)
                first = JoinLists({first, edge});
        } else {
            KXFreeGroupAll(&opening);
            KXFreeGroupAll(&flange);
        }
        silhouette = Silhouette(e, false);
    }
    KXSetDrawStyle(L"R", L"M");
    if (out1 != nullptr)
        *out1 = first;
    else
        KXFreeGroupAll(&first);
    if (out2 != nullptr)
        *out2 = silhouette;
    else
        KXFreeGroupAll(&silhouette);
    return 0;
}

int KXMakeArmFlangeLap(double h1, double h2, double sy, double, double w2, double w1, double sx,
                       double fl, KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace endview;
    ArmEnds e;
    MakeEnds(e, h1, h2, sy, w2, w1, sx, fl);
    KXGroup* first = nullptr;
    KXGroup* silhouette = nullptr;
    if (e.made) {
        KXGroup* hull = nullptr;
        KXMakeHullOutline(e.p.data(), e.q.data(), &hull);
        KXGroup* opening = Rectangle(L"Nm1", e.p);
        KXGroup* flange = Rectangle(L"Nm2", e.g);
        std::array<bool, 5> drawn{};
        if (e.inwardAlong == 4) {
            first = JoinLists({opening, flange});
        } else if (EdgeCorners(e, drawn) == 0) {
            std::vector<KXGroup*> edges;
            for (int k = 1; k <= 4; ++k) {
                if (!drawn[k])
                    continue;
                const bool dashed = e.inwardAlong == 0 && e.forward[k] == 3;
                KXSetDrawStyle(dashed ? L"D" : L"R", dashed ? L"N" : L"W");
                edges.push_back(CornerEdge(e, k, e.inwardAlong == 0 ? L"NT1[Vmi]" : L"NT1[Vlap]"));
            }
            KXGroup* covered = JoinLists({opening, flange});
            KXGroup* pieces = Clipped(hull, covered, 0);
            KXFreeGroupAll(&covered);
            for (KXGroup* edge : edges)
                first = JoinLists({first, edge});
            first = JoinLists({first, pieces});
        } else {
            KXFreeGroupAll(&opening);
            KXFreeGroupAll(&flange);
        }
        KXFreeGroupAll(&hull);
        silhouette = Silhouette(e, true);
    }
    KXSetDrawStyle(L"R", L"M");
    if (out1 != nullptr)
        *out1 = first;
    else
        KXFreeGroupAll(&first);
    if (out2 != nullptr)
        *out2 = silhouette;
    else
        KXFreeGroupAll(&silhouette);
    return 0;
}
