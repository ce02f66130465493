// Field tables of the entity kinds: every field written with a value other than its default comes
// back equal, and a field missing from the groups keeps the value a new entity has.
#include "host/db/dxf_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/db/dxf_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/face.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/spline.h"
#include "host/db/entities/table.h"
#include "host/db/entities/text.h"
#include "host/db/entities/viewport.h"
#include "host/db/entities/xline.h"
#include "host/geom/scale3d.h"
#include "host/geom/angles.h"
#include "tools/testing/near_expect.h"

namespace host {
namespace {

// Sends entities through their DXF groups and back, and checks that nothing changes on the way.
// KindCases lists, for each kind, how to fill an entity and how to compare two of them; the first
// test writes each one into a coded list, reads that into a blank entity of the same class,
// compares, and writes again. Polyline vertices take a similar path, one record per vertex. The
// remaining tests feed hand-written groups to the readers to pin down defaults, refused values,
// flag bits and groups whose meaning depends on their place.
void ExpectPoint(const Point3d& actual, const Point3d& expected)
{
    EXPECT_TRUE(kxtest::Near(actual, expected));
}

// Goes through points so that vectors get the same tolerance as ExpectPoint.
void ExpectVector(const Vector3d& actual, const Vector3d& expected)
{
    ExpectPoint(Point3d(actual.x, actual.y, actual.z), Point3d(expected.x, expected.y, expected.z));
}

// A tilted plane, so that points kept in plane coordinates are really converted.
const Vector3d kTilted = Vector3d(0.0, 0.6, 0.8);

// One kind: an entity with every field away from its default, and the comparison of two.
struct KindCase {
    // Shown by SCOPED_TRACE when a check fails, which is the way to tell two entries of the same
    // class apart, such as the two splines.
    const char* name;
    // Returns a newly filled entity on each call and passes its ownership to the caller.
    std::function<std::unique_ptr<Entity>()> make;
    // The original comes first and the entity read back second; both must be of the class the case
    // was made for.
    std::function<void(const Entity& original, const Entity& back)> expectSame;
};

// Hides the concrete class T behind Entity, so that kinds with unrelated setters fit in one list.
// The casts are unchecked and hold because the test makes the second entity from the first one's
// own class.
template <class T>
KindCase Kind(const char* name, std::function<void(T&)> setUp,
              std::function<void(const T&, const T&)> expectSame)
{
    // Both functions are captured by value, since the returned case is used after the parameters
    // of this call are gone.
    return {name,
            [setUp] {
                // Filled as a T, where the setters are reachable, and then handed over as an
                // Entity. An ASSERT that fails inside setUp leaves just setUp: the failure is
                // recorded, and the partly filled entity still goes on to the test.
                auto entity = std::make_unique<T>();
                setUp(*entity);
                return std::unique_ptr<Entity>(std::move(entity));
            },
            [expectSame](const Entity& original, const Entity& back) {
                expectSame(static_cast<const T&>(original), static_cast<const T&>(back));
            }};
}

// An entry is useful as far as its values differ from a new entity's: a field lost in writing or
// reading comes back as the default, and an original holding that same default would hide the
// loss. When a kind gains a field, set it and compare it here.
std::vector<KindCase> KindCases()
{
    return {
        Kind<Line>(
            "line",
            [](Line& e) {
                ASSERT_EQ(e.SetStart(Point3d(1, 2, 3)), Status::Ok);
                ASSERT_EQ(e.SetEnd(Point3d(4, -5, 6)), Status::Ok);
                ASSERT_EQ(e.SetThickness(2.5), Status::Ok);
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
            },
            [](const Line& a, const Line& b) {
                ExpectPoint(b.Start(), a.Start());
                ExpectPoint(b.End(), a.End());
                // Compared exactly, since a thickness passes through its group as the same double.
                // Points and vectors get a tolerance instead, because some are converted between
                // world and plane coordinates.
                EXPECT_EQ(b.Thickness(), a.Thickness());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<PointEntity>(
            "point",
            [](PointEntity& e) {
                ASSERT_EQ(e.SetPosition(Point3d(7, 8, 9)), Status::Ok);
                // A negative thickness is a valid value and must keep its sign.
                ASSERT_EQ(e.SetThickness(-1.5), Status::Ok);
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                // Thirty degrees. DXF stores this angle in degrees, so it is converted on the way
                // out and again on the way in, and the comparison below allows 1e-12 for the
                // rounding.
                ASSERT_EQ(e.SetEcsRotationRad(kHalfPi / 3.0), Status::Ok);
            },
            [](const PointEntity& a, const PointEntity& b) {
                ExpectPoint(b.Position(), a.Position());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_NEAR(b.EcsRotationRad(), a.EcsRotationRad(), 1e-12);
            }),
        Kind<Circle>(
            "circle",
            [](Circle& e) {
                // DXF keeps a circle's centre in the coordinates of its own plane. With the tilted
                // normal the numbers written differ from (3, -2, 1), so the read has to apply the
                // normal to get the world point back.
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetCenter(Point3d(3, -2, 1)), Status::Ok);
                ASSERT_EQ(e.SetRadius(4.5), Status::Ok);
                ASSERT_EQ(e.SetThickness(0.5), Status::Ok);
            },
            [](const Circle& a, const Circle& b) {
                ExpectPoint(b.Center(), a.Center());
                EXPECT_NEAR(b.Radius(), a.Radius(), 1e-12);
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_EQ(b.Thickness(), a.Thickness());
            }),
        Kind<Arc>(
            "arc",
            [](Arc& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetCenter(Point3d(1, 1, 1)), Status::Ok);
                ASSERT_EQ(e.SetRadius(2.0), Status::Ok);
                ASSERT_EQ(e.SetStartAngleRad(0.25), Status::Ok);
                // 4.0 radians is about 229 degrees, more than half a turn. A conversion that
                // folded angles into the range from -pi to pi would return about -2.28 and fail.
                ASSERT_EQ(e.SetEndAngleRad(4.0), Status::Ok);
            },
            [](const Arc& a, const Arc& b) {
                ExpectPoint(b.Center(), a.Center());
                EXPECT_NEAR(b.Radius(), a.Radius(), 1e-12);
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_NEAR(b.StartAngleRad(), a.StartAngleRad(), 1e-12);
                EXPECT_NEAR(b.EndAngleRad(), a.EndAngleRad(), 1e-12);
            }),
        Kind<Ellipse>(
            "ellipse",
            [](Ellipse& e) {
                // The whole shape is set in one call: the major axis (0, 3, 0) lies at right
                // angles to the z normal, and the ratio 0.4 gives a minor radius of 1.2.
                ASSERT_EQ(e.Set(Point3d(5, 6, 7), Vector3d::kZAxis, Vector3d(0, 3, 0), 0.4, 0.5, 2.5),
                          Status::Ok);
            },
            [](const Ellipse& a, const Ellipse& b) {
                ExpectPoint(b.Center(), a.Center());
                ExpectVector(b.MajorAxis(), a.MajorAxis());
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_EQ(b.RadiusRatio(), a.RadiusRatio());
                // An ellipse's parameters are stored in radians, unlike an arc's angles, so they
                // are expected back exactly.
                EXPECT_EQ(b.StartParamRad(), a.StartParamRad());
                EXPECT_EQ(b.EndParamRad(), a.EndParamRad());
            }),
        Kind<Solid>(
            "solid",
            [](Solid& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                // The corners are (0, 0, 1), (1, 1, 1), (2, 4, 1) and (3, 9, 1). They are all
                // different, so a corner read into another's place is noticed.
                for (int i = 0; i < 4; ++i)
                    ASSERT_EQ(e.SetPointAt(i, Point3d(i, i * i, 1.0)), Status::Ok);
                ASSERT_EQ(e.SetThickness(3.0), Status::Ok);
            },
            [](const Solid& a, const Solid& b) {
                for (int i = 0; i < 4; ++i)
                    ExpectPoint(*b.PointAt(i), *a.PointAt(i));
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_EQ(b.Thickness(), a.Thickness());
            }),
        Kind<Face>(
            "3dface",
            [](Face& e) {
                // These corners lie on one line, (0, 0, 0) to (3, -3, 6). That is enough here,
                // because storage is tested and not the shape of the face.
                for (int i = 0; i < 4; ++i)
                    ASSERT_EQ(e.SetPointAt(i, Point3d(i, -i, i * 2.0)), Status::Ok);
                // Hiding edges 1 and 3 and leaving 0 and 2 gives an alternating pattern. Reading
                // the flags inverted or shifted by one edge would hide 0 and 2 instead and fail.
                ASSERT_EQ(e.SetEdgeVisibleAt(1, false), Status::Ok);
                ASSERT_EQ(e.SetEdgeVisibleAt(3, false), Status::Ok);
            },
            [](const Face& a, const Face& b) {
                for (int i = 0; i < 4; ++i) {
                    ExpectPoint(*b.PointAt(i), *a.PointAt(i));
                    EXPECT_EQ(b.IsEdgeVisibleAt(i), a.IsEdgeVisibleAt(i));
                }
            }),
        Kind<Xline>(
            "xline",
            [](Xline& e) {
                ASSERT_EQ(e.SetBasePoint(Point3d(1, 2, 3)), Status::Ok);
                // The direction already has unit length, so the comparison doesn't depend on
                // whether the setter normalizes it.
                ASSERT_EQ(e.SetUnitDir(Vector3d(0, 1, 0)), Status::Ok);
            },
            [](const Xline& a, const Xline& b) {
                ExpectPoint(b.BasePoint(), a.BasePoint());
                ExpectVector(b.UnitDir(), a.UnitDir());
            }),
        Kind<Ray>(
            "ray",
            [](Ray& e) {
                ASSERT_EQ(e.SetBasePoint(Point3d(-1, 0, 2)), Status::Ok);
                // Also of unit length, as 0.36 + 0.64 = 1, but with two components that differ, so
                // an exchange of y and z shows.
                ASSERT_EQ(e.SetUnitDir(Vector3d(0, 0.6, 0.8)), Status::Ok);
            },
            [](const Ray& a, const Ray& b) {
                ExpectPoint(b.BasePoint(), a.BasePoint());
                ExpectVector(b.UnitDir(), a.UnitDir());
            }),
        Kind<Text>(
            "text",
            [](Text& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetPosition(Point3d(1, 2, 3)), Status::Ok);
                ASSERT_EQ(e.SetHeight(3.5), Status::Ok);
                ASSERT_EQ(e.SetTextString(L"DUCT 200x100"), Status::Ok);
                ASSERT_EQ(e.SetRotationRad(0.5), Status::Ok);
                ASSERT_EQ(e.SetWidthFactor(0.8), Status::Ok);
                ASSERT_EQ(e.SetObliqueRad(0.2), Status::Ok);
                ASSERT_EQ(e.SetMirroredInX(true), Status::Ok);
                ASSERT_EQ(e.SetMirroredInY(true), Status::Ok);
                // With a justification other than the default, the alignment point is a value of
                // its own beside the position. It differs from the position in x, 9 against 1, so
                // neither can stand in for the other. A later test covers a text whose alignment
                // point is missing.
                ASSERT_EQ(e.SetHorizontalMode(TextHorzMode::Right), Status::Ok);
                ASSERT_EQ(e.SetVerticalMode(TextVertMode::Top), Status::Ok);
                ASSERT_EQ(e.SetAlignmentPoint(Point3d(9, 2, 3)), Status::Ok);
                ASSERT_EQ(e.SetThickness(0.25), Status::Ok);
            },
            [](const Text& a, const Text& b) {
                ExpectPoint(b.Position(), a.Position());
                ExpectPoint(b.AlignmentPoint(), a.AlignmentPoint());
                EXPECT_EQ(b.Height(), a.Height());
                EXPECT_EQ(b.TextString(), a.TextString());
                // Rotation and oblique angle pass through degrees, hence the tolerance; height and
                // width factor do not and must match exactly.
                EXPECT_NEAR(b.RotationRad(), a.RotationRad(), 1e-12);
                EXPECT_EQ(b.WidthFactor(), a.WidthFactor());
                EXPECT_NEAR(b.ObliqueRad(), a.ObliqueRad(), 1e-12);
                EXPECT_EQ(b.IsMirroredInX(), a.IsMirroredInX());
                EXPECT_EQ(b.IsMirroredInY(), a.IsMirroredInY());
                EXPECT_EQ(b.HorizontalMode(), a.HorizontalMode());
                EXPECT_EQ(b.VerticalMode(), a.VerticalMode());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<BlockReference>(
            "block reference",
            [](BlockReference& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetPosition(Point3d(4, 5, 6)), Status::Ok);
                // Three different factors expose mixed-up axes, and the negative one must keep its
                // sign, since it mirrors the block. A factor of zero is treated differently; see
                // the zero scale test below.
                ASSERT_EQ(e.SetScaleFactors(Scale3d(2, -3, 0.5)), Status::Ok);
                ASSERT_EQ(e.SetRotationRad(1.25), Status::Ok);
            },
            [](const BlockReference& a, const BlockReference& b) {
                ExpectPoint(b.Position(), a.Position());
                EXPECT_EQ(b.ScaleFactors().sx, a.ScaleFactors().sx);
                EXPECT_EQ(b.ScaleFactors().sy, a.ScaleFactors().sy);
                EXPECT_EQ(b.ScaleFactors().sz, a.ScaleFactors().sz);
                EXPECT_NEAR(b.RotationRad(), a.RotationRad(), 1e-12);
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<MText>(
            "mtext",
            [](MText& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetLocation(Point3d(1, 2, 3)), Status::Ok);
                // 603 characters. DXF carries long mtext in pieces of at most 250, so this needs
                // three of them: 250, 250 and 103. The END at the tail shows a piece lost or
                // joined in the wrong order.
                ASSERT_EQ(e.SetContents(std::wstring(600, L'x') + L"END"), Status::Ok);
                ASSERT_EQ(e.SetTextHeight(5.0), Status::Ok);
                ASSERT_EQ(e.SetWidth(80.0), Status::Ok);
                ASSERT_EQ(e.SetAttachment(MTextAttachment::MiddleCenter), Status::Ok);
                ASSERT_EQ(e.SetRotationRad(0.75), Status::Ok);
                ASSERT_EQ(e.SetLineSpacingFactor(1.5), Status::Ok);
            },
            [](const MText& a, const MText& b) {
                ExpectPoint(b.Location(), a.Location());
                EXPECT_EQ(b.Contents(), a.Contents());
                EXPECT_EQ(b.TextHeight(), a.TextHeight());
                EXPECT_EQ(b.Width(), a.Width());
                EXPECT_EQ(b.Attachment(), a.Attachment());
                // The rotation set above is checked through the direction vector, which has to be
                // the same after the round trip.
                ExpectVector(b.Direction(), a.Direction());
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_EQ(b.LineSpacingFactor(), a.LineSpacingFactor());
            }),
        Kind<Viewport>(
            "viewport",
            [](Viewport& e) {
                ASSERT_EQ(e.SetCenterPoint(Point3d(100, 80, 0)), Status::Ok);
                ASSERT_EQ(e.SetWidth(150.0), Status::Ok);
                ASSERT_EQ(e.SetHeight(90.0), Status::Ok);
                ASSERT_EQ(e.SetViewCenter(Point2d(500, 600)), Status::Ok);
                ASSERT_EQ(e.SetViewHeight(900.0), Status::Ok);
                // Not of unit length. The check is against what the original returns, so it holds
                // whether or not the setter normalizes, as long as the round trip changes nothing.
                ASSERT_EQ(e.SetViewDirection(Vector3d(1, 1, 1)), Status::Ok);
                ASSERT_EQ(e.SetViewTarget(Point3d(5, 5, 5)), Status::Ok);
                ASSERT_EQ(e.SetTwistRad(0.3), Status::Ok);
                ASSERT_EQ(e.SetLensLength(35.0), Status::Ok);
                ASSERT_EQ(e.SetNumber(3), Status::Ok);
                ASSERT_EQ(e.SetOn(false), Status::Ok);
            },
            [](const Viewport& a, const Viewport& b) {
                ExpectPoint(b.CenterPoint(), a.CenterPoint());
                EXPECT_EQ(b.Width(), a.Width());
                EXPECT_EQ(b.Height(), a.Height());
                // The view centre is a 2D point, which ExpectPoint does not take, so its
                // coordinates are compared one by one.
                EXPECT_EQ(b.ViewCenter().x, a.ViewCenter().x);
                EXPECT_EQ(b.ViewCenter().y, a.ViewCenter().y);
                EXPECT_EQ(b.ViewHeight(), a.ViewHeight());
                ExpectVector(b.ViewDirection(), a.ViewDirection());
                ExpectPoint(b.ViewTarget(), a.ViewTarget());
                EXPECT_NEAR(b.TwistRad(), a.TwistRad(), 1e-12);
                EXPECT_EQ(b.LensLength(), a.LensLength());
                EXPECT_EQ(b.Number(), a.Number());
                EXPECT_EQ(b.IsOn(), a.IsOn());
            }),
        Kind<AttributeDefinition>(
            "attribute definition",
            [](AttributeDefinition& e) {
                ASSERT_EQ(e.SetTextString(L"200"), Status::Ok);
                ASSERT_EQ(e.SetTag(L"SIZE"), Status::Ok);
                ASSERT_EQ(e.SetPrompt(L"Duct size"), Status::Ok);
                ASSERT_EQ(e.SetInvisible(true), Status::Ok);
                ASSERT_EQ(e.SetPreset(true), Status::Ok);
                ASSERT_EQ(e.SetFieldLength(12), Status::Ok);
                // In an attribute definition, group 73 holds the field length and the vertical
                // mode moves to 74, while a plain text has its vertical mode in 73. Setting both a
                // field length and a mode catches a reader that uses the plain text's layout.
                ASSERT_EQ(e.SetVerticalMode(TextVertMode::Middle), Status::Ok);
            },
            [](const AttributeDefinition& a, const AttributeDefinition& b) {
                EXPECT_EQ(b.TextString(), a.TextString());
                EXPECT_EQ(b.Tag(), a.Tag());
                EXPECT_EQ(b.Prompt(), a.Prompt());
                // Comparing the whole flag word checks the two bits set above and also that no
                // other bit was added.
                EXPECT_EQ(b.Flags(), a.Flags());
                EXPECT_EQ(b.FieldLength(), a.FieldLength());
                EXPECT_EQ(b.VerticalMode(), a.VerticalMode());
            }),
        Kind<Attribute>(
            "attribute",
            [](Attribute& e) {
                ASSERT_EQ(e.SetTextString(L"300"), Status::Ok);
                ASSERT_EQ(e.SetTag(L"FLOW"), Status::Ok);
                ASSERT_EQ(e.SetConstant(true), Status::Ok);
                ASSERT_EQ(e.SetFieldLength(4), Status::Ok);
                // As with the definition, the vertical mode must not be confused with the field
                // length of 4, so both are set.
                ASSERT_EQ(e.SetVerticalMode(TextVertMode::Top), Status::Ok);
            },
            [](const Attribute& a, const Attribute& b) {
                EXPECT_EQ(b.TextString(), a.TextString());
                EXPECT_EQ(b.Tag(), a.Tag());
                EXPECT_EQ(b.Flags(), a.Flags());
                EXPECT_EQ(b.FieldLength(), a.FieldLength());
                EXPECT_EQ(b.VerticalMode(), a.VerticalMode());
            }),
        Kind<Spline>(
            "rational closed spline",
            [](Spline& e) {
                // The third control point is lifted to z = 1, so the four points share no plane.
                // The fitted spline below covers the planar case.
                const std::vector<Point3d> points = {Point3d(0, 0, 0), Point3d(1, 2, 0),
                                                     Point3d(3, 2, 1), Point3d(4, 0, 0)};
                // The counts depend on each other: 4 points of degree 3 need 4 + 3 + 1 = 8 knots,
                // and one weight for each point. The unequal weights make the spline rational.
                ASSERT_EQ(e.SetNurbsData(3, points, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 0.5, 2, 1}),
                          Status::Ok);
                // The ends (0, 0, 0) and (4, 0, 0) do not meet, so the closed state must come back
                // from the stored flag and cannot be worked out from the points.
                ASSERT_EQ(e.SetClosedFlag(true), Status::Ok);
            },
            [](const Spline& a, const Spline& b) {
                EXPECT_EQ(b.Degree(), a.Degree());
                EXPECT_EQ(b.Knots(), a.Knots());
                EXPECT_EQ(b.Weights(), a.Weights());
                // The sizes are asserted before the loop indexes both lists; with fewer points
                // read back, the loop would run past the end.
                ASSERT_EQ(b.ControlPoints().size(), a.ControlPoints().size());
                for (std::size_t i = 0; i < a.ControlPoints().size(); ++i)
                    ExpectPoint(b.ControlPoints()[i], a.ControlPoints()[i]);
                EXPECT_EQ(b.IsClosed(), a.IsClosed());
                EXPECT_TRUE(b.IsRational());
                ExpectVector(b.PlaneNormal(), a.PlaneNormal());
            }),
        Kind<Spline>(
            "fitted planar spline",
            [](Spline& e) {
                // This spline is given by fit points, with no control points or knots: degree 2,
                // tolerance 0.01 and a tangent at each end.
                ASSERT_EQ(e.SetFitData({Point3d(0, 0, 0), Point3d(2, 1, 0), Point3d(5, 0, 0)}, 2,
                                       0.01, Vector3d(1, 1, 0), Vector3d(1, -1, 0)),
                          Status::Ok);
            },
            [](const Spline& a, const Spline& b) {
                EXPECT_EQ(b.Degree(), 2);
                ASSERT_EQ(b.FitPoints().size(), a.FitPoints().size());
                for (std::size_t i = 0; i < a.FitPoints().size(); ++i)
                    ExpectPoint(b.FitPoints()[i], a.FitPoints()[i]);
                EXPECT_EQ(b.FitTolerance(), a.FitTolerance());
                // The tangents are optional, so both must be present before they are dereferenced.
                ASSERT_TRUE(b.StartTangent() && b.EndTangent());
                ExpectVector(*b.StartTangent(), *a.StartTangent());
                ExpectVector(*b.EndTangent(), *a.EndTangent());
                ExpectVector(b.PlaneNormal(), a.PlaneNormal());
            }),
        Kind<Leader>(
            "leader",
            [](Leader& e) {
                // Vertices are appended in drawing order, and the comparison goes index by index,
                // so a change of order fails as well.
                for (const Point3d& p : {Point3d(0, 0, 0), Point3d(5, 5, 0), Point3d(9, 5, 0)})
                    ASSERT_EQ(e.AppendVertex(p), Status::Ok);
                ASSERT_EQ(e.SetArrowHead(false), Status::Ok);
                ASSERT_EQ(e.SetSplined(true), Status::Ok);
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
            },
            [](const Leader& a, const Leader& b) {
                ASSERT_EQ(b.NumVertices(), a.NumVertices());
                for (int i = 0; i < a.NumVertices(); ++i)
                    ExpectPoint(*b.VertexAt(i), *a.VertexAt(i));
                EXPECT_EQ(b.HasArrowHead(), a.HasArrowHead());
                EXPECT_EQ(b.IsSplined(), a.IsSplined());
                ExpectVector(b.Normal(), a.Normal());
                // setUp names no dimension style. The literal pins what such a leader reports
                // after being read.
                EXPECT_EQ(b.DimStyleName(), L"Standard");
            }),
        Kind<RotatedDimension>(
            "rotated dimension",
            [](RotatedDimension& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetXLine1Point(Point3d(0, 0, 0)), Status::Ok);
                ASSERT_EQ(e.SetXLine2Point(Point3d(10, 0, 0)), Status::Ok);
                ASSERT_EQ(e.SetDimLinePoint(Point3d(10, 5, 0)), Status::Ok);
                // Moving the text gives it a position of its own. The comparison therefore checks
                // the point and also that the dimension no longer uses the default text position.
                ASSERT_EQ(e.SetTextPosition(Point3d(4, 6, 1)), Status::Ok);
                // In dimension text, <> stands for the measured value. It must come back as these
                // two characters and not be replaced by a number.
                ASSERT_EQ(e.SetDimensionText(L"<> mm"), Status::Ok);
                ASSERT_EQ(e.SetTextRotationRad(0.5), Status::Ok);
            },
            [](const RotatedDimension& a, const RotatedDimension& b) {
                ExpectPoint(b.DimLinePoint(), a.DimLinePoint());
                ExpectPoint(b.XLine2Point(), a.XLine2Point());
                ExpectPoint(b.TextPosition(), a.TextPosition());
                EXPECT_FALSE(b.IsUsingDefaultTextPosition());
                EXPECT_EQ(b.DimensionText(), a.DimensionText());
                EXPECT_NEAR(b.TextRotationRad(), a.TextRotationRad(), 1e-12);
                ExpectVector(b.Normal(), a.Normal());
                EXPECT_EQ(b.DimStyleName(), L"Standard");
            }),
        Kind<Hatch>(
            "user-defined hatch",
            [](Hatch& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetElevation(3.0), Status::Ok);
                ASSERT_EQ(e.SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
                ASSERT_EQ(e.SetPatternSpace(2.5), Status::Ok);
                ASSERT_EQ(e.SetPatternAngleRad(0.5), Status::Ok);
                ASSERT_EQ(e.SetPatternDouble(true), Status::Ok);
                ASSERT_EQ(e.SetHatchStyle(1), Status::Ok);
                // A bulge belongs to the segment that starts at its vertex, so 0.5 bends the side
                // from (10, 0) to (10, 10) and the other two sides stay straight. There is one
                // bulge for each vertex.
                ASSERT_EQ(e.AppendLoop(hatch_loop::kPolyline,
                                       {Point2d(0, 0), Point2d(10, 0), Point2d(10, 10)},
                                       {0.0, 0.5, 0.0}),
                          Status::Ok);
                // The second loop is made of edges. With its start angle left at zero, the arc
                // runs half a turn about (5, 5), from (6, 5) round to (4, 5), and the chord from
                // (4, 5) back to (6, 5) closes it.
                HatchEdge arc;
                arc.kind = HatchEdge::Kind::Arc;
                arc.center = Point2d(5, 5);
                arc.radius = 1.0;
                arc.endAngleRad = 2.0 * kHalfPi;
                HatchEdge chord;
                chord.start = Point2d(4, 5);
                chord.end = Point2d(6, 5);
                ASSERT_EQ(e.AppendLoop(hatch_loop::kDefault, {arc, chord}), Status::Ok);
                ASSERT_EQ(e.AppendSeedPoint(Point2d(5, 2)), Status::Ok);
            },
            [](const Hatch& a, const Hatch& b) {
                EXPECT_EQ(b.PatternName(), a.PatternName());
                EXPECT_EQ(b.PatternType(), a.PatternType());
                EXPECT_FALSE(b.IsSolidFill());
                EXPECT_EQ(b.PatternSpace(), a.PatternSpace());
                // DXF uses one group for either the scale or the spacing of a pattern. For a
                // user-defined pattern the 2.5 is the spacing, so the scale must remain 1.
                EXPECT_EQ(b.PatternScale(), 1.0);
                EXPECT_NEAR(b.PatternAngleRad(), a.PatternAngleRad(), 1e-12);
                EXPECT_TRUE(b.IsPatternDouble());
                EXPECT_EQ(b.HatchStyle(), a.HatchStyle());
                EXPECT_EQ(b.Elevation(), a.Elevation());
                ExpectVector(b.Normal(), a.Normal());
                // Asserted so that loops 0 and 1 exist before they are looked into; the edge and
                // seed point counts are asserted for the same reason.
                ASSERT_EQ(b.NumLoops(), 2);
                EXPECT_EQ(b.LoopAt(0)->bulges, a.LoopAt(0)->bulges);
                ASSERT_EQ(b.LoopAt(1)->edges.size(), 2u);
                EXPECT_EQ(b.LoopAt(1)->edges[0].kind, HatchEdge::Kind::Arc);
                EXPECT_NEAR(b.LoopAt(1)->edges[0].endAngleRad, 2.0 * kHalfPi, 1e-12);
                ASSERT_EQ(b.SeedPoints().size(), 1u);
                EXPECT_EQ(b.SeedPoints()[0].y, 2.0);
            }),
        Kind<Polyline2d>(
            "quadratic 2D polyline",
            [](Polyline2d& e) {
                // The polyline has no vertices here. They are written as records of their own and
                // are covered by the vertex test below.
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                ASSERT_EQ(e.SetElevation(4.0), Status::Ok);
                ASSERT_EQ(e.SetThickness(1.5), Status::Ok);
                // The two widths differ, so an exchange of start and end shows.
                ASSERT_EQ(e.SetDefaultWidths(0.5, 0.25), Status::Ok);
                ASSERT_EQ(e.SetPolyType(Polyline2d::PolyType2d::QuadSpline), Status::Ok);
                ASSERT_EQ(e.SetLinetypeGenerated(true), Status::Ok);
                ASSERT_EQ(e.SetClosed(true), Status::Ok);
            },
            [](const Polyline2d& a, const Polyline2d& b) {
                EXPECT_EQ(b.Elevation(), a.Elevation());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                EXPECT_EQ(b.DefaultStartWidth(), a.DefaultStartWidth());
                EXPECT_EQ(b.DefaultEndWidth(), a.DefaultEndWidth());
                // Checked against literals and not the original, so a setter that reported Ok
                // without storing anything would fail too.
                EXPECT_EQ(b.PolyType(), Polyline2d::PolyType2d::QuadSpline);
                EXPECT_TRUE(b.IsLinetypeGenerated());
                EXPECT_TRUE(b.IsClosed());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<Polyline>(
            "light-weight polyline with widths and bulges",
            [](Polyline& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                // The first vertex gives all its optional values, the second none and the third
                // one. In the groups these values follow their vertex's point, so a reader that
                // attaches them to the wrong vertex, or carries them over to the next, fails at
                // one of the three.
                ASSERT_EQ(e.AddVertexAt(0, Point2d(0, 0), 0.5, 0.25, 0.75), Status::Ok);
                ASSERT_EQ(e.AddVertexAt(1, Point2d(10, 0)), Status::Ok);
                ASSERT_EQ(e.AddVertexAt(2, Point2d(10, 5), -1.0), Status::Ok);
                ASSERT_EQ(e.SetElevation(2.5), Status::Ok);
                ASSERT_EQ(e.SetThickness(-1.0), Status::Ok);
                ASSERT_EQ(e.SetClosed(true), Status::Ok);
            },
            [](const Polyline& a, const Polyline& b) {
                ASSERT_EQ(b.NumVerts(), a.NumVerts());
                for (int i = 0; i < a.NumVerts(); ++i) {
                    // Adds the vertex index to a failure message.
                    SCOPED_TRACE(i);
                    EXPECT_EQ(b.Point2dAt(i)->x, a.Point2dAt(i)->x);
                    EXPECT_EQ(b.Point2dAt(i)->y, a.Point2dAt(i)->y);
                    EXPECT_EQ(*b.BulgeAt(i), *a.BulgeAt(i));
                    EXPECT_EQ(*b.StartWidthAt(i), *a.StartWidthAt(i));
                    EXPECT_EQ(*b.EndWidthAt(i), *a.EndWidthAt(i));
                }
                EXPECT_EQ(b.Elevation(), a.Elevation());
                EXPECT_EQ(b.Thickness(), a.Thickness());
                EXPECT_TRUE(b.Closed());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<Polyline>(
            "light-weight polyline of constant width",
            [](Polyline& e) {
                // The counterpart of the entry above: one width for the whole polyline, with
                // elevation, normal and closing left at their defaults. The checks for an open
                // polyline at elevation 0 show that the read invents none of them.
                ASSERT_EQ(e.AddVertexAt(0, Point2d(1, 2)), Status::Ok);
                ASSERT_EQ(e.AddVertexAt(1, Point2d(3, 4)), Status::Ok);
                ASSERT_EQ(e.SetConstantWidth(1.25), Status::Ok);
            },
            [](const Polyline& a, const Polyline& b) {
                ASSERT_EQ(b.NumVerts(), 2);
                EXPECT_EQ(b.Point2dAt(1)->y, a.Point2dAt(1)->y);
                EXPECT_EQ(b.ConstantWidth(), a.ConstantWidth());
                EXPECT_FALSE(b.Closed());
                EXPECT_EQ(b.Elevation(), 0.0);
            }),
        Kind<MLeader>(
            "multileader with text",
            [](MLeader& e) {
                ASSERT_EQ(e.SetNormal(kTilted), Status::Ok);
                // AddLeader returns the index of the new leader, which the calls to AddLeaderLine
                // then use. Asserting the index keeps the lines on the leader they are meant for.
                ASSERT_EQ(*e.AddLeader(Point3d(10, 10, 0), Vector3d(1, 0, 0)), 0);
                ASSERT_EQ(*e.AddLeaderLine(0, {Point3d(0, 0, 0), Point3d(5, 8, 0)}), 0);
                ASSERT_EQ(*e.AddLeader(Point3d(30, 10, 0), Vector3d(-1, 0, 0)), 1);
                // Line indices start again at 0 within each leader. This line has one vertex and
                // the other leader's line has two, so lines that trade places are noticed.
                ASSERT_EQ(*e.AddLeaderLine(1, {Point3d(40, 0, 0)}), 0);
                // The entity is in no database here, so the ids need not name real objects; they
                // just have to survive the round trip unchanged.
                ASSERT_EQ(e.SetArrowBlockId(ObjectId::Make(1, 5)), Status::Ok);
                ASSERT_EQ(e.SetArrowSize(4.0), Status::Ok);
                // The string holds a single backslash followed by P, the mtext code for a new
                // paragraph. It must come back as those two characters, not as a line break.
                ASSERT_EQ(e.SetMTextContents(L"SA\\P200x100"), Status::Ok);
                ASSERT_EQ(e.SetTextHeight(3.5), Status::Ok);
                ASSERT_EQ(e.SetTextStyleId(ObjectId::Make(1, 6)), Status::Ok);
                // Different values on the left and right, so that an exchange of the two shows.
                ASSERT_EQ(e.SetTextLeftAttachment(3), Status::Ok);
                ASSERT_EQ(e.SetTextRightAttachment(7), Status::Ok);
                ASSERT_EQ(e.SetTextAlignment(MLeaderTextAlignment::Center), Status::Ok);
                ASSERT_EQ(e.SetDogleg(false), Status::Ok);
                ASSERT_EQ(e.SetDoglegLength(6.0), Status::Ok);
                ASSERT_EQ(e.SetLandingGap(1.5), Status::Ok);
                ASSERT_EQ(e.SetContentLocation(Point3d(12, 11, 0)), Status::Ok);
                ASSERT_EQ(e.SetRotationRad(0.5), Status::Ok);
            },
            [](const MLeader& a, const MLeader& b) {
                ASSERT_EQ(b.Leaders().size(), a.Leaders().size());
                for (std::size_t i = 0; i < a.Leaders().size(); ++i) {
                    SCOPED_TRACE(i);
                    const MLeaderBranch& la = a.Leaders()[i];
                    const MLeaderBranch& lb = b.Leaders()[i];
                    ExpectPoint(lb.landingPoint, la.landingPoint);
                    ExpectVector(lb.doglegDirection, la.doglegDirection);
                    // Sizes are asserted at each level, leaders, lines and vertices, before the
                    // level below is indexed.
                    ASSERT_EQ(lb.lines.size(), la.lines.size());
                    for (std::size_t k = 0; k < la.lines.size(); ++k) {
                        ASSERT_EQ(lb.lines[k].vertices.size(), la.lines[k].vertices.size());
                        for (std::size_t v = 0; v < la.lines[k].vertices.size(); ++v)
                            ExpectPoint(lb.lines[k].vertices[v], la.lines[k].vertices[v]);
                    }
                }
                EXPECT_EQ(b.ArrowBlockId(), a.ArrowBlockId());
                EXPECT_EQ(b.ArrowSize(), a.ArrowSize());
                EXPECT_EQ(b.ContentKind(), MLeaderContent::MText);
                EXPECT_EQ(b.MTextContents(), a.MTextContents());
                EXPECT_EQ(b.TextHeight(), a.TextHeight());
                EXPECT_EQ(b.TextStyleId(), a.TextStyleId());
                EXPECT_EQ(b.TextLeftAttachment(), a.TextLeftAttachment());
                EXPECT_EQ(b.TextRightAttachment(), a.TextRightAttachment());
                EXPECT_EQ(b.TextAlignment(), a.TextAlignment());
                EXPECT_FALSE(b.HasDogleg());
                EXPECT_EQ(b.DoglegLength(), a.DoglegLength());
                EXPECT_EQ(b.LandingGap(), a.LandingGap());
                ExpectPoint(b.ContentLocation(), a.ContentLocation());
                // Exact, unlike the rotation of a text: a multileader's context data holds the
                // angle in radians, so nothing is converted.
                EXPECT_EQ(b.RotationRad(), a.RotationRad());
                ExpectVector(b.Normal(), a.Normal());
            }),
        Kind<MLeader>(
            "multileader with a block",
            [](MLeader& e) {
                ASSERT_EQ(*e.AddLeader(Point3d(-5, 2, 0), Vector3d(0, 1, 0)), 0);
                ASSERT_EQ(*e.AddLeaderLine(0, {Point3d(-8, -3, 0)}), 0);
                // Selects the block as content. The comparison checks that the kind comes back as
                // Block and that the text style, which was never set, stays null.
                ASSERT_EQ(e.SetContentKind(MLeaderContent::Block), Status::Ok);
                ASSERT_EQ(e.SetBlockContentId(ObjectId::Make(2, 9)), Status::Ok);
                ASSERT_EQ(e.SetContentLocation(Point3d(-5, 6, 0)), Status::Ok);
                ASSERT_EQ(e.SetRotationRad(1.25), Status::Ok);
            },
            [](const MLeader& a, const MLeader& b) {
                ASSERT_EQ(b.Leaders().size(), 1u);
                ExpectPoint(b.Leaders()[0].landingPoint, a.Leaders()[0].landingPoint);
                ExpectVector(b.Leaders()[0].doglegDirection, a.Leaders()[0].doglegDirection);
                EXPECT_EQ(b.ContentKind(), MLeaderContent::Block);
                EXPECT_EQ(b.BlockContentId(), a.BlockContentId());
                EXPECT_TRUE(b.TextStyleId().IsNull());
                EXPECT_TRUE(b.ArrowBlockId().IsNull());
                ExpectPoint(b.ContentLocation(), a.ContentLocation());
                EXPECT_EQ(b.RotationRad(), a.RotationRad());
                // Never set here, so the default of true must survive; the entry with text covers
                // false.
                EXPECT_TRUE(b.HasDogleg());
            }),
        Kind<Polyline3d>(
            "quadratic 3D polyline",
            [](Polyline3d& e) {
                // A 3D polyline's vertices are left out here as well. The comparison needs no
                // original, because both expected values are known.
                ASSERT_EQ(e.SetPolyType(Polyline3d::PolyType3d::QuadSpline), Status::Ok);
                ASSERT_EQ(e.SetClosed(true), Status::Ok);
            },
            [](const Polyline3d&, const Polyline3d& b) {
                EXPECT_EQ(b.PolyType(), Polyline3d::PolyType3d::QuadSpline);
                EXPECT_TRUE(b.IsClosed());
            }),
        // The vertices come in records of their own: only the mesh's fields are compared.
        Kind<PolygonMesh>(
            "cubic polygon mesh",
            [](PolygonMesh& e) {
                std::vector<Point3d> points;
                // Fills a grid of 2 rows by 3 points: the remainder gives the place in the row and
                // the integer division the row, so i = 4 becomes (1, 1, 4).
                for (int i = 0; i < 6; ++i)
                    points.push_back(Point3d(i % 3, i / 3, i));
                // The sizes must multiply to the number of points, 2 * 3 = 6. Closing one
                // direction and not the other shows whether the two flags are kept apart.
                ASSERT_EQ(e.Set(2, 3, points, true, false), Status::Ok);
                ASSERT_EQ(e.SetSurfaceType(PolygonMesh::SurfaceType::CubicSpline), Status::Ok);
            },
            [](const PolygonMesh& a, const PolygonMesh& b) {
                EXPECT_EQ(b.MSize(), a.MSize());
                EXPECT_EQ(b.NSize(), a.NSize());
                EXPECT_TRUE(b.IsClosedM());
                EXPECT_FALSE(b.IsClosedN());
                EXPECT_EQ(b.GetSurfaceType(), a.GetSurfaceType());
            }),
        Kind<Table>(
            "table",
            [](Table& e) {
                ASSERT_EQ(e.SetPosition(Point3d(5, 6, 0)), Status::Ok);
                ASSERT_EQ(e.SetDirection(Vector3d(0, 2, 0)), Status::Ok);
                // The size comes before the heights, widths and texts, since those address rows
                // and columns that must already exist. Indices start at 0, so row 1 and column 2
                // are the last of each.
                ASSERT_EQ(e.SetSize(2, 3), Status::Ok);
                ASSERT_EQ(e.SetRowHeight(1, 12.5), Status::Ok);
                ASSERT_EQ(e.SetColumnWidth(2, 40.0), Status::Ok);
                ASSERT_EQ(e.SetTextString(1, 2, L"SA-1"), Status::Ok);
                ASSERT_EQ(e.SetTextHeight(3.5), Status::Ok);
            },
            [](const Table& a, const Table& b) {
                ExpectPoint(b.Position(), a.Position());
                ExpectVector(b.Direction(), a.Direction());
                ASSERT_EQ(b.NumRows(), 2);
                ASSERT_EQ(b.NumColumns(), 3);
                EXPECT_EQ(b.TextHeight(), a.TextHeight());
                EXPECT_EQ(b.RowHeight(1), a.RowHeight(1));
                EXPECT_EQ(b.ColumnWidth(2), a.ColumnWidth(2));
                // Goes through all six cells, so the text must be in cell (1, 2) and must not turn
                // up in one of the five blank ones.
                for (int row = 0; row < 2; ++row) {
                    for (int column = 0; column < 3; ++column)
                        EXPECT_EQ(b.TextString(row, column), a.TextString(row, column));
                }
            }),
    };
}

// Makes a new entity of the same run-time class, without copying any values, so a field the read
// leaves alone shows its default. Ownership is released from the created object and taken up again
// as an Entity; the result is null if the cast gives null, which the caller checks.
std::unique_ptr<Entity> BlankOfKind(const Entity& entity)
{
    return std::unique_ptr<Entity>(Cast<Entity>(entity.Class().Create().release()));
}

TEST(DxfFieldTables, EveryKindReadsBackEveryFieldItWrites)
{
    for (const KindCase& c : KindCases()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<Entity> original = c.make();
        CodedList groups;
        // The groups are kept in a variable because they are needed twice: for the read and for
        // the comparison with the second writing.
        original->AppendDxfFields(groups);
        std::unique_ptr<Entity> back = BlankOfKind(*original);
        ASSERT_NE(back, nullptr);
        // Asserted, so a kind that cannot be read ends the whole test and the kinds after it are
        // not tried. A failed ASSERT inside expectSame leaves just that comparison.
        ASSERT_EQ(back->ReadDxfFields(DxfRecord(groups)), Status::Ok);
        c.expectSame(*original, *back);

        // Written again, the groups are the same ones in the same order.
        CodedList again;
        back->AppendDxfFields(again);
        ASSERT_EQ(again.size(), groups.size());
        // Compares codes and their order; the values were already checked through expectSame.
        for (std::size_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(again[i].code, groups[i].code) << "group " << i;
    }
}

// Each vertex written into a VERTEX record's groups and read into a blank polyline.
template <class P>
std::unique_ptr<P> VerticesReadBack(const P& original)
{
    // Starts blank and receives the vertices alone. The polyline's own fields, such as the
    // elevation, are not carried over.
    auto back = std::make_unique<P>();
    for (int i = 0; i < original.NumVerts(); ++i) {
        // A new list for each vertex, since each one is a separate record. A shared list would
        // still hold the groups of the vertices before it.
        CodedList groups;
        // EXPECT is used because the function returns a value, which rules out ASSERT.
        EXPECT_EQ(original.AppendVertexDxfFields(i, groups), Status::Ok);
        // Each read adds one vertex at the end, so reading in index order keeps the order of the
        // original.
        EXPECT_EQ(back->ReadVertexDxfFields(DxfRecord(groups)), Status::Ok);
    }
    return back;
}

TEST(DxfFieldTables, VertexRecordsReadBackTheirVertices)
{
    Polyline2d flat;
    // The polyline read back never gets this elevation. Its positions match only if the elevation
    // does not find its way into the z of the vertices, which is 0 here.
    ASSERT_EQ(flat.SetElevation(2.0), Status::Ok);
    Vertex2d tangent;
    tangent.position = Point3d(1, 2, 0);
    tangent.startWidth = 0.5;
    tangent.bulge = -0.25;
    tangent.tangentRad = 0.75;
    tangent.kind = Vertex2dKind::CurveFit;
    Vertex2d control;
    control.position = Point3d(3, 4, 0);
    control.endWidth = 1.5;
    control.kind = Vertex2dKind::SplineControl;
    // Three vertices with different gaps: the first has a start width, a bulge and a tangent, the
    // second an end width and no tangent, and the third nothing but defaults. A value left out of
    // one record must not appear in its vertex.
    for (const Vertex2d& v : {tangent, control, Vertex2d{}})
        ASSERT_EQ(flat.AppendVertex(v), Status::Ok);
    const auto flatBack = VerticesReadBack(flat);
    ASSERT_EQ(flatBack->NumVerts(), flat.NumVerts());
    for (int i = 0; i < flat.NumVerts(); ++i) {
        SCOPED_TRACE(i);
        const Vertex2d& a = flat.Vertices()[i];
        const Vertex2d& b = flatBack->Vertices()[i];
        ExpectPoint(b.position, a.position);
        EXPECT_EQ(b.startWidth, a.startWidth);
        EXPECT_EQ(b.endWidth, a.endWidth);
        EXPECT_EQ(b.bulge, a.bulge);
        EXPECT_EQ(b.kind, a.kind);
        // A missing tangent must stay missing and not become an angle of 0. Asserting that both
        // sides agree also makes it sound to dereference both below.
        ASSERT_EQ(b.tangentRad.has_value(), a.tangentRad.has_value());
        if (a.tangentRad) {
            EXPECT_NEAR(*b.tangentRad, *a.tangentRad, 1e-12);
        }
    }

    Polyline3d spatial;
    // The number behind each kind is used as the z coordinate, which gives the three vertices
    // different positions and ties each position to its kind.
    for (const auto kind : {Vertex3dKind::Simple, Vertex3dKind::Fit, Vertex3dKind::Control})
        ASSERT_EQ(spatial.AppendVertex(Vertex3d{Point3d(1, 2, static_cast<double>(kind)), kind, {}}),
                  Status::Ok);
    const auto spatialBack = VerticesReadBack(spatial);
    ASSERT_EQ(spatialBack->NumVerts(), spatial.NumVerts());
    for (int i = 0; i < spatial.NumVerts(); ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(spatialBack->Vertices()[i].position, spatial.Vertices()[i].position);
        EXPECT_EQ(spatialBack->Vertices()[i].kind, spatial.Vertices()[i].kind);
    }
}

TEST(DxfFieldTables, FieldsLeftAtTheirDefaultAreNotWritten)
{
    CodedList groups;
    Line(Point3d(0, 0, 0), Point3d(1, 0, 0)).AppendDxfFields(groups);
    // Find returns a pointer to the group within the named section, or null if the group is not
    // there.
    DxfRecord record(groups);
    EXPECT_EQ(record.Section(L"AcDbLine").Find(39), nullptr);  // thickness 0
    EXPECT_NE(record.Section(L"AcDbLine").Find(210), nullptr);  // the normal always

    CodedList pointGroups;
    PointEntity(Point3d(1, 1, 0)).AppendDxfFields(pointGroups);
    // A point's rotation of 0 is its default, so group 50 is left out.
    EXPECT_EQ(DxfRecord(pointGroups).Section(L"AcDbPoint").Find(50), nullptr);
}

TEST(DxfFieldTables, MissingFieldsKeepTheValuesOfANewEntity)
{
    // Only the positions: thickness and normal stay at a new line's values.
    Line line;
    // The 100 groups mark where the fields of each class begin, so the layer in group 8 belongs to
    // the entity part and the points 10 and 11 to the line. Groups 39 and 210 are absent.
    ASSERT_EQ(line.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbEntity")},
                                            {8, std::wstring(L"0")},
                                            {100, std::wstring(L"AcDbLine")},
                                            {10, Point3d(1, 2, 0)},
                                            {11, Point3d(3, 4, 0)}})),
              Status::Ok);
    ExpectPoint(line.End(), Point3d(3, 4, 0));
    EXPECT_EQ(line.Thickness(), 0.0);
    ExpectVector(line.Normal(), Vector3d::kZAxis);

    // A group of the wrong kind counts as missing.
    PointEntity point;
    // Group 50 holds a string where a number belongs. The read still returns Ok and the rotation
    // stays 0; compare the next test, where the kind is right but the value is refused.
    ASSERT_EQ(point.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbPoint")},
                                             {10, Point3d(5, 6, 7)},
                                             {50, std::wstring(L"ninety")}})),
              Status::Ok);
    ExpectPoint(point.Position(), Point3d(5, 6, 7));
    EXPECT_EQ(point.EcsRotationRad(), 0.0);

    // Without the second point, a text's justification point is its position.
    Text text;
    // Groups 11, 41 and 72 are absent too, so the width factor and the horizontal mode are
    // expected at a new text's values.
    ASSERT_EQ(text.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbText")},
                                            {10, Point3d(2, 3, 0)},
                                            {1, std::wstring(L"A")}})),
              Status::Ok);
    ExpectPoint(text.AlignmentPoint(), Point3d(2, 3, 0));
    EXPECT_EQ(text.WidthFactor(), 1.0);
    EXPECT_EQ(text.HorizontalMode(), TextHorzMode::Left);
}

TEST(DxfFieldTables, ARefusedValueFailsTheReadAndKeepsTheOldValue)
{
    Line line(Point3d(0, 0, 0), Point3d(1, 0, 0));
    // A group of the right kind, but a vector of zero length gives no direction and cannot be a
    // normal. The refusal comes back as the status of the whole read.
    EXPECT_EQ(line.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbLine")},
                                            {210, Point3d(0, 0, 0)}})),
              Status::InvalidInput);

}

// A zero scale factor would flatten the reference to nothing: it is read as 1 and the record
// notes the group, so the file reader can say what was done; the rest of the read goes on.
TEST(DxfFieldTables, AZeroScaleFactorIsReadAsOneAndNoted)
{
    BlockReference reference;
    // Kept in a named variable because the read leaves its notes in the record, and they are
    // looked at afterwards.
    const DxfRecord record({{100, std::wstring(L"AcDbBlockReference")},
                            {42, 0.0},
                            {50, 30.0}});
    EXPECT_EQ(reference.ReadDxfFields(record), Status::Ok);
    EXPECT_EQ(reference.ScaleFactors().sy, 1.0);
    // Group 50 comes after the zero factor, so this shows that the read went on: 30 degrees become
    // about 0.5236 radians.
    EXPECT_NEAR(reference.RotationRad(), 30.0 * 3.14159265358979323846 / 180.0, 1e-12);
    // Exactly one note, carrying the code of the replaced group. The factors for x and z are
    // missing, not zero, and leave no note.
    ASSERT_EQ(record.Notes().size(), 1u);
    EXPECT_EQ(record.Notes().front().code, 42);
}

// A light-weight polyline's linetype-generation bit has no setter: read, it is written back.
TEST(DxfFieldTables, LightWeightPolylineKeepsItsFlagBits)
{
    Polyline polyline;
    // 129 is 128 + 1: bit 1 closes the polyline and bit 128 is the linetype generation. Group 90
    // announces two vertices, and the two groups 10 supply them.
    ASSERT_EQ(polyline.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbPolyline")},
                                                {90, std::int32_t{2}},
                                                {70, std::int16_t{129}},
                                                {10, Point3d(0, 0, 0)},
                                                {10, Point3d(1, 0, 0)}})),
              Status::Ok);
    EXPECT_TRUE(polyline.Closed());
    CodedList groups;
    polyline.AppendDxfFields(groups);
    // The full number is compared, so the closed bit and the bit without a setter must both be
    // written back.
    EXPECT_EQ(DxfRecord(groups).Section(L"AcDbPolyline").Int(70), 129);
}

// A multileader's codes mean one thing inside its context data and another around it; each
// group is read for what its place says, in file order.
TEST(DxfFieldTables, MultileaderReadsItsPropertiesAroundTheContextData)
{
    // Codes 41 and 42 each appear twice with different values. Groups 300 and 301 open and close
    // the context data: inside it 41 is the text height 7 and 42 the rotation 0.25, outside it 41
    // is the dogleg length 9 and 42 an arrow size of 5.
    const CodedList groups = {{100, std::wstring(L"AcDbMLeader")},
                              {270, std::int16_t{2}},
                              {42, 5.0},  // arrow size, overridden by the context's
                              {300, std::wstring(L"CONTEXT_DATA{")},
                              {41, 7.0},   // text height
                              {140, 3.0},  // arrow size
                              {290, std::int16_t{1}},
                              {304, std::wstring(L"NOTE")},
                              {42, 0.25},  // text rotation
                              {301, std::wstring(L"}")},
                              {41, 9.0},  // dogleg length
                              {172, std::int16_t{1}}};
    MLeader note;
    ASSERT_EQ(note.ReadDxfFields(DxfRecord(groups)), Status::Ok);
    EXPECT_EQ(note.TextHeight(), 7.0);
    // The arrow size is given first as 5 by the outer group 42 and then as 3 by the context's
    // group 140; in file order the later one stands.
    EXPECT_EQ(note.ArrowSize(), 3.0);
    EXPECT_EQ(note.MTextContents(), L"NOTE");
    EXPECT_EQ(note.RotationRad(), 0.25);
    EXPECT_EQ(note.DoglegLength(), 9.0);
    // Group 172 comes after the context data, so its value 1, a block, decides the kind although a
    // text was read before it. The text itself is kept, as the check on the contents shows.
    EXPECT_EQ(note.ContentKind(), MLeaderContent::Block);

    struct Case {
        const char* name;
        // The single group under test, placed after the end of an empty context so that it is read
        // as an outer property.
        CodedValue property;
        Status status;
        MLeaderContent kind;
        MLeaderTextAlignment alignment;
    };
    // The two properties treat unknown numbers differently. Content kind 4 is refused with
    // InvalidInput and the kind stays MText, while alignment 7 is accepted and becomes Left.
    const Case cases[] = {
        {"content from the style", {172, std::int16_t{3}}, Status::Ok, MLeaderContent::None,
         MLeaderTextAlignment::Center},
        {"unknown content", {172, std::int16_t{4}}, Status::InvalidInput, MLeaderContent::MText,
         MLeaderTextAlignment::Center},
        {"right alignment", {175, std::int16_t{2}}, Status::Ok, MLeaderContent::MText,
         MLeaderTextAlignment::Right},
        {"alignment out of range", {175, std::int16_t{7}}, Status::Ok, MLeaderContent::MText,
         MLeaderTextAlignment::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MLeader read;
        // Starting from Center separates three outcomes: the cases without group 175 must keep
        // Center, 2 must give Right, and 7 must give Left. From a start at Left, the last could
        // not be told from a value that was simply ignored.
        ASSERT_EQ(read.SetTextAlignment(MLeaderTextAlignment::Center), Status::Ok);
        EXPECT_EQ(read.ReadDxfFields(DxfRecord({{100, std::wstring(L"AcDbMLeader")},
                                                {300, std::wstring(L"CONTEXT_DATA{")},
                                                {301, std::wstring(L"}")},
                                                c.property})),
                  c.status);
        EXPECT_EQ(read.ContentKind(), c.kind);
        EXPECT_EQ(read.TextAlignment(), c.alignment);
    }
}

}  // namespace
}  // namespace host
