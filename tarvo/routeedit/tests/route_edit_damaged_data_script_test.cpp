// The route-edit engine's product data damaged as a hand edit damages it, met in hostcad on a copy
// of the sample installation: the section of examples/section_with.scr (its letter table, mark and
// title drawings, the linked-section table, the pump's and the elbow's section drawings, the level
// linetypes and the pipes' size table) and the rework of examples/route_rework.scr (the break mark
// of the duct crossing the run, the size table and the route-mark drawing of the new size). Each
// time a printed line names the file, says what is wrong and what is done instead, and the job
// ends or goes on with what it has.
#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

namespace damage = tarvo::testing::damage;

// examples/section_with.scr without its pictures: the marks placed from the section dialog, the
// section drawn from them and placed as a view.
constexpr char kSectionWithJob[] = R"(@open "data/Drawings/section_plan.dxf"
SETVAR
CANNOSCALE
"KX 1:50"
@pick AB
ERASE
KX_SECTION_WITH
@ui #541 265 select "↑"
@ui #541 276 select "A"
@ui #541 281 select "50"
@ui #541 235 click
-500,-1000
6500,-1000
3000,0
@ui #541 236 click
@pick -500,-1000
@window -1000,-3000 7000,4000

@move 3000,-8000
3000,-8000
)";

// examples/route_rework.scr's size change: the run is rebuilt at 65 and cut again under the duct,
// with its break marks.
constexpr char kRouteReworkJob[] = R"(@open "data/Drawings/route_rework.dxf"
KX_ROOT_EDIT
@ui #10000 10004 click
@pick 3000,1000
@ui #10020 10032 select "65"
@ui #10020 10021 click
)";

constexpr char kPartRefused[] = "ﾌﾞﾛｯｸは断面生成できません。";

using RouteEditDamagedDataScriptTest = SampleInstallationJobTest;

TEST_F(RouteEditDamagedDataScriptTest, EachDamagedFileIsNamedByTheLineThatSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        const char* file;  // below the sample data, UTF-8
        damage::Damage damage;
        const char* job;
        const char* said;  // on a line that names the file
    };
    const std::size_t big = 1024 * 1024 + 1;
    const Case cases[] = {
        {"the letter table empty", "System/断面生成/断面記号.csv", damage::Empty, kSectionWithJob,
         ": no letter; the section dialog offers no mark letter"},
        {"the right mark cut short", "System/断面生成/断面記号右.dxf", damage::CutInHalf,
         kSectionWithJob, "the file ends without EOF (truncated?); the section mark is not made"},
        {"the right mark's entities repeated", "System/断面生成/断面記号右.dxf",
         damage::RepeatEntities(2), kSectionWithJob,
         ": 2 points on layer 11 (the end of the section line), one is needed; the section mark "
         "is not made"},
        {"the title drawing missing", "System/断面生成/断面表記.dxf", damage::Remove,
         kSectionWithJob, ": cannot be found; the section view has no title"},
        {"the title drawing a folder", "System/断面生成/断面表記.dxf", damage::FolderInstead,
         kSectionWithJob, ": cannot be read; the section view has no title"},
        {"a word for a plan angle", "System/断面連動.csv",
         damage::Replace("01|0|0|05|0|1", "01|abc|0|05|0|1"), kSectionWithJob,
         ":1: field 2 (plan angle): \"abc\" is no number; this and later such rows are passed "
         "over"},
        {"the linked-section table cut short", "System/断面連動.csv", damage::CutInHalf,
         kSectionWithJob, ": the last row has no line end; the file looks cut short"},
        {"the pump's section drawing empty", "Parts/機器/ポンプ/PUMP-A-03.dxf", damage::Empty,
         kSectionWithJob, ": empty file"},
        {"the elbow's section drawing cut short", "Parts/経路部品/配管部品/ELB-03.dxf",
         damage::CutInHalf, kSectionWithJob, kPartRefused},
        {"the level linetypes empty", "System/Kxce.lin", damage::Empty, kSectionWithJob,
         "(the file is empty); its level lines are drawn without it"},
        {"the plan pasted over itself", "Drawings/section_plan.dxf", damage::RepeatEntities(40),
         kSectionWithJob,
         ": parts lie exactly on identical parts, up to 40 deep (a drawing pasted over itself?): "
         "the copies past the first 4 of each are left out of the section"},
        {"the rework drawing pasted over itself", "Drawings/route_rework.dxf",
         damage::RepeatEntities(40), kRouteReworkJob,
         ": parts lie exactly on identical parts, up to 40 deep (a drawing pasted over itself?): "
         "the copies past the first 4 of each are left out of the automatic route groups"},
        {"the pipes' size table missing", "System/材質/SGP-RT.csv", damage::Remove,
         kSectionWithJob, ": not found; the material has no sizes"},
        {"the pipes' size table empty", "System/材質/SGP-RT.csv", damage::Empty, kSectionWithJob,
         ": no size row; the material has no sizes"},
        {"the pipes' size table cut short", "System/材質/SGP-RT.csv", damage::CutInHalf,
         kSectionWithJob, ": the last row has no line end; the file looks cut short"},
        {"the route-mark drawing of the new size missing", "System/材質/SGP65.dxf",
         damage::Remove, kRouteReworkJob, ": not found; the piece of size 65 keeps its drawing"},
        {"a break mark's entity type damaged", "System/破断記号/D.dxf",
         damage::InvalidBytesIn("\nLINE\n"), kRouteReworkJob, ": an entity of the unknown type"},
        {"a break mark grown past a symbol's size", "System/破断記号/D.dxf",
         damage::RepeatEntities(1, big), kRouteReworkJob,
         " MB, more than a break-mark symbol drawing holds (1 MB); the break mark is not drawn"},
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
        const auto result = Run(c.job, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
        EXPECT_GE(result.exitCode, 0) << "hostcad ends, never crashes\n"
                                      << result.out << result.err;
        EXPECT_TRUE(damage::ALineHolds(result.out, c.said, file.filename().string()))
            << "a line naming the file says: " << c.said << "\n"
            << result.out;
    }
}

// A part the section engine cannot draw is named with the file it could not use and why, on the
// refusal line itself, which ends there.
TEST_F(RouteEditDamagedDataScriptTest, ARefusedPartSaysWhichFileItCouldNotUse)
{
    struct Case {
        const char* what;
        const char* file;
        damage::Damage damage;
        const char* said;  // after the refusal, on its line
    };
    const Case cases[] = {
        {"no linked-section table", "System/断面連動.csv", damage::Remove,
         "断面連動.csv: not found"},
        {"no row for the elbow's view", "System/断面連動.csv",
         damage::Replace("GV|0|0|03|0|1", "GX|0|0|03|0|1"),
         "断面連動.csv: no row of plan code GV, plan angle 0, use 0 and joint 1"},
        {"the pump's section drawing missing", "Parts/機器/ポンプ/PUMP-A-03.dxf", damage::Remove,
         "PUMP-A-03.dxf: cannot be found"},
        {"the pump's section drawing a folder", "Parts/機器/ポンプ/PUMP-A-03.dxf",
         damage::FolderInstead, "PUMP-A-03.dxf: cannot be read"},
        {"the elbow's section drawing missing", "Parts/経路部品/配管部品/ELB-03.dxf",
         damage::Remove, "ELB-03.dxf: cannot be found"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(sample);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        const auto result =
            Run(kSectionWithJob, Root() / "out" / ("refused" + std::to_string(++run) + ".dxf"));
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_TRUE(damage::ALineHolds(result.out, std::string(kPartRefused) + " ", c.said))
            << "the refusal names the file: " << c.said << "\n"
            << result.out;
        for (const char* stray : {"。]", "。|", "。}", "。>"})
            EXPECT_EQ(result.out.find(stray), std::string::npos)
                << "nothing stray after the refusal\n"
                << result.out;
    }
}

// A choice the script makes in a dialog is refused when the table that fills its list gives
// nothing: the reader's line naming the table comes first in the transcript, once. The section
// dialog's letters come from the letter table, the value dialog's sizes from the size table.
TEST_F(RouteEditDamagedDataScriptTest, TheTableIsNamedOnceBeforeTheDialogRefusesItsChoice)
{
    struct Case {
        const char* what;
        const char* file;
        damage::Damage damage;
        const char* job;
        const char* said;
        const char* refused;
    };
    const Case cases[] = {
        {"the letter table missing", "System/断面生成/断面記号.csv", damage::Remove,
         kSectionWithJob, "断面記号.csvが見つかりません。", "control 276 refused the action"},
        // The dialog looks for the mark drawings by the names the product gives them.
        {"the left mark missing", "System/断面生成/断面記号左.dxf", damage::Remove,
         kSectionWithJob, "断面記号左.dwgが見つかりません。", "control 276 refused the action"},
        {"the size table missing", "System/材質/SGP-RT.csv", damage::Remove, kRouteReworkJob,
         "SGP-RT.csv: not found; the material has no sizes", "control 10032 refused the action"},
        {"the size table empty", "System/材質/SGP-RT.csv", damage::Empty, kRouteReworkJob,
         "SGP-RT.csv: no size row; the material has no sizes",
         "control 10032 refused the action"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(sample);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        const auto result =
            Run(c.job, Root() / "out" / ("choice" + std::to_string(++run) + ".dxf"));
        const std::size_t named = result.out.find(c.said);
        const std::size_t refused = result.out.find(c.refused);
        ASSERT_NE(named, std::string::npos) << result.out;
        ASSERT_NE(refused, std::string::npos) << result.out;
        EXPECT_LT(named, refused) << result.out;
        EXPECT_EQ(result.out.find(c.said, named + 1), std::string::npos) << "said twice\n"
                                                                         << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
