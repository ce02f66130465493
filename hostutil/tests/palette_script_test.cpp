// A palette driven from a hostcad script as a user drives it: the script shows the palette with
// the plug-in's command, clicks its button through "@ui", and answers the command the button
// queued; the watch on that command continues by how it ended.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hostutil::testing {
namespace {

namespace fs = std::filesystem;

#if defined(KX_HOSTCAD_PATH) && defined(KX_PALETTE_PLUGIN_PATH)

using host::test::HostcadRun;

// Runs hostcad with the palette plug-in and script in a folder of the test's own, which is also
// the host root.
HostcadRun RunScript(const char* test, const std::string& script)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "palette_script" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path scriptPath = dir / "job.scr";
    std::ofstream(scriptPath, std::ios::binary) << script;
    return host::test::RunHostcad(
        {"--root", dir.string(), "--load", KX_PALETTE_PLUGIN_PATH, "--script", scriptPath.string()},
        dir / "stderr.txt");
}

// Where the line stands in the transcript; npos when it is not there.
std::size_t LineAt(const std::string& transcript, const std::string& line)
{
    std::size_t at = 0;
    while ((at = transcript.find(line, at)) != std::string::npos) {
        const bool starts = at == 0 || transcript[at - 1] == '\n';
        const std::size_t end = at + line.size();
        if (starts && (end == transcript.size() || transcript[end] == '\n'))
            return at;
        at = end;
    }
    return std::string::npos;
}

TEST(PaletteScript, AClickOnThePaletteRunsTheCommandThenItsContinuation)
{
    const HostcadRun run = RunScript("click",
                                     "KXPALETTE\n"
                                     "@ui \"KX palette\" 1001 click\n"
                                     "5,5\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t ran = LineAt(run.out, "KXRUN ran");
    const std::size_t continued = LineAt(run.out, "continued after KXRUN");
    ASSERT_NE(ran, std::string::npos) << run.out;
    ASSERT_NE(continued, std::string::npos) << run.out;
    EXPECT_LT(ran, continued) << run.out;
    EXPECT_EQ(LineAt(run.out, "KXRUN cancelled"), std::string::npos) << run.out;
}

TEST(PaletteScript, ACancelledRunCallsOnlyTheCancelContinuation)
{
    const HostcadRun run = RunScript("cancel",
                                     "KXPALETTE\n"
                                     "@ui \"KX palette\" 1001 click\n"
                                     "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(LineAt(run.out, "KXRUN cancelled"), std::string::npos) << run.out;
    for (const char* absent : {"KXRUN ran", "continued after KXRUN", "KXRUN failed"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(LineAt(run.out, absent), std::string::npos) << run.out;
    }
}

TEST(PaletteScript, TheDialogsCaptionReachesItTooAndEachClickIsWatchedOnce)
{
    const HostcadRun run = RunScript("twice",
                                     "KXPALETTE\n"
                                     "@ui \"KX tools\" \"Run\" click\n"
                                     "1,1\n"
                                     "@ui \"KX palette\" 1001 click\n"
                                     "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t continued = LineAt(run.out, "continued after KXRUN");
    const std::size_t cancelled = LineAt(run.out, "KXRUN cancelled");
    ASSERT_NE(continued, std::string::npos) << run.out;
    ASSERT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_LT(continued, cancelled) << run.out;
    EXPECT_EQ(LineAt(run.out.substr(continued + 1), "continued after KXRUN"), std::string::npos)
        << "the first watch ended with its run\n"
        << run.out;
}

TEST(PaletteScript, AClosedPaletteTakesNoMoreClicks)
{
    const HostcadRun run = RunScript("closed",
                                     "KXPALETTE\n"
                                     "@ui \"KX palette\" close cancel\n"
                                     "@ui \"KX palette\" 1001 click\n");
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    EXPECT_NE(run.err.find("job.scr:3: no prompt waits for a window action"), std::string::npos)
        << run.err;
    EXPECT_EQ(LineAt(run.out, "KXRUN ran"), std::string::npos) << run.out;
}

#else

TEST(PaletteScript, NeedsHostcadAndThePalettePlugIn)
{
    GTEST_SKIP() << "hostcad is not part of this build";
}

#endif

}  // namespace
}  // namespace hostutil::testing
