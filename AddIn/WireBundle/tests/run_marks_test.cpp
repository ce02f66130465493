// The automatic run's marks on pieces of a drawing: two writes to one piece give the first wire
// and MW02 with the mark 3, the collected panel names kept on a piece, the marks cleared for the
// next run, and a piece without records refused with the customer message.
#include "AddIn/OWireBundle/commands/run_marks.h"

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

}  // namespace
