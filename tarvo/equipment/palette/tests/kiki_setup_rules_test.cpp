// The palette's set-up, opener, layout and record rules that need no window.
#include "tarvo/equipment/palette/kiki_layout.h"
#include "tarvo/equipment/palette/kiki_openers.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/kiki_setup_values.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace tarvo::equipment {
namespace {

// The number is read from behind the label up to the next blank, so the blank is part of the
// format: a text that ends right after its digits yields 0.
TEST(KikiSetupRules, ThePartDescriptionGivesScaleAndHeightUpToTheNextBlank)
{
    const std::wstring text = L"倍率：50 高さ：2400 ";
    EXPECT_DOUBLE_EQ(LabelledNumber(text, L"倍率："), 50);
    EXPECT_DOUBLE_EQ(LabelledNumber(text, L"高さ："), 2400);
    EXPECT_DOUBLE_EQ(LabelledNumber(L"倍率：50 高さ：2400", L"高さ："), 0)
        << "without the blank after it the last number reads 0";
    // A label that does not occur also reads 0, so a caller cannot tell a missing label from a
    // written zero.
    EXPECT_DOUBLE_EQ(LabelledNumber(L"ポンプ", L"倍率："), 0);
}

TEST(KikiSetupRules, AnSsclListIsReadFromItsEndByTheDrawingScale)
{
    struct Case {
        const wchar_t* list;
        double drawingScale, scale;
    };
    // Positions are counted from the end of the list, so it may grow at its front without moving
    // the entries. For drawing scale 100 the fifth from the end of these seven numbers is the
    // third, 2; for 10 it is the last, 10. A drawing scale that has no position falls back to the
    // first number, and an empty list gives 1.
    const Case cases[] = {
        {L"1,1,2,2,5,5,10", 100, 2},  // the fifth from the end
        {L"1,1,2,2,5,5,10", 300, 1},  // the seventh from the end is the first
        {L"1,1,2,2,5,5,10", 150, 1},  // not a listed drawing scale
        {L"1,1,2,2,5,5,10", 10, 10},
        {L"3,4/6", 50, 3},            // too short: its first number; the family is no scale
        {L"", 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.list));
        EXPECT_DOUBLE_EQ(ScaleFromList(c.list, c.drawingScale), c.scale);
    }
}

TEST(KikiSetupRules, TheOperationComesFromThePartTableElseTheRememberedOne)
{
    // A remembered index outside the list, on either side, falls back to the first operation.
    EXPECT_EQ(KeptOperationIndex(7), 0);
    EXPECT_EQ(KeptOperationIndex(-1), 0);
    // Index and code are not the same number: code 1 has no index, so from index 1 on the code is
    // one higher, as 1 gives 2 and 5 gives 6.
    EXPECT_EQ(OperationCodeOf(0), 0);
    EXPECT_EQ(OperationCodeOf(1), 2);
    EXPECT_EQ(OperationCodeOf(5), 6);
    // This is the reverse way: code 3 in the table is index 2.
    EXPECT_EQ(OperationIndexForTable(L"3", L"", 0), 2);
    EXPECT_EQ(OperationIndexForTable(L"0", L"wall", 4), 1) << "SPLT 0, SPOS WALL in any case";
    EXPECT_EQ(OperationIndexForTable(L"", L"Wall", 4), 1) << "no SPLT counts as 0";
    EXPECT_EQ(OperationIndexForTable(L"0", L"floor", 4), 4);
    // The third argument is the remembered index. Code 9 matches no operation, so the remembered 3
    // stays, and WALL does not help because it counts with SPLT 0 or no SPLT.
    EXPECT_EQ(OperationIndexForTable(L"9", L"WALL", 3), 3);
}

TEST(KikiSetupRules, RoutePartFoldersFollowTheRouteKind)
{
    // One input serves the route kinds in turn, and each kind takes the levels it needs from it.
    // Fields set further down stay set for the checks after them, so the order of the checks
    // matters.
    RouteFolderInput in;
    in.standardParts = L"C:\\kx\\Parts";
    in.c1 = L"角ダクト";
    in.c2 = L"給気";
    in.s1 = L"一般";
    in.s2 = L"亜鉛鉄板";
    in.riser = true;
    // A duct riser uses the full depth: both classes, both further levels and the riser folder.
    EXPECT_EQ(RoutePartFolder(kRouteDuct, in),
              L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト\\給気\\一般\\亜鉛鉄板\\立管");
    EXPECT_EQ(RoutePartFolder(kRouteFlexDuct, in),
              L"C:\\kx\\Parts\\経路\\vez配管\\角ダクト\\給気\\亜鉛鉄板\\立管")
        << "a flexible-duct riser skips the first further level";
    EXPECT_EQ(RoutePartFolder(kRoutePipe, in), L"C:\\kx\\Parts\\経路\\配管\\角ダクト\\給気\\立管");
    EXPECT_EQ(RoutePartFolder(kRouteRackRiser, in),
              L"C:\\kx\\Parts\\経路\\配線\\角ダクト\\給気\\ｹｰﾌﾞﾙﾗｯｸ\\立管");
    in.riser = false;
    // With the bus duct flag set the same route kind goes to another folder and stops after the
    // two classes, without the further levels.
    in.busDuct = true;
    EXPECT_EQ(RoutePartFolder(kRouteDuct, in), L"C:\\kx\\Parts\\経路\\バスダクト\\角ダクト\\給気");
    in.linkText = L"3|a|b";
    EXPECT_EQ(RoutePartFolder(kRouteWiring, in), L"") << "fewer than four link fields";
    // Wiring ignores the classes and takes its levels from the link text: the first field is
    // skipped and the other three become folders. With three fields there is no complete path, so
    // the result is empty.
    in.linkText = L"3|a|b|c";
    EXPECT_EQ(RoutePartFolder(kRouteWiring, in), L"C:\\kx\\Parts\\経路\\配線\\a\\b\\c");
    // A route kind without a rule gives an empty path.
    EXPECT_EQ(RoutePartFolder(7, in), L"");
}

TEST(KikiSetupRules, TheFlexibleRiserSizeKeepsTheEarlierOneWithoutTheKey)
{
    // A stored 0 stands for the default size of 140. A missing key stays an empty optional, which
    // lets the caller tell it from 0 and leave the earlier size alone.
    EXPECT_EQ(SingleStandSize(std::wstring(L"0")), 140);
    EXPECT_EQ(SingleStandSize(std::wstring(L"200")), 200);
    EXPECT_EQ(SingleStandSize(std::nullopt), std::nullopt);
    // The first argument shows up twice, as the second field and as the digit behind LRDF, so the
    // two must stay in step.
    EXPECT_EQ(RackRiserLinkText(1, L"A", L"B"), L"4|1|4|LRDF1|A|B");
    EXPECT_EQ(RackRiserLinkText(0, L"A", L"B"), L"4|0|4|LRDF0|A|B");
}

// Returns a pointer into the given vector, or null when the id has no entry. The vector must
// outlive the pointer, which is why the tests keep each list in a local of its own.
const LayoutControlState* StateOf(const std::vector<LayoutControlState>& states, int id)
{
    for (const LayoutControlState& s : states)
        if (s.id == id)
            return &s;
    return nullptr;
}

TEST(KikiLayoutRules, ContactShowsTheOffsetInsteadOfTheDepthRow)
{
    const auto contact = LayoutControlStates(2);
    ASSERT_NE(StateOf(contact, kiki::kOffsetEdit), nullptr);
    EXPECT_TRUE(StateOf(contact, kiki::kOffsetEdit)->shown);
    // reset is an optional text: empty means that the control keeps what was typed, a value means
    // that it is overwritten. Mode 2 therefore leaves the offset alone but sets the hidden depth
    // pitch to 0.
    EXPECT_FALSE(StateOf(contact, kiki::kOffsetEdit)->reset) << "a typed offset stays";
    EXPECT_FALSE(StateOf(contact, kiki::kCountDepthEdit)->shown);
    EXPECT_FALSE(StateOf(contact, kiki::kPitchDepthEdit)->shown);
    EXPECT_EQ(StateOf(contact, kiki::kPitchDepthEdit)->reset, L"0");

    const auto batch = LayoutControlStates(4);
    EXPECT_FALSE(StateOf(batch, kiki::kOffsetEdit)->shown);
    EXPECT_FALSE(StateOf(batch, kiki::kOffsetEdit)->reset) << "一括 keeps a typed offset";
    EXPECT_TRUE(StateOf(batch, kiki::kCountDepthEdit)->enabled);

    // Mode 0 places one part, so the count is locked and forced back to 1, and unlike in mode 4
    // the offset is cleared to 0.
    const auto single = LayoutControlStates(0);
    EXPECT_FALSE(StateOf(single, kiki::kCountFrontEdit)->enabled);
    EXPECT_EQ(StateOf(single, kiki::kCountFrontEdit)->reset, L"1");
    EXPECT_EQ(StateOf(single, kiki::kOffsetEdit)->reset, L"0");
}

TEST(KikiLayoutRules, CopiesAreCentredOnTheSide)
{
    struct Case {
        int count;
        double pitch, side, first, pitchOut;
    };
    // A given pitch is kept and the row is centred: 3 copies at 600 span 1200, so the first sits
    // at 1500 - 600 = 900. With pitch 0 the side is shared out, 3000 / 3 = 1000, and the first
    // copy sits half a pitch in, at 500. A count of 0 is handled as 1, which gives 1500 and pitch
    // 3000 and avoids a division by zero.
    const Case cases[] = {
        {3, 600, 3000, 900, 600},
        {3, 0, 3000, 500, 1000},
        {2, 600, 3000, 1200, 600},
        {0, 0, 3000, 1500, 3000},
    };
    for (const Case& c : cases) {
        // Count and pitch are packed into one number for the trace: 3 and 600 show as 30600.
        SCOPED_TRACE(c.count * 10000 + c.pitch);
        const LayoutSideStart start = ComputeSideStart(c.count, c.pitch, c.side);
        EXPECT_DOUBLE_EQ(start.first, c.first);
        EXPECT_DOUBLE_EQ(start.pitch, c.pitchOut);
    }
}

TEST(KikiLayoutRules, TheRectangleStartsAtTheChosenCorner)
{
    KikiLayoutRect rect;
    // Two opposite corners, 0 and 4, are given; the call fills in corners 2 and 3 between them.
    rect.points[0] = {0, 0, 0};
    rect.points[4] = {3000, 2000, 0};
    rect.crossCount = 2;
    rect.crossStage = 1;
    LayoutCopies copies;
    copies.countX = 3;
    copies.pitchX = 600;
    copies.countY = 1;
    // The pitches and the start point go in and come back changed, so they must be variables and
    // the call cannot be repeated on them with the same meaning.
    double u = 600, v = 0;
    host::Point3d q{3000, 2000, 0};
    ComputeLayoutStart(rect, 0, copies, u, v, q);
    EXPECT_EQ(rect.corner, 1) << "the diagonal corner lies left of the base direction";
    EXPECT_NEAR(rect.points[2].x, 3000, 1e-9);
    EXPECT_NEAR(rect.points[3].y, 2000, 1e-9);
    // Along the 3000 side 3 copies at 600 start at 1500 - 600 = 900; along the 2000 side a single
    // copy sits in the middle, at 1000.
    EXPECT_NEAR(q.x, 900, 1e-9);
    EXPECT_NEAR(q.y, 1000, 1e-9);
    EXPECT_DOUBLE_EQ(u, 600) << "a given pitch stays";
    EXPECT_DOUBLE_EQ(v, 2000) << "one copy in depth at pitch 0 spreads over the side";
    // The total is the product of the two counts, 3 * 1.
    EXPECT_EQ(copies.arrayCount, 3);
}

TEST(KikiLayoutRules, TheGripNumberPicksACandidateInTurn)
{
    // The number wraps round the list: 5 modulo 3 is 2. An empty list must be caught first,
    // because the remainder by 0 is undefined; it gives an empty optional.
    EXPECT_EQ(GripCandidateIndex(5, 3), 2u);
    EXPECT_EQ(GripCandidateIndex(0, 3), 0u);
    EXPECT_EQ(GripCandidateIndex(5, 0), std::nullopt);
}

TEST(KikiRecords, TheSectionRoutePartMatchesWithinTwoTenthsOfADegree)
{
    // The second field is the angle that is compared. The wanted 90.15 is 0.45 from 89.7 but 0.15
    // from 90, and the tolerance is 0.2. From the matching row the fourth field is returned as the
    // code and the fifth as the angle.
    const std::vector<host::StringList> rows = {
        {L"01", L"89.7", L"1", L"A", L"10", L"2"},
        {L"01", L"90", L"1", L"B", L"20"},  // five fields: passed over
        {L"01", L"90", L"1", L"C", L"30", L"2"},
    };
    std::wstring code;
    double angle = 0;
    EXPECT_EQ(FindSectionRoutePartIn(rows, 90.15, L"01", 1, 2, code, angle), 0);
    EXPECT_EQ(code, L"C") << "90 matches, 89.7 does not, the short row is passed over";
    EXPECT_DOUBLE_EQ(angle, 30);
    // The first field must match as well; without a match the function returns -1.
    EXPECT_EQ(FindSectionRoutePartIn(rows, 90.15, L"02", 1, 2, code, angle), -1);
}

TEST(KikiRecords, FittingTableValuesReadZeroForARowWithoutAValue)
{
    // The first row is a header, so values[0] comes from the second row. A row without a second
    // field still takes its place and reads 0; dropping it would shift the values behind it.
    // Entries beyond the last row are 0 too.
    const std::vector<host::StringList> rows = {{L"head", L"99"}, {L"D1", L"200"}, {L"X"},
                                                {L"W1", L"300.5"}};
    const std::array<double, 30> values = ReadFittingTableValues(rows);
    EXPECT_DOUBLE_EQ(values[0], 200);
    EXPECT_DOUBLE_EQ(values[1], 0);
    EXPECT_DOUBLE_EQ(values[2], 300.5);
    EXPECT_DOUBLE_EQ(values[3], 0);
}

TEST(KikiRecords, ATeeAtAFortyFiveDegreeBranchReadsTheYPieceTable)
{
    // The fitting table of the duct palette's choice: header, then name and value rows; the
    // eighth value is the branch angle.
    const auto rowsAt = [](const wchar_t* angle) {
        std::vector<host::StringList> rows = {{L"1", L"LJD130", L"T字管"}};
        for (int i = 1; i <= 7; ++i)
            rows.push_back({L"V" + std::to_wstring(i), L"100"});
        // This is the ninth row but the eighth value, because the header is not counted. Fewer V
        // rows above would put the angle in the wrong place.
        rows.push_back({L"A2", angle});
        return rows;
    };
    struct Case {
        const wchar_t* table;
        const wchar_t* angle;
        const wchar_t* read;
    };
    // The switch needs both a T-piece name and an angle of exactly 45, written with or without
    // decimals; 45.5 and 90 leave the path as it is. The half-width and the full-width T both
    // count, and in the third case the folder is renamed along with the file.
    const Case cases[] = {
        {L"C:\\kx\\角ダクト継手\\T字管.csv", L"45", L"C:\\kx\\角ダクト継手\\Y字管.csv"},
        {L"C:\\kx\\角ダクト継手\\Ｔ字管.csv", L"45.0", L"C:\\kx\\角ダクト継手\\Y字管.csv"},
        {L"C:\\kx\\T字管\\Ｔ字管.csv", L"45", L"C:\\kx\\Y字管\\Y字管.csv"},
        {L"C:\\kx\\角ダクト継手\\T字管.csv", L"90", L"C:\\kx\\角ダクト継手\\T字管.csv"},
        {L"C:\\kx\\角ダクト継手\\T字管.csv", L"45.5", L"C:\\kx\\角ダクト継手\\T字管.csv"},
        {L"C:\\kx\\角ダクト継手\\エルボ.csv", L"45", L"C:\\kx\\角ダクト継手\\エルボ.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.table) + L" at " + c.angle));
        EXPECT_EQ(FittingAttributeTable(c.table, rowsAt(c.angle)), c.read);
    }
    EXPECT_EQ(FittingAttributeTable(L"C:\\kx\\T字管.csv", {}), L"C:\\kx\\T字管.csv")
        << "no fitting chosen reads the table as it is";
}

TEST(KikiRecords, ADamperOnNoRouteTakesTheWholeSizesOfTheFittingChoice)
{
    // The sizes become whole numbers by cutting off, not by rounding: 250.7 gives 250. A small
    // tolerance comes first, so 399.9995, a 400 with a calculation error, still gives 400.
    const std::vector<host::StringList> rows = {
        {L"1", L"LMDP001", L"ダンパ"}, {L"W", L"399.9995"}, {L"H", L"250.7"}};
    const host::StringList table = {L"S120|0|6|0|99|1|", L"S121|0|6|0|99|1|",
                                    L"S122|0|6|0|99|1|", L"SSP1||6|0|99|1|"};
    struct Case {
        const wchar_t* code;
        host::StringList written;
    };
    // The plain code writes width and height to S121 and S122 and joins them in SSP1. With SS at
    // the end the width alone goes to S120 and SSP1. A code that differs from the one in the
    // choice's header row leaves the list untouched.
    const Case cases[] = {
        {L"LMDP001",
         {L"S120|0|6|0|99|1|", L"S121|400|6|0|99|1|", L"S122|250|6|0|99|1|",
          L"SSP1|400x250|6|0|99|1|"}},
        {L"LMDP001SS",
         {L"S120|400|6|0|99|1|", L"S121|0|6|0|99|1|", L"S122|0|6|0|99|1|",
          L"SSP1|400|6|0|99|1|"}},
        {L"LMDP002", table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // The list is changed in place, so each case starts from its own copy.
        host::StringList list = table;
        WriteFittingChoiceSizes(c.code, rows, list);
        EXPECT_EQ(list, c.written);
    }
    host::StringList without = {L"S001|x|6|0|99|1|"};
    WriteFittingChoiceSizes(L"LMDP001", rows, without);
    EXPECT_EQ(without, host::StringList{L"S001|x|6|0|99|1|"}) << "missing items are not added";
}

TEST(KikiRecords, RoundDuctFittingsGetTheirSizeText)
{
    using Params = std::map<std::wstring, int>;
    // The text depends on which names are present. Two diameters are joined by x; a D2 with a W1
    // gives three numbers, where the missing last one reads 0. D1 beside W1 fits no pattern and
    // gives an empty text.
    EXPECT_EQ(DuctFittingSizeText(Params{{L"D1", 200}}), L"200");
    EXPECT_EQ(DuctFittingSizeText(Params{{L"D1", 200}, {L"D2", 150}}), L"200x150");
    EXPECT_EQ(DuctFittingSizeText(Params{{L"D2", 150}, {L"W1", 300}}), L"150x300x0");
    EXPECT_EQ(DuctFittingSizeText(Params{{L"D1", 200}, {L"W1", 300}}), L"");
    EXPECT_EQ(DuctFittingSizeText(Params{}), L"");

    host::StringList list = {L"2|P|1.00|", L"SSP1|old|1|1|99|1|"};
    // The folder name in the path decides whether SSP1 is rewritten; the fields behind the value
    // stay as they are.
    EXPECT_EQ(SetDuctFittingSizeText(L"C:\\Parts\\丸ダクト継手\\E.csv", Params{{L"D1", 200}}, list), 0);
    EXPECT_EQ(list[1], L"SSP1|200|1|1|99|1|");
    host::StringList other = {L"2|P|1.00|", L"SSP1|old|1|1|99|1|"};
    (void)SetDuctFittingSizeText(L"C:\\Parts\\角ダクト継手\\E.csv", Params{{L"D1", 200}}, other);
    EXPECT_EQ(other[1], L"SSP1|old|1|1|99|1|") << "another folder leaves SSP1";
}

TEST(KikiRecords, ScaleAndHeightGoToTheHeadAndS401)
{
    // The item name is matched in any case and keeps its own spelling, here s401. The head's third
    // field gets two decimals, the height six.
    host::StringList list = {L"2|ポンプ|1.00|", L"SSNM|P|1|1|99|1|", L"s401|0|6|0|99|0|"};
    SetAttributeScaleAndHeight(list, 1.5, 2400);
    EXPECT_EQ(list[0], L"2|ポンプ|1.50|");
    EXPECT_EQ(list[2], L"s401|2400.000000|6|0|99|0|");
    // An empty list has no head to write to; it stays empty.
    host::StringList empty;
    SetAttributeScaleAndHeight(empty, 1.5, 2400);
    EXPECT_TRUE(empty.empty());
}

TEST(KikiRecords, TheBarsHeightsGiveTheHeightAndTheRiserLength)
{
    struct Case {
        const wchar_t* upper;
        const wchar_t* lower;
        const wchar_t* s401;
        const wchar_t* s304;
    };
    // With both heights the lower one is the height and the difference the riser length: 3000 -
    // 1000 = 2000. With one height the length is replaced by a sign, - when the upper is known and
    // + when the lower is. Blanks count as no entry, and decimals are dropped.
    const Case cases[] = {
        {L" 3000 ", L"1000", L"1000", L"2000"},
        {L"3000", L"", L"3000", L"-"},
        {L"", L"1200.4", L"1200", L"+"},
        {L"", L" ", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.upper) + "/" + host::ToUtf8(c.lower));
        // The 9s are old values: the last case shows that they are cleared when both texts are
        // blank, not left standing.
        host::StringList list = {L"2|P|1.00|", L"S401|9|6|0|99|0|", L"S304|9|6|0|99|0|"};
        SetHeightsFromTexts(list, c.upper, c.lower);
        EXPECT_EQ(list[1], std::wstring(L"S401|") + c.s401 + L"|6|0|99|0|");
        EXPECT_EQ(list[2], std::wstring(L"S304|") + c.s304 + L"|6|0|99|0|");
    }
}

TEST(KikiRecords, PointsWithinATenthAreTheSame)
{
    // The return value counts the points added. The third point is about 0.07 from the first and
    // is dropped, so a repeated origin and a near one add nothing.
    std::vector<host::Point3d> list;
    EXPECT_EQ(AddUniquePoints(list, {{0, 0, 0}, {0, 0, 0}, {0.05, 0, 0.05}, {1, 0, 0}}), 2);
    EXPECT_EQ(list.size(), 2u);
}

TEST(KikiRecords, TheWallOutletAdjustmentNeedsTheOptionAndWoltOne)
{
    // The option is compared as a whole text: ON1 is refused although it begins with ON.
    EXPECT_TRUE(WallOutletAdjusts(L"on", L"1"));
    EXPECT_FALSE(WallOutletAdjusts(L"on", L"2"));
    EXPECT_FALSE(WallOutletAdjusts(L"on", L""));
    EXPECT_FALSE(WallOutletAdjusts(L"OFF", L"1"));
    EXPECT_FALSE(WallOutletAdjusts(L"ON1", L"1"));
}

TEST(PipeRiserDrawings, TheRealSizeRiserIsTheSizeRowsSeventhField)
{
    // The first field is the size, compared without regard to case, so 25A finds 25a. A row with
    // fewer than seven fields must be skipped before its seventh is read.
    const std::vector<host::StringList> rows = {
        {L"20A", L"1", L"2", L"3", L"4", L"5"},  // six fields: no match
        {L"25a", L"1", L"2", L"3", L"4", L"5", L"SGP25"},
        {L"20A", L"1", L"2", L"3", L"4", L"5", L"SGP20"},
    };
    // The old content shows that the path is overwritten on success and emptied on failure, when
    // the function returns 1.
    std::wstring path = L"stale";
    EXPECT_EQ(PipeView_GetRealSizeRiserFile(rows, L"C:\\kx\\System", path, L"25A"), 0);
    EXPECT_EQ(path, L"C:\\kx\\System\\立管\\SGP25.dxf");
    EXPECT_EQ(PipeView_GetRealSizeRiserFile(rows, L"C:\\kx\\System", path, L"20A"), 0);
    EXPECT_EQ(path, L"C:\\kx\\System\\立管\\SGP20.dxf") << "the short row is passed over";
    EXPECT_EQ(PipeView_GetRealSizeRiserFile(rows, L"C:\\kx\\System", path, L"32A"), 1);
    EXPECT_TRUE(path.empty());

    std::wstring twin, base;
    // The twin swaps the extension alone; the base also drops the last dash and what follows it,
    // so SGP-25-01 becomes SGP-25. The search for the dash has to stop at the file name, or C:\k-x
    // would be cut in the last check.
    PipeView_RiserDrawingTwins(L"C:\\kx\\立管\\SGP-25-01.dxf", twin, base);
    EXPECT_EQ(twin, L"C:\\kx\\立管\\SGP-25-01.dwg");
    EXPECT_EQ(base, L"C:\\kx\\立管\\SGP-25.dwg");
    PipeView_RiserDrawingTwins(L"C:\\k-x\\立管\\SGP.kxf", twin, base);
    EXPECT_EQ(base, L"C:\\k-x\\立管\\SGP.dwg") << "a dash of a folder is no view suffix";
}

}  // namespace
}  // namespace tarvo::equipment
