// SYSWINDOWS tiles the drawing windows and ends normally, also when run from inside another
// command; NETLOAD loads a plug-in by a path given as one answer and fails on a missing file.
#include "host/base/paths.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_view.h"
#include "host/editor/plugin.h"
#include "host/editor/tests/host_commands_fixture.h"

#include <filesystem>

namespace host::testing {
namespace {

using Tokens = std::vector<std::wstring>;

// Runs SYSWINDOWS and NETLOAD through the prompt queue or directly with RunCommandTokens, then
// checks the returned status, the command events heard and the effect on windows or loaded
// plug-ins.
class WindowModuleCommandsTest : public HostCommandFixture {};

TEST_F(WindowModuleCommandsTest, SysWindowsTilesAndEndsNormallyInsideAnotherCommand)
{
    // A second window is needed for the tiling to divide the area; the first is made active again
    // before the command runs.
    auto second = DocumentManager::Get().New();
    ASSERT_TRUE(second);
    ASSERT_EQ(DocumentManager::Get().Activate(Doc()), Status::Ok);
    // Starts as Error, so the test fails if OUTER never gets to run the inner command.
    Status inner = Status::Error;
    AddCommand(L"OUTER", [&] { inner = RunCommandTokens(Tokens{L"_SYSWINDOWS", L"_V"}); });

    Type({L"OUTER"});
    RunQueued();

    EXPECT_EQ(inner, Status::Ok);
    EXPECT_TRUE(Heard(L"end:SYSWINDOWS"));
    const RectPx area = MdiClientWindow().ClientRect();
    const RectPx first = Doc().ViewHandle().PlacedRect();
    const RectPx other = (*second)->ViewHandle().PlacedRect();
    // Side by side, the two widths add up to the client width while each window has the full
    // height; the differing left edges rule out one lying over the other.
    EXPECT_EQ(first.Width() + other.Width(), area.Width());
    EXPECT_EQ(first.Height(), area.Height());
    EXPECT_NE(first.left, other.left);
}

TEST_F(WindowModuleCommandsTest, SysWindowsCancelledByEscTilesNothing)
{
    // Taken before the command, which is left waiting at its option prompt until the Esc arrives.
    const RectPx before = Doc().ViewHandle().PlacedRect();
    Type({L"SYSWINDOWS"});
    Push(EscapeKey{});
    (void)RunCommandPromptUntilIdle();
    EXPECT_TRUE(Heard(L"cancel:SYSWINDOWS"));
    EXPECT_EQ(Doc().ViewHandle().PlacedRect(), before);
}

TEST_F(WindowModuleCommandsTest, NetLoadTakesThePathAsOneAnswerAndFailsOnAMissingFile)
{
    const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "netload" / "a folder";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Both the folder and the file name contain spaces, so a path split into several answers would
    // not find the module.
    const auto module = dir / "Net Load.arx";
    std::filesystem::copy_file(KX_TEST_NETLOAD_MODULE, module);

    EXPECT_EQ(RunCommandTokens(Tokens{L"_NETLOAD", PathToText(module)}), Status::Ok);
    EXPECT_TRUE(FindPlugIn(L"Net Load.arx"));
    EXPECT_TRUE(TranscriptHas(L"netload test plug-in started"));
    // Unloaded again, so the plug-in does not stay in the process for the tests that follow.
    EXPECT_EQ(UnloadPlugIn(L"Net Load.arx"), Status::Ok);

    // A module without the plug-in entry is refused by the loader.
    EXPECT_EQ(RunCommandTokens(Tokens{L"_NETLOAD", PathToText(KX_TEST_DUCT_MODULE)}),
              Status::Error);
    // The refused module must not remain listed as loaded either.
    EXPECT_FALSE(FindPlugIn(L"KxTestDuct.arx"));

    // The folder exists and was emptied above, so only the file is missing. The message has to
    // give the whole path.
    const std::wstring missing = PathToText(dir / "missing.arx");
    EXPECT_EQ(RunCommandTokens(Tokens{L"_NETLOAD", missing}), Status::Error);
    EXPECT_TRUE(TranscriptHas(L"Module file not found: " + missing));
    EXPECT_TRUE(Heard(L"fail:NETLOAD"));
}

}  // namespace
}  // namespace host::testing
