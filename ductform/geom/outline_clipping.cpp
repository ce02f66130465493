// Outline clipping (outline_clipping.h): the target's items cut at the outline's crossings, the
// pieces classified by the point-in-outline test, and the offset outline that grows or shrinks
// the outline before the cut.
#include "ductform/geom/outline_clipping.h"

#include "ductform/geom/detail/flat_outline.h"
#include "ductform/geom/detail/item_geometry.h"
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/detail/prepared_segment.h"
#include "ductform/geom/flatten.h"
#include "ductform/geom/geometry_services.h"
#include "ductform/geom/plane_geometry.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ductform::geom {
namespace {

// Segments each curve of the outline is flattened into.
constexpr int kFlattenSegments = 100;
// The smallest offset that counts.
constexpr double kLeastOffset = 0.001;
// Consecutive crossing points on a line closer than this are one.
constexpr double kSameLinePoint = 0.01;
// A crossing on a circle or arc (an ellipse) closer than this to a point already taken is dropped.
constexpr double kSameCurvePoint = 0.05;
constexpr double kSameEllipsePoint = 1.0;
// An ellipse counts as full when its start and end differ by less than this, or by 360 within it.
constexpr double kFullEllipse = 0.01;
// Beyond the intersections' own tolerances, around the boxes that decide which partners can meet.
constexpr double kBoxMargin = 1.0;

struct Box {
    double minX, minY, maxX, maxY;

    // False only when the boxes are apart; NaN keeps them together.
    bool Meets(const Box& other) const
    {
        return !(maxX < other.minX || other.maxX < minX || maxY < other.minY ||
                 other.maxY < minY);
    }
};

// The box of a line, or of the whole circle of a circle, arc or ellipse, grown by margin.
Box BoxOf(const KXEntity& item, double margin)
{
    if (item.kind == kKindLine) {
        return {Lesser(item.value[0], item.value[3]) - margin,
                Lesser(item.value[1], item.value[4]) - margin,
                Greater(item.value[0], item.value[3]) + margin,
                Greater(item.value[1], item.value[4]) + margin};
    }
    double reach = std::fabs(item.value[3]);
    if (item.kind == kKindEllipse)
        reach = Greater(reach, std::fabs(item.value[4]));
    reach += margin;
    return {item.value[0] - reach, item.value[1] - reach, item.value[0] + reach,
            item.value[1] + reach};
}

struct Partner {
    const KXEntity* item;
    Box box;
    double length;  // of a line, as ApartOnOneSide measures it; 0 otherwise
    // A line's prepared segment, made when a target line first gets past the quick rejections
    // (also in partners kept between clippings as const: main thread only, as that cache).
    mutable std::optional<PreparedSegment> prepared;
};

double LengthOfLine(const KXEntity& item)
{
    return std::hypot(item.value[3] - item.value[0], item.value[4] - item.value[1]);
}

Partner PartnerOf(const KXEntity& item, double margin)
{
    return {&item, BoxOf(item, margin), item.kind == kKindLine ? LengthOfLine(item) : 0.0, {}};
}

// The partners of a list that can cross anything: lines, circles and arcs.
std::vector<Partner> PartnersOf(const KXGroup* list, double margin)
{
    std::vector<Partner> partners;
    for (const KXGroup* node = list != nullptr ? list->head : nullptr; node != nullptr;
         node = node->next) {
        const KXEntity* item = node->item;
        if (item != nullptr &&
            (item->kind == kKindLine || item->kind == kKindCircle || item->kind == kKindArc))
            partners.push_back(PartnerOf(*item, margin));
    }
    return partners;
}

std::vector<Partner> PartnersOf(const FlatOutline& flat, double margin)
{
    std::vector<Partner> partners;
    partners.reserve(flat.items.size());
    for (const KXEntity& item : flat.items) {
        if (item.kind == kKindLine || item.kind == kKindCircle || item.kind == kKindArc)
            partners.push_back(PartnerOf(item, margin));
    }
    return partners;
}

// Adds the points of a pair code (1 two, 2 one).
void AddPair(int code, const Point* points, std::vector<Point>& out)
{
    if (code == 1 || code == 2)
        out.push_back(points[0]);
    if (code == 1)
        out.push_back(points[1]);
}

// Whether both ends of the second line lie on one side of the first one's carrier, farther from it
// than the segment intersections' bands reach: the two cannot cross nor overlap. The first line's
// length is LengthOfLine's. NaN and a degenerate first line give false.
bool ApartOnOneSide(const KXEntity& first, double length, const KXEntity& second)
{
    if (!(length > 0.0))
        return false;
    const double dx = first.value[3] - first.value[0];
    const double dy = first.value[4] - first.value[1];
    const double band = 0.05 * ProjectFactor() * length;
    const double a =
        dx * (second.value[1] - first.value[1]) - dy * (second.value[0] - first.value[0]);
    const double b =
        dx * (second.value[4] - first.value[1]) - dy * (second.value[3] - first.value[0]);
    return (a > band && b > band) || (a < -band && b < -band);
}

// The crossings of a target line with the partners, in partner order. With the end window,
// line-line crossings within the window of either end are ignored.
void LineCrossings(const KXEntity& line, const std::vector<Partner>& partners, int boundaryFlag,
                   double endWindow, std::vector<Point>& out)
{
    const Box box = BoxOf(line, 0.0);
    const Point start{line.value[0], line.value[1]};
    const Point end{line.value[3], line.value[4]};
    const double length = LengthOfLine(line);
    std::optional<PreparedSegment> prepared;
    for (const Partner& partner : partners) {
        if (!box.Meets(partner.box))
            continue;
        Point points[2]{};
        switch (partner.item->kind) {
            case kKindLine:
                if (ApartOnOneSide(line, length, *partner.item) ||
                    ApartOnOneSide(*partner.item, partner.length, line))
                    break;
                if (!prepared) {
                    // Target lines often run alike (hatching, parallel edges).
                    static PreparedSegment lastLine = Prepare(KXEntity{});
                    prepared = PrepareAs(line, lastLine);
                    lastLine = *prepared;
                }
                if (!partner.prepared)
                    partner.prepared = Prepare(*partner.item);
                if (boundaryFlag == 1) {
                    const int found = CrossPreparedWithOverlap(line, *prepared, *partner.item,
                                                               *partner.prepared, points);
                    for (int i = 0; i < found && i < 2; ++i)
                        out.push_back(points[i]);
                } else if (CrossPrepared(*prepared, *partner.prepared, points) == 1) {
                    if (endWindow <= 0.0 || (KXNearPoint(points[0], start, endWindow) == 0 &&
                                             KXNearPoint(points[0], end, endWindow) == 0))
                        out.push_back(points[0]);
                }
                break;
            case kKindCircle:
                AddPair(kxGetInterI2CX(&line, partner.item, points), points, out);
                break;
            case kKindArc:
                AddPair(kxGetInterI2AX(&line, partner.item, points), points, out);
                break;
            default:
                break;
        }
    }
}

// The crossings of a target circle, arc or ellipse with the partners, in partner order.
void CurveCrossings(const KXEntity& curve, const std::vector<Partner>& partners,
                    std::vector<Point>& out)
{
    const Box box = BoxOf(curve, 0.0);
    for (const Partner& partner : partners) {
        if (!box.Meets(partner.box))
            continue;
        const KXEntity* other = partner.item;
        Point points[4]{};
        const int kind = other->kind;
        if (curve.kind == kKindCircle) {
            if (kind == kKindLine)
                AddPair(kxGetInterI2CX(other, &curve, points), points, out);
            else if (kind == kKindCircle)
                AddPair(kxGetInterC2CX(other, &curve, points), points, out);
            else
                AddPair(kxGetInterC2AX(&curve, other, points), points, out);
        } else if (curve.kind == kKindArc) {
            if (kind == kKindLine)
                AddPair(kxGetInterI2AX(other, &curve, points), points, out);
            else if (kind == kKindCircle)
                AddPair(kxGetInterC2AX(other, &curve, points), points, out);
            else
                AddPair(kxGetInterA2AX(other, &curve, points), points, out);
        } else {
            int found = 0;
            if (kind == kKindLine) {
                const int code = kxGetInterI2E(other, &curve, points);
                found = code == 1 ? 2 : (code == 2 ? 1 : 0);
            } else if (kind == kKindCircle) {
                found = kxGetInterC2E(other, &curve, points);
            } else {
                found = kxGetInterA2E(other, &curve, points);
            }
            for (int i = 0; i < found && i < 4; ++i)
                out.push_back(points[i]);
        }
    }
}

// The shape of a target curve: centre, semi-axes, rotation, and its two classification points.
struct CurveShape {
    Point center;
    double a, b, rotation;
    double start, end;  // the span (not normalised)
    Point first, second;
    bool full;
};

CurveShape ShapeOf(const KXEntity& item)
{
    CurveShape shape{};
    shape.center = {item.value[0], item.value[1]};
    if (item.kind == kKindEllipse) {
        const EllipseArc ellipse = EllipseOf(item);
        shape.a = ellipse.a;
        shape.b = ellipse.b;
        shape.rotation = ellipse.rotation;
        shape.start = ellipse.start;
        shape.end = ellipse.end;
        const auto at = [&](double t) {
            const double tr = host::DegToRad(t);
            const double rr = host::DegToRad(ellipse.rotation);
            return Point{shape.center.x + ellipse.a * std::cos(tr) * std::cos(rr) -
                             ellipse.b * std::sin(tr) * std::sin(rr),
                         shape.center.y + ellipse.a * std::cos(tr) * std::sin(rr) +
                             ellipse.b * std::sin(tr) * std::cos(rr)};
        };
        shape.first = at(shape.start);
        shape.second = at(shape.end);
        const double difference = std::fabs(shape.start - shape.end);
        shape.full =
            difference < kFullEllipse || std::fabs(difference - 360.0) < kFullEllipse;
        return shape;
    }
    const double radius = item.value[3];
    shape.a = radius;
    shape.b = radius;
    if (item.kind == kKindCircle) {
        shape.start = 0.0;
        shape.end = 360.0;
        shape.first = {shape.center.x + radius, shape.center.y};
        shape.second = {shape.center.x - radius, shape.center.y};
        shape.full = true;
        return shape;
    }
    const double s = item.value[4];
    const double w = item.value[5];
    shape.start = w < 0.0 ? s + w : s;
    shape.end = w < 0.0 ? s : s + w;
    shape.first = OnCircle(shape.center, radius, shape.start);
    shape.second = OnCircle(shape.center, radius, shape.end);
    return shape;
}

// The direction of a line piece in radians, by the axis-snapping rule of angle2P.
double PieceDirection(Point from, Point to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    constexpr double kSnap = 0.5;
    if (std::fabs(dx) < kSnap)
        return dy > kSnap ? std::numbers::pi / 2.0 : 3.0 * std::numbers::pi / 2.0;
    if (std::fabs(dy) < kSnap)
        return dx > kSnap ? 0.0 : std::numbers::pi;
    const double angle = std::atan(dy / dx);
    return dx < 0.0 ? angle + std::numbers::pi : angle;
}

Point Move(Point point, double directionRad, double distance)
{
    return {point.x + distance * std::cos(directionRad),
            point.y + distance * std::sin(directionRad)};
}

KXEntity MakeLine(Point from, Point to)
{
    KXEntity item{};
    item.kind = kKindLine;
    item.value[0] = from.x;
    item.value[1] = from.y;
    item.value[3] = to.x;
    item.value[4] = to.y;
    return item;
}

bool TouchesOrInside(const KXEntity& item, const FlatOutline& outline,
                     const std::vector<Partner>& partners, int boundaryFlag,
                     std::vector<Point>& points);

// -1 when every item of the target lies wholly outside the crossing outline (its table and its
// partners) without touching it, else 0.
int Disjoint(int boundaryFlag, const FlatOutline& outline, const std::vector<Partner>& partners,
             const KXGroup* target, std::vector<Point>& points)
{
    for (const KXGroup* node = target->head; node != nullptr; node = node->next) {
        if (node->item != nullptr &&
            TouchesOrInside(*node->item, outline, partners, boundaryFlag, points))
            return 0;
    }
    return -1;
}

// The crossing outline of an outline without ellipses, kept between clippings with its partners.
struct KeptCrossing {
    KeptOutline outline{true};
    std::vector<Partner> partners;
    std::uint64_t reads = 0;  // the table read the partners were made from
    double margin = 0.0;
};

// A view clips against a few outlines in turn (each part at the others): one kept crossing
// outline per outline, so that taking turns reads no table again.
constexpr std::size_t kKeptCrossings = 4;

struct KeptCrossings {
    std::array<KeptCrossing, kKeptCrossings> entries;
    std::array<std::uint64_t, kKeptCrossings> lastUse{};
    std::uint64_t uses = 0;
};

// The entry that last held the outline's head node, else the one used longest ago; the entry's
// own checks decide whether what it keeps still holds.
KeptCrossing& KeptFor(const KXGroup* outline)
{
    static KeptCrossings kept;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < kKeptCrossings; ++i) {
        if (kept.entries[i].outline.Head() == outline->head) {
            chosen = i;
            break;
        }
        if (kept.lastUse[i] < kept.lastUse[chosen])
            chosen = i;
    }
    kept.lastUse[chosen] = ++kept.uses;
    return kept.entries[chosen];
}

}  // namespace

// A segment of a ring base, in ring order.
struct RingSegment {
    Point start, end;
    Point middle;
    // Esg_get_angle's direction of the segment: of a single segment when the base is made, of a
    // ring's segment when its side is tested (RingSide).
    mutable double angle = 0.0;
    // The segment's unit vector and length, as Esg_parallel_line takes them: worked out when a
    // parallel of the segment is first drawn (MeasuredSegment), for most segments of a flattened
    // arc never are.
    mutable bool measured = false;
    mutable Point unit;
    mutable double length = 0.0;
    // The side points lie on their own sides of the segment beyond any rounding (see
    // SidesPlain), so each parallel's side is known without testing its point.
    bool plainSides = false;
    // The inside test of the left side, made when a corner of a ring first needs it: where a
    // segment's parallels meet neither neighbour's on either side, no ring takes its side.
    // Filled in inside a base shared as const: safe, since bases and the reuse cache holding
    // them are used by the main thread only.
    mutable bool sided = false;
    mutable Point left;        // a unit to the left of the middle
    mutable int leftSide = 0;  // the inside test there: 0 inside, -1 outside

    kxcomn::esg::Line line() const { return {start, end}; }
};

// What KXOffsetOutline makes of a straight outline before it moves anything: the segments in
// ring order, each with its direction and what its parallel is drawn from, and the straight
// outline the inside tests of the segments' left sides read. None of it depends on the offset,
// so the rings of one outline at several offsets share it; a base is shifted only at the project
// unit factor it was made for.
struct RingBase {
    bool made = false;    // false: the outline gives no ring at any offset
    bool single = false;  // one segment, whose ring is the rectangle around it
    double factor = 0.0;  // the project unit factor it was made for
    std::vector<RingSegment> segments;
    // The straight outline's items, until the first side test reads them into the table; filled
    // in lazily though the base is shared as const, which is safe because the reuse cache that
    // shares it is main-thread only.
    mutable std::vector<KXEntity> straight;
    mutable std::unique_ptr<FlatOutline> table;
    // Which neighbouring segments' parallels may meet at the distance last asked for: a grown
    // and a shrunk ring of one offset take the same answers (filled in as the table above).
    mutable double meetDistance = -1.0;
    mutable std::vector<unsigned char> meets;
};

// The base of the straight outline's items in list order (the side tests take them over, leaving
// straight empty). Throws when memory runs out.
std::unique_ptr<const RingBase> MakeRingBase(std::vector<KXEntity>& straight);
// The ring of the base grown (offset > 0) or shrunk by |offset|, its line items into ring
// (cleared first); the codes of KXOffsetOutline. Throws when memory runs out.
int ShiftRing(const RingBase& base, double offset, std::vector<KXEntity>& ring, int* oneSegment);

namespace {

// An outline grown or shrunk by a clipping, with what the clipping reads of it, kept while a
// GrownOutlineReuse lives.
struct GrownOutline {
    ReadValues values;  // the source outline's kinds and values
    double offset = 0.0;
    double factor = 0.0;
    bool failed = false;  // it could not be built: a positive offset opens gaps instead
    bool built = false;
    FlatOutline flat;
    std::vector<Partner> partners;
    int partnerCount = 0;
    // What the rings of the outline at any offset share: its own, or that of the same outline
    // grown by another offset, kept by the same reuse scope.
    std::unique_ptr<const RingBase> ownBase;
    const RingBase* base = nullptr;
};

struct GrownReuse {
    bool active = false;
    std::vector<std::unique_ptr<GrownOutline>> kept;
    std::vector<const KXEntity*> items;  // the source outline's items, listed per call
};

// Main thread only, as the library's state; empty while no GrownOutlineReuse lives.
GrownReuse& Reuse()
{
    static GrownReuse reuse;
    return reuse;
}

// The most outlines a scope keeps: a view clips against a handful.
constexpr std::size_t kKeptGrown = 8;

// Whether an item of the list is of one of the kinds, from one walk.
bool HoldsKind(const KXGroup* list, std::initializer_list<std::int32_t> kinds)
{
    for (const KXGroup* node = list->head; node != nullptr; node = node->next) {
        if (node->item != nullptr &&
            std::find(kinds.begin(), kinds.end(), node->item->kind) != kinds.end())
            return true;
    }
    return false;
}

enum class Style { Identity, Marked, None };

class Clipper {
public:
    // testDisjoint: whether the result code tells a target wholly outside the outline.
    Clipper(double offset, int otherSideRule, int mode, int boundaryFlag, bool testDisjoint)
        : m_offset(offset),
          m_rule(otherSideRule),
          m_mode(mode),
          m_boundaryFlag(boundaryFlag),
          m_factor(ProjectFactor()),
          m_testDisjoint(testDisjoint)
    {
    }
    ~Clipper() { KXFreeGroupAll(&m_crossing); }

    // The disjoint test and the work copies; false when a copy cannot be made.
    bool Prepare(const KXGroup* outline, const KXGroup* target);
    void Walk(const KXGroup* target);
    int Finish(KXGroup** out, int* count);

private:
    // The outline grown by the offset as a living GrownOutlineReuse keeps it; null when none
    // does or it keeps no such outline. base receives the ring base when it keeps the outline
    // grown by another offset.
    const GrownOutline* KeptGrown(const KXGroup* outline, const RingBase*& base) const;
    // Builds the outline grown by the offset into grown; false when the outline cannot be made
    // straight.
    bool Grow(const KXGroup* outline, GrownOutline& grown);
    // The outline's own table and partners, the disjoint test, and the target cut at and
    // classified against them; false when the outline holds nothing to cut at.
    bool ReadCrossing(const KXGroup* outline, const KXGroup* target);
    Style StyleOf(bool inside) const
    {
        if (!inside) {
            if (m_mode == 0)
                return Style::Identity;
            if (m_mode == 1)
                return m_rule == 1 ? Style::None : Style::Marked;
            return Style::None;
        }
        if (m_mode == 0)
            return m_rule == 1 ? Style::None : Style::Marked;
        return Style::Identity;
    }
    bool Inside(Point point, int boundaryFlag) const
    {
        // A flattened curve's pieces meet end to end: the next piece's start is asked as the
        // last one's end was, and the test is answered as it was then.
        for (const AskedPoint& asked : m_asked) {
            if (asked.test == m_test && asked.boundaryFlag == boundaryFlag &&
                std::memcmp(&asked.point, &point, sizeof(Point)) == 0)
                return asked.inside;
        }
        const bool inside = InsideFlat(*m_test, boundaryFlag, 1, point) == 0;
        m_asked[m_nextAsked] = {m_test, point, boundaryFlag, inside};
        m_nextAsked = (m_nextAsked + 1) % m_asked.size();
        return inside;
    }
    // Appends a node for item in the style, from the source node; false when memory is short.
    bool Emit(const KXEntity& item, const KXGroup& source, Style style, const wchar_t* name);
    void PointItem(const KXEntity& item, const KXGroup& source);
    void LineItem(const KXEntity& item, const KXGroup& source);
    void CurveItem(const KXEntity& item, const KXGroup& source);
    void Uncut(const KXEntity& item, const KXGroup& source, bool inside);

    // The last points asked of the inside test, and the table each was asked of.
    struct AskedPoint {
        const FlatOutline* test = nullptr;
        Point point{};
        int boundaryFlag = 0;
        bool inside = false;
    };
    mutable std::array<AskedPoint, 4> m_asked{};
    mutable std::size_t m_nextAsked = 0;

    double m_offset;
    int m_rule;
    int m_mode;
    int m_boundaryFlag;
    double m_factor;
    bool m_testDisjoint;
    bool m_disjoint = false;
    double m_trim = 0.0;
    KXGroup* m_crossing = nullptr;
    std::unique_ptr<GrownOutline> m_grown;         // the grown outline, when no scope keeps it
    FlatOutline m_crossingFlat;                    // of an outline with ellipses
    const FlatOutline* m_crossingTable = nullptr;  // what the target is cut at, before any offset
    const FlatOutline* m_test = nullptr;      // what pieces are classified against
    std::vector<Partner> m_crossingPartners;  // of an outline with ellipses
    const std::vector<Partner>* m_crossingPartnerList = nullptr;
    const std::vector<Partner>* m_partners = nullptr;  // what target items are cut at
    int m_partnerCount = 0;
    KXGroup* m_first = nullptr;
    KXGroup* m_last = nullptr;
    bool m_failed = false;
    int m_emitted = 0;
    int m_inside = 0;
    int m_outsideIdentity = 0;
    bool m_cut = false;
    // Working tables of one item, kept between items so their memory is reused.
    std::vector<Point> m_points;
    std::vector<Point> m_ends;
    std::vector<Point> m_recorded;
    std::vector<Point> m_found;
    std::vector<Point> m_kept;
    std::vector<std::pair<double, Point>> m_bySweep;
    std::vector<std::pair<double, Point>> m_byDistance;
};

bool Clipper::Prepare(const KXGroup* outline, const KXGroup* target)
{
    // Tables made from here on may take the place of freed ones: nothing asked before counts.
    m_asked.fill(AskedPoint{});
    if (outline->head == nullptr)
        return false;
    // A target of no points cut at the outline grown, with no disjoint test, is cut at and
    // classified against the grown outline alone: the outline's own table is read only when the
    // grown one cannot be built.
    const bool grownOnly = !m_testDisjoint && m_offset > kLeastOffset &&
                           !HoldsKind(outline, {kKindEllipse}) && !HoldsKind(target, {kKindPoint});
    // Without a line, circle or arc (an item of its crossing table) there is nothing to cut at.
    if (grownOnly ? !HoldsKind(outline, {kKindLine, kKindCircle, kKindArc})
                  : !ReadCrossing(outline, target))
        return false;
    if (std::fabs(m_offset) <= kLeastOffset)
        return true;
    auto made = std::make_unique<GrownOutline>();
    const GrownOutline* grown = KeptGrown(outline, made->base);
    if (grown == nullptr) {
        if (!Grow(outline, *made))
            return false;
        grown = made.get();
        GrownReuse& reuse = Reuse();
        // Only lines, circles and arcs: the kept values are all that is compared of them.
        const auto comparable = [&] {
            return std::all_of(reuse.items.begin(), reuse.items.end(), [](const KXEntity* item) {
                return item->kind == kKindLine || item->kind == kKindCircle ||
                       item->kind == kKindArc;
            });
        };
        if (reuse.active && reuse.kept.size() < kKeptGrown && comparable()) {
            made->values.Take(reuse.items);
            reuse.kept.push_back(std::move(made));
        } else {
            m_grown = std::move(made);
        }
    }
    if (grown->failed)
        m_trim = m_offset;
    if (!grown->built)
        return !grownOnly || ReadCrossing(outline, target);
    m_test = &grown->flat;
    if (m_offset > 0.0) {
        m_partners = &grown->partners;
        m_partnerCount = grown->partnerCount;
    }
    return true;
}

bool Clipper::ReadCrossing(const KXGroup* outline, const KXGroup* target)
{
    // The crossing outline: the outline itself when it holds no ellipse, else a copy with the
    // ellipses as segments.
    int count = 0;
    if (HoldsKind(outline, {kKindEllipse})) {
        if (KXE2L(kFlattenSegments, outline, &m_crossing, &count) != 0 || m_crossing == nullptr)
            return false;
        ReadOutline(m_crossing, m_crossingFlat);
        m_crossingPartners = PartnersOf(m_crossingFlat, kBoxMargin * m_factor);
        m_crossingTable = &m_crossingFlat;
        m_crossingPartnerList = &m_crossingPartners;
    } else {
        // One outline is often clipped against again and again: its table and partners are kept.
        KeptCrossing& kept = KeptFor(outline);
        kept.outline.Unchanged(outline);
        m_crossingTable = &kept.outline.Table(outline);
        const double margin = kBoxMargin * m_factor;
        if (kept.reads != kept.outline.Reads() || kept.margin != margin) {
            kept.reads = 0;
            kept.partners = PartnersOf(*m_crossingTable, margin);
            kept.reads = kept.outline.Reads();
            kept.margin = margin;
        }
        m_crossingPartnerList = &kept.partners;
    }
    if (m_crossingTable->items.empty())
        return false;
    // The disjoint test on the outline itself, before any offset.
    m_disjoint = m_testDisjoint &&
                 (target->head == nullptr ||
                  Disjoint(m_boundaryFlag, *m_crossingTable, *m_crossingPartnerList, target,
                           m_points) == -1);
    m_test = m_crossingTable;
    m_partners = m_crossingPartnerList;
    m_partnerCount = static_cast<int>(m_crossingTable->items.size());
    return true;
}

const GrownOutline* Clipper::KeptGrown(const KXGroup* outline, const RingBase*& base) const
{
    GrownReuse& reuse = Reuse();
    if (!reuse.active)
        return nullptr;
    reuse.items.clear();
    for (const KXGroup* node = outline->head; node != nullptr; node = node->next) {
        if (node->item != nullptr)
            reuse.items.push_back(node->item);
    }
    const GrownOutline* sameRing = nullptr;
    for (const auto& kept : reuse.kept) {
        if (kept->factor != m_factor || !kept->values.Match(reuse.items))
            continue;
        if (kept->offset == m_offset)
            return kept.get();
        sameRing = kept.get();
    }
    if (sameRing != nullptr)
        base = sameRing->base;
    return nullptr;
}

bool Clipper::Grow(const KXGroup* outline, GrownOutline& grown)
{
    grown.offset = m_offset;
    grown.factor = m_factor;
    // The straight outline and the ring are only read here: tables, not lists. An outline
    // flattened for another offset is not flattened again.
    if (grown.base == nullptr) {
        std::vector<KXEntity> straight;
        if (!FlattenCurves(kFlattenSegments, outline, straight) || straight.empty())
            return false;
        grown.ownBase = MakeRingBase(straight);
        grown.base = grown.ownBase.get();
    }
    std::vector<KXEntity> ring;
    int oneSegment = 0;
    if (ShiftRing(*grown.base, m_offset, ring, &oneSegment) != 0) {
        grown.failed = true;
        return true;
    }
    grown.built = true;
    ReadItems(std::move(ring), grown.flat);
    if (m_offset > 0.0) {
        grown.partners = PartnersOf(grown.flat, kBoxMargin * m_factor);
        grown.partnerCount = static_cast<int>(grown.flat.items.size());
    }
    return true;
}

bool Clipper::Emit(const KXEntity& item, const KXGroup& source, Style style, const wchar_t* name)
{
    if (style == Style::None)
        return true;
    KXGroup* node = AppendAfterLast(m_last, item);
    if (node == nullptr) {
        m_failed = true;
        return false;
    }
    if (m_first == nullptr)
        m_first = node;
    m_last = node;
    node->widthClass = source.widthClass;
    node->userValue = source.userValue;
    node->layerCode = source.layerCode;
    if (style == Style::Identity) {
        node->lineType = source.lineType;
        const std::size_t length = wcsnlen(source.textArea, kNodeTextChars - 1);
        std::wmemcpy(node->textArea, source.textArea, length);
        node->textArea[length] = L'\0';
    } else {
        node->lineType = m_rule == 0 ? 1 : -1;
    }
    if (name != nullptr)
        SetNodeName(*node, name);
    return true;
}

// Points, like uncut items: an outside point is counted (and adds to the outside-identity tally
// in mode 0); an inside point is not counted and adds to the inside tally.
void Clipper::PointItem(const KXEntity& item, const KXGroup& source)
{
    const Point point{item.value[0], item.value[1]};
    const bool inside = InsideFlat(*m_crossingTable, m_boundaryFlag, 1, point) == 0;
    KXEntity piece{};
    piece.kind = kKindPoint;
    piece.value[0] = point.x;
    piece.value[1] = point.y;
    Uncut(piece, source, inside);
}

void Clipper::Uncut(const KXEntity& item, const KXGroup& source, bool inside)
{
    const Style style = StyleOf(inside);
    if (inside) {
        ++m_inside;
        Emit(item, source, style, nullptr);
        return;
    }
    if (!Emit(item, source, style, nullptr) || style == Style::None)
        return;
    ++m_emitted;
    if (m_mode == 0)
        ++m_outsideIdentity;
}

void Clipper::LineItem(const KXEntity& item, const KXGroup& source)
{
    const Point start{item.value[0], item.value[1]};
    const Point end{item.value[3], item.value[4]};
    m_points.clear();
    LineCrossings(item, *m_partners, m_boundaryFlag, m_factor * 0.1, m_points);
    if (m_points.empty()) {
        const Point middle{(start.x + end.x) / 2.0, (start.y + end.y) / 2.0};
        const bool outside = !Inside(start, 1) || !Inside(end, 1) ||
                             (m_boundaryFlag != 1 && !Inside(middle, 0));
        Uncut(item, source, !outside);
        return;
    }
    m_cut = true;
    // S, then the crossings sorted by their distance from S, then E; near repeats dropped.
    m_points.push_back(end);
    std::vector<std::pair<double, Point>>& byDistance = m_byDistance;
    byDistance.clear();
    for (const Point& point : m_points)
        byDistance.emplace_back(Distance(start, point), point);
    // Each distance worked out once; the sort compares them as it compared the points before.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Point>& ends = m_ends;
    ends.assign(1, start);
    Point previous = start;
    for (const auto& [distance, point] : byDistance) {
        if (Distance(previous, point) >= kSameLinePoint)
            ends.push_back(point);
        previous = point;
    }
    const std::size_t pieces = ends.size() - 1;
    const double trim = m_trim;
    std::vector<Point>& recorded = m_recorded;
    recorded.clear();
    int outsidePieces = 0;
    for (std::size_t k = 0; k < pieces; ++k) {
        Point first = ends[k];
        Point second = ends[k + 1];
        const Point middle{(first.x + second.x) / 2.0, (first.y + second.y) / 2.0};
        const Point quarter{(first.x + middle.x) / 2.0, (first.y + middle.y) / 2.0};
        const bool inside =
            Inside(middle, m_boundaryFlag) && Inside(quarter, m_boundaryFlag);
        // Only the trim moves the ends.
        const double direction = trim > 0.0 ? PieceDirection(first, second) : 0.0;
        const double length = trim > 0.0 ? Distance(first, second) : 0.0;
        const bool last = k + 1 == pieces;
        if (inside) {
            const Style style = StyleOf(true);
            if (style == Style::None)
                continue;
            if (trim > 0.0) {
                if (length == 0.0)
                    continue;
                if (k != 0)
                    first = Move(first, direction,
                                 -std::fmin(trim, Distance(ends[k - 1], ends[k])));
                if (!last)
                    second = Move(second, direction,
                                  std::fmin(trim, Distance(ends[k + 1], ends[k + 2])));
            }
            if (!Emit(MakeLine(first, second), source, style, nullptr))
                return;
            ++m_emitted;
            continue;
        }
        ++outsidePieces;
        bool leftOut = false;
        if (trim > 0.0) {
            if (length == 0.0)
                continue;
            leftOut = trim > length;
            if (!leftOut) {
                if (k != 0)
                    first = Move(first, direction, trim);
                if (!last)
                    second = Move(second, direction, -trim);
            }
            if (k == 0)
                recorded.push_back(leftOut ? first : second);
            else if (k == 1)
                recorded.push_back(leftOut ? second : first);
        }
        const Style style = StyleOf(false);
        if (leftOut || style == Style::None)
            continue;
        if (!Emit(MakeLine(first, second), source, style, k == 0 ? L"ls" : L"le"))
            return;
        ++m_emitted;
    }
    // A line that only touches the outline shows the gap the trim opened around the touch.
    if (m_rule != 1 && trim > 0.0 && pieces == 2 && outsidePieces == 2 && recorded.size() == 2) {
        if (!Emit(MakeLine(recorded[0], recorded[1]), source, Style::Marked, nullptr))
            return;
        ++m_emitted;
    }
}

void Clipper::CurveItem(const KXEntity& item, const KXGroup& source)
{
    const CurveShape shape = ShapeOf(item);
    m_points.clear();
    CurveCrossings(item, *m_partners, m_points);
    if (m_points.empty()) {
        const int first = InsideFlat(*m_test, m_boundaryFlag, 1, shape.first);
        const int second = InsideFlat(*m_test, m_boundaryFlag, 1, shape.second);
        const bool inside = (first == 0 && second == 0) ||
                            (first == 1 && second == 1 && Inside(shape.center, m_boundaryFlag));
        Uncut(item, source, inside);
        return;
    }
    m_cut = true;
    const bool isCircle = item.kind == kKindCircle;
    const bool isEllipse = item.kind == kKindEllipse;
    std::vector<Point>& found = m_found;
    found.clear();
    if (!isCircle)
        found.push_back(shape.first);
    found.insert(found.end(), m_points.begin(), m_points.end());
    if (!isCircle)
        found.push_back(shape.second);
    // Merged: a point too near one already kept is dropped.
    const double same = isEllipse ? kSameEllipsePoint : kSameCurvePoint;
    std::vector<Point>& kept = m_kept;
    kept.clear();
    for (const Point& point : found) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const Point& other) {
            return !(Distance(point, other) > same);
        });
        if (kept.empty() || !near)
            kept.push_back(point);
    }
    // Sorted by the counter-clockwise sweep from the first point, which sweeps 0 from itself and
    // stays first; the sweep that cannot be formed counts as 0.
    std::vector<std::pair<double, Point>>& bySweep = m_bySweep;
    bySweep.clear();
    for (std::size_t k = 0; k < kept.size(); ++k) {
        double sweep = 0.0;
        if (k != 0 && angleArc(shape.center, kept[0], kept[k], &sweep) != 0)
            sweep = 0.0;
        bySweep.emplace_back(sweep, kept[k]);
    }
    std::stable_sort(bySweep.begin() + 1, bySweep.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Point>& points = m_ends;
    points.clear();
    for (const auto& entry : bySweep)
        points.push_back(entry.second);
    if (isCircle && points.size() == 1) {
        if (m_partnerCount == 1) {
            if (Emit(item, source, Style::Identity, nullptr))
                ++m_emitted;
            return;
        }
        const Style style = StyleOf(true);
        KXEntity whole{};
        whole.kind = kKindCircle;
        whole.value[0] = shape.center.x;
        whole.value[1] = shape.center.y;
        whole.value[3] = shape.a;
        if (style != Style::None && Emit(whole, source, style, nullptr))
            ++m_emitted;
        return;
    }
    if (isCircle || (isEllipse && shape.full)) {
        if (points.size() < 2)
            return;
        points.push_back(points.front());
    }
    const double trim = m_trim;
    const double perimeter = (shape.a + shape.b) * std::numbers::pi;
    const double v = trim > 0.0 && perimeter > trim ? trim * 360.0 / perimeter : 0.0;
    const std::size_t pieces = points.size() - 1;
    for (std::size_t k = 0; k < pieces; ++k) {
        Point middle{};
        if (centerArc(shape.center, shape.a, shape.b, shape.rotation, points[k], points[k + 1],
                      &middle) != 0)
            continue;
        const bool inside = Inside(middle, m_boundaryFlag);
        double theta1 = 0.0, theta2 = 0.0;
        if (angle2P(shape.center, points[k], &theta1) != 0 ||
            angle2P(shape.center, points[k + 1], &theta2) != 0)
            continue;
        const Style style = StyleOf(inside);
        if (style == Style::None)
            continue;
        const bool firstPiece = k == 0;
        const bool lastPiece = k + 1 == pieces;
        KXEntity piece{};
        piece.value[0] = shape.center.x;
        piece.value[1] = shape.center.y;
        if (isEllipse) {
            piece.kind = kKindEllipse;
            piece.value[3] = shape.a;
            piece.value[4] = shape.b;
            piece.value[5] = shape.rotation;
            piece.value[6] = theta1 - shape.rotation;
            piece.value[7] = theta2 - shape.rotation;
            if (!inside) {
                if (!firstPiece)
                    piece.value[6] += v;
                if (!lastPiece)
                    piece.value[7] -= v;
            }
        } else {
            piece.kind = kKindArc;
            piece.value[3] = shape.a;
            double start = theta1;
            if (!inside && (isCircle || !firstPiece))
                start = theta1 + v;
            double sweep = theta1 < theta2 ? theta2 - start : 360.0 - start + theta2;
            if (!inside && (isCircle || !lastPiece))
                sweep -= v;
            if (!inside && !(sweep > 0.0))
                continue;
            piece.value[4] = start;
            piece.value[5] = sweep;
        }
        if (!Emit(piece, source, style, nullptr))
            return;
        ++m_emitted;
    }
}

void Clipper::Walk(const KXGroup* target)
{
    for (const KXGroup* node = target->head; node != nullptr && !m_failed; node = node->next) {
        const KXEntity* item = node->item;
        if (item == nullptr)
            continue;
        try {
            switch (item->kind) {
                case kKindPoint:
                    PointItem(*item, *node);
                    break;
                case kKindLine:
                    LineItem(*item, *node);
                    break;
                case kKindCircle:
                case kKindArc:
                case kKindEllipse:
                    CurveItem(*item, *node);
                    break;
                default:
                    break;
            }
        } catch (...) {
            // Working tables that cannot grow end the walk like a node that cannot be made.
            m_failed = true;
        }
    }
}

int Clipper::Finish(KXGroup** out, int* count)
{
    *out = m_first;
    if (m_failed)
        return -1;
    if (m_emitted != 0)
        KXSetMean(m_first, kMeanOutline);
    if (count != nullptr)
        *count = m_emitted;
    if (m_disjoint)
        return -2;
    if ((m_emitted == 0 && m_inside > 0) || m_cut)
        return 0;
    if (m_emitted == 0 || m_emitted != m_outsideIdentity || m_inside > 0)
        return -1;
    return -2;
}

// Whether an item of the target keeps the outline from being disjoint.
bool TouchesOrInside(const KXEntity& item, const FlatOutline& outline,
                     const std::vector<Partner>& partners, int boundaryFlag,
                     std::vector<Point>& points)
{
    const auto inside = [&](Point p) { return InsideFlat(outline, boundaryFlag, 1, p) == 0; };
    points.clear();
    switch (item.kind) {
        case kKindPoint:
            return inside({item.value[0], item.value[1]});
        case kKindLine: {
            LineCrossings(item, partners, boundaryFlag, 0.0, points);
            if (!points.empty())
                return true;
            // Passes only when neither end is found inside or on the outline.
            const auto notInside = [&](Point p) {
                return InsideFlat(outline, boundaryFlag, 1, p) != 0;
            };
            return !(notInside({item.value[0], item.value[1]}) &&
                     notInside({item.value[3], item.value[4]}));
        }
        case kKindCircle:
        case kKindArc:
        case kKindEllipse: {
            CurveCrossings(item, partners, points);
            if (!points.empty())
                return true;
            const Point center{item.value[0], item.value[1]};
            if (inside(center))
                return true;
            if (item.kind != kKindArc)
                return false;
            const CurveShape shape = ShapeOf(item);
            const Point middle =
                OnCircle(shape.center, shape.a, (shape.start + shape.end) / 2.0);
            return inside(shape.first) && inside(shape.second) && inside(middle);
        }
        default:
            return false;
    }
}

// One segment of the straight outline.
struct Segment {
    Point start, end;
};

// For each line, the lines with an end near one of its ends by the near test (|dx| and |dy|
// below the tolerance), found through buckets along x, or far out by one sweep over every end
// sorted by x. For a fixed end the x difference to the ends after it only grows, so the sweep
// stops at the first difference the test itself refuses and no pair is missed. The lists may repeat a line; they never hold the line
// itself. Finite ends only.
class NearEnds {
public:
    NearEnds(std::span<const Segment> lines, double same)
    {
        struct End {
            double x, y;
            std::uint32_t line;
        };
        std::vector<End> ends;
        ends.reserve(2 * lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto line = static_cast<std::uint32_t>(i);
            ends.push_back({lines[i].start.x, lines[i].start.y, line});
            ends.push_back({lines[i].end.x, lines[i].end.y, line});
        }
        std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
        pairs.reserve(ends.size());
        if (!PairsByBuckets(ends, same, pairs)) {
            std::sort(ends.begin(), ends.end(),
                      [](const End& a, const End& b) { return a.x < b.x; });
            for (std::size_t a = 0; a < ends.size(); ++a) {
                for (std::size_t b = a + 1; b < ends.size() && ends[b].x - ends[a].x < same; ++b) {
                    if (ends[a].line != ends[b].line && std::fabs(ends[a].y - ends[b].y) < same)
                        pairs.emplace_back(ends[a].line, ends[b].line);
                }
            }
        }
        m_start.assign(lines.size() + 1, 0);
        for (const auto& [first, second] : pairs) {
            ++m_start[first + 1];
            ++m_start[second + 1];
        }
        for (std::size_t i = 0; i < lines.size(); ++i)
            m_start[i + 1] += m_start[i];
        m_lines.resize(m_start.back());
        std::vector<std::uint32_t> fill(m_start.begin(), m_start.end() - 1);
        for (const auto& [first, second] : pairs) {
            m_lines[fill[first]++] = second;
            m_lines[fill[second]++] = first;
        }
    }
    std::span<const std::uint32_t> Of(std::size_t line) const
    {
        return std::span<const std::uint32_t>(m_lines).subspan(m_start[line],
                                                                m_start[line + 1] - m_start[line]);
    }

private:
    // The pairs of the sweep, each pair of ends once, found through buckets of twice the distance
    // along x: two ends closer than the distance fall into one bucket or into neighbouring ones
    // (rounding moves a bucket's reading by far less than half a bucket while the numbers stay
    // below 1e15), and each end is paired with the ends listed before it. False, with nothing
    // written, where an end lies too far out for that.
    template <class End>
    static bool PairsByBuckets(const std::vector<End>& ends, double same,
                               std::vector<std::pair<std::uint32_t, std::uint32_t>>& pairs)
    {
        constexpr double kMostBucket = 1e15;
        const double width = 2.0 * same;
        for (const End& end : ends) {
            if (!(std::fabs(end.x) / width < kMostBucket))
                return false;
        }
        // An open-addressed table from bucket number to the last end listed in it; the ends
        // of one bucket are linked through next.
        std::size_t capacity = 16;
        int bits = 4;
        while (capacity < 2 * ends.size()) {
            capacity *= 2;
            ++bits;
        }
        std::vector<std::int64_t> keys(capacity);
        std::vector<std::int32_t> heads(capacity, -1);
        std::vector<std::int32_t> next(ends.size(), -1);
        const auto slotOf = [&](std::int64_t key) {
            std::size_t slot = static_cast<std::size_t>(
                (static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> (64 - bits));
            while (heads[slot] >= 0 && keys[slot] != key)
                slot = (slot + 1) & (capacity - 1);
            return slot;
        };
        for (std::size_t i = 0; i < ends.size(); ++i) {
            const End& end = ends[i];
            const auto bucket = static_cast<std::int64_t>(std::floor(end.x / width));
            for (std::int64_t near = bucket - 1; near <= bucket + 1; ++near) {
                for (std::int32_t j = heads[slotOf(near)]; j >= 0; j = next[static_cast<std::size_t>(j)]) {
                    const End& other = ends[static_cast<std::size_t>(j)];
                    if (other.line != end.line && std::fabs(other.x - end.x) < same &&
                        std::fabs(other.y - end.y) < same)
                        pairs.emplace_back(other.line, end.line);
                }
            }
            const std::size_t slot = slotOf(bucket);
            keys[slot] = bucket;
            next[i] = heads[slot];
            heads[slot] = static_cast<std::int32_t>(i);
        }
        return true;
    }

    std::vector<std::uint32_t> m_start;  // line i's lines are m_lines[m_start[i] .. m_start[i + 1])
    std::vector<std::uint32_t> m_lines;
};

bool FinitePoint(Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace
}  // namespace ductform::geom

using ductform::geom::Point;

int KXClipDisjointTest(int boundaryFlag, const KXGroup* outline, const KXGroup* target) noexcept
{
    using namespace ductform::geom;
    if (outline == nullptr || target == nullptr || target->head == nullptr)
        return -1;
    KXGroup* crossing = nullptr;
    int count = 0;
    try {
        if (KXE2L(kFlattenSegments, outline, &crossing, &count) != 0 || crossing == nullptr) {
            KXFreeGroupAll(&crossing);
            return -1;
        }
        FlatOutline flat;
        ReadOutline(crossing, flat);
        const std::vector<Partner> partners =
            PartnersOf(crossing, kBoxMargin * ductform::ProjectFactor());
        std::vector<Point> points;
        const int result = Disjoint(boundaryFlag, flat, partners, target, points);
        KXFreeGroupAll(&crossing);
        return result;
    } catch (...) {
        KXFreeGroupAll(&crossing);
        return -1;
    }
}

namespace ductform::geom {

namespace {

// Whether the side points of the segment (the unit of the project factor off its middle, square
// to its direction by Esg_get_angle) lie on their own sides by the parallels' side test beyond
// any doubt. That direction is off the segment's by less than 45 degrees (it snaps to the
// vertical only while the x difference is at most 0.1 and the y difference more), so the test's
// cross product is at least 0.7 of the length times the factor; with every coordinate below 1e12
// and the factor at least 1, what rounding adds to it stays far below that.
bool SidesPlain(const Segment& segment, double factor)
{
    constexpr double kPlainReach = 1e12;
    const auto plain = [](double v) { return std::fabs(v) < kPlainReach; };
    return factor >= 1.0 && plain(segment.start.x) && plain(segment.start.y) &&
           plain(segment.end.x) && plain(segment.end.y);
}

}  // namespace

std::unique_ptr<const RingBase> MakeRingBase(std::vector<KXEntity>& straight)
{
    using ductform::kKindLine;
    auto base = std::make_unique<RingBase>();
    const double factor = ductform::ProjectFactor();
    const double same = factor * 0.01;
    // The same test as KXNearPoint, kept inline: the ring search below runs it many times.
    const auto near = [same](Point a, Point b) {
        return std::fabs(a.x - b.x) < same && std::fabs(a.y - b.y) < same;
    };
    std::vector<Segment> lines;
    lines.reserve(straight.size());
    bool finite = same > 0.0 && std::isfinite(same);
    for (const KXEntity& item : straight) {
        if (item.kind != kKindLine)
            continue;
        const Segment segment{{item.value[0], item.value[1]}, {item.value[3], item.value[4]}};
        if (near(segment.start, segment.end))
            continue;
        finite = finite && FinitePoint(segment.start) && FinitePoint(segment.end);
        lines.push_back(segment);
    }
    // A line repeating one kept before it (either way round) is dropped. Every such line has an
    // end near one of the line's ends, so the near lists hold all a scan over the kept lines
    // would find.
    const auto same_line = [&](const Segment& segment, const Segment& other) {
        return (near(segment.start, other.start) && near(segment.end, other.end)) ||
               (near(segment.start, other.end) && near(segment.end, other.start));
    };
    std::optional<NearEnds> nearEnds;
    std::vector<Segment> segments;
    std::vector<std::uint32_t> lineOf;  // the line each kept segment is
    segments.reserve(lines.size());
    if (finite) {
        nearEnds.emplace(lines, same);
        lineOf.reserve(lines.size());
        std::vector<unsigned char> kept(lines.size(), 0);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto others = nearEnds->Of(i);
            const bool repeated = std::any_of(others.begin(), others.end(), [&](std::uint32_t k) {
                return k < i && kept[k] && same_line(lines[i], lines[k]);
            });
            if (!repeated) {
                kept[i] = 1;
                segments.push_back(lines[i]);
                lineOf.push_back(static_cast<std::uint32_t>(i));
            }
        }
    } else {
        for (const Segment& segment : lines) {
            const bool repeated =
                std::any_of(segments.begin(), segments.end(), [&](const Segment& other) {
                    return same_line(segment, other);
                });
            if (!repeated)
                segments.push_back(segment);
        }
    }
    if (segments.empty())
        return base;
    if (segments.size() == 1) {
        Point from = segments[0].start;
        Point to = segments[0].end;
        double angle = 0.0;
        if (Esg_get_angle(&from, &to, &angle) != 0)
            return base;
        base->single = true;
        RingSegment& s = base->segments.emplace_back();
        s.start = segments[0].start;
        s.end = segments[0].end;
        s.angle = angle;
        base->factor = factor;
        base->made = true;
        return base;
    }
    {
        // The ring: each pass takes the lowest free segment touching the one taken last.
        std::vector<Segment> chain;
        chain.reserve(segments.size());
        chain.push_back(segments[0]);
        std::vector<unsigned char> taken(segments.size(), 0);
        taken[0] = 1;
        std::size_t lastTaken = 0;
        const std::size_t passLimit = std::max<std::size_t>(10000, segments.size());
        const auto touches = [&](const Segment& s, const Segment& last) {
            return near(s.start, last.start) || near(s.start, last.end) ||
                   near(s.end, last.start) || near(s.end, last.end);
        };
        // The segment each line became, for the near lists (lines dropped as repeats none).
        std::vector<std::size_t> segmentOf;
        if (finite) {
            segmentOf.assign(lines.size(), segments.size());
            for (std::size_t j = 0; j < lineOf.size(); ++j)
                segmentOf[lineOf[j]] = j;
        }
        std::size_t firstFree = 0;
        for (std::size_t pass = 0; chain.size() < segments.size(); ++pass) {
            if (pass >= passLimit)
                return base;
            const Segment last = chain.back();
            std::size_t chosen = segments.size();
            while (firstFree < segments.size() && taken[firstFree])
                ++firstFree;
            if (firstFree < segments.size() && touches(segments[firstFree], last)) {
                // Outlines mostly run in order: the lowest free segment is the one sought.
                chosen = firstFree;
            } else if (finite) {
                // The segments touching the last one are those with an end near one of its ends.
                for (const std::uint32_t line : nearEnds->Of(lineOf[lastTaken])) {
                    const std::size_t j = segmentOf[line];
                    if (j < chosen && !taken[j])
                        chosen = j;
                }
            } else {
                for (std::size_t i = 0; i < segments.size(); ++i) {
                    if (!taken[i] && touches(segments[i], last)) {
                        chosen = i;
                        break;
                    }
                }
            }
            if (chosen == segments.size())
                return base;
            taken[chosen] = 1;
            lastTaken = chosen;
            chain.push_back(segments[chosen]);
        }
        // What each segment's parallel is drawn from; the inside tests of the left sides are
        // left to the rings (RingSide).
        base->segments.reserve(chain.size());
        for (const Segment& segment : chain) {
            const Point middle{(segment.start.x + segment.end.x) / 2.0,
                               (segment.start.y + segment.end.y) / 2.0};
            // Esg_get_angle's refusal (both differences within 0.1); the angle itself is left
            // to the side test, which most segments of a flattened arc never need.
            if (std::fabs(segment.end.x - segment.start.x) <= 0.1 &&
                std::fabs(segment.end.y - segment.start.y) <= 0.1)
                return base;
            // Esg_parallel_line's own checks, but for the distance; past them its unit vector
            // is always had.
            if (IsDegenerate(Line{segment.start, segment.end}))
                return base;
            RingSegment& s = base->segments.emplace_back();
            s.start = segment.start;
            s.end = segment.end;
            s.middle = middle;
            s.plainSides = SidesPlain(segment, factor);
        }
        base->straight = std::move(straight);
    }
    base->factor = factor;
    base->made = true;
    return base;
}

namespace {

// Below this (times the project factor) a side point could stand within the inside test's
// boundary tolerance (a hundredth) of a segment.
constexpr double kLeastSideReach = 0.02;

// The distance from the segment's middle to the nearest line of the table that is not the
// segment itself (either way round); infinite when there is none.
double NearestOtherSegment(const FlatOutline& table, const RingSegment& s, double factor)
{
    const double same = factor * 0.01;
    const auto near = [same](Point a, Point b) {
        return std::fabs(a.x - b.x) < same && std::fabs(a.y - b.y) < same;
    };
    double nearest = std::numeric_limits<double>::infinity();
    for (const KXEntity& item : table.items) {
        if (item.kind != ductform::kKindLine)
            continue;
        const Point a{item.value[0], item.value[1]};
        const Point b{item.value[3], item.value[4]};
        if ((near(a, s.start) && near(b, s.end)) || (near(a, s.end) && near(b, s.start)))
            continue;
        const Point run = Sub(b, a);
        const double length2 = run.x * run.x + run.y * run.y;
        const Point from = Sub(s.middle, a);
        const double t =
            length2 > 0.0 ? std::clamp((from.x * run.x + from.y * run.y) / length2, 0.0, 1.0)
                          : 0.0;
        const Point foot = Add(a, Scale(run, t));
        nearest = std::min(nearest, std::hypot(s.middle.x - foot.x, s.middle.y - foot.y));
    }
    return nearest;
}

// The segment with its unit vector and length (UnitVector's), worked out on first use.
const RingSegment& MeasuredSegment(const RingSegment& s)
{
    if (!s.measured) {
        double length = 0.0;
        // Never refused: the base dropped degenerate segments.
        s.unit = UnitVector(s.line(), length).value_or(Point{1.0, 0.0});
        s.length = length;
        s.measured = true;
    }
    return s;
}

// The inside test of the segment's left side, against the base's straight outline read into its
// table on the first test. Throws when memory runs out, leaving the base as it was.
void RingSide(const RingBase& base, const RingSegment& s)
{
    if (s.sided)
        return;
    Point from = s.start;
    Point to = s.end;
    double angle = 0.0;
    (void)Esg_get_angle(&from, &to, &angle);  // never refused: the base checked its segments
    if (base.table == nullptr) {
        auto table = std::make_unique<FlatOutline>();
        try {
            ReadItems(std::move(base.straight), *table);
        } catch (...) {
            base.straight = std::move(table->items);
            throw;
        }
        base.table = std::move(table);
    }
    s.angle = angle;
    s.left = Add(s.middle, Scale(DirectionDeg(s.angle + 90.0), base.factor));
    s.leftSide = InsideFlat(*base.table, 1, 1, s.left);
    // A segment of the boundary has the inside on one side only. Where both side points read
    // alike, another segment runs nearer than a unit (a thin band): the side is read again at
    // half the distance to the nearest other segment, where none can lie between the point and
    // the segment, square to the segment itself. Where the nearest is too near for that, the
    // first reading stays.
    const Point right = Add(s.middle, Scale(DirectionDeg(s.angle - 90.0), base.factor));
    if (InsideFlat(*base.table, 1, 1, right) == s.leftSide) {
        const double reach = NearestOtherSegment(*base.table, s, base.factor) / 2.0;
        if (reach >= kLeastSideReach * base.factor && reach < base.factor) {
            const Point unit = MeasuredSegment(s).unit;
            s.leftSide = InsideFlat(*base.table, 1, 1, Add(s.middle, Scale({-unit.y, unit.x}, reach)));
        }
    }
    s.sided = true;
}

// The parallel at the distance on the left of the segment's direction, or on its right.
kxcomn::esg::Line ParallelOn(const RingSegment& segment, bool left, double distance)
{
    const RingSegment& s = MeasuredSegment(segment);
    const Point normal = left ? Point{-s.unit.y, s.unit.x} : Point{s.unit.y, -s.unit.x};
    const Point start = Add(s.start, Scale(normal, distance));
    return {start, Add(start, Scale(s.unit, s.length))};
}

// Esg_parallel_line of the base's segment at the distance towards the side point, from the
// segment's own unit vector and length: the same values, worked out once for every offset.
kxcomn::esg::Line ParallelOf(const RingSegment& segment, Point side, double distance)
{
    const RingSegment& s = MeasuredSegment(segment);
    // The side test of the shape library's parallels (no band), as Esg_side_p2l makes it.
    const Point run = Scale(s.unit, s.length);
    const double cross = run.x * (side.y - s.start.y) - run.y * (side.x - s.start.x);
    return ParallelOn(s, cross > 0.0, distance);
}

// Whether any parallel at the distance of segment a crosses any of segment b's by CrossLines
// (their directions' cross product beyond 0.1), read from the segments' own differences where
// that cannot differ from the parallels' answer; nullopt where it could. A parallel runs along
// its segment's unit vector (from the cosine of an arc cosine: off the exact direction by less
// than 1e-7 however steep) times its length, from a start at the distance beside it, so its
// difference is off the segment's by less than 1e-7 of the length and the rounding of the
// coordinates; the cross products differ by the band below at the most. Coordinates below 1e9
// keep every parallel longer than its rounding (no segment is shorter than 0.1).
std::optional<bool> ParallelsMeet(const RingSegment& a, const RingSegment& b, double distance)
{
    constexpr double kPlainReach = 1e9;
    const double reach = std::max({std::fabs(a.start.x), std::fabs(a.start.y), std::fabs(a.end.x),
                                   std::fabs(a.end.y), std::fabs(b.start.x), std::fabs(b.start.y),
                                   std::fabs(b.end.x), std::fabs(b.end.y)}) +
                         distance;
    if (!(reach < kPlainReach))
        return std::nullopt;
    const Point da = Sub(a.end, a.start);
    const Point db = Sub(b.end, b.start);
    // The lengths, a little over: each difference's, plus its rounding.
    const double la = std::fabs(da.x) + std::fabs(da.y);
    const double lb = std::fabs(db.x) + std::fabs(db.y);
    const double offA = 1e-7 * la + 1e-15 * (reach + la);
    const double offB = 1e-7 * lb + 1e-15 * (reach + lb);
    const double band = offA * (lb + offB) + la * offB + 1e-14 * (la * lb + 1.0);
    const double cross = std::fabs(da.x * db.y - da.y * db.x);
    if (cross > 0.1 + band)
        return true;
    if (cross < 0.1 - band)
        return false;
    return std::nullopt;
}

}  // namespace

int ShiftRing(const RingBase& base, double offset, std::vector<KXEntity>& ring, int* oneSegment)
{
    ring.clear();
    if (oneSegment != nullptr)
        *oneSegment = 0;
    if (!base.made)
        return -1;
    const double factor = ductform::ProjectFactor();
    const double distance = std::fabs(offset);
    std::vector<Point> corners;
    if (base.single) {
        const Point from = base.segments[0].start;
        const Point to = base.segments[0].end;
        const double angle = base.segments[0].angle;
        const Point left = Scale(DirectionDeg(angle + 90.0), distance);
        const Point right = Scale(DirectionDeg(angle - 90.0), distance);
        corners = {Add(from, left), Add(from, right), Add(to, right), Add(to, left),
                   Add(from, left)};
        if (oneSegment != nullptr)
            *oneSegment = 1;
    } else {
        if (distance == 0.0)
            return -1;  // Esg_parallel_line draws no parallel at no distance
        // Each segment's parallel lies on one of its two sides, drawn by ParallelOn either way.
        // Where no pair of a segment's and the next one's parallels meets, their corner is left
        // out whichever sides they take: the side tests are made only for the corners that can
        // be (flattened arcs give runs of segments too near parallel to meet).
        const std::size_t count = base.segments.size();
        std::vector<kxcomn::esg::Line> shifted(count);
        std::vector<unsigned char> drawn(count, 0);
        const auto shiftedOf = [&](std::size_t i) -> kxcomn::esg::Line& {
            if (drawn[i])
                return shifted[i];
            const RingSegment& s = base.segments[i];
            RingSide(base, s);
            const bool right =
                (offset > 0.0 && s.leftSide == 0) || (offset < 0.0 && s.leftSide == -1);
            if (s.plainSides) {
                shifted[i] = ParallelOn(s, !right, distance);
            } else {
                const Point side =
                    right ? Add(s.middle, Scale(DirectionDeg(s.angle - 90.0), factor)) : s.left;
                shifted[i] = ParallelOf(s, side, distance);
            }
            drawn[i] = 1;
            return shifted[i];
        };
        // CrossLines answers as Esg_inter_l2l does, without the export's guard; where the
        // segments themselves decide its answer (ParallelsMeet), their parallels are not drawn.
        const auto mayMeet = [&](std::size_t i, std::size_t j) {
            const RingSegment& a = base.segments[i];
            const RingSegment& b = base.segments[j];
            if (const std::optional<bool> meet = ParallelsMeet(a, b, distance))
                return *meet;
            const std::array<kxcomn::esg::Line, 2> first{ParallelOn(a, false, distance),
                                                         ParallelOn(a, true, distance)};
            const std::array<kxcomn::esg::Line, 2> second{ParallelOn(b, false, distance),
                                                          ParallelOn(b, true, distance)};
            for (const kxcomn::esg::Line& one : first) {
                for (const kxcomn::esg::Line& other : second) {
                    Point corner{};
                    if (CrossLines(one, other, corner) == 1)
                        return true;
                }
            }
            return false;
        };
        if (base.meetDistance != distance) {
            base.meetDistance = -1.0;
            base.meets.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                base.meets[i] = mayMeet(i, (i + 1) % count) ? 1 : 0;
            base.meetDistance = distance;
        }
        corners.reserve(count + 1);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t next = (i + 1) % count;
            if (!base.meets[i])
                continue;
            Point corner{};
            if (Esg_inter_l2l(&shiftedOf(i), &shiftedOf(next), &corner) == 1)
                corners.push_back(corner);
        }
        if (corners.empty())
            return -1;
        corners.push_back(corners.front());
        if (corners.size() <= 3)
            return -1;
    }
    ring.reserve(corners.size() - 1);
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        ring.push_back(MakeLine(corners[i], corners[i + 1]));
    return 0;
}

int OffsetRing(double offset, std::vector<KXEntity>& straight, std::vector<KXEntity>& ring,
               int* oneSegment)
{
    return ShiftRing(*MakeRingBase(straight), offset, ring, oneSegment);
}

// KXOffsetOutline: the ring made from the list's items, as a new list.
int OffsetOutline(double offset, const KXGroup* straight, KXGroup** out, int* oneSegment) noexcept
{
    if (out != nullptr)
        *out = nullptr;
    if (straight == nullptr || straight->head == nullptr || out == nullptr)
        return -1;
    try {
        std::vector<KXEntity> items;
        for (const KXGroup* node = straight->head; node != nullptr; node = node->next) {
            if (node->item != nullptr)
                items.push_back(*node->item);
        }
        std::vector<KXEntity> ring;
        if (OffsetRing(offset, items, ring, oneSegment) != 0)
            return -1;
        KXGroup* last = nullptr;
        for (const KXEntity& item : ring) {
            KXGroup* node = ductform::AppendAfterLast(last, item);
            if (node == nullptr) {
                KXFreeGroupAll(&last);
                return -1;
            }
            node->lineType = 0;
            node->widthClass = 1;
            node->meaning = ductform::kMeanOutline;
            last = node;
        }
        *out = last != nullptr ? last->head : nullptr;
        return 0;
    } catch (...) {
        return -1;
    }
}

}  // namespace ductform::geom

int KXOffsetOutline(double offset, const KXGroup* straight, KXGroup** out, int* oneSegment) noexcept
{
    return ductform::geom::OffsetOutline(offset, straight, out, oneSegment);
}

namespace ductform::geom {

GrownOutlineReuse::GrownOutlineReuse() : m_owner(!Reuse().active)
{
    Reuse().active = true;
}

GrownOutlineReuse::~GrownOutlineReuse()
{
    if (!m_owner)
        return;
    GrownReuse& reuse = Reuse();
    reuse.active = false;
    reuse.kept.clear();
    reuse.items.clear();
}

}  // namespace ductform::geom

namespace ductform::geom {
namespace {

int ClipAtOutline(double offset, int otherSideRule, int mode, int boundaryFlag, bool testDisjoint,
           const KXGroup* outline, const KXGroup* target, KXGroup** out, int* count) noexcept
{
    if (out != nullptr)
        *out = nullptr;
    if (count != nullptr)
        *count = 0;
    if (outline == nullptr || target == nullptr || out == nullptr)
        return -1;
    KXGroup* emitted = nullptr;
    try {
        Clipper clipper(offset, otherSideRule, mode, boundaryFlag, testDisjoint);
        if (!clipper.Prepare(outline, target))
            return -1;
        if (target->head != nullptr)
            clipper.Walk(target);
        const int result = clipper.Finish(&emitted, count);
        *out = emitted != nullptr ? emitted->head : nullptr;
        return result;
    } catch (...) {
        // Working tables could not grow: what was emitted stays the caller's, the count stays 0.
        if (count != nullptr)
            *count = 0;
        return -1;
    }
}

}  // namespace

void ClipPieces(double offset, int otherSideRule, int mode, int boundaryFlag,
                const KXGroup* outline, const KXGroup* target, KXGroup** out, int* count) noexcept
{
    (void)ClipAtOutline(offset, otherSideRule, mode, boundaryFlag, false, outline, target, out,
                        count);
}

}  // namespace ductform::geom

extern "C" DUCTFORM_API int KXCLPC(double offset, int otherSideRule, int mode, int boundaryFlag,
                                   const KXGroup* outline, const KXGroup* target, KXGroup** out,
                                   int* count) noexcept
{
    return ductform::geom::ClipAtOutline(offset, otherSideRule, mode, boundaryFlag, true, outline,
                                  target, out, count);
}
