// hostcad with a plug-in: a script drives the plug-in's command and the host's, the plug-in hears
// the editor, and the saved drawing holds what it drew.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace host {
namespace {

namespace fs = std::filesystem;

using test::HostcadRun;

fs::path PluginOutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad_plugin" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

fs::path WriteScript(const fs::path& dir, const std::string& text)
{
    const fs::path path = dir / "job.scr";
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(HostcadPlugIn, DrawsThroughThePlugInsCommandAndHearsErase)
{
    const fs::path dir = PluginOutputDir("draw_and_erase");
    const fs::path script = WriteScript(dir,
                                        "; two lines from the plug-in, then the blue one erased\n"
                                        "KXTESTLINE 0,0 10,5 Red\n"
                                        "KXTESTLINE 1,1 2,2 Blue\n"
                                        "ERASE\n"
                                        "@pick 1.5,1.5\n"
                                        "\n");
    const fs::path saved = dir / "x.dxf";
    const HostcadRun run = test::RunHostcad(
        {"--load", KX_TEST_PLUGIN_PATH, "--script", script.string(), "--save-as", saved.string()},
        dir / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* expected : {"First point:", "Second point:", "Colour [Red/Blue]:",
                                 "KX_TEST: drawing", "KX_TEST: erased 1"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(Contains(run.out, expected)) << run.out;
    }

    auto read = dxf::Read(saved);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const ObjectIdList ids = OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds();
    ASSERT_EQ(ids.size(), 1u);
    auto line = OpenForRead<Line>(ids[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ColorIndex(), 1);
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(10, 5, 0)));
    const CodedList xdata = line->XData(L"KX_TEST");
    ASSERT_EQ(xdata.size(), 3u);
    EXPECT_EQ(TextOf(xdata[1].value), std::wstring(L"made by KXTESTLINE"));
    EXPECT_EQ(xdata[2].code, 1070);
    EXPECT_EQ(IntOf(xdata[2].value), 42);
}

// The loader list names the plug-in by its bare file name, found through KX_MODULE_PATH; what it
// queued while meeting the drawing runs before the script.
TEST(HostcadPlugIn, LoaderListFindsBareNamesInTheModulePathAndQueuedWorkRunsFirst)
{
    const fs::path dir = PluginOutputDir("loader_list");
    const fs::path list = dir / "suite.lst";
    std::ofstream(list, std::ios::binary) << "; the suite\nKxTestPlugin.arx\n";
    const fs::path script = WriteScript(dir, "KXTESTLINE 0,0 10,5 Red\n");
    const std::string moduleFolder = fs::path(KX_TEST_PLUGIN_PATH).parent_path().string();

    ::setenv("KX_MODULE_PATH", ("/nonexistent:" + moduleFolder).c_str(), 1);
    const HostcadRun found =
        test::RunHostcad({"--loader-list", list.string(), "--script", script.string()},
                         dir / "stderr.txt");
    ::unsetenv("KX_MODULE_PATH");
    const HostcadRun missing =
        test::RunHostcad({"--loader-list", list.string(), "--script", script.string()},
                         dir / "stderr_missing.txt");

    ASSERT_EQ(found.exitCode, 0) << found.out << found.err;
    const std::size_t hello = found.out.find("KX_TEST: hello from a queued expression");
    ASSERT_NE(hello, std::string::npos) << found.out;
    EXPECT_LT(hello, found.out.find("First point:"));
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(Contains(missing.err, (dir / "KxTestPlugin.arx").string())) << missing.err;
}

// --load finds a bare module name in the module folders as the loader list and @load do; a
// name found nowhere is said with the file it stands for.
TEST(HostcadPlugIn, LoadFindsABareNameInTheModuleFolders)
{
    const fs::path dir = PluginOutputDir("load_bare");
    const fs::path script = WriteScript(dir, "KXTESTLINE 0,0 10,5 Red\n");
    const std::string moduleFolder = fs::path(KX_TEST_PLUGIN_PATH).parent_path().string();
    const std::string moduleName = fs::path(KX_TEST_PLUGIN_PATH).filename().string();
    // Run from a folder that does not hold the module, as a user's job folder does not.
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    ::setenv("KX_MODULE_PATH", ("/nonexistent:" + moduleFolder).c_str(), 1);
    const HostcadRun found = test::RunHostcad({"--load", moduleName, "--script", script.string()},
                                              dir / "stderr.txt");
    ::unsetenv("KX_MODULE_PATH");
    const HostcadRun missing = test::RunHostcad({"--load", moduleName, "--script", script.string()},
                                                dir / "stderr_missing.txt");
    fs::current_path(was);
    EXPECT_EQ(found.exitCode, 0) << found.out << found.err;
    EXPECT_TRUE(Contains(found.out, "KX_TEST: drawing")) << found.out;
    EXPECT_EQ(missing.exitCode, 3);
    EXPECT_TRUE(Contains(missing.err, moduleName)) << missing.err;
}

// @load finds the module by its file name in the module folders, loads it once however often it
// is named, and the script goes on with its commands; an unknown name is the line's problem.
TEST(HostcadPlugIn, ScriptLoadsAModuleFromTheModuleFoldersOnce)
{
    const fs::path dir = PluginOutputDir("script_load");
    const std::string moduleFolder = fs::path(KX_TEST_PLUGIN_PATH).parent_path().string();
    const std::string moduleName = fs::path(KX_TEST_PLUGIN_PATH).filename().string();
    const fs::path saved = dir / "saved.dxf";
    const fs::path twice = WriteScript(
        dir, "@load " + moduleName + "\n@load " + moduleName + "\nKXTESTLINE 0,0 10,5 Red\n");
    const fs::path was = fs::current_path();
    fs::current_path(dir);  // a folder that does not hold the module
    ::setenv("KX_MODULE_PATH", ("/nonexistent:" + moduleFolder).c_str(), 1);
    const HostcadRun loaded =
        test::RunHostcad({"--script", twice.string(), "--save-as", saved.string()});
    const fs::path unknown = dir / "unknown.scr";
    std::ofstream(unknown, std::ios::binary) << "LINE 0,0 1,1\n\n@load NoSuchModule.arx\n";
    const HostcadRun missing = test::RunHostcad({"--script", unknown.string()});
    ::unsetenv("KX_MODULE_PATH");
    const HostcadRun noPath = test::RunHostcad({"--script", twice.string()});
    fs::current_path(was);

    ASSERT_EQ(loaded.exitCode, 0) << loaded.out;
    std::size_t greetings = 0;
    for (auto at = loaded.out.find("KX_TEST: drawing"); at != std::string::npos;
         at = loaded.out.find("KX_TEST: drawing", at + 1))
        ++greetings;
    EXPECT_EQ(greetings, 1u) << loaded.out;
    auto read = dxf::Read(saved);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_EQ(OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds().size(), 1u);

    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(Contains(missing.out, unknown.string() +
                                          ":3: @load: no module \"NoSuchModule.arx\" in the current "
                                          "folder or the module folders (KX_MODULE_PATH)"))
        << missing.out;
    EXPECT_EQ(noPath.exitCode, 1);
    EXPECT_TRUE(Contains(noPath.out, ":1: @load: no module \"" + moduleName + "\"")) << noPath.out;
}

// What a plug-in says about product data it could not read is on the command line as it is said,
// and --data-problems lists it after the scripts, once for each time it was said; a job that said
// nothing leaves the list empty.
TEST(HostcadPlugIn, DataProblemsAreListedForTheJobsAudit)
{
    const fs::path dir = PluginOutputDir("data_problems");
    const fs::path bad = WriteScript(dir, "KXTESTBADDATA\nKXTESTLINE 0,0 10,5 Red\nKXTESTBADDATA\n");
    const fs::path good = dir / "good.scr";
    std::ofstream(good, std::ios::binary) << "KXTESTLINE 0,0 10,5 Red\n";
    const fs::path badList = dir / "bad.txt";
    const fs::path goodList = dir / "good.txt";
    const HostcadRun said = test::RunHostcad({"--load", KX_TEST_PLUGIN_PATH, "--script",
                                              bad.string(), "--data-problems", badList.string()});
    const HostcadRun quiet = test::RunHostcad({"--load", KX_TEST_PLUGIN_PATH, "--script",
                                               good.string(), "--data-problems", goodList.string()});

    const std::string reason = "KX_TEST: sizes.csv:3: field 2: not a number";
    ASSERT_EQ(said.exitCode, 0) << said.out;
    EXPECT_TRUE(Contains(said.out, reason)) << said.out;
    std::ifstream listed(badList, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(listed)), {});
    EXPECT_EQ(text, reason + "\n" + reason + "\n");
    ASSERT_EQ(quiet.exitCode, 0) << quiet.out;
    ASSERT_TRUE(fs::exists(goodList));
    EXPECT_EQ(fs::file_size(goodList), 0u);
}

// A plug-in's import or export that failed ends the script at its line with a failure exit,
// naming the file; the lines after it do not run. Expected (@fails), the job goes on.
TEST(HostcadPlugIn, AFailedExportEndsTheJobWithAFailureExit)
{
    const fs::path dir = PluginOutputDir("failed_export");
    const fs::path failing =
        WriteScript(dir, "KXTESTLINE 0,0 10,5 Red\nKXTESTEXPORT\nKXTESTHELLO\n");
    const fs::path expected = dir / "expected.scr";
    std::ofstream(expected, std::ios::binary) << "@fails\nKXTESTEXPORT\nKXTESTLINE 0,0 1,1 Red\n";
    const HostcadRun failed = test::RunHostcad(
        {"--load", KX_TEST_PLUGIN_PATH, "--script", failing.string()}, dir / "failed.txt");
    const HostcadRun passed = test::RunHostcad(
        {"--load", KX_TEST_PLUGIN_PATH, "--script", expected.string()}, dir / "passed.txt");

    EXPECT_EQ(failed.exitCode, 1) << failed.out << failed.err;
    EXPECT_TRUE(Contains(failed.err, "job.scr:2: out.ifc: the export failed")) << failed.err;
    EXPECT_TRUE(Contains(failed.out, "KX_TEST: out.ifc not written")) << failed.out;
    EXPECT_EQ(passed.exitCode, 0) << passed.out << passed.err;
    EXPECT_TRUE(Contains(passed.out, "expected failure:")) << passed.out;
}

// A script pictures a palette set by its caption, types into the dialog it hosts, confirms with
// Enter and cancels with Escape through the dialog's own paths, renames the set and pictures it
// by its new caption.
TEST(HostcadPlugIn, ScriptPicturesAPaletteSetAndTypesIntoItsDialog)
{
    const fs::path dir = PluginOutputDir("palette");
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const fs::path script = WriteScript(dir,
                                        "KXTESTPALETTE\n"
                                        "@ui \"Test palette\" 101 set \"DN50\"\n"
                                        "@key enter\n"
                                        "@key esc\n"
                                        "@picture \"Test palette\" palette.png\n"
                                        "KXTESTRENAME \"Bus duct palette\"\n"
                                        "@picture \"Bus duct palette\" renamed.png\n"
                                        "@picture \"Test palette\" old.png\n");
    ::setenv("KX_OUT_DIR", out.string().c_str(), 1);
    const HostcadRun run = test::RunHostcad(
        {"--root", dir.string(), "--load", KX_TEST_PLUGIN_PATH, "--script", script.string()});
    ::unsetenv("KX_OUT_DIR");

    EXPECT_EQ(run.exitCode, 1);
    const std::size_t ok = run.out.find("KX_TEST: palette OK DN50");
    ASSERT_NE(ok, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("KX_TEST: palette cancel", ok), std::string::npos) << run.out;
    EXPECT_TRUE(
        Contains(run.out, script.string() + ":8: @picture: no shown window \"Test palette\""))
        << "the old caption names nothing: " << run.out;
    auto before = ReadImageFile(PathToText(out / "palette.png"));
    auto after = ReadImageFile(PathToText(out / "renamed.png"));
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    EXPECT_EQ(before->Width(), after->Width()) << "the same tool frame";
    EXPECT_EQ(before->Height(), after->Height());
    EXPECT_GT(before->Width(), 200);
    int lowestChange = -1;  // the caption changed; the dialog below it did not
    for (int y = 0; y < before->Height(); ++y)
        for (int x = 0; x < before->Width(); ++x)
            if (before->ColorAt(x, y) != after->ColorAt(x, y))
                lowestChange = y;
    EXPECT_GE(lowestChange, 0);
    EXPECT_LT(lowestChange, 30) << "only the title bar differs";
    EXPECT_FALSE(fs::exists(out / "old.png"));
}

// --picture-views lists every picture the job wrote, in order: a palette's as a window, a
// drawing's with the world window it shows (a script's window with its margin, --render's fitted
// to what is drawn), and a later picture under the same name after the earlier one.
TEST(HostcadPlugIn, PictureViewsListEachPictureWithTheWindowItShows)
{
    const fs::path dir = PluginOutputDir("picture-views");
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const fs::path script = WriteScript(dir,
                                        "KXTESTPALETTE\n"
                                        "@picture \"Test palette\" palette.png\n"
                                        "LINE 0,0 100,0\n\n"
                                        "@picture window 0,-10 100,10 view.png\n"
                                        "@picture \"Test palette\" view.png\n");
    const fs::path listing = dir / "views.txt";
    ::setenv("KX_OUT_DIR", out.string().c_str(), 1);
    const HostcadRun run = test::RunHostcad(
        {"--root", dir.string(), "--load", KX_TEST_PLUGIN_PATH, "--script", script.string(),
         "--render", (out / "job.png").string(), "--picture-views", listing.string()});
    ::unsetenv("KX_OUT_DIR");

    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream listed(listing, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(listed)), {});
    EXPECT_EQ(text, "window " + (out / "palette.png").string() + "\n" +
                        "drawing -5 -11 105 11 " + (out / "view.png").string() + "\n" +
                        "window " + (out / "view.png").string() + "\n" +
                        "drawing -5 -5 105 5 " + (out / "job.png").string() + "\n");
}

// A picture of a view turned out of the plan is listed with its direction before its window,
// which is in the turned view's coordinates; a plan picture has no such line.
TEST(HostcadPlugIn, PictureViewsListATurnedPicturesDirection)
{
    const fs::path dir = PluginOutputDir("picture-views-turned");
    const fs::path out = dir / "out";
    fs::create_directories(out);
    const fs::path script = WriteScript(dir,
                                        "LINE 0,0 100,0\n\n"
                                        "@picture drawing plan.png\n"
                                        "-VIEW _SWISO\n");
    const fs::path listing = dir / "views.txt";
    ::setenv("KX_OUT_DIR", out.string().c_str(), 1);
    const HostcadRun run = test::RunHostcad(
        {"--root", dir.string(), "--load", KX_TEST_PLUGIN_PATH, "--script", script.string(),
         "--render", (out / "job.png").string(), "--picture-views", listing.string()});
    ::unsetenv("KX_OUT_DIR");

    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream listed(listing, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(listed)), {});
    EXPECT_EQ(text.find("turned -1 -1 1 " + (out / "plan.png").string()), std::string::npos)
        << text;
    const std::size_t turned = text.find("turned -1 -1 1 " + (out / "job.png").string() + "\n");
    ASSERT_NE(turned, std::string::npos) << text;
    EXPECT_EQ(text.compare(turned + text.substr(turned).find('\n') + 1, 8, "drawing "), 0) << text;
}

// A modal dialog that has taken all input before a picture waits for it: the script pictures
// it by caption and by template id while it is up, then the input after the pictures answers it.
// Without input after them the dialog still ends with cancel.
TEST(HostcadPlugIn, ScriptPicturesAModalDialogWhileItWaits)
{
    const fs::path dir = PluginOutputDir("modal");
    const fs::path out = dir / "out";
    fs::create_directories(out);
    struct Case {
        const char* script;
        const char* printed;
        std::vector<const char*> pictures;
    };
    const Case cases[] = {
        {"KXTESTSIZES\n"
         "@ui \"Modal sizes\" 101 set \"DN80\"\n"
         "@picture \"Modal sizes\" by-caption.png\n"
         "@picture #4102 by-id.png\n"
         "@ui \"Modal sizes\" 1 click\n",
         "KX_TEST: sizes OK DN80",
         {"by-caption.png", "by-id.png"}},
        {"KXTESTSIZES\n"
         "@picture \"Modal sizes\" last.png\n",
         "KX_TEST: sizes cancel",
         {"last.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        fs::remove_all(out);
        fs::create_directories(out);
        const fs::path script = WriteScript(dir, c.script);
        ::setenv("KX_OUT_DIR", out.string().c_str(), 1);
        const HostcadRun run = test::RunHostcad(
            {"--root", dir.string(), "--load", KX_TEST_PLUGIN_PATH, "--script", script.string()});
        ::unsetenv("KX_OUT_DIR");
        EXPECT_EQ(run.exitCode, 0) << run.out;
        EXPECT_TRUE(Contains(run.out, c.printed)) << run.out;
        for (const char* name : c.pictures) {
            auto picture = ReadImageFile(PathToText(out / name));
            ASSERT_TRUE(picture) << name;
            EXPECT_GT(picture->Width(), 100) << name;
            EXPECT_LT(picture->Width(), 800) << name << ": the dialog, not the drawing";
        }
    }
}

// What a plug-in queues while a script's @open or @new makes a drawing current (here a message
// it posts to itself, whose handling sends its start-up command) runs before the directive is
// done, as a user sees the drawing open and its start-up run: the command after it gets its own
// answers only.
TEST(HostcadPlugIn, ScriptOpenAndNewEndWhenTheDrawingsStartUpHasRun)
{
    const fs::path dir = PluginOutputDir("open_start_up");
    fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "one_line.dxf", dir / "one_line.dxf");
    const struct {
        std::string directive;
        const char* title;
        std::size_t lines;  // in the saved drawing: its own and the one drawn after the start-up
    } cases[] = {{"@open \"" + (dir / "one_line.dxf").string() + "\"", "one_line", 2},
                 {"@new", "Drawing2", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directive);
        const fs::path saved = dir / "saved.dxf";
        fs::remove(saved);
        const fs::path script = WriteScript(dir, c.directive +
                                                     "\n"
                                                     "KXTESTLINE\n"
                                                     "0,0\n"
                                                     "10,5\n"
                                                     "Red\n");
        const HostcadRun run = test::RunHostcad({"--root", dir.string(), "--load",
                                                 KX_TEST_PLUGIN_PATH, "--script", script.string(),
                                                 "--save-as", saved.string()},
                                                dir / "stderr.txt");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::size_t startUp =
            run.out.find(std::string("KX_TEST: start-up of ") + c.title);
        ASSERT_NE(startUp, std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("KX_TEST: start-up", startUp + 1), std::string::npos) << run.out;
        EXPECT_LT(startUp, run.out.find("First point:")) << run.out;
        auto read = dxf::Read(saved);
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        const ObjectIdList ids = OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds();
        ASSERT_EQ(ids.size(), c.lines);
        auto line = OpenForRead<Line>(ids.back());
        ASSERT_TRUE(line);
        EXPECT_EQ(line->ColorIndex(), 1);
        EXPECT_TRUE(line->End().IsEqualTo(Point3d(10, 5, 0)));
    }
}

}  // namespace
}  // namespace host
