// Leader text measurements with digits of unequal width: the widest digit, the field templates,
// the widest-number width of a leader text, and the line intersection.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/leader_settings.h"

#include "hostutil/annotation.h"

#include "host/db/entities/text_metrics.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;

// Replaces the glyph width table, which is shared by all text measuring, with easy numbers, so
// expected widths can be added up by hand: a character is its table value times height times width
// factor.
class LeaderFieldsTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        // "1" narrow, "4" and "7" equally widest, "A" and "X" as wide as "4".
        host::textmetrics::SetGlyphWidths({{L'0', 0.6}, {L'1', 0.3}, {L'2', 0.6}, {L'3', 0.6},
                                           {L'4', 0.7}, {L'5', 0.6}, {L'6', 0.6}, {L'7', 0.7},
                                           {L'8', 0.6}, {L'9', 0.6}, {L'A', 0.7}, {L'X', 0.7},
                                           {L',', 0.2}, {L'.', 0.2}});
        annotation::Leader() = {};
    }
    void TearDown() override
    {
        // An empty table takes the test's widths out again, so later tests do not measure with
        // them.
        host::textmetrics::SetGlyphWidths({});
        annotation::Leader() = {};
        AnnoPlacementTest::TearDown();
    }
    // Height 10 and width factor 1, so a character counts ten times its table value: "1" is 3 wide
    // and "4" is 7.
    static double Width(std::wstring_view text) { return GetTextExtentX({}, 10.0, 1.0, text); }
};

// "4" and "7" are both 0.7 wide and the earlier digit wins. The answer matters because the
// templates below are filled with this digit.
TEST_F(LeaderFieldsTest, TheWidestDigitIsTheFirstOfTheWidest)
{
    EXPECT_EQ(GetWidestDigit({}, 10.0, 1.0), L"4");
    EXPECT_DOUBLE_EQ(Width(L"150A"), 3.0 + 6.0 + 6.0 + 7.0);
    // The width factor multiplies the result: 0.3 x 10 x 2 = 6.
    EXPECT_DOUBLE_EQ(GetTextWidthByStyle({}, 10.0, 2.0, L"1"), 6.0);
    // With all digits at zero the rule of the first widest no longer applies: none exceeds 0 and
    // the result is "9", not "0".
    host::textmetrics::SetGlyphWidths({{L'0', 0}, {L'1', 0}, {L'2', 0}, {L'3', 0}, {L'4', 0},
                                       {L'5', 0}, {L'6', 0}, {L'7', 0}, {L'8', 0}, {L'9', 0}});
    EXPECT_EQ(GetWidestDigit({}, 10.0, 1.0), L"9") << "no digit wider than 0";
}

TEST_F(LeaderFieldsTest, FieldTemplatesGiveShortNumbersTheWidestDigitsWidth)
{
    // Digits and the decimal point are dropped and the rest keeps its order, so 12.5 disappears as
    // a whole.
    EXPECT_EQ(GetNonDigitChars(L"12.5A-B"), L"A-B");
    // Commas separate the fields, counted from 0. The two commas in a row make field 4 empty, and
    // "1.5" is field 5.
    host::Text joined(host::Point3d(0, 0, 0), L"50A,100A,1000A,300X200,,1.5", 10.0);
    struct Row {
        int field;
        const wchar_t* expected;
    };
    // A number of up to three digits becomes three of the widest digit plus its own rest, so 50A
    // and 100A both reserve the width of 444A. Four digits or an X between two numbers keep the
    // field's own text.
    const Row rows[] = {
        {0, L"444A"},     // 50A: three widest digits and its rest
        {1, L"444A"},     // 100A lines up with 50A
        {2, L"1000A"},    // four digits: its own width
        {3, L"300X200"},  // a rectangular size is measured by itself
        {4, L"444A"},     // an empty field: the default "000A"…"999A"
        {5, L"444"},      // "1.5": digits and "." only, no rest
        {6, L"444A"},     // out of range
    };
    for (const Row& row : rows)
        EXPECT_EQ(GetWidestSizeTemplate({}, 10.0, 1.0, &joined, row.field), row.expected)
            << row.field;
    // Without a text entity the result is the default, the same as for an empty field or one out
    // of range.
    EXPECT_EQ(GetWidestSizeTemplate({}, 10.0, 1.0, nullptr, 0), L"444A");
}

TEST_F(LeaderFieldsTest, TheWidestNumberWidthMeasuresEveryThreeDigitNumberWithTheTail)
{
    // Height 2 at scale 100 is 200 high; character width 2 is width factor 1.
    double width = -1.0;
    // Only the first number is replaced by the template; "80A" is measured as it stands. The
    // height of 200 comes from 2.0 times the scale 100.
    ASSERT_EQ(GetWidestNumberWidth(1, 1.0, L"150A,80A", 2.0, 2.0, 100.0, width), 0);
    // "444A,80A" followed by "A": 3 x 0.7 + 0.7 + 0.2 + 0.6 + 0.6 + 0.7 + 0.7, times 200.
    EXPECT_NEAR(width, (2.1 + 0.7 + 0.2 + 0.6 + 0.6 + 0.7 + 0.7) * 200.0, 1e-9);
    // The actual text adds up to 5.0 x 200 = 1000 against 1120 for the template, since its narrow
    // "1" and its 5 and 0 give way to three "4"s.
    EXPECT_GT(width, MeasureTextWidth(L"150A,80AA", 0.0, 200.0, 1.0));

    // A rectangular size gives -1 and four digits with a suffix give -2. The last row is not
    // refused: five digits without a suffix return 0.
    const struct {
        const wchar_t* text;
        int result;
    } refused[] = {{L"400X300", -1}, {L"1000A", -2}, {L"12345", 0}};
    for (const auto& row : refused) {
        // Preset to a value that no measurement gives, so the 0.0 expected after a refusal must
        // have been written by the call.
        width = -1.0;
        EXPECT_EQ(GetWidestNumberWidth(1, 1.0, row.text, 2.0, 2.0, 100.0, width), row.result)
            << row.text;
        if (row.result != 0)
            EXPECT_EQ(width, 0.0);
    }
}

TEST_F(LeaderFieldsTest, TheLeaderDescriptionTakesTheScaledValues)
{
    annotation::Leader().arrowSize = 1.5;
    // Value-initialised, so members that the call leaves alone are zero and not random.
    dimdata description{};
    const std::wstring text = L"80A";
    const double width = MeasureLeaderText(8, 1.0, text, 2.5, 2.0, 100.0, description);
    // Lengths are multiplied by the scale of 100: the arrow size 1.5 becomes 150, and the text
    // height 2.5 becomes 250 below.
    EXPECT_DOUBLE_EQ(description.arrowSize, 150.0);
    EXPECT_EQ(description.arrow1, 8);
    EXPECT_DOUBLE_EQ(description.textGap, 100.0);
    EXPECT_EQ(description.textAbove, 3);
    EXPECT_DOUBLE_EQ(description.textHeight, 250.0);
    // The character width divided by the text height, 2.0 / 2.5. In the test above, 2.0 / 2.0 gave
    // the factor 1.
    EXPECT_DOUBLE_EQ(description.textWidthFactor, 0.8);
    EXPECT_EQ(description.textJustify, 0);
    EXPECT_EQ(description.text, text.c_str());
    // "80A" makes the first three terms and the last 0.7 is the tail measured with it: 2.6 x 250 x
    // 0.8 = 520.
    EXPECT_NEAR(width, (0.6 + 0.6 + 0.7 + 0.7) * 250.0 * 0.8, 1e-9);
}

TEST(IntersectSegments2d, TellsWhereTheLinesMeet)
{
    struct Row {
        host::Point2d a, b, c, d;
        int where;
        host::Point2d at;
    };
    // The point is where the endless lines meet, and the code tells which segments contain it: 4
    // both, 1 only the second, 2 only the first, 3 neither. In the second row the first segment
    // ends at x = 2, short of the meeting point at x = 5, so the code is 1.
    const Row rows[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, 4, {5, 0}},
        {{0, 0}, {2, 0}, {5, -5}, {5, 5}, 1, {5, 0}},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, 2, {5, 0}},
        {{0, 0}, {2, 0}, {5, 1}, {5, 5}, 3, {5, 0}},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, 4, {5, 5}},
    };
    for (const Row& row : rows) {
        // Starts away from every expected point, so the checks below show that the point is
        // written even when it lies outside the segments.
        host::Point2d at(-1, -1);
        EXPECT_EQ(IntersectSegments2d(row.a, row.b, row.c, row.d, at), row.where);
        EXPECT_NEAR(at.x, row.at.x, 1e-9);
        EXPECT_NEAR(at.y, row.at.y, 1e-9);
    }
    // Parallel lines return 0 and leave the output as it was, so a caller has to look at the code
    // before using the point.
    host::Point3d untouched(7, 7, 7);
    EXPECT_EQ(IntersectSegments2d(host::Point3d(0, 0, 3), host::Point3d(10, 0, 3),
                                  host::Point3d(0, 1, 3), host::Point3d(10, 1, 3), untouched),
              0);
    EXPECT_TRUE(untouched.IsEqualTo({7, 7, 7}));
    host::Point3d flat;
    EXPECT_EQ(IntersectSegments2d(host::Point3d(0, 0, 3), host::Point3d(10, 0, 3),
                                  host::Point3d(5, -5, 3), host::Point3d(5, 5, 3), flat),
              4);
    // Both segments lie at z = 3, but the point comes back with z = 0: the height is dropped, not
    // carried over.
    EXPECT_TRUE(flat.IsEqualTo({5, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
