#include "AddIn/KXJWTrans/app/converter_run.h"
#include "AddIn/KXJWTrans/app/purge_layers.h"

#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using kxjwtrans::Direction;
using kxjwtrans::RunConversion;

// A module folder of its own: the test converter as Convert.exe, the shipped settings with the
// given time limit, and a drawing folder beside it.
class ConverterRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = host::test::FreshFolder();
        m_module = m_root / "module";
        m_drawings = m_root / "drawings";
        fs::create_directories(m_module);
        fs::create_directories(m_drawings);
        fs::copy_file(KX_JW_CONVERTER_PATH, m_module / "Convert.exe");
        fs::copy_file(host::test::DataFile("KXJWTRANS_SETUP.INI"),
                      m_module / "KXJWTRANS_SETUP.INI");
        // Two seconds keep the hanging case short, and that case asserts this value. The empty
        // PURGELAYER is what the built-in list case relies on.
        WriteSettings("[環境設定]\r\nPURGELAYER=\r\nTIMELIMIT=2\r\n");
        host::test::WriteBytes(m_drawings / "plan.dwg", "drawing");
    }

    void WriteSettings(const std::string& text)
    {
        host::test::WriteBytes(m_module / "KXJWTRANS.INI", text);
    }
    void SetMode(const char* mode) { host::test::WriteBytes(m_module / "Convert.mode", mode); }
    kxjwtrans::ConverterSetup Converter() const { return kxjwtrans::ReadConverterSetup(m_module); }

    // The record's values of key ("pid", "arg", "cwd"), in order.
    std::vector<std::string> Recorded(const std::string& key) const
    {
        std::istringstream in(host::test::ReadBytes(m_module / "Convert.record"));
        std::vector<std::string> values;
        // Runs append to one record, so after several runs the values of all of them come back,
        // oldest first. Only the start of a line is matched: for "arg", the line "arg=CMDFILE"
        // gives "CMDFILE".
        for (std::string line; std::getline(in, line);)
            if (line.rfind(key + "=", 0) == 0)
                values.push_back(line.substr(key.size() + 1));
        return values;
    }

    fs::path m_root, m_module, m_drawings;
};

TEST_F(ConverterRun, WritesTheThreeLineCommandFileAndStartsTheConverterInItsRunFolder)
{
    const fs::path source = m_drawings / "plan.dwg";
    const fs::path target = m_drawings / "plan.jww";
    const auto result = RunConversion(Converter(), Direction::SingleExport, source, target);
    ASSERT_TRUE(result.succeeded) << host::ToUtf8(result.message);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists(m_drawings / "Command.txt"));
    const std::string expected = source.string() + "\r\n" + target.string() + "\r\n" +
                                 (m_module / "KXJWTRANS_SETUP.INI").string() + "\r\n";
    EXPECT_EQ(host::test::ReadBytes(m_module / "Convert.command"), expected);
    EXPECT_EQ(Recorded("arg"),
              (std::vector<std::string>{"CMDFILE", (m_drawings / "Command.txt").string()}));
    EXPECT_EQ(Recorded("cwd"),
              std::vector<std::string>{fs::canonical(m_module / "KXJWTRANS.RUN").string()});
}

TEST_F(ConverterRun, HandsTheConverterFullPathsForPathsGivenFromTheHostsFolder)
{
    const fs::path before = fs::current_path();
    // The relative paths below are meant from this folder, but the converter runs in KXJWTRANS.RUN
    // and would look for "drawings/plan.dwg" there. They must be made full before they go into the
    // command file.
    fs::current_path(m_root);
    const auto result = RunConversion(Converter(), Direction::BatchImport, "drawings/plan.dwg",
                                      "drawings/plan.jww");
    // Put back before the first ASSERT, which leaves the test on failure and would let later cases
    // run in the wrong folder.
    fs::current_path(before);
    ASSERT_TRUE(result.succeeded) << host::ToUtf8(result.message);
    const fs::path drawings = fs::absolute(m_drawings);
    EXPECT_TRUE(fs::exists(m_drawings / "plan.jww"));
    EXPECT_EQ(host::test::ReadBytes(m_module / "Convert.command"),
              (drawings / "plan.dwg").string() + "\r\n" + (drawings / "plan.jww").string() +
                  "\r\n" + (m_module / "KXJWTRANS_SETUP.INI").string() + "\r\n");
    EXPECT_EQ(Recorded("arg"),
              (std::vector<std::string>{"CMDFILE", (drawings / "Command.txt").string()}));
    EXPECT_FALSE(fs::exists(m_drawings / "Command.txt"));
}

TEST_F(ConverterRun, FailsWithTheDirectionsMessageWhenTheConverterGivesNoOutputOrAnError)
{
    struct Case {
        const char* mode;
        Direction direction;
        const wchar_t* message;
    };
    // The message follows the direction of the conversion, not the kind of failure or whether it
    // is a batch. Mode "none" ends with exit code 0, so success has to be judged by the output
    // file as well.
    const Case cases[] = {
        {"none", Direction::BatchExport, L"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。"},
        {"error", Direction::SingleExport, L"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。"},
        {"none", Direction::SingleImport, L"ＪＷＣＡＤ→ＫＸ変換処理でエラーが発生しました。"},
        {"error", Direction::BatchImport, L"ＪＷＣＡＤ→ＫＸ変換処理でエラーが発生しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetMode(c.mode);
        const auto result = RunConversion(Converter(), c.direction, m_drawings / "plan.dwg",
                                          m_drawings / "out.file");
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.message, c.message);
        EXPECT_FALSE(fs::exists(m_drawings / "Command.txt"));
        EXPECT_FALSE(fs::exists(m_drawings / "out.file"));
        // The cases share one run folder. The third, "none", follows an "error" case and expects
        // no error file, so it also shows that a run clears what the one before it left.
        EXPECT_EQ(fs::exists(m_module / "KXJWTRANS.RUN" / "error"), std::string(c.mode) == "error");
    }
}

TEST_F(ConverterRun, AnErrorFileLeftFromAnEarlierRunDoesNotFailTheNext)
{
    SetMode("error");
    EXPECT_FALSE(RunConversion(Converter(), Direction::SingleExport, m_drawings / "plan.dwg",
                               m_drawings / "plan.jww")
                     .succeeded);
    // Without this check the success below would prove nothing, as there might be no old error
    // file to trip over.
    ASSERT_TRUE(fs::exists(m_module / "KXJWTRANS.RUN" / "error"));
    SetMode("write");
    EXPECT_TRUE(RunConversion(Converter(), Direction::SingleExport, m_drawings / "plan.dwg",
                              m_drawings / "plan.jww")
                    .succeeded);
}

TEST_F(ConverterRun, EndsAHangingConverterAtTheConfiguredLimitAndFails)
{
    SetMode("hang");
    const auto setup = Converter();
    // Makes sure the limit from SetUp was really read; with the ten-minute fallback the case would
    // wait far longer.
    ASSERT_EQ(setup.timeLimit, std::chrono::seconds(2));
    const auto result =
        RunConversion(setup, Direction::SingleExport, m_drawings / "plan.dwg", m_drawings / "p.jww");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.message, L"ＫＸ→ＪＷＣＡＤ変換処理でエラーが発生しました。");
    EXPECT_FALSE(fs::exists(m_drawings / "Command.txt"));
    const auto pids = Recorded("pid");
    ASSERT_EQ(pids.size(), 1U);
    // A process that has ended either has no /proc entry or, if not yet waited for, an empty
    // cmdline. Both count as ended; only a cmdline with content means the converter still runs.
    EXPECT_FALSE(fs::exists("/proc/" + pids.front() + "/cmdline") &&
                 host::test::ReadBytes("/proc/" + pids.front() + "/cmdline").size() > 0);
}

// The folder "missing" is never made, so a command file beside the target has nowhere to go. The
// message is the one for the preparation, and the absent record shows that the converter was not
// started.
TEST_F(ConverterRun, FailsBeforeTheRunWhenTheCommandFileCannotBeWritten)
{
    const auto result = RunConversion(Converter(), Direction::SingleImport, m_drawings / "plan.jww",
                                      m_root / "missing" / "plan.dwg");
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.message, L"ＪＷＣＡＤ→ＫＸ変換前処理に失敗しました。");
    EXPECT_FALSE(fs::exists(m_module / "Convert.record"));
}

TEST_F(ConverterRun, TheTimeLimitFallsBackToTenMinutesWhenUnsetOrNotPositive)
{
    // One text leaves the key out and the other sets it to 0; both give 600 seconds.
    for (const char* settings : {"[環境設定]\r\n", "[環境設定]\r\nTIMELIMIT=0\r\n"}) {
        WriteSettings(settings);
        EXPECT_EQ(Converter().timeLimit, std::chrono::seconds(600)) << settings;
    }
}

TEST_F(ConverterRun, TheOptionRunHandsOverTheOptionsFileAndFailsOnAnError)
{
    EXPECT_TRUE(kxjwtrans::RunOptions(Converter()).succeeded);
    EXPECT_EQ(Recorded("arg"), (std::vector<std::string>{
                                   "OPTION", (m_module / "KXJWTRANS_SETUP.INI").string()}));
    SetMode("error");
    EXPECT_EQ(kxjwtrans::RunOptions(Converter()).message,
              L"ＫＸ→ＪＷＣＡＤ変換パラメータ設定処理でエラーが発生しました。");
}

TEST(PurgeLayers, SplitsAtSemicolonsCuttingTrailingBlanksOnly)
{
    struct Case {
        const wchar_t* text;
        std::vector<std::wstring> names;
    };
    // Each name loses its trailing blanks but keeps its leading ones, and empty names stay in the
    // list: "A;;B  " gives "A", "" and "B". A text of blanks alone gives one empty name, not an
    // empty list.
    const Case cases[] = {
        {L" a ; b", {L" a", L" b"}},
        {L"A;;B  ", {L"A", L"", L"B"}},
        {L"   ", {L""}},
        {L"_KX_TEMP", {L"_KX_TEMP"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxjwtrans::SplitPurgeLayers(c.text), c.names) << host::ToUtf8(c.text);
}

TEST_F(ConverterRun, ReadsThePurgeLayersOrTheBuiltInListWhenEmpty)
{
    const fs::path settings = m_module / "KXJWTRANS.INI";
    const auto builtIn = kxjwtrans::ReadPurgeLayers(settings);
    ASSERT_EQ(builtIn.size(), 10U);
    EXPECT_EQ(builtIn.front(), L"_KX_SIZECHECK");
    EXPECT_EQ(builtIn.back(), L"_KX_VERT");
    // The quotes are not part of the value but keep its leading blank: " a ; b" is split into " a"
    // and " b", where only the blank after the a is cut.
    WriteSettings("[環境設定]\r\nPURGELAYER=\" a ; b\"\r\n");
    EXPECT_EQ(kxjwtrans::ReadPurgeLayers(settings), (std::vector<std::wstring>{L" a", L" b"}));
}

}  // namespace
