// KX_IFC_OUT and KX_IFC_AA in hostcad, loaded after Tarvo.arx on a copy of the sample data, on
// the sample drawing ifc_src.dxf: the part layers made inside an undo group and undone after the
// host's export, the per-part layers of the ducts merged into KX_DUCT, the drawing frame left
// untyped and outside the storey, a read-only target refused, a cancelled host export not
// rewritten, a drawing without parts not exported at all, a palette-drawn duct's elbows written
// with their ends where the plan has them, and KX_IFC_AA writing qzw.ifc of the system folder.
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class IfcExportHostcadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_export_hostcad" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    host::test::HostcadRun Run(const std::string& body, const std::string& saveAs = {},
                               const std::string& drawing = "ifc_src.dxf", bool with3d = false)
    {
        // The main plug-in takes its edition file at each start.
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary)
            << "@open \"data/Drawings/" + drawing + "\"\n" + body;
        std::vector<std::string> args = {"--root", (m_root / "data").string(), "--load",
                                         KX_TARVO_MODULE_PATH, "--load", KX_IFC_MODULE_PATH,
                                         "--script", (m_root / "job.scr").string()};
        if (with3d)
            args.insert(args.end() - 2, {"--load", KX_3DVIEW_MODULE_PATH});
        if (!saveAs.empty())
            args.insert(args.end(), {"--save-as", (m_root / saveAs).string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path Target() const { return m_root / "plan.ifc"; }
    std::string FileAnswer(const fs::path& file) const { return "@file \"" + file.string() + "\"\n"; }
    fs::path m_root;
};

// The order of the undo steps around the host's export, as the command line shows them.
std::vector<std::string> UndoAndExportSteps(const std::string& out)
{
    std::vector<std::string> steps;
    const std::regex step(R"((\[BEgin/End/Mark/Back\] <1>: (\S+))|(Enter time stamp: )|(IFC file written))");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), step); it != std::sregex_iterator(); ++it)
        steps.push_back((*it)[2].matched ? "UNDO " + (*it)[2].str()
                                         : (*it)[3].matched ? "export" : "written");
    return steps;
}

TEST_F(IfcExportHostcadTest, TheExportRewritesTheHostFileAndLeavesTheDrawingAsItWas)
{
    const auto run = Run("KX_IFC_OUT\n" + FileAnswer(Target()), "after.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(UndoAndExportSteps(run.out),
              (std::vector<std::string>{"UNDO BE", "UNDO E", "export", "written", "UNDO 1"}))
        << run.out;
    const std::string ifc = FileText(Target());
    ASSERT_FALSE(ifc.empty()) << run.out;

    // The three duct pieces' layers end in KX_DUCT with their three shapes; the layers, styles
    // and shadings of the pieces after the first are gone.
    const std::regex duct(R"(IFCPRESENTATIONLAYERWITHSTYLE\('KX_DUCT','',\((#\d+),(#\d+),(#\d+)\),\$,\.T\.,\.F\.,\.F\.,\((#\d+)\)\);)");
    std::smatch merged;
    ASSERT_TRUE(std::regex_search(ifc, merged, duct)) << ifc;
    for (int shape = 1; shape <= 3; ++shape)
        EXPECT_NE(ifc.find(merged[shape].str() + "= IFCSHAPEREPRESENTATION("), std::string::npos);
    EXPECT_EQ(Count(ifc, "IFCPRESENTATIONLAYERWITHSTYLE("), 4u) << "ducts, pipes, pump, frame";
    EXPECT_EQ(Count(ifc, "IFCSURFACESTYLE("), 4u);
    EXPECT_EQ(Count(ifc, "IFCSURFACESTYLESHADING("), 4u);
    EXPECT_EQ(Count(ifc, "'_KX_3D"), 3u) << "the first style of each merged kind keeps its name";
    EXPECT_EQ(Count(ifc, "IFCPRESENTATIONLAYERWITHSTYLE('KX_PIPE'"), 1u);
    EXPECT_EQ(Count(ifc, "IFCPRESENTATIONLAYERWITHSTYLE('KX_EQUIPMENT'"), 1u);
    // Each part's colour record takes its 3D reference's colour: cyan ducts, green pipes, a red
    // pump; the frame's layer keeps the host's white.
    EXPECT_EQ(Count(ifc, "= IFCCOLOURRGB($,0,1,1);"), 3u) << ifc;
    EXPECT_EQ(Count(ifc, "= IFCCOLOURRGB($,0,1,0);"), 2u);
    EXPECT_EQ(Count(ifc, "= IFCCOLOURRGB($,1,0,0);"), 1u);
    EXPECT_EQ(Count(ifc, "= IFCCOLOURRGB($,1.,1.,1.);"), 1u);

    // The frame stays a proxy, untyped and outside the storey.
    std::smatch frame;
    ASSERT_TRUE(std::regex_search(ifc, frame, std::regex(R"((#\d+)= IFCBUILDINGELEMENTPROXY\([^\n]*'KX_WAKU')"))) << ifc;
    std::smatch contained;
    ASSERT_TRUE(std::regex_search(ifc, contained, std::regex(R"(IFCRELCONTAINEDINSPATIALSTRUCTURE\('[^']*',#\d+,\$,\$,\(([^)]*)\))")));
    const std::string members = "," + contained[1].str() + ",";
    EXPECT_EQ(members.find("," + frame[1].str() + ","), std::string::npos) << members;
    EXPECT_EQ(Count(members, "#"), 6u) << members;
    EXPECT_EQ(Count(ifc, "IFCRELDEFINESBYTYPE("), 6u);
    EXPECT_EQ(Count(ifc, "IFCSITE("), 1u);

    // The part layers were undone with their group.
    const std::string after = FileText(m_root / "after.dxf");
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.find("\n_KX_3D24\r\n"), std::string::npos);
    EXPECT_EQ(Count(after, "\n  8\r\n_KX_3D"), 0u) << "no entity on a part layer";
}

TEST_F(IfcExportHostcadTest, AReadOnlyTargetIsRefusedAndLeftAsItWas)
{
    std::ofstream(Target(), std::ios::binary) << "kept\n";
    fs::permissions(Target(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto run = Run("KX_IFC_OUT\n" + FileAnswer(Target()) + "@msgbox ok\n");
    fs::permissions(Target(), fs::perms::owner_all);
    ASSERT_EQ(run.exitCode, 1) << "a failed export fails the job: " << run.out;
    const std::string log = FileText(m_root / "stderr.txt");
    EXPECT_NE(log.find(Target().string() + ": the IFC export failed: the file is in use"),
              std::string::npos)
        << log;
    EXPECT_NE(run.out.find(Target().string() + "は使用中です、確認してください。"), std::string::npos)
        << run.out;
    EXPECT_EQ(FileText(Target()), "kept\n");
    EXPECT_EQ(run.out.find("Enter time stamp"), std::string::npos) << "no export ran";
    EXPECT_EQ(run.out.find("BEgin/End"), std::string::npos) << "no undo group was made";
}

TEST_F(IfcExportHostcadTest, ADrawingWithoutPartsIsNotExportedAndTheCommandLineSaysSo)
{
    // The architect's plan as it comes from outside: walls, texts and furniture, no part.
    const auto run = Run("KX_IFC_OUT\n", {}, "handover_plan.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("IFC: 図面に書き出す部品がありません。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("save file dialog"), std::string::npos) << "no file was asked for";
    EXPECT_EQ(run.out.find("Enter time stamp"), std::string::npos) << "no export ran";
    EXPECT_EQ(run.out.find("IFC file written"), std::string::npos) << run.out;
}

TEST_F(IfcExportHostcadTest, EachDuctElbowIsWrittenWithItsEndsWhereThePlanHasThem)
{
    // A duct from the palette round two elbows, the second the mirror image of the first (it
    // turns the other way): each elbow's connecting points are its own in plan, not mirrored.
    const std::string route =
        "KX_VIEW_DUCT\n@esc\n"
        "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
        "@ui \"ﾀﾞｸﾄ\" 409 select \"400\"\n@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
        "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n@ui \"ﾀﾞｸﾄ\" 431 select \"下端\"\n"
        "@ui \"ﾀﾞｸﾄ\" 413 click\n101000,56500\n110000,56500\n110000,52000\n113000,52000\n\n";
    const auto run =
        Run(route + "KX_IFC_OUT\n" + FileAnswer(Target()), {}, "handover_plan.dxf", true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string ifc = FileText(Target());
    ASSERT_NE(ifc.find("IFCFLOWFITTING("), std::string::npos) << run.out;
    // The first elbow's ends, then the second's: from the run down to the run east.
    for (const char* end : {"'109600.000000,56500.000000,", "'110000.000000,56100.000000,",
                            "'110000.000000,52400.000000,", "'110400.000000,52000.000000,"})
        EXPECT_NE(ifc.find(end), std::string::npos) << end;
    EXPECT_EQ(ifc.find("'109600.000000,52000.000000,"), std::string::npos)
        << "the second elbow's end mirrored to the west";
}

TEST_F(IfcExportHostcadTest, ACancelledExportLeavesTheEarlierFileWhole)
{
    std::ofstream(Target(), std::ios::binary) << "earlier\n";
    const auto run = Run("KX_IFC_OUT\n" + FileAnswer(Target()) + "@esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("Enter time stamp"), std::string::npos) << "the export ran";
    EXPECT_EQ(FileText(Target()), "earlier\n");
}

TEST_F(IfcExportHostcadTest, ACancelledHostExportIsNotRewrittenAndTheLayersAreStillUndone)
{
    const auto run = Run("KX_IFC_OUT\n" + FileAnswer(Target()) + "@esc\n", "after.dxf");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_FALSE(fs::exists(Target())) << run.out;
    EXPECT_EQ(UndoAndExportSteps(run.out),
              (std::vector<std::string>{"UNDO BE", "UNDO E", "export", "UNDO 1"}))
        << run.out;
    EXPECT_EQ(Count(FileText(m_root / "after.dxf"), "\n  8\r\n_KX_3D"), 0u);
}

TEST_F(IfcExportHostcadTest, TheScratchRewriteWritesQzwAndLeavesTheChosenFileAlone)
{
    const fs::path host = m_root / "host.ifc";
    const auto first = Run("-AecifcExport\n202701021200\n\"Korvex Tarvo\"\n\"" + host.string() + "\"\n\n");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const std::string written = FileText(host);
    ASSERT_NE(written.find("IFCBUILDINGELEMENTPROXY("), std::string::npos) << first.out;
    const auto run = Run("KX_IFC_AA\n" + FileAnswer(host));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(FileText(host), written);
    fs::path scratch;
    for (const auto& entry : fs::recursive_directory_iterator(m_root / "data"))
        if (entry.path().filename() == "qzw.ifc")
            scratch = entry.path();
    ASSERT_FALSE(scratch.empty()) << run.out;
    EXPECT_EQ(scratch.parent_path().filename(), "System");
    const std::string rewritten = FileText(scratch);
    EXPECT_EQ(Count(rewritten, "IFCSITE("), 1u);
    EXPECT_EQ(Count(rewritten, "IFCBUILDINGSTOREY("), 1u);
    EXPECT_EQ(Count(rewritten, "IFCRELCONTAINEDINSPATIALSTRUCTURE("), 1u);
    EXPECT_EQ(Count(written, "IFCSITE("), 0u) << "the chosen file keeps the host's form";
}

}  // namespace
