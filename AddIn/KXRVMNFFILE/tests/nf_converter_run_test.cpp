// The converter run with the test converter installed in the NF folder: the order of the runs,
// their argument vectors (names with blanks and quotes arrive whole), the progress texts, and
// every way a run fails: no program, a program outside the folder, a non-zero exit, a program
// that never ends.
#include "AddIn/KXRVMNFFILE/run/nf_converter_run.h"
#include "AddIn/KXRVMNFFILE/run/nf_folder.h"
#include "AddIn/KXRVMNFFILE/services/nf_shared_texts.h"
#include "AddIn/KXRVMNFFILE/tests/nf_drawing_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace nf_converter_run_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Gives each test an NF folder of its own inside the copied installation. The tests put the stub
// program there and judge a run by what the stub leaves behind: its call record and its output
// files.
class NfConverterRun : public nf_test::NfSettingsFixture {
protected:
    void SetUp() override
    {
        NfSettingsFixture::SetUp();
        UseSystemFolder(SystemFolder());
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The shared texts belong to the process; without the reset, a later test would still see
        // this test's system folder.
        kxrvmnf::ResetSharedTexts();
        NfSettingsFixture::TearDown();
    }
    // Makes folder the system folder and remembers the NF folder under it. The shared text has to
    // be set first, because the two calls after it work from that text. Calling it again moves the
    // test to another folder.
    void UseSystemFolder(const fs::path& folder)
    {
        kxrvmnf::Shared().systemFolder = host::PathToText(folder);
        ASSERT_TRUE(kxrvmnf::EnsureNfFolder());
        m_nf = kxrvmnf::NfFolderPath();
    }
    // Puts the stub in place under the converter's name together with its orders. An empty control
    // text makes the stub end with code 0. An existing program is overwritten, so a loop can
    // install it again for each case.
    void InstallConverter(const std::string& control = "")
    {
        fs::copy_file(KX_NF_CONVERTER_STUB, m_nf / "Adds01.exe",
                      fs::copy_options::overwrite_existing);
        // The temporary stream closes at the end of this statement, so the orders are complete on
        // disk before a run can read them.
        std::ofstream(m_nf / "converter_control.txt") << control;
    }
    // The recorded runs, one argument vector each.
    std::vector<std::vector<std::string>> Calls() const
    {
        // When no record file exists the first read fails and the list stays empty, so an empty
        // result means that no run got as far as recording itself.
        std::vector<std::vector<std::string>> calls;
        std::ifstream in(m_nf / "converter_calls.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> arguments;
            std::istringstream fields(line);
            // The stub separates arguments with tabs, so blanks inside an argument do not split it
            // here.
            for (std::string field; std::getline(fields, field, '\t');)
                arguments.push_back(field);
            calls.push_back(arguments);
        }
        return calls;
    }
    // Picks the lines that open a progress display and leaves out those that report its end, in
    // the order they were written.
    std::vector<std::wstring> ProgressStarts() const
    {
        std::vector<std::wstring> starts;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.starts_with(L"progress \"") && line.find(L"ended at") == std::wstring::npos)
                starts.push_back(line);
        return starts;
    }

    fs::path m_nf;
};

TEST_F(NfConverterRun, AnEmptyListStartsNothingAndSucceeds)
{
    InstallConverter();
    // The program is installed although nothing should run, so success cannot be confused with the
    // outcome for a missing program.
    EXPECT_TRUE(kxrvmnf::RunNfConverter(1, {}, 5s));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(ProgressStarts().empty());
}

TEST_F(NfConverterRun, ThreeFilesRunInOrderWithProgressCountingFromZero)
{
    InstallConverter();
    EXPECT_TRUE(kxrvmnf::RunNfConverter(5, {L"A_KANN.csv", L"B_KANN.csv", L"C_KANN.csv"}, 5s));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 3u);
    // Index 0 holds the category's keyword, 1 the input path and 2 the output path.
    EXPECT_EQ(calls[0][1], (m_nf / "A_KANN.csv").string());
    EXPECT_EQ(calls[2][1], (m_nf / "C_KANN.csv").string());
    EXPECT_TRUE(fs::exists(m_nf / "[Convert]B_KANN.csv"));
    // The first number counts the files already done: the first of three runs shows 0/3 and the
    // last 2/3, so 3/3 does not appear.
    EXPECT_EQ(ProgressStarts(),
              (std::vector<std::wstring>{L"progress \"NFﾌｧｲﾙｺﾝﾊﾞｰﾄ中...[0/3]\" 0..3",
                                         L"progress \"NFﾌｧｲﾙｺﾝﾊﾞｰﾄ中...[1/3]\" 0..3",
                                         L"progress \"NFﾌｧｲﾙｺﾝﾊﾞｰﾄ中...[2/3]\" 0..3"}));
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(NfConverterRun, ASecondStartFailingLeavesTheFirstConvertedAndTheThirdNotStarted)
{
    // The first run removes the program, so the second cannot start.
    InstallConverter("remove-self");
    EXPECT_FALSE(kxrvmnf::RunNfConverter(2, {L"A.csv", L"B.csv", L"C.csv"}, 5s));
    // The stub records itself before it deletes its program, so A.csv leaves one line and the
    // failed start of B.csv leaves none.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_TRUE(fs::exists(m_nf / "[Convert]A.csv"));
    EXPECT_FALSE(fs::exists(m_nf / "[Convert]C.csv"));
    EXPECT_FALSE(host::StatusProgress().IsShown());
}

TEST_F(NfConverterRun, TheArgumentsAreKeywordInputAndOutputWithBlanksAndQuotesLiteral)
{
    // Blanks, both kinds of quotes and $(x) would be split or replaced by a shell; the exact
    // comparison below passes only if the path reaches the program untouched.
    const fs::path odd = Folder() / "Sys tem \"q\" 'a' $(x)";
    fs::create_directories(odd / "Custom");
    UseSystemFolder(odd);
    InstallConverter();
    EXPECT_TRUE(kxrvmnf::RunNfConverter(1, {L"X.csv"}, 5s));
    const auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<std::string>{"DUCT", (m_nf / "X.csv").string(),
                                                  (m_nf / "[Convert]X.csv").string()}));
    EXPECT_TRUE(calls[0][1].find("Sys tem \"q\" 'a' $(x)") != std::string::npos);
}

TEST_F(NfConverterRun, EveryFailingRunEndsTheLoopWithFalse)
{
    struct Case {
        const char* what;
        std::string control;
        // The hanging case gets 300 ms because it waits out its whole limit; 5 s is ample for a
        // program that ends by itself.
        std::chrono::milliseconds limit;
    };
    const Case cases[] = {
        {"a non-zero exit", "exit 3", 5000ms},
        {"a program that does not end within the limit", "hang", 300ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stub appends to its record, so without the removal the second case would count 2
        // calls instead of 1.
        fs::remove(m_nf / "converter_calls.txt");
        InstallConverter(c.control);
        EXPECT_FALSE(kxrvmnf::RunNfConverter(3, {L"A.csv", L"B.csv"}, c.limit));
        // One call means B.csv was not tried after A.csv failed. The hanging run is counted as
        // well, since the stub records its arguments before it reads its orders.
        EXPECT_EQ(Calls().size(), 1u);
    }
}

TEST_F(NfConverterRun, NoProgramOrOneLeadingOutOfTheFolderIsNotStarted)
{
    // InstallConverter has not been called here, so this is the case of a missing program.
    EXPECT_FALSE(kxrvmnf::RunNfConverter(1, {L"A.csv"}, 5s));
    // A link in the NF folder to a program elsewhere is refused.
    const fs::path elsewhere = Folder() / "elsewhere";
    fs::create_directories(elsewhere);
    fs::copy_file(KX_NF_CONVERTER_STUB, elsewhere / "Adds01.exe");
    // The link has the right name in the right folder; only following it to its target shows that
    // the program lies outside.
    fs::create_symlink(elsewhere / "Adds01.exe", m_nf / "Adds01.exe");
    EXPECT_FALSE(kxrvmnf::RunNfConverter(1, {L"A.csv"}, 5s));
    // Both places are checked because the stub writes beside its resolved path: had it been
    // started through the link, the record would be in elsewhere.
    EXPECT_FALSE(fs::exists(elsewhere / "converter_calls.txt"));
    EXPECT_FALSE(fs::exists(m_nf / "converter_calls.txt"));
}

TEST_F(NfConverterRun, ANameThatIsNotOneFileOfTheFolderIsNotHandedOver)
{
    InstallConverter();
    // The stub is installed and would run, so the refusal comes from the name, which climbs out of
    // the folder.
    EXPECT_FALSE(kxrvmnf::RunNfConverter(1, {L"../A.csv"}, 5s));
    EXPECT_TRUE(Calls().empty());
}

TEST_F(NfConverterRun, KeywordsByCategory)
{
    // The index is the category. Entries 0 and 10 lie just outside the range 1 to 9 and give an
    // empty keyword.
    const wchar_t* const keywords[] = {L"",     L"DUCT", L"SUPT", L"PIPE", L"UMEK", L"KANN",
                                       L"TURI", L"KIKI", L"KEIS", L"GDAI", L""};
    for (int category = 0; category <= 10; ++category)
        EXPECT_EQ(kxrvmnf::ConverterKeyword(category), keywords[category]) << category;
}

TEST_F(NfConverterRun, TheTimeLimitComesFromKxConfigInSeconds)
{
    struct Case {
        const wchar_t* value;  // null: no key
        std::chrono::milliseconds limit;
    };
    // A whole positive number is taken as seconds, so 30 gives 30 s. Text, zero and a negative
    // number fall back to 600 s, the same as a missing key.
    const Case cases[] = {
        {nullptr, 600s}, {L"30", 30s}, {L"abc", 600s}, {L"0", 600s}, {L"-5", 600s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? host::ToUtf8(c.value) : "no key");
        (void)KxComn_writeConfig(L"ＮＦファイル", kxrvmnf::kConverterTimeLimitKey, c.value,
                                 L"KxConfig.ini");
        EXPECT_EQ(kxrvmnf::ConverterTimeLimit(), c.limit);
    }
}

}  // namespace nf_converter_run_test
