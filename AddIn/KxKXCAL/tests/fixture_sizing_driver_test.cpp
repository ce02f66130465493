// The sizing driver behind 計算実行 on a drawn water-supply route with the real Tarvo.arx: the
// route from the picked terminal, the confirmation, the walk and the chain that follows.
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/dialogs/fixture_sizing_dialog.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include <string>

namespace {

// Draws a four-piece route, queues the answer to the confirmation, then runs the sizing and reads
// the outcome from the calculation object's elements. The confirmation is asked during the run, so
// the answer must be in the queue beforehand. One test also enters through the end of the dialog,
// where the terminal comes from the module state instead of an argument.
class FixtureSizingDriverTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        const kxcal_test::Attributes wt{{L"S040", L"WT"}, {L"S401", L"3000"}, {L"S120", L"20"}};
        // The pieces meet at x = 100 and x = 200, with the tee between the pipes and the fixture
        // at the far end, and all four go into one group.
        m_terminal = Pipe(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, wt);
        m_tee = Fitting(L"RBT-001", {100, 0, 0}, 3, 1, {{L"S401", L"3000"}, {L"S120", L"20"}});
        m_run = Pipe(L"RT-002", {100, 0, 0}, {200, 0, 0}, 1, wt);
        m_fixture = Fitting(L"KK-001", {200, 0, 0}, 1, 0, {{L"SP12", L"20"}});
        RouteGroup({m_terminal, m_tee, m_run, m_fixture});
    }
    void TearDown() override
    {
        kxcal::CloseSizingDialogs();
        CalTablesFixture::TearDown();
    }
    host::ObjectId m_terminal, m_tee, m_run, m_fixture;
};

TEST_F(FixtureSizingDriverTest, TheRouteFromTheTerminalIsSizedOnceConfirmed)
{
    cKXCAL_ComFunc calc(1);
    host::InputQueue::Get().Push(host::TypedText{L"Y"});
    ASSERT_TRUE(kxcal::RunFixtureSizing(calc, m_terminal));
    ASSERT_FALSE(calc.Elements().empty());
    EXPECT_EQ(calc.Elements().front().id, m_terminal) << "the terminal is the root";
    // Two pipes, the tee and the fixture; only the pipes are checked for a width below.
    EXPECT_EQ(calc.Elements().size(), 4u);
    for (const host::ObjectId id : {m_terminal, m_run}) {
        ASSERT_NE(calc.ElementOf(id), nullptr);
        EXPECT_EQ(calc.ElementOf(id)->processed, 1);
        EXPECT_GT(calc.ElementOf(id)->width, 0.0);
    }
}

TEST_F(FixtureSizingDriverTest, NoAtTheConfirmationSizesNothingAndTheDialogReopens)
{
    cKXCAL_ComFunc calc(1);
    host::InputQueue::Get().Push(host::TypedText{L"N"});
    // Answering no is not a failure: the call still returns true and the route is collected, but
    // the pipe stays unprocessed.
    ASSERT_TRUE(kxcal::RunFixtureSizing(calc, m_terminal));
    ASSERT_NE(calc.ElementOf(m_run), nullptr);
    EXPECT_EQ(calc.ElementOf(m_run)->processed, 0);

    // Through the chain: the direct run hands the terminal over, "N" still reopens the dialog.
    kxcal::ModuleState().directRun = true;
    kxcal::ModuleState().prePicked = m_terminal;
    kxcal::SizingResultCode(1) = kxcal::sizing_result::kRun;
    host::InputQueue::Get().Push(host::TypedText{L"N"});
    kxcal::EndWaterSupplyDialog();
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_KYUUSUI_SHOWDIALOG"), std::wstring::npos);
}

TEST_F(FixtureSizingDriverTest, ARouteThatCannotBeCollectedFailsAndEndsTheChain)
{
    cKXCAL_ComFunc calc(1);
    // The empty id is a null piece, so there is no route to start from.
    EXPECT_FALSE(kxcal::RunFixtureSizing(calc, {})) << "no piece";
}

}  // namespace
