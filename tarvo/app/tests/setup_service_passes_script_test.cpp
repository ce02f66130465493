// The service passes the drawing set-up runs when hostcad opens a drawing with the suite loaded:
// the whole-drawing repair (ｻｰﾋﾞｽ AUTO) and the grouping of the route parts left out of every
// group (HIGHSPEED with GROUP) run to their end though the user presses Esc right after opening
// (the first key the drawing's window takes). The sample pipe run holds three program parts in
// no group.
#include "tarvo/app/tests/sample_installation_job.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using SetupServicePassesScriptTest = SampleInstallationJobTest;

TEST_F(SetupServicePassesScriptTest, EscRightAfterOpeningLeavesEachPassWhole)
{
    struct Case {
        const char* what;
        const wchar_t* service;
        const char* esc;
        const char* whole;  // the pass's progress lines when it runs over all three parts
    };
    const Case cases[] = {
        {"the repair, Esc key of the window", L"AUTO", "@key ESC\n",
         "progress \"ｺﾝﾊﾞｰﾄ中...\" 0..3\nprogress \"ｺﾝﾊﾞｰﾄ中...\" ended at 2\n"},
        {"the repair, Esc at the prompt", L"AUTO", "@esc\n",
         "progress \"ｺﾝﾊﾞｰﾄ中...\" 0..3\nprogress \"ｺﾝﾊﾞｰﾄ中...\" ended at 2\n"},
        {"the grouping, Esc key of the window", L"HIGHSPEED,GROUP", "@key ESC\n",
         "progress \"グループを設定しています...\" 0..3\n"
         "progress \"グループを設定しています...\" ended at 3\n"},
        {"the grouping, Esc at the prompt", L"HIGHSPEED,GROUP", "@esc\n",
         "progress \"グループを設定しています...\" 0..3\n"
         "progress \"グループを設定しています...\" ended at 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host::WriteProfileString(sample / "Windows" / "QZMEAEEEE2017.ini",
                                             L"ｵﾌﾟｼｮﾝ", L"ｻｰﾋﾞｽ", c.service));
        const std::string script =
            std::string("@open \"data/Drawings/pipe_stretch_run.dxf\"\n") + c.esc + "ZOOM E\n";
        const auto run = Run(script, Root() / "out" / "opened.dxf");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("中断されました"), std::string::npos)
            << "the set-up of the opened drawing is not interrupted:\n"
            << run.out;
        EXPECT_NE(run.out.find(c.whole), std::string::npos) << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
