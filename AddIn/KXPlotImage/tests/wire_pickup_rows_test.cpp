// Wire specs handed along the wiring systems and the wiring rows of the pick-up list, on item
// tables and systems made here; the list files are compared byte for byte (CP932, CR LF).
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/layout_lists.h"
#include "AddIn/KXPlotImage/pickup/layout_utilities.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_propagation.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// The tests build wiring tables by hand in process-wide state, run one step of the wiring pick-up
// on them and check what it leaves behind. Piece appends an item and returns its number, and
// Systems then groups those numbers, so the pieces must exist before a system names them. The spec
// tests look at the specs each item holds after propagation or the junction merge. The row tests
// go on to the written list and compare its bytes, or look at the rows kept in image mode. As the
// state is shared, it is reset before and after each test.
class WireSpecsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A piece along x from x1 to x2 at y, with its wire-count name and specs.
    int Piece(double x1, double x2, const wchar_t* wireCount = L"3",
              std::vector<std::wstring> specs = {}, const wchar_t* linetype = L"CONTINUOUS",
              double y = 0)
    {
        WirePickupState& state = WirePickup();
        WirePickupItem item;
        // The number is the item's index in the table, so a returned number can go straight into
        // At, Systems and successor lists.
        item.number = static_cast<int>(state.items.size());
        item.start = {x1, y, 2500};
        item.end = {x2, y, 2500};
        item.wireCountName = wireCount;
        // "U-3" gives 1 and "3" gives 0; the legend test relies on this to get embedded pieces.
        item.embedded = item.wireCountName.starts_with(L"U-") ? 1 : 0;
        item.linetypeName = linetype;
        item.specs = std::move(specs);
        // The piece is left at its end point, so travel runs from x1 to x2; right and left in the
        // shifted rows follow from that.
        item.exitEnd = 1;
        state.items.push_back(item);
        return item.number;
    }
    void Systems(std::vector<std::vector<int>> systems)
    {
        WirePickupState& state = WirePickup();
        // The count is taken before the move on the next line, which gives the argument's contents
        // away.
        state.systemCount = static_cast<int>(systems.size());
        state.systems = std::move(systems);
        // Writes the system number back into each listed item, so both views agree. An item named
        // twice would keep the later number.
        for (int s = 0; s < state.systemCount; ++s)
            for (int n : state.systems[static_cast<std::size_t>(s)])
                state.items[static_cast<std::size_t>(n)].system = s;
    }
    // The index is not checked, and the reference does not outlive a later Piece call, because
    // growing the vector can move the items.
    WirePickupItem& At(int n) { return WirePickup().items[static_cast<std::size_t>(n)]; }
    std::vector<std::wstring> SpecsOf(int n) { return At(n).specs; }
};

using Specs = std::vector<std::wstring>;

// With an empty table the result is -1, which callers can tell from the 0 of a run that had
// systems.
TEST_F(WireSpecsTest, NoSystemIsReported)
{
    EXPECT_EQ(PropagateWireSpecs(), -1);
}

// Only item 3 has a spec. It passes back through 2 to 1 and stops there, so item 0 stays empty and
// unvisited.
TEST_F(WireSpecsTest, TheLastSpecGoesBackToTheFirstItemAfterTheJunction)
{
    Piece(0, 1000);
    Piece(1000, 2000);
    Piece(2000, 3000);
    Piece(3000, 4000, L"3", {L"IV2.0-3C"});
    // Marker 2 stands on the first item behind a junction, marker 1 on the junction item itself.
    At(1).memberMarker = 2;
    Systems({{0, 1, 2, 3}});
    ASSERT_EQ(PropagateWireSpecs(), 0);
    EXPECT_EQ(SpecsOf(3), (Specs{L"IV2.0-3C"}));
    EXPECT_EQ(SpecsOf(2), (Specs{L"IV2.0-3C"}));
    EXPECT_EQ(SpecsOf(1), (Specs{L"IV2.0-3C"}));
    EXPECT_TRUE(SpecsOf(0).empty());
    EXPECT_EQ(At(0).visited, 0);
    EXPECT_EQ(At(1).visited, 1);
}

// The legend entry must match both the wire-count name and the linetype. Item 1 is "U-3" with
// CONTINUOUS, so it takes the third entry and neither of the first two. Item 0 has another
// linetype and receives the text handed on from item 1, less its "(PF22)".
TEST_F(WireSpecsTest, AnEmbeddedRunTakesTheLegendText)
{
    LegendState().legendEntries = {
        {0, {}, L"U-2", L"CONTINUOUS", L"IV1.6-2C(PF16)", L"", {}, {}, L"", L""},
        {0, {}, L"U-3", L"WIRE_A", L"wrong linetype", L"", {}, {}, L"", L""},
        {0, {}, L"U-3", L"CONTINUOUS", L"IV2.0-3C(PF22)", L"", {}, {}, L"", L""},
    };
    Piece(0, 1000, L"U-3", {}, L"WIRE_A");  // another linetype: without the group
    Piece(1000, 2000, L"U-3", {}, L"CONTINUOUS");
    Systems({{0, 1}});
    ASSERT_EQ(PropagateWireSpecs(), 0);
    EXPECT_EQ(SpecsOf(1), (Specs{L"IV2.0-3C(PF22)"}));
    EXPECT_EQ(SpecsOf(0), (Specs{L"IV2.0-3C"}));
}

// The spec is carried from the last item towards the first, and an item's own spec replaces the
// carried one. Items 4 and 3 hold the three-core text, then item 2 switches items 1 and 0 to its
// own.
TEST_F(WireSpecsTest, AnOwnSpecInTheMiddleChangesWhatGoesBeforeIt)
{
    Piece(0, 1000);
    Piece(1000, 2000);
    Piece(2000, 3000, L"2", {L"IV1.6-2C"});
    Piece(3000, 4000);
    Piece(4000, 5000, L"3", {L"IV2.0-3C"});
    Systems({{0, 1, 2, 3, 4}});
    ASSERT_EQ(PropagateWireSpecs(), 0);
    EXPECT_EQ(SpecsOf(4), (Specs{L"IV2.0-3C"}));
    EXPECT_EQ(SpecsOf(3), (Specs{L"IV2.0-3C"}));
    EXPECT_EQ(SpecsOf(2), (Specs{L"IV1.6-2C"}));
    EXPECT_EQ(SpecsOf(1), (Specs{L"IV1.6-2C"}));
    EXPECT_EQ(SpecsOf(0), (Specs{L"IV1.6-2C"}));
}

// Marker 1 on the last item stops the whole system: even item 1, which has a spec, hands nothing
// to item 0.
TEST_F(WireSpecsTest, ASystemEndingInAJunctionIsLeftAlone)
{
    Piece(0, 1000);
    Piece(1000, 2000, L"3", {L"IV2.0-3C"});
    Piece(2000, 3000);
    At(2).memberMarker = 1;
    Systems({{0, 1, 2}});
    ASSERT_EQ(PropagateWireSpecs(), 0);
    EXPECT_TRUE(SpecsOf(0).empty());
    EXPECT_TRUE(SpecsOf(2).empty());
    // The sum is 0 only if none of the three items was visited, given that the flag is 0 or 1.
    EXPECT_EQ(At(0).visited + At(1).visited + At(2).visited, 0);
}

// The junction collects specs in the order of its successors, straight on before the branch, and
// the trunk then gets the same pair through its single successor. The list specSystems runs
// parallel to specs: "A" came from system 0 and "B" from system 1.
TEST_F(WireSpecsTest, AJunctionTakesItsSuccessorsSpecsInOrder)
{
    const int trunk = Piece(-1000, 0);
    const int junction = Piece(0, 1000);
    const int straight = Piece(1000, 2000, L"3", {L"A"});
    const int branch = Piece(1000, 1000, L"2", {L"B"});
    // The type tells how many of the three successor places are used; the others hold -1.
    At(trunk).successorType = 1;
    At(trunk).successors = {junction, -1, -1};
    At(junction).memberMarker = 1;
    At(junction).successorType = 2;
    At(junction).successors = {straight, branch, -1};
    Systems({{trunk, junction, straight}, {branch}});
    // Systems has already run here, so the items carry the system numbers 0 and 1 that are
    // expected in specSystems below.
    At(straight).SetSpec(L"A");
    At(branch).SetSpec(L"B");
    MergeJunctionSpecs();
    EXPECT_EQ(SpecsOf(junction), (Specs{L"A", L"B"}));
    EXPECT_EQ(At(junction).specSystems, (std::vector<int>{0, 1}));
    EXPECT_EQ(SpecsOf(trunk), (Specs{L"A", L"B"}));
    EXPECT_EQ(At(trunk).specSystems, (std::vector<int>{0, 1}));

    // A raceway junction keeps what it has.
    ResetProcessState();
    Piece(0, 1000);
    Piece(1000, 2000, L"3", {L"A"});
    Piece(1000, 1000, L"2", {L"B"});
    // The same fork as above but with racewayKind set. After the reset the numbers start again at
    // 0, which is why the successors can be written as 1 and 2.
    At(0).racewayKind = 1;
    At(0).successorType = 2;
    At(0).successors = {1, 2, -1};
    Systems({{0, 1}, {2}});
    At(1).SetSpec(L"A");
    At(2).SetSpec(L"B");
    MergeJunctionSpecs();
    EXPECT_TRUE(SpecsOf(0).empty());
}

// Adds an output folder for each test, named after the test, so that no test reads a list written
// by another.
class WiringRowsTest : public WireSpecsTest {
protected:
    void SetUp() override
    {
        // The base reset comes first; run later, it would undo the pick-up settings made below.
        WireSpecsTest::SetUp();
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "wiring-rows" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left. Tests that expect no file to exist would fail on an old
        // one.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        PickupState& pickup = Pickup();
        // The scale gives the "1/100" of the header and the factor 100 in the expected sheet
        // coordinates.
        pickup.drawingScale = 100.0;
        pickup.outputPath = L"C:\\plans\\plan_a.dwg";
    }
    std::wstring ListPath() const { return host::PathToText(m_dir / "plan_a.csv"); }
    std::string ListBytes() const
    {
        // Binary mode keeps CR LF as two bytes. A missing file reads as an empty string and so
        // fails the comparison instead of throwing.
        std::ifstream in(m_dir / "plan_a.csv", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string Cp932(const std::wstring& text)
    {
        // Text that cannot be encoded turns into a readable marker, so the comparison fails with a
        // hint at the cause.
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        return bytes ? std::move(*bytes) : std::string("not encodable");
    }
    // The columns of a wiring row after the spec: empty 5 to 8 but 8, the length, 1,0,0, empty
    // 13 and 14, 30, empty 16.
    static std::wstring Row(const wchar_t* spec, const wchar_t* column8, const wchar_t* length,
                            const wchar_t* coordinates)
    {
        // Counting columns from 0, the spec is column 4, column8 is 8, the length 9 and the
        // coordinates 17 to 20. The two 2500.000 values in columns 25 and 26 are the height that
        // Piece gives its items.
        return std::wstring(L"000,,,,") + spec + L",,,," + column8 + L"," + length +
               L",1,0,0,,,30,," + coordinates + L",,,,,2500.000,2500.000,5,,\r\n";
    }

    fs::path m_dir;
};

constexpr wchar_t kWiringHead[] = L"図面名,図番,縮尺,倍数,コメント\r\nplan_a,,1/100,1,\r\n";

// Along x the list value is 2000 + x, so 0 and 1000 become 2000 and 3000. The length of 1000
// drawing units is written as 1.000.
TEST_F(WiringRowsTest, AWiringOnlyListStartsWithItsOwnHeader)
{
    Piece(0, 1000, L"3", {L"IV2.0-3C"});
    // Index 3 is the last of the four columns 5 to 8, so the text must appear in column 8.
    At(0).columns5To8[3] = L"ころがし";
    Systems({{0}});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    // Y of a point at the origin at 1/100: 560 x 100 - 0 + 24 x 100.
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    Row(L"IV2.0-3C", L"ころがし", L"1.000",
                        L"2000.000,58400.000,3000.000,58400.000")));
}

// The pipe list is made first and held back, then the wiring rows are added and both go out under
// one header. The wiring piece lies at y = 500, so its list value is 58400 - 500 = 57900.
TEST_F(WiringRowsTest, PipesAndWiringShareOneFile)
{
    PickupState& pickup = Pickup();
    // Must be set before WriteDrawingList runs, which otherwise has no sign that wiring rows are
    // still to come.
    pickup.wiringPresent = true;
    PickupItem pipe;
    pipe.className = L"配管項目";
    pipe.routeCode = 10;
    pipe.typeCode = L"0";
    pipe.endX = 1000;
    pickup.items = {pipe};
    pickup.outputOrder = {{0}};
    ASSERT_EQ(WriteDrawingList(ListPath()), 0);
    EXPECT_FALSE(fs::exists(m_dir / "plan_a.csv"));  // left open for the wiring rows

    Piece(0, 1000, L"3", {L"IV2.0-3C"}, L"CONTINUOUS", 500);
    Systems({{0}});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    L"000,配管項目,,,,,,,,0.000,1,0,0,,,10,,2000.000,58400.000,3000.000,"
                    L"58400.000,,,,,0.000,0.000,0,,\r\n" +
                    Row(L"IV2.0-3C", L"", L"1.000", L"2000.000,57900.000,3000.000,57900.000")));
    // Writing the shared file also lowers the flag, so the list no longer counts as open.
    EXPECT_FALSE(pickup.routeRowsWritten);
}

// The first run's "B" line lies at 58400 + 100 = 58500 and the second run's at x = 3000 + 100 =
// 3100. They meet at 3100, 58500, which ends one row and begins the next. The length column still
// says 1.000, because it follows the item and not the shifted line.
TEST_F(WiringRowsTest, TwoSpecsGiveTwoRowsSideBySideWithMitredCorners)
{
    Piece(0, 1000, L"3", {L"A", L"B"});
    // Piece only draws along x, so it first makes a piece without length, whose end is then moved
    // to turn the run.
    WirePickupItem& up = At(Piece(1000, 1000, L"3", {L"A", L"B"}));
    up.end = {1000, 1000, 2500};
    Systems({{0, 1}});
    // One entry per spec: both "A" and "B" belong to system 0.
    for (int n : {0, 1})
        At(n).specSystems = {0, 0};
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    // "B" lies 1.0 x 100 to the right of each run; its corner is where the shifted lines meet.
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    Row(L"A", L"", L"1.000", L"2000.000,58400.000,3000.000,58400.000") +
                    Row(L"B", L"", L"1.000", L"2000.000,58500.000,3100.000,58500.000") +
                    Row(L"A", L"", L"1.000", L"3000.000,58400.000,3000.000,57400.000") +
                    Row(L"B", L"", L"1.000", L"3100.000,58500.000,3100.000,57400.000")));
}

// Travel is towards +x, so the right side is -y and the left side +y. Only y changes, by the
// distance passed in.
TEST_F(WiringRowsTest, TheDirectionFlagShiftsToTheLeft)
{
    WirePickupRow row;
    row.start = {0, 0, 0};
    row.end = {1000, 0, 0};
    host::Point3d a, b;
    ShiftedRowLine(row, 100, a, b);
    EXPECT_DOUBLE_EQ(a.y, -100);
    EXPECT_DOUBLE_EQ(b.y, -100);
    row.direction = 1;
    ShiftedRowLine(row, 100, a, b);
    EXPECT_DOUBLE_EQ(a.y, 100);
    EXPECT_DOUBLE_EQ(b.x, 1000);
    ShiftedRowLine(row, 0, a, b);  // the first spec stays on the run
    EXPECT_DOUBLE_EQ(a.y, 0);
}

// An item with neither wire-count name nor spec leaves just the header by default; with the flag
// set it gets a row whose spec column is empty.
TEST_F(WiringRowsTest, ItemsWithoutSpecAreWrittenOnlyWhenTheSettingAsks)
{
    Piece(0, 1000, L"");
    Systems({{0}});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_EQ(ListBytes(), Cp932(kWiringHead));

    Pickup().settings.wiringNoSpecFlag = 1;
    // The second write starts from cleared rows and replaces the first file, so the header is
    // expected only once.
    ClearWiringRows();
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    Row(L"", L"", L"1.000", L"2000.000,58400.000,3000.000,58400.000")));
}

// Three lengths of 1.000 add up to 3.000 and the row spans 2000 to 5000. It keeps the first item's
// spelling "A", and the turn at x = 3000 starts a new row.
TEST_F(WiringRowsTest, ThreeCollinearItemsGiveOneRow)
{
    Piece(0, 1000, L"3", {L"A"});
    Piece(1000, 2000, L"3", {L"a"});  // the same spec, whatever its case
    Piece(2000, 3000, L"3", {L"A"});
    Piece(3000, 3000, L"3", {L"A"});  // turns: a row of its own
    At(3).end = {3000, 1000, 2500};
    Systems({{0, 1, 2, 3}});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    Row(L"A", L"", L"3.000", L"2000.000,58400.000,5000.000,58400.000") +
                    Row(L"A", L"", L"1.000", L"5000.000,58400.000,5000.000,57400.000")));
}

// The "A" rows of both items join into one of 2.000, written at the place of the first. The "B"
// rows are expected unjoined, each with 1.000, on the line shifted to 58500.
TEST_F(WiringRowsTest, TheRowsOfAnotherSpecBetweenAJoinedRunAreStillWritten)
{
    Piece(0, 1000, L"3", {L"A", L"B"});
    Piece(1000, 2000, L"3", {L"A", L"B"});
    Systems({{0, 1}});
    for (int n : {0, 1})
        At(n).specSystems = {0, 0};
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    Row(L"A", L"", L"2.000", L"2000.000,58400.000,4000.000,58400.000") +
                    Row(L"B", L"", L"1.000", L"2000.000,58500.000,3000.000,58500.000") +
                    Row(L"B", L"", L"1.000", L"3000.000,58500.000,4000.000,58500.000")));
}

// The coordinates stay as drawn: y is 0.000 and x has no 2000 added. The joined run takes up row
// numbers 0 and 1, so the item of system 1 follows as row 2.
TEST_F(WiringRowsTest, DebugRowsNameTheirSystemAndRowAndKeepDrawingCoordinates)
{
    Pickup().settings.debugDrawing = 1;
    Piece(0, 1000, L"3", {L"A"});
    Piece(1000, 2000, L"3", {L"A"});
    Piece(5000, 6000, L"", {});  // without a spec: a debug row all the same
    Systems({{0, 1}, {2}});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    // The joined run is the table's row 1, begun by item 0.
    EXPECT_EQ(ListBytes(),
              Cp932(std::wstring(kWiringHead) +
                    L"系統No=[0],部材No=[1],部材ｲﾝﾃﾞｯｸｽ=[0] 0,,,,A,,,,,2.000,1,0,0,,,30,,"
                    L"0.000,0.000,2000.000,0.000,,,,,2500.000,2500.000,5,,\r\n"
                    L"系統No=[1],部材No=[2],部材ｲﾝﾃﾞｯｸｽ=[2] 0,,,,,,,,,1.000,1,0,0,,,30,,"
                    L"5000.000,0.000,6000.000,0.000,,,,,2500.000,2500.000,5,,\r\n"));
}

// The folder "missing" is never created, so the file cannot be opened and the caller gets -1.
TEST_F(WiringRowsTest, AFileThatCannotBeWrittenIsReported)
{
    Piece(0, 1000, L"3", {L"A"});
    Systems({{0}});
    EXPECT_EQ(WriteWiringPickupRows(host::PathToText(m_dir / "missing" / "plan_a.csv")), -1);
}

}  // namespace
}  // namespace kxplot::test

namespace kxplot::test {
namespace {

TEST_F(WiringRowsTest, InImageModeTheRowsAreKeptForTheLayoutListsAndNoListIsWritten)
{
    Piece(0, 1000, L"3", {L"IV2.0-3C"});
    At(0).columns5To8[3] = L"ころがし";
    Systems({{0}});
    // Has to be set before the write, as it decides between keeping the rows and writing the file.
    Pickup().imageMode = true;
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_FALSE(fs::exists(m_dir / "plan_a.csv"));
    // This must be an ASSERT: the next line takes element 0, which an empty vector does not have.
    ASSERT_EQ(ImageWiringRows().size(), 1u);
    const ImageWiringRow& kept = ImageWiringRows()[0];
    EXPECT_EQ(kept.spec, L"IV2.0-3C");
    EXPECT_DOUBLE_EQ(kept.start.x, 0.0) << "model coordinates";
    EXPECT_DOUBLE_EQ(kept.end.x, 1000.0);
    EXPECT_DOUBLE_EQ(kept.lengthM, 1.0);

    // The viewport reaches from x = -500 to 600 and from y = 500 down to -500, so the run from 0
    // to 1000 is cut at 600. On the sheet its ends are 1000 + 0 + 500 = 1500 and 1000 + 600 + 500
    // = 2100.
    SheetView view;
    view.scaleDenominator = 100;
    view.leftOffset = 10.0;
    view.topLeft = {-500, 500, 0};
    // ClipToView works on a PickupItem, so the kept wiring row is first copied into one, with its
    // plan coordinates only; the heights in the expected row are therefore 0.000.
    const auto clipped = ClipToView([&] {
        PickupItem item;
        item.typeCode = L"4";
        item.startX = kept.start.x, item.startY = kept.start.y;
        item.endX = kept.end.x, item.endY = kept.end.y;
        return item;
    }(), view.topLeft, {600, -500, 0});
    ASSERT_TRUE(clipped);
    EXPECT_DOUBLE_EQ(clipped->end.x, 600.0) << "cut at the viewport's edge";
    // x' = 10 x 100 + (x + 500), y' = 0 x 100 + (500 - y); the run's whole length stays.
    EXPECT_EQ(WiringLayoutListRow(kept, At(0), *clipped, view, Pickup().settings),
              L"000,,,,IV2.0-3C,,,,ころがし,1.000,1,0,0,,,30,,1500.000,500.000,2100.000,500.000,,,,,"
              L"0.000,0.000,5,,,1/100\r\n");
    // Works on a copy, so the kept row is unchanged. Without a spec the result is an empty string,
    // not a row with an empty column.
    ImageWiringRow unnamed = kept;
    unnamed.spec.clear();
    EXPECT_EQ(WiringLayoutListRow(unnamed, At(0), *clipped, view, Pickup().settings), L"")
        << "only rows with a wire spec";
}

}  // namespace
}  // namespace kxplot::test
