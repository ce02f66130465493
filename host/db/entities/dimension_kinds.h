// The dimension kinds: linear (rotated and aligned), radial, diametric, two-line and three-point
// angular, and ordinate. Points are in world coordinates; angles about the normal in radians.
#pragma once

#include "host/db/entities/dimension.h"
#include "host/export.h"

namespace host {

// What rotated and aligned dimensions share: extension lines from two points to a dimension line
// through the definition point, with an optional slant, and the "AcDbAlignedDimension" section.
class HOST_API LinearDimension : public Dimension {
public:
    ~LinearDimension() override;

    const Point3d& XLine1Point() const { return m_xLine1; }
    Status SetXLine1Point(const Point3d& p);
    const Point3d& XLine2Point() const { return m_xLine2; }
    Status SetXLine2Point(const Point3d& p);
    // Any point the dimension line passes through (DXF group 10).
    const Point3d& DimLinePoint() const { return DefinitionPoint(); }
    Status SetDimLinePoint(const Point3d& p) { return SetDefinitionPoint(p); }
    // Slant of the extension lines from the perpendicular; 0 for none.
    double ObliqueRad() const { return m_obliqueRad; }
    Status SetObliqueRad(double angleRad);

protected:
    LinearDimension() = default;
    LinearDimension(const Point3d& xLine1Point, const Point3d& xLine2Point,
                    const Point3d& dimLinePoint, std::wstring_view text, ObjectId dimStyle);
    LinearDimension(const LinearDimension&) = default;

    // The base groups, then "AcDbAlignedDimension": 13, 14, 50 degrees when a rotation is
    // given, 52 degrees.
    void AppendAlignedFields(CodedList& out, const double* rotationRad) const;
    // The base groups, then 13, 14 and 52 of "AcDbAlignedDimension".
    Status ReadAlignedFields(const DxfRecord& record);
    void TransformPoints(const Matrix3d& m) override;
    std::vector<Point3d> DefiningPoints() const override;

    Point3d m_xLine1;
    Point3d m_xLine2;
    double m_obliqueRad = 0.0;
};

// Extension lines from two points to a dimension line at a fixed angle; measures the distance
// along that angle.
class HOST_API RotatedDimension final : public LinearDimension {
public:
    RotatedDimension() = default;
    RotatedDimension(double rotationRad, const Point3d& xLine1Point, const Point3d& xLine2Point,
                     const Point3d& dimLinePoint, std::wstring_view text = {},
                     ObjectId dimStyle = {});
    ~RotatedDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    double RotationRad() const { return m_rotationRad; }
    Status SetRotationRad(double angleRad);

    double Measurement() const override;

    // "AcDbAlignedDimension" (13, 14, 50 degrees, 52 degrees), then "AcDbRotatedDimension".
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    int DxfKind() const override { return 0; }
    void TransformPoints(const Matrix3d& m) override;
    void BuildGeometry(Geometry& g) const override;

private:
    RotatedDimension(const RotatedDimension&) = default;
    double m_rotationRad = 0.0;
};

// Like a rotated dimension whose angle follows the two points: measures their distance.
class HOST_API AlignedDimension final : public LinearDimension {
public:
    AlignedDimension() = default;
    AlignedDimension(const Point3d& xLine1Point, const Point3d& xLine2Point,
                     const Point3d& dimLinePoint, std::wstring_view text = {},
                     ObjectId dimStyle = {});
    ~AlignedDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    double Measurement() const override;

    // "AcDbAlignedDimension": 13, 14, 52 degrees.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    int DxfKind() const override { return 1; }
    void BuildGeometry(Geometry& g) const override;

private:
    AlignedDimension(const AlignedDimension&) = default;
};

// What radial and diametric dimensions share: a chord point (DXF group 15) across from the
// definition point, a leader length (40), the distance between the two as the measurement, and
// the kind's section (named as its class) holding 15 and 40.
class HOST_API ChordDimension : public Dimension {
public:
    ~ChordDimension() override;

    const Point3d& ChordPoint() const { return m_chordPoint; }
    Status SetChordPoint(const Point3d& p);
    double LeaderLength() const { return m_leaderLength; }
    Status SetLeaderLength(double length);

    double Measurement() const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    ChordDimension() = default;
    ChordDimension(const Point3d& definitionPoint, const Point3d& chordPoint, double leaderLength,
                   std::wstring_view text, ObjectId dimStyle);
    ChordDimension(const ChordDimension&) = default;

    void TransformPoints(const Matrix3d& m) override;

    Point3d m_chordPoint;
    double m_leaderLength = 0.0;
};

// A radius: from the centre (DXF group 10) to a point on the circle. Its section is
// "AcDbRadialDimension".
class HOST_API RadialDimension final : public ChordDimension {
public:
    RadialDimension() = default;
    RadialDimension(const Point3d& center, const Point3d& chordPoint, double leaderLength,
                    std::wstring_view text = {}, ObjectId dimStyle = {});
    ~RadialDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Center() const { return DefinitionPoint(); }
    Status SetCenter(const Point3d& p) { return SetDefinitionPoint(p); }

protected:
    int DxfKind() const override { return 4; }
    std::wstring MeasurementPrefix() const override { return L"R"; }
    std::vector<Point3d> DefiningPoints() const override;
    void BuildGeometry(Geometry& g) const override;

private:
    RadialDimension(const RadialDimension&) = default;
};

// A diameter: between two opposite points of a circle (the far one is DXF group 10). Its section
// is "AcDbDiametricDimension".
class HOST_API DiametricDimension final : public ChordDimension {
public:
    DiametricDimension() = default;
    DiametricDimension(const Point3d& chordPoint, const Point3d& farChordPoint, double leaderLength,
                       std::wstring_view text = {}, ObjectId dimStyle = {});
    ~DiametricDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& FarChordPoint() const { return DefinitionPoint(); }
    Status SetFarChordPoint(const Point3d& p) { return SetDefinitionPoint(p); }

protected:
    int DxfKind() const override { return 3; }
    std::wstring MeasurementPrefix() const override { return L"%%c"; }
    std::vector<Point3d> DefiningPoints() const override;
    void BuildGeometry(Geometry& g) const override;

private:
    DiametricDimension(const DiametricDimension&) = default;
};

// The angle at a centre between two points, drawn as an arc through the arc point (DXF group
// 10). Measures 0 to 2 pi, counter-clockwise about the normal from the first line to the second.
class HOST_API Angular3PointDimension final : public Dimension {
public:
    Angular3PointDimension() = default;
    Angular3PointDimension(const Point3d& center, const Point3d& xLine1Point,
                           const Point3d& xLine2Point, const Point3d& arcPoint,
                           std::wstring_view text = {}, ObjectId dimStyle = {});
    ~Angular3PointDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& CenterPoint() const { return m_center; }
    Status SetCenterPoint(const Point3d& p);
    const Point3d& XLine1Point() const { return m_xLine1; }
    Status SetXLine1Point(const Point3d& p);
    const Point3d& XLine2Point() const { return m_xLine2; }
    Status SetXLine2Point(const Point3d& p);
    const Point3d& ArcPoint() const { return DefinitionPoint(); }
    Status SetArcPoint(const Point3d& p) { return SetDefinitionPoint(p); }

    double Measurement() const override;
    bool IsAngular() const override { return true; }

    // "AcDb3PointAngularDimension": 13, 14, 15 centre.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    int DxfKind() const override { return 5; }
    void TransformPoints(const Matrix3d& m) override;
    std::vector<Point3d> DefiningPoints() const override;
    void BuildGeometry(Geometry& g) const override;

private:
    Angular3PointDimension(const Angular3PointDimension&) = default;
    Point3d m_center;
    Point3d m_xLine1;
    Point3d m_xLine2;
};

// The angle between two lines, drawn as an arc through the arc point (DXF group 16) about
// where the lines cross. The first line runs through 13 and 14, the second through 15 and the
// definition point (10). Measures the sector the arc point lies in: 0 to pi, 0 for parallel
// lines.
class HOST_API Angular2LineDimension final : public Dimension {
public:
    Angular2LineDimension() = default;
    Angular2LineDimension(const Point3d& line1Start, const Point3d& line1End,
                          const Point3d& line2Start, const Point3d& line2End,
                          const Point3d& arcPoint, std::wstring_view text = {},
                          ObjectId dimStyle = {});
    ~Angular2LineDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Line1Start() const { return m_line1Start; }
    Status SetLine1Start(const Point3d& p);
    const Point3d& Line1End() const { return m_line1End; }
    Status SetLine1End(const Point3d& p);
    const Point3d& Line2Start() const { return m_line2Start; }
    Status SetLine2Start(const Point3d& p);
    const Point3d& Line2End() const { return DefinitionPoint(); }
    Status SetLine2End(const Point3d& p) { return SetDefinitionPoint(p); }
    // World coordinates (the file holds it in the plane's).
    const Point3d& ArcPoint() const { return m_arcPoint; }
    Status SetArcPoint(const Point3d& p);

    double Measurement() const override;
    bool IsAngular() const override { return true; }

    // "AcDb2LineAngularDimension": 13, 14, 15, 16 arc point (plane coordinates).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    int DxfKind() const override { return 2; }
    void TransformPoints(const Matrix3d& m) override;
    std::vector<Point3d> DefiningPoints() const override;
    void BuildGeometry(Geometry& g) const override;

private:
    Angular2LineDimension(const Angular2LineDimension&) = default;
    // Where the lines cross, and the in-plane angles of the two rays from there that bound the
    // arc point's sector; empty for parallel or degenerate lines.
    struct Sector {
        Point3d center;
        double startRad = 0.0;
        double sweepRad = 0.0;
    };
    std::optional<Sector> ArcSector() const;

    Point3d m_line1Start;
    Point3d m_line1End;
    Point3d m_line2Start;
    Point3d m_arcPoint;
};

// The X or Y distance of a feature from an origin (DXF group 10), with a leader to the text.
class HOST_API OrdinateDimension final : public Dimension {
public:
    OrdinateDimension() = default;
    OrdinateDimension(bool useXAxis, const Point3d& definingPoint, const Point3d& leaderEndPoint,
                      std::wstring_view text = {}, ObjectId dimStyle = {});
    ~OrdinateDimension() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Origin() const { return DefinitionPoint(); }
    Status SetOrigin(const Point3d& p) { return SetDefinitionPoint(p); }
    const Point3d& DefiningPoint() const { return m_definingPoint; }
    Status SetDefiningPoint(const Point3d& p);
    const Point3d& LeaderEndPoint() const { return m_leaderEnd; }
    Status SetLeaderEndPoint(const Point3d& p);
    bool IsUsingXAxis() const { return m_useXAxis; }
    Status SetUsingXAxis(bool on);

    double Measurement() const override;

    // "AcDbOrdinateDimension": 13 feature, 14 leader end; group 70 adds 64 for an X ordinate.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    int DxfKind() const override { return 6; }
    void TransformPoints(const Matrix3d& m) override;
    std::vector<Point3d> DefiningPoints() const override;
    void BuildGeometry(Geometry& g) const override;

private:
    OrdinateDimension(const OrdinateDimension&) = default;
    Point3d m_definingPoint;
    Point3d m_leaderEnd;
    bool m_useXAxis = true;
};

}  // namespace host
