// KX_REPORT as a user runs it in hostcad with the plug-in loaded: the options dialog, the save
// dialog, the report and its log written, the joint switch kept and the end told.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/base/profile.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <span>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// Starts hostcad as a separate process on a small drawing, answers the command's dialogs from a
// script, and judges the run by its exit code, its output and the files it leaves. SetUp lays out
// the settings, the definition tables and a drawing with two pumps; Run writes the script and
// starts the program. A test may replace plan.dxf before it calls Run, as the last one does.
class ReportJobTest : public TarvoTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function; without this check the
        // set-up would go on over a missing installation.
        ASSERT_NO_FATAL_FAILURE(TarvoTest::SetUp());
        UseSettingsText("集計=C:\\kx\\System\\Report\n集計出力=0");
        const fs::path report = Installation() / "System" / "Report";
        fs::create_directories(report);
        WriteBytes(Installation() / "Parts" / "属性IDパラメータ.csv", "S501|P1|衛生設備\n");
        // The third field is the unit text: size 40 is reported as 40A.
        WriteBytes(Installation() / "Parts" / "属性IDタイトル.csv", "S120|口径|A\n");
        WriteBytes(report / "中分類名称コードテーブル.csv", "K010|機器\n");
        WriteBytes(report / "電線種別.csv", "電線|IV\n");
        WriteBytes(report / "管路材名称.csv", "E|薄鋼電線管\n");
        // Name, sort order, unit, then the id of the attribute shown in the first free column.
        WriteBytes(report / "K010.csv", "ポンプ|20|台|S120\n");
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            // The pumps differ in S304 alone, a quantity attribute, so they share one line with
            // the count 2.
            for (const wchar_t* length : {L"100", L"200"})
                (void)builder.PartAt(L"KK-PUMP", {0, 0, 0}, {}, 0,
                                     {{L"S501", L"P1"}, {L"S502", L"K010"}, {L"SNAM", L"ポンプ"},
                                      {L"S120", L"40"}, {L"S304", length}, {L"S315", L"1,2"}});
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "plan.dxf"));
    }
    // The answers are taken in the order the command asks: options dialog, save dialog, message
    // box. C:\kx in scripts and settings is the folder Installation() returns, below the root
    // passed to hostcad.
    host::test::HostcadRun Run(const std::string& answers)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", "@wait 100\nKX_REPORT\n" + answers);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "plan.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string()},
            Root() / "stderr.txt");
    }
    fs::path ReportFile() const { return Installation() / "out.csv"; }
};

TEST_F(ReportJobTest, TheReportIsWrittenInTheAnsiCodePageAndTheEndIsTold)
{
    // Ticks the joint switch (6001) before confirming with button 1; its new state is looked for
    // in KxConfig.ini at the end.
    const host::test::HostcadRun run = Run("@ui #6000 6001 check 1\n@ui #6000 1 click\n"
                                           "@file \"C:\\kx\\out.csv\"\n@msgbox ok\n");
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("集計処理が終了しました"), std::string::npos) << run.out;
    const std::string bytes = ReadBytes(ReportFile());
    ASSERT_FALSE(bytes.empty()) << run.out;
    // Decoding the raw bytes checks the code page, and keeps the CRLF line ends visible to the
    // comparison.
    const auto text = host::DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())),
                                     host::TextEncoding::Cp932);
    ASSERT_TRUE(text);
    const std::wstring report = *text;
    // The remark 1,2 holds the separator and is therefore quoted; the unit comes from K010.csv and
    // the heading from the parameter table.
    EXPECT_NE(report.find(L"\r\n[1],,衛生設備\r\n,,(機器)\r\n,,ポンプ,,40A,,,,,台,2,\"1,2\"\r\n"),
              std::wstring::npos)
        << host::ToUtf8(report);
    EXPECT_EQ(host::ReadProfileString(Installation() / "System" / "KxConfig.ini", L"TREPORT",
                                      L"TSUGITE", L"missing"),
              L"1");
}

TEST_F(ReportJobTest, ACancelledSaveWritesNothingAndSaysSo)
{
    const host::test::HostcadRun run =
        Run("@ui #6000 1 click\n@file cancel\n@msgbox ok\n");
    // Cancelling is an ordinary end: the exit code stays 0, unlike a run that leaves parts out.
    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_NE(run.out.find("集計処理が強制終了されました"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(ReportFile()));
}

// Parts whose middle classification the definition file lacks are left out: the box and the
// command line say how many and why, name the first three by handle and part name, and the
// script fails there instead of being told the take-off finished.
TEST_F(ReportJobTest, PartsLeftOutAreCountedNamedAndFailTheScript)
{
    // The handles are known only once the parts are drawn, so they are collected here for the
    // expected message.
    std::vector<std::string> fans;
    {
        host::Database drawing = host::Database::CreateDefault();
        kxcomn_test::RouteDrawingBuilder builder(drawing);
        (void)builder.PartAt(L"KK-PUMP", {0, 0, 0}, {}, 0,
                             {{L"S501", L"P1"}, {L"S502", L"K010"}, {L"SNAM", L"ポンプ"},
                              {L"S120", L"40"}});
        // SetUp's code table lists K010 alone, so D010 is unknown. Four fans are one more than the
        // message names: three by handle, the fourth as ほか 1 個.
        for (int i = 0; i < 4; ++i)
            fans.push_back(host::ToUtf8(
                builder.PartAt(L"KK-FAN", {1000.0 * (i + 1), 0, 0}, {}, 0,
                               {{L"S501", L"P1"}, {L"S502", L"D010"}, {L"SNAM", L"送風機"}})
                    .GetHandle()
                    .ToText()));
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "plan.dxf"));
    }
    const host::test::HostcadRun run =
        Run("@ui #6000 1 click\n@file \"C:\\kx\\out.csv\"\n@msgbox ok\n");
    EXPECT_EQ(run.exitCode, 1) << run.err << run.out;
    const std::string said = "4 個の部品を集計できませんでした（拾い書に含まれていません）。";
    const std::string why = "・中分類コード=[D010]が定義ファイルに定義されていません。: 4 個（" +
                            fans[0] + " KK-FAN、" + fans[1] + " KK-FAN、" + fans[2] +
                            " KK-FAN ほか 1 個）";
    // The box shows the count as a warning; the command line is expected to add the reason on a
    // line of its own.
    EXPECT_NE(run.out.find("message box \"\" (warning): " + said), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n" + said + "\n" + why + "\n"), std::string::npos)
        << "the command line says it too\n"
        << run.out;
    EXPECT_EQ(run.out.find("集計処理が終了しました"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find(said), std::string::npos) << "the script's problem: " << run.err;
    // The report is searched as bytes, so the name is brought into the report's code page first.
    const auto pump = host::Encode(L"ポンプ", host::TextEncoding::Cp932);
    ASSERT_TRUE(pump);
    EXPECT_NE(ReadBytes(ReportFile()).find(*pump), std::string::npos)
        << "the parts taken off are written";
}

}  // namespace
}  // namespace tarvo::testing
