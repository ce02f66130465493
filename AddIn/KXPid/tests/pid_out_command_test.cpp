// kx_PidOut's proposal and its answers: a saved drawing's name with ".csv", none for a drawing
// never saved, nothing after Cancel, and the writer's failure said with its warning.
#include "AddIn/KXPid/app/pid_out_command.h"

#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/input_queue.h"

namespace {

using PidOut = kxaddin_test::FrameFixture;

TEST_F(PidOut, TheSavedDrawingsNameIsProposedWithCsv)
{
    EXPECT_EQ(kxpid::ProposedCsvName(), L"") << "a drawing never saved";
    host::Document* doc = host::DocumentManager::Get().Current();
    doc->SetFileName(L"C:\\P\\plan.dwg");
    EXPECT_EQ(kxpid::ProposedCsvName(), L"C:\\P\\plan.csv");
    doc->SetFileName(L"C:\\P.v2\\plan");
    EXPECT_EQ(kxpid::ProposedCsvName(), L"C:\\P.v2\\plan.csv")
        << "a dot in the folder is no extension";
}

TEST_F(PidOut, CancelWritesNothingAndAFailedWriteIsSaid)
{
    host::InputQueue::Get().Push(host::FileDialogAnswer{.cancel = true});
    kxpid::PidOut_Command();
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    host::InputQueue::Get().Push(host::FileDialogAnswer{.paths = {L"C:\\P\\plan.csv"}});
    kxpid::PidOut_Command();
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
              L"ＰＩＤ属性をファイルに書き込めませんでした。 ");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Warning);
}

}  // namespace
