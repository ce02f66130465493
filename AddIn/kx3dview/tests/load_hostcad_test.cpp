// kx3dview.arx as hostcad loads it after Tarvo.arx on a copy of the sample data: the refusals,
// the language, the real-time switch the main plug-in sets, and the commands after a reload.
#include "tools/testing/hostcad_run.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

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
        const std::wstring text = std::regex_replace(decoded->text, std::wregex(host::FromUtf8(pattern)),
                                                     host::FromUtf8(by));
        auto bytes = host::Encode(text, decoded->encoding);
        ASSERT_TRUE(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << *bytes;
    }
    // A settings file of the test data in place of the sample's kx3denv.xml.
    void UseVariant(const char* variant)
    {
        fs::copy_file(fs::path(KX_TEST_DATA_DIR) / "kx3denv" / variant,
                      m_root / "data" / "System" / "kx3denv.xml", fs::copy_options::overwrite_existing);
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

constexpr char kStartFailed[] = "3dビュー: 初期化に失敗しました。初期化ファイルを確認してください。";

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
    EXPECT_NE((run.out + run.err).find("kx3dview.arx: refused to load"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(kStartFailed), std::string::npos) << run.out;
    SetUp();
    run = Run("", false);
    EXPECT_EQ(run.exitCode, 3) << run.out;
    EXPECT_NE((run.out + run.err).find("kx3dview.arx: refused to load"), std::string::npos) << run.out;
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
        "delete3dParts\n@esc\ntoggleRealTime\ntoggleRealTimeOn\nshowDisp\ntoggleFlush\ntoggleFlush\n"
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

}  // namespace
