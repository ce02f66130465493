// KX_DUCTPARTS_HATCHING as a user runs it in hostcad: the duct palette opened by the test plug-in
// and its hatch pattern chosen in list 436, the command ended before a pick, a part it leaves
// alone, and a fitting hatched again. The saved drawings, with the hatch lines inside the blocks,
// are read back and audited by an independent reader, and pictured.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/tests/duct_hatch_patterns.h"
#include "tarvo/duct/tests/hidden_outline_parts.h"
#include "tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <set>
#include <string>

namespace tarvo::testing {
namespace {

class PartsHatchingScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
        fs::create_directories(Root() / "System");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "kx.pat",
                      Root() / "System" / "kx.pat");
        // The palette's hatching table in the duct route folder of the parts library.
        fs::create_directories(Installation() / "Parts" / "経路" / "ダクト");
        fs::copy_file(
            fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路" / "ダクト" / "HatchingPattern.txt",
            Installation() / "Parts" / "経路" / "ダクト" / "HatchingPattern.txt");
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }

    // A fitting turned by 30 degrees and a piece whose link kind is 0, both hatched with ANSI31.
    void WriteDrawing()
    {
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        // Drawn at scale 1:20, so that the pattern lines lie 31.75 apart.
        KxComn_SetScale(20.0);
        host::Database drawing = host::Database::CreateDefault();
        const PlacedPart fitting = PlacePart(drawing, L"RBL-1", 30.0, HiddenRectangle());
        const PlacedPart unlinked = PlacePart(drawing, L"RBL-2", 0.0, HiddenRectangle());
        for (const auto& [part, record] :
             {std::pair{fitting, L"1|||01|5|1|"}, std::pair{unlinked, L"1|||01|1|0|"}}) {
            ASSERT_EQ(hostutil::WriteXDataStrings(part.reference, L"KX_LINK", {record}),
                      hostutil::XDataWrite::Written);
            DuctCore_HatchFittingBlock(part.reference, L"ANSI31");
        }
        m_fitting = host::ToUtf8(fitting.reference.GetHandle().ToText());
        m_unlinked = host::ToUtf8(unlinked.reference.GetHandle().ToText());
        KxComn_SetScale(1.0);
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }

    host::test::HostcadRun Run(const std::string& script, const std::string& name)
    {
        // 格子 is the table's row of ANSI37.
        const std::string opening = "KXTEST_DUCT_PALETTE\n@ui #400 436 select \"格子\"\n";
        WriteBytes(Root() / "job.scr", opening + script);
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        fs::create_directories(Root() / "out");
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_PALETTE_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--render",
             (Root() / "out" / (name + ".png")).string(), "--save-as",
             (Root() / "out" / (name + ".dxf")).string()},
            Root() / (name + "-stderr.txt"));
    }

    // describe_duct_hatching.py's lines for the drawing, one fact each.
    std::set<std::string> Describe(const fs::path& drawing)
    {
        const std::set<std::string> facts =
            host::test::DescribedFacts(TestData() / "drawings" / "describe_duct_hatching.py",
                                       drawing, Root() / (drawing.stem().string() + ".txt"));
        EXPECT_EQ(facts.size(), 2u) << "the two parts";
        return facts;
    }
    std::string FactOf(const std::set<std::string>& facts, const std::string& handle)
    {
        for (const std::string& fact : facts)
            if (fact.starts_with("part " + handle + " "))
                return fact;
        return {};
    }

    std::string m_fitting;
    std::string m_unlinked;
};

TEST_F(PartsHatchingScriptTest, APickedFittingIsHatchedAgainWithThePalettesPattern)
{
    const std::set<std::string> was = Describe(Root() / "in.dxf");
    EXPECT_NE(FactOf(was, m_fitting).find("patterns ANSI31 angles 5.759587"), std::string::npos)
        << FactOf(was, m_fitting);

    // Escape, then Enter, before anything is picked.
    const auto cancelled =
        Run("KX_DUCTPARTS_HATCHING\n@esc\nKX_DUCTPARTS_HATCHING\n\n", "cancelled");
    ASSERT_EQ(cancelled.exitCode, 0) << cancelled.out << cancelled.err;
    EXPECT_NE(cancelled.out.find("KXTEST_DUCT_PALETTE: the duct palette is open"),
              std::string::npos)
        << cancelled.out;
    EXPECT_NE(cancelled.out.find("ﾀﾞｸﾄ経路を選択:"), std::string::npos) << cancelled.out;
    EXPECT_EQ(Describe(Root() / "out" / "cancelled.dxf"), was);

    // The piece of link kind 0, then the fitting.
    const auto run = Run("KX_DUCTPARTS_HATCHING\n@pick " + m_unlinked + "\n\n" +
                             "KX_DUCTPARTS_HATCHING\n@pick " + m_fitting + "\n\n",
                         "hatched");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::set<std::string> now = Describe(Root() / "out" / "hatched.dxf");
    EXPECT_EQ(FactOf(now, m_unlinked), FactOf(was, m_unlinked));
    const std::string fitting = FactOf(now, m_fitting);
    EXPECT_NE(fitting.find("patterns ANSI37 angles 5.759587"), std::string::npos) << fitting;
    EXPECT_NE(fitting, FactOf(was, m_fitting));

    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");

    const std::string before = ReadBytes(Root() / "out" / "cancelled.png");
    const std::string after = ReadBytes(Root() / "out" / "hatched.png");
    EXPECT_GT(before.size(), 0u);
    EXPECT_NE(before, after) << "the fitting shows the crossed pattern";
}

}  // namespace
}  // namespace tarvo::testing
