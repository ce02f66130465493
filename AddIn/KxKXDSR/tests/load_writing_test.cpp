// Writing the list into the drawing: one attribute item replaced and the others kept byte for
// byte, the walk round a ring of route pieces, the rows matched by symbol, the selected row into
// all equipment when nothing is picked, and nothing written without the kind query.
#include "AddIn/KxKXDSR/records/load_writing.h"

#include "AddIn/KxKXDSR/tests/load_drawing_fixture.h"
#include "AddIn/KxKXDSR/ui/link_commands.h"
#include "AddIn/KxKXDSR/ui/link_window.h"

namespace kxdsr::testing {
namespace {

const host::StringList kEquipmentItems = {L"4|EQ|1.0|", L"S001|M-1|0|1|1|1|", L"SNAM|旧|0|1|2|1|",
                                          L" S206 |\t3.7 \t| 0 |1|3|1|"};
const host::StringList kRouteItems = {L"1|WR|1.0|", L"S002|旧配線|0|1|1|1|"};

TEST_F(LoadDrawingTest, SetsOneItemTrimmedAndKeepsTheOthersAsTheyWere)
{
    const host::ObjectId piece = Part(Definition(L"EQ"), 0, kEquipmentItems);
    ASSERT_TRUE(SetAttributeValue(piece, L"S206", L"5.5"));
    EXPECT_EQ(Items(piece), (host::StringList{L"4|EQ|1.0|", L"S001|M-1|0|1|1|1|",
                                              L"SNAM|旧|0|1|2|1|", L"S206|5.5|0|1|3|1|"}));
    ASSERT_TRUE(SetAttributeValue(piece, L"S999", L"x"));  // no such item: nothing added
    EXPECT_EQ(Items(piece).size(), 4u);
    EXPECT_FALSE(SetAttributeValue(host::ObjectId(), L"S206", L"1"));
}

TEST_F(LoadDrawingTest, WalksARingOfRoutePiecesOnceAround)
{
    const host::ObjectId block = Definition(L"EQ");
    const host::ObjectId equipment = Part(block, 0, kEquipmentItems);
    const host::ObjectId other = Part(block, 0, kEquipmentItems);
    host::ObjectIdList ring;
    for (int i = 0; i < 3; ++i)
        ring.push_back(Part(block, 3, kRouteItems));
    Link(equipment, ring[0]);
    Link(ring[0], ring[1]);
    Link(ring[1], ring[2]);
    Link(ring[2], ring[0]);  // the ring closes
    Link(ring[2], other);    // equipment at the far end is not walked into
    cKXDSR_ComFunc walk(Queries());
    ASSERT_TRUE(walk.WalkFrom(equipment));
    host::ObjectIdList collected = walk.Collected();
    std::sort(collected.begin(), collected.end());
    std::sort(ring.begin(), ring.end());
    EXPECT_EQ(collected, ring);
    EXPECT_LE(m_linkQueries, 4);  // each piece asked about once, the equipment once
}

TEST_F(LoadDrawingTest, AllSetWritesTheLowerOfTwoRowsOfOneSymbolCaseSensitively)
{
    const host::ObjectId block = Definition(L"EQ");
    const host::ObjectId pump = Part(block, 0, kEquipmentItems);
    const host::ObjectId twin = Part(
        block, 0, {L"4|EQ|1.0|", L"S001|m-1|0|1|1|1|", L"SNAM|旧|0|1|2|1|", L"S206|0|0|1|3|1|"});
    const host::ObjectId wire = Part(block, 3, kRouteItems);
    Link(pump, wire);
    const std::vector<LoadRow> rows = {{L" M-1 ", L"ポンプ", L"3.7", L"CV5.5-3C"},
                                       {L"M-1", L"ポンプ2", L"5.5", L"CV8-3C"}};
    EXPECT_EQ(ApplyRowsToAll(rows, Queries()), 1);
    EXPECT_EQ(Value(pump, L"SNAM"), L"ポンプ2");
    EXPECT_EQ(Value(pump, L"S206"), L"5.5");
    EXPECT_EQ(Value(wire, L"S002"), L"CV8-3C");
    EXPECT_EQ(Value(twin, L"SNAM"), L"旧");  // "m-1" is not "M-1"
}

TEST_F(LoadDrawingTest, SetWithNothingPickedWritesTheRowIntoAllEquipment)
{
    const host::ObjectId block = Definition(L"EQ");
    const host::ObjectId first = Part(block, 0, kEquipmentItems);
    const host::ObjectId noSymbol =
        Part(block, 0, {L"2|EQ|1.0|", L"SNAM|旧|0|1|1|1|", L"S206|0|0|1|2|1|"});
    const host::ObjectId route = Part(block, 3, kRouteItems);
    Link(first, route);
    host::InputQueue::Get().Push(host::EnterKey{});
    std::vector<std::pair<host::ObjectId, std::wstring>> notes;
    const LoadRow row{L"F-1", L"送風機", L"1.5", L"CV2-3C"};
    (void)ApplyRowToPicked(row, Queries(), [&](host::ObjectId piece, const std::wstring& symbol) {
        notes.emplace_back(piece, symbol);
    });
    EXPECT_EQ(Value(first, L"S001"), L"F-1");
    EXPECT_EQ(Value(first, L"SNAM"), L"送風機");
    EXPECT_EQ(Value(noSymbol, L"SNAM"), L"送風機");
    EXPECT_EQ(Value(noSymbol, L"S001"), L"");  // no item: none added ...
    EXPECT_EQ(Value(route, L"S002"), L"CV2-3C");
    // ... but its note shows the symbol all the same.
    EXPECT_EQ(notes, (std::vector<std::pair<host::ObjectId, std::wstring>>{{first, L"F-1"},
                                                                           {noSymbol, L"F-1"}}));
}

TEST_F(LoadDrawingTest, WritesNothingWithoutTheKindQuery)
{
    const host::ObjectId piece = Part(Definition(L"EQ"), 0, kEquipmentItems);
    PartQueries queries = Queries();
    queries.rootKind = [](host::ObjectId) -> std::optional<int> { return std::nullopt; };
    host::ObjectIdList equipment;
    EXPECT_FALSE(FindEquipment(false, queries, equipment));
    EXPECT_EQ(ApplyRowsToAll({{L"M-1", L"x", L"y", L"z"}}, queries), 0);
    EXPECT_EQ(Value(piece, L"SNAM"), L"旧");
}

TEST_F(LoadDrawingTest, TheSetCommandsChangeNothingWithoutAListWindow)
{
    const host::ObjectId piece = Part(Definition(L"EQ"), 0, kEquipmentItems);
    DestroyLinkWindows();
    LinkAllSetCommand();
    host::InputQueue::Get().Push(host::EnterKey{});
    LinkSetCommand();
    EXPECT_EQ(Items(piece), kEquipmentItems);
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty());  // no selection was asked for
}

}  // namespace
}  // namespace kxdsr::testing
