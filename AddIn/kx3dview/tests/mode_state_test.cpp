// The add-in's mode state as a load starts it (the add-in's process reset gives back that state)
// and the real-time switch of toggleRealTimeOn.
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/app/strings.h"

#include "host/base/paths.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ModeState, AtLoad)
{
    // Both fields are first moved off their load values; in a fresh process the checks below could
    // otherwise pass even if the reset did nothing.
    kx3d::ModeState().jointCheck = 0;
    kx3d::ModeState().flush = false;
    kx3d::ResetProcessState();
    const kx3d::Mode& mode = kx3d::ModeState();
    EXPECT_EQ(mode.jointCheck, 1) << "until the first interference check reads its option";
    EXPECT_FALSE(mode.realTime);
    EXPECT_TRUE(mode.flush);
    EXPECT_FALSE(mode.viewSelect);
    EXPECT_EQ(mode.conversionMode, 0);
    EXPECT_EQ(mode.insulationRequested, 0);
    EXPECT_EQ(mode.secondPass, 0);
    EXPECT_EQ(mode.insulationPass, 0);
    EXPECT_TRUE(mode.realTimeListeners.empty());
}

// The mode is shared by the whole process, so it is reset on both sides of a test. The reset
// afterwards also drops the listener, which holds a reference to a local variable of the test.
class RealTimeSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kx3d::ResetProcessState();
        // The add-in's own (Japanese) texts.
        const auto ini = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "real-time.ini";
        std::filesystem::create_directories(ini.parent_path());
        // The unnamed stream is destroyed at the end of this statement, so the file is written and
        // closed before SelectLanguage reads it.
        std::ofstream(ini) << "[LANGUAGE]\nLCID=1041\n";
        kx3d::SelectLanguage(host::PathToText(ini));
        host::Transcript::Get().Clear();
    }
    void TearDown() override { kx3d::ResetProcessState(); }
};

TEST_F(RealTimeSwitchTest, OnWhenOffNothingWhenOn)
{
    int told = 0;
    kx3d::ModeState().realTimeListeners.push_back([&] { ++told; });

    kx3d::SwitchRealTimeOn();
    EXPECT_TRUE(kx3d::ModeState().realTime);
    EXPECT_EQ(told, 1) << "the listeners hear of the switch";
    EXPECT_EQ(host::Transcript::Get().Text(), L"リアルタイム処理をOnにしました\n");

    // Emptied so that the next comparison sees only what the second call says.
    host::Transcript::Get().Clear();
    kx3d::SwitchRealTimeOn();
    EXPECT_TRUE(kx3d::ModeState().realTime);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(host::Transcript::Get().Text(), L"") << "already on: nothing said";

    // Unlike SwitchRealTimeOn, this one flips the state, so it turns the mode off here and the
    // listener is told again.
    kx3d::SwitchRealTime();
    EXPECT_FALSE(kx3d::ModeState().realTime);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(host::Transcript::Get().Text(), L"リアルタイム処理をOffにしました\n");
}

}  // namespace
