// The automatic run's marks on pieces of a drawing: two writes to one piece give the first wire
// and MW02 with the mark 3, the collected panel names kept on a piece, the marks cleared for the
// next run, a piece without records refused with the customer message, and a walk over a
// drawing's pieces with the rows of a sheet.
#include "AddIn/OWireBundle/commands/run_marks.h"

#include "AddIn/OWireBundle/commands/drawing_walk_writer.h"
#include "AddIn/WireBundle/tests/wirebundle_fixture.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/ui/transcript.h"

namespace {

using wirebundle_test::WiringItems;

class RunMarks : public wirebundle_test::WireBundleFixture {};

TEST_F(RunMarks, TwoWritesGiveTheFirstWireAndMW02WithTheMarkThree)
{
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, WiringItems(L"old"));
    ASSERT_TRUE(owirebundle::WriteAutomaticRow(piece, {L"P-1", L"CV 5.5sq", L"A", L"7", L""}));
    EXPECT_EQ(owirebundle::ReadAutoFlag(piece), 1);
    EXPECT_EQ(Value(piece, L"S004"), L"P-1");
    ASSERT_TRUE(owirebundle::WriteAutomaticRow(piece, {L"P-2", L"IV 2.0", L"B", L"7", L""}));
    EXPECT_EQ(owirebundle::ReadAutoFlag(piece), 3);
    EXPECT_EQ(Value(piece, L"MW02"), L"P-2!IV 2.0!B!7!");

    owirebundle::ClearAutoFlags({piece});
    EXPECT_EQ(owirebundle::ReadAutoFlag(piece), 0);
    ASSERT_TRUE(owirebundle::WriteAutomaticRow(piece, {L"P-3", L"VVF", L"C", L"7", L""}));
    EXPECT_EQ(Value(piece, L"S004"), L"P-3");
    EXPECT_FALSE(Value(piece, L"MW02"));  // a new run replaces the wires
}

TEST_F(RunMarks, PanelLinksAreKeptUntilTheNextRun)
{
    const host::ObjectId piece = Piece(L"RT-001", 0, 0, WiringItems(L"-"));
    EXPECT_TRUE(owirebundle::ReadPanelLink(piece).empty());
    ASSERT_TRUE(owirebundle::WritePanelLink(piece, L"A,B"));
    EXPECT_EQ(owirebundle::ReadPanelLink(piece), L"A,B");
    owirebundle::ClearAutoFlags({piece});
    EXPECT_FALSE(hostutil::HasXData(piece, owirebundle::kPanelLinkApp));
}

TEST_F(RunMarks, APieceWithoutRecordsIsRefused)
{
    const host::ObjectId piece = m_builder->PartAt(L"RT-009", {0, 50, 0}, {}, 3, {});
    ASSERT_EQ(ApiComn_removeXData(piece, L"KX_ATTR"), 5100);
    host::Transcript::Get().Clear();
    EXPECT_FALSE(owirebundle::WriteAutomaticRow(piece, {L"P-1", L"IV", L"A", L"7", L""}));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:複数配線属性が設定取得出来ません。"),
              std::wstring::npos);
    EXPECT_EQ(owirebundle::ReadAutoFlag(piece), 0);
}

// Two panels' ticked rows walked to one end piece of a drawing: the end piece keeps the first
// wire and MW02 with the mark 3, the sizes joined with the indoor conduit; an unticked row
// writes nothing.
TEST_F(RunMarks, TwoPanelsWriteTheirTickedRowsOntoTheDrawingsEndPiece)
{
    const std::vector<host::ObjectId> ids = {
        host::ObjectId{}, Piece(L"RT-001", 0, 0, WiringItems(L"-")), host::ObjectId{},
        Piece(L"RT-002", 0, 50, WiringItems(L"-")), Piece(L"RT-003", 0, 100, WiringItems(L"-"))};
    owirebundle::WireNetwork net;
    using owirebundle::NetPiece;
    net.pieces = {{0, 0, false, false, false, L"A", {{0, 0}}},
                  {3, 1, false, false, false, L"", {{0, 0}, {10, 0}}},
                  {0, 0, false, false, false, L"b", {{10, 5}}},
                  {3, 1, false, false, false, L"", {{10, 5}, {10, 0}}},
                  {3, 1, false, false, false, L"", {{10, 0}, {20, 0}}}};
    owirebundle::PatternSheet sheet;
    sheet.rows[0].fields = {L"電灯", L"L-1", L"A", L"IV 2.0", L"E19", L"", L"", 0, L""};
    sheet.rows[0].checked = true;
    sheet.rows[1].fields = {L"電灯", L"L-2", L"B", L"CV 5.5sq", L"", L"", L"", 0, L""};
    sheet.rows[1].checked = true;
    wirebundle::WorkItems trunk{{L"1"}, {L"電灯"}}, general;
    owirebundle::DrawingWalkWriter writer(ids, sheet, trunk, general, 1);
    owirebundle::AutoSetWires(net, 4, writer);
    EXPECT_EQ(Value(ids[1], L"S004"), L"L-1");
    EXPECT_EQ(Value(ids[1], L"S002"), L"IV 2.0 E19");
    EXPECT_EQ(Value(ids[1], L"S501"), L"1");
    EXPECT_EQ(Value(ids[3], L"S004"), L"L-2");
    EXPECT_EQ(Value(ids[4], L"S004"), L"L-1");
    EXPECT_EQ(Value(ids[4], L"MW02"), L"L-2!CV 5.5sq!B!1!");
    EXPECT_EQ(owirebundle::ReadAutoFlag(ids[4]), 3);

    sheet.rows[1].checked = false;
    owirebundle::ClearAutoFlags({ids[1], ids[3], ids[4]});
    owirebundle::AutoSetWires(net, 4, writer);
    EXPECT_FALSE(Value(ids[4], L"MW02"));
    EXPECT_EQ(owirebundle::ReadAutoFlag(ids[3]), 0);
}

}  // namespace
