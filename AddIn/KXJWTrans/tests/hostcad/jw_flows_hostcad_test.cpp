// The conversions run in hostcad as a user runs them, by script: KXJWTrans.arx copied with its
// settings and the test converter into a module folder of each case's own, so that the
// converter's record and the batch log are the case's. Every scripted answer must meet the
// dialog or message it is meant for (hostcad exits 0 only then), so a question asked or not asked
// shows in the exit code as well as in the message boxes the run prints.
#include "tools/testing/hostcad_run.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kSaveFirst[] = "図面を保存してから実行して下さい。 ";
constexpr char kNoConverter[] = "ＪＷＣＡＤ変換エンジン ( Convert.EXE ) がありません。 ";
constexpr char kExported[] = "ＫＸ→ＪＷＣＡＤ変換処理が正常終了しました。  ";
constexpr char kBatchImported[] = "ＪＷＣＡＤ→ＫＸ一括変換処理が正常終了しました。  ";
constexpr char kBatchExported[] = "ＫＸ→ＪＷＣＡＤ一括変換処理が正常終了しました。  ";
constexpr char kJwStandIn[] = "JW file stand-in\r\n";

// The script lines of a batch's file list: searching the case's drawing folder, the save
// folder when given, 一括変換 and the confirmation's OK.
std::string FileListLines(bool exporting, const std::string& saveFolder = {})
{
    std::string lines = "@ui #201 214 set \"drawings\"\n@ui #201 210 click\n";
    if (!saveFolder.empty())
        lines += "@ui #201 215 check 1\n@ui #201 213 set \"" + saveFolder + "\"\n";
    return lines + "@ui #201 206 click\n" +
           (exporting ? "@ui #202 1 click\n" : "@ui #203 1 click\n");
}

// The centre opened and its batch button of the direction clicked, then the file list.
std::string CentreBatchLines(bool exporting, const std::string& saveFolder = {})
{
    return std::string("KX_JWTRANS\n@ui #200 ") + (exporting ? "209" : "207") + " click\n" +
           FileListLines(exporting, saveFolder);
}

class JwFlows : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = host::test::FreshFolder();
        m_module = m_root / "module";
        m_drawings = m_root / "drawings";
        for (const fs::path& folder : {m_root / "data", m_module, m_drawings, m_root / "saves"})
            fs::create_directories(folder);
        fs::copy_file(KX_JW_MODULE_PATH, m_module / "KXJWTrans.arx");
        fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe");
        fs::copy_file(host::test::DataFile("KXJWTRANS_SETUP.INI"),
                      m_module / "KXJWTRANS_SETUP.INI");
        host::test::WriteBytes(m_module / "KXJWTRANS.INI",
                               "[環境設定]\r\nPURGELAYER=\r\nTIMELIMIT=5\r\n");
    }

    void AddDrawing(const std::string& name)
    {
        fs::copy_file(host::test::DataFile("tests/data/no_blocks.dxf"), m_drawings / name);
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        host::test::WriteBytes(m_root / "job.scr", script);
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", "data", "--load", "module/KXJWTrans.arx", "--script", "job.scr"},
            m_root / "stderr.txt");
        fs::current_path(was);
        return run;
    }

    // The texts of the message boxes the run showed, in order.
    static std::vector<std::string> Messages(const host::test::HostcadRun& run)
    {
        std::vector<std::string> texts;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) {
            const std::size_t colon = line.find("): ");
            const std::size_t answer = line.rfind(" -> ");
            if (line.rfind("message box ", 0) == 0 && colon != std::string::npos &&
                answer != std::string::npos && answer > colon)
                texts.push_back(line.substr(colon + 3, answer - colon - 3));
        }
        return texts;
    }

    std::size_t ConverterRuns() const
    {
        const std::string record = fs::exists(m_module / "Convert.record")
                                       ? host::test::ReadBytes(m_module / "Convert.record")
                                       : std::string();
        std::size_t runs = 0;
        for (std::size_t at = record.find("pid="); at != std::string::npos;
             at = record.find("pid=", at + 1))
            ++runs;
        return runs;
    }

    // The log's lines after its two head lines.
    std::vector<std::string> LogEntries() const
    {
        std::istringstream in(host::test::ReadBytes(m_module / "KXJWTRANS.LOG"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        return lines.size() < 2 ? std::vector<std::string>{}
                                : std::vector<std::string>(lines.begin() + 2, lines.end());
    }

    fs::path m_root, m_module, m_drawings;
};

TEST_F(JwFlows, AnUnsavedDrawingIsRefusedBeforeAnythingIsAsked)
{
    const auto run = Run("KX2JW\n@msgbox ok\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Messages(run), std::vector<std::string>{kSaveFirst});
    EXPECT_EQ(ConverterRuns(), 0U);
}

TEST_F(JwFlows, WithoutTheConverterTheCentreSaysSoAndOpensNothing)
{
    fs::remove(m_module / "Convert.exe");
    AddDrawing("plan.dxf");
    // The centre's button is not there to click: the export button's line finds no window.
    const auto refused = Run("@open \"drawings/plan.dxf\"\nKX_JWTRANS\n@msgbox ok\n");
    EXPECT_EQ(refused.exitCode, 0) << refused.out << refused.err;
    EXPECT_EQ(Messages(refused), std::vector<std::string>{kNoConverter});
    const auto noCentre =
        Run("@open \"drawings/plan.dxf\"\nKX_JWTRANS\n@msgbox ok\n@ui #200 208 click\n");
    EXPECT_NE(noCentre.exitCode, 0);
    EXPECT_NE(noCentre.err.find("job.scr:4: no prompt waits for a window action"),
              std::string::npos)
        << noCentre.err;
}

TEST_F(JwFlows, NoToOverwriteLeavesTheDrawingUnsavedAndUnlocked)
{
    AddDrawing("plan.dxf");
    host::test::WriteBytes(m_drawings / "plan.JWW", kJwStandIn);
    const std::string drawing = host::test::ReadBytes(m_drawings / "plan.dxf");
    const std::string exportAnswered = "KX2JW\n@ui #202 1 click\n@msgbox ";
    const auto run =
        Run("@open \"drawings/plan.dxf\"\nLINE 0,0 100,100\n\n" + exportAnswered + "no\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(host::test::ReadBytes(m_drawings / "plan.dxf"), drawing);
    EXPECT_EQ(host::test::ReadBytes(m_drawings / "plan.JWW"), kJwStandIn);
    EXPECT_EQ(ConverterRuns(), 0U);
    // Unlocked: the next export in the same run saves the drawing and converts it.
    const auto again = Run("@open \"drawings/plan.dxf\"\nLINE 0,0 100,100\n\n" + exportAnswered +
                           "no\n" + exportAnswered + "yes\n@msgbox ok\n");
    EXPECT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(Messages(again).back(), kExported);
    EXPECT_NE(host::test::ReadBytes(m_drawings / "plan.dxf"), drawing);
    EXPECT_EQ(ConverterRuns(), 1U);
}

TEST_F(JwFlows, ASingleExportLeavesTheDrawingSavedAndOpenWithOnlyTheJwFileBesideIt)
{
    AddDrawing("plan.dxf");
    // After the export a second line is drawn and saved: it lands in plan.dxf, still the
    // current drawing.
    const auto run =
        Run("@open \"drawings/plan.dxf\"\nLINE 0,0 100,100\n\n"
            "KX2JW\n@ui #202 1 click\n@msgbox ok\nLINE 0,0 -50,80\n\n@save\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Messages(run), std::vector<std::string>{kExported});
    EXPECT_EQ(host::test::EntriesOf(m_drawings),
              (std::vector<std::string>{"plan.JWW", "plan.dxf"}));
    const std::string saved = host::test::ReadBytes(m_drawings / "plan.dxf");
    std::size_t lines = 0;
    for (std::size_t at = saved.find("\nLINE\n"); at != std::string::npos;
         at = saved.find("\nLINE\n", at + 1))
        ++lines;
    EXPECT_GE(lines, 2U);
    EXPECT_EQ(ConverterRuns(), 1U);
}

TEST_F(JwFlows, ABatchExportWithASaveFolderWritesThereAndAnAllSkippedOneSaysNothing)
{
    // Our host reads a drawing named .DWG from the DXF beside it.
    for (const char* name : {"a", "b"}) {
        AddDrawing(std::string(name) + ".dxf");
        host::test::WriteBytes(m_drawings / (std::string(name) + ".DWG"), "");
    }
    const std::string batch = CentreBatchLines(true, "saves");
    const auto run = Run("@open \"drawings/a.dxf\"\n" + batch + "@msgbox ok\n" + batch +
                         "@ui #204 207 click\n@ui #204 207 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Messages(run), std::vector<std::string>{kBatchExported});
    EXPECT_EQ(host::test::EntriesOf(m_root / "saves"),
              (std::vector<std::string>{"a.JWW", "b.JWW"}));
    EXPECT_EQ(ConverterRuns(), 2U);
    EXPECT_FALSE(fs::exists(m_drawings / "a.JWW"));
    EXPECT_TRUE(LogEntries().empty());  // the skipping batch made the log anew, with no entry
}

TEST_F(JwFlows, ABatchExportWhoseConversionsAllFailShowsOnlyTheConvertersMessages)
{
    AddDrawing("a.dxf");
    host::test::WriteBytes(m_drawings / "a.DWG", "");
    host::test::WriteBytes(m_module / "Convert.mode", "none");
    const auto run = Run("@open \"drawings/a.dxf\"\n" + CentreBatchLines(true) + "@msgbox ok\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Messages(run),
              std::vector<std::string>{"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。"});
    ASSERT_EQ(LogEntries().size(), 1U);
    EXPECT_EQ(LogEntries().front().rfind("変換失敗 ... (", 0), 0U);
}

TEST_F(JwFlows, OverwriteAllHoldsUntilTheCentreIsOpenedAgain)
{
    for (const char* name : {"a", "b"}) {
        host::test::WriteBytes(m_drawings / (std::string(name) + ".JWW"), kJwStandIn);
        AddDrawing(std::string(name) + ".dxf");  // each JW file's drawing exists
    }
    const std::string overwriteAll = "@ui #204 206 click\n";
    const std::string cancel = "@ui #204 2 click\n";
    // The batch straight after is not asked; from the centre opened again it is, and Cancel
    // ends it without a summary.
    const auto run = Run("@open \"drawings/a.dxf\"\n" + CentreBatchLines(false) + overwriteAll +
                         "@msgbox ok\nJW2KXF\n" + FileListLines(false) + "@msgbox ok\n" +
                         CentreBatchLines(false) + cancel);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(Messages(run), (std::vector<std::string>{kBatchImported, kBatchImported}));
    EXPECT_EQ(ConverterRuns(), 4U);
}

TEST_F(JwFlows, CancelInTheOverwriteQuestionKeepsTheLinesLoggedBeforeIt)
{
    for (const char* name : {"a", "b"})
        host::test::WriteBytes(m_drawings / (std::string(name) + ".JWW"), kJwStandIn);
    AddDrawing("b.dxf");  // only the second file's drawing exists
    const auto run =
        Run("@open \"drawings/b.dxf\"\n" + CentreBatchLines(false) + "@ui #204 2 click\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Messages(run).empty());
    const std::vector<std::string> entries = LogEntries();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(entries.front().rfind("変換成功 ... (", 0), 0U);
    EXPECT_NE(entries.front().find("a.JWW) → ("), std::string::npos) << entries.front();
    EXPECT_TRUE(fs::exists(m_drawings / "a.DWG"));
    EXPECT_FALSE(fs::exists(m_drawings / "b.DWG"));
}

}  // namespace
