// kx3dview.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: the refusals,
// the language, the real-time switch the main plug-in sets, the commands after a reload, and the
// 3D model following a plan part the main plug-in moved.
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Kx3dViewLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "load" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    }
    // Replaces text in a file of the data copy, kept in its own encoding.
    void Edit(const fs::path& relative, const std::string& pattern, const std::string& by)
    {
        const fs::path file = m_root / "data" / relative;
        auto decoded = host::ReadTextFile(file);
        ASSERT_TRUE(decoded);
        const std::wstring text = std::regex_replace(
            decoded->text, std::wregex(host::FromUtf8(pattern)), host::FromUtf8(by));
        auto bytes = host::Encode(text, decoded->encoding);
        ASSERT_TRUE(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << *bytes;
    }
    // A settings file of the test data in place of the sample's kx3denv.xml.
    void UseVariant(const char* variant)
    {
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "kx3denv" / variant,
                      m_root / "data" / "System" / "kx3denv.xml",
                      fs::copy_options::overwrite_existing);
    }
    host::test::HostcadRun Run(const std::string& script, bool withTarvo = true,
                               const std::string& module = KX_3DVIEW_MODULE_PATH)
    {
        fs::create_directories(m_root / "data" / "Temp");
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        std::ofstream(m_root / "job.scr", std::ios::binary) << script;
        std::vector<std::string> args = {"--root", (m_root / "data").string()};
        if (withTarvo)
            args.insert(args.end(), {"--load", KX_TARVO_MODULE_PATH});
        args.insert(args.end(), {"--load", module, "--script", (m_root / "job.scr").string()});
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(args, m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    fs::path m_root;
};

constexpr char kStartFailed[] =
    "3dビュー: 初期化に失敗しました。初期化ファイルを確認してください。";

TEST_F(Kx3dViewLoadTest, LoadsOnTheSampleDataWithoutARefusal)
{
    const auto run = Run("attPlane\n\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("refused"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(kStartFailed), std::string::npos) << run.out;
}

TEST_F(Kx3dViewLoadTest, RefusedWithoutVersionsOrWithoutTheMainPlugIn)
{
    UseVariant("no_version.xml");
    auto run = Run("");
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("kx3dview.arx: refused to load"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find(kStartFailed), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("/kx3denv.xml: versions/version: ありません。"), std::string::npos)
        << "the box names the file and the setting: " << run.out;
    SetUp();
    run = Run("", false);
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("kx3dview.arx: refused to load"), std::string::npos)
        << run.out;
}

// The main plug-in's first view start switches the real time on through setkx3DRealTime unless
// its option says ",3D=OFF": toggleRealTimeOn then has nothing to do.
TEST_F(Kx3dViewLoadTest, TheMainPlugInSwitchesRealTimeOnThroughTheExport)
{
    auto run = Run("toggleRealTimeOn\ntoggleRealTimeOn\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("リアルタイム処理を"), std::string::npos) << run.out;

    SetUp();
    Edit("Windows/QZMEAEEEE2017.ini", "\\[ｵﾌﾟｼｮﾝ\\]\r?\n", "[ｵﾌﾟｼｮﾝ]\nDRAWING_MANAGER=,3D=OFF\n");
    run = Run("toggleRealTimeOn\ntoggleRealTimeOn\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    const std::string said = "リアルタイム処理をOnにしました";
    const auto first = run.out.find(said);
    ASSERT_NE(first, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(said, first + 1), std::string::npos) << run.out;
}

TEST_F(Kx3dViewLoadTest, LanguageModuleBesideTheAddIn)
{
    Edit("Windows/QZMEAEEEE2017.ini", "\\[環境設定\\]", "[LANGUAGE]\nLCID=1033\n[環境設定]");
    UseVariant("no_version.xml");
    auto run = Run("");
    EXPECT_NE(run.out.find("3D view: the start failed."), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR:Resource dll load failed."), std::string::npos) << run.out;

    // A copy of the add-in without its language folder says so once and uses its own texts.
    fs::create_directories(m_root / "alone");
    fs::copy_file(KX_3DVIEW_MODULE_PATH, m_root / "alone" / "kx3dview.arx");
    run = Run("", true, (m_root / "alone" / "kx3dview.arx").string());
    const auto missing = run.out.find("ERROR:Resource dll load failed.");
    ASSERT_NE(missing, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR:Resource dll load failed.", missing + 1), std::string::npos);
    EXPECT_NE(run.out.find(kStartFailed), std::string::npos) << run.out;

    // A language folder whose module cannot be loaded: the same.
    fs::copy(fs::path(KX_TEST_DATA_DIR) / "1033", m_root / "alone" / "1033");
    run = Run("", true, (m_root / "alone" / "kx3dview.arx").string());
    const auto unloadable = run.out.find("ERROR:Resource dll load failed.");
    ASSERT_NE(unloadable, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("ERROR:Resource dll load failed.", unloadable + 1), std::string::npos);
    EXPECT_NE(run.out.find(kStartFailed), std::string::npos) << run.out;
}

// makePartsFromXML of the loaded add-in asks for the part and parameter XML names and builds
// nothing; a cancelled first prompt ends it.
TEST_F(Kx3dViewLoadTest, MakePartsFromXmlAsksForItsTwoNames)
{
    auto run = Run("makePartsFromXML\nparts.xml\nparams.xml\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const auto part = run.out.find("部品XML:");
    ASSERT_NE(part, std::string::npos) << run.out;
    EXPECT_NE(run.out.find("パラメータXML:", part), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("システムが発生しました"), std::string::npos) << run.out;
}

// Every command of the group runs its body on the sample 3D drawing: the dialogs are cancelled,
// the prompts answered with Esc; the chain steps typed outside a chain do nothing.
TEST_F(Kx3dViewLoadTest, EveryCommandOfTheGroupRunsItsBody)
{
    const std::string script =
        "@open \"data/Drawings/model3d.dxf\"\n"
        "print2dParts\n@esc\ninsert3dParts\n@esc\ninsert3dPartsAll\ninsert3dPartsIdentity\n"
        "kx_create3dParts\n@ui #231 2 click\nkx_interfere3d\n@ui #230 2 click\n"
        "delete3dParts\n@"
        "esc\ntoggleRealTime\ntoggleRealTimeOn\nshowDisp\ntoggleFlush\ntoggleFlush\n"
        "toggleViewSelect\ntoggleViewSelect\ndelete3dlayer\n@esc\ndelete3dPartsAll\nrefresh\n"
        "makeElement\n@esc\nfusedModel\n@ui #220 2 click\nmodelStep1\nmodelStep2\nmodelStep3\n"
        "modelStep4\nmakePartsFromXML\n@esc\nkx_mngLayer\n@ui #232 2 click\nattPlane\n@esc\n"
        "mdiTile\nmakeMDocument\n@esc\n";
    const auto run = Run(script);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("unknown command"), std::string::npos) << run.out + run.err;
    EXPECT_EQ(run.err.find("unknown command"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("システムが発生しました"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("部品XML:"), std::string::npos) << "makePartsFromXML asked\n" << run.out;
    EXPECT_NE(run.out.find("ﾃﾝﾌﾟﾚｰﾄ名"), std::string::npos) << "makeMDocument, the last, asked\n"
                                                            << run.out;
}

// The positions of the model-space references of the block in a saved drawing.
std::vector<host::Point3d> ReferencePositions(const fs::path& drawing, const std::wstring& block)
{
    std::vector<host::Point3d> positions;
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing;
    if (!read)
        return positions;
    host::Database& db = read->db;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (record && record->Name() == block)
            positions.push_back(reference->Position());
    }
    return positions;
}

// The main plug-in reports the duct piece its move command moved; the add-in list sends the
// report to kx3dview.arx, which rebuilds the piece's 3D block where it now lies with real-time
// updates on, and only removes it with them off.
TEST_F(Kx3dViewLoadTest, APieceTheMainPlugInMovedTakesIts3dBlockAlong)
{
    struct Case {
        const char* says;
        bool realTime;
    };
    for (const Case c : {Case{"real-time on: rebuilt at the new place", true},
                         Case{"real-time off: removed, nothing rebuilt", false}}) {
        SCOPED_TRACE(c.says);
        SetUp();
        if (!c.realTime)
            Edit("Windows/QZMEAEEEE2017.ini", "\\[ｵﾌﾟｼｮﾝ\\]\r?\n",
                 "[ｵﾌﾟｼｮﾝ]\nDRAWING_MANAGER=,3D=OFF\n");
        const auto run =
            Run("@open \"data/Drawings/model3d.dxf\"\ninsert3dParts\n\n"
                "@save copy \"before.dxf\"\n"
                "@pick 4AB\nKX_LUMP_MOVE\n0,0\n0,500\n@save copy \"after.dxf\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const auto before = ReferencePositions(m_root / "before.dxf", L"_KX_3D4AB");
        const auto after = ReferencePositions(m_root / "after.dxf", L"_KX_3D4AB");
        ASSERT_EQ(before.size(), 1u) << run.out;
        const auto stillAfter = ReferencePositions(m_root / "after.dxf", L"_KX_3D100");
        const auto stillBefore = ReferencePositions(m_root / "before.dxf", L"_KX_3D100");
        ASSERT_EQ(stillAfter.size(), 1u) << "a part that did not move keeps its model";
        ASSERT_EQ(stillBefore.size(), 1u);
        EXPECT_TRUE(stillAfter[0].IsEqualTo(stillBefore[0]));
        if (!c.realTime) {
            EXPECT_TRUE(after.empty()) << run.out;
            continue;
        }
        ASSERT_EQ(after.size(), 1u) << run.out;
        EXPECT_DOUBLE_EQ(after[0].x, before[0].x);
        EXPECT_DOUBLE_EQ(after[0].y, before[0].y + 500);
        EXPECT_DOUBLE_EQ(after[0].z, before[0].z);
    }
}

// The stacked-floor chain through the real load with one floor listed twice: the chain makes the
// 3D document, converts the drawing whole the first time and copies its 3D blocks the second,
// the copy lifted by the floor's height; the drawing keeps the last placement in "GL".
TEST_F(Kx3dViewLoadTest, AFloorListedTwiceIsConvertedThenCopiedOneFloorHigher)
{
    const fs::path model = m_root / "model.dxf";
    const fs::path floor = m_root / "floor.dxf";
    const auto run =
        Run("@open \"data/Drawings/floor-2F.dxf\"\nfusedModel\n@ui #220 203 rightclick\n"
            "@menu \"図面追加\"\n"
            "@file \"data/Drawings/floor-2F.dxf\" \"data/Drawings/floor-2F.dxf\"\n"
            "@ui #220 1 click\n@activate 2\n@save copy \"" +
            floor.string() + "\"\n@activate 3\n@save copy \"" + model.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("ﾃﾝﾌﾟﾚｰﾄ名"), std::string::npos) << "the 3D document made\n" << run.out;
    auto read = host::dxf::Read(model);
    ASSERT_TRUE(read) << run.out;
    std::vector<double> heights;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && reference->BlockName().starts_with(L"_KX_3D"))
            heights.push_back(reference->Position().z);
    }
    std::sort(heights.begin(), heights.end());
    // The pipe at 2800 and the riser, standing from the floor, of the 2F drawing (3500 high),
    // twice.
    EXPECT_EQ(heights, (std::vector<double>{0, 2800, 3500, 6300})) << run.out;
    auto saved = host::dxf::Read(floor);
    ASSERT_TRUE(saved);
    std::wstring gl;
    for (const auto& [key, value] : saved->db.GetSummaryInfo().custom)
        if (key == L"GL")
            gl = value;
    EXPECT_EQ(gl, L"0,0,3500") << "the second copy's placement";
}

}  // namespace
