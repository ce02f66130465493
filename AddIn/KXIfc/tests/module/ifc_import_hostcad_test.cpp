// KX_IFC_IN in hostcad, loaded after Tarvo.arx on a copy of the sample data, importing small.ifc:
// the host import writes the target as DXF with the objects' reference drawing beside it, opens
// it and runs -VIEW, whose end sends kx_ifc_sync; the working copy is gone at the end. "BoxOnly"
// makes the box solids without the host import, "on" is no test mode, and a missing template is
// said with the rewritten copy kept; a target open in the host is in use. Damaged copies of
// small.ifc are refused with their own name and line, the earlier drawing kept byte for byte and
// the job failed. Damaged tables and part drawings of the rebuild are named once.
#include "AddIn/KXIfc/tests/module/sample_install_job.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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
    // The import of in/<name>, as KX_IFC_IN asks for it.
    host::test::HostcadRun ImportFile(const std::string& name)
    {
        return RunJob("KX_IFC_IN\n@file \"in/" + name + "\"\n@file \"out/Small.dwg\"\n",
                      {KX_TARVO_MODULE_PATH, KX_IFC_MODULE_PATH});
    }
    // An earlier drawing where the import writes, to be kept by a failed import.
    std::string PutEarlierDrawing()
    {
        fs::copy_file(m_root / "data" / "System" / "IFC" / "ifc.dxf", m_root / "out" / "Small.dxf",
                      fs::copy_options::overwrite_existing);
        return kxifc_test::FileText(m_root / "out" / "Small.dxf");
    }
};

std::string SampleIfc()
{
    return kxifc_test::FileText(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "ifc" /
                                "small.ifc");
}

// small.ifc with one record replaced.
std::string SampleWith(const std::string& record, const std::string& replacement)
{
    std::string text = SampleIfc();
    const std::size_t at = text.find(record);
    EXPECT_NE(at, std::string::npos) << record;
    return at == std::string::npos ? text : text.replace(at, record.size(), replacement);
}

struct DamagedIfc {
    const char* name;
    std::string text;  // the file's bytes; none: no file, "/": a folder in its place
    const char* said;  // what the message says after the file's name
    bool boxOnly;      // tried in box-only mode too
};

std::vector<DamagedIfc> DamagedIfcs()
{
    const std::string sample = SampleIfc();
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random() & 0xFF);
    const std::string point = "#8= IFCCARTESIANPOINT((0.,0.,0.));";
    return {
        {"empty.ifc", "", ": not an ISO 10303-21 text", true},
        {"random.ifc", noise, ": not an ISO 10303-21 text", true},
        {"cut.ifc", sample.substr(0, sample.size() / 2), ": line 87: record not ended by ';'",
         false},
        {"nested.ifc",
         SampleWith(point, "#8= IFCCARTESIANPOINT(" + std::string(50'000, '(') +
                               std::string(50'000, ')') + ");"),
         ": line 15: record #8: lists nested deeper than 100 levels", false},
        {"cycle.ifc",
         SampleWith("#103= IFCLOCALPLACEMENT(#18,#102);", "#103= IFCLOCALPLACEMENT(#103,#102);"),
         ": line 32: placement #103 refers back to itself", false},
        {"bytes.ifc", SampleWith("'duct 3001',$,", "'duct 3001',\x01\x02$,"),
         ": line 33: record #104: invalid byte 0x01", false},
        {"huge.ifc",
         SampleWith("#101= IFCCARTESIANPOINT((0.,0.,0));",
                    "#101= IFCCARTESIANPOINT((1e999,0.,0));"),
         ": line 30: record #101: the number 1e999 is out of range", true},
        {"nan.ifc",
         SampleWith("#101= IFCCARTESIANPOINT((0.,0.,0));", "#101= IFCCARTESIANPOINT((NaN,0.,0));"),
         ": line 30: record #101: 'NaN' is no value", true},
        {"missing.ifc", {}, ": file not found", false},
        {"folder.ifc", "/", ": is a folder, not a file", false},
    };
}

TEST_F(IfcImportHostcadTest, ADamagedFileIsRefusedByItsNameAndLineAndTheEarlierDrawingIsKept)
{
    for (const bool boxOnly : {false, true}) {
        for (const DamagedIfc& c : DamagedIfcs()) {
            if (boxOnly && !c.boxOnly)
                continue;
            SCOPED_TRACE(std::string(c.name) + (boxOnly ? " (box only)" : ""));
            SetUp();  // a fresh copy of the sample installation
            if (boxOnly)
                SetOption(L"IFC", L"BoxOnly");
            fs::create_directories(m_root / "in");
            if (c.text == "/")
                fs::create_directories(m_root / "in" / c.name);
            else if (c.name != std::string("missing.ifc"))
                std::ofstream(m_root / "in" / c.name, std::ios::binary) << c.text;
            const std::string earlier = PutEarlierDrawing();
            const auto run = ImportFile(c.name);
            EXPECT_EQ(run.exitCode, 1) << "a failed import fails the job: " << run.out;
            const std::string file = (m_root / "in" / c.name).string();
            EXPECT_NE(run.out.find(file + c.said), std::string::npos) << run.out;
            EXPECT_EQ(run.out.find("temp_$1$"), std::string::npos) << "the user's file is named";
            // the job's failure names the file too
            const std::string log = kxifc_test::FileText(m_root / "stderr.txt");
            EXPECT_NE(log.find(file + ": the IFC "), std::string::npos) << log;
            EXPECT_EQ(run.out.find("Enter IFC file name"), std::string::npos) << "no host import";
            EXPECT_EQ(kxifc_test::FileText(m_root / "out" / "Small.dxf"), earlier);
            EXPECT_FALSE(fs::exists(WorkingCopy()));
        }
    }
}

TEST_F(IfcImportHostcadTest, AHostImportThatFailsKeepsTheEarlierDrawingAndFailsTheJob)
{
    // the template is there but no drawing: the host import reads the IFC file, then fails
    std::ofstream(m_root / "data" / "System" / "IFC" / "ifc.dxf", std::ios::binary)
        << "0\nSECTION\n";
    const std::string earlier =
        kxifc_test::FileText(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "IFC" / "ifc.dxf");
    std::ofstream(m_root / "out" / "Small.dxf", std::ios::binary) << earlier;
    const auto run = Import();
    EXPECT_EQ(run.exitCode, 1) << "a failed import fails the job: " << run.out;
    EXPECT_NE(run.out.find("The drawing could not be written"), std::string::npos) << run.out;
    const std::string log = kxifc_test::FileText(m_root / "stderr.txt");
    EXPECT_NE(log.find("small.ifc: the IFC import failed: the host import"), std::string::npos)
        << log;
    EXPECT_EQ(kxifc_test::FileText(m_root / "out" / "Small.dxf"), earlier);
    EXPECT_FALSE(fs::exists(m_root / "out" / "Small-ifc.dxf"));
    EXPECT_FALSE(fs::exists(WorkingCopy())) << "the failed host import ends the chain";
}

TEST_F(IfcImportHostcadTest, BoxOnlyWithoutItsBoxTableSaysWhyNoBoxIsMade)
{
    SetOption(L"IFC", L"BoxOnly");
    fs::remove(m_root / "data" / "System" / "IFC" / "EquipmentBox.csv");
    const auto run = Import();
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.out.find("small.ifc: no box is made: the box table"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("EquipmentBox.csv is missing"), std::string::npos) << run.out;
}

TEST_F(IfcImportHostcadTest, ADamagedElbowTableIsNamedByTheRebuild)
{
    const fs::path relative = fs::u8path("Parts/経路部品/ダクト継手/角ダクト継手/エルボ９０゜.csv");
    const struct {
        const char* what;
        bool keepEmptied;  // false: the table removed
        const char* said;
    } cases[] = {
        {"removed", false, "エルボ９０゜.csv: not found, nor below"},
        {"emptied", true, "エルボ９０゜.csv: no attribute record can be read; the duct fitting"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh copy of the sample installation
        const fs::path table = m_root / "data" / relative;
        ASSERT_TRUE(fs::exists(table));
        fs::remove(table);
        if (c.keepEmptied)
            std::ofstream(table, std::ios::binary).flush();
        const auto run = Import();
        EXPECT_EQ(ImportedCount(run.out, c.said), 1u) << run.out;
    }
}

TEST_F(IfcImportHostcadTest, ADamagedRefrigerantElbowIsNamedByTheRebuild)
{
    const fs::path drawing = fs::u8path("Parts/経路部品/配管部品/複線/L15.88x15.88-01.dxf");
    const fs::path table = fs::u8path("Parts/経路部品/配管部品/冷媒管/L.csv");
    const std::string doubleLineName = "|\x95\xa1\x90\xfc/L|";  // "|複線/L|" in CP932
    const struct {
        const char* what;
        const fs::path* file;
        const char* bytes;  // nullptr: the file removed; "/": a folder in its place; else the
                            // file's text, or with replacing set what replaces its drawing name
        bool replacing;
        const char* said;
    } cases[] = {
        {"drawing removed", &drawing, nullptr, false,
         "L15.88x15.88-01.dxf: not found; the pipe part is not made"},
        {"a folder for the drawing", &drawing, "/", false,
         "L15.88x15.88-01.dxf: not found; the pipe part is not made"},
        // A drawing that cannot be read whole is drawn with what was read, which its reader
        // says.
        {"not a drawing", &drawing, "PK\x03\x04 a workbook, not a drawing\n", false,
         "L15.88x15.88-01.dxf: line 1: group code expected"},
        {"cut short", &drawing, "0\nSECTION\n2\nENTITIES\n0\nLINE\n", false,
         "L15.88x15.88-01.dxf: line 6: the file ends before its EOF record"},
        {"a drawing name leaving its folder", &table, "|..\\..\\\x95\xa1\x90\xfc/L|", true,
         "L.csv:2: field 4 (SDNM): \"..\\..\\複線/L\" leads out of the parts folder"},
        {"an absolute drawing name", &table, "|/tmp/\x95\xa1\x90\xfc/L|", true,
         "L.csv:2: field 4 (SDNM): \"/tmp/複線/L\" leads out of the parts folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh copy of the sample installation
        const fs::path file = m_root / "data" / *c.file;
        ASSERT_TRUE(fs::exists(file));
        std::string text = kxifc_test::FileText(file);
        if (c.replacing) {
            const std::size_t at = text.find(doubleLineName);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, doubleLineName.size(), c.bytes);
        }
        fs::remove(file);
        if (c.bytes != nullptr && std::string(c.bytes) == "/")
            fs::create_directory(file);
        else if (c.bytes != nullptr)
            std::ofstream(file, std::ios::binary) << (c.replacing ? text : std::string(c.bytes));
        const auto run = Import();
        EXPECT_EQ(ImportedCount(run.out, c.said), 1u) << run.out;
    }
}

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
    EXPECT_NE(run.out.find("ifc.dwt ("), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ifc.dxf) が見つかりません、確認してください。"), std::string::npos)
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
