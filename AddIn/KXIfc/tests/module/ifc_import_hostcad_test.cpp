// KX_IFC_IN in hostcad, loaded after Tarvo.arx on a copy of the sample data, importing small.ifc:
// the host import writes the target as DXF with the objects' reference drawing beside it, opens
// it and runs -VIEW, whose end sends kx_ifc_sync; the working copy is gone at the end. "BoxOnly"
// makes the box solids without the host import, "on" is no test mode, and a missing template is
// said with the rewritten copy kept; a target open in the host is in use.
#include "AddIn/KXIfc/tests/module/sample_install_job.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::size_t ImportedCount(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class IfcImportHostcadTest : public kxifc_test::SampleInstallJob {
protected:
    IfcImportHostcadTest() : SampleInstallJob("ifc_import_hostcad") {}
    void SetOption(const wchar_t* key, const wchar_t* value)
    {
        ASSERT_TRUE(host::WriteProfileString(m_root / "data" / "Windows" / "QZMEAEEEE2017.ini",
                                             L"ｵﾌﾟｼｮﾝ", key, value));
    }
    host::test::HostcadRun Import(const std::string& before = {}, const std::string& after = {},
                                  bool withModelView = false)
    {
        std::vector<std::string> modules{KX_TARVO_MODULE_PATH};
        if (withModelView)
            modules.push_back(KX_3DVIEW_MODULE_PATH);
        modules.push_back(KX_IFC_MODULE_PATH);
        return RunJob(
            before + "KX_IFC_IN\n@file \"data/Drawings/ifc/small.ifc\"\n@file \"out/Small.dwg\"\n" +
                after,
            modules);
    }
    fs::path WorkingCopy() const { return m_root / "data" / "System" / "temp_$1$.ifc"; }
};

TEST_F(IfcImportHostcadTest, TheHostImportWritesOpensAndViewsTheTargetThenTheSyncFollows)
{
    SetOption(L"IFCTEST", L"on");  // only "ON" is test mode
    SetOption(L"IFCTIME", L"ON");
    const auto run = Import();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "out" / "Small.dxf")) << run.out;
    EXPECT_FALSE(fs::exists(m_root / "out" / "Small.dwg"));
    EXPECT_NE(run.out.find("The drawing is written as DXF"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("IFC objects imported into"), std::string::npos) << run.out;
    const auto view = run.out.find("Enter an option [Top/Bottom");
    // kx_ifc_sync, sent at -VIEW's end, hands over to the rebuild, which ends with the time taken
    const auto sync = run.out.find("\nIFC ImportTime...");
    ASSERT_NE(view, std::string::npos) << run.out;
    ASSERT_NE(sync, std::string::npos) << run.out;
    EXPECT_LT(view, sync);
    EXPECT_FALSE(fs::exists(WorkingCopy()));
    // the synchronisation bound and exploded the reference, whose drawing the chain deletes, and
    // saved the drawing; the frame block stays a reference
    EXPECT_FALSE(fs::exists(m_root / "out" / "Small-ifc.dxf"));
    const std::string text = kxifc_test::FileText(m_root / "out" / "Small.dxf");
    const std::string entities = text.substr(text.find("ENTITIES"));
    const auto imported = run.out.find(" IFC objects imported into");
    ASSERT_NE(imported, std::string::npos);
    const std::size_t count = std::stoul(run.out.substr(run.out.rfind('\n', imported) + 1));
    // the pump alone comes through the host import; its category code read, it is exploded into
    // entities that carry the equipment's records, and no AEC object is left
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(ImportedCount(entities, "\nAECSTRUCTURALMEMBER\n"), 0u);
    EXPECT_GE(ImportedCount(entities, "\nKX_ATTR\n"), 5u) << "ducts, pipes and the pump";
    EXPECT_GE(ImportedCount(entities, "\nKX_WAKU\n"), 1u);
    EXPECT_EQ(ImportedCount(entities, "\nSmall-ifc\n"), 0u) << "no reference to the import's drawing";
}

// The host's log of what a module left registered at its unload.
std::string UnloadLog(const fs::path& root)
{
    return kxifc_test::FileText(root / "stderr.txt");
}

constexpr char kWatchLeft[] = "KXIfc.arx: removed at unload: 1 editor reactor";

TEST_F(IfcImportHostcadTest, TheEditorWatchStaysThroughTheWatchdogsWait)
{
    // 1000 ms without IFCTIMEUP: after 300 the module's unload still finds the watch
    const auto run = Import({}, "@wait 300\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("IFC objects imported into"), std::string::npos) << run.out;
    EXPECT_NE(UnloadLog(m_root).find(kWatchLeft), std::string::npos) << UnloadLog(m_root);
}

TEST_F(IfcImportHostcadTest, TheWatchdogRemovesTheEditorWatchAfterIfctimeup)
{
    SetOption(L"IFCTIMEUP", L"250");
    const auto run = Import({}, "@wait 300\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("IFC objects imported into"), std::string::npos) << run.out;
    EXPECT_EQ(UnloadLog(m_root).find(kWatchLeft), std::string::npos) << UnloadLog(m_root);
}

TEST_F(IfcImportHostcadTest, WithoutBoxesTheMainPlugInMakesTheRebuiltPartsModels)
{
    // no box table: no box list, so the rebuilt parts' 3D models come from the main plug-in
    fs::remove(m_root / "data" / "System" / "IFC" / "EquipmentBox.csv");
    SetOption(L"IFC", L"SSGetDisable");  // the selection filter off for the rebuild, then reset
    const auto run = Import({}, {}, true);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string text = kxifc_test::FileText(m_root / "out" / "Small.dxf");
    ASSERT_NE(text.find("ENTITIES"), std::string::npos) << run.out;
    const std::string entities = text.substr(text.find("ENTITIES"));
    // the duct, its elbow and the pipe run (the flexible pipe makes its own)
    EXPECT_GE(ImportedCount(entities, "\n_KX_3D"), 3u) << run.out;
    EXPECT_EQ(ImportedCount(entities, "\n3DSOLID\n"), 0u) << "no box solid in model space";
}

// ezdxf's view of a drawing: the route kind of each piece with a link record ("piece 1" a pipe
// part, "piece 2" a duct part), one line each.
constexpr const char* kDescribePieces = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query('INSERT'):
    if e.has_xdata('KX_LINK'):
        print('piece', str(e.get_xdata('KX_LINK')[0][1]).split('|')[0])
)";

TEST_F(IfcImportHostcadTest, TestModeRebuildsAtOnceInTheCurrentDrawingWithTheKindsSwitchedOn)
{
    struct Case {
        const wchar_t* off;  // the kind switched off
        bool ducts, pipes;
    };
    for (const Case& c : {Case{L"IFCDUCT", false, true}, Case{L"IFCPIPE", true, false}}) {
        SetUp();  // a fresh copy of the sample installation
        SetOption(L"IFCTEST", L"ON");
        SetOption(c.off, L"OFF");
        const auto run = Import({}, "@save \"out/current.dxf\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out;
        EXPECT_EQ(run.out.find("Enter IFC file name"), std::string::npos) << "no host import";
        EXPECT_FALSE(fs::exists(m_root / "out" / "Small.dxf"));
        EXPECT_TRUE(fs::exists(WorkingCopy())) << "test mode keeps the rewritten copy";
        const fs::path script = m_root / "describe_pieces.py";
        std::ofstream(script) << kDescribePieces;
        const auto facts = host::test::DescribedFacts(script, m_root / "out" / "current.dxf",
                                                      m_root / "pieces.txt");
        EXPECT_EQ(facts.count("piece 2") == 1, c.ducts) << c.off;
        EXPECT_EQ(facts.count("piece 1") == 1, c.pipes) << c.off;
    }
}

TEST_F(IfcImportHostcadTest, BoxOnlyAmongOtherWordsMakesBoxesWithoutTheHostImportOrTemplate)
{
    SetOption(L"IFC", L"LMSCodeCheck BoxOnly");
    fs::remove(m_root / "data" / "System" / "IFC" / "ifc.dxf");
    const auto run = Import();
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("Enter IFC file name"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("が見つかりません"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(m_root / "out" / "Small.dxf"));
    EXPECT_TRUE(fs::exists(WorkingCopy()));  // kept until the next import replaces it
}

TEST_F(IfcImportHostcadTest, AMissingTemplateIsSaidAndTheRewrittenCopyStays)
{
    fs::remove(m_root / "data" / "System" / "IFC" / "ifc.dxf");
    const auto run = Import();
    ASSERT_EQ(run.exitCode, 1) << "a failed import fails the job: " << run.out;
    EXPECT_NE(run.out.find("ifc.dwtが見つかりません、確認してください。"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("Enter IFC file name"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(m_root / "out" / "Small.dxf"));
    EXPECT_TRUE(fs::exists(WorkingCopy()));
}

TEST_F(IfcImportHostcadTest, ATargetOpenInTheHostIsInUseAndNoCopyIsMade)
{
    fs::copy_file(m_root / "data" / "System" / "IFC" / "ifc.dxf", m_root / "out" / "Small.dxf");
    const auto run = Import("@open \"out/Small.dxf\"\n");
    ASSERT_EQ(run.exitCode, 1) << "a failed import fails the job: " << run.out;
    EXPECT_NE(run.out.find("Small.dxfは使用中です、確認してください。"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Enter IFC file name"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "out" / "Small.dxf"));
    EXPECT_FALSE(fs::exists(WorkingCopy()));
}

TEST_F(IfcImportHostcadTest, ASynchronisationStartedByHandKeepsTheReferenceDrawings)
{
    const auto run = RunJob(
        "-AecifcImport\ndata/Drawings/ifc/small.ifc\nn\nout/"
        "hand.dxf\no\nt\n\\ifc\\ifc.dwt\nx\ni\ny\n"
        "KX_IFC_SYNC\n",
        {KX_TARVO_MODULE_PATH, KX_IFC_MODULE_PATH});
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_TRUE(fs::exists(m_root / "out" / "hand.dxf"));
    EXPECT_TRUE(fs::exists(m_root / "out" / "hand-ifc.dxf"));
    const std::string text = kxifc_test::FileText(m_root / "out" / "hand.dxf");
    ASSERT_NE(text.find("ENTITIES"), std::string::npos);
    EXPECT_GE(ImportedCount(text.substr(text.find("ENTITIES")), "\nAECSTRUCTURALMEMBER\n"), 1u);
}

}  // namespace
