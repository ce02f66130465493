// The linked section of flexible-duct routes made as a user makes it in hostcad: a plan with two
// flexible-duct pieces at FL 2700 and 3000 and its linked section drawing, the flexible-duct
// palette opened, KX_KDUCT_CONST with the pieces selected. With [ｵﾌﾟｼｮﾝ] SECTION_ALL_CREATE "NO"
// the palette's section draws the level lines from 500 to 4000 with their texts and the ±0 line
// into the section drawing, as the shared section command does without the switch; the saved
// section is read back by an independent reader.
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

class KDuctSectionScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        std::error_code error;
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路",
                 Installation() / "Parts" / "経路", fs::copy_options::recursive, error);
        ASSERT_FALSE(error) << error.message();
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat", error);
        ASSERT_FALSE(error) << error.message();
        // The plan: two flexible-duct pieces at FL 2700 and 3000.
        host::Database plan = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(plan);
        double x = 0.0;
        for (const wchar_t* level : {L"2700", L"3000"}) {
            const host::ObjectId piece =
                builder.Piece(L"RT-F01", {x, 0, 0}, {x + 1500, 0, 0}, 2,
                              {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", level},
                               {L"$P0K", L"1"}});
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK",
                                                  {L"2|丸ダクト|フレキ|一般||1|||||0|"}, true),
                      hostutil::XDataWrite::Written);
            x += 2000.0;
        }
        ASSERT_TRUE(host::dxf::Write(plan, Root() / "plan.dxf"));
        ASSERT_TRUE(host::dxf::Write(host::Database::CreateDefault(), Root() / "section.dxf"));
    }

    // hostcad opens the section drawing, makes it the plan's section "A", opens the palette in
    // the plan and runs KX_KDUCT_CONST on both pieces; the section is saved. The facts the
    // describing reader prints of it.
    std::set<std::string> MakeSection(const std::string& options)
    {
        UseSettingsText("", options);
        const fs::path saved = Root() / "section_after.dxf";
        const std::string script =
            "@open \"" + (Root() / "section.dxf").string() + "\"\n" +
            "KXTEST_KATOU_PLAN\nplan.dxf\n" +
            "@activate \"plan.dxf\"\n" +
            "KX_VIEW_KATOU\n" +
            "KX_KDUCT_CONST\n@crossing -100,-100 3600,100\n\n" +
            "@activate \"section.dxf\"\n" +
            "@save \"" + saved.string() + "\"\n";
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

TEST_F(KDuctSectionScriptTest, TheSectionGetsTheLevelLinesAndTextsOfThePiecesLevels)
{
    // The palette's own section (SECTION_ALL_CREATE "NO") and the shared section command it
    // hands over to otherwise draw the same ladder for levels 2700 and 3000 at spacing 500.
    std::set<std::string> expected{"line _KX_SECTION_MLINE 0 CONTINUOUS 1",
                                   "text _KX_SECTION_MTEXT 0 FL±0"};
    for (int level = 500; level <= 4000; level += 500) {
        expected.insert("line _KX_SECTION_MLINE " + std::to_string(level) + " DOT 7");
        expected.insert("text _KX_SECTION_MTEXT " + std::to_string(level) + " FL+" +
                        std::to_string(level));
    }
    for (const char* options : {"SECTION_ALL_CREATE=NO\n", ""}) {
        SCOPED_TRACE(options);
        EXPECT_EQ(MakeSection(options), expected) << m_output << ReadBytes(Root() / "facts.txt");
    }
}

}  // namespace
}  // namespace tarvo::testing
