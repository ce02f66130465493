// hostcad as users run it: exit codes, messages naming the file, and the drawing and picture it
// writes.
#include "tools/testing/hostcad_run.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/image.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace host {
namespace {

namespace fs = std::filesystem;

using test::HostcadRun;
using test::RunHostcad;  // stderr joins stdout in HostcadRun::out

// The tests that write files start here and keep scripts, drawings and pictures in the folder it
// returns. It deletes what the folder held, so a check that a file exists, or does not, speaks of
// this run alone. A test that needs two folders must use two names, as the read-only folder test
// does; the same name again would wipe the first.
fs::path OutputDir(const char* test)
{
    const fs::path dir = fs::path(KX_TEST_OUTPUT_DIR) / "hostcad" / test;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Points into the shared test data. A test that needs the drawing under another name, or needs a
// target already in place, copies it into its own folder first, so the shared one stays as it is.
std::string Fixture(const char* name)
{
    return (fs::path(KX_TEST_DATA_DIR) / name).string();
}

// Binary mode keeps the \r\n line ends and control bytes that some cases rely on. The parent
// folder must exist already: a failed open is not reported here.
void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The exit code tells the kind of failure, and the tests below hold to that: 2 for a refused
// command line, 3 for a drawing or module that does not load, 1 for a failing script and 4 for an
// output that cannot be written.
TEST(Hostcad, RefusesABadCommandLine)
{
    // In order: an unknown option, an option without its value, two options that exclude each
    // other, one given twice, and an empty value.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--open"},
        {"--open", "a.dxf", "--new", "b.dxf"},
        {"--render", "a.png", "--render", "b.png"},
        {"--save-as", ""},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const HostcadRun run = RunHostcad(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.out.find("usage: hostcad"), std::string::npos) << run.out;
    }
}

TEST(Hostcad, NamesTheDrawingOrModuleThatDidNotLoad)
{
    const fs::path dir = OutputDir("load");
    const std::string drawing = (dir / "no such drawing.dxf").string();
    const std::string module = (dir / "nothing.so").string();
    const std::string list = (dir / "modules.lst").string();
    WriteFile(list, "; one module, relative to the list\nmissing_module.so\n");
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // The module in the list is expected by its bare name only, as the list gives it relative to
    // itself; the other cases give the path, or its last part, as the user typed it.
    const Case cases[] = {
        {{"--open", drawing}, drawing},
        {{"--new", drawing}, drawing},
        {{"--load", module}, module},
        {{"--loader-list", list}, "missing_module.so"},
        {{"--loader-list", (dir / "no list").string()}, "no list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        const HostcadRun run = RunHostcad(c.args);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.out.find(c.named), std::string::npos) << run.out;
    }
}

TEST(Hostcad, AcceptsCommentsAndStopsAtTheFirstScriptLineThatFails)
{
    const fs::path dir = OutputDir("scripts");
    const fs::path quiet = dir / "quiet.scr";
    // Mixes both kinds of line end, an empty line and an indented comment; none of these may count
    // as input, so the run ends with 0.
    WriteFile(quiet, "; only comments\r\n\r\n   ; and blanks\n");
    EXPECT_EQ(RunHostcad({"--script", quiet.string()}).exitCode, 0);

    struct Case {
        const char* script;
        const char* expected;  // after "<file>:"
    };
    const Case cases[] = {
        {"; draw\n\nNOSUCHCOMMAND 0,0\nLINE 0,0 10,0\n\n", ":3: unknown command \"NOSUCHCOMMAND\""},
        {"LINE 0,0 10,0\n\n5,5\nLINE 0,0 1,1\n\n", ":3: no prompt waits for \"5,5\""},
        {"LINE 0,0 10,0\n\n; the end\n5,5 7\n", ":4: input left over: 5,5"},
        {"LINE 0,0 10,0\n\n@pick 5,0\n", ":3: input left over: @pick 5,0"},
        // The answer left over is told by its place on its line, not by the first answer there.
        {"CIRCLE 0,0 5 7\n", ":1: input left over: 7"},
        {"LINE 0,0 10,0\n\n@picture \"Layers\" layers.png\n",
         ":3: @picture: no shown window \"Layers\""},
        {"LINE 0,0 10,0\n\n@picture #4711 dialog.png\n", ":3: @picture: no shown window #4711"},
        // A command still asking when the script's input runs out is left unfinished.
        {"LINE\n0,0\n", ":2: the script ends inside a prompt: To point"},
        {"LINE 0,0 10,0\n\nCIRCLE\n", ":3: the script ends inside a prompt: Circle centre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path busy = dir / "busy.scr";
        WriteFile(busy, c.script);
        // The script that passes runs first, so the message has to name the second file and count
        // lines from that file's own start.
        const HostcadRun run = RunHostcad({"--script", quiet.string(), "--script", busy.string(),
                                           "--save-as", (dir / "not.dxf").string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find(busy.string() + c.expected), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(dir / "not.dxf"));  // nothing is saved after a failed script
    }
}

// @fails passes the first failing step after it, told in the transcript; a second failure, or
// none before the next @fails or the end, fails the script.
TEST(Hostcad, PassesTheOneFailureAScriptExpects)
{
    const fs::path dir = OutputDir("expected-failure");
    struct Case {
        const char* script;
        int exitCode;
        const char* told;  // after "<file>:"
    };
    const Case cases[] = {
        {"@fails\nNOSUCHCOMMAND\nLINE 0,0 10,0\n\n", 0,
         ":2: unknown command \"NOSUCHCOMMAND\""},
        {"LINE 0,0 10,0\n\n@fails\n", 1, ":3: @fails: no step after it failed"},
        {"@fails\nLINE 0,0 10,0\n\n@fails\nNOSUCHCOMMAND\n", 1,
         ":1: @fails: no step after it failed"},
        {"@fails\nNOSUCHCOMMAND\nLINE 0,0 10,0\n\nNOSUCHCOMMAND\n", 1,
         ":5: unknown command \"NOSUCHCOMMAND\""},
        // A picture of a window that is not shown is a step that fails too.
        {"@fails\n@picture \"Layers\" layers.png\nLINE 0,0 10,0\n\n", 0,
         ":2: @picture: no shown window \"Layers\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path script = dir / "expecting.scr";
        WriteFile(script, c.script);
        const fs::path saved = dir / "expecting.dxf";
        // The cases share one file name: without this, the drawing saved by the first case would
        // still be there when the second expects none.
        fs::remove(saved);
        const HostcadRun run =
            RunHostcad({"--script", script.string(), "--save-as", saved.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        EXPECT_NE(run.out.find(script.string() + c.told), std::string::npos) << run.out;
        // An expected failure does not hold back the save; a script that fails does.
        EXPECT_EQ(fs::exists(saved), c.exitCode == 0);
    }
    // Runs the first case again for the words before the place. The loop above looks only for the
    // place and the message, which a failure that nobody expected prints as well.
    const fs::path script = dir / "expecting.scr";
    WriteFile(script, cases[0].script);
    const HostcadRun run =
        RunHostcad({"--script", script.string(), "--save-as", (dir / "told.dxf").string()});
    EXPECT_NE(run.out.find("expected failure: " + script.string() + ":2: unknown command"),
              std::string::npos)
        << run.out;
}

// A held key is no answer of its own: it neither waits for a prompt nor is left over.
TEST(Hostcad, HeldKeysAreNoInputOfTheirOwn)
{
    const fs::path dir = OutputDir("held-keys");
    const fs::path script = dir / "held.scr";
    // Z stays down through the whole LINE command, SHIFT goes down while the second point is
    // awaited, and F11 is still held when the script ends. The empty line between the two releases
    // is the answer that ends LINE.
    WriteFile(script,
              "@hold Z\nLINE 0,0\n@hold SHIFT\n10,0\n@release SHIFT\n\n@release Z\n"
              "@hold F11\n");
    const fs::path saved = dir / "held.dxf";
    const HostcadRun run = RunHostcad({"--script", script.string(), "--save-as", saved.string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("left over"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("no prompt waits"), std::string::npos) << run.out;
    std::ifstream in(saved, std::ios::binary);
    const std::string dxf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compares the raw text, groups 10 to 30 for the start and 11 for the end's x, so the check
    // depends on the writer's spacing and its "0.0" number form too.
    EXPECT_NE(dxf.find("\nAcDbLine\n 10\n0.0\n 20\n0.0\n 30\n0.0\n 11\n10.0\n"), std::string::npos)
        << "the line took its points";
}

TEST(Hostcad, StopsOnAScriptThatDoesNotParse)
{
    const fs::path dir = OutputDir("bad_script");
    const fs::path bad = dir / "bad.scr";
    WriteFile(bad, "; fine so far\n@move x\n");
    const HostcadRun run =
        RunHostcad({"--script", bad.string(), "--save-as", (dir / "not.dxf").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.out.find(bad.string() + ":2: @move: expected a point like 10,20, got \"x\""),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir / "not.dxf"));
}

TEST(Hostcad, OpensSavesAndRendersADrawing)
{
    const fs::path dir = OutputDir("open_save_render");
    const fs::path dxfOut = dir / "saved.dxf";
    const fs::path pngOut = dir / "saved.png";
    const HostcadRun run = RunHostcad({"--root", dir.string(), "--open", Fixture("one_line.dxf"),
                                       "--save-as", dxfOut.string(), "--render", pngOut.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;

    // Reads the file back and looks at the entities, so the check does not depend on how the DXF
    // text is laid out.
    auto saved = dxf::Read(dxfOut);
    ASSERT_TRUE(saved) << ToUtf8(saved.error().message);
    const ObjectIdList ids = OpenForRead<BlockRecord>(saved->db.ModelSpaceId())->EntityIds();
    // Has to stop the test here, because ids[0] below is out of range on an empty list.
    ASSERT_EQ(ids.size(), 1u);
    auto line = OpenForRead<Line>(ids[0]);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(100, 50, 0)));

    auto image = ReadImageFile(PathToText(pngOut));
    ASSERT_TRUE(image);
    // The pixel positions checked below are worked out for this size, so another size ends the
    // test instead of giving misleading colour failures.
    ASSERT_EQ(image->Width(), 800);
    ASSERT_EQ(image->Height(), 600);
    // The line's middle (50,25) is the picture's centre; the red line passes there, and the
    // corners stay white.
    bool red = false;
    // Looks at the nine pixels around (400,300), since rounding may put the line one pixel off the
    // exact centre.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            red = red || image->ColorAt(400 + dx, 300 + dy) == Rgb{255, 0, 0};
    EXPECT_TRUE(red);
    EXPECT_EQ(image->ColorAt(5, 5), (Rgb{255, 255, 255}));
    // Straight above the centre: a slanted line crosses the column x = 400 only once, at the
    // middle, so this pixel shows background.
    EXPECT_EQ(image->ColorAt(400, 100), (Rgb{255, 255, 255}));
}

TEST(Hostcad, SavesARelativeScriptSaveInTheOutputFolder)
{
    const fs::path dir = OutputDir("script_save");
    // The output folder differs from the root and the script's folder, which are both dir; a
    // relative name resolved against either of those would end up in the wrong place and be caught
    // below.
    const fs::path out = dir / "out";
    const fs::path elsewhere = dir / "absolute.dxf";
    fs::create_directories(out);
    const fs::path script = dir / "save.scr";
    // The relative save comes first and the absolute one second, in the same script, so one run
    // shows both rules.
    WriteFile(script, "LINE 0,0 10,0\n\n@save \"copy.dxf\"\n@save \"" + elsewhere.string() +
                          "\"\n");
    ::setenv("KX_OUT_DIR", out.string().c_str(), 1);
    const HostcadRun run = RunHostcad({"--root", dir.string(), "--script", script.string()});
    ::unsetenv("KX_OUT_DIR");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // The relative name lands in the output folder, as a picture's does; an absolute one stays.
    auto copy = dxf::Read(out / "copy.dxf");
    ASSERT_TRUE(copy) << ToUtf8(copy.error().message);
    EXPECT_EQ(OpenForRead<BlockRecord>(copy->db.ModelSpaceId())->EntityIds().size(), 1u);
    EXPECT_TRUE(fs::exists(elsewhere));
    EXPECT_FALSE(fs::exists(dir / "copy.dxf"));
}

// @new starts from a template named under the host root (any case, either slash), or from the
// default drawing; the new drawing is the one saved.
TEST(Hostcad, StartsANewDrawingFromATemplateUnderTheRoot)
{
    const fs::path dir = OutputDir("script_new");
    const fs::path root = dir / "root";
    fs::create_directories(root / "Template");
    // The name on disk is Template/kx.dxf, so on a file system that tells case apart the second
    // case below opens it only if hostcad matches the name itself.
    fs::copy_file(Fixture("one_line.dxf"), root / "Template" / "kx.dxf");
    // The fixture holds one line, so 1 means the template was used. The last case draws a line
    // before @new, and 0 shows that this line stayed behind with the old drawing.
    const struct {
        const char* name;
        std::string script;
        std::size_t entities;
    } cases[] = {
        {"template", "@new \"Template/kx.dxf\"\n", 1},
        {"backslash and other case", "@new \"template\\KX.dxf\"\n", 1},
        {"default drawing", "LINE 0,0 10,0\n\n@new\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path script = dir / "new.scr";
        const fs::path saved = dir / "saved.dxf";
        // Without this, a run that saved nothing would be judged by the drawing of the case
        // before.
        fs::remove(saved);
        WriteFile(script, c.script);
        const HostcadRun run = RunHostcad(
            {"--root", root.string(), "--script", script.string(), "--save-as", saved.string()});
        ASSERT_EQ(run.exitCode, 0) << run.out;
        auto read = dxf::Read(saved);
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        EXPECT_EQ(OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds().size(),
                  c.entities);
    }
}

// A template path that would leave the root stops the script before anything runs; one that
// names no file under the root is the line's problem.
TEST(Hostcad, RefusesATemplateOutsideTheRoot)
{
    const fs::path dir = OutputDir("script_new_outside");
    const fs::path root = dir / "root";
    fs::create_directories(root);
    // This drawing does exist, so the first two cases are refused for where it lies and not
    // because it is missing.
    fs::copy_file(Fixture("one_line.dxf"), dir / "outside.dxf");
    // The outside file is reached once by climbing out with ".." and once by its full path. For
    // the template that is missing under the root, only the line number is checked, so its wording
    // may change.
    const struct {
        std::string line;
        std::string problem;
    } cases[] = {
        {"@new \"../outside.dxf\"", ":2: @new: expected a template under the host root"},
        {"@new \"" + (dir / "outside.dxf").string() + "\"",
         ":2: @new: expected a template under the host root"},
        {"@new \"Template/none.dxf\"", ":2: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const fs::path script = dir / "new.scr";
        const fs::path saved = dir / "saved.dxf";
        fs::remove(saved);
        // Puts the line under test second, hence the ":2:" in the expected messages.
        WriteFile(script, "LINE 0,0 10,0\n" + c.line + "\n");
        const HostcadRun run = RunHostcad(
            {"--root", root.string(), "--script", script.string(), "--save-as", saved.string()});
        EXPECT_EQ(run.exitCode, 1) << run.out;
        EXPECT_NE(run.out.find(script.string() + c.problem), std::string::npos) << run.out;
        EXPECT_FALSE(fs::exists(saved));
    }
}

// How many times text occurs in out.
std::size_t Count(const std::string& out, const std::string& text)
{
    // The search goes on one character after the last match, so overlapping matches count: "aa"
    // occurs twice in "aaa". Paths are counted this way to see that a message names its file just
    // once.
    std::size_t count = 0;
    for (auto at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
        ++count;
    return count;
}

TEST(Hostcad, ReportsAnOutputItCannotWrite)
{
    const fs::path dir = OutputDir("unwritable");
    // The folder is never created, so writing fails whatever rights the user running the tests
    // has.
    const std::string png = (dir / "no folder" / "x.png").string();
    const HostcadRun run = RunHostcad({"--render", png});
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_NE(run.out.find(png), std::string::npos) << run.out;
    // Once, in the words of the user's job, not of a function inside.
    EXPECT_EQ(Count(run.out, png), 1u) << run.out;
    EXPECT_EQ(run.out.find("Save"), std::string::npos) << run.out;
}

// A file its owner made read-only is neither saved over nor rendered over, as root too; the
// message names it once and says why.
TEST(Hostcad, RefusesToReplaceAReadOnlyFile)
{
    const fs::path dir = OutputDir("read_only");
    for (const char* name : {"mine.dxf", "mine.png", "mine.svg"}) {
        SCOPED_TRACE(name);
        const fs::path target = dir / name;
        // The old content need not be a real drawing or picture: the target is only written to,
        // and these four bytes show at the end whether it was touched.
        WriteFile(target, "kept");
        // Replaces all the mode bits, leaving read for everyone and write for no one.
        fs::permissions(target, fs::perms::owner_read | fs::perms::group_read |
                                    fs::perms::others_read);
        const bool drawing = target.extension() == ".dxf";
        const HostcadRun run = RunHostcad(
            {"--open", Fixture("one_line.dxf"), drawing ? "--save-as" : "--render", target.string()});
        fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
        EXPECT_EQ(run.exitCode, 4);
        // The same refusal is worded by job: the .dxf target goes through --save-as, the .png and
        // .svg ones through --render.
        const std::string what = drawing ? "cannot save the drawing: " : "cannot render the drawing: ";
        EXPECT_NE(run.out.find(what + target.string() + ": read-only"), std::string::npos)
            << run.out;
        EXPECT_EQ(Count(run.out, target.string()), 1u) << run.out;
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    }
}

// A folder the user may not write into (by its mode bits, which decide for root too): the save
// is refused with the path and the system's reason, never a bare status, and the drawing already
// there keeps its bytes. SAVE and SAVEAS in a script say why as --save-as does, and fail the
// script.
TEST(Hostcad, ReportsWhyASaveIntoAReadOnlyFolderFailed)
{
    const fs::path dir = OutputDir("read_only_folder");
    const fs::path target = dir / "plan.dxf";
    fs::copy_file(Fixture("one_line.dxf"), target);
    std::ifstream before(target, std::ios::binary);
    const std::string old(std::istreambuf_iterator<char>(before), {});
    // If the copy could not be read, both old and the later reading would be empty and the
    // comparison at the end would pass without proving anything.
    ASSERT_FALSE(old.empty());
    // The scripts get a folder of their own, because the last check counts the entries of dir and
    // allows just the drawing.
    const fs::path scripts = OutputDir("read_only_folder_scripts");
    const fs::path saveScript = scripts / "save.scr";
    const fs::path saveAsScript = scripts / "save_as.scr";
    WriteFile(saveScript, "LINE 0,0 10,0\n\nSAVE\n");
    WriteFile(saveAsScript, "SAVEAS\n@file \"" + target.string() + "\"\n");
    // The drawing file itself stays writable; the save fails because it first creates a file in
    // the same folder, and the folder's mode forbids that.
    const std::string reason =
        target.string() + ": cannot create a file beside it: Permission denied";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string said;
    };
    // SAVE is run on the opened target, so it already has a name to save to, while SAVEAS is given
    // the name by @file. A save that fails inside a script ends with 1, as other script failures
    // do, and --save-as ends with 4.
    const Case cases[] = {
        {"--save-as",
         {"--new", Fixture("one_line.dxf"), "--save-as", target.string()},
         4,
         "hostcad: cannot save the drawing: " + reason + "\n"},
        {"SAVE", {"--open", target.string(), "--script", saveScript.string()}, 1,
         "The drawing could not be saved to " + target.string() + ": " + reason},
        {"SAVEAS", {"--new", Fixture("one_line.dxf"), "--script", saveAsScript.string()}, 1,
         "The drawing could not be saved as " + target.string() + ": " + reason},
    };
    // Takes away just the write bits, so the folder can still be searched and the drawing in it
    // opened, which the SAVE case needs.
    fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // The runs are collected while the folder is locked and checked only after it is writable
    // again. A folder left locked would keep OutputDir from clearing it on the next run by an
    // ordinary user.
    std::vector<HostcadRun> runs;
    for (const Case& c : cases)
        runs.push_back(RunHostcad(c.args));
    fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        const HostcadRun& run = runs[i];
        SCOPED_TRACE(c.what);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        // The bare status name must not reach the user.
        EXPECT_EQ(run.out.find("WriteFailed"), std::string::npos) << run.out;
    }
    std::ifstream after(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), old);
    // The single entry allowed is plan.dxf.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

TEST(Hostcad, PrintsItsUsageOnRequest)
{
    for (const char* help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        const HostcadRun run = RunHostcad({help});
        EXPECT_EQ(run.exitCode, 0);
        // The spaces around the name matter: "  --load " cannot be met by the row of
        // --loader-list, and the two in front tie the match to a row of the option list.
        for (const char* option : {"--root", "--open", "--new", "--load", "--loader-list",
                                   "--script", "--save-as", "--render", "--quiet", "--help"})
            EXPECT_NE(run.out.find(std::string("  ") + option + " "), std::string::npos)
                << option << " is not described:\n" << run.out;
        EXPECT_NE(run.out.find("exit codes"), std::string::npos) << run.out;
    }
}

TEST(Hostcad, RefusesARootThatIsNoFolderAndAPictureOfAnotherKind)
{
    const fs::path dir = OutputDir("bad_values");
    // An existing path that is a file gets the same message as a missing one, since --root needs a
    // folder.
    WriteFile(dir / "a file", "");
    struct Case { std::vector<std::string> args; std::string message; };
    const Case cases[] = {
        {{"--root", (dir / "missing").string()}, "--root " + (dir / "missing").string() + ": no such folder"},
        {{"--root", (dir / "a file").string()}, "--root " + (dir / "a file").string() + ": no such folder"},
        {{"--render", (dir / "x.bmp").string()},
         "--render " + (dir / "x.bmp").string() + ": the name must end in .png or .svg"},
        {{"--render", (dir / "x").string()},
         "--render " + (dir / "x").string() + ": the name must end in .png or .svg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const HostcadRun run = RunHostcad(c.args);
        EXPECT_EQ(run.exitCode, 2);
        // Matches from the program's name to the line end, so nothing may be added after the
        // message.
        EXPECT_NE(run.out.find("hostcad: " + c.message + "\n"), std::string::npos) << run.out;
    }
    EXPECT_FALSE(fs::exists(dir / "x.bmp"));
}

TEST(Hostcad, RendersSvgByTheNamesExtension)
{
    const fs::path dir = OutputDir("svg");
    // The ending is in capitals, so the format must be chosen without regard to case.
    const fs::path svg = dir / "Picture.SVG";
    const HostcadRun run = RunHostcad({"--open", Fixture("one_line.dxf"), "--render", svg.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream in(svg, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(text.find("<svg"), std::string::npos);
}

TEST(Hostcad, DrawingErrorsNameTheFileOnceAndShowBadBytesEscaped)
{
    const fs::path dir = OutputDir("bad_drawings");
    struct Case { const char* name; std::string bytes; std::string after; };
    const Case cases[] = {
        {"empty.dxf", "", ": empty file"},
        {"bad.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 62\n1e300\n",
         ":8: group 62: out of range: \"1e300\""},
        {"binary.bin", "  0\nSECTION\n\x7F\x01\xFE\n", ":3: not a group code: \"\\x7F\\x01\\xFE\""},
        {"control.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\x1B[2J\n",
         ":8: group 10: not a number: \"1\\x1B[2J\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.name).string();
        WriteFile(path, c.bytes);
        const HostcadRun run = RunHostcad({"--open", path});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_NE(run.out.find("hostcad: cannot open the drawing: " + path + c.after + "\n"),
                  std::string::npos)
            << run.out;
        // The reader's message and hostcad's own prefix could each bring the path; together they
        // may show it just once.
        EXPECT_EQ(Count(run.out, path), 1u) << run.out;
    }
}

// The leak checker of sanitizer builds ignores what fontconfig keeps; it must not list that to the
// user when a drawing with text is rendered.
TEST(Hostcad, PrintsNoLeakCheckerReport)
{
    const fs::path dir = OutputDir("leak_report");
    const fs::path drawing = dir / "text.dxf";
    // The TEXT entity matters: a drawing of lines alone needs no font, so fontconfig might never
    // be used.
    WriteFile(drawing, "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  8\n0\n 10\n0.0\n 20\n0.0\n"
                       " 40\n5.0\n  1\nhello\n  0\nENDSEC\n  0\nEOF\n");
    const HostcadRun run =
        RunHostcad({"--open", drawing.string(), "--render", (dir / "text.png").string()});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // This is the heading LeakSanitizer prints over the suppressions it matched. In a build
    // without the sanitizer nothing prints it, so there the check proves little beyond a clean
    // exit.
    EXPECT_EQ(run.out.find("Suppressions used"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace host
