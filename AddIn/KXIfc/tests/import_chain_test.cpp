// The import chain's ways out: the host import cancelled or ending without its target deletes
// the working copy and removes the view watch, so that no stale "view" state fires the next
// import early; a target that is there keeps the watch for -VIEW, which counts as "view", and
// whose end sends the synchronisation; the watchdog, on the host clock, removes the watch after
// its wait and ends the chain when -VIEW has not started by then.
#include "AddIn/KXIfc/import/import_chain.h"

#include "AddIn/KXIfc/import/import_watch.h"
#include "AddIn/KXIfc/import/import_watchdog.h"
#include "hostutil/command_state_core.h"

#include "host/base/paths.h"
#include "host/base/tests/test_files.h"
#include "host/editor/editor_reactors.h"
#include "host/ui/clock.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxifc {
namespace {

namespace fs = std::filesystem;

class ImportChainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = host::test::FreshFolder();
        ImportChain() = ImportChainState{};
        ImportChain().workingCopy = host::PathToText(m_root / "temp_$1$.ifc");
        ImportChain().targetDrawing = host::PathToText(m_root / "small.dxf");
        std::ofstream(m_root / "temp_$1$.ifc") << "ISO-10303-21;\n";
        StartViewWatch();
    }
    void TearDown() override
    {
        ReleaseImportWatchdog();
        RemoveViewWatch();
        hostutil::EndCommandWatch();
        ImportChain() = ImportChainState{};
    }
    static void Hear(std::wstring_view name, bool ended)
    {
        host::detail::ForEachEditorReactor([&](host::EditorReactor& r) {
            if (ended)
                r.OnCommandEnded(name);
            else
                r.OnCommandWillStart(name);
        });
    }
    fs::path m_root;
};

TEST_F(ImportChainTest, EveryWayOutWithoutTheTargetDeletesTheCopyAndRemovesTheWatch)
{
    struct Case {
        const char* name;
        void (*end)();
    };
    const Case cases[] = {{"cancel", OnHostImportCancelled}, {"no target", OnHostImportEnded}};
    for (const Case& c : cases) {
        std::ofstream(m_root / "temp_$1$.ifc") << "ISO-10303-21;\n";
        StartViewWatch();
        Hear(L"-VIEW", true);  // a state recorded before the way out
        ASSERT_EQ(ViewWatchState(), 2) << c.name;
        c.end();
        EXPECT_FALSE(fs::exists(m_root / "temp_$1$.ifc")) << c.name;
        EXPECT_EQ(ViewWatchState(), -1) << c.name;
    }
}

TEST_F(ImportChainTest, ATargetThereKeepsTheWatchAndDashedViewCountsAsView)
{
    std::ofstream(m_root / "small.dxf") << "0\nEOF\n";
    OnHostImportEnded();
    EXPECT_FALSE(fs::exists(m_root / "temp_$1$.ifc"));
    EXPECT_TRUE(fs::exists(m_root / "small.dxf"));
    ASSERT_EQ(ViewWatchState(), 0);
    Hear(L"REGEN", false);
    EXPECT_EQ(ViewWatchState(), 0);
    Hear(L"-VIEW", false);
    EXPECT_EQ(ViewWatchState(), 1);
    // -view's end goes on to kx_ifc_sync; the watchdog takes the watch away after its wait,
    // 1000 ms without IFCTIMEUP
    Hear(L"-VIEW", true);
    EXPECT_TRUE(ImportChain().syncSent);
    EXPECT_EQ(ViewWatchState(), 2);
    ASSERT_TRUE(ImportWatchdogRunning());
    host::AdvanceClock(999);
    host::PumpUntilIdle();
    EXPECT_EQ(ViewWatchState(), 2);
    host::AdvanceClock(1);
    host::PumpUntilIdle();
    EXPECT_EQ(ViewWatchState(), -1);
    EXPECT_FALSE(ImportWatchdogRunning());
}

TEST_F(ImportChainTest, TheWatchdogEndsTheChainWhenViewHasNotStartedInItsWait)
{
    std::ofstream(m_root / "small.dxf") << "0\nEOF\n";
    OnHostImportEnded();
    ASSERT_TRUE(ImportWatchdogRunning());
    host::AdvanceClock(1000);
    host::PumpUntilIdle();
    EXPECT_EQ(ViewWatchState(), -1);
    Hear(L"-VIEW", false);
    Hear(L"-VIEW", true);
    EXPECT_FALSE(ImportChain().syncSent) << "no synchronisation follows a late view";
}

TEST_F(ImportChainTest, TheWatchdogIsStoppedOnTheWaysOutAndReplacedByANewWait)
{
    ASSERT_TRUE(StartImportWatchdog(250));
    ASSERT_TRUE(StartImportWatchdog(500));  // the second wait replaces the first
    host::AdvanceClock(250);
    host::PumpUntilIdle();
    EXPECT_TRUE(ImportWatchdogRunning());
    EXPECT_EQ(ViewWatchState(), 0);
    OnHostImportCancelled();
    EXPECT_FALSE(ImportWatchdogRunning());
    StartViewWatch();
    host::AdvanceClock(1000);
    host::PumpUntilIdle();
    EXPECT_EQ(ViewWatchState(), 0) << "a stopped watchdog does nothing later";
}

TEST_F(ImportChainTest, TheWatchdogEndsTheChainWhenViewHasNotStarted)
{
    WatchdogExpired();
    EXPECT_EQ(ViewWatchState(), -1);
}

}  // namespace
}  // namespace kxifc
