// The direct-run commands: one pre-selected piece sends the calculation command and hands the
// piece over; none or two only print the message.
#include "AddIn/KxKXCAL/commands/direct_runs.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"

#include <string>

namespace {

// Two pieces are enough for the three situations: an empty selection, one piece and two pieces.
class DirectRunsTest : public kxcal_test::CalDrawingFixture {
protected:
    void SetUp() override
    {
        CalDrawingFixture::SetUp();
        m_a = AddPiece(L"RT-A", {0, 0, 0}, {100, 0, 0}, {0, 0, 0});
        m_b = AddPiece(L"RT-B", {0, 0, 0}, {100, 0, 0}, {0, 100, 0});
    }
    host::ObjectId m_a, m_b;
};

TEST_F(DirectRunsTest, OnePieceSendsTheCalculationAndHandsThePieceOver)
{
    struct Case {
        void (*run)();
        const wchar_t* command;
    };
    // Each direct run is paired with the command it must send, so a new direct run needs a row
    // here.
    const Case cases[] = {{kxcal::RunWaterSupplyDirect, L"KX_CAL_KYUUSUI"},
                          {kxcal::RunDrainageDirect, L"KX_CAL_HAISUI"},
                          {kxcal::RunBuildingMultiDirect, L"KX_CAL_BUILMULTI"},
                          {kxcal::RunDuctCalculatorDirect, L"KX_CAL_CADDAKUCHURETA"},
                          {kxcal::RunPipeCalculatorDirect, L"KX_CAL_CADHAIKANCAL"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.command));
        // The module state outlives a command. Without the reset, the flag and piece left by one
        // case would satisfy the checks of the next.
        kxcal::ResetModuleState();
        host::DocumentManager::Get().Current()->SetPickFirst({m_a});
        c.run();
        // The command is searched for within the sent text, so anything sent around it does not
        // matter.
        EXPECT_NE(kxcal_test::TakeSentCommands().find(c.command), std::wstring::npos);
        EXPECT_TRUE(kxcal::ModuleState().directRun);
        // The sent command finds its piece through prePicked, so it must be the very piece that
        // was selected.
        EXPECT_EQ(kxcal::ModuleState().prePicked, m_a);
    }
}

TEST_F(DirectRunsTest, NoneOrTwoPiecesOnlyPrintTheMessage)
{
    struct Case {
        const char* what;
        host::ObjectIdList picked;
        void (*run)();
        const char* said;
    };
    // The pipe calculator asks for a start figure, the other two rows for an end route, hence the
    // separate text.
    const Case cases[] = {
        {"nothing selected",
         {},
         kxcal::RunWaterSupplyDirect,
         "末端経路を１つだけ選択してください。"},
        {"two selected",
         {m_a, m_b},
         kxcal::RunDuctCalculatorDirect,
         "末端経路を１つだけ選択してください。"},
        {"two for the pipe calculator",
         {m_a, m_b},
         kxcal::RunPipeCalculatorDirect,
         "サイズ設定を行う開始図形を１つだけ選択してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxcal::ResetModuleState();
        // The first two cases expect the same message, so text left from the first would let the
        // second pass.
        host::Transcript::Get().Clear();
        host::DocumentManager::Get().Current()->SetPickFirst(c.picked);
        c.run();
        EXPECT_NE(Said().find(c.said), std::string::npos) << Said();
        // Refusal must leave no trace: no command sent, no flag set and no piece remembered, or a
        // later calculation would start as a direct run.
        EXPECT_EQ(kxcal_test::TakeSentCommands(), L"");
        EXPECT_FALSE(kxcal::ModuleState().directRun);
        EXPECT_TRUE(kxcal::ModuleState().prePicked.IsNull());
    }
}

}  // namespace
