// The annotation engine's product data damaged as a hand edit damages it, met in hostcad on a copy
// of the sample installation: the route sign of examples/annotate_route.scr with its line weights
// from 経路記号.ini. Each time a printed line names the file (and the key) and says what is wrong
// and what is done instead, and the sign is drawn with what the file still gives.
#include "tarvo/app/tests/damaged_copies.h"
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

namespace damage = tarvo::testing::damage;

// examples/annotate_route.scr's route sign: pipe B gets the sign "%3".
constexpr char kRouteSignJob[] = R"(@open "data/Drawings/annotate_run.dxf"
ZOOM E
KX_ANNO_SIGN
@pick 1000,600

@ui #3700 3701 set "%3"
@move 1000,650
1000,650
)";

using AnnotationDamagedDataScriptTest = SampleInstallationJobTest;

TEST_F(AnnotationDamagedDataScriptTest, EachDamagedFileIsNamedByTheLineThatSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        damage::Damage damage;
        const char* said;  // on a line that names 経路記号.ini
    };
    const Case cases[] = {
        {"the file missing", damage::Remove,
         ": not found; the route signs take their default line weights"},
        {"the file empty", damage::Empty,
         ": empty; the route signs take their default line weights"},
        {"a word for a width", damage::Replace("SIGN=0.3", "SIGN=abc"),
         ": [線幅] SIGN: \"abc\" is no line width (millimetres, BYLAYER, BYBLOCK or DEFAULT); the "
         "key is passed over"},
        {"an overflowing width", damage::Replace("%3=0.16", "%3=1e999"),
         ": [線幅] %3: \"1e999\" is no line width"},
        {"a width left out", damage::Replace("SIGN=0.3", "SIGN="),
         ": [線幅] SIGN: no value; the key is passed over"},
        {"the file cut short", damage::CutInHalf,
         ": the last line has no line end; the file looks cut short"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row on a fresh copy of the sample data.
        fs::remove_all(sample);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        const fs::path file = sample / "System" / fs::u8path("経路記号.ini");
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        const auto result =
            Run(kRouteSignJob, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_TRUE(damage::ALineHolds(result.out, c.said, "経路記号.ini"))
            << "a line naming the file says: " << c.said << "\n"
            << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
