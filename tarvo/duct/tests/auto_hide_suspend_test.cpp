// The automatic hidden-line settings put aside while a duct route is committed.
#include "tarvo/duct/drag/auto_hide_suspend.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/palette/duct_view.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

// Gives the settings values that differ from their suspended state, so both the change and the
// restore can be seen.
class AutoHideSuspendTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        // A full copy is taken before the first change, and TearDown writes it back so that other
        // tests see the settings unchanged.
        m_kept = Settings();
        Settings().autoHide = true;
        Settings().autoHideErase = 2;
        Settings().hideWidth1 = 1.5;
        Settings().hideWidth2 = 3.0;
        // An empty linetype makes the suspension fill in the first name of the palette's list.
        Settings().autoHideLinetype.clear();
    }
    void TearDown() override
    {
        Settings() = m_kept;
        DuctPaletteTest::TearDown();
    }
    PlugInSettings m_kept;
};

TEST_F(AutoHideSuspendTest, TheCommitRunsWithoutHiddenLinesAndGetsThemBack)
{
    Palette().m_linetypeNames = {L"HIDDEN2", L"DASHED"};
    DuctCore_SuspendAutoHide(1);
    EXPECT_FALSE(Settings().autoHide);
    EXPECT_EQ(Settings().hideWidth1, 0.0);
    EXPECT_EQ(Settings().hideWidth2, 0.0);
    // The erase mode is not part of the suspension and stays at 2.
    EXPECT_EQ(Settings().autoHideErase, 2);
    EXPECT_EQ(Settings().autoHideLinetype, L"HIDDEN2");
    // A second suspension before the restore keeps the user's settings, not the suspended ones.
    DuctCore_SuspendAutoHide(1);
    // One restore undoes both suspensions and uses up the saved values, so the later restore has
    // nothing to write and the 9.0 survives.
    DuctCore_SuspendAutoHide(0);
    EXPECT_TRUE(Settings().autoHide);
    EXPECT_EQ(Settings().hideWidth1, 1.5);
    EXPECT_EQ(Settings().hideWidth2, 3.0);
    EXPECT_EQ(Settings().autoHideLinetype, L"");
    // Nothing saved: a restore changes nothing.
    Settings().hideWidth1 = 9.0;
    DuctCore_SuspendAutoHide(0);
    EXPECT_EQ(Settings().hideWidth1, 9.0);
}

TEST_F(AutoHideSuspendTest, ASetLinetypeIsKeptDuringTheCommit)
{
    Settings().autoHideLinetype = L"DOT";
    // HIDDEN2 is on offer here, yet a linetype that is already set takes precedence.
    Palette().m_linetypeNames = {L"HIDDEN2"};
    DuctCore_SuspendAutoHide(1);
    EXPECT_EQ(Settings().autoHideLinetype, L"DOT");
    DuctCore_SuspendAutoHide(0);
    EXPECT_EQ(Settings().autoHideLinetype, L"DOT");
}

}  // namespace
}  // namespace tarvo::testing
