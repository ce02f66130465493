// The duct section builders' rules: letters, the view table, band and riser heights, the course
// of a piece in the view and the fitting rules, each a table of cases.
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_view_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::section::duct {
namespace {

// Feeds each rule a table of literal inputs and expected results, with no drawing open. A loop
// makes one call per row and, in nearly every test, streams the inputs into the failure message,
// so a broken row can be told from its neighbours. The rules are called directly and share no
// state, with one exception: the look-up reads the process-wide view table, so its test empties
// that table before and after use. The line parser is tried on a local table instead.
TEST(DuctSectionLettersTest, EachViewAngleHasItsLetter)
{
    // The angle must match exactly. 360 and -30 are not brought into 0 to 359 first, so both get
    // "F", the letter for an arbitrary angle, just as 45 does.
    const std::pair<int, const wchar_t*> cases[] = {
        {0, L"A"}, {90, L"D"}, {180, L"C"}, {270, L"B"}, {45, L"F"}, {-30, L"F"}, {360, L"F"}};
    for (const auto& [angle, letter] : cases)
        EXPECT_EQ(SectionLetterOfAngle(angle), letter) << angle;
}

TEST(DuctViewTableTest, LinesFillTheirCellAndOthersArePassedOver)
{
    // For a line that must be refused, row and column name a cell the test can read without
    // leaving the table, so "7|0|4|0" is checked at row 6.
    struct Case {
        const wchar_t* line;
        int row;
        int column;
        int view;
        int angle;
    };
    // The fields are representation, direction, view and turning angle. The direction picks the
    // column in steps of 45 degrees: 90 / 45 = 2 and 315 / 45 = 7. A refused line expects view 0,
    // which marks an empty cell.
    const Case cases[] = {
        {L"3|90|4|180", 3, 2, 4, 180},
        {L"1|315|6|90 ", 1, 7, 6, 90},   // trailing blank trimmed, last column
        {L"#3|90|4|180", 3, 2, 0, 0},    // a comment
        {L"3|9", 3, 0, 0, 0},            // too short
        {L"3|90|4", 3, 2, 0, 0},         // three fields
        {L"7|0|4|0", 6, 0, 0, 0},        // no such representation
        {L"3|360|4|0", 3, 7, 0, 0},      // no such column
    };
    for (const Case& c : cases) {
        // A new zeroed table for each case keeps a cell filled by an earlier line out of the count
        // below.
        tarvo::duct::ViewDirectionTable table{};
        ApplyDuctViewLine(c.line, table);
        // Representations count from 1 and table rows from 0, hence the subtraction; columns
        // already count from 0.
        const auto& cell = table[static_cast<std::size_t>(c.row - 1)][static_cast<std::size_t>(c.column)];
        EXPECT_EQ(cell.view, c.view) << host::ToUtf8(c.line);
        EXPECT_EQ(cell.angleDeg, c.angle) << host::ToUtf8(c.line);
        // Counting the filled cells of the whole table also catches a line that lands in the wrong
        // cell or in more than one.
        int filled = 0;
        for (const auto& row : table)
            for (const auto& any : row)
                filled += any.view != 0 ? 1 : 0;
        EXPECT_EQ(filled, c.view != 0 ? 1 : 0) << host::ToUtf8(c.line);
    }
}

TEST(DuctViewTableTest, TheLookUpTakesTheColumnOfTheDirection)
{
    // The look-up reads the shared table, so it is emptied first; otherwise cells loaded by
    // another test could answer the calls that must fail.
    ResetDuctViewTable();
    ApplyDuctViewLine(L"3|90|4|180", DuctViewTable());
    int view = 0;
    int angle = 0;
    EXPECT_TRUE(GetDuctViewNo(3, 90, view, angle));
    EXPECT_EQ(view, 4);
    EXPECT_EQ(angle, 180);
    // 450 - 360 = 90, so this finds the same cell as the call above.
    EXPECT_TRUE(GetDuctViewNo(3, 450, view, angle));  // brought into 0 to 359
    EXPECT_FALSE(GetDuctViewNo(3, 0, view, angle));   // an empty cell
    EXPECT_FALSE(GetDuctViewNo(0, 90, view, angle));  // no representation
    EXPECT_FALSE(GetDuctViewNo(7, 90, view, angle));
    // Leaves no cell behind for later tests in the same process.
    ResetDuctViewTable();
}

TEST(DuctSectionGeometryTest, BandEndsLieAtTheDuctsMiddleHeightSpreadByTheSlope)
{
    // A rectangular duct's middle is S401 + S122 / 2 = 2500 + 200 = 2700, while a round one stays
    // at S401. A slope of 0.01 over 1000 rises 10, and half goes to each end: 2700 - 5 = 2695 and
    // 2700 + 5 = 2705.
    struct Case {
        double slope;
        bool rectangular;
        double first;
        double second;
    };
    // S401 2500, S122 400, 1000 long, section base y 0.
    const Case cases[] = {
        {0.0, true, 2700, 2700}, {0.01, true, 2695, 2705}, {0.0, false, 2500, 2500}};
    for (const Case& c : cases) {
        const BandHeights h = DuctBandHeights(2500, 400, c.rectangular, c.slope, 1000, 0);
        EXPECT_NEAR(h.first, c.first, 1e-9) << c.slope;
        EXPECT_NEAR(h.second, c.second, 1e-9) << c.slope;
    }
    // The section base is added to the height: 2700 - 300 = 2400.
    EXPECT_NEAR(DuctBandHeights(2500, 400, true, 0, 1000, -300).first, 2400, 1e-9);
}

TEST(DuctSectionGeometryTest, APieceRunsIntoAlongOrAcrossTheView)
{
    // What counts is the angle between piece and view, with one degree of tolerance: 89 and 91
    // still run into the view, 92 is oblique. The difference wraps round, so 359 is along, and
    // view 270 with direction 0 is a right angle.
    const std::tuple<int, double, PieceCourse> cases[] = {
        {0, 89, PieceCourse::Into},    {0, 91, PieceCourse::Into},  {0, 92, PieceCourse::Oblique},
        {0, 0, PieceCourse::Along},    {0, 359, PieceCourse::Along}, {90, 180, PieceCourse::Into},
        {270, 0, PieceCourse::Into},   {90, 90, PieceCourse::Along}, {0, 45, PieceCourse::Oblique},
        {0, -90, PieceCourse::Into},
    };
    for (const auto& [view, direction, course] : cases)
        EXPECT_EQ(CourseInView(view, direction), course) << view << " " << direction;
}

TEST(DuctSectionGeometryTest, ARiserReachesFromItsLevelByItsLengthOrToTheFarLevels)
{
    // S401 is the start level and S304 a length or a sign: 500 with "2500" ends at 3000, "-" runs
    // down to the far level -1200 and "+" up to 4000.
    struct Case {
        const wchar_t* s401;
        const wchar_t* s304;
        double upper;
        double lower;
        double bottom;
        double top;
    };
    // A range of 0 and 0 means no clipping. The huge range must not stretch an open end either:
    // "-" still stops at -1200.
    const Case cases[] = {
        {L"2000", L"-", 0, 0, -1200, 2000},
        {L"2000", L"+", 0, 0, 2000, 4000},
        {L"500", L"2500", 0, 0, 500, 3000},
        {L"500", L"2500", 2000, 1000, 1000, 2000},            // clipped to the range
        {L"2000", L"-", 10'000'000, -10'000'000, -1200, 2000},
        {L"2000", L"+", 10'000'000, -10'000'000, 2000, 4000},
        {L"", L"", 10'000'000, -10'000'000, -1200, 4000},     // no levels: the far levels
    };
    for (const Case& c : cases) {
        const RiserSpan span = RiserHeights(c.s401, c.s304, c.upper, c.lower);
        EXPECT_NEAR(span.bottom, c.bottom, 1e-9) << host::ToUtf8(c.s401) << host::ToUtf8(c.s304);
        EXPECT_NEAR(span.top, c.top, 1e-9) << host::ToUtf8(c.s401) << host::ToUtf8(c.s304);
    }
}

TEST(DuctSectionFittingRulesTest, AnOffAxisFittingWithASecondAngleNeedsAnAngledFittingOrAnAxisAngle)
{
    // The first two rows differ in VsNo alone: at 60 degrees LJD120 is refused as 3 and allowed as
    // 1. LJD140 is refused even as 1. Without an A2 the angle is not held against the fitting.
    const std::tuple<const wchar_t*, int, bool, double, bool> cases[] = {
        {L"LJD120", 3, true, 60, false}, {L"LJD120", 1, true, 60, true},
        {L"LJD120", 3, true, 45, true},  {L"LJD120", 3, true, 90, true},
        {L"LJD140", 1, true, 60, false}, {L"LJD140", 3, false, 0, true},
    };
    for (const auto& [code, vsNo, hasA2, a2, allowed] : cases)
        EXPECT_EQ(FittingDirectionAllowed(code, vsNo, hasA2, a2), allowed)
            << host::ToUtf8(code) << " " << vsNo << " " << a2;
}

TEST(DuctSectionFittingRulesTest, SlopedTeesTurnIntoTheirSideRepresentation)
{
    // Here v is the representation passed in and view the one expected back.
    struct Case {
        const wchar_t* code;
        double as;
        double rev;
        int v;
        int view;
        double theta;
    };
    // Changing the sign of the slope angle, setting rev, or taking LJD111 for LJD110 each turns
    // view 1 at -90 into view 2 at 90. Representation 5 is not a side case and comes back
    // unchanged with no turn.
    const Case cases[] = {
        {L"LJD110", 15, 0, 3, 1, -90}, {L"LJD110", -15, 0, 3, 2, 90}, {L"LJD111", 15, 0, 3, 2, 90},
        {L"LJD110", 15, 1, 3, 2, 90},  {L"LJD110", 15, 0, 4, 2, -90}, {L"LJD411", 15, 0, 4, 1, 90},
        {L"LJD410", -15, 0, 4, 1, 90}, {L"LJD110", 15, 0, 5, 5, 0},
    };
    for (const Case& c : cases) {
        // The call overwrites v with its result, so it works on a copy of the table's value.
        int v = c.v;
        double theta = 0.0;
        SlopedTeeRepresentation(c.code, c.as, c.rev, v, theta);
        EXPECT_EQ(v, c.view) << host::ToUtf8(c.code) << " " << c.as << " " << c.v;
        EXPECT_EQ(theta, c.theta) << host::ToUtf8(c.code) << " " << c.as << " " << c.v;
    }
}

TEST(DuctSectionFittingRulesTest, RoundSlopedTeesRiseByTheirDiameterClass)
{
    // A limit belongs to the lower class: 125 gives 75 and 126 gives 95, 300 gives 95 and 301
    // gives 115. The larger diameter decides, so 200 with 400 falls in the top class.
    const std::tuple<double, double, double> cases[] = {
        {125, 100, 75}, {126, 100, 95}, {300, 250, 95}, {301, 250, 115}, {200, 400, 115}};
    for (const auto& [d1, d2, k] : cases)
        EXPECT_EQ(RoundSlopedTeeAllowance(d1, d2), k) << d1 << " " << d2;
}

TEST(DuctSectionFittingRulesTest, ProgramCodesGiveTheirTypes)
{
    // Type 0 means no known fitting, for an unknown code and for empty text alike. Different codes
    // may share a type, as the two LMDP codes do.
    const std::pair<const wchar_t*, int> cases[] = {
        {L"LJD110", 1}, {L"LJD120", 15}, {L"LJD141", 21}, {L"LMDP011", 29}, {L"LMDP001S", 29},
        {L"RTTORTM1", 52}, {L"LJD999", 0}, {L"", 0}};
    for (const auto& [code, type] : cases)
        EXPECT_EQ(GetDuctFittingType(code), type) << host::ToUtf8(code);
}

}  // namespace
}  // namespace tarvo::section::duct
