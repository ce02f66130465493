// The end views that serve a single fitting each: the flanged end and the round-to-rectangular
// end of the shape transition, the two end views of the offset tee, and the side test of a
// stored segment (view_builders.h).
#include "ductform/gen/arms/view_builders.h"

#include "ductform/gen/arm_end_views.h"
#include "ductform/gen/detail/arm_trace.h"
#include "ductform/gen/detail/generator_support.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {
namespace fittingend {

using ductform::gen::ArmTrace;
using ductform::gen::ArmXy;
using ductform::gen::ItemPool;
using ductform::gen::JoinArmGroups;
using ductform::gen::StoreArmResult;

// The flange margin of these end views: 25 drawing units at full size.
double Margin()
{
    return 25.0 * ductform::ProjectFactor();
}

// The closed rectangle through four corners, in order.
KXGroup* Closed(ItemPool& items, const wchar_t* name, const std::array<ArmXy, 4>& c)
{
    return ductform::gen::ArmPolyline(items, name, {c[0], c[1], c[2], c[3], c[0]});
}

// The target cut at the outline: the rule's side dashed (0) or dropped (1); null when nothing
// was emitted.
KXGroup* Cut(double offset, int otherSideRule, const KXGroup* outline, const KXGroup* target)
{
    KXGroup* out = nullptr;
    int count = 0;
    if (outline != nullptr && target != nullptr)
        (void)KXCLPC(offset, otherSideRule, 0, 0, outline, target, &out, &count);
    return out;
}

// Every node of the list named after the group, lettered from "A".
void Rename(KXGroup* list, const std::wstring& name)
{
    wchar_t letter = L'A';
    for (KXGroup* node = list != nullptr ? list->head : nullptr; node != nullptr;
         node = node->next)
        ductform::SetNodeName(*node, name + letter++);
}

// The sections of the offset tee's end view, the corners' direction codes and their counts.
// Corners in the order top-left, bottom-left, bottom-right, top-right.
struct OffsetCorners {
    std::array<ArmXy, 4> r, s, flange, p;
    std::array<int, 4> out{}, in{};
    int k1 = 0, k3 = 0, kE = 0, kO = 0;
    bool u = false;
};

int Next(int i)
{
    return (i + 1) % 4;
}

// The code of the vector from a to b at corner i, turned so that code 1 points diagonally into
// the rectangle at every corner; 5 when the two points are the same.
int CornerCode(int i, ArmXy a, ArmXy b)
{
    constexpr double kTurn[4] = {std::numbers::pi / 2.0, 0.0, 3.0 * std::numbers::pi / 2.0,
                                 std::numbers::pi};
    if (a.x == b.x && a.y == b.y)
        return 5;
    double angle = std::atan2(b.y - a.y, b.x - a.x) + kTurn[i];
    while (angle < 0.0)
        angle += 2.0 * std::numbers::pi;
    while (angle >= 2.0 * std::numbers::pi)
        angle -= 2.0 * std::numbers::pi;
    return KXDirectionCode(angle);
}

OffsetCorners MakeCorners(double a, double b, double c, double d, double e, double f)
{
    OffsetCorners k;
    const double flange = ductform::State().rvmFlag != 0 ? 0.0 : Margin();
    const double g = Margin();
    const double sx[4] = {-1, -1, 1, 1};
    const double sy[4] = {1, -1, -1, 1};
    for (int i = 0; i < 4; ++i) {
        k.r[i] = {sx[i] * e / 2.0, sy[i] * a / 2.0};
        k.s[i] = {-f + sx[i] * d / 2.0, -c + sy[i] * b / 2.0};
        k.flange[i] = {k.r[i].x + sx[i] * flange, k.r[i].y + sy[i] * flange};
        k.p[i] = {k.r[i].x + sx[i] * g, k.r[i].y + sy[i] * g};
    }
    for (int i = 0; i < 4; ++i) {
        k.out[i] = CornerCode(i, k.r[i], k.s[i]);
        k.in[i] = CornerCode(i, k.s[i], k.r[i]);
        const int code = k.out[i];
        k.k1 += code == 1 ? 1 : 0;
        k.k3 += code == 3 ? 1 : 0;
        k.kE += (code == 5 || code == 6) ? 1 : 0;
        k.kO += (code == 7 || code == 8) ? 1 : 0;
    }
    for (int i = 0; i < 4; ++i)
        k.u = k.u || (k.out[i] == 7 && k.out[Next(i)] == 1);
    return k;
}

bool AlongEdgeInto(int code)
{
    return code == 5 || code == 6;
}

bool AlongEdge(int code)
{
    return code >= 5 && code <= 8;
}

// The silhouette rules that trace S alone, and those that trace the silhouette rectangle alone.
bool SecondAlone(const OffsetCorners& k)
{
    return k.k3 == 4 || k.kO == 4 || (k.kO == 2 && k.k3 == 2) ||
           (k.kE == 1 && k.kO == 2 && k.k3 == 1);
}

bool FlangeAlone(const OffsetCorners& k)
{
    return k.kE == 4 || k.k1 == 4 || k.kE == 3 || (k.kO == 2 && k.k1 == 2) ||
           (k.kE == 1 && k.kO == 2 && k.k1 == 1);
}

bool NarrowWalk(const OffsetCorners& k)
{
    const auto& o = k.out;
    return (o[1] == 7 && o[2] == 6) || (o[1] == 5 && o[2] == 8) || k.u ||
           (o[0] == 7 && o[1] == 6);
}

// One piece of a walk, from one point to another.
struct Piece {
    ArmXy from, to;
    bool leavesFlange = false;  // runs from a flange corner to S
    int fromCorner = -1;        // the flange corner it starts at, -1 when it starts on S
    int toCorner = -1;          // the flange corner it ends at, -1 when it ends on S
};

// The six pieces of the silhouette walk round the flange corners P and the corners of S, from
// the corner given. With sNext a piece leaving the flange runs to the next corner's S point
// (and the walk goes on along S from the corner it left), else to the same corner's.
std::vector<Piece> Walk(const OffsetCorners& k, bool narrow, int first, bool sNext)
{
    const auto along = [&](int code) {
        return code == 1 || code == 2 || code == 6 || code == 7 || (!narrow && code == 5);
    };
    const auto across = [&](int code) {
        return code == 4 || code == 8 || (narrow && code == 5);
    };
    std::vector<Piece> pieces;
    int i = first;
    // Codes that add nothing could keep the walk going round; a bounded number of steps is
    // plenty for six pieces.
    for (int step = 0; step < 64 && pieces.size() < 6; ++step) {
        const int code = k.out[i];
        if (along(code)) {
            pieces.push_back({k.p[i], k.p[Next(i)], false, i, Next(i)});
            i = Next(i);
            continue;
        }
        if (!across(code)) {
            i = Next(i);
            continue;
        }
        if (sNext && narrow)
            pieces.push_back({k.p[i], k.s[Next(i)], true, i, -1});
        else
            pieces.push_back({k.p[i], k.s[i], true, i, -1});
        int j = i;
        bool back = false;
        for (int inner = 0; inner < 16 && pieces.size() < 6; ++inner) {
            const int c = k.in[j];
            if (across(c)) {
                const int to = narrow && !sNext ? Next(j) : j;
                pieces.push_back({k.s[j], k.p[to], false, -1, to});
                back = true;
                break;
            }
            if (along(c))
                pieces.push_back({k.s[j], k.s[Next(j)], false, -1, -1});
            j = Next(j);
        }
        i = back ? j : Next(j);
    }
    if (pieces.size() > 6)
        pieces.resize(6);
    return pieces;
}

// Each piece as a single-piece group under the name, joined in order.
KXGroup* PieceGroups(ItemPool& items, const std::vector<Piece>& pieces, const wchar_t* name)
{
    std::vector<KXGroup*> groups;
    for (const Piece& piece : pieces)
        groups.push_back(ductform::gen::ArmPolyline(items, name, {piece.from, piece.to}));
    KXGroup* joined = nullptr;
    for (KXGroup* g : groups)
        joined = JoinArmGroups({joined, g});
    return joined;
}

// Whether the lines of the list chain end to end into one closed loop of positive area.
bool ClosesOnItself(const KXGroup* list)
{
    struct Seg {
        double x1, y1, x2, y2;
    };
    std::vector<Seg> segs;
    double extent = 1.0;
    for (const KXGroup* n = list != nullptr ? list->head : nullptr; n != nullptr; n = n->next) {
        if (n->item == nullptr || n->item->kind != ductform::kKindLine)
            return false;
        const double* v = n->item->value;
        segs.push_back({v[0], v[1], v[3], v[4]});
        extent = std::max({extent, std::fabs(v[0]), std::fabs(v[1]), std::fabs(v[3]),
                           std::fabs(v[4])});
    }
    if (segs.size() < 3)
        return false;
    const double near = 1e-7 * extent;
    const auto same = [&](double ax, double ay, double bx, double by) {
        return std::fabs(ax - bx) <= near && std::fabs(ay - by) <= near;
    };
    std::vector<bool> used(segs.size(), false);
    used[0] = true;
    double x = segs[0].x2, y = segs[0].y2;
    double area = segs[0].x1 * segs[0].y2 - segs[0].x2 * segs[0].y1;
    for (std::size_t count = 1; count < segs.size(); ++count) {
        bool found = false;
        for (std::size_t i = 0; i < segs.size() && !found; ++i) {
            if (used[i])
                continue;
            const Seg& s = segs[i];
            double nx = 0.0, ny = 0.0;
            if (same(s.x1, s.y1, x, y))
                nx = s.x2, ny = s.y2;
            else if (same(s.x2, s.y2, x, y))
                nx = s.x1, ny = s.y1;
            else
                continue;
            area += x * ny - nx * y;
            x = nx, y = ny;
            used[i] = true;
            found = true;
        }
        if (!found)
            return false;
    }
    return same(x, y, segs[0].x1, segs[0].y1) && std::fabs(area) > near * extent;
}

// The hull of the two rectangles, traced through their corners under the name.
KXGroup* Hull(ItemPool& items, const std::array<ArmXy, 4>& one, const std::array<ArmXy, 4>& two,
              const std::wstring& name)
{
    const KXEntity* p[5] = {};
    const KXEntity* q[5] = {};
    for (int i = 0; i < 4; ++i) {
        p[i + 1] = ductform::gen::NewXY(items, one[i].x, one[i].y);
        q[i + 1] = ductform::gen::NewXY(items, two[i].x, two[i].y);
    }
    KXGroup* hull = nullptr;
    KXMakeHullOutline(p, q, &hull);
    Rename(hull, name);
    return hull;
}

// The corner line from R's corner to S's under the name, as one group.
KXGroup* CornerLine(ItemPool& items, const OffsetCorners& k, int i, const wchar_t* name)
{
    return ductform::gen::ArmPolyline(items, name, {k.r[i], k.s[i]});
}

// The union outline of S and the flange rectangle, chained (neither inside the other).
KXGroup* UnionOutline(ItemPool& items, const OffsetCorners& k, const KXGroup* flange)
{
    KXGroup* second = Closed(items, L"m3", k.s);
    KXGroup* secondOut = Cut(0.0, 1, flange, second);
    KXGroup* flangeOut = Cut(0.0, 1, second, flange);
    KXFreeGroupAll(&second);
    KXGroup* pieces = JoinArmGroups({secondOut, flangeOut});
    KXGroup* chained = pieces != nullptr ? KXChainGroup(pieces) : nullptr;
    KXFreeGroupAll(&pieces);
    return chained;
}

// Keeps the first `keep` of the corner lines and frees the rest.
void KeepFirstLines(std::vector<KXGroup*>& lines, std::size_t keep)
{
    for (std::size_t i = keep; i < lines.size(); ++i)
        KXFreeGroupAll(&lines[i]);
    lines.resize(std::min(keep, lines.size()));
}

}  // namespace fittingend
}  // namespace

int KXSideOfLine(const double* records, int count, double index, const KXEntity* point, int* side,
                 double t) noexcept
{
    // A record index that is not a number, or names no record of the table, would read outside
    // it (and converting NaN or a huge value to an integer is undefined): refused.
    if (side != nullptr)
        *side = 0;
    if (records == nullptr || point == nullptr || side == nullptr || !std::isfinite(index) ||
        count <= 0)
        return -1;
    const double i = std::trunc(index);
    if (i < 0.0 || i >= static_cast<double>(count))
        return -1;
    const double* r = records + static_cast<std::ptrdiff_t>(i) * 5;
    const double x1 = r[1], y1 = r[2], x2 = r[3], y2 = r[4];
    const double px = point->value[0], py = point->value[1];
    const double v = ((x2 - x1) / 1000.0 * (py - y1) - (y2 - y1) / 1000.0 * (px - x1)) / 1000.0;
    const double band = std::fabs(t) / 10.0;
    if (t - std::fabs(v) > band)
        *side = 0;
    else
        *side = v < -band ? -1 : 1;
    return 1;
}

int KXMakeFlangedEnd(double w, double h, KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace fittingend;
    ItemPool items;
    const double m = Margin();
    const std::array<ArmXy, 4> end{
        {{-w / 2.0, h / 2.0}, {w / 2.0, h / 2.0}, {w / 2.0, -h / 2.0}, {-w / 2.0, -h / 2.0}}};
    const std::array<ArmXy, 4> rim{{{-w / 2.0 - m, h / 2.0 + m},
                                    {w / 2.0 + m, h / 2.0 + m},
                                    {w / 2.0 + m, -h / 2.0 - m},
                                    {-w / 2.0 - m, -h / 2.0 - m}}};
    const bool customer = ductform::State().rvmFlag != 0;
    KXSetDrawStyle(L"R", L"W");
    KXGroup* nm1 = Closed(items, L"Nm1", end);
    KXGroup* nm2 = Closed(items, L"Nm2", rim);
    if (customer)
        KXFreeGroupAll(&nm2);
    KXSetDrawStyle(L"R", L"M");
    KXGroup* nf2 = Closed(items, L"*NF2", customer ? end : rim);
    StoreArmResult(out1, JoinArmGroups({nm1, nm2}));
    StoreArmResult(out2, nf2);
    return 0;
}

namespace {
namespace fittingend {

// The round end and the rectangle with the lines between them, as both transition end builders
// draw them.
void TransitionEnd(double a, double b, double c, double d, double e, KXGroup** out1,
                   KXGroup** out2)
{
    ItemPool items;
    KXEntity* xAxis = items.Keep(KXMakeLine(KXMakeYCoord(0.0), nullptr, nullptr));
    KXEntity* yAxis = items.Keep(KXMakeLine(KXMakeXCoord(0.0), nullptr, nullptr));
    KXEntity* centre = ductform::gen::NewXY(items, 0.0, 0.0);
    KXEntity* circle = items.Keep(KXMakeCircle(centre, KXMakeLength(d / 2.0), nullptr));
    KXGroup* first = nullptr;
    KXGroup* outline = nullptr;
    KXSetDrawStyle(L"R", L"W");
    if (xAxis != nullptr && yAxis != nullptr && circle != nullptr) {
        // The quadrant points are the axes' crossings with the circle, as the construction finds
        // them; a corner is merged with one only when the two are exactly equal. The pick letters
        // stay the builder's (the crossing reads them without taking them over).
        KXEntity* quadrant[4] = {
            items.Keep(KXMakePoint(yAxis, circle, items.Keep(KXMakeText(L"A")))),
            items.Keep(KXMakePoint(xAxis, circle, items.Keep(KXMakeText(L"L")))),
            items.Keep(KXMakePoint(yAxis, circle, items.Keep(KXMakeText(L"B")))),
            items.Keep(KXMakePoint(xAxis, circle, items.Keep(KXMakeText(L"R")))),
        };
        const ArmXy corner[4] = {{-e - c / 2.0, b + a / 2.0},
                                 {-e - c / 2.0, b - a / 2.0},
                                 {-e + c / 2.0, b - a / 2.0},
                                 {-e + c / 2.0, b + a / 2.0}};
        std::vector<KXEntity*> list;
        int merged = 0;
        for (int i = 0; i < 4; ++i) {
            KXEntity* q = quadrant[i];
            const bool same =
                q != nullptr && q->value[0] == corner[i].x && q->value[1] == corner[i].y;
            if (same)
                ++merged;
            else
                list.push_back(q);
            list.push_back(ductform::gen::NewXY(items, corner[i].x, corner[i].y));
        }
        list.push_back(list.front());
        KXGroup* n10 = nullptr;
        const bool complete = std::find(list.begin(), list.end(), nullptr) == list.end();
        if (merged <= 2 && complete) {
            ArmTrace run(items);
            for (KXEntity* item : list)
                run.To({item->value[0], item->value[1]});
            n10 = run.Make(L"N10");
        }
        KXGroup* round = KXNewGroup(circle);
        KXGroup* dashed = Cut(0.0, 0, round, n10);
        KXSetDrawStyle(L"R", L"M");
        KXGroup* outside = Cut(0.0, 1, round, n10);
        KXGroup* arcs = Cut(-0.02, 1, n10, round);
        first = JoinArmGroups({dashed, round});
        KXGroup* kept = JoinArmGroups({outside, arcs});
        outline = kept != nullptr ? KXChainGroup(kept) : nullptr;
        KXFreeGroupAll(&kept);
        KXFreeGroupAll(&n10);
    }
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, first);
    StoreArmResult(out2, outline);
}

}  // namespace fittingend
}  // namespace

int KXMakeTransitionEnd(double a, double b, double c, double d, double e, KXGroup** out1,
                        KXGroup** out2) noexcept
{
    fittingend::TransitionEnd(a, b, c, d, e, out1, out2);
    return 0;
}

int KXMakeTransitionEnd2(double a, double b, double c, double d, double e, KXGroup** out1,
                         KXGroup** out2) noexcept
{
    fittingend::TransitionEnd(a, b, c, d, e, out1, out2);
    return 0;
}

int KXMakeOffsetEnd(double a, double b, double c, double, double d, double e, double f,
                    KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace fittingend;
    ItemPool items;
    const OffsetCorners k = MakeCorners(a, b, c, d, e, f);
    // The section and its flange take the caller's style.
    KXGroup* nm1 = Closed(items, L"nm1", k.r);
    KXGroup* nm2 = Closed(items, L"nm2", k.flange);
    std::vector<KXGroup*> lines;
    for (int i = 0; i < 4; ++i) {
        const int code = k.out[i];
        if (k.kE == 0 && code == 1) {
            KXSetDrawStyle(L"D", L"N");
            lines.push_back(CornerLine(items, k, i, L"t1"));
            continue;
        }
        const bool skip = k.kE > 0 && (k.kO == 2 ? AlongEdge(code) : AlongEdgeInto(code));
        if (skip)
            continue;
        KXSetDrawStyle(L"R", L"M");
        KXGroup* line = CornerLine(items, k, i, L"t1");
        ductform::gen::ClipInPlace(line, nm2, 0);
        lines.push_back(line);
    }
    // Of the clipped lines, all four without a corner along an edge, else the first (two
    // outward along edges) or the first three.
    const std::size_t keep = k.kE == 0 ? 4 : (k.kO == 2 ? 1 : 3);
    KeepFirstLines(lines, keep);

    KXSetDrawStyle(L"R", L"M");
    KXGroup* silhouette = nullptr;
    const auto& o = k.out;
    if (SecondAlone(k)) {
        silhouette = Closed(items, L"nf2", k.s);
    } else if (FlangeAlone(k)) {
        silhouette = Closed(items, L"nf2", k.p);
    } else if (k.kE == 2 && k.kO == 2) {
        silhouette = KXCopyGroup(nm2);
    } else if (k.kE == 2) {
        silhouette = UnionOutline(items, k, nm2);
    } else if (o == std::array<int, 4>{4, 2, 4, 2}) {
        silhouette = ductform::gen::ArmPolyline(items, L"nf2",
                                                {k.p[0], k.s[0], k.s[1], k.p[1], k.p[2], k.s[2],
                                                 k.s[3], k.p[3], k.p[0]});
    } else if (o == std::array<int, 4>{2, 4, 2, 4}) {
        silhouette = ductform::gen::ArmPolyline(items, L"nf2",
                                                {k.p[0], k.p[1], k.s[1], k.s[2], k.p[2], k.p[3],
                                                 k.s[3], k.s[0], k.p[0]});
    } else {
        const bool narrow = NarrowWalk(k);
        silhouette = PieceGroups(items, Walk(k, narrow, 1, false), narrow ? L"nt2" : L"t2");
    }
    // Where the rules' loop does not close (arrangements the codes do not describe), the hull
    // of the silhouette rectangle and S bounds the view instead.
    if (!ClosesOnItself(silhouette)) {
        KXFreeGroupAll(&silhouette);
        silhouette = Hull(items, k.p, k.s, L"nf2");
    }
    KXGroup* first = JoinArmGroups({nm1, nm2});
    for (KXGroup* line : lines)
        first = JoinArmGroups({first, line});
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, first);
    StoreArmResult(out2, silhouette);
    return 0;
}

int KXMakeOffsetEndClipped(double a, double b, double c, double, double d, double e, double f,
                           KXGroup** out1, KXGroup** out2) noexcept
{
    using namespace fittingend;
    ItemPool items;
    const OffsetCorners k = MakeCorners(a, b, c, d, e, f);
    KXGroup* nm1 = Closed(items, L"Nm1", k.r);
    KXGroup* nm2 = Closed(items, L"Nm2", k.flange);
    KXGroup* copy1 = KXCopyGroup(nm1);
    KXGroup* copy2 = KXCopyGroup(nm2);
    std::vector<KXGroup*> lines;
    std::size_t keep = 0;
    if (k.kE == 0) {
        for (int i = 0; i < 4; ++i) {
            if (k.out[i] == 3)
                KXSetDrawStyle(L"D", L"N");
            else
                KXSetDrawStyle(L"R", L"W");
            lines.push_back(CornerLine(items, k, i, L"NT1[Vmi]"));
        }
        keep = 4;
    } else if (k.kE < 4) {
        const bool alongOnly = (k.kE == 1 && k.kO == 2) || k.kE == 3;
        KXSetDrawStyle(L"R", L"W");
        for (int i = 0; i < 4; ++i) {
            const int code = k.out[i];
            if (alongOnly ? AlongEdge(code) : AlongEdgeInto(code))
                continue;
            lines.push_back(CornerLine(items, k, i, L"NT1[Vlap]"));
        }
        keep = alongOnly ? 1 : (k.kE == 1 ? 3 : 2);
    }
    KeepFirstLines(lines, keep);

    KXSetDrawStyle(L"R", L"M");
    KXGroup* silhouette = nullptr;
    KXGroup* clipOutline = nullptr;
    bool flangeIsSilhouette = false;
    const auto& in = k.in;
    const auto chain = [&](std::initializer_list<ArmXy> run, const wchar_t* name) {
        return ductform::gen::ArmPolyline(items, name, run);
    };
    if (SecondAlone(k)) {
        silhouette = Closed(items, L"*NF2", k.s);
        clipOutline = Closed(items, L"N999", k.s);
    } else if (FlangeAlone(k)) {
        silhouette = Closed(items, L"*NF2", k.p);
        clipOutline = Closed(items, L"N999", k.r);
    } else if (k.kE == 2 || (k.kO == 2 && k.kE == 0) || (k.kE == 1 && k.kO == 2 && k.k1 != 1)) {
        flangeIsSilhouette = true;
    } else if (in == std::array<int, 4>{4, 2, 4, 2}) {
        silhouette = chain({k.s[0], k.p[0], k.p[1], k.s[1], k.s[2], k.p[2], k.p[3], k.s[3], k.s[0]},
                           L"*NF2");
        clipOutline = chain(
            {k.s[0], k.r[0], k.r[1], k.s[1], k.s[2], k.r[2], k.r[3], k.s[3], k.s[0]}, L"N999");
    } else if (in == std::array<int, 4>{2, 4, 2, 4}) {
        silhouette = chain({k.p[0], k.s[0], k.s[1], k.p[1], k.p[2], k.s[2], k.s[3], k.p[3], k.p[0]},
                           L"*NF2");
        clipOutline = KXCopyGroup(silhouette);
    } else {
        // The walk's pieces, and their twins with R's corners for the flange corners. A piece
        // leaving the flange starts at R's corner too: kept at the flange corner it would leave
        // the twins open there (the piece before ends at R's corner), and the cut would dash the
        // flange's edges up to the flange corner although the taper does not cover them.
        const std::vector<Piece> pieces = Walk(k, NarrowWalk(k), 0, true);
        std::vector<Piece> twins = pieces;
        for (Piece& piece : twins) {
            if (piece.fromCorner >= 0)
                piece.from = k.r[piece.fromCorner];
            if (piece.toCorner >= 0)
                piece.to = k.r[piece.toCorner];
        }
        silhouette = PieceGroups(items, pieces, L"NT2[Vmmi]");
        clipOutline = PieceGroups(items, twins, L"NT9[Vmmi]");
    }
    if (!flangeIsSilhouette && !ClosesOnItself(silhouette)) {
        KXFreeGroupAll(&silhouette);
        KXFreeGroupAll(&clipOutline);
        silhouette = Hull(items, k.p, k.s, L"*NF2");
        clipOutline = Hull(items, k.r, k.s, L"N999");
    }
    KXGroup* first = nullptr;
    if (k.kE == 4) {
        first = JoinArmGroups({nm1, nm2});
        nm1 = nullptr;
        nm2 = nullptr;
        KXFreeGroupAll(&copy1);
        KXFreeGroupAll(&copy2);
    } else {
        // Each copy is clipped on its own so that its pieces keep its name.
        const KXGroup* against = flangeIsSilhouette ? nm2 : clipOutline;
        ductform::gen::ClipInPlace(copy1, against, 0);
        ductform::gen::ClipInPlace(copy2, against, 0);
        for (KXGroup* line : lines)
            first = JoinArmGroups({first, line});
        first = JoinArmGroups({first, copy1, copy2});
        KXFreeGroupAll(&nm1);
    }
    if (flangeIsSilhouette) {
        silhouette = nm2;
        nm2 = nullptr;
    }
    KXFreeGroupAll(&nm2);
    KXFreeGroupAll(&clipOutline);
    KXSetDrawStyle(L"R", L"M");
    StoreArmResult(out1, first);
    StoreArmResult(out2, silhouette);
    return 0;
}
