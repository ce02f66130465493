// Hatches: boundary loops (bulged polylines or chains of line, arc and elliptic-arc edges) in
// the plane of the normal at an elevation, filled solid or with a named pattern. An associative
// hatch keeps the ids of each loop's boundary objects (DXF 97/330), is a persistent reactor of
// them, recomputes those loops when asked and is erased with them. Pattern lines are evaluated
// from the pattern (hatch_pattern.h) when drawn, written or exploded.
#pragma once

#include <string>
#include <vector>

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/db/reactors.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

enum class HatchPatternType { UserDefined = 0, Predefined = 1, Custom = 2 };

// Loop flags as DXF group 92 has them.
namespace hatch_loop {
inline constexpr int kDefault = 0;
inline constexpr int kExternal = 1;
inline constexpr int kPolyline = 2;
inline constexpr int kDerived = 4;
inline constexpr int kTextbox = 8;
inline constexpr int kOutermost = 16;
}  // namespace hatch_loop

// One edge of an edge loop, in the plane's coordinates. Arc and ellipse angles are radians,
// always running counter-clockwise from start to end; counterClockwise says which way the
// loop travels along them.
struct HOST_API HatchEdge {
    enum class Kind { Line = 1, Arc = 2, Ellipse = 3 };
    Kind kind = Kind::Line;
    Point2d start;  // line
    Point2d end;    // line
    Point2d center;                   // arc, ellipse
    double radius = 0.0;              // arc
    Vector2d majorAxis;               // ellipse: from the centre to the end of the major axis
    double ratio = 1.0;               // ellipse: minor to major
    double startAngleRad = 0.0;       // arc angle, or ellipse parameter
    double endAngleRad = 0.0;
    bool counterClockwise = true;
};

struct HOST_API HatchLoop {
    int flags = hatch_loop::kDefault;  // includes hatch_loop::kPolyline for polyline loops
    // Polyline loops.
    std::vector<Point2d> vertices;
    std::vector<double> bulges;  // empty, or one per vertex
    bool closed = true;
    // Edge loops.
    std::vector<HatchEdge> edges;
    // The boundary objects the loop was made from (associative hatches); empty for a loop of
    // plain geometry.
    ObjectIdList sources;

    bool IsPolyline() const { return (flags & hatch_loop::kPolyline) != 0; }
};

class HOST_API Hatch final : public Entity {
public:
    Hatch() = default;
    ~Hatch() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // "SOLID" (caseless) makes a solid fill. An empty name is InvalidInput.
    Status SetPattern(HatchPatternType type, std::wstring_view name);
    HatchPatternType PatternType() const { return m_patternType; }
    const std::wstring& PatternName() const { return m_patternName; }
    bool IsSolidFill() const { return m_solidFill; }
    double PatternScale() const { return m_patternScale; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetPatternScale(double scale);
    double PatternAngleRad() const { return m_patternAngleRad; }
    Status SetPatternAngleRad(double angleRad);
    double PatternSpace() const { return m_patternSpace; }
    // User-defined line spacing; greater than 0.
    Status SetPatternSpace(double space);
    bool IsPatternDouble() const { return m_patternDouble; }
    Status SetPatternDouble(bool on);
    // Associative: the loops made from boundary objects follow them when evaluated. Turning it
    // on in a database links the hatch to the boundaries of its loops (LinkBoundaries).
    bool IsAssociative() const { return m_associative; }
    Status SetAssociative(bool associative);
    // 0 normal (odd parity), 1 outermost, 2 ignore inner.
    int HatchStyle() const { return m_hatchStyle; }
    Status SetHatchStyle(int style);
    double Elevation() const { return m_elevation; }
    Status SetElevation(double elevation);
    const Vector3d& Normal() const { return m_normal; }
    Status SetNormal(const Vector3d& normal);

    int NumLoops() const { return static_cast<int>(m_loops.size()); }
    // A bulged polyline loop; bulges empty or one per vertex. InvalidInput for fewer than two
    // vertices or a bulge count that does not match.
    Status AppendLoop(int flags, const std::vector<Point2d>& vertices,
                      const std::vector<double>& bulges);
    // An edge loop; InvalidInput when empty, for a radius or ratio not above 0, or a zero major
    // axis.
    Status AppendLoop(int flags, const std::vector<HatchEdge>& edges);
    // A loop made from boundary objects (closed lightweight polylines and circles, or a chain of
    // lines and arcs), their ids kept with it. In a database with the hatch associative the
    // boundaries are linked. InvalidInput for no ids, WrongKind for an object of another kind,
    // the open's status when one cannot be read.
    Status AppendLoop(int flags, const ObjectIdList& sources);
    // Recomputes every loop that has boundary objects from their current geometry; a loop whose
    // boundary cannot be read keeps its geometry and the first such status is returned.
    Status EvaluateHatch();
    // Makes this hatch (in a database, open for write) a persistent reactor of every boundary
    // object of its loops, so that boundary changes reach it; boundaries that cannot be opened
    // for write are passed over.
    Status LinkBoundaries();
    // Erased with a boundary object of one of its loops.
    void OnNotify(ObjectEvent event, const DbObject& source) override;
    Result<HatchLoop> LoopAt(int index) const;
    Status RemoveLoopAt(int index);
    const std::vector<Point2d>& SeedPoints() const { return m_seedPoints; }
    Status AppendSeedPoint(const Point2d& point);

    // From the loops; NullExtents without loops.
    Result<Extents3d> GeomExtents() const override;
    // Any matrix that keeps circles of the plane circular (as arcs need); a mirror keeps the
    // normal on the transformed side and turns the loops' travel. NotApplicable otherwise.
    Status TransformBy(const Matrix3d& m) override;

    // The pattern's line segments as lines on the hatch's layer (and its other properties);
    // NotApplicable for a solid fill, the evaluation's error for a pattern it refuses.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    Hatch(const Hatch&) = default;

    std::wstring m_patternName = L"SOLID";
    HatchPatternType m_patternType = HatchPatternType::Predefined;
    bool m_solidFill = true;
    double m_patternScale = 1.0;
    double m_patternAngleRad = 0.0;
    double m_patternSpace = 1.0;
    bool m_patternDouble = false;
    bool m_associative = false;
    int m_hatchStyle = 0;
    double m_elevation = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    std::vector<HatchLoop> m_loops;
    std::vector<Point2d> m_seedPoints;
};

}  // namespace host
