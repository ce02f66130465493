// The leader details dialog: five arrow types without the half-arrow option and six with it; a
// stored index the list does not hold shows the first type; OK takes the edited values, Cancel
// changes nothing.
#include "AddIn/KxAinAnnotation/leaders/leader_detail_dialog.h"

#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace {

using namespace kxannotation;

class LeaderDetail : public ::testing::Test {
protected:
    void TearDown() override { host::SetModalDialogWaitHook({}); }
};

TEST_F(LeaderDetail, ArrowTypesWithAndWithoutTheHalfArrow)
{
    EXPECT_EQ(ArrowTypeNames(false),
              (host::StringList{L"黒丸", L"白丸", L"矢印", L"ﾃｨｯｸ", L"なし"}));
    EXPECT_EQ(ArrowTypeNames(true),
              (host::StringList{L"黒丸", L"白丸", L"矢印", L"片矢印", L"ﾃｨｯｸ", L"なし"}));
}

TEST_F(LeaderDetail, OutOfListIndexShowsTheFirstTypeAndOkTakesTheEdits)
{
    int shown = -2;
    host::SetModalDialogWaitHook([&shown](host::Dialog& dialog) {
        shown = static_cast<int>(host::Send(dialog.Item(200), host::msg::kComboGetCurSel));
        (void)dialog.Item(209).SetText(L"3.5");
        (void)host::Send(dialog.Item(200), host::msg::kComboSetCurSel, 2);
        (void)host::Send(dialog.Handle(), host::msg::kCommand, host::kIdOk);
    });
    LeaderSettings settings;
    settings.arrowType = 5;  // the half arrow's list has six entries; this one five
    ASSERT_TRUE(RunLeaderDetails(settings, false, nullptr));
    EXPECT_EQ(shown, 0) << "黒丸";
    EXPECT_DOUBLE_EQ(settings.spacing, 3.5);
    EXPECT_EQ(settings.arrowType, 2);
    EXPECT_DOUBLE_EQ(settings.correctionAngle, 30.0);
}

TEST_F(LeaderDetail, CancelChangesNothing)
{
    host::SetModalDialogWaitHook([](host::Dialog& dialog) {
        (void)dialog.Item(209).SetText(L"9.0");
        (void)host::Send(dialog.Handle(), host::msg::kCommand, host::kIdCancel);
    });
    LeaderSettings settings;
    settings.arrowType = 3;
    EXPECT_FALSE(RunLeaderDetails(settings, true, nullptr));
    EXPECT_EQ(settings.arrowType, 3);
    EXPECT_DOUBLE_EQ(settings.spacing, 0.0);
}

}  // namespace
