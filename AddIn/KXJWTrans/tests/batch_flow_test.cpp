/*
 * Runs batch exports and imports without any dialog, with callbacks in place of the overwrite
 * question and the warning box. The fixture records what was asked and warned and gives back a
 * prepared answer, while a mode file tells the test converter how to behave. Results are checked
 * from four sides: the returned outcome, the files on disk, the log lines and the number of
 * converter runs. The overwrite decision is held in the fixture, so it passes from one batch to
 * the next within a test.
 */
#include "AddIn/KXJWTrans/app/batch_flow.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"

#include "host/base/encoding.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kxjwtrans::BatchOutcome;
using kxjwtrans::JwType;
using kxjwtrans::Overwrite;
using kxjwtrans::Summary;

constexpr std::time_t kStart = 1'236'229'620;  // a fixed start; the head's form is the log's test

// A module folder with the test converter and a drawing folder with two drawings, "a" and "b".
class BatchFlow : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    // A new module and drawing folder, nothing asked or warned yet.
    void Fresh()
    {
        m_asked.clear();
        m_warnings.clear();
        // Both start at Skip, so an existing target is asked about and then left alone unless a
        // test sets another answer.
        m_decision = Overwrite::Skip;
        m_answer = Overwrite::Skip;
        m_root = host::test::FreshFolder();
        m_module = m_root / "module";
        m_drawings = m_root / "drawings";
        m_saves = m_root / "saves";
        for (const fs::path& folder : {m_module, m_drawings, m_saves})
            fs::create_directories(folder);
        fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe");
        fs::copy_file(host::test::DataFile("KXJWTRANS_SETUP.INI"), m_module / "KXJWTRANS_SETUP.INI");
        host::test::WriteBytes(m_module / "KXJWTRANS.INI", "[環境設定]\r\nPURGELAYER=\r\nTIMELIMIT=2\r\n");
        // Both sources exist as ".dxf", while the tests pass ".dwg" names; the export has to find
        // the file behind the name.
        for (const char* name : {"a.dxf", "b.dxf"})
            fs::copy_file(host::test::DataFile("tests/data/no_blocks.dxf"), m_drawings / name);
        // The callback reads m_answer at the time of the question, so a test may change the answer
        // after Fresh. An empty answer stands for Cancel.
        m_callbacks.askOverwrite = [this](const fs::path& target) {
            m_asked.push_back(target);
            return m_answer;
        };
        m_callbacks.warn = [this](const std::wstring& message) { m_warnings.push_back(message); };
    }

    // The mode lies beside the converter and holds for later runs until it is written again or
    // Fresh makes a new folder.
    void SetMode(const char* mode) { host::test::WriteBytes(m_module / "Convert.mode", mode); }

    // Exports to JWW with the built-in purge layers; without a save folder the targets lie beside
    // the sources.
    BatchOutcome Export(std::vector<fs::path> files, std::optional<fs::path> saveFolder = {})
    {
        return kxjwtrans::RunBatchExport(
            kxjwtrans::ReadConverterSetup(m_module), Log(), kStart,
            {std::move(files), std::move(saveFolder), JwType::Jww},
            kxjwtrans::SplitPurgeLayers(kxjwtrans::kBuiltInPurgeLayers), m_decision, m_callbacks);
    }

    fs::path Log() const { return m_module / "KXJWTRANS.LOG"; }

    // The log's lines after its two head lines.
    std::vector<std::string> Entries() const
    {
        std::istringstream in(host::test::ReadBytes(Log()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        // A log of fewer than two lines is returned whole, which makes a broken head show up in
        // the comparison.
        return lines.size() < 2 ? lines : std::vector<std::string>(lines.begin() + 2, lines.end());
    }

    // Builds the expected entry from the paths of this test's own folder, which differ from a
    // fixed text.
    std::string Line(const char* kind, const fs::path& source, const fs::path& target) const
    {
        return std::string(kind) + " ... (" + source.string() + ") → (" + target.string() + ")";
    }

    std::size_t Runs() const
    {
        // The record file is absent until the converter has run, so a missing file counts as no
        // runs.
        if (!fs::exists(m_module / "Convert.record"))
            return 0;
        std::istringstream in(host::test::ReadBytes(m_module / "Convert.record"));
        std::size_t runs = 0;
        for (std::string line; std::getline(in, line);)
            runs += line.rfind("pid=", 0) == 0 ? 1 : 0;
        return runs;
    }

    fs::path m_root, m_module, m_drawings, m_saves;
    Overwrite m_decision = Overwrite::Skip;
    // Optional because the overwrite question can also be cancelled, unlike m_decision, which
    // holds a definite choice.
    std::optional<Overwrite> m_answer = Overwrite::Skip;
    std::vector<fs::path> m_asked;
    std::vector<std::wstring> m_warnings;
    kxjwtrans::BatchCallbacks m_callbacks;
};

// Pure name arithmetic on paths that need not exist.
TEST(BatchTargets, TakeTheSourcesBaseNameBesideItOrInTheSaveFolder)
{
    EXPECT_EQ(kxjwtrans::ExportTarget("/d/plan.dwg", std::nullopt, JwType::Jww), fs::path("/d/plan.JWW"));
    // The dot in the folder name "a.b" must not be taken for the start of an extension, and "plan"
    // without one simply gains ".JWC".
    EXPECT_EQ(kxjwtrans::ExportTarget("/d/a.b/plan", fs::path("/s"), JwType::Jwc), fs::path("/s/plan.JWC"));
    // Only the last extension is replaced, so "x.y.dwg" keeps "x.y" as its base name.
    EXPECT_EQ(kxjwtrans::ExportTarget("/d/x.y.dwg", fs::path("/s"), JwType::Jww), fs::path("/s/x.y.JWW"));
    EXPECT_EQ(kxjwtrans::ImportTarget("/d/plan.jww", std::nullopt), fs::path("/d/plan.DWG"));
    EXPECT_EQ(kxjwtrans::ImportTarget("/d/図面.jwc", fs::path("/s")), fs::path("/s/図面.DWG"));
}

TEST_F(BatchFlow, AnExportWithASaveFolderWritesThereAndLeavesNoWorkFiles)
{
    const fs::path a = m_drawings / "a.dwg", b = m_drawings / "b.dwg";
    // The empty entry between the two drawings is passed over: it adds no conversion and no log
    // line.
    const BatchOutcome outcome = Export({a, "", b}, m_saves);
    EXPECT_EQ(outcome.converted, 2);
    EXPECT_EQ(outcome.summary, Summary::Converted);
    EXPECT_TRUE(fs::exists(m_saves / "a.JWW"));
    EXPECT_TRUE(fs::exists(m_saves / "b.JWW"));
    EXPECT_FALSE(fs::exists(m_drawings / "a.JWW"));
    // The log names the ".dwg" paths that were passed in, not the ".dxf" files read for them.
    EXPECT_EQ(Entries(), (std::vector<std::string>{Line("変換成功", a, m_saves / "a.JWW"),
                                                   Line("変換成功", b, m_saves / "b.JWW")}));
    // Only the sources are left in their folder.
    std::vector<std::string> left;
    for (const auto& file : fs::directory_iterator(m_drawings))
        left.push_back(file.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before comparing.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"a.dxf", "b.dxf"}));
    EXPECT_TRUE(m_warnings.empty());
}

TEST_F(BatchFlow, ABatchWithNothingConvertedAndNoPreparationErrorHasNoSummary)
{
    struct Case {
        const char* name;
        const char* mode;
        bool targetsExist;  // answered Skip
        std::size_t runs, warnings;
        int errors;
        Summary summary;
    };
    const Case cases[] = {
        {"all skipped", "write", true, 0, 0, 0, Summary::None},
        {"all failed", "none", false, 2, 2, 0, Summary::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        SetMode(c.mode);
        if (c.targetsExist)
            for (const char* name : {"a.JWW", "b.JWW"})
                host::test::WriteBytes(m_drawings / name, "older");
        const BatchOutcome outcome = Export({m_drawings / "a.dwg", m_drawings / "b.dwg"});
        EXPECT_EQ(outcome.converted, 0);
        EXPECT_EQ(outcome.errors, c.errors);
        EXPECT_EQ(outcome.summary, c.summary);
        EXPECT_EQ(Runs(), c.runs);
        EXPECT_EQ(m_warnings.size(), c.warnings);
        // Two questions for two existing targets: a Skip answer covers one file and is not carried
        // over to the next.
        EXPECT_EQ(m_asked.size(), c.targetsExist ? 2U : 0U);
    }
}

TEST_F(BatchFlow, AnEntryThatCannotBePreparedIsLoggedAndCountedAsAnError)
{
    // No file stands behind this name, neither as ".dwg" nor as ".dxf", so the preparation fails
    // before the converter is started.
    const fs::path missing = m_drawings / "missing.dwg";
    const BatchOutcome outcome = Export({missing});
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.summary, Summary::Errors);
    // This entry names the source alone, without an arrow and target.
    EXPECT_EQ(Entries(), std::vector<std::string>{"変換前処理エラー ... (" + missing.string() + ")"});
    EXPECT_EQ(Runs(), 0U);
}

TEST_F(BatchFlow, OverwriteAllHoldsForTheRestOfTheBatchAndForLaterBatches)
{
    for (const char* name : {"a.JWW", "b.JWW"})
        host::test::WriteBytes(m_drawings / name, "older");
    m_answer = Overwrite::All;
    EXPECT_EQ(Export({m_drawings / "a.dwg", m_drawings / "b.dwg"}).converted, 2);
    // Both targets exist, but the answer All to the first question settles the second without
    // asking.
    EXPECT_EQ(m_asked, std::vector<fs::path>{m_drawings / "a.JWW"});
    // "a.JWW" exists from the batch before, so this conversion would bring a question if the
    // decision had not been kept in m_decision.
    EXPECT_EQ(Export({m_drawings / "a.dwg"}).converted, 1);
    EXPECT_EQ(m_asked.size(), 1U);
    EXPECT_EQ(m_decision, Overwrite::All);
}

TEST_F(BatchFlow, CancelInTheOverwriteDialogEndsTheBatchKeepingTheLogLines)
{
    // Just the second target exists, so the first drawing is converted before any question comes
    // up.
    host::test::WriteBytes(m_drawings / "b.JWW", "older");
    m_answer = std::nullopt;
    const fs::path a = m_drawings / "a.dwg";
    // The first entry converts, the second asks and is cancelled, and the third is not reached:
    // one conversion and one run.
    const BatchOutcome outcome = Export({a, m_drawings / "b.dwg", a});
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.converted, 1);
    // A cancelled batch has no summary although one drawing was converted.
    EXPECT_EQ(outcome.summary, Summary::None);
    EXPECT_EQ(Runs(), 1U);
    EXPECT_EQ(host::test::ReadBytes(m_drawings / "b.JWW"), "older");
    EXPECT_EQ(Entries(), std::vector<std::string>{Line("変換成功", a, m_drawings / "a.JWW")});
}

TEST_F(BatchFlow, AnImportConvertsEachFileAndLogsItsFailures)
{
    const fs::path a = m_drawings / "a.jww", b = m_drawings / "b.jwc";
    host::test::WriteBytes(a, "jw");
    host::test::WriteBytes(b, "jw");
    // The type in the request is JWW for both files, yet "b.jwc" is converted too; the source's
    // own extension does not stop an import.
    BatchOutcome outcome = kxjwtrans::RunBatchImport(kxjwtrans::ReadConverterSetup(m_module), Log(),
                                                     kStart, {{a, b}, m_saves, JwType::Jww},
                                                     m_decision, m_callbacks);
    EXPECT_EQ(outcome.converted, 2);
    EXPECT_EQ(outcome.summary, Summary::Converted);
    EXPECT_TRUE(fs::exists(m_saves / "a.DWG"));
    EXPECT_TRUE(fs::exists(m_saves / "b.DWG"));

    SetMode("error");
    // "a.DWG" was written to the save folder by the first import, so the second asks about it and
    // needs consent to run the converter.
    m_answer = Overwrite::ThisFile;
    outcome = kxjwtrans::RunBatchImport(kxjwtrans::ReadConverterSetup(m_module), Log(), kStart,
                                        {{a}, m_saves, JwType::Jww}, m_decision, m_callbacks);
    // A failed run counts as an error in an import, unlike the failed export above, where errors
    // stays 0.
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.summary, Summary::Errors);
    EXPECT_EQ(m_asked, std::vector<fs::path>{m_saves / "a.DWG"});
    EXPECT_EQ(m_warnings, std::vector<std::wstring>{L"ＪＷＣＡＤ→ＫＸ変換処理でエラーが発生しました。"});
    // The log holds just the failure: the second batch replaced the log of the first instead of
    // adding to it.
    EXPECT_EQ(Entries(), std::vector<std::string>{Line("変換失敗", a, m_saves / "a.DWG")});
}

}  // namespace
