// The wiring systems of the pick-up list, on item tables made here: the merge of pieces lying on
// others, start points with and without pieces, riser legs, the remaining-items phase, crosses,
// T junctions and the system limit.
#include "AddIn/KXPlotImage/app/addin_state.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/tests/wiring_fixture.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_items.h"
#include "AddIn/KXPlotImage/wiring/wire_pickup_systems.h"
#include "AddIn/KXPlotImage/wiring/wire_spec_propagation.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace kxplot::test {
namespace {

// The tests turn loose pieces into ordered wiring systems and check the order, the exit ends and
// the junction marks. Item and Line fill the process-wide item table, and NumberWiringSystems
// walks it from the given start points, then takes up pieces that no walk has reached. A second
// group goes through PickupWiringSystems with objects of a drawing and looks at the files and
// message boxes that result. All of this shares state, so it is reset around each test.
class WirePickupSystemsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    int Item(host::Point3d a, host::Point3d b, int kind = kWireRoutePiece, int lengthPoints = 2)
    {
        std::vector<WirePickupItem>& items = WirePickup().items;
        WirePickupItem item;
        item.kind = kind;
        // Taken before the push, so the number equals the index the item is about to get.
        item.number = static_cast<int>(items.size());
        item.start = a;
        item.end = b;
        // With 2 both ends are length points, with 1 only the start, and with 0 there are none.
        // The count matters, as a piece needs two to begin a system of its own.
        if (lengthPoints == 2)
            item.lengthPoints = {a, b};
        else if (lengthPoints == 1)
            item.lengthPoints = {a};
        items.push_back(item);
        return item.number;
    }
    int Line(double x1, double y1, double x2, double y2, int lengthPoints = 2)
    {
        // The lines lie at height 2500 while the tests give start points at 0, so a start has to
        // be matched in plan, without regard to height.
        return Item({x1, y1, 2500}, {x2, y2, 2500}, kWireRoutePiece, lengthPoints);
    }
    // The reference is good only until the table grows or is merged, and the index is not checked.
    const WirePickupItem& At(int n) { return WirePickup().items[static_cast<std::size_t>(n)]; }
    std::vector<int> System(int n) { return WirePickup().systems[static_cast<std::size_t>(n)]; }
};

using Items = std::vector<int>;

// Of six pieces 2, 4 and 5 remain. Pieces 0 and 1 lie on each other, 0.2 apart, and neither is
// kept; piece 3 covers 3000 to 5000, which lies within piece 2.
TEST_F(WirePickupSystemsTest, PiecesLyingOnOthersAreMergedAway)
{
    Line(0, 0, 1000, 0);        // 0: lies exactly on 1
    Line(0, 0.2, 1000, 0.2);    // 1: lies on 0
    Line(2000, 0, 5000, 0);     // 2: the longer piece stays
    Line(3000, 0, 5000, 0);     // 3: short, collinear, touching 2: dropped
    Line(6000, 0, 7000, 0);     // 4: touches nothing
    Line(5000, 0, 5000, 1000);  // 5: touches 2 and 3 but turns
    MergeContainedItems();
    const std::vector<WirePickupItem>& items = WirePickup().items;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_DOUBLE_EQ(items[0].start.x, 2000);
    EXPECT_DOUBLE_EQ(items[1].start.x, 6000);
    EXPECT_DOUBLE_EQ(items[2].end.y, 1000);
    // The survivors are numbered afresh, so that number and index agree again after the gaps
    // close.
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(items[static_cast<std::size_t>(n)].number, n);
}

// The first start point touches nothing, yet system 0 exists and is empty, and the chain becomes
// system 1. The second start is 0.3 off the piece in x and y and still finds it.
TEST_F(WirePickupSystemsTest, AStartWithoutAPieceStillUsesANumber)
{
    Line(0, 0, 1000, 0);
    Line(1000, 0, 2000, 0);
    ASSERT_EQ(NumberWiringSystems({{-5000, 0, 0}, {0.3, -0.3, 0}}), 0);
    EXPECT_EQ(WirePickup().systemCount, 2);
    EXPECT_TRUE(System(0).empty());
    EXPECT_EQ(System(1), (Items{0, 1}));
    EXPECT_EQ(At(0).exitEnd, 1);
    EXPECT_EQ(At(1).exitEnd, 1);
    EXPECT_EQ(At(0).successorType, 1);
    EXPECT_EQ(At(0).successors[0], 1);
    EXPECT_EQ(At(1).system, 1);
}

// Leg 1 ends at the start point of the symbol and is skipped. Leg 2 hangs on the other end and
// leads the walk on to the line. The count stays 1, so the skipped leg gets no system of its own
// later either.
TEST_F(WirePickupSystemsTest, ARiserSymbolTakesItsLegsAtTheTouchedPointOutOfTheWalk)
{
    Item({0, 0, 0}, {100, 0, 0}, kWireRiserSymbol, 0);
    Item({-50, 0, 0}, {0, 0, 0}, kWireRiserLeg, 0);    // touches the symbol's start
    Item({100, 0, 0}, {150, 0, 0}, kWireRiserLeg, 0);  // at its other end
    Line(150, 0, 1000, 0);
    ASSERT_EQ(NumberWiringSystems({{0, 0, 0}}), 0);
    EXPECT_EQ(At(1).skipped, 1);
    EXPECT_EQ(At(2).skipped, 0);
    EXPECT_EQ(System(0), (Items{0, 2, 3}));
    EXPECT_EQ(WirePickup().systemCount, 1);
}

// With no start points, the walk begins at item 0 and leaves it by its start, hence exitEnd 0,
// towards item 1. Item 2 lies on the other side and is left for a second system, although all
// three form one chain.
TEST_F(WirePickupSystemsTest, AChainWithoutRiserIsNumberedFromItsFirstPieceInTableOrder)
{
    Line(1000, 0, 2000, 0);  // 0: the middle of the chain comes first
    Line(0, 0, 1000, 0);     // 1
    Line(2000, 0, 3000, 0);  // 2: on the first piece's end side
    ASSERT_EQ(NumberWiringSystems({}), 0);
    EXPECT_TRUE(WirePickup().remainingPhase);
    EXPECT_EQ(WirePickup().systemCount, 2);
    EXPECT_EQ(System(0), (Items{0, 1}));
    EXPECT_EQ(System(1), (Items{2}));
    EXPECT_EQ(At(0).exitEnd, 0);
}

// A single length point keeps the piece from opening a system, and it stays unvisited.
TEST_F(WirePickupSystemsTest, APieceWithoutTwoLengthPointsNeverStartsASystem)
{
    Line(0, 0, 1000, 0, 1);
    ASSERT_EQ(NumberWiringSystems({}), 0);
    EXPECT_EQ(WirePickup().systemCount, 0);
    EXPECT_EQ(At(0).visited, 0);

    // It can still be reached by a walk.
    ResetProcessState();
    Line(0, 0, 1000, 0, 1);
    Line(1000, 0, 2000, 0);
    // The start lies at the far end, so the walk runs backwards: item 1, then item 0, which is
    // entered at its end and left at its start.
    ASSERT_EQ(NumberWiringSystems({{2000, 0, 0}}), 0);
    EXPECT_EQ(System(0), (Items{1, 0}));
    EXPECT_EQ(At(0).exitEnd, 0);
}

// The first system stops at the cross and item 1 gets neither marker nor successors. Item 2 then
// starts a system and goes on into item 3, which leaves item 4 to form the third.
TEST_F(WirePickupSystemsTest, ACrossEndsTheWalkOfTheRemainingItemsPhase)
{
    Line(-1000, 0, 0, 0);     // 0
    Line(0, 0, 1000, 0);      // 1: meets the cross at its end
    Line(1000, 0, 2000, 0);   // 2: straight on
    Line(1000, 0, 1000, 1000);   // 3
    Line(1000, 0, 1000, -1000);  // 4
    ASSERT_EQ(NumberWiringSystems({}), 0);
    EXPECT_EQ(System(0), (Items{0, 1}));
    EXPECT_EQ(At(1).memberMarker, 0);
    EXPECT_EQ(At(1).successorType, 0);
    EXPECT_EQ(System(1), (Items{2, 3}));
    EXPECT_EQ(System(2), (Items{4}));
    EXPECT_EQ(WirePickup().systemCount, 3);
}

// The same five lines as in the test before, but reached from a start point. Item 1 becomes a
// junction with marker 1 and three successors: straight on stays in system 0 and the two side
// pieces open systems 1 and 2.
TEST_F(WirePickupSystemsTest, ACrossFromAStartPointIsAJunctionOfThreeSystems)
{
    Line(-1000, 0, 0, 0);
    Line(0, 0, 1000, 0);
    Line(1000, 0, 2000, 0);
    Line(1000, 0, 1000, 1000);
    Line(1000, 0, 1000, -1000);
    ASSERT_EQ(NumberWiringSystems({{-1000, 0, 0}}), 0);
    EXPECT_EQ(System(0), (Items{0, 1, 2}));
    EXPECT_EQ(System(1), (Items{3}));
    EXPECT_EQ(System(2), (Items{4}));
    EXPECT_EQ(At(1).memberMarker, 1);
    EXPECT_EQ(At(1).successorType, 3);
    EXPECT_EQ(At(1).successors, (std::array<int, 3>{2, 3, 4}));
    EXPECT_EQ(At(2).memberMarker, 2);
    // Both items behind the junction carry marker 2; this flag tells the one that goes straight on
    // from the side pieces.
    EXPECT_EQ(At(2).straight, 1);
    EXPECT_EQ(At(3).memberMarker, 2);
    EXPECT_EQ(At(3).straight, 0);
}

// Item 4 comes after the branch in the table but belongs to the trunk's system, as the walk
// follows the geometry. The successors list the straight piece before the branch and end with -1.
TEST_F(WirePickupSystemsTest, ATJunctionWalksItsBranchWholeFirst)
{
    Line(0, 0, 1000, 0);         // 0
    Line(1000, 0, 2000, 0);      // 1: straight on
    Line(1000, 0, 1000, 1000);   // 2: the branch
    Line(1000, 1000, 1000, 2000);  // 3: the branch goes on
    Line(2000, 0, 3000, 0);      // 4
    ASSERT_EQ(NumberWiringSystems({{0, 0, 0}}), 0);
    EXPECT_EQ(System(0), (Items{0, 1, 4}));
    EXPECT_EQ(System(1), (Items{2, 3}));
    EXPECT_EQ(At(0).successorType, 2);
    EXPECT_EQ(At(0).successors, (std::array<int, 3>{1, 2, -1}));
    EXPECT_EQ(At(2).exitEnd, 1);  // chosen: away from the junction
    EXPECT_EQ(WirePickup().systemCount, 2);
}

// The equipment point is where the two pieces meet. The walk passes through it, and boundaryEnd
// tells which end of each piece lies there: 1 for the end of item 0, 0 for the start of item 1.
TEST_F(WirePickupSystemsTest, AWireEndAtEquipmentMarksBothPiecesAsBoundary)
{
    WirePickup().equipment.push_back({{1000, 0, 0}, {{900, 0, 0}}});
    Line(0, 0, 1000, 0);
    Line(1000, 0, 2000, 0);
    ASSERT_EQ(NumberWiringSystems({{0, 0, 0}}), 0);
    EXPECT_EQ(System(0), (Items{0, 1}));
    EXPECT_EQ(At(0).boundary, 1);
    EXPECT_EQ(At(0).boundaryEnd, 1);
    EXPECT_EQ(At(1).boundary, 1);
    EXPECT_EQ(At(1).boundaryEnd, 0);
}

TEST_F(WirePickupSystemsTest, TheSystemLimitIsThe3001stSystem)
{
    Line(0, 0, 1000, 0);
    // These starts are far from the line, and each uses up a number without yielding any items.
    std::vector<host::Point3d> starts(2999, host::Point3d(-9000, -9000, 0));
    starts.push_back({0, 0, 0});  // the 3000th system: still numbered
    ASSERT_EQ(NumberWiringSystems(starts), 0);
    EXPECT_EQ(WirePickup().systemCount, 3000);
    EXPECT_EQ(System(2999), (Items{0}));
    EXPECT_FALSE(Pickup().systemLimitHit);

    // One more start makes 3001 systems. It touches nothing, so empty systems count towards the
    // limit too.
    starts.push_back({-9000, -9000, 0});
    ASSERT_EQ(NumberWiringSystems(starts), kWireSystemLimitExceeded);
    EXPECT_TRUE(Pickup().systemLimitHit);
}

}  // namespace
}  // namespace kxplot::test

namespace kxplot::test {
namespace {

// Runs the whole pick-up on a drawing. The list path and the pick-up folder both point into the
// test's own folder, so one helper can look for either output file.
class WirePickupDriverTest : public WiringFixture {
protected:
    void SetUp() override
    {
        WiringFixture::SetUp();
        m_dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "wiring-driver" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        LegendState().pickupFolder = host::PathToText(m_dir) + L"/";
        Pickup().drawingScale = 100.0;
        Pickup().outputPath = host::PathToText(m_dir / "plan.dwg");
        // Message boxes of earlier tests must be gone, since the tests here count them.
        host::Transcript::Get().Clear();
    }
    std::wstring ListPath() const { return host::PathToText(m_dir / "plan.csv"); }
    bool Exists(const char* name) const { return std::filesystem::exists(m_dir / name); }

    std::filesystem::path m_dir;
};

// A start point alone is not enough: without blocks the call returns 0 and leaves neither file nor
// message.
TEST_F(WirePickupDriverTest, AnEmptyBlockListWritesNothing)
{
    EXPECT_EQ(PickupWiringSystems({}, {}, {{0, 0, 0}}, ListPath()), 0);
    EXPECT_FALSE(Exists("plan.csv"));
    EXPECT_FALSE(Exists("凡例文字列変換結果.csv"));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

// The call returns 1 and shows one message. The list text left open by the route pass is given up
// as well, and its flag is lowered although no file was written.
TEST_F(WirePickupDriverTest, TheSystemLimitStopsWithItsMessageAndWritesNoFile)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    // The route pass left its list open: it is not written either.
    Pickup().routeRowsWritten = true;
    Pickup().openListText = L"図面名,図番,縮尺,倍数,コメント\r\n";
    const std::vector<host::Point3d> starts(3001, host::Point3d(-9000, -9000, 0));
    EXPECT_EQ(PickupWiringSystems({piece}, {}, starts, ListPath()), 1);
    // An ASSERT, because the next statement reads the first message box.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"処理できる系統数の最大( 3000 )を超えました。　　");
    EXPECT_TRUE(Pickup().systemLimitHit);
    EXPECT_FALSE(Exists("plan.csv"));
    EXPECT_FALSE(Exists("凡例文字列変換結果.csv"));
    EXPECT_FALSE(Pickup().routeRowsWritten);
}

TEST_F(WirePickupDriverTest, APieceOfTheDrawingBecomesARowBehindTheHeader)
{
    // The piece gets no spec, so without this flag the list would hold only its header.
    Pickup().settings.wiringNoSpecFlag = 1;  // no legend names it
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0});
    ASSERT_EQ(PickupWiringSystems({piece}, {}, {{0, 0, 0}}, ListPath()), 0);
    ASSERT_EQ(WirePickup().items.size(), 1u);
    EXPECT_EQ(WirePickup().systemCount, 1);
    std::ifstream in(m_dir / "plan.csv", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The comparison begins at "plan,", behind the Japanese heading line. What follows is plain
    // ASCII, so reading the CP932 file as UTF-8 gives the same text. If "plan," is missing, substr
    // throws and the test fails.
    EXPECT_EQ(host::FromUtf8(bytes.substr(bytes.find("plan,"))),
              L"plan,,1/100,1,\r\n000,,,,,,,,,1.000,1,0,0,,,30,,2000.000,58400.000,"
              L"3000.000,58400.000,,,,,2500.000,2500.000,5,,\r\n");
    EXPECT_TRUE(Exists("凡例文字列変換結果.csv"));
}

}  // namespace
}  // namespace kxplot::test
