// Dimensions: the base every dimension kind shares (style, text and its position, the measured
// value and its "<>" text, per-entity DIM* overrides, the anonymous block that shows it) and,
// in dimension_kinds.h, the kinds.
#pragma once

#include "host/db/coded_value.h"
#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class DxfRecord;
struct DimVarSpec;

class HOST_API Dimension : public Entity {
public:
    ~Dimension() override;
    static const ClassInfo& Type();

    // The kind a DIMENSION record holds (group 70, low three bits: 0 rotated, 1 aligned,
    // 2 two-line angular, 3 diametric, 4 radial, 5 three-point angular, 6 ordinate), new and
    // outside a database; null for another kind (7) or a record without group 70.
    static std::unique_ptr<Dimension> CreateForDxf(const DxfRecord& record);

    ObjectId DimStyleId() const { return m_dimStyleId; }
    Status SetDimStyleId(ObjectId style);
    // The record's name when the id is set, else the name read from a file.
    std::wstring DimStyleName() const;

    // Where the text sits (world coordinates). Setting it makes it the user's position;
    // UseDefaultTextPosition lets RecomputeBlock place it again.
    const Point3d& TextPosition() const { return m_textPosition; }
    Status SetTextPosition(const Point3d& p);
    bool IsUsingDefaultTextPosition() const { return m_defaultTextPosition; }
    Status UseDefaultTextPosition();
    Status UseSetTextPosition();
    // The text as set: empty (or "<>") shows the measurement; "<>" inside stands for it.
    const std::wstring& DimensionText() const { return m_dimensionText; }
    Status SetDimensionText(std::wstring_view text);
    // Text rotation about the normal (DXF group 53 holds degrees); 0 follows the dimension line.
    // A rotation is taken from the horizontal direction below.
    double TextRotationRad() const { return m_textRotationRad; }
    Status SetTextRotationRad(double angleRad);
    // The horizontal direction of the dimension's text: the plane's X axis turned by minus this
    // angle (DXF group 51 holds degrees). A program that turns a dimension out of its plane sets
    // it so that a rotated text keeps its reading direction in the new plane.
    double HorizontalRotationRad() const { return m_horizontalRotationRad; }
    Status SetHorizontalRotationRad(double angleRad);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    // The height of the dimension's plane along its normal: that of its definition point
    // (DXF group 10). SetElevation moves every defining point and the text position along the
    // normal into the plane at that height, each keeping its place in the plane; a built block
    // is built again (dimension_elevation.cpp).
    double Elevation() const;
    Status SetElevation(double elevation);

    // The measured value: a length in drawing units, an angle in radians for angular kinds.
    virtual double Measurement() const = 0;
    virtual bool IsAngular() const { return false; }
    // The measurement as shown: times DIMLFAC, rounded by DIMRND, DIMDEC decimals (angles in
    // degrees with DIMADEC decimals and "%%d"), with the kind's prefix ("R", "%%c") and DIMPOST
    // ("<>" in it stands for the number, else it is a suffix).
    std::wstring FormattedMeasurement() const;
    // The text shown: the dimension text with every "<>" replaced by the formatted measurement;
    // the formatted measurement alone when the text is empty.
    std::wstring DisplayedText() const;

    // A DIM* variable as this entity uses it: its override, else its style's value, else the
    // default. Nothing for an unknown name. Names are caseless, "$" allowed.
    std::optional<Value> DimVar(std::wstring_view name) const;
    // Overrides a variable for this entity only. KeyNotFound for an unknown name, InvalidInput for
    // a value of another kind (integers widen to reals; block variables take an id or a block
    // name). Kept as the "ACAD" "DSTYLE" extended data, so files carry them.
    Status SetDimVar(std::wstring_view name, const Value& value);
    // Several in order, as SetDimVar of each would set them, the data written once: the first
    // refusal ends the list and is answered.
    Status SetDimVars(std::span<const std::pair<std::wstring_view, Value>> values);
    // KeyNotFound when the variable has no override.
    Status RemoveDimVar(std::wstring_view name);
    // Every override, in the order of the known variables.
    std::vector<std::pair<std::wstring, Value>> DimVarOverrides() const;

    // The anonymous block ("*D<n>") that shows the dimension; null before RecomputeBlock.
    ObjectId DimBlockId() const { return m_dimBlockId; }
    Status SetDimBlockId(ObjectId block);
    std::wstring DimBlockName() const;
    // Builds the dimension's lines, arrowheads and text into a new anonymous block of the
    // drawing and shows it through DimBlockId (the old block is erased). Needs write and a
    // database (InvalidInput otherwise). A default text position is placed again.
    Status RecomputeBlock();
    // For file readers, once every record is read: finds the style and block named by the file.
    Status ResolveNames();

    // The block's extents when there is one, else the box of the defining points and the text
    // position.
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;
    // The lines, arrowheads (closed filled: solids; named arrow blocks: references) and the text,
    // built afresh. The caller owns them.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Subclass "AcDbDimension": 2 block, 10 definition point (world), 11 text position (plane
    // coordinates), 70 kind (+32 block, +128 user text position), 1 text, 53, 51, 3 style, 210.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Dimension() = default;
    // For the kinds' constructors: the group 10 point, the text and the style.
    Dimension(const Point3d& definitionPoint, std::wstring_view text, ObjectId dimStyle);
    Dimension(const Dimension&) = default;

    // DXF group 70, low bits.
    virtual int DxfKind() const = 0;
    virtual std::wstring MeasurementPrefix() const { return {}; }
    // Moves the kind's own points.
    virtual void TransformPoints(const Matrix3d& m) = 0;
    virtual std::vector<Point3d> DefiningPoints() const = 0;
    // The kind's lines and arrowheads, and the default text position and text direction.
    struct Geometry {
        std::vector<std::unique_ptr<Entity>> parts;
        Point3d textPosition;
        Vector3d textDirection = Vector3d::kXAxis;
    };
    virtual void BuildGeometry(Geometry& g) const = 0;

    // Helpers for the kinds' geometry: a line, and an arrowhead whose tip is at tip pointing
    // along direction (which: 1 or 2, for DIMBLK1 / DIMBLK2 with DIMSAH).
    void AddLine(Geometry& g, const Point3d& from, const Point3d& to) const;
    void AddArrow(Geometry& g, const Point3d& tip, const Vector3d& direction, int which) const;
    double DimVarReal(std::wstring_view name) const;
    int DimVarInt(std::wstring_view name) const;

    // Shared by the linear kinds: extension lines from p1 and p2 to the dimension line through
    // the definition point along direction, with arrowheads; the text above its middle.
    void BuildLinearGeometry(Geometry& g, const Point3d& p1, const Point3d& p2,
                             const Vector3d& direction) const;
    // The in-plane unit direction at this angle about the normal.
    Vector3d DirectionAt(double angleRad) const;
    // The in-plane angle of a direction.
    double AngleOf(const Vector3d& direction) const;
    double TextHeight() const { return DimVarReal(L"DIMTXT") * DimVarReal(L"DIMSCALE"); }
    // A setter's body: write check, then the assignment.
    template <class T>
    Status Change(T& member, const T& value)
    {
        if (Status s = PrepareToModify(); s != Status::Ok)
            return s;
        member = value;
        return Status::Ok;
    }

    // The group 10 point; each kind names it (dimension line point, centre, ...).
    const Point3d& DefinitionPoint() const { return m_definitionPoint; }
    Status SetDefinitionPoint(const Point3d& p);
    Point3d m_definitionPoint;

private:
    template <class T>
    friend struct DxfFields;
    void BuildParts(std::vector<std::unique_ptr<Entity>>& parts,
                    Point3d* defaultTextPosition) const;

    ObjectId m_dimStyleId;
    std::wstring m_dimStyleName;  // from a file, while unresolved
    Point3d m_textPosition;
    bool m_defaultTextPosition = true;
    std::wstring m_dimensionText;
    double m_textRotationRad = 0.0;
    double m_horizontalRotationRad = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    ObjectId m_dimBlockId;
    std::wstring m_dimBlockName;  // from a file, while unresolved
};

}  // namespace host
