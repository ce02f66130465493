// KX_3DSTEP without the main plug-in: the system folder cannot be had, so the command shows its
// message with the error icon and ends before anything is read or opened.
#include "AddIn/3DStep/app/step_command.h"

#include "AddIn/3DStep/app/step_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace step {
namespace {

using steel3d::test::SteelTest;

using StepCommandTest = SteelTest;

TEST_F(StepCommandTest, WithoutTheSystemFolderTheStoolCommandSaysSoAndEnds)
{
    ResetStep();
    host::Transcript::Get().Clear();
    StepCommand();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"システムフォルダが取得出来ません。");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_TRUE(host::ModelessDialogs().empty());
    EXPECT_TRUE(Step().angleSizes.empty());
}

}  // namespace
}  // namespace step
