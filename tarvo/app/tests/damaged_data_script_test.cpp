// The palettes opened in hostcad on a copy of the sample installation with one product file
// damaged as a hand edit damages it: each time the printed line names the file (and its line),
// and the job goes on with what it has.
#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace tarvo::testing {
namespace {

using DamagedDataScriptTest = SampleInstallationJobTest;
using namespace damage;

// The wiring palette on the ceiling-hidden lighting kind.
constexpr char kCeilingWiring[] =
    "KX_VIEW_WIRING\n@esc\n@ui \"配線\" 291 select \"電灯コンセント\"\n"
    "@ui \"配線\" 265 select \"電灯\"\n@ui \"配線\" 276 select \"天井隠ぺい\"\n@esc\n";

// Table-driven: every row restores the sample data, damages one file, runs its script and searches
// the output for the expected text on a line that also names the file. The exit code must be 0
// too, because damage of this kind is reported and the job goes on.
TEST_F(DamagedDataScriptTest, EachDamagedFileIsNamedByTheLineThatSaysWhatIsWrong)
{
    // The damage is called with the file's path, so a plain function such as Remove and one built
    // from arguments, such as Replace("|18|", "|abc|"), fit the same column.
    struct Case {
        const char* what;
        const char* file;  // below the sample data, UTF-8
        Damage damage;
        const char* script;
        const char* said;
    };
    // Some expected texts start at the colon, as in ": field 2 (line weight)". The file's name
    // need not be in them, since the check below takes it separately.
    const Case cases[] = {
        {"hidden-line linetypes missing", "System/KxHide.lin",
         Remove, "KX_VIEW_DUCT\n@esc\n",
         "KxHide.lin: not found; its linetypes are not loaded"},
        {"hidden-line linetypes cut before the first", "System/KxHide.lin", CutInHalf,
         "KX_VIEW_DUCT\n@esc\n", "KxHide.lin: its linetypes could not be read (it holds no linetype)"},
        {"a route layer's colour a word", "System/経路画層.lay",
         Replace("|4|0|255|255|", "|abc|0|255|255|"), "KX_VIEW_PIPE\n@esc\n",
         ": field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is passed over"},
        {"the route-layer table cut in a row", "System/経路画層.lay", CutInHalf,
         "KX_VIEW_PIPE\n@esc\n", "the last row has no line end; the file looks cut short"},
        {"hatch patterns repeated", "Parts/経路/ダクト/HatchingPattern.txt", RepeatRows,
         "KX_VIEW_DUCT\n@esc\n", "is listed again; this and later repeats are passed over"},
        {"the settings cut short", "System/KxConfig.ini", CutInHalf, "KX_VIEW_PIPE\n@esc\n",
         "KxConfig.ini: the last line has no line end; the file looks cut short"},
        {"a wiring kind's product missing",
         "Parts/経路/配線/電灯コンセント/電灯/天井隠ぺい/天井隠ぺい.pro", Remove, kCeilingWiring,
         "天井隠ぺい.pro: not found"},
        {"a flexible pipe's product missing", "Parts/経路/可とう配管/給水/架橋ポリ管/架橋ポリ管.pro",
         Remove,
         "KX_VIEW_KPIPE\n@ui #900 353 select \"給水\"\n@ui #900 354 select \"架橋ポリ管\"\n@esc\n",
         "架橋ポリ管.pro: not found"},
        {"the first supply-air material's product missing",
         "Parts/経路/ダクト/角ダクト/給気/低圧/GI/GI.pro", Remove, "KX_VIEW_DUCT\n@esc\n",
         "GI.pro: not found"},
        {"the first supply-air material's product empty",
         "Parts/経路/ダクト/角ダクト/給気/低圧/GI/GI.pro", Empty, "KX_VIEW_DUCT\n@esc\n",
         "GI.pro: no product row of product|line weight|linetype"},
        {"the first supply-air material's product cut in its header",
         "Parts/経路/ダクト/角ダクト/給気/低圧/GI/GI.pro", CutInHalf, "KX_VIEW_DUCT\n@esc\n",
         "GI.pro: no product row of product|line weight|linetype"},
        {"a wiring kind's line weight a word",
         "Parts/経路/配線/電灯コンセント/電灯/天井隠ぺい/天井隠ぺい.pro", Replace("|18|", "|abc|"),
         kCeilingWiring, ": field 2 (line weight): \"abc\" is no line weight"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row on a fresh copy of the sample data.
        fs::remove_all(sample);
        // The folder has to be gone first: no overwrite option is given, so the copy would throw
        // on files left by the previous row.
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        // The cast to char8_t makes the path constructor read the bytes as UTF-8. A plain char
        // string would be taken in the platform's narrow encoding, and the Japanese folder names
        // could be lost.
        const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
        ASSERT_TRUE(fs::exists(file));
        // A fatal assertion inside the damage only leaves that function. This wrapper ends the
        // test as well, so no script runs on a file that was not damaged as the row says.
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        // The counter is raised before use, so the rows save to run1.dxf, run2.dxf and so on, and
        // no row meets another's drawing.
        const auto result = Run(c.script, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_TRUE(ALineHolds(result.out, c.said, file.filename().string()))
            << "a line naming the file says: " << c.said << "\n" << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
