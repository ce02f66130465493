// The cable-rack palette as a user reaches it in hostcad with Tarvo.arx on a copy of the sample
// installation: KX_VIEW_CRACK makes the palette set "ｹｰﾌﾞﾙﾗｯｸ" and presses its draw button, the
// section panel folds and unfolds, and the chosen category makes its route layer current.
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class RackPaletteScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        fs::create_directories(Root() / "out");
    }
    fs::path Data() const { return Root() / "root" / "data"; }
    fs::path Out(const std::string& name) const { return Root() / "out" / name; }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        // The first drawing's own set-up commands run before the job's.
        WriteBytes(Root() / "root" / "job.scr", Pump() + script);
        const std::vector<std::string> args{
            "--root",   Data().string(), "--new",    (Data() / "Template" / "kx.dxf").string(),
            "--load",   KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string(),
            "--save-as", Out("saved.dxf").string()};
        // The sample settings name their folders relative to the folder that holds the root.
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(args, Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    std::string Picture(const std::string& name) const
    {
        return "@picture \"ｹｰﾌﾞﾙﾗｯｸ\" \"" + Out(name).string() + "\"\n";
    }
    // The prompt waits a moment: what the palette posted (its draw button) is delivered.
    static std::string Pump() { return "@wait 10\n"; }
    int PictureHeight(const std::string& name) const
    {
        const auto image = host::ReadImageFile(host::FromUtf8(Out(name).string()));
        return image ? image->Height() : -1;
    }
    std::wstring SavedHeader(const std::wstring& name) const
    {
        auto read = host::dxf::Read(Out("saved.dxf"));
        if (!read)
            return {};
        const auto value = read->db.HeaderVar(name);
        if (!value)
            return {};
        if (const auto* text = std::get_if<std::wstring>(&value->value))
            return *text;
        if (const auto* number = std::get_if<std::int16_t>(&value->value))
            return std::to_wstring(*number);
        return {};
    }
};

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(RackPaletteScriptTest, ViewCrackOpensThePaletteAndPressesItsDrawButton)
{
    // Each opening presses 606, whose drawing command waits for the first point: Esc ends it.
    const std::string script = "KX_VIEW_CRACK\n" + Pump() + "@esc\nKX_VIEW_CRACK\n" + Pump() + "@esc\n" +
                               Picture("rack-palette.png") +
                               "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 237 click\n" + Picture("rack-panel-folded.png") +
                               "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 237 click\n" + Picture("rack-panel-open.png");
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("KX_VIEW_CRACK is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ケーブルラック作図パレットを作成できません"), std::string::npos);
    EXPECT_EQ(Count(run.out, "ｹｰﾌﾞﾙﾗｯｸ配置"), 2u) << run.out;
    const int start = PictureHeight("rack-palette.png");
    const int folded = PictureHeight("rack-panel-folded.png");
    const int open = PictureHeight("rack-panel-open.png");
    ASSERT_GT(start, 0) << "the palette set is shown";
    EXPECT_GT(folded, start) << "the first section row shows";
    EXPECT_GT(open, folded) << "the whole section panel shows";
}

TEST_F(RackPaletteScriptTest, TheBarsOptionButtonOnTheRackPageOpensTheRackOptions)
{
    // The main dialog bar switched to its cable-rack page, whose draw command Esc ends; its OP
    // button opens the rack options, pictured while they wait, then closed with OK.
    const std::string script =
        "KX_DRAW_MANAGER\n@ui #11002 13003 click\n@menu \"ＣＲ\"\n" + Pump() + "@esc\n" +
        "@ui #11002 12140 click\n@picture \"ｵﾌﾟｼｮﾝ\" \"" + Out("rack-options.png").string() +
        "\"\n@ui \"ｵﾌﾟｼｮﾝ\" 0 close ok\n";
    const host::test::HostcadRun run = Run(script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("no prompt waits"), std::string::npos) << run.out;
    const auto image = host::ReadImageFile(host::FromUtf8(Out("rack-options.png").string()));
    ASSERT_TRUE(image) << "the option dialog was shown: " << run.out;
    EXPECT_GT(image->Height(), 100);
    EXPECT_LT(image->Width(), 600) << "the dialog alone, not the main window";
}

TEST_F(RackPaletteScriptTest, TheChosenCategoryMakesItsRouteLayerCurrent)
{
    const host::test::HostcadRun run =
        Run("KX_VIEW_CRACK\n" + Pump() + "@esc\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 609 select \"強電\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The longest leading part of the rack folder that the route-layer table names.
    EXPECT_EQ(SavedHeader(L"$CLAYER"), L"_KX_ラック幹線");
    EXPECT_TRUE(host::EqualCaseless(SavedHeader(L"$CELTYPE"), L"CONTINUOUS"));
}

TEST_F(RackPaletteScriptTest, RootCrackDrawsAndChangeCrackAsksForARoute)
{
    // KX_ROOT_CRACK opens the palette and its drawing command waits for the first point; the
    // route change asks again after each Enter without a pick until Escape.
    const host::test::HostcadRun run =
        Run("KX_ROOT_CRACK\n" + Pump() + "@esc\nKX_CHGE_CRACK\n\n\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    EXPECT_EQ(Count(run.out, "ｹｰﾌﾞﾙﾗｯｸ配置"), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "ｹｰﾌﾞﾙﾗｯｸ経路を選択:"), 3u) << run.out;
}

TEST_F(RackPaletteScriptTest, SectionButtonMakesTheSectionDrawingOfAPlanWithoutOne)
{
    // Without a drag, in a plan without a section drawing, 235 makes one from "Kxce.dwt" of the
    // system folder (or the DXF of its name the host opens in its place); without that template
    // it says so and nothing is made.
    const std::string script =
        "KX_VIEW_CRACK\n" + Pump() + "@esc\n@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 235 click\n" + Pump();
    std::error_code absent;
    fs::remove(Data() / "System" / "Kxce.dxf", absent);
    const host::test::HostcadRun without = Run(script);
    ASSERT_EQ(without.exitCode, 0) << without.out << without.err;
    EXPECT_NE(without.out.find("Kxce.dwt がシステムフォルダにありません"), std::string::npos)
        << without.out;
    fs::copy_file(Data() / "Template" / "kx.dxf", Data() / "System" / "Kxce.dxf");
    const host::test::HostcadRun with = Run(script);
    ASSERT_EQ(with.exitCode, 0) << with.out << with.err;
    EXPECT_EQ(with.out.find("がシステムフォルダにありません"), std::string::npos) << with.out;
}

}  // namespace
}  // namespace tarvo::testing
