// KXDrag3D.arx as hostcad loads it after Tarvo.arx and the 3D view on a copy of the sample data:
// no refusal, its commands run, and a duct drag of the real duct palette offers the rise keyword
// that the option ",UCS" switches on.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Drag3dHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "drag3d_hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        // The sample settings switch the 3D link on, with the rise keyword of duct and pipe
        // drags.
        const fs::path ini = m_root / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::ifstream in(ini, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        ASSERT_NE(text.find("\nROUTE3D=ON,UCS,SPPIPE,PARTS,RENDER=r,MB=250\r\n"),
                  std::string::npos);
    }
    host::test::HostcadRun Run(const std::string& script, bool withDrag3d = true,
                               const std::string& saveAs = {})
    {
        // The main plug-in takes its edition file at each start.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string(), "--load",
                                         KX_TARVO_MODULE_PATH, "--load", KX_3DVIEW_MODULE_PATH};
        if (withDrag3d)
            args.insert(args.end(), {"--load", KX_DRAG3D_MODULE_PATH});
        args.insert(args.end(), {"--script", (m_root / "job.scr").string()});
        if (!saveAs.empty())
            args.insert(args.end(), {"--save-as", (m_root / saveAs).string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // Gives the copy's ROUTE3D the value.
    void SetRoute3d(const std::string& value)
    {
        const fs::path ini = m_root / "data" / "Windows" / "QZMEAEEEE2017.ini";
        std::ifstream in(ini, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::size_t at = text.find("\nROUTE3D=");
        ASSERT_NE(at, std::string::npos);
        const std::size_t end = text.find("\r\n", at + 1);
        text.replace(at + 1, end - at - 1, "ROUTE3D=" + value);
        std::ofstream(ini, std::ios::binary) << text;
    }
    fs::path m_root;
};

// A square duct run of two points drawn with the palette's draw button.
constexpr const char* kDuctDrag =
    "@new \"Template/kx.dxf\"\n"
    "_kx_Elev\n"
    "KX_VIEW_DUCT\n"
    "@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n"
    "0,0\n"
    "@move 3000,0\n"
    "3000,0\n"
    "\n";

TEST_F(Drag3dHostcadTest, LoadsBesideTheMainPlugInAndFollowsItsDuctDrag)
{
    const auto run = Run(kDuctDrag);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("refused"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Unknown command \"KX_ELEV\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("振上げ有効(SE)"), std::string::npos) << run.out;

    const auto without = Run(kDuctDrag, false);
    EXPECT_NE(without.out.find("Unknown command \"KX_ELEV\""), std::string::npos) << without.out;
    EXPECT_EQ(without.out.find("振上げ有効(SE)"), std::string::npos) << without.out;
}

TEST_F(Drag3dHostcadTest, TheDisplayCommandsTurnToTheModelAndBack)
{
    const auto run = Run(std::string(kDuctDrag) + "kx_Disp3d\nkx_Disp2d\nVSCURRENT\n\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3DORBIT: the view is turned"), std::string::npos) << run.out;
}

// The viewport pair through the real load: View3d splits the screen and marks the 3D viewport's
// record, which the saved drawing keeps; the show, move, refresh and re-make commands run in
// it; View2d takes it down again.
TEST_F(Drag3dHostcadTest, TheViewportPairIsBuiltMarkedAndTakenDown)
{
    const std::string commands = "View3d\nShowal\nShow2d\nShow3d\nRefresh3d\nCmove\n"
                                 "kx_Remake3d\nSmove\n@esc\n";
    const auto built = Run(std::string(kDuctDrag) + commands, true, "pair.dxf");
    EXPECT_EQ(built.exitCode, 0) << built.out << built.err;
    EXPECT_EQ(built.out.find("Unknown command"), std::string::npos) << built.out;
    EXPECT_EQ(built.out.find("2D ビューでは使用できません。"), std::string::npos) << built.out;
    EXPECT_NE(built.out.find("経路を選択:"), std::string::npos) << "Smove asked: " << built.out;
    std::ifstream in(m_root / "pair.dxf", std::ios::binary);
    const std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t marker = dxf.find("TARVO3D\n1000\n3DVIEW");
    EXPECT_NE(marker, std::string::npos) << "the 3D viewport's record keeps the marker";
    EXPECT_EQ(dxf.find("TARVO3D\n1000\n3DVIEW", marker + 1), std::string::npos)
        << "one marked record";

    const auto down = Run(std::string(kDuctDrag) + commands + "View2d\n", true, "single.dxf");
    EXPECT_EQ(down.exitCode, 0) << down.out << down.err;
    std::ifstream in2(m_root / "single.dxf", std::ios::binary);
    const std::string single((std::istreambuf_iterator<char>(in2)),
                             std::istreambuf_iterator<char>());
    EXPECT_EQ(single.find("3DVIEW"), std::string::npos) << "View2d took the pair down";
}

// Every command of the group runs its body through the real load: none is unknown, Joint asks for
// the route to join and Smove for the piece to move to.
TEST_F(Drag3dHostcadTest, EveryCommandOfTheGroupRuns)
{
    const std::string commands = "kx_Elev\nKcDclick3d\nkx_Disp3d\nkx_Disp23d\nkx_Disp2d\n"
                                 "View3d\nShow2d\nShow3d\nShowal\nJoint\n@esc\nEjoin\n"
                                 "Cmove\nSmove\n@esc\nkx_Remake3d\nRefresh3d\nView2d\n";
    const auto run = Run(std::string(kDuctDrag) + commands);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("接続したい３Ｄ経路を選択:"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("経路を選択:"), std::string::npos) << run.out;
}

// A pipe run of two points drawn with the pipe palette's draw button.
constexpr const char* kPipeDrag =
    "@new \"Template/kx.dxf\"\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n"
    "@ui \"配管\" 362 click\n"
    "0,0\n"
    "@move 3000,0\n"
    "3000,0\n"
    "@esc\n";

TEST_F(Drag3dHostcadTest, APipeDragOffersTheRiseOnlyWithSpecialPipes)
{
    const auto with = Run(kPipeDrag);
    EXPECT_EQ(with.exitCode, 0) << with.out << with.err;
    EXPECT_NE(with.out.find("振上げ有効(SE)"), std::string::npos) << with.out;

    SetRoute3d("ON,UCS,PARTS,RENDER=r,MB=250");
    const auto without = Run(kPipeDrag);
    EXPECT_EQ(without.exitCode, 0) << without.out << without.err;
    EXPECT_NE(without.out.find("0,0"), std::string::npos) << "the drag ran: " << without.out;
    EXPECT_EQ(without.out.find("振上げ有効(SE)"), std::string::npos) << without.out;
}

}  // namespace
