// The section-to-plan builder of a rack rise drawn in a section drawing, in hostcad loading the
// plug-in: the test plug-in's KXTEST_RACK_SECTION_JOINT stands for the rack route entry at one
// accepted point. The plan gets a riser stand from the joint's bottom to the rise's, the section
// document stays current with its locks, also after a list without plan counterparts, and the
// saved drawings are read back by an independent reader.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace tarvo::rack {
namespace {

namespace fs = std::filesystem;
using tarvo::testing::WriteBytes;

// Handles go into the script as text because another process resolves them; an object id would
// have no meaning there.
std::string JointHandleText(host::ObjectId id)
{
    return host::ToUtf8(id.GetHandle().ToText());
}

// WriteDrawings must run before the strings below are used: it fills the two handle lists and the
// rise's handle while it saves plan.dxf and section.dxf.
class RackSectionJointHostcadTest : public tarvo::testing::TarvoTest {
protected:
    // The plan: one straight rack piece. The section: a bend at (2000, 1050), the level piece
    // before it linked to the plan piece, and the rise from the bend to 2050; and the same three
    // without any link.
    void WriteDrawings()
    {
        host::Database plan = host::Database::CreateDefault();
        std::wstring planHandle;
        {
            kxcomn_test::RouteDrawingBuilder builder(plan);
            const host::ObjectId piece =
                builder.PartAt(L"RT-P01", {0, 0, 0}, {{0, 0, 0}, {2000, 0, 0}}, 4,
                               {{L"S401", L"1000"}, {L"S122", L"100"}});
            (void)builder.Group(L"RACKROUTE", {piece});
            // The handle text is the only thing kept from the plan. It is written into the
            // section's link further down, after the plan has been saved and its builder is gone.
            planHandle = piece.GetHandle().ToText();
        }
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));

        host::Database section = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(section);
            // Both passes place the same three parts at the same coordinates. The first gets the
            // plan link and goes into the linked list, the second stays without one.
            for (int copy = 0; copy < 2; ++copy) {
                kxcomn_test::PartSpec bend;
                bend.name = L"RBL-S01";
                bend.at = {2000, 1050, 0};
                bend.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
                bend.linkRecord = L"4|0|01|LJDF20|";
                bend.attributes = {{L"SSP1", L"300 100"}, {L"S122", L"100"}};
                const host::ObjectId joint = builder.Place(bend);
                ASSERT_TRUE(duct::StoreDuctParaRecord(joint, {L"ﾗｯｸ", L"複線PG:LJDF20"}));
                const Attrs attributes = {{L"S121", L"300"}, {L"S122", L"100"}};
                const host::ObjectId base = builder.PartAt(
                    L"RT-S02", {0, 1050, 0}, {{0, 1050, 0}, {2000, 1050, 0}}, 4, attributes);
                const host::ObjectId rise = builder.PartAt(
                    L"RT-S03", {2000, 1050, 0}, {{2000, 1050, 0}, {2000, 2050, 0}}, 4, attributes);
                std::string& list = copy == 0 ? linked : unlinked;
                // The order matters: the joint, the piece before it, and the newest piece last,
                // separated by blanks.
                list = JointHandleText(joint) + " " + JointHandleText(base) + " " + JointHandleText(rise);
                if (copy == 0) {
                    // The link is written on the section side alone. The plan piece carries no
                    // link back when the run starts, since plan.dxf is already on disk.
                    ASSERT_EQ(hostutil::WriteXDataStrings(base, L"KX_PLANE", {planHandle}),
                              hostutil::XDataWrite::Written);
                    riseHandle = JointHandleText(rise);
                }
            }
        }
        ASSERT_TRUE(host::dxf::Write(section, Root() / "section.dxf"));
    }

    using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;
    std::string linked;
    std::string unlinked;
    std::string riseHandle;
};

TEST_F(RackSectionJointHostcadTest, ARiseBecomesARiserStandInThePlanThroughTheLoadedPlugin)
{
    UseSettingsFixture("debug");
    WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
    // A fatal assertion inside the helper ends just the helper; this wrapper ends the test as
    // well, so hostcad is not started on missing drawings.
    ASSERT_NO_FATAL_FAILURE(WriteDrawings());
    const fs::path planOut = Root() / "plan-out.dxf";
    const fs::path sectionOut = Root() / "section-out.dxf";
    // One answer per line, in the order the command asks: the section drawing, the two output
    // files, the linked and unlinked lists, the accepted point and the letter. Paths and lists are
    // quoted because they may contain blanks. The point is the rise's upper end.
    WriteBytes(Root() / "job.scr", "KXTEST_RACK_SECTION_JOINT\n\"" +
                                       (Root() / "section.dxf").string() + "\"\n\"" +
                                       planOut.string() + "\"\n\"" + sectionOut.string() +
                                       "\"\n\"" + linked + "\"\n\"" + unlinked +
                                       "\"\n\"2000,2050\"\n\"A\"\n");
    const auto run = host::test::RunHostcad(
        {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
         KX_TARVO_RACK_HANDOVER_MODULE_PATH, "--script", (Root() / "job.scr").string()},
        Root() / "stderr.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The bottom is the joint's centre less half the height, 1050 - 50 = 1000. The rise's end lies
    // at 2050 - 50 = 2000, which leaves S304 = 1000.
    const std::string expectedTail =
        " S401 1000 S304 1000, section current after the calls yes, locks kept yes, drawings "
        "saved yes";
    // Cuts the command's own line out of the whole output, so text printed by other steps can't
    // satisfy the checks.
    const std::size_t at = run.out.find("KXTEST_RACK_SECTION_JOINT: newest ");
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::string line = run.out.substr(at, run.out.find('\n', at) - at);
    EXPECT_NE(line.find(expectedTail), std::string::npos) << line;
    EXPECT_EQ(line.find("newest -"), std::string::npos) << line;

    const fs::path report = Root() / "check.txt";
    const std::string command = "/usr/bin/python3 -B \"" + std::string(KX_SOURCE_ROOT) +
                                "/tarvo/rack/tests/rack_section_plan_check.py\" \"" +
                                planOut.string() + "\" \"" + sectionOut.string() + "\" > \"" +
                                report.string() + "\" 2>&1";
    // The checker's output goes to a file that serves twice: it is shown when the checker fails
    // and parsed line by line when it succeeds.
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(report).rdbuf();
    std::ifstream lines(report);
    int audits = 0;
    bool riseLinked = false;
    for (std::string text; std::getline(lines, text);) {
        std::istringstream words(text);
        std::string word, name, handle;
        words >> word >> name >> handle;
        if (word == "audit") {
            int errors = -1;
            words >> errors;
            EXPECT_EQ(errors, 0) << text;
            ++audits;
        } else if (word == "link") {
            EXPECT_EQ(text.substr(text.size() - 3), " ok") << text;
            // Stays true once a section link line with the handle of the linked copy's rise has
            // been seen, whatever lines follow.
            riseLinked = riseLinked || (name == "section" && handle == riseHandle);
        }
    }
    // One audit for each drawing. Without this count an empty report would pass, because the loop
    // would have checked nothing.
    EXPECT_EQ(audits, 2);
    EXPECT_TRUE(riseLinked) << "the rise names its plan riser stand";
}

}  // namespace
}  // namespace tarvo::rack
