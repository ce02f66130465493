// The take-off's tree, tables and measuring rules over small drawings built here, and the report
// text and log they give.
#include "tarvo/ui/takeoff/gathering.h"
#include "tarvo/ui/takeoff/insulation_joints.h"
#include "tarvo/ui/takeoff/member_definition.h"
#include "tarvo/ui/takeoff/report_command.h"
#include "tarvo/ui/takeoff/report_tree.h"
#include "tarvo/ui/takeoff/report_writer.h"
#include "tarvo/ui/takeoff/route_rules.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"
#include "tarvo/ui/takeoff/wiring_rules.h"

#include "route_drawing_fixture.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/base/text_file.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Small parts are drawn with chosen attributes, handed to one take-off rule at a time, and the
// lines, groups and log text that result are checked. The fixture fills the process-wide TakeOff()
// state by hand, with a report folder, a log and the middle classification names, so most tests
// need no settings file; those about loading write one and point KXCE_INIFILE at it. The later
// tests go further, from gathering and sorting to the finished report, and compare whole runs with
// and without the caches.
class TakeOffTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        folder = Root() / "Report";
        std::filesystem::create_directories(folder);
        TakeOff().reportFolder = host::PathToText(folder);
        // Without a log file nothing is logged, and the tests that look for a message in LogText
        // would find none.
        TakeOff().logFile = host::PathToText(Root() / "takeoff.log");
        TakeOff().midNames = {{L"P010", L"配管"}, {L"D010", L"ダクト"}, {L"R010", L"ケーブルラック"},
                              {L"E010", L"電線"}, {L"E040", L"電線管"}, {L"K010", L"機器"}};
        // A definition row is name, sort order, unit, then the attribute ids to show. The file is
        // named after the middle classification code.
        WriteFile("P010.csv", "配管|10|m|S120|S403\n");
        WriteFile("K010.csv", "ポンプ|20|台|S120|SSNM\n");
    }
    void TearDown() override
    {
        Report_FreeTree();
        RouteDrawingTest::TearDown();
    }
    void WriteFile(const char* name, const std::string& text)
    {
        // The stream is a temporary, so the file is written out and closed before the function
        // returns and the next read sees it whole.
        std::ofstream(folder / name) << text;
    }
    std::wstring LogText() const
    {
        host::TextFile file;
        // A log that was never written reads as empty, so looking for a message simply fails
        // instead of stopping the test.
        if (file.Open(TakeOff().logFile, L"r") != host::Status::Ok)
            return {};
        std::wstring text;
        while (const auto line = file.ReadLine(true))
            text += *line;
        return text;
    }
    // The tests pass kind 1 with pipes, 2 with ducts, 3 with wiring, 4 with racks and 0 with other
    // parts. The parts lie on one point, as their lengths come from attributes and not from the
    // drawing.
    host::ObjectId Part(const wchar_t* name, int kind, Attributes attributes)
    {
        return builder->PartAt(name, {0, 0, 0}, {{0, 0, 0}}, kind, std::move(attributes));
    }

    std::filesystem::path folder;
};

TEST(ReportCompareValues, ComparesByTheAttributeType)
{
    struct Case { const wchar_t* a; const wchar_t* b; int type; int sign; };
    // Type 6 compares as numbers, so 25 is below 100, and 100 equals 100.0. Type 4 compares whole
    // numbers and stops at the first other character, so 12a equals 12. Types 2 and 1 go by text:
    // 10 comes before 9, and 100 before 25.
    const Case cases[] = {
        {L"100", L"100.0", 6, 0}, {L"25", L"100", 6, -1}, {L"12a", L"12", 4, 0},
        {L"10", L"9", 2, -1},     {L"100", L"25", 1, -1}, {L"b", L"a", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.a) + " " + host::ToUtf8(c.b));
        const int result = Report_CompareValues(c.a, c.b, c.type);
        // Only the sign of the result counts, so it is brought down to -1, 0 or 1 first.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
}

TEST_F(TakeOffTest, PartsDifferingOnlyInQuantityAttributesShareALine)
{
    const Attributes base{{L"S120", L"50"}, {L"S304", L"1000"}, {L"S401", L"0"}, {L"S402", L"0"},
                          {L"S002", L"a"}, {L"S390", L"0"}};
    const host::ObjectId owner = Part(L"KK-P", 0, base);
    struct Case { const char* what; const wchar_t* name; Attributes attributes; bool alike; };
    // The first case changes S304, S401, S402, S002 and S390 together and is still alike. One
    // entry more separates two parts even when its value is empty, and the part name takes part in
    // the comparison too.
    const Case cases[] = {
        {"other lengths and levels", L"KK-P",
         {{L"S120", L"50"}, {L"S304", L"7"}, {L"S401", L"9"}, {L"S402", L"1"}, {L"S002", L"b"},
          {L"S390", L"5"}}, true},
        {"another size", L"KK-P",
         {{L"S120", L"65"}, {L"S304", L"1000"}, {L"S401", L"0"}, {L"S402", L"0"}, {L"S002", L"a"},
          {L"S390", L"0"}}, false},
        {"one entry more", L"KK-P",
         {{L"S120", L"50"}, {L"S304", L"1000"}, {L"S401", L"0"}, {L"S402", L"0"}, {L"S002", L"a"},
          {L"S390", L"0"}, {L"S315", L""}}, false},
        {"another part name", L"KK-Q", base, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId other = Part(c.name, 0, c.attributes);
        CAttributeData attributes;
        host::StringList entries;
        ASSERT_EQ(attributes.GetExtensionElementData(other, entries), 0);
        EXPECT_EQ(Report_SameAttributes(owner, entries), c.alike);
    }
}

TEST_F(TakeOffTest, PipeLinesMeasureSlopeAndStockPieces)
{
    struct Case { const char* what; Attributes attributes; int mode; double quantity; int count; };
    // A part with a stock length S403 is counted in pieces, rounded up, and its quantity stays 0:
    // 8500 / 4000 = 2.125 makes 3, while 8000 / 4000 makes exactly 2. Without one the length is
    // the quantity, stretched by the slope: 1000 / cos 45° = 1414.2136. A count of 0 here means
    // that the count is not checked.
    const Case cases[] = {
        {"slope 1 adds 1000 / cos 45", {{L"S304", L"1000"}, {L"S402", L"1"}}, 1, 1414.2136, 0},
        {"slope 0.001 is level", {{L"S304", L"1000"}, {L"S402", L"0.001"}}, 1, 1000, 0},
        {"8500 of 4000 stock is 3 pieces", {{L"S304", L"8500"}, {L"S403", L"4000"}}, 1, 0, 3},
        {"8000 of 4000 stock is 2 pieces", {{L"S304", L"8000"}, {L"S403", L"4000"}}, 1, 0, 2},
        {"5500 of 5500 is one piece", {{L"S304", L"5500"}, {L"S403", L"5500"}}, 1, 0, 1},
        {"5501 of 5500 is two", {{L"S304", L"5501"}, {L"S403", L"5500"}}, 1, 0, 2},
        {"a stock length under 1 counts once", {{L"S304", L"5501"}, {L"S403", L"0.5"}}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Attributes attributes = c.attributes;
        attributes.push_back({L"S120", L"50"});
        // SNAM is the name looked up in the P010.csv that SetUp writes.
        attributes.push_back({L"SNAM", L"配管"});
        QuantityItems items;
        ASSERT_EQ(Report_AddPipeItem(items, Part(L"RT-P", 1, attributes), L"P010", c.mode), 0);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_NEAR(items[0]->quantity, c.quantity, 0.001);
        if (c.count > 0)
            EXPECT_EQ(items[0]->count, c.count);
    }
    EXPECT_NE(LogText().find(L"-Warning- 定尺寸法[0.5]"), std::wstring::npos) << host::ToUtf8(LogText());
}

// A length or end point that is no number (a damaged attribute, 1e999 read as infinity) counts
// no length and says so in the log; a length the ends can repair is repaired.
TEST_F(TakeOffTest, LengthsThatAreNoNumberMeasureNothing)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Case { const char* what; host::Point3d end; double length; double measured; };
    // A length that cannot be used is measured again between the ends, so the infinite one comes
    // back as 1000. Where an end is no number either, nothing is left to measure and the result is
    // 0.
    const Case cases[] = {
        {"an infinite length between real ends", {1000, 0, 0}, kInf, 1000},
        {"an end at NaN", {kNan, 0, 0}, 999999999, 0},
        {"an end at infinity", {0, kInf, 0}, 999999999, 0},
        {"a NaN length between NaN ends", {kNan, kNan, 0}, kNan, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId pipe =
            builder->Piece(L"RT-P", {0, 0, 0}, c.end, 1, {{L"S304", L"999999999"}});
        // Compared exactly: NaN equals nothing, so a NaN that slipped through would fail here.
        EXPECT_EQ(Report_RepairLength(c.length, pipe), c.measured);
    }
    EXPECT_NE(LogText().find(L"を測れないため0とします"), std::wstring::npos)
        << host::ToUtf8(LogText());
    // An infinite or NaN length gives no pieces, as it has no piece count that fits a whole
    // number.
    EXPECT_EQ(Report_StockPieces(kInf, L"4000"), 0);
    EXPECT_EQ(Report_StockPieces(kNan, L"4000"), 0);
    // Here the length is good and the stock length is not: the pipe still counts as one piece,
    // where 8000 divided by infinity would have made it vanish.
    EXPECT_EQ(Report_StockPieces(8000, L"1e999"), 1);
    EXPECT_NE(LogText().find(L"定尺寸法[1e999]が数値ではないため1本として数えます"),
              std::wstring::npos);
}

TEST_F(TakeOffTest, DuctsAndRacksFollowTheirWorkedExamples)
{
    EXPECT_DOUBLE_EQ(Report_PlateThickness(450, 450, L"SM"), 0.8);
    EXPECT_DOUBLE_EQ(Report_PlateThickness(1200, 300, L"SM"), 1.2);
    EXPECT_DOUBLE_EQ(Report_PlateThickness(500, 300, L"GI"), 0.6);
    QuantityItems ducts;
    const Attributes square{{L"S016", L"kaku"}, {L"S121", L"500"}, {L"S122", L"300"},
                            {L"S304", L"2000"}, {L"SNAM", L"角ダクト"}};
    ASSERT_EQ(Report_AddDuctItem(ducts, Part(L"RT-D", 2, square), L"D010", 1, 1), 0);
    ASSERT_EQ(ducts.size(), 1u);
    // The perimeter 2 x (500 + 300) is 1600 mm, or 1.6 m; times the length of 2000 mm that gives
    // 3200.
    EXPECT_DOUBLE_EQ(ducts[0]->quantity, 3200);
    // The same thickness as checked above for a 500 by 300 plate.
    EXPECT_EQ(ducts[0]->columns[1][0], L"0.6");
    EXPECT_EQ(ducts[0]->unit, L"㎡");
    ASSERT_EQ(Report_AddDuctItem(ducts, Part(L"RT-D", 2, square), L"D010", 1, 1), 0);
    ASSERT_EQ(ducts.size(), 1u) << "an alike duct adds its area";
    EXPECT_DOUBLE_EQ(ducts[0]->quantity, 6400);
    QuantityItems racks;
    ASSERT_EQ(Report_AddRackItem(racks,
                                 Part(L"RT-R", 4, {{L"S121", L"300"}, {L"S122", L"100"},
                                                   {L"S304", L"1500"}, {L"SNAM", L"ラック"}}),
                                 L"R010", 1),
              0);
    // The sides are written with one decimal, while a duct's thickness above takes its own form.
    EXPECT_EQ(racks[0]->columns[1][0], L"300.0x100.0");
    EXPECT_DOUBLE_EQ(racks[0]->quantity, 1500);
}

TEST_F(TakeOffTest, ARiserIsAsLongAsItsNeighboursAndTheFloorSay)
{
    TakeOff().floorHeightMm = 3000;
    // S401 is the level of a part. The riser stands between the two in the group, and its own S304
    // of 0 is not used: 3500 - 1000 = 2500.
    const host::ObjectId lower = builder->PartAt(L"KK-A", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S401", L"1000"}});
    const host::ObjectId upper = builder->PartAt(L"KK-B", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S401", L"3500"}});
    const host::ObjectId riser = builder->PartAt(L"RBS-1", {0, 0, 0}, {{0, 0, 0}}, 1, {{L"S304", L"0"}});
    (void)builder->Group(L"*", {lower, riser, upper});
    EXPECT_DOUBLE_EQ(Report_RiserLength(riser), 2500) << "two neighbours: their level difference";

    // The following parts lie at other points and in other groups, so the first riser's neighbours
    // cannot be taken for theirs.
    const host::ObjectId one = builder->PartAt(L"KK-C", {50, 0, 0}, {{50, 0, 0}}, 1, {{L"S401", L"3500"}});
    const host::ObjectId rising = builder->PartAt(
        L"RBS-2", {50, 0, 0}, {{50, 0, 0}}, 1, {{L"S304", L"+"}, {L"S401", L"500"}});
    (void)builder->Group(L"*", {one, rising});
    EXPECT_DOUBLE_EQ(Report_RiserLength(rising), 2500) << "one neighbour above the floor";

    const host::ObjectId alone = builder->PartAt(L"RBS-3", {90, 0, 0}, {{90, 0, 0}}, 1, {{L"S304", L"0"}});
    EXPECT_DOUBLE_EQ(Report_RiserLength(alone), 3000) << "no neighbour: the floor height";
    // With no neighbour and no floor height there is nothing to measure by, and the length is 0
    // rather than an error.
    TakeOff().floorHeightMm = 0;
    EXPECT_DOUBLE_EQ(Report_RiserLength(alone), 0);
    EXPECT_DOUBLE_EQ(Report_RiserLength(builder->PartAt(L"RBSL-1", {9, 0, 0}, {}, 1, {})), 0);
}

TEST_F(TakeOffTest, InsulationAndJointsGetTheirOwnLines)
{
    MidGroups groups;
    // S475, the insulation, has to stay the last entry, because the part without insulation is
    // made by changing back().
    const Attributes duct{{L"S016", L"KAKU"}, {L"S121", L"500"}, {L"S122", L"300"},
                          {L"S304", L"2000"}, {L"S502", L"A010"}, {L"S475", L"GW25"}};
    ASSERT_EQ(Report_AddInsulation(groups, Part(L"RT-D", 2, duct), 1), 0);
    ASSERT_EQ(Report_AddInsulation(groups, Part(L"RT-D", 2, duct), 1), 0);
    Attributes none = duct;
    none.back().second = L"－";
    // A full-width dash means no insulation. The call still returns 0 and adds no line, which the
    // sum below confirms.
    ASSERT_EQ(Report_AddInsulation(groups, Part(L"RT-D", 2, none), 1), 0);
    ASSERT_EQ(groups.size(), 1u);
    // The ducts carry the code A010, yet their insulation is filed under A999. Neither code is in
    // the fixture's name table, so the group's name comes from the rule itself.
    EXPECT_EQ(groups[0]->code, L"A999");
    EXPECT_EQ(groups[0]->name, L"断熱工事");
    ASSERT_EQ(groups[0]->items.size(), 1u);
    EXPECT_DOUBLE_EQ(groups[0]->items[0]->quantity, 6400) << "two ducts summed";

    TakeOff().midNames.push_back({L"R010", L"ケーブルラック"});
    MidGroups joints;
    // Blanks separate the sizes in SSP1: the double blank becomes a single x and the one at the
    // end is dropped.
    ASSERT_EQ(Report_AddJoint(joints, Part(L"RBL-R", 4, {{L"SSP1", L"25  20 "}, {L"S502", L"R010"},
                                                         {L"SNAM", L"ラック継手"}})),
              0);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->items[0]->columns[1][0], L"25x20");
    const Attributes elbow{{L"SSP1", L"50"}, {L"S502", L"P010"}, {L"SNAM", L"エルボ"}};
    ASSERT_EQ(Report_AddJoint(joints, Part(L"RBL-E", 1, elbow)), 0);
    ASSERT_EQ(Report_AddJoint(joints, Part(L"RBL-E", 1, elbow)), 0);
    ASSERT_EQ(joints.size(), 2u);
    // The rack joint came first, but P010 sorts before R010, so the elbows' group takes place 0
    // and the rack group moves back. No separate sort is called.
    EXPECT_EQ(joints[0]->code, L"P010") << "a group sorting first is inserted before";
    EXPECT_EQ(joints[0]->items[0]->count, 2);
}

TEST_F(TakeOffTest, WiringPiecesBookWiresAndConduits)
{
    TakeOff().wireKinds = {{L"電線", L"IV"}};
    struct Case { const char* what; Attributes attributes; std::vector<std::wstring> texts; };
    // A missing or empty MW attribute ends the list, so MW03 is not reached when MW02 is absent. A
    // pair of marks with nothing between them is skipped and the list goes on. Of a marked text
    // the part between the marks counts: a!IV1.6!b gives IV1.6.
    const Case cases[] = {
        {"no texts: the empty first one", {}, {L""}},
        {"an empty MW02 ends the list", {{L"S002", L"IV2.0x2"}, {L"MW03", L"IV5.5"}}, {L"IV2.0x2"}},
        {"an empty marked part is skipped",
         {{L"S002", L"IV2.0"}, {L"MW02", L"!!"}, {L"MW03", L"a!IV1.6!b"}},
         {L"IV2.0", L"IV1.6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Report_WireTexts(Part(L"RT-W", 3, c.attributes)), c.texts);
    }
    MidGroups groups;
    // The piece has no wire text at all and still gets a line, under the general name, so its
    // length is not lost.
    ASSERT_EQ(Report_AddWiringPiece(groups, Part(L"RT-W", 3, {{L"S304", L"1000"}, {L"S390", L"200"},
                                                                {L"S502", L"E010"}}),
                                    1),
              0);
    ASSERT_EQ(groups.size(), 1u);
    ASSERT_EQ(groups[0]->items.size(), 1u);
    EXPECT_EQ(groups[0]->items[0]->name, L"電線又はケーブル");
    EXPECT_DOUBLE_EQ(groups[0]->items[0]->quantity, 1200) << "S304 + S390";

    MidGroups bends;
    // The conduit in brackets, E31, is what a bend books: the part's code is E010, but its line
    // goes to the conduit group E040.
    const Attributes bend{{L"S002", L"IV2.0x3(E31)"}, {L"S502", L"E010"}};
    EXPECT_EQ(Report_AddWiringPart(bends, Part(L"RBL-W", 3, bend)), 0);
    EXPECT_EQ(Report_AddWiringPart(bends, Part(L"RBL-W", 3, bend)), 0);
    // Without S502 the part is refused with 1 and books nothing, so the one line keeps the count
    // 2.
    EXPECT_EQ(Report_AddWiringPart(bends, Part(L"RBL-W", 3, {{L"S002", L"IV2.0(E25)"}})), 1);
    ASSERT_EQ(bends.size(), 1u);
    EXPECT_EQ(bends[0]->code, L"E040");
    ASSERT_EQ(bends[0]->items.size(), 1u);
    EXPECT_EQ(bends[0]->items[0]->count, 2);
}

TEST_F(TakeOffTest, DefinitionRowsNameAndFillTheLines)
{
    // Fourteen fields: name, sort order and unit, then eleven ids. Slots 2 to 9 take eight of
    // them, A1 to A8, so A9 to A11 are not shown although the part has a value for A9.
    WriteFile("D010.csv", "# comment\n角ダクト|5|㎡|A1|A2|A3|A4|A5|A6|A7|A8|A9|A10|A11\n");
    TakeOff().attributeParameters = {{L"A1", L"x", L"early"}, {L"A1", L"x", L"later"}};
    Attributes attributes{{L"SNAM", L"角ダクト"}, {L"A1", L"x"}, {L"A9", L"ninth"}};
    const host::ObjectId part = Part(L"RT-D", 2, attributes);
    StQuantityItem line;
    ASSERT_EQ(Report_FillFromDefinition(line, part, L"D010", 2), 0);
    EXPECT_EQ(line.sortOrder, 5);
    EXPECT_EQ(line.unit, L"㎡");
    // Row 0 of the columns holds the attribute ids, row 1 the values at the same slots.
    EXPECT_EQ(line.columns[0][2], L"A1");
    EXPECT_EQ(line.columns[0][9], L"A8") << "14 columns fill slots 2 to 9";
    EXPECT_EQ(line.columns[1][2], L"x") << "a type-1 value stays raw";
    std::wstring text;
    // Blanks around the id are ignored in the look-up.
    EXPECT_EQ(Report_LookupParamText(L" A1 ", L"x", text), 0);
    EXPECT_EQ(text, L"later") << "the later row wins";

    StQuantityItem missing;
    const host::ObjectId unknown = Part(L"KK-X", 0, {{L"SNAM", L"不明"}});
    EXPECT_EQ(Report_FillFromDefinition(missing, unknown, L"D010", 1), 1);
    // A part without a definition row reports 1 and is sorted behind the defined ones with 9999,
    // and the log says which name was missing.
    EXPECT_EQ(missing.sortOrder, 9999);
    EXPECT_EQ(Report_FillFromDefinition(missing, unknown, L"..\\D010", 1), 1)
        << "a code naming another folder is no readable file";
    EXPECT_NE(LogText().find(L"積算名称[不明]が部材別出力項目定義ファイルに登録されていません。"),
              std::wstring::npos);
}

// A sort order that is no whole number would move the line ("1e999" reads as 1, "nan" as 0): the
// row is refused as one not in the file, sorted last, and the log names the file and line.
TEST_F(TakeOffTest, ADefinitionRowWithoutAWholeSortOrderIsRefusedWithItsLine)
{
    struct Case { const char* order; int sortOrder; bool refused; };
    // Blanks around the number are allowed, a negative order is kept, and an empty field counts as
    // 0. 12abc and 1.5 begin with a number but are refused, as is 99999999999, which does not fit
    // an int.
    const Case cases[] = {
        {"1e999", 9999, true}, {"nan", 9999, true}, {"inf", 9999, true}, {"abc", 9999, true},
        {"12abc", 9999, true}, {"1.5", 9999, true}, {"99999999999", 9999, true},
        {" 7 ", 7, false}, {"-3", -3, false}, {"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // The file is written again under the same path, and the kept rows of the previous case
        // would be used in its place.
        TakeOff().definitionFiles.clear();  // the run's cache of the file
        // A message left by an earlier case would make an accepted row look refused.
        std::filesystem::remove(Root() / "takeoff.log");
        WriteFile("Q010.csv", std::string("# comment\n他|1|m\n配管|") + c.order + "|m|S120\n");
        const host::ObjectId part = Part(L"RT-P", 1, {{L"SNAM", L"配管"}, {L"S120", L"50"}});
        StQuantityItem line;
        EXPECT_EQ(Report_FillFromDefinition(line, part, L"Q010", 0), c.refused ? 1 : 0);
        EXPECT_EQ(line.sortOrder, c.sortOrder);
        const std::wstring said = host::FromUtf8(std::string("Q010.csv:3: 表示順[") +
                                                 c.order + "]が整数ではありません");
        EXPECT_EQ(LogText().find(said) != std::wstring::npos, c.refused) << host::ToUtf8(LogText());
    }
}

TEST_F(TakeOffTest, LoadingFailsOnACodeTableOfCommentsOnly)
{
    const std::filesystem::path standard = Root() / "Standard";
    std::filesystem::create_directories(standard);
    std::ofstream(standard / "属性IDパラメータ.csv") << "S501|E|電気\n";
    std::ofstream(standard / "属性IDタイトル.csv") << "S120|径|mm\n";
    // A table with no rows counts as one that cannot be read. It is read after the two tables of
    // the standard folder and before the wiring tables, so loading ends here and the absence of
    // those goes unnoticed.
    std::ofstream(folder / "中分類名称コードテーブル.csv") << "# only comments\n";
    std::ofstream settings(Root() / "kxce.ini");
    settings << "[環境設定]\n標準部品=" << standard.string() << "\n集計=" << folder.string() << "\n";
    // Closed before loading; until then the text may still be in the stream's buffer.
    settings.close();
    KXCE_INIFILE = host::PathToText(Root() / "kxce.ini");
    EXPECT_EQ(Report_LoadSettings(), 1);
    EXPECT_NE(LogText().find(L"-Error- 定義ファイル["), std::wstring::npos);
    EXPECT_NE(LogText().find(L"中分類名称コードテーブル.csv]の読み込みに失敗しました。"),
              std::wstring::npos);
    // the box that ends the run shows the same message
    EXPECT_NE(tarvo::TakeOff().partProblem.find(L"中分類名称コードテーブル.csv]の読み込みに"),
              std::wstring::npos);
}

// A code table cut short or with a field removed would leave its parts untallied without a word
// of the table: the loading stops, and the log and the box name the file and line.
TEST_F(TakeOffTest, ACodeTableRowWithoutItsNameOrCutShortStopsTheLoadingWithItsLine)
{
    struct Case {
        const char* table;
        const char* said;
    };
    const Case cases[] = {
        {"# codes\nP010|配管\nE010|電線\n", nullptr},
        {"P010|配管\nE010|電線\nK010|機器", ":3: 最後の行に行末がありません"},  // cut in a row
        {"P010|配管\nE010\nK010|機器\n", ":2: 項目が1個です。中分類コード|名称の2項目"},
        {"# codes\nP010|配管\nE0", ":3: 項目が1個です。"},  // cut inside the code
    };
    const std::filesystem::path standard = Root() / "Standard";
    std::filesystem::create_directories(standard);
    std::ofstream(standard / "属性IDパラメータ.csv") << "S501|E|電気\n";
    std::ofstream(standard / "属性IDタイトル.csv") << "S120|径|mm\n";
    // The two wiring tables are there so that the good table can load with 0 and a failure can
    // only come from the table under test.
    std::ofstream(folder / "電線種別.csv") << "電線|IV\n";
    std::ofstream(folder / "管路材名称.csv") << "E|電線管\n";
    std::ofstream settings(Root() / "kxce.ini");
    settings << "[環境設定]\n標準部品=" << standard.string() << "\n集計=" << folder.string()
             << "\n";
    settings.close();
    KXCE_INIFILE = host::PathToText(Root() / "kxce.ini");
    const std::wstring table = host::PathToText(folder) + L"\\中分類名称コードテーブル.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // A fresh log for each case, so that a message found belongs to this loading.
        std::filesystem::remove(Root() / "takeoff.log");
        std::ofstream(folder / "中分類名称コードテーブル.csv") << c.table;
        std::wstring name;
        if (c.said == nullptr) {
            ASSERT_EQ(Report_LoadSettings(), 0) << host::ToUtf8(LogText());
            EXPECT_EQ(Report_LookupMidName(L"E010", name), 0);
            EXPECT_EQ(name, L"電線");
            continue;
        }
        EXPECT_EQ(Report_LoadSettings(), 1);
        const std::wstring said = table + host::FromUtf8(c.said);
        EXPECT_NE(LogText().find(said), std::wstring::npos) << host::ToUtf8(LogText());
        EXPECT_NE(tarvo::TakeOff().partProblem.find(said), std::wstring::npos)
            << "the box that ends the run names the table and line";
        // P010 stands in a sound row in these cases and was loaded by the first one; neither the
        // rows before the bad one nor those of an earlier loading may remain.
        EXPECT_NE(Report_LookupMidName(L"P010", name), 0) << "no part of the table is kept";
    }
}

TEST_F(TakeOffTest, WiringTablesTheReportFolderLacksComeFromTheSystemFolder)
{
    const std::filesystem::path standard = Root() / "Standard", system = Root() / "System";
    std::filesystem::create_directories(standard);
    std::filesystem::create_directories(system);
    std::ofstream(standard / "属性IDパラメータ.csv") << "S501|E|電気\n";
    std::ofstream(standard / "属性IDタイトル.csv") << "S120|径|mm\n";
    std::ofstream(folder / "中分類名称コードテーブル.csv") << "E010|電線\n";
    // The conduit table lies in both folders under different names, so the name found tells which
    // file was read; the wire kinds lie in the system folder alone.
    std::ofstream(folder / "管路材名称.csv") << "E|報告の電線管\n";
    std::ofstream(system / "電線種別.csv") << "電線|IV\n";
    std::ofstream(system / "管路材名称.csv") << "E|システムの電線管\n";
    std::ofstream settings(Root() / "kxce.ini");
    settings << "[環境設定]\nｼｽﾃﾑ=" << system.string() << "\n標準部品=" << standard.string()
             << "\n集計=" << folder.string() << "\n";
    settings.close();
    KXCE_INIFILE = host::PathToText(Root() / "kxce.ini");
    ASSERT_EQ(Report_LoadSettings(), 0) << host::ToUtf8(LogText());
    std::wstring name;
    EXPECT_EQ(Report_LookupWireKind(L"IV", name), 0);
    EXPECT_EQ(name, L"電線") << "the system folder's wire kinds";
    EXPECT_EQ(Report_LookupConduitName(L"E", name), 0);
    EXPECT_EQ(name, L"報告の電線管") << "the report folder's own table comes first";

    // The next loading reads the files again, so the table loaded a moment ago does not hide the
    // one removed.
    std::filesystem::remove(system / "電線種別.csv");
    EXPECT_EQ(Report_LoadSettings(), 1) << "a table in neither folder fails the loading";
    EXPECT_NE(LogText().find(host::PathToText(folder) + L"\\電線種別.csv]の読み込みに失敗しました。"),
              std::wstring::npos)
        << "the message names the report folder's path" << host::ToUtf8(LogText());
}

TEST_F(TakeOffTest, TheReportQuotesOnlyFieldsThatNeedIt)
{
    EXPECT_EQ(Report_CsvField(L"plain"), L"plain");
    EXPECT_EQ(Report_CsvField(L"a,b"), L"\"a,b\"");
    // A quote inside the field is doubled and the whole is put in quotes; a line break stays as it
    // is within them.
    EXPECT_EQ(Report_CsvField(L"say \"x\""), L"\"say \"\"x\"\"\"");
    EXPECT_EQ(Report_CsvField(L"two\nlines"), L"\"two\nlines\"");
}

TEST_F(TakeOffTest, PathsOfTheLogAndTheProposedReport)
{
    struct Case { const wchar_t* in; const wchar_t* log; };
    // The ending is matched with its case, so .CSV stays and .log is appended. In the last two the
    // folder is itself called x.csv and must not be touched.
    const Case cases[] = {{L"a\\b.csv", L"a\\b.log"}, {L"a\\b.CSV", L"a\\b.CSV.log"},
                          {L"x.csv\\b.csv", L"x.csv\\b.log"}, {L"x.csv\\b", L"x.csv\\b.log"}};
    for (const Case& c : cases)
        EXPECT_EQ(TakeOffLogPath(c.in), c.log) << host::ToUtf8(c.in);
    EXPECT_EQ(Report_DefaultReportName(L"plans\\a.dwg"), L"plans\\a");
    // Only a dot after the last separator starts an ending; the one in the folder v1.2 does not.
    EXPECT_EQ(Report_DefaultReportName(L"v1.2\\a.dxf"), L"v1.2\\a");
    EXPECT_EQ(Report_DefaultReportName(L"v1.2\\drawing"), L"v1.2\\drawing");
}

TEST_F(TakeOffTest, GatheringSkipsExcludedPartsAndOrdersTheLines)
{
    TakeOff().attributeParameters = {{L"S501", L"P1", L"衛生"}};
    // S304 is kept last, because the second pump is made by changing back(). Two lengths, one
    // line: the report shows the count 2.
    const Attributes pump{{L"S501", L"P1"}, {L"S502", L"K010"}, {L"SNAM", L"ポンプ"},
                          {L"S120", L"40"}, {L"S304", L"1"}};
    Attributes otherLength = pump;
    otherLength.back().second = L"2";
    for (const Attributes& a : {pump, otherLength})
        ASSERT_EQ(Report_AddToArea(Part(L"KK-PUMP", 0, a)), 0);
    // K010.csv has no row for this name. The part is still reported, without a unit and after the
    // pump, whose order 20 is below 9999.
    ASSERT_EQ(Report_AddToArea(Part(L"KK-FAN", 0, {{L"S501", L"P1"}, {L"S502", L"K010"},
                                                   {L"SNAM", L"送風機"}})),
              0);
    // A wrong S501 alone brings a warning; it is the unknown middle classification in S502 that
    // makes the part fail with 1.
    ASSERT_EQ(Report_AddToArea(Part(L"KK-X", 0, {{L"S501", L"X01"}, {L"S502", L"Q999"},
                                                 {L"SNAM", L"謎"}})),
              1);
    // Either sign is enough: the code Z999, or a part name such as KUKAKU-1 with no attributes at
    // all.
    EXPECT_TRUE(Report_IsExcluded(Part(L"KK-Z", 0, {{L"S502", L"Z999"}}), L"KK-Z"));
    EXPECT_TRUE(Report_IsExcluded(Part(L"KUKAKU-1", 0, {}), L"KUKAKU-1"));
    // Sorted before the text is made, which takes the lines as they stand.
    Report_SortAll();
    const std::wstring csv = Report_CsvText(L"r.csv");
    // The title table is empty here, so size 40 appears without a unit text. The text has plain
    // line feeds at this stage.
    EXPECT_EQ(csv,
              L"r.csv\n\n\n[1],,衛生\n,,(機器)\n,,ポンプ,,40,,,,,台,2,\n,,送風機,,,,,,,,1,\n")
        << host::ToUtf8(csv);
    const std::wstring log = LogText();
    EXPECT_NE(log.find(L"-Warning- 工事区分コード[X01]が適切ではありません"), std::wstring::npos);
    EXPECT_NE(log.find(L"-Error- 中分類コード=[Q999]が定義ファイルに定義されていません。"),
              std::wstring::npos);
    ASSERT_EQ(ReportAreaList().size(), 1u);
    EXPECT_TRUE(ReportAreaList()[0]->categories[3].empty()) << "the failed part leaves no entry";
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

std::string TakeOffReportBytes(const std::filesystem::path& path)
{
    // Read in binary, so a difference in line ends alone would show too.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(TakeOffTest, TheCachesChangeNoByteOfTheReport)
{
    TakeOff().attributeParameters = {{L"S501", L"P1", L"衛生"}};
    // Two areas in turn, two pump sizes, one pump name without a definition row, and pipes from
    // 1000 to 6000 on a stock length of 4000, so that shared lines, new lines and refused look-ups
    // all occur in one report.
    for (int i = 0; i < 6; ++i) {
        const std::wstring area = i % 2 == 0 ? L"A棟" : L"B棟";
        (void)Part(L"KK-PUMP", 0, {{L"S966", area}, {L"S501", L"P1"}, {L"S502", L"K010"},
                                   {L"SNAM", i == 5 ? L"謎のポンプ" : L"ポンプ"},
                                   {L"S120", std::to_wstring(40 + 10 * (i % 2))},
                                   {L"S304", std::to_wstring(i)}, {L"S315", L"a,b"}});
        (void)Part(L"RT-PIPE", 1, {{L"S966", area}, {L"S501", L"P1"}, {L"S502", L"P010"},
                                   {L"SNAM", L"配管"}, {L"S120", L"50"},
                                   {L"S304", std::to_wstring(1000 * (i + 1))}, {L"S403", L"4000"}});
    }
    // A code whose definition file is missing: error 691 for each of its parts, cached or not.
    (void)Part(L"KK-FAN", 0, {{L"S501", L"P1"}, {L"S502", L"D010"}, {L"SNAM", L"送風機"}});

    const std::filesystem::path report = Root() / "takeoff.csv";
    TakeOff().useCaches = true;
    ASSERT_EQ(Report_Gather(host::PathToText(report)), 0);
    const std::string cached = TakeOffReportBytes(report);
    // K010, P010 and D010: the missing file is remembered as unreadable too, and is not tried
    // again for a later part.
    EXPECT_EQ(TakeOff().definitionFiles.size(), 3u) << "each definition file read once";
    // Emptied by hand, so that finding the list empty after the second run shows that run added
    // nothing.
    TakeOff().definitionFiles.clear();
    TakeOff().useCaches = false;
    // The same path as before, because the report begins with its own path; the first result has
    // already been read into memory.
    ASSERT_EQ(Report_Gather(host::PathToText(report)), 0);
    const std::string uncached = TakeOffReportBytes(report);
    EXPECT_TRUE(TakeOff().definitionFiles.empty()) << "nothing kept without the caches";

    ASSERT_GT(cached.size(), 100u);
    EXPECT_EQ(cached, uncached);
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// The parts' records are kept for one run only: a part changed between two runs counts with its
// new attributes in the second.
TEST_F(TakeOffTest, EachRunReadsThePartsAsTheyStandThen)
{
    TakeOff().attributeParameters = {{L"S501", L"P1", L"衛生"}};
    const host::ObjectId pipe =
        Part(L"RT-PIPE", 1, {{L"S966", L"A棟"}, {L"S501", L"P1"}, {L"S502", L"P010"},
                             {L"SNAM", L"配管"}, {L"S120", L"50"}, {L"S304", L"1000"},
                             {L"S403", L"4000"}});
    (void)Part(L"RT-PIPE", 1, {{L"S966", L"A棟"}, {L"S501", L"P1"}, {L"S502", L"P010"},
                               {L"SNAM", L"配管"}, {L"S120", L"50"}, {L"S304", L"2000"},
                               {L"S403", L"4000"}});
    const std::filesystem::path report = Root() / "takeoff.csv";
    TakeOff().useCaches = true;
    ASSERT_EQ(Report_Gather(host::PathToText(report)), 0);
    const std::string first = TakeOffReportBytes(report);
    // Were the records kept, the second run would still see size 50.
    EXPECT_TRUE(TakeOff().partRecords.empty() && TakeOff().ownerEntries.empty())
        << "nothing of the parts is kept after the run";

    CAttributeData attributes;
    host::StringList elements;
    ASSERT_EQ(attributes.GetExtensionElementData(pipe, elements), 0);
    // Changes the value in the elements just read; the drawing has the new size only after they
    // are written back.
    ASSERT_EQ(attributes.SetAtAtt(&elements, L"S120|", L"80"), 0);
    ASSERT_EQ(hostutil::WriteXDataStrings(pipe, kxcomn::kAttributeApp, elements),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(Report_Gather(host::PathToText(report)), 0);
    const std::string second = TakeOffReportBytes(report);
    // The third run reads everything afresh and is the measure for the second, which had the
    // caches on.
    TakeOff().useCaches = false;
    ASSERT_EQ(Report_Gather(host::PathToText(report)), 0);
    EXPECT_NE(first, second) << "the changed size makes a line of its own";
    EXPECT_EQ(second, TakeOffReportBytes(report));
}

}  // namespace
}  // namespace tarvo::testing
