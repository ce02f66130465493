// The route-edit hub as a user meets it in hostcad with the suite loaded, on the duct run
// (0,0)-(6000,0)-(6000,4000) of data/route_move_run.dxf: KX_ROOT_EDIT shows the menu and the
// button chosen starts its command, which asks for its pick; KX_EDIT_AUTO on a picked piece goes
// through the hub straight to the route move's drag. Each drag is cancelled with Esc and the
// drawing saved as it was opened (checked by an independent reader, route_move_job_check.py).
// On a new drawing of the sample installation, the pipe palette's M runs the same route move.
#include "tarvo/app/tests/suite_job.h"
#include "tarvo/routeedit/tests/route_move_run_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

class RouteEditHubJobTest : public RouteMoveRunJobTest {
protected:
    // The run saved as saved is the drawing as it was opened, saved again without a script.
    void ExpectSavedAsOpened(const std::string& saved)
    {
        const auto base = Run("", "base.dxf");
        ASSERT_EQ(base.exitCode, 0) << base.out << base.err;
        ExpectCheck("same", Root() / "out" / "base.dxf", Root() / "out" / saved);
    }
};

// 経路移動 (10001) queues the route move, which asks for its route and drags the piece picked.
TEST_F(RouteEditHubJobTest, TheMenuStartsTheRouteMove)
{
    const auto run =
        Run("@key ESC\nKX_ROOT_EDIT\n@ui #10000 10001 click\n"
            "@pick 6000,2196.0512\n@move 6500,2000\n@esc\n",
            "cancelled.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t prompt = run.out.find("経路を選択 または [ｵﾌﾞｼﾞｪｸﾄを選択(S)]: ");
    ASSERT_NE(prompt, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("経路編集", prompt), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectSavedAsOpened("cancelled.dxf");
}

// 接続点移動 (10012) queues the connection-point move, which asks with its own prompt.
TEST_F(RouteEditHubJobTest, TheMenuStartsTheConnectionPointMove)
{
    const auto run = Run("@key ESC\nKX_ROOT_EDIT\n@ui #10000 10012 click\n@esc\n", "esc.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("経路を選択: "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("経路を選択 または"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
}

// The second piece (handle 2E0) picked before KX_EDIT_AUTO is handed to the hub, which skips the
// menu: the route move takes the piece without asking and its drag runs.
TEST_F(RouteEditHubJobTest, AutoModifyReachesTheRouteMoveWithoutAPick)
{
    const auto run =
        Run("@key ESC\n@pick 2E0\nKX_EDIT_AUTO\n@move 6500,2000\n@esc\n", "cancelled.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("経路編集"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("経路を選択"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    ExpectSavedAsOpened("cancelled.dxf");
}

// The maintenance commands on the run: KX_KPKP0 labels the second piece with its handle and goes
// on as KX_KPKP with the first piece's part name until Enter; KX_SEVNONOFF turns the first
// piece's SEVN on, then off; KX_DEBUG hatches the elbow with the host's pattern file.
TEST_F(RouteEditHubJobTest, TheLabelSwitchAndHatchCommandsRun)
{
    fs::create_directories(Root() / "System");
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                  Root() / "System" / "kx.pat");
    const auto run =
        Run("@key ESC\nKX_KPKP0\n@pick 5800,2000\n@pick 3000,200\n@key ENTER\n"
            "KX_SEVNONOFF\n@pick 26D\n@key ENTER\n"
            "KX_SEVNONOFF\n@pick 26D\n@key ENTER\nKX_DEBUG\n@pick 5625,100\n",
            "labelled.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::size_t at = 0;
    for (const char* line : {"ﾊﾝﾄﾞﾙ = [2E0]", "ﾌﾞﾛｯｸ名 = [RTM-21]", "Null OId", "SEVN = OFF-->ON",
                             "SEVN = ON-->OFF"}) {
        at = run.out.find(line, at);
        ASSERT_NE(at, std::string::npos) << "missing in order: " << line << "\n" << run.out;
    }
    EXPECT_EQ(run.out.find("Null OId", at), std::string::npos) << "the elbow is hit\n" << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
    // The two labels are the only texts added to the drawing; the hatch adds lines to the
    // elbow's block.
    const auto base = Run("", "base.dxf");
    ASSERT_EQ(base.exitCode, 0) << base.out << base.err;
    const auto count = [&](const char* saved, const std::string& kind) {
        const std::string dxf = ReadBytes(Root() / "out" / saved);
        const std::string record = "\n" + kind + "\n";
        int n = 0;
        for (std::size_t i = dxf.find(record); i != std::string::npos; i = dxf.find(record, i + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("labelled.dxf", "TEXT"), count("base.dxf", "TEXT") + 2);
    EXPECT_GT(count("labelled.dxf", "LINE"), count("base.dxf", "LINE"));
}

// In a section drawing (made one by the section test commands of this plug-in build) the menu's
// 個別編集 is refused with its message and queues nothing; 経路移動 still starts the route move.
TEST_F(RouteEditHubJobTest, ASectionDrawingRefusesTheIndividualEdit)
{
    WriteBytes(
        Root() / "section.scr",
        "KXTEST_SEC_NAME P\n@new\nKXTEST_SEC_NAME A\nKXTEST_SEC_ADD P A1 1000\n"
        "KX_ROOT_EDIT\n@ui #10000 10002 click\nKX_ROOT_EDIT\n@ui #10000 10001 click\n@esc\n");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    const host::test::HostcadRun run = host::test::RunHostcad(
        {"--root", Root().string(), "--new",
         (fs::path(KX_SOURCE_ROOT) / "data" / "Template" / "kx.dxf").string(), "--load",
         KX_SECTION_ROLES_MODULE_PATH, "--script", (Root() / "section.scr").string()},
        Root() / "section-stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t refused = run.out.find("断面側ではこの操作は出来ません。");
    ASSERT_NE(refused, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("経路を選択 または [ｵﾌﾞｼﾞｪｸﾄを選択(S)]: ", refused), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
}

// The sample installation, whose settings name their folders from the folder above it.
class PipePaletteMoveJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Root() / "data", fs::copy_options::recursive);
        ASSERT_TRUE(FindSuiteModulesInBuildTree(Root() / "data"));
    }
    host::test::HostcadRun Job(const std::string& script)
    {
        const fs::path was = fs::current_path();
        fs::current_path(Root());
        const host::test::HostcadRun run = RunSuiteJob(Root() / "data", script);
        fs::current_path(was);
        return run;
    }
};

// The pipe palette's 経路移動 (M) while a new route is drawn: the piece picked is dragged by the
// route move; Esc ends that drag and the palette's route goes on asking for its next point.
TEST_F(PipePaletteMoveJobTest, TheMoveOptionRunsTheRouteMove)
{
    const auto run =
        Job("@key ESC\nKX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "@ui \"配管\" 362 click\n0,0\n3000,0\n@esc\n"
            "@ui \"配管\" 362 click\n0,2000\nM\n@pick 1500,0\n"
            "@move 1500,500\n@esc\n@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t pick = run.out.find("経路部品を選択:1500,0");
    ASSERT_NE(pick, std::string::npos) << run.out;
    const std::size_t drag = run.out.find("経路編集", pick);
    ASSERT_NE(drag, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("配管経路配置", drag), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tarvo::testing
