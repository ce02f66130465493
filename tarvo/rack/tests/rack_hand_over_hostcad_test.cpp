// The hand-over of a rack route drawn in a section drawing, in hostcad: the test plug-in's
// KXTEST_RACK_HANDOVER opens the section beside the plan, pairs them and hands the section route
// over; the plan pieces its route entry hands out as built, each in a route group of its own,
// end in one route group with their slopes recomputed. The saved plan is read back by an
// independent reader.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::WriteBytes;

// Carries object handles, as text, through three programs: the test builds and saves two drawings,
// hostcad runs the command on them by script, and a Python checker reports on the plan that was
// saved. The handles noted while the drawings are built go into the script and onto the checker's
// command line, and they are the keys by which the reported groups and slopes are matched to
// pieces. Each step needs the file the step before wrote, so a failure ends the test there.
std::string HandleOf(host::ObjectId id)
{
    return host::ToUtf8(id.GetHandle().ToText());
}

class RackHandOverHostcadTest : public tarvo::testing::TarvoTest {
protected:
    // The plan: three rack pieces as the route engine builds them, rising at 45 degrees, falling
    // at 30 and level, each in a route group of its own. The section: the route's bend.
    void WriteDrawings()
    {
        host::Database plan = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(plan);
            // The link text carries the slope in its last two filled fields, the angle and then
            // the direction: 45 with 1 rises, 30 with 2 falls, and 0 is level. The expected slopes
            // at the end of the test follow this order.
            const struct {
                const wchar_t* name;
                double x;
                const wchar_t* link;
            } pieces[] = {{L"RT-P01", 0, L"4|0|01|LJDF20||1|45|1|"},
                          {L"RT-P02", 1000, L"4|0|01|LJDF20||1|30|2|"},
                          {L"RT-P03", 2000, L"4|0|01|LJDF20||1|0|1|"}};
            for (const auto& piece : pieces) {
                // Each piece is 1000 long and starts where the one before ends, so the three form
                // one run from 0 to 3000.
                const host::ObjectId id = builder.PartAt(piece.name, {piece.x, 0, 0},
                                                         {{piece.x, 0, 0}, {piece.x + 1000, 0, 0}},
                                                         {}, {{L"S401", L"2500"}});
                // A failed ASSERT only leaves WriteDrawings, so the test calls it through
                // ASSERT_NO_FATAL_FAILURE to stop as well.
                ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {piece.link}),
                          hostutil::XDataWrite::Written);
                (void)builder.Group(L"*", {id});
                planPieces.push_back(HandleOf(id));
            }
        }
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));

        host::Database section = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(section);
            // The bend stands upright in the section, from 2500 to 3000. Its handle is the route
            // that the command hands over.
            const host::ObjectId bend =
                builder.PartAt(L"RBL-S01", {0, 2500, 0}, {{0, 2500, 0}, {0, 3000, 0}}, 4);
            sectionRoute = HandleOf(bend);
        }
        ASSERT_TRUE(host::dxf::Write(section, Root() / "section.dxf"));
    }

    // Kept in the order in which the pieces were built; the slope check pairs them with the
    // expected values by index.
    std::vector<std::string> planPieces;
    std::string sectionRoute;
};

TEST_F(RackHandOverHostcadTest, ThePlanPiecesOfAHandOverEndInOneRouteGroup)
{
    UseSettingsFixture("debug");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    ASSERT_NO_FATAL_FAILURE(WriteDrawings());
    const fs::path planOut = Root() / "plan-out.dxf";
    std::string pieces;
    // Joins the handles with single spaces. The script passes the result as one quoted answer,
    // while the checker's command line leaves it unquoted, so there each handle is an argument of
    // its own.
    for (const std::string& handle : planPieces)
        pieces += (pieces.empty() ? "" : " ") + handle;
    // The answers follow the command in a fixed order, one to a line: the section drawing, the
    // file for the saved plan, the plan handles and the section route's handle.
    WriteBytes(Root() / "job.scr", "KXTEST_RACK_HANDOVER\n\"" + (Root() / "section.dxf").string() +
                                       "\"\n\"" + planOut.string() + "\"\n\"" + pieces + "\"\n\"" +
                                       sectionRoute + "\"\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
         KX_TARVO_RACK_HANDOVER_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The command's summary is compared as one piece of text, so a single "no" or another count
    // fails the check; the whole output is then shown.
    EXPECT_NE(run.out.find("KXTEST_RACK_HANDOVER: 3 collected, section current after the call "
                           "yes, locks kept yes, 3D resumed yes, plan saved yes"),
              std::string::npos)
        << run.out;

    const fs::path report = Root() / "check.txt";
    // Error output goes into the report as well, so when the checker fails, the message of the
    // next check shows why. The -B option keeps Python from writing bytecode files into the source
    // tree.
    const std::string command = "/usr/bin/python3 -B \"" + std::string(KX_SOURCE_ROOT) +
                                "/tarvo/rack/tests/rack_hand_over_check.py\" \"" +
                                planOut.string() + "\" " + pieces + " > \"" + report.string() +
                                "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(report).rdbuf();
    std::ifstream lines(report);
    std::vector<std::vector<std::string>> groups;
    std::map<std::string, std::string> slopes;
    // Each report line starts with a word that tells its kind: audit with an error count, group
    // with a member count and that many handles, S402 with a handle and its slope. Lines of
    // another kind are skipped.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "audit") {
            // A line that ends after the word audit leaves -1 here and so fails the check.
            int errors = -1;
            words >> errors;
            EXPECT_EQ(errors, 0) << line;
        } else if (word == "group") {
            std::size_t count = 0;
            words >> count;
            std::vector<std::string> members(count);
            for (std::string& member : members)
                words >> member;
            groups.push_back(members);
        } else if (word == "S402") {
            std::string handle, value;
            words >> handle >> value;
            slopes[handle] = value;
        }
    }
    // Must stop the test on failure, because the lines below read the first group.
    ASSERT_EQ(groups.size(), 1u) << "one route group and no leftover one";
    EXPECT_EQ(groups[0].size(), 3u);
    for (const std::string& handle : planPieces)
        EXPECT_NE(std::find(groups[0].begin(), groups[0].end(), handle), groups[0].end()) << handle;
    // tan 45 rising, tan 30 falling, level.
    const double expected[] = {1.0, -std::tan(30.0 * 3.14159265358979323846 / 180.0), 0.0};
    for (std::size_t i = 0; i < planPieces.size(); ++i) {
        SCOPED_TRACE(planPieces[i]);
        ASSERT_NE(slopes[planPieces[i]], "-");
        // The slope is stored as text, so the tight tolerance also checks that it was written with
        // enough digits: the falling piece must read about -0.577350269190.
        EXPECT_NEAR(host::WtoF(host::FromUtf8(slopes[planPieces[i]])), expected[i], 1e-12);
    }
}

}  // namespace
}  // namespace tarvo::rack
