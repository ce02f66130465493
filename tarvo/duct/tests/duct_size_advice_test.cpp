// The duct palette's size advice: the parameter file, the arguments the advice program receives,
// the answer taken into the palette and the engine, and every way the program or its answer can
// fail, with a stand-in advice program copied into the advice folder.
#include "tarvo/duct/palette/duct_size_advice.h"

#include "duct_palette_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tarvo::testing {
namespace {

namespace advice = duct;

// Sets up an advice folder in which the tests put a test program, KRV.exe, with a mode file that
// tells it what to do. The program leaves its arguments and environment in KRV-args.txt and
// KRV-env.txt beside itself, which also shows whether it ran. Request() gives the raw result and
// texts; ClickAdvice() goes through the button, for the effects on the palette and the engine.
// Both ask the program, so a test that uses both runs it twice.
class DuctSizeAdviceTest : public DuctPaletteDrawingTest {
protected:
    void SetUp() override
    {
        DuctPaletteDrawingTest::SetUp();
        fs::create_directories(AdviceDir());
        Palette().m_strAdviceFolder = L"C:\\kx\\System\\Custom\\advice";
        Palette().m_strDivision = L"角ダクト";
    }
    fs::path AdviceDir() const { return SystemDir() / "Custom" / "advice"; }
    // Resolves the folder but not the file name, because the program receives the resolved folder
    // as part of its -f argument. A link lying at the file itself stays a link, which the test of
    // earlier answers relies on. The folder has to exist, since fs::canonical throws for a missing
    // path.
    fs::path ResultFile() const { return fs::canonical(AdviceDir()) / "OutDuctSizeAdvice.txt"; }
    // The stand-in program as folder/name, told what to do.
    static void InstallProgram(const fs::path& folder, const std::string& mode,
                               const fs::path& name = "KRV.exe")
    {
        fs::create_directories(folder);
        fs::copy_file(KX_KRV_STUB_PATH, folder / name, fs::copy_options::overwrite_existing);
        fs::permissions(folder / name, fs::perms::owner_all);
        WriteBytes(folder / "KRV-mode.txt", mode);
    }
    void InstallProgram(const std::string& mode) { InstallProgram(AdviceDir(), mode); }
    static std::vector<std::string> LinesOf(const fs::path& file)
    {
        std::vector<std::string> lines;
        std::ifstream in(file, std::ios::binary);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    struct Advice {
        int result = 0;
        std::wstring width, height, diameter, s100, s117;
    };
    Advice Request()
    {
        Advice a;
        // Non-empty texts go in, so an empty one afterwards proves that the call cleared it and
        // did not just leave it alone.
        a.width = a.height = a.diameter = a.s100 = a.s117 = L"stale";
        a.result = Palette().RequestSizeAdvice(a.width, a.height, a.diameter, a.s100, a.s117);
        return a;
    }
    void ClickAdvice()
    {
        (void)host::Send(
            Palette().Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(duct::buttons::kSizeAdviceButton), 0), 0);
    }
    // The commands the palette posted itself since the last call: (control id, notification).
    std::vector<std::pair<unsigned, unsigned>> TakePostedCommands()
    {
        // Takes the messages out of the queue; the loop ends when none is left. Called before a
        // click, it throws away what filling the lists may have posted, so the next call sees the
        // click's own commands.
        std::vector<std::pair<unsigned, unsigned>> posted;
        host::Message message;
        while (
            host::PeekNext(message, Palette().Handle(), host::msg::kCommand, host::msg::kCommand))
            posted.emplace_back(host::LowWord(message.wParam), host::HighWord(message.wParam));
        return posted;
    }
    // The palette's sizes and the engine's held values as a user left them before asking.
    void HoldEarlierValues()
    {
        for (const auto& [id, text] :
             {std::pair{ids::kWidthList, L"400"}, std::pair{ids::kHeightList, L"200"},
              std::pair{ids::kDiameterList, L"150"}}) {
            Fill(id, {text});
            Choose(id, 0);
        }
        Palette().m_strSizeW = L"400";
        Palette().m_strSizeH = L"200";
        Palette().m_strSizeD = L"150";
        // Texts and held values are given something that is neither empty nor zero, and 700 is in
        // none of the answers. What a click leaves behind can then be told from a reset or an
        // advised value. The three calls below are made for the value they hold; their return
        // values are not needed.
        duct::DuctEngine().advisedS100Text = L"old";
        duct::DuctEngine().advisedS117Text = L"old";
        (void)DuctCore_RoundValue3(700);
        (void)DuctCore_RoundValue2(700);
        (void)DuctCore_RoundValue(700);
    }
    // After a request without a usable answer the palette and the engine differ: the sizes of
    // HoldEarlierValues(), which has to be called first, stay as the user left them, while the
    // engine's texts and numbers are cleared, so no earlier advice lives on there.
    void ExpectEarlierSizesAndResetEngine()
    {
        EXPECT_EQ(Palette().m_strSizeW, L"400");
        EXPECT_EQ(Palette().m_strSizeH, L"200");
        EXPECT_EQ(Palette().m_strSizeD, L"150");
        EXPECT_TRUE(duct::DuctEngine().advisedS100Text.empty());
        EXPECT_TRUE(duct::DuctEngine().advisedS117Text.empty());
        EXPECT_EQ(DuctCore_GetEquipWidth(), 0.0);
        EXPECT_EQ(DuctCore_GetEquipHeight(), 0.0);
        EXPECT_EQ(DuctCore_GetEquipDiameter(), 0.0);
    }
    static void ExpectNoOutputs(const Advice& a)
    {
        EXPECT_TRUE(a.width.empty() && a.height.empty() && a.diameter.empty() && a.s100.empty() &&
                    a.s117.empty());
    }
};

TEST_F(DuctSizeAdviceTest, TheParameterFileGivesItsValuesOverTheDefaults)
{
    const advice::SizeAdviceParameters defaults = advice::DefaultSizeAdviceParameters();
    EXPECT_EQ(defaults[0], 9.8);
    EXPECT_EQ(defaults[3], 0.0000156);
    EXPECT_EQ(defaults[9], 9.8);
    EXPECT_EQ(defaults[17], 9.0);
    std::vector<std::pair<int, double>> everyValue;
    // Value n is simply n, so a value that landed in the wrong place would show. Numbers start at
    // 1, the array index at 0.
    for (int number = 1; number <= 18; ++number)
        everyValue.emplace_back(number, number);
    struct Case {
        const char* file;                             // nullptr: no parameter file
        std::vector<std::pair<int, double>> changed;  // value number (from 1), value
    };
    // The values are numbered on across bars and lines. In the second file END stops the reading,
    // so 5|5 is dropped and value 3 keeps its default. A field that does not begin with a number
    // gives 0 and replaces the default: x|7, an empty line and 3 set values 1 to 3 to 0, 7 and 3.
    // Text after a number is ignored.
    const Case cases[] = {
        {nullptr, {}},
        {"9.81|0.0002\nEND\n5|5\n", {{1, 9.81}, {2, 0.0002}}},
        {"# a comment line\n9.81\n", {{1, 9.81}}},
        {" 9.81\n", {{1, 0.0}}},  // a blank before the number
        {"9.81 gravity|1.5#density\n", {{1, 9.81}, {2, 1.5}}},
        {"x|7\n\n3\n", {{1, 0.0}, {2, 7.0}, {3, 3.0}}},  // text reads as 0; empty lines skipped
        {"1|2|3|4|5|6|7|8|9\n10|11|12|13|14|15|16|17|18|19|20\n", everyValue},  // 19, 20 ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file == nullptr ? "no file" : c.file);
        fs::remove(AdviceDir() / "DuctSizePara.txt");
        if (c.file != nullptr)
            WriteBytes(AdviceDir() / "DuctSizePara.txt", c.file);
        advice::SizeAdviceParameters values = defaults;
        Palette().ReadSizeAdviceParameters(values);
        advice::SizeAdviceParameters expected = defaults;
        for (const auto& [number, value] : c.changed)
            expected[static_cast<std::size_t>(number - 1)] = value;
        EXPECT_EQ(values, expected);
    }
}

TEST_F(DuctSizeAdviceTest, TheShippedParameterFileHoldsTheDefaults)
{
    fs::copy_file(
        fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Custom" / "advice" / "DuctSizePara.txt",
        AdviceDir() / "DuctSizePara.txt");
    // Starts from zeros, not from the defaults, so the equality below has to come from the file.
    advice::SizeAdviceParameters values{};
    Palette().ReadSizeAdviceParameters(values);
    EXPECT_EQ(values, advice::DefaultSizeAdviceParameters());
}

TEST_F(DuctSizeAdviceTest, TheProgramReceivesTheArgumentVectorAndOnlyItsEnvironment)
{
    WriteBytes(AdviceDir() / "DuctSizePara.txt",
               "9.81|0.0002|1.2|0.0000156|0.1|0.00001|0.00001|0|9\n"
               "10|0.5|2|3|4|5|6|7.25|100\n");
    struct Case {
        const wchar_t* division;
        std::vector<std::string> values;
        int result;
    };
    // A round duct takes values 1 to 9 behind -m, a rectangular one values 10 to 18 behind -k.
    // Whole numbers get a decimal: the file's 10 arrives as 10.0 and its 0 as 0.0, while 0.00001
    // stays without an exponent. The same answer gives result 0 for round and 1 for rectangular,
    // by the division and not by the sizes in it.
    const Case cases[] = {
        {L"丸ダクト",
         {"-m", "9.81", "0.0002", "1.2", "0.0000156", "0.1", "0.00001", "0.00001", "0.0", "9.0"},
         0},
        {L"角ダクト", {"-k", "10.0", "0.5", "2.0", "3.0", "4.0", "5.0", "6.0", "7.25", "100.0"}, 1},
        {L"幹線",
         {"-m", "9.81", "0.0002", "1.2", "0.0000156", "0.1", "0.00001", "0.00001", "0.0", "9.0"},
         0},  // a bus duct's division too is round
    };
    InstallProgram("answer\n500,300,250,A,B\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.division));
        Palette().m_strDivision = c.division;
        EXPECT_EQ(Request().result, c.result);
        std::vector<std::string> expected = c.values;
        expected.push_back("-f");
        expected.push_back(ResultFile().string());
        EXPECT_EQ(LinesOf(AdviceDir() / "KRV-args.txt"), expected);
        EXPECT_EQ(LinesOf(AdviceDir() / "KRV-env.txt"), std::vector<std::string>{"LANG=C.UTF-8"});
    }
}

TEST_F(DuctSizeAdviceTest, ARectangularAnswerSetsWidthAndHeightAndHoldsItsTexts)
{
    HoldEarlierValues();
    InstallProgram("answer\n500,300,0,A,B\n");
    const Advice a = Request();
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.width, L"500");
    EXPECT_EQ(a.height, L"300");
    EXPECT_EQ(a.diameter, L"0");
    EXPECT_EQ(a.s100, L"A");
    EXPECT_EQ(a.s117, L"B");
    (void)TakePostedCommands();
    ClickAdvice();
    // The lists' size-text clean-up runs as if they had lost the focus, W first.
    const unsigned focusLost = host::notify::kComboKillFocus;
    EXPECT_EQ(TakePostedCommands(),
              (std::vector<std::pair<unsigned, unsigned>>{{ids::kWidthList, focusLost},
                                                          {ids::kHeightList, focusLost}}));
    EXPECT_EQ(Palette().m_strSizeW, L"500");
    EXPECT_EQ(Palette().m_strSizeH, L"300");
    EXPECT_EQ(Palette().m_strSizeD, L"150") << "D is left as it was";
    EXPECT_EQ(SelectedText(ids::kWidthList), L"500");
    EXPECT_EQ(SelectedText(ids::kHeightList), L"300");
    EXPECT_EQ(duct::DuctEngine().advisedS100Text, L"A");
    EXPECT_EQ(duct::DuctEngine().advisedS117Text, L"B");
    EXPECT_EQ(DuctCore_GetEquipWidth(), 500.0);
    EXPECT_EQ(DuctCore_GetEquipHeight(), 300.0);
    // The engine takes the answer's D of 0 in place of the held 700, although the palette keeps
    // its 150.
    EXPECT_EQ(DuctCore_GetEquipDiameter(), 0.0);
}

TEST_F(DuctSizeAdviceTest, ARoundAnswerSetsTheDiameter)
{
    HoldEarlierValues();
    Palette().m_strDivision = L"丸ダクト";
    // W and H are 0 in this answer, yet the palette keeps its 400 for W: with a round division
    // just D is taken over.
    InstallProgram("answer\n0,0,250,C,D\n");
    (void)TakePostedCommands();
    ClickAdvice();
    EXPECT_EQ(TakePostedCommands(), (std::vector<std::pair<unsigned, unsigned>>{
                                        {ids::kDiameterList, host::notify::kComboKillFocus}}));
    EXPECT_EQ(Palette().m_strSizeD, L"250");
    EXPECT_EQ(SelectedText(ids::kDiameterList), L"250");
    EXPECT_EQ(Palette().m_strSizeW, L"400");
    EXPECT_EQ(duct::DuctEngine().advisedS117Text, L"D");
    EXPECT_EQ(DuctCore_GetEquipDiameter(), 250.0);
}

TEST_F(DuctSizeAdviceTest, WithoutAProgramInTheAdviceFolderTheAdviceIsRefused)
{
    const fs::path elsewhere = Root() / "elsewhere";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Each case leaves one reason for the refusal. The path through .. leads back to the same
    // folder, with a working program in it, so it is the .. itself that is refused; likewise the
    // link points to a program that would run, and the folder name is cleared while the program is
    // in place.
    const Case cases[] = {
        {"no program", [] {}},
        {"a link to a program outside the folder",
         [&] {
             InstallProgram(elsewhere, "answer\n500,300,0,A,B\n");
             fs::create_symlink(elsewhere / "KRV.exe", AdviceDir() / "KRV.exe");
         }},
        {"an advice folder through \"..\"",
         [&] {
             InstallProgram("answer\n500,300,0,A,B\n");
             Palette().m_strAdviceFolder = L"C:\\kx\\System\\Custom\\..\\Custom\\advice";
         }},
        {"no advice folder (not the RVM variant)",
         [&] {
             InstallProgram("answer\n500,300,0,A,B\n");
             Palette().m_strAdviceFolder.clear();
         }},
        {"a program that cannot be started",
         [&] { WriteBytes(AdviceDir() / "KRV.exe", "not a program"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the folders, so both are emptied and the folder name is put back before
        // arrange(); otherwise the program of one case would be found by the next.
        fs::remove_all(AdviceDir());
        fs::remove_all(elsewhere);
        fs::create_directories(AdviceDir());
        Palette().m_strAdviceFolder = L"C:\\kx\\System\\Custom\\advice";
        c.arrange();
        HoldEarlierValues();
        const Advice a = Request();
        EXPECT_EQ(a.result, -1);
        ExpectNoOutputs(a);
        EXPECT_FALSE(fs::exists(AdviceDir() / "KRV-args.txt")) << "the program ran";
        EXPECT_FALSE(fs::exists(elsewhere / "KRV-args.txt")) << "the program ran";
        (void)TakePostedCommands();
        ClickAdvice();
        ExpectEarlierSizesAndResetEngine();
        EXPECT_TRUE(TakePostedCommands().empty());
    }
}

TEST_F(DuctSizeAdviceTest, AnEarlierAnswerIsRemovedSoNoAnswerGivesZero)
{
    const fs::path outside = Root() / "outside.txt";
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"an earlier answer", [&] { WriteBytes(ResultFile(), "900,900,900,old,old\n"); }},
        {"a link to a file elsewhere",
         [&] {
             WriteBytes(outside, "900,900,900,old,old\n");
             fs::create_symlink(outside, ResultFile());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstallProgram("silent\n");
        c.arrange();
        HoldEarlierValues();
        const Advice a = Request();
        // 0 is also the result of a round answer; here the empty outputs show that there was none.
        EXPECT_EQ(a.result, 0);
        ExpectNoOutputs(a);
        // symlink_status looks at the link itself. fs::exists would follow it and take a link
        // whose target is gone for no file at all.
        EXPECT_EQ(fs::symlink_status(ResultFile()).type(), fs::file_type::not_found);
        ClickAdvice();
        ExpectEarlierSizesAndResetEngine();
    }
    EXPECT_EQ(LinesOf(outside), std::vector<std::string>{"900,900,900,old,old"})
        << "only the link went";
}

TEST_F(DuctSizeAdviceTest, AHangingProgramIsEndedAtTheTimeLimit)
{
    // One second instead of the default 30 keeps the test short: Request() and the click each wait
    // for the limit once.
    WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=1\n");
    // Stops here if the setting was not taken, before the program hangs for the longer limit.
    ASSERT_EQ(advice::SizeAdviceTimeLimit(), std::chrono::seconds{1});
    InstallProgram("hang\n");
    HoldEarlierValues();
    const Advice a = Request();
    EXPECT_EQ(a.result, -1);
    ExpectNoOutputs(a);
    EXPECT_TRUE(fs::exists(AdviceDir() / "KRV-args.txt")) << "it was started";
    ClickAdvice();
    ExpectEarlierSizesAndResetEngine();
}

TEST_F(DuctSizeAdviceTest, TheTimeLimitComesFromTheSettings)
{
    struct Case {
        const char* config;
        int seconds;
    };
    // A value that is missing, zero, negative or not a number gives the default of 30 seconds; a
    // larger one is held at 600, as the 86400 shows.
    const Case cases[] = {
        {"", 30},
        {"[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=5\n", 5},
        {"[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=0\n", 30},
        {"[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=-3\n", 30},
        {"[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=long\n", 30},
        {"[環境設定]\nｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数=86400\n", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        WriteBytes(SystemDir() / "KxConfig.ini", c.config);
        // The file is rewritten under the same name for each case, so content cached from the case
        // before must not be read again.
        host::ClearFileCache();
        EXPECT_EQ(advice::SizeAdviceTimeLimit(), std::chrono::seconds{c.seconds});
    }
}

TEST_F(DuctSizeAdviceTest, TheAnswerIsReadStrictly)
{
    // Exactly the permitted length. With one more character, y, the text is dropped whole and not
    // cut to length.
    const std::wstring longText(advice::kLongestAdvisedText, L'x');
    struct Case {
        std::string file;
        bool read;
        std::vector<std::wstring> fields;  // W, H, D, S100, S117
    };
    // A field that is refused becomes empty, but keeps its place and does not spoil the rest:
    // -5,1e3,abc,A,B still gives both texts. Sizes go up to 100000 inclusive, so 100001 is
    // dropped, and a decimal point needs digits on both sides, so .5 and 5. are dropped too.
    // \U+007C is the written code of the bar and is refused like the bar itself. A file over the
    // size limit is refused whole.
    const Case cases[] = {
        {"500,300,0,A,B\n", true, {L"500", L"300", L"0", L"A", L"B"}},
        {"500\n300\n", true, {L"500", L"300", L"", L"", L""}},  // fields of all lines, in order
        {"500,300,0,A,B,extra\n", true, {L"500", L"300", L"0", L"A", L"B"}},
        {"500.5, 300 ,,風量,流速\n", true, {L"500.5", L"300", L"", L"風量", L"流速"}},
        // Sizes: plain bounded decimal numbers only.
        {"-5,1e3,abc,A,B\n", true, {L"", L"", L"", L"A", L"B"}},
        {"100000,100001,0x10,A,B\n", true, {L"100000", L"", L"", L"A", L"B"}},
        {"1234567890123,.5,5.,A,B\n", true, {L"", L"", L"", L"A", L"B"}},
        // Texts: nothing that splits or breaks an attribute record.
        {"500,300,0,A|x,B\n", true, {L"500", L"300", L"0", L"", L"B"}},
        {"500,300,0,A\\U+007Cx,B\n", true, {L"500", L"300", L"0", L"", L"B"}},
        {"500,300,0,A\tx,B\x7f\n", true, {L"500", L"300", L"0", L"", L""}},
        {"500,300,0," + host::ToUtf8(longText) + "," + host::ToUtf8(longText) + "y\n",
         true,
         {L"500", L"300", L"0", longText, L""}},
        // No answer.
        {"", false, {L"", L"", L"", L"", L""}},
        {"\n# only a comment\n", false, {L"", L"", L"", L"", L""}},
        {std::string(advice::kLargestAdviceResultBytes + 1, '5'), false, {L"", L"", L"", L"", L""}},
    };
    const fs::path file = AdviceDir() / "answer.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.substr(0, 60));
        WriteBytes(file, c.file);
        const advice::SizeAdviceAnswer answer = advice::ReadSizeAdviceResult(file);
        EXPECT_EQ(answer.read, c.read);
        EXPECT_EQ((std::vector<std::wstring>{answer.width, answer.height, answer.diameter,
                                             answer.s100, answer.s117}),
                  c.fields);
    }
    // Not a plain file: a folder, a link, nothing.
    fs::remove(file);
    EXPECT_FALSE(advice::ReadSizeAdviceResult(file).read);
    fs::create_directories(file);
    EXPECT_FALSE(advice::ReadSizeAdviceResult(file).read);
    fs::remove(file);
    WriteBytes(Root() / "target.txt", "500,300,0,A,B\n");
    // The target holds a well-formed answer, so being a link is the one reason left to refuse it.
    fs::create_symlink(Root() / "target.txt", file);
    EXPECT_FALSE(advice::ReadSizeAdviceResult(file).read);
}

TEST_F(DuctSizeAdviceTest, ABarInAnAnsweredTextNeverReachesTheRecords)
{
    HoldEarlierValues();
    // Commas separate the fields, so the whole of S100|x|S117 is one text and is refused as one,
    // while B is still taken.
    InstallProgram("answer\n500,300,0,S100|x|S117,B\n");
    const Advice a = Request();
    EXPECT_EQ(a.result, 1);
    EXPECT_TRUE(a.s100.empty());
    ClickAdvice();
    EXPECT_TRUE(duct::DuctEngine().advisedS100Text.empty());
    EXPECT_EQ(duct::DuctEngine().advisedS117Text, L"B");
    EXPECT_EQ(Palette().m_strSizeW, L"500") << "the rest of the answer is taken";
}

}  // namespace
}  // namespace tarvo::testing
