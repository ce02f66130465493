// Block references: block transform, extents through nested blocks, explosion, attributes that
// follow the reference, references found from the block, and the INSERT fields.
#include "host/db/entities/block_reference.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <memory>

namespace host {
namespace {

using test::AddBlock;
using test::AppendTo;
using test::Entities;
using test::ExpectPointNear;

// The reference returned belongs to no drawing yet; the caller owns it. The setters are checked
// with EXPECT because GoogleTest's ASSERT returns without a value and cannot be used in a function
// that returns one.
std::unique_ptr<BlockReference> MakeReference(ObjectId block, const Point3d& at,
                                              const Scale3d& scale = Scale3d(),
                                              double rotationRad = 0.0)
{
    auto ref = std::make_unique<BlockReference>(at, block);
    EXPECT_EQ(ref->SetScaleFactors(scale), Status::Ok);
    EXPECT_EQ(ref->SetRotationRad(rotationRad), Status::Ok);
    return ref;
}

// Block "IN": a unit line along X. Block "OUT": IN placed at (5, 0), twice as large, turned
// 90 degrees. Model space: OUT at (100, 100), three times as large.
class NestedBlocks : public testing::Test {
protected:
    void SetUp() override
    {
        // Built from the inside out, because each reference takes the id of a block that must
        // already exist. GoogleTest makes a new fixture for each test, so a test may change these
        // blocks without affecting the others.
        inner = AddBlock(db, L"IN",
                         Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
        outer = AddBlock(db, L"OUT",
                         Entities(MakeReference(inner, Point3d(5, 0, 0), Scale3d(2.0), kPi / 2.0)));
        top = AppendTo(db, db.ModelSpaceId(),
                       MakeReference(outer, Point3d(100, 100, 0), Scale3d(3.0)));
    }

    Database db = Database::CreateDefault();
    ObjectId inner, outer, top;
};

TEST(BlockReference, MapsBlockCoordinatesThroughOriginScaleRotationAndPosition)
{
    Database db = Database::CreateDefault();
    const ObjectId block = AddBlock(db, L"B", {}, Point3d(1, 1, 0));
    BlockReference ref(Point3d(10, 0, 0), block);
    ASSERT_EQ(ref.SetScaleFactors(Scale3d(2.0, 3.0, 1.0)), Status::Ok);
    ASSERT_EQ(ref.SetRotationRad(kPi / 2.0), Status::Ok);
    // (2, 1) is (1, 0) from the origin: scaled (2, 0), turned (0, 2), placed (10, 2).
    ExpectPointNear(ref.BlockTransform() * Point3d(2, 1, 0), Point3d(10, 2, 0));
    // (1, 2) is (0, 1) from the origin: scaled (0, 3), turned (-3, 0), placed (7, 0). The two
    // points lie on different axes, so exchanged X and Y factors would be noticed.
    ExpectPointNear(ref.BlockTransform() * Point3d(1, 2, 0), Point3d(7, 0, 0));
    EXPECT_EQ(ref.SetScaleFactors(Scale3d(1.0, 0.0, 1.0)), Status::InvalidInput);
}

TEST_F(NestedBlocks, MeasureTheNestedEntitiesInWorldCoordinates)
{
    auto ref = db.OpenForRead<BlockReference>(top);
    ASSERT_TRUE(ref);
    auto box = ref->GeomExtents();
    ASSERT_TRUE(box);
    // The line runs (5, 0)-(5, 2) in OUT, so (115, 100)-(115, 106) in the drawing.
    ExpectPointNear(box->Min(), Point3d(115, 100, 0));
    // The line's end (1, 0) in IN is scaled to (2, 0), turned to (0, 2) and placed at (5, 2) in
    // OUT. Times three that is (15, 6), and adding (100, 100) gives (115, 106).
    ExpectPointNear(box->Max(), Point3d(115, 106, 0));
}

TEST_F(NestedBlocks, StopAtABlockThatContainsItself)
{
    // The append itself is accepted, so the extents calculation has to end the recursion. The
    // offset makes a followed cycle visible: OUT's own line would start at (55, 50) in IN and
    // reach (-185, 430) in the drawing, far outside the expected box.
    AppendTo(db, inner, MakeReference(outer, Point3d(50, 50, 0)));  // OUT -> IN -> OUT
    AppendTo(db, inner, std::make_unique<Line>(Point3d(0, 0, 0), Point3d(0, 1, 0)));
    auto ref = db.OpenForRead<BlockReference>(top);
    auto box = ref->GeomExtents();
    ASSERT_TRUE(box);
    // The cycle adds nothing; IN's new line (0,0)-(0,1) lands at (115,100)-(109,100).
    ExpectPointNear(box->Min(), Point3d(109, 100, 0));
    ExpectPointNear(box->Max(), Point3d(115, 106, 0));
}

TEST_F(NestedBlocks, ExplodeOneLevelAtATime)
{
    auto ref = db.OpenForRead<BlockReference>(top);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(ref->Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    const auto* nested = Cast<BlockReference>(parts[0].get());
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->BlockRecordId(), inner);
    // OUT's placement is folded into the nested one: (5, 0) times 3 plus (100, 100) gives (115,
    // 100), the factors multiply to 2 * 3 = 6, and the angles add to 0 + 90 degrees.
    ExpectPointNear(nested->Position(), Point3d(115, 100, 0));
    EXPECT_NEAR(nested->ScaleFactors().sx, 6.0, 1e-12);
    EXPECT_NEAR(nested->RotationRad(), kPi / 2.0, 1e-12);

    std::vector<std::unique_ptr<Entity>> lines;
    // The nested reference is owned by parts and is in no drawing, yet it can be exploded, since
    // its block id still leads to IN. The line must end where the box of the unexploded reference
    // did.
    ASSERT_EQ(nested->Explode(lines), Status::Ok);
    ASSERT_EQ(lines.size(), 1u);
    const auto* line = Cast<Line>(lines[0].get());
    ASSERT_NE(line, nullptr);
    ExpectPointNear(line->Start(), Point3d(115, 100, 0));
    ExpectPointNear(line->End(), Point3d(115, 106, 0));
}

TEST(BlockReference, ExplodesNonUniformlyWithCirclesAndArcsAsEllipses)
{
    Database db = Database::CreateDefault();
    auto circle = std::make_unique<Circle>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0);
    // Set before the circle is moved into the block, because the pointer is empty afterwards. The
    // ellipse that replaces the circle is a new object, so these values show that its properties
    // are carried over.
    ASSERT_EQ(circle->SetColorIndex(3), Status::Ok);
    ASSERT_EQ(circle->SetLayer(L"PIPE"), Status::Ok);
    const ObjectId block =
        AddBlock(db, L"C",
                 Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 1, 0)),
                          std::move(circle),
                          std::make_unique<Arc>(Point3d(0, 0, 0), Vector3d::kZAxis, 1.0, 0.0,
                                                kHalfPi)));
    BlockReference ref(Point3d(0, 0, 0), block);
    ASSERT_EQ(ref.SetScaleFactors(Scale3d(1.0, 2.0, 1.0)), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(ref.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3U);
    ExpectPointNear(Cast<Line>(parts[0].get())->End(), Point3d(1, 2, 0));
    const auto* full = Cast<Ellipse>(parts[1].get());
    ASSERT_NE(full, nullptr);
    EXPECT_NEAR(full->MajorAxis().Length(), 2.0, 1e-9);
    // The major axis may point up or down; either describes the same ellipse, so only the size of
    // y counts.
    EXPECT_NEAR(std::abs(full->MajorAxis().y), 2.0, 1e-9);
    EXPECT_NEAR(full->RadiusRatio(), 0.5, 1e-9);
    EXPECT_NEAR(full->EndParamRad() - full->StartParamRad(), kTwoPi, 1e-9);
    EXPECT_EQ(full->ColorIndex(), 3);
    EXPECT_EQ(full->Layer(), L"PIPE");
    // The quarter arc from (1,0) to (0,1) ends at (1,0) and (0,2).
    const auto* quarter = Cast<Ellipse>(parts[2].get());
    ASSERT_NE(quarter, nullptr);
    ExpectPointNear(quarter->StartPoint().value(), Point3d(1, 0, 0));
    ExpectPointNear(quarter->EndPoint().value(), Point3d(0, 2, 0));
}

TEST(BlockReference, OwnsAttributesThatFollowItAndExplodeIntoTexts)
{
    Database db = Database::CreateDefault();
    const ObjectId block = AddBlock(
        db, L"TAGGED", Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    const ObjectId refId =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(0, 0, 0), block));
    ObjectId visibleId, hiddenId;
    {
        auto ref = db.OpenForWrite<BlockReference>(refId);
        ASSERT_TRUE(ref);
        auto visible = ref->AppendAttribute(
            std::make_unique<Attribute>(Point3d(1, 0, 0), L"50A", L"SIZE", 1.0));
        ASSERT_TRUE(visible);
        visibleId = *visible;
        auto hidden = std::make_unique<Attribute>(Point3d(2, 0, 0), L"secret", L"NOTE", 1.0);
        ASSERT_EQ(hidden->SetInvisible(true), Status::Ok);
        auto hiddenAppended = ref->AppendAttribute(std::move(hidden));
        ASSERT_TRUE(hiddenAppended);
        hiddenId = *hiddenAppended;
        EXPECT_EQ(ref->AttributeIds(), (ObjectIdList{visibleId, hiddenId}));
        // The right-hand matrix acts first: the visible attribute at (1, 0) is turned to (0, 1)
        // and then moved to (10, 1). In the other order it would end at (0, 11).
        ASSERT_EQ(ref->TransformBy(Matrix3d::Translation(Vector3d(10, 0, 0)) *
                                   Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis)),
                  Status::Ok);
    }
    {
        auto attribute = db.OpenForRead<Attribute>(visibleId);
        ASSERT_TRUE(attribute);
        EXPECT_EQ(attribute->OwnerId(), refId);
        ExpectPointNear(attribute->Position(), Point3d(10, 1, 0));
        EXPECT_NEAR(attribute->RotationRad(), kPi / 2.0, 1e-12);
    }
    auto ref = db.OpenForRead<BlockReference>(refId);
    ExpectPointNear(ref->Position(), Point3d(10, 0, 0));
    EXPECT_NEAR(ref->RotationRad(), kPi / 2.0, 1e-12);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(ref->Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);  // the line and the visible attribute
    const auto* text = Cast<Text>(parts[1].get());
    ASSERT_NE(text, nullptr);
    // The cast also accepts classes derived from Text, so the exact class is checked by name: an
    // attribute must come out as a plain text.
    EXPECT_EQ(text->Class().Name(), L"AcDbText");
    EXPECT_EQ(text->TextString(), L"50A");
    ExpectPointNear(text->Position(), Point3d(10, 1, 0));
}

TEST(BlockReference, RefusesAttributesOutsideADatabaseOrWithoutWrite)
{
    Database db = Database::CreateDefault();
    BlockReference loose;
    EXPECT_EQ(loose.AppendAttribute(std::make_unique<Attribute>()).status(), Status::InvalidInput);
    const ObjectId block = AddBlock(db, L"B", {});
    const ObjectId refId =
        AppendTo(db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(), block));
    auto ref = db.OpenForRead<BlockReference>(refId);
    EXPECT_EQ(ref->AppendAttribute(std::make_unique<Attribute>()).status(),
              Status::NotOpenForWrite);
}

TEST(BlockReference, RefusesASkewingTransformation)
{
    BlockReference ref(Point3d(0, 0, 0), ObjectId{});
    ASSERT_EQ(ref.SetRotationRad(kPi / 4.0), Status::Ok);
    Matrix3d stretchX;
    // The reference's axes along (1, 1) and (-1, 1) become (2, 1) and (-2, 1). They are no longer
    // perpendicular, which no rotation with scale factors can express.
    stretchX(0, 0) = 2.0;  // along a line at 45 degrees to the reference's axes: a shear for it
    EXPECT_EQ(ref.TransformBy(stretchX), Status::NotApplicable);
    EXPECT_NEAR(ref.RotationRad(), kPi / 4.0, 1e-12);
}

TEST(BlockReference, ShowsAMirrorAsANegativeXScale)
{
    BlockReference ref(Point3d(1, 0, 0), ObjectId{});
    ASSERT_EQ(ref.TransformBy(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0))), Status::Ok);
    ExpectPointNear(ref.Position(), Point3d(-1, 0, 0));
    // A mirror reverses handedness, which a rotation in the plane cannot do. It is kept in the
    // sign of the X factor, while the normal stays at +Z.
    EXPECT_NEAR(ref.ScaleFactors().sx, -1.0, 1e-12);
    EXPECT_NEAR(ref.ScaleFactors().sy, 1.0, 1e-12);
    ExpectPointNear(Point3d(0, 0, 0) + ref.Normal(), Point3d(0, 0, 1));
    // Scaled to (-1, 1), then placed at (-1, 0): (-2, 1). The null block counts as having its
    // origin at (0, 0).
    ExpectPointNear(ref.BlockTransform() * Point3d(1, 1, 0), Point3d(-2, 1, 0));
}

TEST(BlockReference, MirroredAboutATurnedLineMapsItsPointsAsTheMirrorDoes)
{
    BlockReference ref(Point3d(100, 50, 0), ObjectId{});
    ASSERT_EQ(ref.SetScaleFactors(Scale3d(2.0, 2.0, 2.0)), Status::Ok);
    ASSERT_EQ(ref.SetRotationRad(kPi / 6.0), Status::Ok);
    const Matrix3d before = ref.BlockTransform();
    // The line through the position at 225 degrees, as a symbol is mirrored in its own frame.
    const Matrix3d mirror =
        Matrix3d::Mirroring(Point3d(100, 50, 0), Point3d(100 - 70.7, 50 - 70.7, 0));
    // The X axis at 30 degrees is reflected about the 45 degree line to 60. With factors -2 and 2
    // this takes a rotation of 240 degrees, whose Y axis at 330 is also where the old Y axis at
    // 120 is reflected to.
    ASSERT_EQ(ref.TransformBy(mirror), Status::Ok);
    for (const Point3d& p : {Point3d(-25, 0, 0), Point3d(0, 25, 0), Point3d(10, -7, 0)})
        ExpectPointNear(ref.BlockTransform() * p, mirror * (before * p));
    EXPECT_LT(ref.ScaleFactors().sx, 0.0);
    ExpectPointNear(ref.Position(), Point3d(100, 50, 0));
}

TEST(BlockReference, TheInverseOfItsTransformBringsItBackToTheBlocksFrame)
{
    BlockReference ref(Point3d(6000, 40, 0), ObjectId{});
    // A negative X factor and a half turn together: (3, 4) is scaled to (-9, 12), turned to (9,
    // -12) and placed at (6009, 28). The inverse must undo all of it, including the sign.
    ASSERT_EQ(ref.SetScaleFactors(Scale3d(-3.0, 3.0, 3.0)), Status::Ok);
    ASSERT_EQ(ref.SetRotationRad(kPi), Status::Ok);
    const auto inverse = ref.BlockTransform().Inverse();
    ASSERT_TRUE(inverse.has_value());
    ASSERT_EQ(ref.TransformBy(*inverse), Status::Ok);
    ExpectPointNear(ref.Position(), Point3d(0, 0, 0));
    EXPECT_NEAR(ref.ScaleFactors().sx, 1.0, 1e-9);
    EXPECT_NEAR(ref.ScaleFactors().sy, 1.0, 1e-9);
    // Rounding may leave the angle a hair below zero, which could normalise to almost a full turn.
    // The added 1e-12 lifts such a value above zero and is far smaller than the tolerance of 1e-9.
    EXPECT_NEAR(NormalizeAngle(ref.RotationRad() + 1e-12), 0.0, 1e-9);
    ExpectPointNear(ref.BlockTransform() * Point3d(3, 4, 0), Point3d(3, 4, 0));
}

TEST_F(NestedBlocks, AreFoundFromTheirBlock)
{
    auto block = db.OpenForRead<BlockRecord>(inner);
    // True counts only the references that name IN themselves; false adds those that show it
    // through another block, here OUT's reference in model space.
    ASSERT_EQ(block->BlockReferenceIds(true).size(), 1u);   // the one inside OUT
    EXPECT_EQ(block->BlockReferenceIds(false).size(), 2u);  // and the one in model space
}

TEST_F(NestedBlocks, KeepTheirFieldsThroughDxf)
{
    auto ref = db.OpenForWrite<BlockReference>(top);
    ASSERT_EQ(ref->SetScaleFactors(Scale3d(1.0, 2.0, 3.0)), Status::Ok);
    ASSERT_EQ(ref->SetRotationRad(DegToRad(30.0)), Status::Ok);
    CodedList groups;
    ref->AppendDxfFields(groups);
    EXPECT_EQ(TextOf(FindCode(groups, 2)->value), std::wstring(L"OUT"));
    EXPECT_NEAR(*RealOf(FindCode(groups, 50)->value), 30.0, 1e-9);
    EXPECT_EQ(FindCode(groups, 41), nullptr);  // 1 is the default
    EXPECT_EQ(FindCode(groups, 66), nullptr);  // no attributes follow

    // Outside a drawing the name waits to be resolved.
    auto loose = test::RoundTrip(*ref);
    EXPECT_TRUE(loose->BlockRecordId().IsNull());
    EXPECT_EQ(loose->BlockName(), L"OUT");
    ExpectPointNear(loose->Position(), Point3d(100, 100, 0));
    EXPECT_NEAR(loose->ScaleFactors().sy, 2.0, 1e-12);
    EXPECT_NEAR(loose->ScaleFactors().sz, 3.0, 1e-12);
    EXPECT_NEAR(loose->RotationRad(), DegToRad(30.0), 1e-12);
    ref.Close();
    const ObjectId placed = AppendTo(db, db.ModelSpaceId(), std::move(loose));
    auto resolved = db.OpenForWrite<BlockReference>(placed);
    // Appending is followed by this explicit step, which looks the kept name up among the
    // drawing's blocks.
    ASSERT_EQ(resolved->ResolveBlockName(), Status::Ok);
    EXPECT_EQ(resolved->BlockRecordId(), outer);

    // Read inside a drawing, the name finds the block at once.
    ASSERT_EQ(resolved->ReadDxfFields(DxfRecord(
                  CodedList{{100, std::wstring(L"AcDbBlockReference")}, {2, std::wstring(L"in")}})),
              Status::Ok);
    // The lower-case name finds IN, so block names match regardless of case. The block read here
    // replaces OUT in the same reference.
    EXPECT_EQ(resolved->BlockRecordId(), inner);
}

TEST(BlockReference, KeepsItsPositionThroughThePlaneCoordinatesOfDxf)
{
    BlockReference ref(Point3d(3, 4, 5), ObjectId{});
    ASSERT_EQ(ref.SetNormal(Vector3d(0, 0, -1)), Status::Ok);
    CodedList groups;
    ref.AppendDxfFields(groups);
    // For the normal (0, 0, -1) the DXF arbitrary axis rule gives a plane with X axis (-1, 0, 0)
    // and Y axis (0, 1, 0), so the world point (3, 4, 5) is written as (-3, 4, -5). Reading must
    // convert back with the same normal.
    ExpectPointNear(*PointOf(FindCode(groups, 10)->value), Point3d(-3, 4, -5));
    auto back = test::RoundTrip(ref);
    ExpectPointNear(back->Position(), Point3d(3, 4, 5));
    ExpectPointNear(Point3d::kOrigin + back->Normal(), Point3d(0, 0, -1));
}

}  // namespace
}  // namespace host
