// KX_3DRAIL and KX_3DRAIL_DRAG with Tarvo.arx's module mapped for its KXAddinGetIniFile: the
// template check and its line, the catalogues in their order numbers, the materials switch read
// again on every run, the dialog cancelled (nothing written) and the drag typed during a drag.
#include "AddIn/3DRail/app/rail_command.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/dialog/rail_dialog_template.h"
#include "AddIn/3DRail/placement/rail_plot_dialog.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/modules.h"
#include "host/editor/command_line.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

class RailCommandTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        ResetRail();
        steel3d::ResetPlacement();
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
        auto tarvo = host::LoadModule(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
        WriteMain(L"");
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        if (m_tarvo)
            (void)host::UnloadModule(m_tarvo);
        steel3d::ResetPlacement();
        ResetRail();
        SteelTest::TearDown();
    }
    // The main settings: the system folder the test's data copy gives, the parts folder of the
    // test catalogues, and the further lines.
    void WriteMain(const std::wstring& moreLines)
    {
        const fs::path data(KX_TEST_DATA_DIR);
        const fs::path main = Folder() / "Main.ini";
        WriteFile(main, L"[環境設定]\r\nｼｽﾃﾑ=" + Text(data / "System") + L"\r\n標準部品=" +
                            Text(data / "Parts") + L"\r\n" + moreLines);
        KxComn_SetIniFile(Text(main).c_str());
    }
    static void Cancel()
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = rail_ids::kResource, .controlId = host::kIdCancel});
    }

private:
    host::ModuleHandle m_tarvo{};
};

TEST_F(RailCommandTest, WithoutTheTemplateTheCommandSaysSoAndEnds)
{
    const fs::path main = Folder() / "Main.ini";
    WriteFile(main, L"[環境設定]\r\nｼｽﾃﾑ=" + Text(Folder() / "nowhere") + L"\r\n");
    KxComn_SetIniFile(Text(main).c_str());
    RailCommand();
    // The line breaks around the text separate it from the lines before and after.
    EXPECT_EQ(host::Transcript::Get().Lines(),
              std::vector<std::wstring>{L"鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。"});
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_TRUE(Rail().catalogues.pipeNames.empty()) << "nothing further is read";
}

TEST_F(RailCommandTest, TheCataloguesAreListedInTheirOrderNumbers)
{
    Cancel();
    RailCommand();
    EXPECT_EQ(Rail().catalogues.rodNames, (host::StringList{L"φ13", L"φ16"}));
    // Rows numbered 2, 1, 3, 0 and 9: the second row first; 0 and 9 are not listed.
    EXPECT_EQ(Rail().catalogues.pipeNames, (host::StringList{L"32A", L"40A", L"50A"}));
    EXPECT_EQ(Rail().catalogues.pipeDiameters, (host::StringList{L"42.7", L"48.6", L"60.5"}));
}

TEST_F(RailCommandTest, TheMaterialsSwitchIsReadAgainOnEveryRun)
{
    struct Case {
        const wchar_t* value;
        bool on;
    };
    for (const Case& c : {Case{L"on", true}, Case{L"1", false}, Case{L"ON", true}}) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        WriteMain(std::wstring(L"[ｵﾌﾟｼｮﾝ]\r\nSTAGE_AECDBTRANS=") + c.value + L"\r\n");
        Cancel();
        RailCommand();
        EXPECT_EQ(Rail().memberMaterials, c.on);
    }
}

TEST_F(RailCommandTest, CancelWritesNothingAndSendsNoDrag)
{
    const fs::path config = fs::path(KX_TEST_DATA_DIR) / "System" / "KxConfig.ini";
    Cancel();
    RailCommand();
    EXPECT_FALSE(fs::exists(config)) << "nothing is written beside the test data";
    EXPECT_EQ(host::Transcript::Get().Text().find(L"KX_3DRAIL_DRAG"), std::wstring::npos);
}

TEST_F(RailCommandTest, TheDragTypedDuringADragDoesNothing)
{
    steel3d::Placement().plotDlg = MakeRailPlotWindow();
    ASSERT_TRUE(steel3d::PlotDialog());
    steel3d::Placement().dragRunning = 1;
    host::Transcript::Get().Clear();
    steel3d::RunPlacementDrag();
    EXPECT_TRUE(host::Transcript::Get().Text().empty())
        << "no second drag asks for a point: " << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(steel3d::Placement().dragRunning, 1);
}

}  // namespace
}  // namespace rail
