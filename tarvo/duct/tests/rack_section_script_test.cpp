// The linked section of cable-rack routes made as a user makes it in hostcad: a plan with two
// rack pieces at FL 2700 and 3000 and a pipe piece, its linked section drawing, the cable-rack
// palette opened, KX_RACK_CONST with all three selected. With [ｵﾌﾟｼｮﾝ] SECTION_ALL_CREATE "NO" the
// palette's section draws the ladder of the rack levels and the ±0 line into the section drawing,
// as the shared section command (whose rack maker the plug-in registers at load) does without the
// switch; with 断面連動 "MDI" only the recorded routes are rebuilt, and none are recorded yet.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

class RackSectionScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        std::error_code error;
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        fs::copy(data / "Parts" / "経路", Installation() / "Parts" / "経路",
                 fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::copy(data / "System" / "材質", Installation() / "System" / "材質",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        ASSERT_FALSE(error) << error.message();
        fs::create_directories(Root() / "System");
        fs::copy_file(data / "System" / "kx.pat", Root() / "System" / "kx.pat", error);
        ASSERT_FALSE(error) << error.message();
        host::Database plan = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(plan);
        double x = 0.0;
        for (const wchar_t* level : {L"2700", L"3000"}) {
            const host::ObjectId piece = builder.Piece(
                L"RT-R01", {x, 0, 0}, {x + 1500, 0, 0}, 4,
                {{L"S120", L"400"}, {L"S130", L"100"}, {L"S401", level}, {L"$P0K", L"1"}});
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK",
                                                  {L"4|強電|幹線設備|||1|||||0|"}, true),
                      hostutil::XDataWrite::Written);
            x += 2000.0;
        }
        // A pipe piece far above: outside the rack section, so outside its ladder.
        const host::ObjectId pipe = builder.Piece(L"RT-P01", {x, 0, 0}, {x + 1500, 0, 0}, 1,
                                                  {{L"S401", L"9000"}, {L"$P0K", L"1"}});
        ASSERT_EQ(hostutil::WriteXDataStrings(pipe, L"KX_LINK", {L"1|配管|||1|||||0|"}, true),
                  hostutil::XDataWrite::Written);
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));
        ASSERT_TRUE(host::dxf::Write(host::Database::CreateDefault(), Root() / "section.dxf"));
    }

    // hostcad opens the section drawing, makes it the plan's section "A", opens the rack palette
    // in the plan (its drawing command ended by Escape) and runs the command on all parts; the
    // section is saved. The facts the describing reader prints of it.
    std::set<std::string> MakeSection(const std::string& options, const std::string& command)
    {
        UseSettingsText("", options);
        const fs::path saved = Root() / "section_after.dxf";
        const std::string script =
            "@open \"" + (Root() / "section.dxf").string() + "\"\n" +
            "KXTEST_KATOU_PLAN\nplan.dxf\n" + "@activate \"plan.dxf\"\n" +
            "@wait 10\nKX_VIEW_CRACK\n@wait 10\n@esc\n" + command + "\n" +
            "@crossing -100,-100 5600,100\n\n" + "@activate \"section.dxf\"\n" + "@save \"" +
            saved.string() + "\"\n";
        WriteBytes(Root() / "job.scr", script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const auto result = host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
             KX_TARVO_KATOU_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_NE(result.out.find("KXTEST_KATOU: paired"), std::string::npos) << result.out;
        m_output = result.out;
        return host::test::DescribedFacts(
            fs::path(KX_DUCT_TEST_DATA_DIR) / "describe_section_levels.py", saved,
            Root() / "facts.txt");
    }

    std::string m_output;
};

// The ladder from ±0 up to the top level plus 1000 at the palette's spacing of 500.
std::set<std::string> LadderTo(int top)
{
    std::set<std::string> facts{"line _KX_SECTION_MLINE 0 CONTINUOUS 1",
                                "text _KX_SECTION_MTEXT 0 FL±0"};
    for (int level = 500; level <= top; level += 500) {
        facts.insert("line _KX_SECTION_MLINE " + std::to_string(level) + " DOT 7");
        facts.insert("text _KX_SECTION_MTEXT " + std::to_string(level) + " FL+" +
                     std::to_string(level));
    }
    return facts;
}

TEST_F(RackSectionScriptTest, TheSectionGetsTheLadderOfTheRackLevels)
{
    // The palette's own section keeps only the rack routes (kinds 0 and 4): up to 3000 + 1000.
    EXPECT_EQ(MakeSection("SECTION_ALL_CREATE=NO\n", "KX_RACK_CONST"), LadderTo(4000))
        << m_output << ReadBytes(Root() / "facts.txt");
    EXPECT_EQ(m_output.find("is not available yet"), std::string::npos) << m_output;
    // The shared section command takes every selected route, the pipe at 9000 too.
    EXPECT_EQ(MakeSection("", "KX_RACK_CONST"), LadderTo(10000))
        << m_output << ReadBytes(Root() / "facts.txt");
}

TEST_F(RackSectionScriptTest, LinkedSectionsOffOnlyRebuildsTheRecordedRoutes)
{
    // Nothing is recorded in a fresh plan: the rebuild draws nothing.
    EXPECT_TRUE(MakeSection("SECTION_ALL_CREATE=NO\n断面連動=MDI\n", "KX_RACK_CONST").empty())
        << m_output << ReadBytes(Root() / "facts.txt");
}

}  // namespace
}  // namespace tarvo::testing
