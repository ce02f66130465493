// The sample plan, the drawing template and the palettes' order files damaged as a hand edit or a
// broken copy damages them, met in hostcad on a copy of the sample installation: each time a
// printed line names the file and says what is done instead, and the job goes on or ends clearly.
#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using DamagedDrawingAndOrderFilesTest = SampleInstallationJobTest;
using namespace damage;

constexpr char kOpenPlan[] = "@open \"data/Drawings/sample_plan.dxf\"\n";
constexpr char kBusDuctPalette[] = "@open \"data/Drawings/sample_plan.dxf\"\nKX_VIEW_BUSDUCT\n@esc\n";
constexpr char kDuctPalette[] = "@open \"data/Drawings/sample_plan.dxf\"\nKX_VIEW_DUCT\n@esc\n";

TEST_F(DamagedDrawingAndOrderFilesTest, EachDamagedFileIsNamedByTheLineThatSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        const char* file;  // below the sample data, UTF-8
        Damage damage;
        const char* script;
        const char* said;  // on a line that names the file
    };
    const Case cases[] = {
        {"the plan cut short", "Drawings/sample_plan.dxf", CutInHalf, kOpenPlan,
         ": the file ends before the value"},
        {"the plan emptied", "Drawings/sample_plan.dxf", Empty, kOpenPlan, ": empty file"},
        {"the plan pasted over itself", "Drawings/sample_plan.dxf", RepeatEntities(3), kOpenPlan,
         " used twice: renumbered"},
        {"the template emptied", "System/Kxce.dxf", Empty, kOpenPlan,
         ": empty file; the drawing is set up without the template's layers and styles"},
        {"the template missing", "System/Kxce.dxf", Remove, kOpenPlan,
         "no Kxce.dxf is beside it; the drawing is set up without the template's layers and "
         "styles"},
        {"a duct type's position a word", "Parts/経路/ダクト/角ダクト/給気/給気.odr",
         Replace("|1\r\n", "|abc\r\n"), kDuctPalette,
         ":2: field 2 (position) of 低圧: \"abc\" is no position; it is left out"},
        {"the duct type order missing", "Parts/経路/ダクト/角ダクト/給気/給気.odr", Remove,
         kDuctPalette, ": not found; the found order is kept"},
        {"a bus-duct folder's position a word", "Parts/経路/バスダクト/バスダクト.odr",
         Replace("|1\r\n", "|1e999\r\n"), kBusDuctPalette,
         ":2: field 2 (position) of 幹線: \"1e999\" is no position; it is left out"},
        {"the bus-duct order emptied", "Parts/経路/バスダクト/バスダクト.odr", Empty,
         kBusDuctPalette, ": no order row; the found order is kept"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row on a fresh copy of the sample data.
        fs::remove_all(sample);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
        ASSERT_TRUE(fs::exists(file));
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        const auto result =
            Run(c.script, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
        EXPECT_GE(result.exitCode, 0) << "hostcad ends, never crashes\n"
                                      << result.out << result.err;
        // A drawing that cannot be opened ends the script with its error.
        const std::string said = result.out + result.err;
        EXPECT_TRUE(ALineHolds(said, c.said, file.filename().string()))
            << "a line naming the file says: " << c.said << "\n"
            << said;
    }
}

}  // namespace
}  // namespace tarvo::testing
