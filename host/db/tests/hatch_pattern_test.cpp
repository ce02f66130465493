// Hatch pattern lines: reading pattern files, evaluating user-defined and predefined patterns
// over loops with islands and bulges, the refused spacings and the line cap, the definition
// lines written in the HATCH fields, and explode into lines.
#include "host/db/hatch_pattern.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace host {
namespace {

// A header line gives name and description, and each family line gives angle, base point, offset
// to the next row and optional dashes. In DASH a positive number is drawn and a negative one is a
// gap, so 6,-4 repeats every 10 units.
constexpr wchar_t kPatterns[] =
    L"; test patterns\n"
    L"*CROSS10, crossed lines 10 apart\n"
    L"0, 0,0, 0,10\n"
    L"90, 0,0, 0,10 ; the second family\n"
    L"*DASH, dashed lines\n"
    L"0, 0,0, 0,10, 6,-4\n";

// Installs the two patterns above before each test and empties the table afterwards. The table is
// shared by the whole process, so a test that loads a file or sets other patterns does not affect
// the next one.
class HatchPatternTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The second argument is only a label here, as the text comes from memory; the parser puts
        // such a label in front of its error messages.
        auto parsed = ParseHatchPatternFile(kPatterns, L"test.pat");
        ASSERT_TRUE(parsed) << parsed.error().message;
        SetHatchPatterns(std::move(*parsed));
    }
    void TearDown() override { SetHatchPatterns({}); }
};

// Corners run counter-clockwise from the lower left, and the first one is not repeated at the end.
std::vector<Point2d> Square(double lo, double hi)
{
    return {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
}

// Builds a user-defined hatch over a square of side 100. The checks are EXPECT and not ASSERT
// because a gtest ASSERT returns without a value, which a function returning a pointer cannot do.
std::unique_ptr<Hatch> UserHatch(double space, double angleRad, bool doubled)
{
    auto hatch = std::make_unique<Hatch>();
    Hatch& h = *hatch;
    EXPECT_EQ(h.SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
    EXPECT_EQ(h.SetPatternSpace(space), Status::Ok);
    EXPECT_EQ(h.SetPatternAngleRad(angleRad), Status::Ok);
    EXPECT_EQ(h.SetPatternDouble(doubled), Status::Ok);
    // Off the grid of rows by half a spacing, so that no row runs along an edge.
    EXPECT_EQ(h.AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline, Square(-5, 95), {}),
              Status::Ok);
    return hatch;
}

double Length(const HatchSegment& s)
{
    return std::hypot(s.to.x - s.from.x, s.to.y - s.from.y);
}

TEST_F(HatchPatternTest, ParsesFamiliesAndRefusesBadFiles)
{
    // The file spells the name in capitals, so this lookup also shows that case does not matter.
    const HatchPatternDefinition* cross = FindHatchPattern(L"cross10");
    ASSERT_NE(cross, nullptr);
    EXPECT_EQ(cross->description, L"crossed lines 10 apart");
    ASSERT_EQ(cross->lines.size(), 2u);
    EXPECT_EQ(cross->lines[1].angleDeg, 90.0);
    // The text after the semicolon on this family line must not disturb the offset read before it.
    EXPECT_EQ(cross->lines[1].offset.y, 10.0);
    EXPECT_EQ(FindHatchPattern(L"DASH")->lines[0].dashes, (std::vector<double>{6, -4}));
    EXPECT_EQ(FindHatchPattern(L"NONE"), nullptr);

    struct Case {
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case bad[] = {
        {L"0, 0,0, 0,10\n", L"bad.pat:1: family line without a \"*NAME\" line before it"},
        {L"*A\n*B\n0,0,0,0,1\n", L"bad.pat:1: pattern \"A\" has no family line"},
        {L"*A\n0, 0,0, x,1\n", L"bad.pat:2: not a number: \"x\""},
        {L"*A\n0, 0,0, 1\n", L"bad.pat:2: a family line needs angle, x, y, dx and dy"},
        {L"*A\n", L"bad.pat:1: pattern \"A\" has no family line"},
        {L"*, nameless\n0,0,0,0,1\n", L"bad.pat:1: name: missing"},
    };
    for (const Case& c : bad) {
        auto parsed = ParseHatchPatternFile(c.text, L"bad.pat");
        ASSERT_FALSE(parsed) << c.message;
        EXPECT_EQ(parsed.status(), Status::ReadFailed);
        EXPECT_EQ(parsed.error().message, c.message);
    }
}

TEST_F(HatchPatternTest, OurPatternFileDefinesTheAnsiPatterns)
{
    const auto file = std::filesystem::path(KX_TEST_DATA_DIR) / "../../../../data/System/kx.pat";
    // Replaces the patterns from SetUp with those of the file, so the lookups below cannot be
    // answered by the test patterns.
    ASSERT_EQ(LoadHatchPatternFile(file), Status::Ok);
    const HatchPatternDefinition* ansi31 = FindHatchPattern(L"ANSI31");
    ASSERT_NE(ansi31, nullptr);
    ASSERT_EQ(ansi31->lines.size(), 1u);
    EXPECT_EQ(ansi31->lines[0].angleDeg, 45.0);
    EXPECT_DOUBLE_EQ(ansi31->lines[0].offset.y, 3.175);
    const HatchPatternDefinition* ansi37 = FindHatchPattern(L"ANSI37");
    ASSERT_NE(ansi37, nullptr);
    ASSERT_EQ(ansi37->lines.size(), 2u);
    EXPECT_EQ(ansi37->lines[1].angleDeg, 135.0);
}

// Collects what the log sinks below receive. The list lives as long as the process and is shared
// between tests, so it has to be cleared before each sink is installed.
std::vector<std::wstring>& LoggedLines()
{
    static std::vector<std::wstring> lines;
    return lines;
}

// A pattern file cut short or emptied holds fewer patterns: a hatch of one it lost is shown
// without lines, and the file is named once for that name.
TEST_F(HatchPatternTest, APatternMissingFromTheFileIsSaidOnceNamingTheFile)
{
    const auto file = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hatch_pattern_cut.pat";
    // Neither text defines DASH, yet both load with Ok: a lost pattern is noticed only when a
    // hatch asks for it.
    for (const wchar_t* text : {L"", L"*CROSS10, crossed\n0, 0,0, 0,10\n"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(WriteTextFile(file, text, TextEncoding::Utf8), Status::Ok);
        ASSERT_EQ(LoadHatchPatternFile(file), Status::Ok);
        LoggedLines().clear();
        SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });
        auto hatch = UserHatch(10, 0, false);
        // Replaces the user-defined pattern that the helper set, so the lines now have to come
        // from the loaded table.
        ASSERT_EQ(hatch->SetPattern(HatchPatternType::Predefined, L"DASH"), Status::Ok);
        EXPECT_EQ(HatchPatternLines(*hatch).status(), Status::KeyNotFound);
        // The second request fails in the same way but must not log again. Loading the file anew
        // in the next round makes the message due once more.
        EXPECT_EQ(HatchPatternLines(*hatch).status(), Status::KeyNotFound);
        // The sink is removed before the log is checked, because a failing ASSERT leaves the test
        // at once and would keep it installed.
        SetLogSink(nullptr);
        ASSERT_EQ(LoggedLines().size(), 1u) << "once, though asked twice";
        EXPECT_EQ(LoggedLines()[0], PathToText(file) + L": no hatch pattern \"DASH\"; the "
                                                         L"hatch shows no pattern lines");
    }
    // A file cut in the middle of a line is said, and what it holds is used.
    ASSERT_EQ(WriteTextFile(file, L"*CROSS10, crossed\n0, 0,0, 0,1", TextEncoding::Utf8),
              Status::Ok);
    LoggedLines().clear();
    SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });
    ASSERT_EQ(LoadHatchPatternFile(file), Status::Ok);
    SetLogSink(nullptr);
    // The cut turned the offset 0,10 into 0,1, which still makes five numbers, so the family line
    // parses and the pattern stays usable. Only the missing line end gives the cut away.
    EXPECT_NE(FindHatchPattern(L"CROSS10"), nullptr);
    EXPECT_EQ(LoggedLines(), std::vector<std::wstring>{PathToText(file) + L":2: the last line has "
                                                       L"no line end; the file looks cut short"});

    // Patterns set in code have no file to name.
    SetHatchPatterns({});
    LoggedLines().clear();
    SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });
    auto hatch = UserHatch(10, 0, false);
    ASSERT_EQ(hatch->SetPattern(HatchPatternType::Predefined, L"DASH"), Status::Ok);
    // The pattern is still not found; only the message is left out.
    EXPECT_FALSE(HatchPatternLines(*hatch));
    SetLogSink(nullptr);
    EXPECT_TRUE(LoggedLines().empty());
}

TEST_F(HatchPatternTest, UserDefinedLinesFillTheSquare)
{
    // The square reaches from -5 to 95, so ten rows at multiples of 10 fall inside, each running
    // the full width of 100.
    auto single = EvaluateHatchPattern(*UserHatch(10, 0, false));
    ASSERT_TRUE(single);
    // y = 0, 10, ..., 90.
    ASSERT_EQ(single->size(), 10u);
    for (std::size_t i = 0; i < single->size(); ++i) {
        const HatchSegment& s = (*single)[i];
        EXPECT_NEAR(s.from.y, 10.0 * i, 1e-9);
        EXPECT_NEAR(s.to.y, 10.0 * i, 1e-9);
        EXPECT_NEAR(Length(s), 100.0, 1e-9);
    }
    auto doubled = EvaluateHatchPattern(*UserHatch(10, 0, true));
    ASSERT_TRUE(doubled);
    // Doubling adds a second family at right angles with the same spacing: 10 rows and 10 columns.
    EXPECT_EQ(doubled->size(), 20u);

    // At 45° the lines are 10 apart across their direction and end on the boundary.
    auto turned = EvaluateHatchPattern(*UserHatch(10, kPi / 4, false));
    ASSERT_TRUE(turned);
    ASSERT_FALSE(turned->empty());
    double total = 0;
    for (const HatchSegment& s : *turned) {
        // Equal differences in x and y mean a slope of 45 degrees, whichever end of the segment
        // comes first.
        EXPECT_NEAR(s.to.y - s.from.y, s.to.x - s.from.x, 1e-9);
        for (const Point2d& p : {s.from, s.to}) {
            EXPECT_GE(p.x, -5 - 1e-9);
            EXPECT_LE(p.x, 95 + 1e-9);
            EXPECT_GE(p.y, -5 - 1e-9);
            EXPECT_LE(p.y, 95 + 1e-9);
        }
        total += Length(s);
    }
    // The lines' total length is the area over the spacing, within one line's length.
    EXPECT_NEAR(total, 100.0 * 100.0 / 10.0, 150.0);

    // A hatch starts out as a solid fill. That counts as success with no segments, not as an
    // error.
    Hatch solid;
    ASSERT_EQ(solid.AppendLoop(hatch_loop::kPolyline, Square(0, 1), {}), Status::Ok);
    auto none = EvaluateHatchPattern(solid);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(HatchPatternTest, IslandsAndBulgesBoundTheLines)
{
    auto hatch = UserHatch(10, 0, false);
    Hatch& h = *hatch;
    // The island spans 35 to 65 in both directions and lies wholly inside the outer square.
    ASSERT_EQ(h.AppendLoop(hatch_loop::kPolyline, Square(35, 65), {}), Status::Ok);
    auto lines = EvaluateHatchPattern(h);
    ASSERT_TRUE(lines);
    // Rows 40, 50 and 60 are cut in two by the island: 40 left of it, 30 right.
    EXPECT_EQ(lines->size(), 13u);
    for (const HatchSegment& s : *lines) {
        if (s.from.y > 36 && s.from.y < 64) {
            // The left piece runs from -5 to 35 and the right one from 65 to 95; the sign of the
            // start x tells them apart.
            EXPECT_NEAR(Length(s), s.from.x < 0 ? 40.0 : 30.0, 1e-9);
        } else {
            EXPECT_NEAR(Length(s), 100.0, 1e-9);
        }
    }

    // A disc of radius 50 from two half-circle bulges: the row through the centre spans it.
    Hatch disc;
    ASSERT_EQ(disc.SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
    ASSERT_EQ(disc.SetPatternSpace(25), Status::Ok);
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. Two
    // vertices with a bulge of 1 each therefore close a full circle around the origin.
    ASSERT_EQ(disc.AppendLoop(hatch_loop::kPolyline, {{-50, 0}, {50, 0}}, {1.0, 1.0}), Status::Ok);
    auto rows = EvaluateHatchPattern(disc);
    ASSERT_TRUE(rows);
    // Rows -25, 0 and 25; the rows touching the circle at +-50 give no length.
    std::erase_if(*rows, [](const HatchSegment& s) { return Length(s) < 1.0; });
    ASSERT_EQ(rows->size(), 3u);
    for (const HatchSegment& s : *rows) {
        // The chord at height y is 2 * sqrt(r * r - y * y): 100 for the middle row and about 86.6
        // for the rows at 25 and -25.
        const double expected = 2.0 * std::sqrt(50.0 * 50.0 - s.from.y * s.from.y);
        EXPECT_NEAR(Length(s), expected, 0.5) << s.from.y;
    }
}

TEST_F(HatchPatternTest, HatchStyleChoosesWhichIslandsBoundTheLines)
{
    // Rows at y = 0, 10, ..., 90 over the square; an island from 25 to 65 holding a second
    // island from 35 to 55. Rows 30 and 60 cross the first island only, 40 and 50 both.
    struct Case {
        int style;
        std::size_t segments;
        std::vector<double> row40;  // the lengths along the row y = 40, left to right
    };
    // Six rows miss both islands and give one segment each. Normal style adds 2 * 2 for rows 30
    // and 60 and 2 * 3 for rows 40 and 50, which makes 16. Outer style gives all four crossed rows
    // two segments, 6 + 8 = 14. Ignoring the islands leaves 10. Along row 40 the crossings are at
    // -5, 25, 35, 55, 65 and 95, hence 30, 20 and 30.
    const Case cases[] = {
        {0, 16, {30, 20, 30}},  // normal: alternate areas
        {1, 14, {30, 30}},      // outer: nothing inside the first island
        {2, 10, {100}},         // ignore: the whole square
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto hatch = UserHatch(10, 0, false);
        ASSERT_EQ(hatch->AppendLoop(hatch_loop::kPolyline, Square(25, 65), {}), Status::Ok);
        ASSERT_EQ(hatch->AppendLoop(hatch_loop::kPolyline, Square(35, 55), {}), Status::Ok);
        ASSERT_EQ(hatch->SetHatchStyle(c.style), Status::Ok);
        auto lines = EvaluateHatchPattern(*hatch);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->size(), c.segments);
        std::vector<HatchSegment> row;
        for (const HatchSegment& s : *lines) {
            if (std::fabs(s.from.y - 40) < 1e-9)
                row.push_back(s);
        }
        // Neither the order of the segments nor their direction is taken for granted, so they are
        // sorted by their left end.
        std::sort(row.begin(), row.end(), [](const HatchSegment& a, const HatchSegment& b) {
            return std::min(a.from.x, a.to.x) < std::min(b.from.x, b.to.x);
        });
        ASSERT_EQ(row.size(), c.row40.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_NEAR(Length(row[i]), c.row40[i], 1e-9) << i;
    }
}

TEST_F(HatchPatternTest, PredefinedPatternsAreScaledTurnedAndDashed)
{
    Hatch h;
    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"DASH"), Status::Ok);
    // The scale applies to the row offset as well as to the dashes: 10 becomes 20, and 6,-4
    // becomes 12,-8.
    ASSERT_EQ(h.SetPatternScale(2.0), Status::Ok);
    ASSERT_EQ(h.AppendLoop(hatch_loop::kPolyline, Square(0, 100), {}), Status::Ok);
    auto families = HatchPatternLines(h);
    ASSERT_TRUE(families);
    ASSERT_EQ(families->size(), 1u);
    EXPECT_NEAR((*families)[0].offset.y, 20.0, 1e-12);
    EXPECT_EQ((*families)[0].dashes, (std::vector<double>{12, -8}));
    auto dashes = EvaluateHatchPattern(h);
    ASSERT_TRUE(dashes);
    // Rows 0, 20, 40, 60, 80; each 100 long holds five dashes of 12.
    ASSERT_EQ(dashes->size(), 25u);
    for (const HatchSegment& s : *dashes)
        EXPECT_NEAR(Length(s), 12.0, 1e-9);

    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"CROSS10"), Status::Ok);
    ASSERT_EQ(h.SetPatternScale(1.0), Status::Ok);
    // The hatch angle is in radians and is added to each family's own angle in degrees, so 0 and
    // 90 become 30 and 120.
    ASSERT_EQ(h.SetPatternAngleRad(kPi / 6), Status::Ok);
    families = HatchPatternLines(h);
    ASSERT_TRUE(families);
    ASSERT_EQ(families->size(), 2u);
    EXPECT_NEAR((*families)[0].angleDeg, 30.0, 1e-9);
    EXPECT_NEAR((*families)[1].angleDeg, 120.0, 1e-9);
    // The offset across the lines turns with them.
    EXPECT_NEAR((*families)[0].offset.x, -10.0 * std::sin(kPi / 6), 1e-9);
    // Turning the offset (0, 10) by 30 degrees gives about (-5, 8.66).
    EXPECT_NEAR((*families)[0].offset.y, 10.0 * std::cos(kPi / 6), 1e-9);

    // Setting a name that no pattern has succeeds; the lookup fails only when the lines are asked
    // for.
    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"UNKNOWN"), Status::Ok);
    EXPECT_EQ(EvaluateHatchPattern(h).status(), Status::KeyNotFound);
}

TEST_F(HatchPatternTest, RefusesTinySpacingsAndCapsTheLines)
{
    // 1e-6 of the square's diagonal is about 1.4e-4.
    EXPECT_EQ(EvaluateHatchPattern(*UserHatch(1e-4, 0, false)).status(), Status::InvalidInput);
    // At 2e-4 the square takes about 500000 rows, so the second argument raises the cap to let
    // them through.
    EXPECT_TRUE(EvaluateHatchPattern(*UserHatch(2e-4, 0, false), 1000000));
    // Passing the cap refuses the hatch as a whole; it does not return the first 50 lines.
    EXPECT_EQ(EvaluateHatchPattern(*UserHatch(1, 0, false), 50).status(), Status::InvalidInput);
    auto capped = EvaluateHatchPattern(*UserHatch(1, 0, false), 150);
    ASSERT_TRUE(capped);
    // With a spacing of 1 there are rows on both edges, at -5 and 95, which makes 101 candidates.
    // Only one of the two edge rows counts, so 100 remain.
    EXPECT_EQ(capped->size(), 100u);
}

TEST_F(HatchPatternTest, RefusedSpacingsAndCappedHatchesKeepTheirBoundaryOnly)
{
    // The square's diagonal is about 141, so 1e-6 of it is about 1.4e-4; at 3e-4 the spacing
    // passes but the square takes about 333000 lines, past the cap.
    struct Case {
        // spaceTaken tells the two kinds of refusal apart: some values are turned away by the
        // setter, others are stored and fail only when the lines are computed.
        const char* what;
        double space;
        bool spaceTaken;
    };
    const Case cases[] = {
        {"zero", 0.0, false},
        {"not a number", std::nan(""), false},
        {"negative", -10.0, false},
        {"a millionth of the boundary or less", 1e-12, true},
        {"not finite", INFINITY, true},
        {"past the line cap", 3e-4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hatch h;
        ASSERT_EQ(h.SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
        ASSERT_EQ(h.SetPatternAngleRad(kPi / 4), Status::Ok);
        ASSERT_EQ(h.AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline, Square(-5, 95), {}),
                  Status::Ok);
        EXPECT_EQ(h.SetPatternSpace(c.space), c.spaceTaken ? Status::Ok : Status::InvalidInput);
        if (!c.spaceTaken) {
            // A refused value leaves the spacing as it was, here the default of 1. There is
            // nothing further to evaluate, so the case ends.
            EXPECT_EQ(h.PatternSpace(), 1.0);
            continue;
        }
        LoggedLines().clear();
        SetLogSink([](const std::wstring& line) { LoggedLines().push_back(line); });
        const auto lines = EvaluateHatchPattern(h);
        // Writing the fields must work even though evaluation fails, so a hatch with a bad spacing
        // can still be saved.
        const CodedList fields = test::FieldsOf(h);
        SetLogSink(nullptr);
        EXPECT_EQ(lines.status(), Status::InvalidInput);
        ASSERT_FALSE(LoggedLines().empty());
        EXPECT_NE(LoggedLines().front().find(L"boundary only"), std::wstring::npos);
        // Written without definition lines, its loop kept.
        EXPECT_EQ(IntOf(FindCode(fields, 78)->value), 0);
        // Code 78 counts the definition lines and code 53 holds the angle of each, so both have to
        // agree that there are none. Code 91 is the number of boundary loops.
        EXPECT_TRUE(test::RealsOf(fields, 53).empty());
        EXPECT_EQ(IntOf(FindCode(fields, 91)->value), 1);
    }

    // The same square at a spacing it takes writes its one family at 45 degrees.
    Hatch taken;
    ASSERT_EQ(taken.SetPattern(HatchPatternType::UserDefined, L"_USER"), Status::Ok);
    ASSERT_EQ(taken.SetPatternAngleRad(kPi / 4), Status::Ok);
    ASSERT_EQ(taken.SetPatternSpace(10), Status::Ok);
    ASSERT_EQ(taken.AppendLoop(hatch_loop::kExternal | hatch_loop::kPolyline, Square(-5, 95), {}),
              Status::Ok);
    const CodedList fields = test::FieldsOf(taken);
    EXPECT_EQ(IntOf(FindCode(fields, 78)->value), 1);
    ASSERT_EQ(test::RealsOf(fields, 53).size(), 1u);
    // Group 53 is in degrees although the angle was set in radians.
    EXPECT_NEAR(test::RealsOf(fields, 53)[0], 45.0, 1e-9);
}

TEST_F(HatchPatternTest, WritesTheDefinitionLines)
{
    Hatch h;
    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"DASH"), Status::Ok);
    ASSERT_EQ(h.SetPatternAngleRad(kPi / 2), Status::Ok);
    ASSERT_EQ(h.AppendLoop(hatch_loop::kPolyline, Square(0, 100), {}), Status::Ok);
    const CodedList fields = test::FieldsOf(h);
    EXPECT_EQ(IntOf(FindCode(fields, 78)->value), 1);
    EXPECT_EQ(test::RealsOf(fields, 53), std::vector<double>{90.0});
    ASSERT_EQ(test::RealsOf(fields, 45).size(), 1u);
    // Codes 45 and 46 hold the offset in drawing axes, already turned with the hatch: (0, 10)
    // turned by 90 degrees is (-10, 0).
    EXPECT_NEAR(test::RealsOf(fields, 45)[0], -10.0, 1e-9);
    EXPECT_NEAR(test::RealsOf(fields, 46)[0], 0.0, 1e-9);
    // Code 79 counts the dashes and code 49 holds them. Turning does not change their lengths, and
    // no scale was set.
    EXPECT_EQ(IntOf(FindCode(fields, 79)->value), 2);
    EXPECT_EQ(test::RealsOf(fields, 49), (std::vector<double>{6, -4}));

    // An unknown pattern writes no line.
    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"UNKNOWN"), Status::Ok);
    // The count is still written, as 0, so a reader finds the field it expects.
    EXPECT_EQ(IntOf(FindCode(test::FieldsOf(h), 78)->value), 0);
}

TEST_F(HatchPatternTest, ExplodesIntoLinesOnTheHatchLayer)
{
    auto hatch = UserHatch(10, 0, true);
    Hatch& h = *hatch;
    ASSERT_EQ(h.SetLayer(L"HATCHES"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(h.Explode(parts), Status::Ok);
    // The doubled hatch has 10 rows and 10 columns, and each segment becomes a Line entity of its
    // own.
    ASSERT_EQ(parts.size(), 20u);
    for (const auto& part : parts) {
        const auto* line = Cast<Line>(part.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Layer(), L"HATCHES");
        EXPECT_NEAR(line->Length(), 100.0, 1e-9);
    }
    auto plainHatch = UserHatch(50, 0, false);
    Hatch& plain = *plainHatch;
    // Emptied so that the next count covers the second hatch only.
    parts.clear();
    ASSERT_EQ(plain.Explode(parts), Status::Ok);
    // At a spacing of 50 only the rows 0 and 50 fall between -5 and 95.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->Layer(), L"0");

    Hatch solid;
    ASSERT_EQ(solid.AppendLoop(hatch_loop::kPolyline, Square(0, 1), {}), Status::Ok);
    // A solid fill has no pattern lines to turn into entities, so explode is refused instead of
    // reporting success with no parts.
    EXPECT_EQ(solid.Explode(parts), Status::NotApplicable);
}

}  // namespace
}  // namespace host
