// Single-line texts and attributes: justification in DXF, angle units, glyph-box extents,
// transformation and the attribute fields.
#include "host/base/text.h"

#include "host/db/entities/attribute.h"
#include "host/db/entities/text.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace host {
namespace {

using test::ExpectPointNear;
using test::GroupsWithCode;
using test::RoundTrip;
using test::SectionOf;

// Checks texts, attribute definitions and attributes by the DXF groups they write, by what a round
// trip gives back, and by their extents and transformed values. Justification runs through most of
// it: left, baseline text hangs from its position, and text in another mode hangs from its
// alignment point. Objects hold angles in radians and points in world coordinates, while DXF holds
// degrees and coordinates of the text's plane, so reading has to undo what writing did.
TEST(Text, WritesTheAlignmentPointOnlyForJustifiedText)
{
    struct Case {
        TextHorzMode horz;
        TextVertMode vert;
    };
    const Case cases[] = {
        {TextHorzMode::Left, TextVertMode::Base},   {TextHorzMode::Center, TextVertMode::Base},
        {TextHorzMode::Right, TextVertMode::Top},   {TextHorzMode::Left, TextVertMode::Middle},
        {TextHorzMode::Middle, TextVertMode::Base}, {TextHorzMode::Aligned, TextVertMode::Base},
        {TextHorzMode::Fit, TextVertMode::Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "horz " << static_cast<int>(c.horz) << " vert "
                                        << static_cast<int>(c.vert));
        Text text(Point3d(1, 2, 0), L"ABC", 2.0);
        ASSERT_EQ(text.SetHorizontalMode(c.horz), Status::Ok);
        ASSERT_EQ(text.SetVerticalMode(c.vert), Status::Ok);
        // Set in the left, baseline case too, where the point must not reach the file.
        ASSERT_EQ(text.SetAlignmentPoint(Point3d(10, 20, 0)), Status::Ok);
        CodedList groups;
        text.AppendDxfFields(groups);

        // One mode away from its default is enough: left with middle counts as justified although
        // its horizontal value is 0.
        const bool justified = c.horz != TextHorzMode::Left || c.vert != TextVertMode::Base;
        const DxfRecord record(groups);
        // Both sections carry the name AcDbText, so they are fetched in different ways: Section
        // gives the first one here, SectionOf the second one below.
        const DxfSection first = record.Section(L"AcDbText");
        EXPECT_EQ(first.Find(11) != nullptr, justified);
        ExpectPointNear(*first.Point(10), Point3d(1, 2, 0));
        const CodedValue* horz = first.Find(72);
        // A missing group stands for 0, so the test holds whether or not the default mode is
        // written.
        EXPECT_EQ(horz != nullptr ? *IntOf(horz->value) : 0, static_cast<int>(c.horz));
        // The vertical mode lives in the second AcDbText section.
        EXPECT_EQ(TextOf(GroupsWithCode(groups, 100).back()->value), std::wstring(L"AcDbText"));
        const CodedList second = SectionOf(groups, L"AcDbText");
        const CodedValue* vert = FindCode(second, 73);
        EXPECT_EQ(vert != nullptr ? *IntOf(vert->value) : 0, static_cast<int>(c.vert));

        auto back = RoundTrip(text);
        EXPECT_EQ(back->HorizontalMode(), c.horz);
        EXPECT_EQ(back->VerticalMode(), c.vert);
        ExpectPointNear(back->Position(), Point3d(1, 2, 0));
        // Left/baseline text has no second point: the position stands for it.
        ExpectPointNear(back->AlignmentPoint(), justified ? Point3d(10, 20, 0) : Point3d(1, 2, 0));
    }
}

TEST(Text, ReadsAFileRecordWithTwoTextSections)
{
    // The vertical mode, group 73, stands after the second AcDbText marker, so a reader that stops
    // at the first section would miss it.
    const CodedList groups = {
        {100, std::wstring(L"AcDbEntity")},
        {8, std::wstring(L"NOTES")},
        {100, std::wstring(L"AcDbText")},
        {10, Point3d(0, 0, 0)},
        {40, 3.5},
        {1, std::wstring(L"PUMP")},
        {50, 90.0},
        {51, 15.0},
        {71, std::int16_t{6}},
        {72, std::int16_t{2}},
        {11, Point3d(5, 5, 0)},
        {100, std::wstring(L"AcDbText")},
        {73, std::int16_t{3}},
    };
    Text text;
    ASSERT_EQ(text.ReadDxfFields(DxfRecord(groups)), Status::Ok);
    EXPECT_EQ(text.Layer(), L"NOTES");
    EXPECT_EQ(text.TextString(), L"PUMP");
    EXPECT_DOUBLE_EQ(text.Height(), 3.5);
    EXPECT_NEAR(text.RotationRad(), kPi / 2.0, 1e-12);  // degrees in the file
    EXPECT_NEAR(text.ObliqueRad(), DegToRad(15.0), 1e-12);
    // Group 71 is a set of bits: 6 is 2 for mirrored in x plus 4 for mirrored in y.
    EXPECT_TRUE(text.IsMirroredInX());
    EXPECT_TRUE(text.IsMirroredInY());
    EXPECT_EQ(text.HorizontalMode(), TextHorzMode::Right);
    EXPECT_EQ(text.VerticalMode(), TextVertMode::Top);
    ExpectPointNear(text.AlignmentPoint(), Point3d(5, 5, 0));
}

TEST(Text, WritesAnglesInDegrees)
{
    // The rotation is 30 degrees. The slant below is negative and must be written as -10, not
    // wrapped round to 350.
    Text text(Point3d(0, 0, 0), L"A", 1.0, kPi / 6.0);
    ASSERT_EQ(text.SetObliqueRad(DegToRad(-10.0)), Status::Ok);
    CodedList groups;
    text.AppendDxfFields(groups);
    EXPECT_NEAR(*RealOf(FindCode(groups, 50)->value), 30.0, 1e-9);
    EXPECT_NEAR(*RealOf(FindCode(groups, 51)->value), -10.0, 1e-9);
    auto back = RoundTrip(text);
    EXPECT_NEAR(back->RotationRad(), kPi / 6.0, 1e-12);
    EXPECT_NEAR(back->ObliqueRad(), DegToRad(-10.0), 1e-12);
}

TEST(Text, RefusesBadValuesInFiles)
{
    // In order: a height of zero, a horizontal mode past Fit (5), a negative width factor, and a
    // vertical mode past Top (3). The last one sits in a second section because that is where the
    // mode is read.
    const CodedList bad[] = {
        {{100, std::wstring(L"AcDbText")}, {40, 0.0}},
        {{100, std::wstring(L"AcDbText")}, {72, std::int16_t{6}}},
        {{100, std::wstring(L"AcDbText")}, {41, -1.0}},
        {{100, std::wstring(L"AcDbText")}, {100, std::wstring(L"AcDbText")}, {73, std::int16_t{4}}},
    };
    for (const CodedList& groups : bad) {
        SCOPED_TRACE(testing::Message() << "case with " << groups.size() << " groups");
        // A new text for each case, so that no refusal can come from what an earlier record left
        // behind.
        Text text;
        EXPECT_EQ(text.ReadDxfFields(DxfRecord(groups)), Status::InvalidInput);
    }
}

TEST(Text, MeasuresItsGlyphBox)
{
    struct Case {
        const wchar_t* text;
        double widthFactor;
        double expectedWidth;
    };
    // 0.8 x height per half-width character, twice for full-width ones; height 2.
    const Case cases[] = {
        {L"ABC", 1.0, 4.8},          {L"ABC", 0.5, 2.4}, {L"\x65E5\x672C", 1.0, 6.4},  // two kanji
        {L"\xFF71\xFF72", 1.0, 3.2},  // two half-width katakana
        {L"A\x3042", 1.0, 4.8},       // one ASCII letter, one hiragana
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        Text text(Point3d(10, 5, 0), c.text, 2.0);
        ASSERT_EQ(text.SetWidthFactor(c.widthFactor), Status::Ok);
        auto box = text.GeomExtents();
        ASSERT_TRUE(box);
        ExpectPointNear(box->Min(), Point3d(10, 5, 0));
        // "ABC" is 3 x 0.8 x 2 = 4.8 wide and two kanji are 2 x 1.6 x 2 = 6.4. The top is the
        // baseline plus the height, 5 + 2 = 7, whatever the letters are.
        ExpectPointNear(box->Max(), Point3d(10 + c.expectedWidth, 7, 0));
    }
}

TEST(Text, PlacesItsBoxByTheJustification)
{
    struct Case {
        TextHorzMode horz;
        TextVertMode vert;
        Point3d min;
    };
    // "AB" at height 1: 1.6 wide, alignment point (10, 10).
    const Case cases[] = {
        {TextHorzMode::Center, TextVertMode::Base, {9.2, 10, 0}},
        {TextHorzMode::Right, TextVertMode::Top, {8.4, 9, 0}},
        {TextHorzMode::Middle, TextVertMode::Base, {9.2, 9.5, 0}},
        {TextHorzMode::Left, TextVertMode::Middle, {10, 9.5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.horz) << "/" << static_cast<int>(c.vert));
        // The position is kept away from the alignment point, so a box placed from the wrong one
        // would show.
        Text text(Point3d(0, 0, 0), L"AB", 1.0);
        ASSERT_EQ(text.SetHorizontalMode(c.horz), Status::Ok);
        ASSERT_EQ(text.SetVerticalMode(c.vert), Status::Ok);
        ASSERT_EQ(text.SetAlignmentPoint(Point3d(10, 10, 0)), Status::Ok);
        auto box = text.GeomExtents();
        ASSERT_TRUE(box);
        // Center gives 10 - 1.6 / 2 = 9.2 and Right gives 10 - 1.6 = 8.4; Top hangs the box below
        // the point, 10 - 1 = 9. The horizontal mode Middle also centres upright, 10 - 0.5 = 9.5,
        // although its vertical mode is Base.
        ExpectPointNear(box->Min(), c.min);
        ExpectPointNear(box->Max(), c.min + Vector3d(1.6, 1.0, 0));
    }
}

TEST(Text, HasNoExtentsWhenEmpty)
{
    Text text(Point3d(0, 0, 0), L"", 1.0);
    // An empty text answers with a status and not with a box of no width, so callers must test the
    // result before they read its corners.
    EXPECT_EQ(text.GeomExtents().status(), Status::NullExtents);
}

TEST(Text, FollowsRotationScaleAndMirror)
{
    Text text(Point3d(1, 0, 0), L"A", 2.0);
    // The three transformations build on one another, so their order matters for the expected
    // values. This one turns about the origin and takes (1, 0) to (0, 1).
    ASSERT_EQ(text.TransformBy(Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis)), Status::Ok);
    ExpectPointNear(text.Position(), Point3d(0, 1, 0));
    EXPECT_NEAR(text.RotationRad(), kPi / 2.0, 1e-12);

    // The height grows from 2 to 6 and the position moves from (0, 1) to (0, 3). The width factor
    // is a ratio to the height, so an even scale leaves it alone.
    ASSERT_EQ(text.TransformBy(Matrix3d::Scaling(3.0)), Status::Ok);
    EXPECT_NEAR(text.Height(), 6.0, 1e-12);
    EXPECT_NEAR(text.WidthFactor(), 1.0, 1e-12);
    EXPECT_FALSE(text.IsMirroredInX());

    // The two points span the y axis as the mirror line. The position lies on it and stays at (0,
    // 3), so the mirroring shows in the flag.
    ASSERT_EQ(text.TransformBy(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0))),
              Status::Ok);
    EXPECT_TRUE(text.IsMirroredInX());
    ExpectPointNear(text.Position(), Point3d(0, 3, 0));
}

TEST(Text, StretchesTheWidthFactorUnderANonUniformScale)
{
    Text text(Point3d(0, 0, 0), L"A", 1.0);
    Matrix3d stretch;
    stretch(0, 0) = 4.0;
    stretch(1, 1) = 2.0;
    ASSERT_EQ(text.TransformBy(stretch), Status::Ok);
    // The height follows the y scale, 1 x 2 = 2, and the width factor takes up the rest of the x
    // scale, 4 / 2 = 2.
    EXPECT_NEAR(text.Height(), 2.0, 1e-12);
    EXPECT_NEAR(text.WidthFactor(), 2.0, 1e-12);
}

TEST(AttributeDefinition, KeepsItsFieldsThroughDxf)
{
    // The value comes before the tag: "100A" is the text shown and "size code" the tag, followed
    // by the prompt and the height.
    AttributeDefinition definition(Point3d(1, 1, 0), L"100A", L"size code", L"Pipe size?", 2.5);
    EXPECT_EQ(definition.Tag(), L"SIZECODE");  // upper case, no blanks
    ASSERT_EQ(definition.SetInvisible(true), Status::Ok);
    ASSERT_EQ(definition.SetPreset(true), Status::Ok);
    ASSERT_EQ(definition.SetFieldLength(8), Status::Ok);
    ASSERT_EQ(definition.SetVerticalMode(TextVertMode::Middle), Status::Ok);
    // Blanks are taken out first, so this tag would be empty. The refusal leaves the earlier tag,
    // which the round trip below still finds.
    EXPECT_EQ(definition.SetTag(L"  "), Status::InvalidInput);

    CodedList groups;
    definition.AppendDxfFields(groups);
    // The lookup is limited to the closing section because codes change their meaning: 73 is the
    // field length here but the vertical mode in a text section, and here the vertical mode is 74.
    const CodedList closing = SectionOf(groups, L"AcDbAttributeDefinition");
    // Compared for equality, so a flag that was not set must not appear either.
    EXPECT_EQ(*IntOf(FindCode(closing, 70)->value),
              attribute_flags::kInvisible | attribute_flags::kPreset);
    EXPECT_EQ(*IntOf(FindCode(closing, 74)->value), 2);
    EXPECT_EQ(*IntOf(FindCode(closing, 73)->value), 8);

    auto back = RoundTrip(definition);
    EXPECT_EQ(back->Tag(), L"SIZECODE");
    EXPECT_EQ(back->Prompt(), L"Pipe size?");
    EXPECT_EQ(back->TextString(), L"100A");
    EXPECT_TRUE(back->IsInvisible());
    EXPECT_FALSE(back->IsConstant());
    EXPECT_FALSE(back->IsVerifiable());
    EXPECT_TRUE(back->IsPreset());
    EXPECT_EQ(back->FieldLength(), 8);
    EXPECT_EQ(back->VerticalMode(), TextVertMode::Middle);
}

TEST(Attribute, KeepsItsFieldsThroughDxf)
{
    Attribute attribute(Point3d(2, 3, 0), L"50A", L"SIZE", 1.5);
    ASSERT_EQ(attribute.SetConstant(true), Status::Ok);
    ASSERT_EQ(attribute.SetHorizontalMode(TextHorzMode::Center), Status::Ok);
    ASSERT_EQ(attribute.SetAlignmentPoint(Point3d(4, 3, 0)), Status::Ok);
    CodedList groups;
    attribute.AppendDxfFields(groups);
    // The attribute's own section has to come last, after the text sections it shares with a plain
    // text.
    EXPECT_EQ(TextOf(GroupsWithCode(groups, 100).back()->value), std::wstring(L"AcDbAttribute"));
    auto back = RoundTrip(attribute);
    EXPECT_EQ(back->Tag(), L"SIZE");
    EXPECT_EQ(back->TextString(), L"50A");
    EXPECT_TRUE(back->IsConstant());
    EXPECT_FALSE(back->IsInvisible());
    EXPECT_EQ(back->HorizontalMode(), TextHorzMode::Center);
    ExpectPointNear(back->AlignmentPoint(), Point3d(4, 3, 0));
}

TEST(Attribute, TakesTheDefinitionPlacedByTheBlockTransform)
{
    AttributeDefinition definition(Point3d(1, 0, 0), L"DEFAULT", L"TAG", L"", 2.0);
    ASSERT_EQ(definition.SetLayer(L"ANNO"), Status::Ok);
    ASSERT_EQ(definition.SetWidthFactor(0.8), Status::Ok);
    Attribute attribute;
    // The right-hand factor acts first: (1, 0) is scaled to (2, 0) and then moved to (12, 0). The
    // other order would give (22, 0).
    const Matrix3d transform = Matrix3d::Translation(Vector3d(10, 0, 0)) * Matrix3d::Scaling(2.0);
    ASSERT_EQ(attribute.SetAttributeFromBlock(definition, transform), Status::Ok);
    EXPECT_EQ(attribute.Tag(), L"TAG");
    EXPECT_EQ(attribute.TextString(), L"DEFAULT");
    EXPECT_EQ(attribute.Layer(), L"ANNO");
    // The block's scale doubles the height, 2 x 2 = 4, but leaves the width factor at 0.8, since
    // that is relative to the height.
    EXPECT_NEAR(attribute.Height(), 4.0, 1e-12);
    EXPECT_NEAR(attribute.WidthFactor(), 0.8, 1e-12);
    ExpectPointNear(attribute.Position(), Point3d(12, 0, 0));
    auto asText = attribute.ConvertToText();
    // The class is asked of the object itself: the result must be a plain text, not an attribute
    // seen through its base class.
    EXPECT_EQ(asText->Class().Name(), L"AcDbText");
    EXPECT_EQ(asText->TextString(), L"DEFAULT");
}

TEST(Text, KeepsWorldPointsThroughThePlaneCoordinatesOfDxf)
{
    // A plane seen from below, a slanted one and an upright one: in each the plane's coordinates
    // differ from the world's. (1, 1, 1) is not of unit length, so the check below asks the text
    // for its normal and does not use n.
    const Vector3d normals[] = {Vector3d(0, 0, -1), Vector3d(1, 1, 1), Vector3d(0, 1, 0)};
    for (const Vector3d& n : normals) {
        SCOPED_TRACE(testing::Message() << n.x << "," << n.y << "," << n.z);
        Text text(Point3d(3, 4, 5), L"A", 1.0);
        ASSERT_EQ(text.SetNormal(n), Status::Ok);
        // Justified, so that the alignment point is written as well and has to make the same way
        // there and back.
        ASSERT_EQ(text.SetHorizontalMode(TextHorzMode::Right), Status::Ok);
        ASSERT_EQ(text.SetAlignmentPoint(Point3d(6, 4, 5)), Status::Ok);
        CodedList groups;
        text.AppendDxfFields(groups);
        // In the file: the points in the coordinates of the text's plane.
        ExpectPointNear(*PointOf(FindCode(groups, 10)->value),
                        Matrix3d::WorldToPlane(text.Normal()) * Point3d(3, 4, 5));
        auto back = RoundTrip(text);
        ExpectPointNear(back->Position(), Point3d(3, 4, 5));
        ExpectPointNear(back->AlignmentPoint(), Point3d(6, 4, 5));
    }
}

// Most texts keep the rarely set properties only as their defaults; each way of changing them
// must answer as if every text kept its own: the alignment point stays where it was when the
// position moves, and copies, reads and transformations carry what was set.
TEST(Text, KeepsItsAlignmentPointAndShapeWhateverItStartedWith)
{
    Text text(Point3d(1, 2, 0), L"A", 1.0);
    ExpectPointNear(text.AlignmentPoint(), Point3d(1, 2, 0));
    EXPECT_EQ(text.WidthFactor(), 1.0);
    EXPECT_EQ(text.ObliqueRad(), 0.0);
    EXPECT_EQ(text.Thickness(), 0.0);
    // Adding the normal to the origin makes it a point, which ExpectPointNear can compare.
    ExpectPointNear(Point3d() + text.Normal(), Point3d(0, 0, 1));

    ASSERT_EQ(text.SetPosition(Point3d(5, 5, 0)), Status::Ok);
    ExpectPointNear(text.AlignmentPoint(), Point3d(1, 2, 0));  // not moved with it
    // The two points coincide again here. Moving the position afterwards must still leave the
    // alignment point at (5, 5), so being equal for a while must not tie them together.
    ASSERT_EQ(text.SetAlignmentPoint(Point3d(5, 5, 0)), Status::Ok);
    ASSERT_EQ(text.SetPosition(Point3d(7, 0, 0)), Status::Ok);
    ExpectPointNear(text.AlignmentPoint(), Point3d(5, 5, 0));

    // A transformation moves both points, whether or not they are apart.
    Text plain(Point3d(1, 0, 0), L"A", 1.0);
    ASSERT_EQ(plain.TransformBy(Matrix3d::Translation(Vector3d(0, 3, 0))), Status::Ok);
    ExpectPointNear(plain.Position(), Point3d(1, 3, 0));
    ExpectPointNear(plain.AlignmentPoint(), Point3d(1, 3, 0));
    // Here the points are apart, the position at (7, 0) and the alignment point at (5, 5), and the
    // shift by 3 must reach the second one too.
    ASSERT_EQ(text.TransformBy(Matrix3d::Translation(Vector3d(0, 3, 0))), Status::Ok);
    ExpectPointNear(text.AlignmentPoint(), Point3d(5, 8, 0));

    ASSERT_EQ(plain.SetWidthFactor(0.8), Status::Ok);
    ASSERT_EQ(plain.SetObliqueRad(0.25), Status::Ok);
    ASSERT_EQ(plain.SetThickness(2.0), Status::Ok);
    ASSERT_EQ(plain.SetNormal(Vector3d(0, 0, -1)), Status::Ok);
    // Runs the same checks on a clone and on a round trip. Release gives up the clone's first
    // owner and the cast pointer becomes the new one, so the copy is freed once.
    for (const auto& copy :
         {std::unique_ptr<Text>(static_cast<Text*>(plain.Clone().release())), RoundTrip(plain)}) {
        EXPECT_EQ(copy->WidthFactor(), 0.8);
        EXPECT_NEAR(copy->ObliqueRad(), 0.25, 1e-12);
        EXPECT_EQ(copy->Thickness(), 2.0);
        ExpectPointNear(Point3d() + copy->Normal(), Point3d(0, 0, -1));
        ExpectPointNear(copy->Position(), Point3d(1, 3, 0));
    }
    // Put back to the defaults, the text answers them again.
    ASSERT_EQ(plain.SetWidthFactor(1.0), Status::Ok);
    EXPECT_EQ(plain.WidthFactor(), 1.0);
    // A zero vector has no direction and is refused; the normal set before has to remain.
    EXPECT_EQ(plain.SetNormal(Vector3d()), Status::InvalidInput);
    ExpectPointNear(Point3d() + plain.Normal(), Point3d(0, 0, -1));
}

}  // namespace
}  // namespace host
