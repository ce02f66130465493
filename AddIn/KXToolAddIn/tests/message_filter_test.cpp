// The add-in's message filter lets every message pass while it pumps messages itself, without
// the status-bar tool, and with both switches off; the pump flag is kept for a scope.
#include "AddIn/KXToolAddIn/app/message_filter.h"

#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/ui/messages.h"

namespace {

class MessageFilterTest : public kxtool_test::ToolFixture {
protected:
    void TearDown() override
    {
        kxtool::StopStatusBar();
        ToolFixture::TearDown();
    }
};

TEST_F(MessageFilterTest, EveryMessagePassesWithoutTheBarOrWithItsSwitchesOff)
{
    host::Message click{host::MainWindow(), host::msg::kLeftButtonDown, 0, 0, 0, {}};
    kxtool::FilterToolMessage(click);
    EXPECT_EQ(click.id, host::msg::kLeftButtonDown) << "no bar";
    ASSERT_TRUE(kxtool::StartStatusBar(host::PathToText(SettingsFile())));
    kxtool::FilterToolMessage(click);
    EXPECT_EQ(click.id, host::msg::kLeftButtonDown) << "both switches off";
}

TEST_F(MessageFilterTest, ThePumpFlagHoldsForItsScopeAndNests)
{
    EXPECT_FALSE(kxtool::IsPumpingMessages());
    {
        const kxtool::PumpingMessages outer;
        EXPECT_TRUE(kxtool::IsPumpingMessages());
        {
            const kxtool::PumpingMessages inner;
        }
        EXPECT_TRUE(kxtool::IsPumpingMessages()) << "the inner scope gives back what it found";
    }
    EXPECT_FALSE(kxtool::IsPumpingMessages());
}

}  // namespace
