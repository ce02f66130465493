// The exact boundary of the union of a view's outlines. The clipping kernel's cuts and its inside
// test carry tolerance bands (0.01 of the unit along lines, 0.5 around arcs), so where three or
// four outlines share an edge or meet at one corner their pieces overlap or leave gaps, and a
// short edge between two arcs is taken for interior. Here every piece is split at every point
// another outline meets it, and each split piece is judged by points just beside it, tested
// against the outlines as lines and arcs.
#include "ductform/gen/tee/detail/union_boundary.h"

#include "ductform/gen/elbow/detail/two_part_view.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace ductform::gen::tee {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;
// Points this close (times the project factor) are one point: the outlines' shared corners and
// edges agree far closer than this, and no drawn feature is this small.
constexpr double kTouch = 1e-6;
// How far apart the ends of the kept pieces may be and still be chained (times the project
// factor): the arcs' ends are worked out from their angles, a little off the points they were
// split at.
constexpr double kChain = 1e-3;
// How far beside a piece its two sides are tested (times the project factor, at most a quarter
// of the piece's length): past the touch distance, short of any drawn feature.
constexpr double kBeside = 1e-5;
// The direction of the inside test's ray, at an angle no outline's edges are drawn at, so that
// the ray does not run along an edge or through a corner of an outline.
constexpr double kRayRad = 0.6180339887;

struct Xy {
    double x = 0.0;
    double y = 0.0;
};
Xy operator+(Xy a, Xy b) { return {a.x + b.x, a.y + b.y}; }
Xy operator-(Xy a, Xy b) { return {a.x - b.x, a.y - b.y}; }
Xy operator*(Xy a, double k) { return {a.x * k, a.y * k}; }
double Dot(Xy a, Xy b) { return a.x * b.x + a.y * b.y; }
double Cross(Xy a, Xy b) { return a.x * b.y - a.y * b.x; }
double Distance(Xy a, Xy b) { return std::hypot(a.x - b.x, a.y - b.y); }

struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void Add(Xy p, double r)
    {
        x0 = std::min(x0, p.x - r);
        y0 = std::min(y0, p.y - r);
        x1 = std::max(x1, p.x + r);
        y1 = std::max(y1, p.y + r);
    }
    void Grow(double m)
    {
        x0 -= m;
        y0 -= m;
        x1 += m;
        y1 += m;
    }
    bool Holds(Xy p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    bool Meets(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

// One line or arc of an outline, or a part of one; parameter 0 at a, 1 at b.
struct Piece {
    const KXEntity* item = nullptr;
    std::size_t outline = 0;
    bool arc = false;
    Xy a, b;
    Xy centre;
    double radius = 0.0, startDeg = 0.0, sweepDeg = 0.0;
    Box box;

    Xy AtAngle(double deg) const
    {
        return {centre.x + radius * std::cos(deg * kRadPerDeg),
                centre.y + radius * std::sin(deg * kRadPerDeg)};
    }
    Xy At(double t) const { return arc ? AtAngle(startDeg + t * sweepDeg) : a + (b - a) * t; }
    double Length() const
    {
        return arc ? radius * std::fabs(sweepDeg) * kRadPerDeg : Distance(a, b);
    }
    // The parameter of the direction deg from the centre, the nearer of the two readings when
    // it lies outside the sweep (just before the start reads as slightly below 0).
    double ParamOfAngle(double deg) const
    {
        const double turn = std::fabs(sweepDeg);
        double d = std::fmod((deg - startDeg) * (sweepDeg < 0.0 ? -1.0 : 1.0), 360.0);
        if (d < 0.0)
            d += 360.0;
        const double t = d / turn;
        const double before = (d - 360.0) / turn;
        return t > 1.0 && -before < t - 1.0 ? before : t;
    }
    // Whether p lies on the piece within tol, with its parameter there.
    bool Locate(Xy p, double tol, double& t) const
    {
        if (arc) {
            if (std::fabs(Distance(p, centre) - radius) > tol)
                return false;
            t = ParamOfAngle(std::atan2(p.y - centre.y, p.x - centre.x) / kRadPerDeg);
        } else {
            const Xy d = b - a;
            t = Dot(p - a, d) / Dot(d, d);
            if (Distance(p, At(t)) > tol)
                return false;
        }
        return t >= 0.0 && t <= 1.0;
    }
};

// Whether a line's, arc's or circle's values are all numbers (other kinds are not read).
bool Finite(const KXEntity* e)
{
    if (e == nullptr || (e->kind != kKindLine && e->kind != kKindArc && e->kind != kKindCircle))
        return true;
    const int count = e->kind == kKindCircle ? 4 : 6;
    return std::all_of(e->value, e->value + count, [](double v) { return std::isfinite(v); });
}

std::optional<Piece> PieceOf(const KXEntity* e, std::size_t outline)
{
    if (e == nullptr)
        return std::nullopt;
    Piece s;
    s.item = e;
    s.outline = outline;
    if (e->kind == kKindLine) {
        s.a = {e->value[0], e->value[1]};
        s.b = {e->value[3], e->value[4]};
        if (!(Distance(s.a, s.b) >= 1e-7))
            return std::nullopt;
        s.box.Add(s.a, 0.0);
        s.box.Add(s.b, 0.0);
        return s;
    }
    if (e->kind != kKindArc && e->kind != kKindCircle)
        return std::nullopt;
    s.arc = true;
    s.centre = {e->value[0], e->value[1]};
    s.radius = e->value[3];
    s.startDeg = e->kind == kKindArc ? e->value[4] : 0.0;
    s.sweepDeg = e->kind == kKindArc ? e->value[5] : 360.0;
    if (!(s.radius > 0.0) || !(std::fabs(s.sweepDeg) > 1e-9))
        return std::nullopt;
    s.a = s.At(0.0);
    s.b = s.At(1.0);
    s.box.Add(s.centre, s.radius);
    return s;
}

// Where the line or circle of p meets that of q (not on both pieces yet); nothing for parallel
// lines and concentric circles, whose overlaps the pieces' ends mark.
void LineLine(const Piece& p, const Piece& q, std::vector<Xy>& out)
{
    const Xy d1 = p.b - p.a;
    const Xy d2 = q.b - q.a;
    const double den = Cross(d1, d2);
    if (std::fabs(den) <= 1e-12 * std::hypot(d1.x, d1.y) * std::hypot(d2.x, d2.y))
        return;
    out.push_back(p.a + d1 * (Cross(q.a - p.a, d2) / den));
}

void LineCircle(const Piece& line, const Piece& circle, double tol, std::vector<Xy>& out)
{
    const Xy d = line.b - line.a;
    const double length = std::hypot(d.x, d.y);
    const Xy u = d * (1.0 / length);
    const Xy foot = line.a + u * Dot(circle.centre - line.a, u);
    const double h = Distance(foot, circle.centre);
    if (h > circle.radius + tol)
        return;
    // A line touching the circle within tol meets it once, at the foot.
    const double half = h >= circle.radius - tol
                            ? 0.0
                            : std::sqrt(circle.radius * circle.radius - h * h);
    out.push_back(foot + u * half);
    if (half > 0.0)
        out.push_back(foot - u * half);
}

void CircleCircle(const Piece& p, const Piece& q, double tol, std::vector<Xy>& out)
{
    const double apart = Distance(p.centre, q.centre);
    if (apart < tol || apart > p.radius + q.radius + tol ||
        apart < std::fabs(p.radius - q.radius) - tol)
        return;
    const double along = (p.radius * p.radius - q.radius * q.radius + apart * apart) / (2 * apart);
    const double across2 = p.radius * p.radius - along * along;
    const double across = across2 > 0.0 ? std::sqrt(across2) : 0.0;
    const Xy u = (q.centre - p.centre) * (1.0 / apart);
    const Xy base = p.centre + u * along;
    const Xy normal{-u.y, u.x};
    out.push_back(base + normal * across);
    if (across > tol)
        out.push_back(base - normal * across);
}

// A point where a piece is to be split.
struct Split {
    double t;
    Xy at;
};

// Records where the two pieces of different outlines meet: each one's ends lying on the other,
// and the crossings of their lines and circles that lie on both.
void MarkMeetings(const Piece& p, const Piece& q, double tol, std::vector<Split>& onP,
                  std::vector<Split>& onQ)
{
    double t = 0.0;
    for (const Xy end : {q.a, q.b}) {
        if (p.Locate(end, tol, t))
            onP.push_back({t, end});
    }
    for (const Xy end : {p.a, p.b}) {
        if (q.Locate(end, tol, t))
            onQ.push_back({t, end});
    }
    std::vector<Xy> crossings;
    if (!p.arc && !q.arc)
        LineLine(p, q, crossings);
    else if (!p.arc)
        LineCircle(p, q, tol, crossings);
    else if (!q.arc)
        LineCircle(q, p, tol, crossings);
    else
        CircleCircle(p, q, tol, crossings);
    for (const Xy x : crossings) {
        double tp = 0.0;
        double tq = 0.0;
        if (p.Locate(x, tol, tp) && q.Locate(x, tol, tq)) {
            onP.push_back({tp, x});
            onQ.push_back({tq, x});
        }
    }
}

// The piece cut into its parts between the split points; points within tol of one another or of
// the piece's ends are one point.
void SplitPiece(const Piece& s, std::vector<Split>& splits, double tol, std::vector<Piece>& out)
{
    std::sort(splits.begin(), splits.end(),
              [](const Split& l, const Split& r) { return l.t < r.t; });
    std::vector<Split> cuts{{0.0, s.a}};
    for (const Split& split : splits) {
        if (split.t > 0.0 && split.t < 1.0 && Distance(split.at, cuts.back().at) > tol &&
            Distance(split.at, s.b) > tol)
            cuts.push_back(split);
    }
    cuts.push_back({1.0, s.b});
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        Piece part = s;
        part.a = cuts[i].at;
        part.b = cuts[i + 1].at;
        if (s.arc) {
            part.startDeg = s.startDeg + cuts[i].t * s.sweepDeg;
            part.sweepDeg = (cuts[i + 1].t - cuts[i].t) * s.sweepDeg;
        }
        out.push_back(part);
    }
}

// Whether p lies inside the outline: the parity of the crossings of a ray from p with its lines
// and arcs.
bool Inside(std::span<const Piece> outline, Xy p)
{
    const Xy u{std::cos(kRayRad), std::sin(kRayRad)};
    int crossings = 0;
    for (const Piece& s : outline) {
        if (!s.arc) {
            const Xy d = s.b - s.a;
            const double den = Cross(u, d);
            if (den == 0.0)
                continue;
            const double along = Cross(s.a - p, d) / den;
            const double t = Cross(s.a - p, u) / den;
            if (along > 0.0 && t >= 0.0 && t < 1.0)
                ++crossings;
            continue;
        }
        const Xy f = p - s.centre;
        const double half = Dot(f, u);
        const double disc = half * half - (Dot(f, f) - s.radius * s.radius);
        if (disc <= 0.0)
            continue;
        const double root = std::sqrt(disc);
        for (const double along : {-half - root, -half + root}) {
            if (along <= 0.0)
                continue;
            const Xy x = p + u * along;
            const double t =
                s.ParamOfAngle(std::atan2(x.y - s.centre.y, x.x - s.centre.x) / kRadPerDeg);
            if (t >= 0.0 && t < 1.0)
                ++crossings;
        }
    }
    return crossings % 2 == 1;
}

// The piece's middle and the unit normal there.
void Middle(const Piece& s, Xy& at, Xy& normal)
{
    if (s.arc) {
        const double deg = s.startDeg + s.sweepDeg / 2.0;
        at = s.AtAngle(deg);
        normal = {std::cos(deg * kRadPerDeg), std::sin(deg * kRadPerDeg)};
        return;
    }
    at = (s.a + s.b) * 0.5;
    const Xy d = s.b - s.a;
    const double length = std::hypot(d.x, d.y);
    normal = {-d.y / length, d.x / length};
}

// A copy of the piece's item with the piece's own ends or sweep.
KXEntity ItemOf(const Piece& s)
{
    KXEntity item = *s.item;
    if (s.arc) {
        item.kind = kKindArc;
        item.value[4] = s.startDeg;
        item.value[5] = s.sweepDeg;
    } else {
        item.value[0] = s.a.x;
        item.value[1] = s.a.y;
        item.value[3] = s.b.x;
        item.value[4] = s.b.y;
    }
    return item;
}

// Whether the points lie closer than tol. The distance is never below either leg, so a leg at
// or past tol decides without it.
bool Closer(Xy a, Xy b, double tol)
{
    if (std::fabs(a.x - b.x) >= tol || std::fabs(a.y - b.y) >= tol)
        return false;
    return Distance(a, b) < tol;
}

bool SameEnds(const Piece& p, const Piece& q, double tol)
{
    return (Closer(p.a, q.a, tol) && Closer(p.b, q.b, tol)) ||
           (Closer(p.a, q.b, tol) && Closer(p.b, q.a, tol));
}

// The smallest x the piece reaches.
double LeftmostX(const Piece& s)
{
    const double ends = std::min(s.a.x, s.b.x);
    if (!s.arc)
        return ends;
    const double t = s.ParamOfAngle(180.0);
    return t >= 0.0 && t <= 1.0 ? s.centre.x - s.radius : ends;
}

// The boundary pieces chained into the union's outer loop, kept by the pool. The loop is
// started on the piece reaching farthest left, which lies on the outer loop; pieces it leaves
// out must lie inside it (the rims of holes, which the silhouette covers). Null when the loop
// does not close or a piece lies outside it (outlines apart).
KXGroup* OuterLoop(const std::vector<Piece>& kept, double f, GroupPool& groups)
{
    if (kept.empty())
        return nullptr;
    std::vector<std::size_t> order(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    const auto leftmost = std::min_element(order.begin(), order.end(), [&](auto l, auto r) {
        return LeftmostX(kept[l]) < LeftmostX(kept[r]);
    });
    std::rotate(order.begin(), leftmost, leftmost + 1);
    KXGroup* boundary = nullptr;
    KXGroup* last = nullptr;
    for (const std::size_t i : order) {
        KXGroup* added = AppendAfterLast(last, ItemOf(kept[i]));
        if (added == nullptr)
            return nullptr;
        if (boundary == nullptr)
            boundary = groups.Keep(added);
        last = added;
    }
    bool closed = false;
    // The pieces meet exactly: chaining them within the chain tolerance would let the loop
    // jump across a short edge (a flange's step between two arcs).
    const double joined = kChain * f;
    KXGroup* chained = groups.Keep(elbow::ChainPieces(boundary, closed, joined));
    if (!closed)
        return nullptr;
    std::vector<Piece> loop;
    for (const KXGroup* node = chained; node != nullptr; node = node->next) {
        if (std::optional<Piece> s = PieceOf(node->item, 0))
            loop.push_back(*s);
    }
    for (const Piece& s : kept) {
        const bool onLoop = std::any_of(loop.begin(), loop.end(),
                                        [&](const Piece& l) { return SameEnds(l, s, joined); });
        Xy middle;
        Xy normal;
        Middle(s, middle, normal);
        if (!onLoop && !Inside(loop, middle))
            return nullptr;
    }
    return chained;
}

}  // namespace

KXGroup* UnionBoundary(std::span<const KXGroup* const> outlines, GroupPool& groups)
{
    const double f = ProjectFactor();
    const double tol = kTouch * f;
    std::vector<Piece> pieces;
    std::vector<std::size_t> firstOf;  // each outline's first piece, and the end
    std::vector<Box> boxes;
    for (std::size_t o = 0; o < outlines.size(); ++o) {
        if (outlines[o] == nullptr)
            return nullptr;
        firstOf.push_back(pieces.size());
        Box box;
        for (const KXGroup* node = outlines[o]->head != nullptr ? outlines[o]->head : outlines[o];
             node != nullptr; node = node->next) {
            if (!Finite(node->item))
                return nullptr;
            std::optional<Piece> s = PieceOf(node->item, o);
            if (!s)
                continue;
            s->box.Grow(tol);
            box.Add({s->box.x0, s->box.y0}, 0.0);
            box.Add({s->box.x1, s->box.y1}, 0.0);
            pieces.push_back(*s);
        }
        boxes.push_back(box);
    }
    firstOf.push_back(pieces.size());
    const auto outlinePieces = [&](std::size_t o) {
        return std::span<const Piece>(pieces).subspan(firstOf[o], firstOf[o + 1] - firstOf[o]);
    };

    std::vector<std::vector<Split>> splits(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& p = pieces[i];
            const Piece& q = pieces[j];
            if (p.outline != q.outline && p.box.Meets(q.box))
                MarkMeetings(p, q, tol, splits[i], splits[j]);
        }
    }
    std::vector<Piece> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        SplitPiece(pieces[i], splits[i], tol, parts);

    const auto inUnion = [&](Xy p) {
        for (std::size_t o = 0; o < boxes.size(); ++o) {
            if (boxes[o].Holds(p) && Inside(outlinePieces(o), p))
                return true;
        }
        return false;
    };
    std::vector<Piece> kept;
    std::vector<Xy> keptMiddles;
    for (const Piece& part : parts) {
        const double length = part.Length();
        if (!(length > tol))
            continue;
        Xy middle;
        Xy normal;
        Middle(part, middle, normal);
        const double beside = std::min(kBeside * f, length / 4.0);
        if (inUnion(middle + normal * beside) == inUnion(middle - normal * beside))
            continue;
        // A shared edge with the union on the same side: the first outline's copy stands.
        bool copy = false;
        for (std::size_t k = 0; k < kept.size() && !copy; ++k)
            copy = SameEnds(kept[k], part, tol) && Distance(keptMiddles[k], middle) < tol;
        if (copy)
            continue;
        kept.push_back(part);
        keptMiddles.push_back(middle);
    }
    return OuterLoop(kept, f, groups);
}

}  // namespace ductform::gen::tee
