// Leaders: a line (or spline path) through vertices from an arrowhead to an annotation, drawn
// with a dimension style and per-entity DIM* overrides.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

class HOST_API Leader final : public Entity {
public:
    Leader() = default;
    explicit Leader(std::vector<Point3d> vertices, ObjectId dimStyle = {});
    ~Leader() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // World coordinates; the arrowhead sits at the first vertex.
    const std::vector<Point3d>& Vertices() const { return m_vertices; }
    int NumVertices() const { return static_cast<int>(m_vertices.size()); }
    // InvalidInput for an index out of range.
    Result<Point3d> VertexAt(int index) const;
    Status SetVertexAt(int index, const Point3d& p);
    Status AppendVertex(const Point3d& p);
    // InvalidInput when fewer than one vertex is left.
    Status RemoveLastVertex();

    bool HasArrowHead() const { return m_arrowHead; }
    Status SetArrowHead(bool on);
    bool IsSplined() const { return m_splined; }
    Status SetSplined(bool on);
    // The text, block reference or tolerance the leader points from; null when none.
    ObjectId AnnotationId() const { return m_annotationId; }
    Status AttachAnnotation(ObjectId annotation);
    Status DetachAnnotation() { return AttachAnnotation({}); }
    ObjectId DimStyleId() const { return m_dimStyleId; }
    Status SetDimStyleId(ObjectId style);
    std::wstring DimStyleName() const;
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);

    // DIM* variables as for dimensions (the leader's arrow is DIMLDRBLK, its size DIMASZ).
    std::optional<Value> DimVar(std::wstring_view name) const;
    Status SetDimVar(std::wstring_view name, const Value& value);
    Status RemoveDimVar(std::wstring_view name);
    // DIMASZ and DIMGAP as set on this leader or by its style, in drawing units; a negative arrow
    // size is InvalidInput.
    double ArrowSize() const;
    Status SetArrowSize(double size);
    double Gap() const;
    Status SetGap(double gap);

    // Re-evaluates the leader against its annotation: when that is a multi-line text, the last
    // vertex moves to the text's attachment side, the gap (DIMGAP x DIMSCALE) away from its
    // location along the text's direction (before it for left and centre columns, after it for
    // right ones). Ok without an annotation or with one of another kind; the open failure
    // (WasErased, NullId ...) when the text does not open, the leader left as it was.
    Status Evaluate();

    // The box of the vertices; NullExtents without any.
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;
    // The segments as lines and the arrowhead (when on and the first segment has a length).
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Subclass "AcDbLeader": 3 style, 71 arrowhead, 72 path, 73 annotation kind (0 text,
    // 2 block, 3 none), 76 and the 10 vertices, 340 annotation, 210.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    Leader(const Leader&) = default;

    std::vector<Point3d> m_vertices;
    bool m_arrowHead = true;
    bool m_splined = false;
    ObjectId m_annotationId;
    std::int16_t m_annotationKind = 3;  // none until one is attached
    ObjectId m_dimStyleId;
    std::wstring m_dimStyleName;  // from a file, while unresolved
    Vector3d m_normal = Vector3d::kZAxis;
};

}  // namespace host
