// Multiline texts: plain text, size, placement by attachment, explosion and DXF fields.
#include "host/db/entities/mtext.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace host {
namespace {

using test::ExpectPointNear;
using test::GroupsWithCode;
using test::RoundTrip;

// A code with an argument runs to its semicolon and goes with it, and grouping braces go too,
// while a backslash before a backslash or brace leaves that character as text. Other codes stand
// for something: \P gives a line break, \~ a space, and a stacked 1^2 reads 1/2. The number after
// \U+ is four hex digits long, so the x behind 65E5 stays text.
TEST(MText, StripsFormattingCodes)
{
    struct Case {
        const wchar_t* contents;
        const wchar_t* plain;
    };
    const Case cases[] = {
        {L"plain", L"plain"},
        {L"one\\Ptwo", L"one\ntwo"},
        {L"\\LUnder\\l line", L"Under line"},
        {L"{\\fArial|b1|i0|c0|p34;Bold} text", L"Bold text"},
        {L"{\\H2.5x;big}{\\C1;red}", L"bigred"},
        {L"a\\~b", L"a b"},
        {L"\\\\path\\{x\\}", L"\\path{x}"},
        {L"\\S1^2; in", L"1/2 in"},
        {L"\\U+65E5x", L"\x65E5x"},
        {L"\\A1;\\Q15;\\W0.8;\\T1.1;slanted", L"slanted"},
        {L"\\O\\K\\Nkeep", L"keep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.contents));
        MText text(Point3d(0, 0, 0), c.contents, 1.0);
        EXPECT_EQ(text.PlainText(), c.plain);
        EXPECT_EQ(text.Contents(), c.contents);  // the codes stay in the contents
    }
}

// The height is one text height plus a gap for each line after the first, so only the gaps grow
// with the spacing factor.
TEST(MText, ApproximatesItsSize)
{
    MText text(Point3d(0, 0, 0), L"AB\\PABCD\\P", 3.0);
    // Widest line four characters at 0.8 x 3; three lines (the last empty), 5/3 x 3 apart.
    EXPECT_NEAR(text.ActualWidth(), 9.6, 1e-12);
    // The closing \P opens a third line, which counts although nothing stands on it: 3 + 2 x 5 =
    // 13.
    EXPECT_NEAR(text.ActualHeight(), 3.0 + 2 * 5.0, 1e-12);
    ASSERT_EQ(text.SetLineSpacingFactor(2.0), Status::Ok);
    // Factor 2 doubles the gap from 5 to 10, giving 23.
    EXPECT_NEAR(text.ActualHeight(), 3.0 + 2 * 10.0, 1e-12);
    EXPECT_EQ(text.SetLineSpacingFactor(5.0), Status::InvalidInput);
    // Contents made only of codes leave no plain text, so there is no line to measure and no box
    // to report.
    MText empty(Point3d(0, 0, 0), L"{\\C1;}", 3.0);
    EXPECT_EQ(empty.ActualHeight(), 0.0);
    EXPECT_EQ(empty.GeomExtents().status(), Status::NullExtents);
}

// The attachment names the point of the box that sits on the location. For MiddleRight the box
// reaches 8 left and half its height down: 100 - 8 = 92 and 100 - 1 = 99.
TEST(MText, PlacesItsBoxByTheAttachment)
{
    struct Case {
        MTextAttachment attachment;
        Point3d min;
    };
    // "ABCDE" at height 2: 8 wide, 2 high, located at (100, 100).
    const Case cases[] = {
        {MTextAttachment::TopLeft, {100, 98, 0}},     {MTextAttachment::TopCenter, {96, 98, 0}},
        {MTextAttachment::MiddleRight, {92, 99, 0}},  {MTextAttachment::BottomLeft, {100, 100, 0}},
        {MTextAttachment::BottomRight, {92, 100, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.attachment));
        MText text(Point3d(100, 100, 0), L"ABCDE", 2.0);
        ASSERT_EQ(text.SetAttachment(c.attachment), Status::Ok);
        auto box = text.GeomExtents();
        ASSERT_TRUE(box);
        ExpectPointNear(box->Min(), c.min);
        // The size is the same for every attachment, so the upper corner follows from the lower
        // one: 5 characters x 0.8 x 2 = 8 wide.
        ExpectPointNear(box->Max(), c.min + Vector3d(8, 2, 0));
    }
    // The cast forms a value that is no attachment, which the setter has to turn down.
    MText text;
    EXPECT_EQ(text.SetAttachment(static_cast<MTextAttachment>(10)), Status::InvalidInput);
}

// The parts carry plain text, so the underline code around AB is gone, and they take over the
// layer of the source.
TEST(MText, ExplodesIntoOneTextPerLine)
{
    MText text(Point3d(10, 10, 0), L"{\\LAB}\\P\\PABCD", 1.0);
    ASSERT_EQ(text.SetAttachment(MTextAttachment::TopRight), Status::Ok);
    ASSERT_EQ(text.SetLayer(L"NOTE"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(text.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);  // the empty line gives no text
    const auto* first = Cast<Text>(parts[0].get());
    const auto* last = Cast<Text>(parts[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->TextString(), L"AB");
    EXPECT_EQ(last->TextString(), L"ABCD");
    EXPECT_EQ(first->Layer(), L"NOTE");
    // Right-justified at the right edge; baselines one height, then two line gaps, below the top.
    EXPECT_EQ(first->HorizontalMode(), TextHorzMode::Right);
    ExpectPointNear(first->AlignmentPoint(), Point3d(10, 9, 0));
    // The skipped empty line still takes up its gap, which puts the last baseline at 9 - 3.333 =
    // 5.667.
    ExpectPointNear(last->AlignmentPoint(), Point3d(10, 9 - 2 * 5.0 / 3.0, 0));
}

// The right-hand matrix acts first: (1, 0, 0) is scaled to (2, 0, 0), then turned to (0, 2, 0).
// Height and width follow the scale, the angle follows the turn.
TEST(MText, FollowsATransformation)
{
    MText text(Point3d(1, 0, 0), L"A", 1.0);
    ASSERT_EQ(text.SetWidth(10.0), Status::Ok);
    ASSERT_EQ(
        text.TransformBy(Matrix3d::Rotation(kPi / 2.0, Vector3d::kZAxis) * Matrix3d::Scaling(2.0)),
        Status::Ok);
    ExpectPointNear(text.Location(), Point3d(0, 2, 0));
    EXPECT_NEAR(text.RotationRad(), kPi / 2.0, 1e-12);
    EXPECT_NEAR(text.TextHeight(), 2.0, 1e-12);
    EXPECT_NEAR(text.Width(), 20.0, 1e-12);
}

// Contents too long for one group are cut into pieces of 250 characters under code 3, with the
// rest under code 1: 360 = 250 + 110. The cut falls after 41 whole repeats and the word "line",
// right before a \P, so reading must join the pieces with nothing between them or the line break
// is lost.
TEST(MText, KeepsLongContentsThroughDxfInPieces)
{
    std::wstring contents;
    for (int i = 0; i < 60; ++i)
        contents += L"line\\P";  // 360 characters
    MText text(Point3d(1, 2, 3), contents, 2.5);
    ASSERT_EQ(text.SetAttachment(MTextAttachment::MiddleCenter), Status::Ok);
    ASSERT_EQ(text.SetRotationRad(kPi / 4.0), Status::Ok);
    ASSERT_EQ(text.SetWidth(40.0), Status::Ok);
    CodedList groups;
    text.AppendDxfFields(groups);
    ASSERT_EQ(GroupsWithCode(groups, 3).size(), 1u);
    EXPECT_EQ(TextOf(GroupsWithCode(groups, 3)[0]->value)->size(), 250u);
    EXPECT_EQ(TextOf(FindCode(groups, 1)->value)->size(), 110u);

    auto back = RoundTrip(text);
    EXPECT_EQ(back->Contents(), contents);
    EXPECT_EQ(back->Attachment(), MTextAttachment::MiddleCenter);
    EXPECT_NEAR(back->RotationRad(), kPi / 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(back->Width(), 40.0);
    EXPECT_DOUBLE_EQ(back->TextHeight(), 2.5);
    ExpectPointNear(back->Location(), Point3d(1, 2, 3));
}

// The record has no group 11, so the angle has to come from group 50, and its 90 becomes pi / 2.
TEST(MText, ReadsTheAngleInDegreesWhenNoDirectionIsGiven)
{
    const CodedList groups = {{100, std::wstring(L"AcDbMText")},
                              {10, Point3d(0, 0, 0)},
                              {40, 1.0},
                              {1, std::wstring(L"x")},
                              {50, 90.0}};
    MText text;
    ASSERT_EQ(text.ReadDxfFields(DxfRecord(groups)), Status::Ok);
    EXPECT_NEAR(text.RotationRad(), kPi / 2.0, 1e-12);
}

}  // namespace
}  // namespace host
