// The automatic annotation settings (注記詳細) as a user opens them in hostcad with the suite
// loaded: from KX_AUTOPARAM with every group, and from the duct palette's 自動注記設定 button with
// the duct group alone at the top of a dialog 160 pixels high, whose OK writes KxConfig.ini.
#include "suite_job.h"
#include "tarvo/annotation/auto_anno.h"
#include "tarvo_fixture.h"

#include "host/base/profile.h"
#include "host/ui/dialog_template.h"
#include "host/ui/image.h"

#include <filesystem>
#include <string>

namespace tarvo::testing {
namespace {

class AutoAnnoScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive);
        ASSERT_TRUE(FindSuiteModulesInBuildTree(Installation()));
    }
};

TEST_F(AutoAnnoScriptTest, TheDuctPaletteButtonShowsTheDuctGroupAloneAndItsOkWrites)
{
    UseSettingsText("");
    const std::string all = (Root() / "mode0.png").string();
    const std::string duct = (Root() / "mode3.png").string();
    const host::test::HostcadRun run = RunSuiteJob(Root(),
                                                   "KX_AUTOPARAM\n"
                                                   "@picture \"注記詳細\" \"" +
                                                       all +
                                                       "\" fit\n"
                                                       "@ui \"注記詳細\" 2 click\n"
                                                       "KX_VIEW_DUCT\n@esc\n"
                                                       "@ui \"ﾀﾞｸﾄ\" 238 click\n"
                                                       "@picture \"注記詳細\" \"" +
                                                       duct +
                                                       "\" fit\n"
                                                       "@ui \"注記詳細\" 424 set \"5000\"\n"
                                                       "@ui \"注記詳細\" 1 click\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(host::ReadProfileString(SystemDir() / "KxConfig.ini", L"ﾀﾞｸﾄ注記", L"文字高さ-200",
                                      L"<missing>"),
              L"5000.0")
        << "the duct limit is 10000";

    const auto allPicture = host::ReadImageFile(host::PathToText(all));
    const auto ductPicture = host::ReadImageFile(host::PathToText(duct));
    ASSERT_TRUE(allPicture && ductPicture);
    EXPECT_EQ(ductPicture->Height(), 160);
    EXPECT_EQ(ductPicture->Width(), allPicture->Width());
    // The duct group of the whole dialog, pixel for pixel, 106 pixels higher: at the top where
    // piping stood, nothing of piping left in it.
    const host::DialogTemplate t = auto_anno::AutoAnnoTemplate();
    const host::SizePx base = host::DialogBaseUnits(t);
    const host::RectPx client = host::DialogUnitsToPixels(t.rectDlu, base);
    const int frameX = (allPicture->Width() - client.Width()) / 2;
    const int frameY = allPicture->Height() - client.Height() - frameX;
    host::RectPx group{};
    for (const host::DialogItem& item : t.items)
        if (item.id == auto_anno::ids::kDuctBox)
            group = host::DialogUnitsToPixels(item.rectDlu, base);
    ASSERT_GT(group.Height(), 0);
    host::RectPx inAll = group, inDuct = group;
    inAll.Offset(frameX, frameY);
    inDuct.Offset(frameX, frameY - 106);
    EXPECT_EQ(inDuct.top, frameY + 2) << "at the top of the client area";
    EXPECT_TRUE(ductPicture->Crop(inDuct) == allPicture->Crop(inAll))
        << "the duct group as the whole dialog shows it";
}

}  // namespace
}  // namespace tarvo::testing
