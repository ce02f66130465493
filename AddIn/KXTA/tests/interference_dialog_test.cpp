// The interference-check dialog made in the test program: its tag-setting operations, the window
// cut below the top group of four buttons, and the ticked check box it starts with.
#include "AddIn/KXTA/app/interference_dialog.h"
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"

#include "host/ui/button.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

namespace {

namespace ids = kxta::interference_dialog;

// Holds one dialog per case, created under the main frame from freshly reset module state and
// ended with the cancel id, so neither a window nor a tag setting passes from one case to the
// next.
class KxtaInterferenceDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kxta::ResetModuleState();
        ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    }
    void TearDown() override { dialog.End(host::kIdCancel); }
    cKXta_InterferenceDlg dialog;
};

TEST_F(KxtaInterferenceDialogTest, TagSettingsShowInTheFieldAndTheCheckBox)
{
    (void)host::Send(dialog.Item(ids::kWriteElevation), host::msg::kButtonSetCheck,
                     host::kUnchecked, 0);
    // The stored pair and the controls differ here on purpose: 2.46 is shown rounded as 2.5, and
    // elevation 0 still leaves the box ticked.
    ASSERT_TRUE(dialog.SetTagSetting(2.46, 0));
    EXPECT_EQ(dialog.Item(ids::kTextHeight).Text(), L"2.5");
    EXPECT_EQ(host::Send(dialog.Item(ids::kWriteElevation), host::msg::kButtonGetCheck, 0, 0),
              host::kChecked)
        << "ticked whatever the value";
    // The start values differ from the expected 2.46 and 0, so a getter that wrote nothing could
    // not pass. Reading 2.46 back, not 2.5, shows that the height is not parsed from the field's
    // text.
    double height = 0;
    int elevation = -1;
    ASSERT_TRUE(dialog.GetTagSetting(height, elevation));
    EXPECT_DOUBLE_EQ(height, 2.46);
    EXPECT_EQ(elevation, 0);
    EXPECT_TRUE(dialog.IsReady());
}

TEST_F(KxtaInterferenceDialogTest, TheTagHeightTakesOnlyANumber)
{
    (void)dialog.Item(ids::kTextHeight).SetText(L"");
    // Typed one character at a time, because the filter works on the character message. The minus,
    // the second point and the x are dropped, which leaves 2, point, 5, 0.
    for (wchar_t c : std::wstring_view(L"-2.5.x0"))
        (void)host::Send(dialog.Item(ids::kTextHeight), host::msg::kChar,
                         static_cast<host::WParam>(c), 0);
    EXPECT_EQ(dialog.Item(ids::kTextHeight).Text(), L"2.50");
}

TEST_F(KxtaInterferenceDialogTest, TheWindowIsCutBelowTheTopGroup)
{
    const host::RectPx window = dialog.Handle().ScreenRect();
    const int bottom = window.bottom;
    for (int id : {ids::kRouteRoute, ids::kRouteEquipment, ids::kRouteStructure, ids::kClear})
        EXPECT_LT(dialog.Item(id).ScreenRect().bottom, bottom) << id;
    // These controls still exist; they only lie at or past the window's lower edge in screen
    // coordinates.
    for (int id : {ids::kAllBeams, ids::kSleeveTag, ids::kWriteElevation, ids::kMoveSleeves})
        EXPECT_GE(dialog.Item(id).ScreenRect().top, bottom) << id << " below the edge";
    EXPECT_FALSE(dialog.Item(ids::kCutLine).IsVisible());
    EXPECT_FALSE(dialog.Item(ids::kWholeGroup).IsVisible());
    EXPECT_EQ(host::Send(dialog.Item(ids::kWriteElevation), host::msg::kButtonGetCheck, 0, 0),
              host::kChecked);
    EXPECT_EQ(dialog.SettingsPath(), L"") << "no main plug-in: no settings file";
}

}  // namespace
