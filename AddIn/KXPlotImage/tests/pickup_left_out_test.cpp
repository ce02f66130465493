// The pick-up's sheet coordinates measured from the drawing's frame, and the parts a pick-up
// leaves out: wiring without a wire spec (named by no legend), told with their count and kinds.
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/pickup/left_out_parts.h"
#include "AddIn/KXPlotImage/pickup/list_files.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/pickup/sheet_frame.h"
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_rows.h"

#include "host/base/paths.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kxplot::test {
namespace {

namespace fs = std::filesystem;

// Checks how drawing points become sheet coordinates, and how wiring that can't be listed is noted
// and reported. FrameOrigin finds the frame, and ListSheetPoint and DrawingListRow measure from
// it. For the left-out parts, tests fill WirePickup() by hand, let WriteWiringPickupRows write a
// CSV file and then read LeftOutParts(). Those notes and the collected rows pile up across writes,
// so a test that writes again clears both first.
class SheetFrameTest : public WiringFixture {};

// Lets a whole point be compared in one check with a readable message. std::to_string prints six
// decimals, so smaller differences go unseen.
std::string Text(const host::Point3d& p)
{
    return std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z);
}

TEST_F(SheetFrameTest, TheFrameRecordGivesTheOriginAndWithoutOneItIsTheDrawingsOrigin)
{
    // With no frame in the drawing the result is the origin, not an error; the ordinary part
    // placed next must not be mistaken for a frame.
    EXPECT_EQ(Text(FrameOrigin(m_builder.Db())), Text({0, 0, 0}));
    (void)Piece({0, 0, 0}, {1000, 0, 0});  // a part without the frame record
    kxcomn_test::PartSpec frame;
    frame.name = L"KX_WAKU";
    frame.at = {100000, 50000, 0};
    const host::ObjectId id = m_builder.Place(frame);
    // The record marks the block as the frame, and the origin is then the block's insertion point.
    Record(id, L"KX_WAKU", {L"100", L"A1"});
    EXPECT_EQ(Text(FrameOrigin(m_builder.Db())), Text({100000, 50000, 0}));
}

TEST_F(SheetFrameTest, SheetPointsAreMeasuredFromTheFrame)
{
    PickupSettings settings;  // offsets 20 and 24 paper millimetres
    // At 1:100, x is the distance from the frame plus 20 * 100: 113000 - 100000 + 2000 = 15000.
    // The sheet's y runs downwards: 58400 - (56500 - 50000) = 51900. The height z passes through
    // unchanged.
    struct Case {
        host::Point3d point, frame, sheet;
    } const cases[] = {
        {{0, 0, 2500}, {0, 0, 0}, {2000, 58400, 2500}},
        // A plan at (100000, 50000) with its frame there lies on the sheet as one at the origin.
        {{100000, 50000, 2500}, {100000, 50000, 0}, {2000, 58400, 2500}},
        {{113000, 56500, 0}, {100000, 50000, 0}, {15000, 51900, 0}},
        // The same point measured from a frame at the origin lies far outside the A1 sheet.
        {{113000, 56500, 0}, {0, 0, 0}, {115000, 1900, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(ListSheetPoint(c.point, settings, 100.0, c.frame)), Text(c.sheet))
            << Text(c.point) << " from " << Text(c.frame);

    PickupItem pipe;
    pipe.className = L"配管項目";
    pipe.routeCode = 10;
    pipe.typeCode = L"0";
    pipe.startX = 101000, pipe.startY = 51000, pipe.endX = 105000, pipe.endY = 51000;
    // The row uses the same conversion for both ends: x 101000 becomes 3000 and 105000 becomes
    // 7000, while y 51000 becomes 57400 for both.
    EXPECT_EQ(DrawingListRow(pipe, 0, settings, 100.0, {100000, 50000, 0}),
              L"000,配管項目,,,,,,,,0.000,1,0,0,,,10,,3000.000,57400.000,7000.000,57400.000,,,,,"
              L"0.000,0.000,0,,\r\n");
}

class LeftOutTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        // Each test has a folder of its own, emptied first, so a list from an earlier run can't
        // add to the line count.
        m_dir = fs::path(KX_TEST_OUTPUT_DIR) / "left-out" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        Pickup().drawingScale = 100.0;
        Pickup().outputPath = L"C:\\plans\\plan_a.dwg";
    }
    // A wiring item of the pick-up for the placed piece, without a wire spec unless given.
    void Item(host::ObjectId piece, double x1, double x2, std::vector<std::wstring> specs = {})
    {
        WirePickupState& state = WirePickup();
        WirePickupItem item;
        // The number is the item's index in state.items, and system 0 refers to items by it, so it
        // must be taken before the push.
        item.number = static_cast<int>(state.items.size());
        item.start = {x1, 0, 2400};
        item.end = {x2, 0, 2400};
        item.block = piece;
        item.system = 0;
        item.specs = std::move(specs);
        item.exitEnd = 1;
        state.items.push_back(item);
        // The first item opens system 0 and later ones join it; systemCount stays 1 however many
        // are added.
        if (state.systems.empty())
            state.systems.emplace_back();
        state.systems[0].push_back(item.number);
        state.systemCount = 1;
    }
    host::ObjectId WiringPiece(double x1, double x2)
    {
        const host::ObjectId id = Piece({x1, 0, 0}, {x2, 0, 0});
        // The second field, 電灯コンセント, is what LeftOutParts() later gives as the kind.
        Record(id, L"KX_LINK", {L"3|電灯コンセント|電灯|天井隠ぺい|VVF|"});
        return id;
    }
    long ListLines() const
    {
        std::ifstream in(m_dir / "plan_a.csv", std::ios::binary);
        // Counts line feeds in binary mode, so a row ending in \r\n counts once. A file that can't
        // be opened gives 0.
        return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
    }
    std::wstring ListPath() const { return host::PathToText(m_dir / "plan_a.csv"); }
    fs::path m_dir;
};

TEST_F(LeftOutTest, WiringWithoutALegendIsNamedAsLeftOutUnlessTheSettingWritesIt)
{
    const host::ObjectId a = WiringPiece(0, 4000), b = WiringPiece(4000, 4000);
    Item(a, 0, 4000);
    Item(b, 4000, 4000);
    // Item sets only x, so the second run is turned here to go from (4000, 0) to (4000, -4000)
    // instead of having no length.
    WirePickup().items[1].end = {4000, -4000, 2400};
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    ASSERT_EQ(LeftOutParts().size(), 2u);
    EXPECT_EQ(LeftOutParts()[0].handle, a.GetHandle().ToText());
    EXPECT_EQ(LeftOutParts()[0].kind, L"電灯コンセント");
    EXPECT_EQ(LeftOutParts()[1].reason, kNoWireSpecNoLegend);
    EXPECT_EQ(ListLines(), 2) << "the two head lines";

    // A legend that names other wiring: the reason says these are not among its kinds.
    LeftOutParts().clear();
    // Without this the rows of the previous write would still be there for the next one.
    ClearWiringRows();
    // One empty legend element is enough to change the reason from kNoWireSpecNoLegend to
    // kNoWireSpec.
    LegendState().legendElements.push_back({});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    ASSERT_EQ(LeftOutParts().size(), 2u);
    EXPECT_EQ(LeftOutParts()[0].reason, kNoWireSpec);

    // 配線仕様未設定処理フラグ=1: both runs are rows with an empty spec and nothing is left out.
    LeftOutParts().clear();
    ClearWiringRows();
    Pickup().settings.wiringNoSpecFlag = 1;
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_TRUE(LeftOutParts().empty());
    // Two head lines plus one row for each of the two runs.
    EXPECT_EQ(ListLines(), 4);
}

TEST_F(LeftOutTest, NamedWiringIsNotLeftOut)
{
    Item(WiringPiece(0, 4000), 0, 4000, {L"VVF1.6-2C"});
    ASSERT_EQ(WriteWiringPickupRows(ListPath()), 0);
    EXPECT_TRUE(LeftOutParts().empty());
}

TEST_F(LeftOutTest, TheReportCountsEachReasonAndNamesTheFirstParts)
{
    std::vector<LeftOutPart> parts;
    for (const wchar_t* handle : {L"B1", L"B2", L"B3", L"B4", L"B5", L"B6"})
        parts.push_back({handle, L"電灯コンセント", kNoWireSpecNoLegend});
    // The duct goes between B1 and B2, so the report has to gather parts by reason and not just by
    // neighbours.
    parts.insert(parts.begin() + 1, {L"2E8", L"角ダクト", kNoDuctShape});
    // The limit of 5 applies to the names and not to the count: six wiring parts are counted, five
    // are named and "..." stands for B6.
    EXPECT_EQ(LeftOutReport(parts, 5),
              L"拾い出しリストに出力しなかった部材が 7 個あります。\n"
              L"配線仕様が未設定です (凡例要素が定義されていません。): 6 個 (B1 電灯コンセント, "
              L"B2 電灯コンセント, B3 電灯コンセント, B4 電灯コンセント, B5 電灯コンセント, ...)\n"
              L"ダクトの形状 (S016) が未設定です: 1 個 (2E8 角ダクト)\n"
              L"配線仕様のない配線は、KXPLOTIMAGE.INI の [PICKUP] 配線仕様未設定処理フラグ=1 で"
              L"出力されます。");
    EXPECT_EQ(LeftOutReport({}), L"");
    EXPECT_FALSE(TellLeftOutParts()) << "nothing left out: nothing told";
}

// Handle and reason together make a note unique: three calls leave two entries, as the second
// repeats the first and the third has a new reason.
TEST_F(LeftOutTest, APartMetTwiceForOneReasonIsNotedOnce)
{
    const host::ObjectId a = WiringPiece(0, 4000);
    NoteLeftOut(a, kNoWireSpec);
    NoteLeftOut(a, kNoWireSpec);
    NoteLeftOut(a, kNoPieceEnds);
    EXPECT_EQ(LeftOutParts().size(), 2u);
}

}  // namespace
}  // namespace kxplot::test
