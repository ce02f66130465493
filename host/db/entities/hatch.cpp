// Hatch: pattern properties, boundary loops, extents, transformation and DXF fields (HATCH,
// with loop data in the AcDbHatch section: 91 loops, each 92 flags then polyline or edge data,
// 97 source objects; then 75 style, 76 pattern type, 52/41/77/78 pattern, 98 seed points).
#include "host/db/entities/hatch.h"

#include <algorithm>
#include <cmath>

#include "host/base/text.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/bulge_path.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/hatch_pattern.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// DXF keeps clockwise arc and ellipse edges as complementary angles (360 - angle) with start
// and end swapped; in memory every range runs counter-clockwise.
std::pair<double, double> ToFileAnglesDeg(const HatchEdge& e)
{
    // A counter-clockwise edge passes through with only the unit changed. A clockwise edge held as
    // 30 to 90 degrees is written as 270 to 330: the old end gives the new start, so start stays
    // below end in the file as well.
    if (e.counterClockwise)
        return {RadToDeg(e.startAngleRad), RadToDeg(e.endAngleRad)};
    return {360.0 - RadToDeg(e.endAngleRad), 360.0 - RadToDeg(e.startAngleRad)};
}

// The inverse of ToFileAnglesDeg. It branches on e.counterClockwise, so the caller must have set
// that flag first. File angles of 270 and 330 on a clockwise edge come back as 30 and 90 degrees.
void FromFileAnglesDeg(HatchEdge& e, double startDeg, double endDeg)
{
    if (e.counterClockwise) {
        e.startAngleRad = DegToRad(startDeg);
        e.endAngleRad = DegToRad(endDeg);
    } else {
        e.startAngleRad = DegToRad(360.0 - endDeg);
        e.endAngleRad = DegToRad(360.0 - startDeg);
    }
}

// The counter-clockwise end at or above start, a full turn for equal angles.
double EndAfter(double startRad, double endRad)
{
    // An end numerically below its start is lifted by a turn: 350 to 10 degrees yields 370. Equal
    // angles, or ends a whole turn apart such as 0 and 360, yield start plus 360 degrees, so a
    // full circle is not taken for an empty range. The 1e-12 absorbs rounding.
    const double end = geometry::AngleFrom(endRad, startRad);
    return end - startRad <= 1e-12 ? startRad + kTwoPi : end;
}

// Loop and seed points are 2D, while the DXF value list is given 3D points, so z is filled with
// zero.
Point3d Flat(const Point2d& p)
{
    return Point3d(p.x, p.y, 0.0);
}

// The gate for edges read from a file, built from boundary objects or passed in by a caller. The
// comparisons are written so that a NaN radius or ratio fails them. Lines are accepted whatever
// their ends, even when these coincide.
bool IsValidEdge(const HatchEdge& e)
{
    switch (e.kind) {
    case HatchEdge::Kind::Line: return true;
    case HatchEdge::Kind::Arc: return e.radius > 0.0;
    case HatchEdge::Kind::Ellipse: return e.ratio > 0.0 && !e.majorAxis.IsZeroLength();
    }
    // Reached only when kind holds a value outside the enumeration.
    return false;
}

// Reads the AcDbHatch section in file order.
class GroupCursor {
public:
    // Keeps pointers to the section's groups rather than copies, so the section must outlive the
    // cursor.
    explicit GroupCursor(const DxfSection& section)
    {
        for (const CodedValue& g : section)
            m_groups.push_back(&g);
    }
    bool AtEnd() const { return m_next >= m_groups.size(); }
    // At the end this gives -1, a code that none of the callers here ask for, so Take then returns
    // null instead of reading past the last group.
    int PeekCode() const { return AtEnd() ? -1 : m_groups[m_next]->code; }
    // The next group, which must have the code; null (and the cursor unmoved) otherwise.
    const CodedValue* Take(int code)
    {
        if (PeekCode() != code)
            return nullptr;
        return m_groups[m_next++];
    }
    std::optional<double> Real(int code)
    {
        // Empty has two causes that callers do not tell apart: the next group has another code,
        // and the cursor stays put, or the group is there but its value does not convert, and the
        // cursor has already moved past it. Int and Point behave the same way.
        const CodedValue* g = Take(code);
        return g ? RealOf(g->value) : std::nullopt;
    }
    std::optional<int> Int(int code)
    {
        const CodedValue* g = Take(code);
        return g ? IntOf(g->value) : std::nullopt;
    }
    std::optional<Point2d> Point(int code)
    {
        const CodedValue* g = Take(code);
        if (!g)
            return std::nullopt;
        // Drops z: loop and seed points have no height of their own, the hatch's elevation
        // supplies it.
        auto p = PointOf(g->value);
        return p ? std::optional<Point2d>(Point2d(p->x, p->y)) : std::nullopt;
    }
    void Skip() { ++m_next; }
    // Moves to the first group of the code in the section; false (and at the end) without one.
    bool StartAt(int code)
    {
        // Searches from the first group each time, not from the current position, so it can also
        // move backwards. It stops on the group itself, which the caller still has to take.
        m_next = 0;
        while (!AtEnd() && PeekCode() != code)
            ++m_next;
        return !AtEnd();
    }

private:
    std::vector<const CodedValue*> m_groups;
    std::size_t m_next = 0;
};

// Takes one edge with its groups in exactly the order AppendLoops writes them. A missing,
// misplaced or invalid group gives an empty result, which makes ReadLoop and then the whole hatch
// read fail. The cursor is not put back after a failure.
std::optional<HatchEdge> ReadEdge(GroupCursor& in)
{
    auto type = in.Int(72);
    if (!type)
        return std::nullopt;
    HatchEdge e;
    // Edge type 1 is a line, 2 an arc and 3 an ellipse. A line has just its two end points, so it
    // returns before the centre, size and angle groups are expected.
    if (*type == 1) {
        auto a = in.Point(10);
        auto b = in.Point(11);
        if (!a || !b)
            return std::nullopt;
        e.kind = HatchEdge::Kind::Line;
        e.start = *a;
        e.end = *b;
        return e;
    }
    if (*type != 2 && *type != 3)
        return std::nullopt;  // spline edges are not supported
    e.kind = *type == 2 ? HatchEdge::Kind::Arc : HatchEdge::Kind::Ellipse;
    auto center = in.Point(10);
    if (!center)
        return std::nullopt;
    e.center = *center;
    // Only an ellipse carries group 11 here. It is the major axis as a vector from the centre, not
    // a second point in the plane.
    if (e.kind == HatchEdge::Kind::Ellipse) {
        auto axis = in.Point(11);
        if (!axis)
            return std::nullopt;
        e.majorAxis = axis->AsVector();
    }
    // Group 40 is the radius of an arc but the minor-to-major ratio of an ellipse. The direction
    // flag, 73, follows the angles although it decides how they are to be read, so the angles wait
    // in locals until it is known.
    auto size = in.Real(40);
    auto startDeg = in.Real(50);
    auto endDeg = in.Real(51);
    auto ccw = in.Int(73);
    if (!size || !startDeg || !endDeg || !ccw)
        return std::nullopt;
    (e.kind == HatchEdge::Kind::Arc ? e.radius : e.ratio) = *size;
    // Must come before FromFileAnglesDeg, which looks at this flag to decide whether to complement
    // and swap the angles.
    e.counterClockwise = *ccw != 0;
    FromFileAnglesDeg(e, *startDeg, *endDeg);
    if (!IsValidEdge(e))
        return std::nullopt;
    return e;
}

// Reads one loop from its 92 flags to the end of its source list, leaving the cursor on the next
// loop's 92. The flags are read first because they decide which of two layouts follows: vertices
// with optional bulges, or a run of edges.
std::optional<HatchLoop> ReadLoop(GroupCursor& in)
{
    auto flags = in.Int(92);
    if (!flags)
        return std::nullopt;
    HatchLoop loop;
    loop.flags = *flags;
    if (loop.IsPolyline()) {
        // Both groups may be absent: without 72 the loop has no bulges, without 73 it counts as
        // closed. A polyline loop uses 72 as its bulge flag, whereas in an edge loop the same code
        // gives an edge's type.
        const bool hasBulge = in.Int(72).value_or(0) != 0;
        loop.closed = in.Int(73).value_or(1) != 0;
        auto count = in.Int(93);
        // The count is required and may be zero, which gives an empty loop. The points are taken
        // one at a time rather than reserved up front, so a count larger than the data ends at the
        // first missing point.
        if (!count || *count < 0)
            return std::nullopt;
        for (int i = 0; i < *count; ++i) {
            auto p = in.Point(10);
            if (!p)
                return std::nullopt;
            // When the loop has bulges, each vertex gets one: a vertex with no group 42 after it
            // gets 0.0, a straight segment. That keeps bulges the same length as vertices, which
            // lets GeomExtents and AppendLoops index both with one counter.
            loop.vertices.push_back(*p);
            if (hasBulge)
                loop.bulges.push_back(in.PeekCode() == 42 ? *in.Real(42) : 0.0);
        }
    } else {
        auto count = in.Int(93);
        if (!count || *count < 0)
            return std::nullopt;
        for (int i = 0; i < *count; ++i) {
            auto edge = ReadEdge(in);
            if (!edge)
                return std::nullopt;
            loop.edges.push_back(*edge);
        }
    }
    // Source boundary objects.
    if (auto sources = in.Int(97)) {
        // Stops at the first group that is not a 330, even if 97 announced more. Null ids are left
        // out, so sources can be shorter than the count in the file.
        for (int i = 0; i < *sources && in.PeekCode() == 330; ++i) {
            const CodedValue* g = in.Take(330);
            if (auto id = IdOf(g->value); id && !id->IsNull())
                loop.sources.push_back(*id);
        }
    }
    return loop;
}

// The loop geometry of boundary objects in the plane of the normal: one closed lightweight
// polyline or circle alone, or a chain of lines and arcs.
Result<HatchLoop> LoopFromSources(int flags, const ObjectIdList& sources, const Vector3d& normal)
{
    if (sources.empty())
        return Status::InvalidInput;
    // Boundary objects give world points, while loops store 2D points in the hatch's plane. The z
    // dropped by flat is the distance along the normal; the hatch keeps that once, as its
    // elevation.
    const Matrix3d toPlane = Matrix3d::WorldToPlane(normal);
    auto flat = [&](const Point3d& p) {
        const Point3d q = toPlane * p;
        return Point2d(q.x, q.y);
    };
    HatchLoop loop;
    loop.sources = sources;
    for (ObjectId id : sources) {
        auto entity = OpenForRead<Entity>(id);
        if (!entity)
            return entity.status();
        if (const auto* polyline = Cast<Polyline>(entity.get())) {
            // A polyline is a complete loop by itself, so it cannot be mixed with other sources,
            // and it needs at least two vertices.
            if (sources.size() != 1 || polyline->NumVerts() < 2)
                return Status::InvalidInput;
            // Sets the polyline bit whatever the caller passed, since the kind of source decides
            // the layout. Vertices and bulges are then filled in step, one bulge per vertex.
            loop.flags = flags | hatch_loop::kPolyline;
            loop.closed = true;
            for (int i = 0; i < polyline->NumVerts(); ++i) {
                loop.vertices.push_back(*polyline->Point2dAt(i));
                loop.bulges.push_back(*polyline->BulgeAt(i));
            }
            return loop;
        }
        HatchEdge edge;
        if (const auto* line = Cast<Line>(entity.get())) {
            edge.kind = HatchEdge::Kind::Line;
            edge.start = flat(line->Start());
            edge.end = flat(line->End());
        } else if (const auto* arc = Cast<Arc>(entity.get())) {
            edge.kind = HatchEdge::Kind::Arc;
            edge.center = flat(arc->Center());
            edge.radius = arc->Radius();
            edge.startAngleRad = arc->StartAngleRad();
            edge.endAngleRad = arc->EndAngleRad();
        } else if (const auto* circle = Cast<Circle>(entity.get())) {
            edge.kind = HatchEdge::Kind::Arc;
            edge.center = flat(circle->Center());
            edge.radius = circle->Radius();
            // The range is a whole turn instead of equal angles, which TransformBy relies on to
            // recognise a full circle by its width.
            edge.startAngleRad = 0.0;
            edge.endAngleRad = kTwoPi;
        } else {
            return Status::WrongKind;
        }
        if (!IsValidEdge(edge))
            return Status::InvalidInput;
        loop.edges.push_back(edge);
    }
    // Clears the polyline bit because this loop has edges and no vertices. With the bit left set,
    // later code would look at the empty vertex list and miss the edges.
    loop.flags = flags & ~hatch_loop::kPolyline;
    return loop;
}

}  // namespace

Hatch::~Hatch() = default;

const ClassInfo& Hatch::Type()
{
    // Registration happens once, on the first call; the static reference serves the later ones.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbHatch", L"HATCH", &Entity::Type(), &CreateInstance<Hatch>});
    return info;
}

std::unique_ptr<DbObject> Hatch::Clone() const
{
    return std::unique_ptr<DbObject>(new Hatch(*this));
}

Status Hatch::SetPattern(HatchPatternType type, std::wstring_view name)
{
    // The setters test their argument first, then call PrepareToModify, and only then write. A
    // refused value therefore returns before the hatch is marked as changing, and a hatch that may
    // not be modified keeps its old value.
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_patternType = type;
    m_patternName = std::wstring(name);
    // The fill kind follows from the name, ignoring case, so "Solid" turns pattern lines off and a
    // later change to another name turns them on again. Reading DXF sets the flag from group 70
    // instead.
    m_solidFill = EqualCaseless(name, L"SOLID");
    return Status::Ok;
}

Status Hatch::SetPatternScale(double scale)
{
    // Written as a negated comparison so that NaN is refused together with zero and negative
    // values.
    if (!(scale > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_patternScale = scale;
    return Status::Ok;
}

Status Hatch::SetPatternAngleRad(double angleRad)
{
    // Infinity and NaN have no equivalent within one turn, so they are stopped before
    // NormalizeAngle.
    if (!std::isfinite(angleRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_patternAngleRad = NormalizeAngle(angleRad);
    return Status::Ok;
}

Status Hatch::SetPatternSpace(double space)
{
    if (!(space > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_patternSpace = space;
    return Status::Ok;
}

Status Hatch::SetPatternDouble(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_patternDouble = on;
    return Status::Ok;
}

Status Hatch::SetAssociative(bool associative)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The old value is needed before it is overwritten: boundaries are linked only on the change
    // from off to on. A hatch that has no id yet cannot be named as a reactor, so for it just the
    // flag is stored.
    const bool linking = associative && !m_associative;
    m_associative = associative;
    return linking && !Id().IsNull() ? LinkBoundaries() : Status::Ok;
}

Status Hatch::AppendLoop(int flags, const ObjectIdList& sources)
{
    // The geometry is built before PrepareToModify, so a source that cannot be opened or has an
    // unsuitable kind leaves the hatch untouched.
    auto loop = LoopFromSources(flags, sources, m_normal);
    if (!loop)
        return loop.status();
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_loops.push_back(std::move(*loop));
    // The loop is already stored at this point, so a status from LinkBoundaries does not mean that
    // the append was undone. Linking goes over the sources of all loops, the earlier ones
    // included.
    return m_associative && !Id().IsNull() ? LinkBoundaries() : Status::Ok;
}

// Rebuilds the loops that name source objects from those objects' present geometry, for use after
// a boundary has changed. Loops without sources have nothing to be rebuilt from and stay as they
// are. Flags, order and number of loops are kept, apart from the polyline bit, which follows the
// source's kind.
Status Hatch::EvaluateHatch()
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    Status result = Status::Ok;
    for (HatchLoop& loop : m_loops) {
        if (loop.sources.empty())
            continue;
        auto fresh = LoopFromSources(loop.flags & ~hatch_loop::kPolyline, loop.sources, m_normal);
        // A loop whose sources fail keeps its previous geometry, and the remaining loops are still
        // refreshed. The first failure is what the caller gets back, so a status other than Ok can
        // go with a partly updated hatch.
        if (!fresh) {
            if (result == Status::Ok)
                result = fresh.status();
            continue;
        }
        loop = std::move(*fresh);
    }
    return result;
}

// Registers this hatch as a persistent reactor on each source object, which is how OnNotify comes
// to hear of their erasure. The hatch needs an id, since that is what the boundaries store, and
// must itself be open for write.
Status Hatch::LinkBoundaries()
{
    if (Id().IsNull())
        return Status::InvalidInput;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    // A source that cannot be opened for write is passed over, and the result of adding the
    // reactor is ignored, so Ok does not promise that every boundary was linked.
    for (const HatchLoop& loop : m_loops)
        for (ObjectId source : loop.sources)
            if (auto boundary = OpenForWrite<DbObject>(source))
                (void)boundary->AddPersistentReactor(Id());
    return Status::Ok;
}

void Hatch::OnNotify(ObjectEvent event, const DbObject& source)
{
    // Only the erasure of a boundary matters here; other events do not rebuild the loops, which is
    // left to EvaluateHatch. The second test keeps a hatch that is already gone from erasing
    // itself again.
    if (event != ObjectEvent::Erased || IsErased())
        return;
    // The sender is compared with the loops' sources, so the erasure of an object that is no
    // boundary of this hatch has no effect.
    const bool boundary = std::any_of(m_loops.begin(), m_loops.end(), [&](const HatchLoop& loop) {
        return std::find(loop.sources.begin(), loop.sources.end(), source.Id()) !=
               loop.sources.end();
    });
    if (!boundary)
        return;
    // The hatch is opened for write through its own id, like any other object. If that fails, it
    // stays in the drawing and nothing is reported.
    if (auto self = OpenForWrite<DbObject>(Id()))
        (void)self->Erase();
}

Status Hatch::SetHatchStyle(int style)
{
    // Styles run from 0 to 2. A value outside is refused here, whereas the DXF field for group 75
    // pulls it into range.
    if (style < 0 || style > 2)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_hatchStyle = style;
    return Status::Ok;
}

Status Hatch::SetElevation(double elevation)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Loops and seed points are 2D, so this one number moves the whole hatch along its normal.
    m_elevation = elevation;
    return Status::Ok;
}

Status Hatch::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Stored with unit length, because the normal defines the plane and the elevation is measured
    // along it. The 2D loops are not recomputed: the same coordinates now describe points in the
    // new plane, so the hatch turns in space.
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Hatch::AppendLoop(int flags, const std::vector<Point2d>& vertices,
                         const std::vector<double>& bulges)
{
    // Two vertices are enough because bulged segments between them can enclose an area. Bulges are
    // either left out, meaning straight segments throughout, or given one per vertex; any other
    // length would break the shared indexing of the two lists.
    if (vertices.size() < 2 || (!bulges.empty() && bulges.size() != vertices.size()))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    HatchLoop loop;
    loop.flags = flags | hatch_loop::kPolyline;
    loop.vertices = vertices;
    loop.bulges = bulges;
    m_loops.push_back(std::move(loop));
    return Status::Ok;
}

Status Hatch::AppendLoop(int flags, const std::vector<HatchEdge>& edges)
{
    // One invalid edge refuses the whole loop. Whether the edges meet end to end is not examined.
    if (edges.empty() || !std::all_of(edges.begin(), edges.end(), IsValidEdge))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    HatchLoop loop;
    loop.flags = flags & ~hatch_loop::kPolyline;
    loop.edges = edges;
    m_loops.push_back(std::move(loop));
    return Status::Ok;
}

Result<HatchLoop> Hatch::LoopAt(int index) const
{
    if (index < 0 || index >= NumLoops())
        return Status::InvalidInput;
    // Hands out a copy, so changing the result does not change the hatch.
    return m_loops[index];
}

Status Hatch::RemoveLoopAt(int index)
{
    if (index < 0 || index >= NumLoops())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Later loops move down by one, so a caller that removes several by index should go from the
    // highest to the lowest.
    m_loops.erase(m_loops.begin() + index);
    return Status::Ok;
}

Status Hatch::AppendSeedPoint(const Point2d& point)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_seedPoints.push_back(point);
    return Status::Ok;
}

// Computes the box from the boundary loops alone, in world coordinates; pattern lines and seed
// points play no part. A hatch without loops has no box and reports NullExtents.
Result<Extents3d> Hatch::GeomExtents() const
{
    if (m_loops.empty())
        return Status::NullExtents;
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    auto world = [&](const Point2d& p) { return toWorld * Point3d(p.x, p.y, m_elevation); };
    Extents3d box;
    for (const HatchLoop& loop : m_loops) {
        if (loop.IsPolyline()) {
            std::vector<geometry::PathVertex> path;
            // An empty bulge list stands for straight segments, hence the test before indexing it.
            for (std::size_t i = 0; i < loop.vertices.size(); ++i)
                path.push_back({loop.vertices[i], loop.bulges.empty() ? 0.0 : loop.bulges[i]});
            box.AddExtents(
                geometry::BulgePath(std::move(path), loop.closed, m_elevation, m_normal).Extents());
            continue;
        }
        for (const HatchEdge& e : loop.edges) {
            switch (e.kind) {
            case HatchEdge::Kind::Line:
                box.AddPoint(world(e.start));
                box.AddPoint(world(e.end));
                break;
            case HatchEdge::Kind::Arc:
                // The end is passed through EndAfter because stored angles can run past zero, as
                // in 350 to 10 degrees, and the box must cover the arc between them.
                box.AddExtents(geometry::ArcExtents(world(e.center), m_normal, e.radius,
                                                    e.startAngleRad,
                                                    EndAfter(e.startAngleRad, e.endAngleRad)));
                break;
            case HatchEdge::Kind::Ellipse: {
                // The ellipse is traced as centre + a cos t + b sin t. The minor half axis b is
                // the major one turned a quarter and multiplied by the ratio. Both are turned to
                // world directions, so the three world coordinates can be handled alike below.
                const Vector3d a = toWorld * Vector3d(e.majorAxis.x, e.majorAxis.y, 0.0);
                const Vector2d minor = e.majorAxis.PerpVector() * e.ratio;
                const Vector3d b = toWorld * Vector3d(minor.x, minor.y, 0.0);
                const Point3d c = world(e.center);
                const double end = EndAfter(e.startAngleRad, e.endAngleRad);
                auto at = [&](double t) { return c + a * std::cos(t) + b * std::sin(t); };
                box.AddPoint(at(e.startAngleRad));
                box.AddPoint(at(end));
                const double as[3] = {a.x, a.y, a.z};
                const double bs[3] = {b.x, b.y, b.z};
                for (int i = 0; i < 3; ++i) {
                    // One coordinate, a cos t + b sin t, is extreme where t is atan2(b, a) and
                    // half a turn further on. With a = (2, 0, 0) and b = (0, 1, 0), x peaks at 0
                    // and 180 degrees and y at 90 and 270. For a range of 0 to 180 the 270 is left
                    // out, so the box spans -2 to 2 in x and 0 to 1 in y about the centre.
                    const double peak = std::atan2(bs[i], as[i]);
                    for (double t : {peak, peak + kPi}) {
                        // AngleFrom brings t to at or above the start angle, on the same footing
                        // as end. Comparing the raw atan2 value would miss peaks in ranges that
                        // cross zero.
                        if (geometry::AngleFrom(t, e.startAngleRad) <= end)
                            box.AddPoint(at(t));
                    }
                }
                break;
            }
            }
        }
    }
    return box;
}

Status Hatch::TransformBy(const Matrix3d& m)
{
    // Checked before anything is modified: a matrix for which MapPlane gives no mapping leaves the
    // hatch as it was.
    auto mapping = geometry::MapPlane(m, m_normal);
    if (!mapping)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    const Matrix3d toPlane = Matrix3d::WorldToPlane(mapping->normal);
    // Takes coordinates of the old plane to the world, applies m there, and expresses the result
    // in the new plane. All 2D data below goes through this one matrix.
    const Matrix3d full = toPlane * m * toWorld;
    // The height of the old plane's origin point, seen from the new plane, is the new elevation.
    // With an unchanged normal along z, elevation 2 and a move of 5 along z, it becomes 7. It is
    // held in a local because the points below still need the old value.
    const double elevation = (full * Point3d(0.0, 0.0, m_elevation)).z;
    auto point = [&](const Point2d& p) {
        const Point3d q = full * Point3d(p.x, p.y, m_elevation);
        return Point2d(q.x, q.y);
    };
    // An axis is a direction from the centre, not a place, so it is mapped as a vector.
    auto vector = [&](const Vector2d& v) {
        const Vector3d q = full * Vector3d(v.x, v.y, 0.0);
        return Vector2d(q.x, q.y);
    };
    for (HatchLoop& loop : m_loops) {
        for (Point2d& p : loop.vertices)
            p = point(p);
        // The sign of a bulge tells which way its arc turns. A mirror reverses that, so a
        // counter-clockwise half circle with bulge 1 becomes one with -1.
        if (mapping->mirrored) {
            for (double& b : loop.bulges)
                b = -b;
        }
        for (HatchEdge& e : loop.edges) {
            switch (e.kind) {
            case HatchEdge::Kind::Line:
                e.start = point(e.start);
                e.end = point(e.end);
                break;
            case HatchEdge::Kind::Arc: {
                // A full circle (a dot's boundary) has its ends at one point: it stays a full turn
                // rather than becoming an empty range between them.
                const bool fullTurn = e.endAngleRad - e.startAngleRad >= kTwoPi - 1e-12;
                // Both ends come from the old centre and radius, so they must be computed before
                // those are replaced. Measuring the angles again from the new centre then covers
                // rotation and mirroring alike. A unit arc from 0 to 90 degrees with x negated has
                // its ends at 180 and 90; swapped, the range runs from 90 to 180.
                const Point2d from = point(e.center + Vector2d(std::cos(e.startAngleRad),
                                                               std::sin(e.startAngleRad)) * e.radius);
                const Point2d to = point(e.center + Vector2d(std::cos(e.endAngleRad),
                                                             std::sin(e.endAngleRad)) * e.radius);
                e.center = point(e.center);
                e.radius *= mapping->scale;
                // A mirror swaps which end the counter-clockwise range starts from.
                const Point2d& first = mapping->mirrored ? to : from;
                const Point2d& last = mapping->mirrored ? from : to;
                // After normalising, the end can be smaller than the start, for instance 300 to 30
                // degrees. That is a valid range here, and EndAfter unwinds it where it is used.
                e.startAngleRad = NormalizeAngle(AngleOf(e.center, first));
                e.endAngleRad = fullTurn ? e.startAngleRad + kTwoPi
                                         : NormalizeAngle(AngleOf(e.center, last));
                // The angles stay a counter-clockwise range; the flag alone records the direction
                // in which the boundary passes along the edge, and a mirror reverses it.
                if (mapping->mirrored)
                    e.counterClockwise = !e.counterClockwise;
                break;
            }
            case HatchEdge::Kind::Ellipse:
                e.center = point(e.center);
                e.majorAxis = vector(e.majorAxis);
                // Mirrored, the minor axis points the other way: parameter t becomes -t.
                if (mapping->mirrored) {
                    // Negating the parameter also reverses the order, so the ends trade places: 30
                    // to 90 degrees becomes -90 to -30. The old end must be saved first, since the
                    // next line overwrites it.
                    const double start = -e.endAngleRad;
                    e.endAngleRad = -e.startAngleRad;
                    e.startAngleRad = start;
                    e.counterClockwise = !e.counterClockwise;
                }
                break;
            }
        }
    }
    for (Point2d& p : m_seedPoints)
        p = point(p);
    // Both are scaled, although group 41 carries only one of them, so the pattern grows with its
    // boundary whichever the pattern type uses.
    m_patternScale *= mapping->scale;
    m_patternSpace *= mapping->scale;
    // Elevation and normal are replaced last because the point function reads m_elevation for
    // every vertex, edge and seed point above.
    m_elevation = elevation;
    m_normal = mapping->normal;
    return Status::Ok;
}

template <>
struct DxfFields<Hatch> {
    // Solid fills have no pattern groups.
    static bool IsPattern(const Hatch& h) { return !h.m_solidFill; }

    // The pattern's definition lines as the hatch uses them (none for an unknown or refused
    // pattern); those read are not kept, since they follow from the pattern and its settings.
    // GCC 12 at -O3 sees the moves of these groups into the list reach the string and byte-array
    // alternatives of values that hold numbers, and calls them uninitialized (a false positive).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    static void AppendPatternLines(const Hatch& h, CodedList& out)
    {
        if (!IsPattern(h))
            return;
        auto families = HatchPatternLines(h);
        // A pattern whose lines the drawing refuses (spacing too small for the boundary,
        // more lines than the cap) goes out as it is shown: its boundary only, so that
        // no reader is handed a hatch that never ends. The refusal is logged there.
        if (!families || (!families->empty() && !EvaluateHatchPattern(h))) {
            out.push_back({78, std::int16_t{0}});
            return;
        }
        // Each definition line is written as angle, base point, offset, dash count and then its
        // dashes. The reading side of this table entry takes nothing from these groups.
        out.push_back({78, static_cast<std::int16_t>(families->size())});
        for (const HatchPatternLine& family : *families) {
            out.push_back({53, family.angleDeg});
            out.push_back({43, family.base.x});
            out.push_back({44, family.base.y});
            out.push_back({45, family.offset.x});
            out.push_back({46, family.offset.y});
            out.push_back({79, static_cast<std::int16_t>(family.dashes.size())});
            for (double dash : family.dashes)
                out.push_back({49, dash});
        }
    }
#pragma GCC diagnostic pop

    // GCC 12 at -O3 sees the moves of these groups into the list reach the string and byte-array
    // alternatives of values that hold numbers, and calls them uninitialized (a false positive).
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    // Writes the loops in the order ReadLoop and ReadEdge take them. Those accept a group only
    // when it is the next one, so a change of order here needs the same change there.
    static void AppendLoops(const Hatch& h, CodedList& out)
    {
        out.push_back({91, static_cast<std::int32_t>(h.m_loops.size())});
        // Points inside the loops are 2D (groups 10/20 and 11/21 only).
        for (const HatchLoop& loop : h.m_loops) {
            out.push_back({92, static_cast<std::int32_t>(loop.flags)});
            if (loop.IsPolyline()) {
                // Bulges that are all zero are left out, as an empty list is. When the flag is
                // true the list is not empty, which is what makes indexing it beside the vertices
                // valid.
                const bool hasBulge = std::any_of(loop.bulges.begin(), loop.bulges.end(),
                                                  [](double b) { return b != 0.0; });
                out.push_back({72, std::int16_t(hasBulge ? 1 : 0)});
                out.push_back({73, std::int16_t(loop.closed ? 1 : 0)});
                out.push_back({93, static_cast<std::int32_t>(loop.vertices.size())});
                for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
                    out.push_back({10, Flat(loop.vertices[i])});
                    if (hasBulge)
                        out.push_back({42, loop.bulges[i]});
                }
            } else {
                out.push_back({93, static_cast<std::int32_t>(loop.edges.size())});
                for (const HatchEdge& e : loop.edges) {
                    // The enumerator's number is written as it is, so the values of
                    // HatchEdge::Kind must agree with the 1, 2 and 3 that ReadEdge tests for.
                    out.push_back({72, static_cast<std::int16_t>(e.kind)});
                    if (e.kind == HatchEdge::Kind::Line) {
                        out.push_back({10, Flat(e.start)});
                        out.push_back({11, Flat(e.end)});
                        continue;
                    }
                    out.push_back({10, Flat(e.center)});
                    if (e.kind == HatchEdge::Kind::Ellipse)
                        out.push_back({11, Point3d(e.majorAxis.x, e.majorAxis.y, 0.0)});
                    out.push_back({40, e.kind == HatchEdge::Kind::Arc ? e.radius : e.ratio});
                    // Turns the range held in memory into the file's form, which for clockwise
                    // edges means complemented and swapped; group 73 below tells the reader to
                    // undo it.
                    const auto [startDeg, endDeg] = ToFileAnglesDeg(e);
                    out.push_back({50, startDeg});
                    out.push_back({51, endDeg});
                    out.push_back({73, std::int16_t(e.counterClockwise ? 1 : 0)});
                }
            }
            // Written for each loop, even when the count is zero.
            out.push_back({97, static_cast<std::int32_t>(loop.sources.size())});
            for (ObjectId source : loop.sources)
                out.push_back({330, source});
        }
    }
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif

    // The loops follow their count in file order; a loop that does not read fails the read.
    static Status ReadLoops(Hatch& h, const DxfSection& section)
    {
        // Works through a cursor of its own because codes such as 10, 72 and 93 mean different
        // things by position. A section without group 91 is accepted and leaves the loops alone; a
        // count that is negative or unreadable is refused.
        GroupCursor in(section);
        if (!in.StartAt(91))
            return Status::Ok;
        const int count = in.Int(91).value_or(-1);
        if (count < 0)
            return Status::InvalidInput;
        h.m_loops.clear();
        for (int i = 0; i < count; ++i) {
            auto loop = ReadLoop(in);
            if (!loop)
                return Status::InvalidInput;
            h.m_loops.push_back(std::move(*loop));
        }
        return Status::Ok;
    }

    static Status ReadSeedPoints(Hatch& h, const DxfSection& section)
    {
        // The seed points are found by searching for their count, 98, since the pattern groups lie
        // between them and the loops. The points must follow that count directly, and a missing
        // one fails the read.
        GroupCursor in(section);
        if (!in.StartAt(98))
            return Status::Ok;
        const int count = in.Int(98).value_or(0);
        for (int i = 0; i < count; ++i) {
            auto p = in.Point(10);
            if (!p)
                return Status::InvalidInput;
            h.m_seedPoints.push_back(*p);
        }
        return Status::Ok;
    }

    // Fields with one group have a getter and a setter. Loops, pattern lines and seed points go
    // through Groups entries instead, which handle a whole run of groups at once, because their
    // codes repeat and depend on order.
    static constexpr auto kTable = dxf_fields::Table<Hatch>(
        L"AcDbHatch",
        // The elevation, as the Z of a point whose X and Y mean nothing.
        dxf_fields::Point(
            10, [](const Hatch& h) { return Point3d(0.0, 0.0, h.m_elevation); },
            [](Hatch& h, const Point3d& p) {
                h.m_elevation = p.z;
                return true;
            }),
        dxf_fields::Normal(210, &Hatch::m_normal), dxf_fields::Text(2, &Hatch::m_patternName),
        dxf_fields::Bool(70, &Hatch::m_solidFill),
        dxf_fields::Bool(71, &Hatch::m_associative),
        dxf_fields::Groups(&AppendLoops, &ReadLoops),
        dxf_fields::Int16(
            75, [](const Hatch& h) { return h.m_hatchStyle; },
            [](Hatch& h, std::int32_t style) {
                // An unknown style does not fail the read: 5 becomes 2 and -1 becomes 0.
                h.m_hatchStyle = std::clamp(style, 0, 2);
                return true;
            }),
        dxf_fields::Int16(
            76, [](const Hatch& h) { return h.m_patternType; },
            [](Hatch& h, std::int32_t type) {
                // Tested before the cast, so that the enumeration does not receive a value outside
                // 0 to 2.
                if (type < 0 || type > 2)
                    return false;
                h.m_patternType = static_cast<HatchPatternType>(type);
                return true;
            }),
        dxf_fields::AngleDeg(
            52, [](const Hatch& h) { return h.m_patternAngleRad; },
            [](Hatch& h, double angleRad) {
                h.m_patternAngleRad = NormalizeAngle(angleRad);
                return true;
            })
            .WrittenWhen(&IsPattern),
        // A user-defined pattern's spacing, other patterns' scale; which one it is, the read
        // settles once the pattern type is known.
        dxf_fields::Real(
            41,
            [](const Hatch& h) {
                // Uses the same rule as the end of ReadDxfFields, so that the number written
                // returns to the member it came from.
                return h.m_patternType == HatchPatternType::UserDefined ? h.m_patternSpace
                                                                        : h.m_patternScale;
            },
            [](Hatch& h, double value) {
                if (!(value > 0.0))
                    return false;
                // Both members take the value for now; ReadDxfFields then resets the one that does
                // not apply. A 41 of 2.5 on a user-defined pattern ends as spacing 2.5 and scale
                // 1.0, on another type as scale 2.5 and spacing 1.0.
                h.m_patternScale = h.m_patternSpace = value;
                return true;
            })
            .WrittenWhen(&IsPattern),
        dxf_fields::Bool(77, &Hatch::m_patternDouble).WrittenWhen(&IsPattern),
        dxf_fields::Groups(
            &AppendPatternLines,
            [](Hatch&, const DxfSection&) { return Status::Ok; }),
        dxf_fields::Groups(
            [](const Hatch& h, CodedList& out) {
                out.push_back({98, static_cast<std::int32_t>(h.m_seedPoints.size())});
                for (const Point2d& p : h.m_seedPoints)
                    out.push_back({10, Flat(p)});
            },
            &ReadSeedPoints));
};

// Appends one line entity per visible pattern segment. A solid fill has no lines to give. If the
// pattern cannot be evaluated, its status is returned before parts is touched; the hatch itself is
// not changed.
Status Hatch::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    if (IsSolidFill())
        return Status::NotApplicable;
    auto segments = EvaluateHatchPattern(*this);
    if (!segments)
        return segments.status();
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    for (const HatchSegment& segment : *segments) {
        // Segments are in the hatch's plane, so they are raised to the elevation and turned into
        // world coordinates, as GeomExtents does with the loops.
        auto line = std::make_unique<Line>(
            toWorld * Point3d(segment.from.x, segment.from.y, m_elevation),
            toWorld * Point3d(segment.to.x, segment.to.y, m_elevation));
        // The new line starts without the hatch's general entity properties, so they are copied
        // over before it is handed out.
        geometry::CopyEntityProperties(*this, *line);
        parts.push_back(std::move(line));
    }
    return Status::Ok;
}

void Hatch::AppendDxfFields(CodedList& out) const
{
    // The base class's groups go out first, ahead of the hatch's own section, in the order
    // ReadDxfFields handles them.
    Entity::AppendDxfFields(out);
    DxfFields<Hatch>::kTable.Append(*this, out);
}

Status Hatch::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    // A record without this section is not an error: the hatch keeps the pattern and loops it had.
    const DxfSection section = record.Section(DxfFields<Hatch>::kTable.Marker());
    if (!section.IsPresent())
        return Status::Ok;
    Hatch next;  // filled completely before anything here changes
    next.m_loops.clear();
    if (Status s = DxfFields<Hatch>::kTable.ReadSection(next, section); s != Status::Ok)
        return s;
    // A hatch must name its pattern, the same rule that SetPattern applies.
    if (next.m_patternName.empty())
        return Status::InvalidInput;
    // A user-defined pattern's group 41 is its spacing; others use it as the scale.
    if (next.m_patternType == HatchPatternType::UserDefined)
        next.m_patternScale = 1.0;
    else
        next.m_patternSpace = 1.0;
    // The members are moved one by one rather than by assigning the whole object, so the entity
    // data read above is not replaced by that of the temporary. A member added to the table must
    // be added here too, or its value is lost after reading.
    m_patternName = std::move(next.m_patternName);
    m_patternType = next.m_patternType;
    m_solidFill = next.m_solidFill;
    m_patternScale = next.m_patternScale;
    m_patternAngleRad = next.m_patternAngleRad;
    m_patternSpace = next.m_patternSpace;
    m_patternDouble = next.m_patternDouble;
    m_hatchStyle = next.m_hatchStyle;
    m_associative = next.m_associative;
    m_elevation = next.m_elevation;
    m_normal = next.m_normal;
    m_loops = std::move(next.m_loops);
    m_seedPoints = std::move(next.m_seedPoints);
    // A copy whose boundary references were just translated links itself to the copied
    // boundaries; a file reader's boundaries name the hatch among their own reactors.
    if (m_associative && !Id().IsNull() && IsWriteEnabled())
        (void)LinkBoundaries();
    return Status::Ok;
}

}  // namespace host
