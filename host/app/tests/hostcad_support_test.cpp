// hostcad's support folders: bare-named start-up files found in them, in order, after the
// current folder.
#include "tools/testing/hostcad_run.h"

#include "host/app/support_folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace host {
namespace support_test {

namespace fs = std::filesystem;

// Gives a test its own folder under the output directory, emptied first, so a file left by an
// earlier run cannot answer a search that should fail. Each test passes a different name, because
// a second call with the same name deletes whatever was written after the first.
fs::path FreshSupportDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_support" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Creates the parent folders first, since an ofstream does not make them and a failed open would
// go unnoticed here. Binary mode writes the text exactly as given, including text with no line
// end.
void WriteSupportFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

TEST(SupportFolders, SplitAtSemicolonsDroppingEmptyPiecesAndEnclosingQuotes)
{
    struct Case {
        const wchar_t* value;
        std::vector<std::wstring> folders;
    };
    // The second value has three semicolons and so four pieces, two of them empty; the quotes come
    // off the other two, while the space inside the first pair stays. In the last value the middle
    // piece is only blanks, and it is dropped like an empty one.
    const Case cases[] = {
        {L"a;b", {L"a", L"b"}},
        {L"\"C:\\A \";;\"C:\\B\";", {L"C:\\A ", L"C:\\B"}},  // as the launcher quotes them
        {L"\"C:\\A", {L"\"C:\\A"}},                            // a lone quote is part of the name
        {L";  ;", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.value));
        EXPECT_EQ(SplitSupportFolders(c.value), c.folders);
    }
}

TEST(SupportFolders, FindTheFirstFolderHoldingTheNameAndTheDxfOfATemplate)
{
    const fs::path dir = FreshSupportDir("find");
    // The first folder exists but lacks the name, so the search has to go on to the next one.
    WriteSupportFile(dir / "first" / "other.scr", "");
    WriteSupportFile(dir / "second" / "Start.scr", "");
    // A later folder holds the name too; the order of the folders decides, so the one in "second"
    // is expected.
    WriteSupportFile(dir / "third" / "start.scr", "");
    WriteSupportFile(dir / "second" / "Kxce.dxf", "");
    const std::vector<std::wstring> folders = {PathToText(dir / "first"), PathToText(dir / "second"),
                                               PathToText(dir / "third")};
    EXPECT_EQ(FindInSupportFolders("START.scr", folders), dir / "second" / "Start.scr");
    // The name asked for differs in case and extension, yet the result carries the spelling on
    // disk.
    EXPECT_EQ(FindInSupportFolders("KXce.dwt", folders), dir / "second" / "Kxce.dxf");
    // Not found, or named with a folder: left as asked, so the error names it.
    EXPECT_EQ(FindInSupportFolders("none.scr", folders), fs::path("none.scr"));
    // A start.scr does lie in two of the folders, so this would find one if the folder part were
    // stripped from the name.
    EXPECT_EQ(FindInSupportFolders("x/start.scr", folders), fs::path("x/start.scr"));
}

TEST(HostcadSupport, RunsTheScriptAndTemplateFoundInTheSupportFolders)
{
    const fs::path dir = FreshSupportDir("run");
    const fs::path support = dir / "support";
    WriteSupportFile(support / "start.scr", "LINE 0,0 10,0\n\n");
    // Stored as Start.dxf but asked for below as start.dwt, so the run depends on both the case
    // and the extension rule.
    fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "one_line.dxf", support / "Start.dxf");
    const fs::path saved = dir / "saved.dxf";
    // The folder "empty" is never created: a missing support folder is passed over and the next
    // one is searched.
    const test::HostcadRun run = test::RunHostcad(
        {"--support", (dir / "empty").string() + ";" + support.string(), "--new", "start.dwt",
         "--script", "start.scr", "--save-as", saved.string(), "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(fs::exists(saved));

    const test::HostcadRun missing = test::RunHostcad(
        {"--support", (dir / "empty").string(), "--script", "start.scr", "--quiet"});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_NE(missing.out.find("start.scr"), std::string::npos) << missing.out;
}

// Without --loader-list the first support folder's acad.rx (any case, "Tarvo.arx" style: a bare
// name, no line end) names the modules loaded at start; a loader list given wins over it.
TEST(HostcadSupport, LoadsTheModulesOfTheFirstAcadRxInTheSupportFolders)
{
    const fs::path dir = FreshSupportDir("acad_rx");
    // Only the file name goes into the list; KX_MODULE_PATH, set before the runs, tells hostcad
    // the folder.
    const std::string module = fs::path(KX_TEST_PLUGIN_PATH).filename().string();
    WriteSupportFile(dir / "second" / "ACAD.RX", module);
    WriteSupportFile(dir / "third" / "acad.rx", "NotThere.arx");
    WriteSupportFile(dir / "support" / "draw.scr", "KXTESTLINE 0,0 10,5 Red\n");
    const std::string folders = (dir / "first").string() + ";" + (dir / "second").string() + ";" +
                                (dir / "third").string() + ";" + (dir / "support").string();
    ::setenv("KX_MODULE_PATH", fs::path(KX_TEST_PLUGIN_PATH).parent_path().c_str(), 1);
    // KXTESTLINE comes from the plug-in, so the script's exit code tells whether the module was
    // loaded.
    const test::HostcadRun loaded =
        test::RunHostcad({"--support", folders, "--script", "draw.scr", "--quiet"});
    // A list holding just a comment is valid and loads nothing, so the failing run shows that it
    // replaces acad.rx and is not added to it.
    WriteSupportFile(dir / "empty.lst", "; nothing\n");
    const test::HostcadRun given = test::RunHostcad(
        {"--support", folders, "--loader-list", (dir / "empty.lst").string(), "--script", "draw.scr",
         "--quiet"});
    const test::HostcadRun none =
        test::RunHostcad({"--support", (dir / "support").string(), "--script", "draw.scr", "--quiet"});
    ::unsetenv("KX_MODULE_PATH");
    EXPECT_EQ(loaded.exitCode, 0) << loaded.out;
    EXPECT_NE(given.exitCode, 0) << "the list given loads nothing, so KXTESTLINE is unknown";
    EXPECT_NE(none.exitCode, 0) << "no acad.rx: nothing is loaded";
    EXPECT_EQ(FindStartupLoaderList({PathToText(dir / "first"), PathToText(dir / "second")}),
              dir / "second" / "ACAD.RX");
    EXPECT_FALSE(FindStartupLoaderList({PathToText(dir / "first")}));
}

}  // namespace support_test
}  // namespace host
