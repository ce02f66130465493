// Link information files: look-up by key, merging saves with their backup, refused pairs, escapes
// of characters CP932 lacks, and saves that fail between their steps without losing anything.
#include "kxcomn/data/link_info.h"

#include "kxcomn/data/detail/link_info_save.h"
#include "kxcomn/data/resources.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using host::StringList;
using kxcomn::detail::LinkInfoSaveStep;

// Saves and looks up pairs in real files and compares the stored bytes, so line ends, encoding and
// the order of pairs are all pinned down. Save and Get wrap the two exported functions for the
// fixture's LinkInfo.lif, while WriteBytes plants content that a save did not produce. Tests also
// look at the names left in the folder, which show the backup and any stray temporary file, and at
// the message boxes recorded in the transcript. The save hook, the UI language and the transcript
// outlive a single test, so SetUp and TearDown put them in a known state.
std::string ReadBytes(const fs::path& path)
{
    // Binary, since text mode on Windows would turn \r\n into \n and hide the line ends being
    // compared. A missing file reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the next call reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Text as the file holds it: CP932.
std::string Cp932(std::wstring_view text)
{
    return host::Encode(text, host::TextEncoding::Cp932).ValueOr({});
}

std::set<std::string> NamesIn(const fs::path& folder)
{
    // A set, because directory_iterator gives entries in no specified order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class LinkInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "link_info" / info->name();
        // Files left by an earlier run would otherwise count as an old file to merge with and back
        // up.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        // Fixed before the resources are set, as message texts are compared word for word.
        host::SetUiLanguageId(1041);
        KxComn_SetResource();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Cleared here too, because a failed ASSERT can leave a test while its hook is still set.
        kxcomn::detail::SetLinkInfoSaveHook(nullptr);
        host::SetUiLanguageId(std::nullopt);
    }

    fs::path File() const { return m_folder / "LinkInfo.lif"; }
    fs::path Backup() const { return m_folder / "LinkInfo.bak"; }
    std::wstring PathText() const { return host::PathToText(File()); }

    bool Save(const StringList& keys, const StringList& values) const
    {
        return KxComn_SaveLinkInfo(PathText().c_str(), keys, values);
    }
    StringList Get(const StringList& keys) const
    {
        StringList values;
        EXPECT_TRUE(KxComn_GetLinkInfo(PathText().c_str(), keys, values));
        return values;
    }

    static std::size_t MessageBoxCount() { return host::Transcript::Get().MessageBoxes().size(); }

    fs::path m_folder;
};

TEST_F(LinkInfoTest, ARepeatedKeyCountsTheFirstTime)
{
    ASSERT_TRUE(Save({L"A", L"B", L"A"}, {L"1", L"2", L"3"}));
    EXPECT_EQ(ReadBytes(File()), "A|1\r\nB|2\r\n");
    EXPECT_FALSE(fs::exists(Backup())) << "nothing to back up";
    EXPECT_EQ(NamesIn(m_folder), (std::set<std::string>{"LinkInfo.lif"})) << "no temporary left";
}

TEST_F(LinkInfoTest, SavingReplacesValuesInPlaceAppendsNewKeysAndBacksUpTheOldFile)
{
    const std::string old = Cp932(L"A|1\r\nキー|3\r\n");
    WriteBytes(File(), old);
    // A takes 5 on its own line, キー is not in the call and stays, and D and E follow in the order
    // given.
    ASSERT_TRUE(Save({L"D", L"A", L"E"}, {L"4", L"5", L"値"}));
    EXPECT_EQ(ReadBytes(File()), Cp932(L"A|5\r\nキー|3\r\nD|4\r\nE|値\r\n"));
    EXPECT_EQ(ReadBytes(Backup()), old);
    EXPECT_EQ(Get({L"キー", L"E", L"A"}), (StringList{L"3", L"値", L"5"}));
    EXPECT_EQ(MessageBoxCount(), 0u);
}

TEST_F(LinkInfoTest, LookUpGivesOneValuePerKeyAppended)
{
    WriteBytes(File(), "A|1\nB|2|extra\n\n#C|3\nC  |4  \n");
    StringList values{L"kept"};
    // Each key adds one value, an empty one if it is not found, so the answers line up with the
    // keys after the entry already there. The third field of B is ignored, and #C finds nothing
    // because its line is a comment.
    ASSERT_TRUE(KxComn_GetLinkInfo(PathText().c_str(), {L"X", L"A", L"B", L"C", L"#C"}, values));
    EXPECT_EQ(values, (StringList{L"kept", L"", L"1", L"2", L"4", L""}))
        << "comments skipped, trailing blanks of fields cut";
}

TEST_F(LinkInfoTest, LookUpFailsWithoutDataAndAppendsNothing)
{
    struct Case {
        const char* what;
        const char* bytes;  // null: no file
    };
    // In the last case reading stops at END, so the pair after it does not count as data.
    const Case cases[] = {{"no file", nullptr},
                          {"empty", ""},
                          {"comments only", "#A|1\n\n"},
                          {"END first", "END\nA|1\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts without a file; removing one that is not there is no error.
        fs::remove(File());
        if (c.bytes != nullptr)
            WriteBytes(File(), c.bytes);
        StringList values{L"kept"};
        EXPECT_FALSE(KxComn_GetLinkInfo(PathText().c_str(), {L"A"}, values));
        EXPECT_EQ(values, StringList{L"kept"});
    }
    StringList values;
    EXPECT_FALSE(KxComn_GetLinkInfo(nullptr, {L"A"}, values));
}

TEST_F(LinkInfoTest, AKeyWithALineFeedTakesTwoLinesAndIsFoundAgain)
{
    const std::wstring key = L"系統\n機器";
    ASSERT_TRUE(Save({key, L"A"}, {L"v1", L"1"}));
    // The line feed in the key becomes a line break, so the first line has no bar and the pair
    // ends on the second. Neither half is a key by itself, as the look-up below shows.
    EXPECT_EQ(ReadBytes(File()), Cp932(L"系統\r\n機器|v1\r\nA|1\r\n"));
    EXPECT_EQ(Get({key, L"機器", L"系統"}), (StringList{L"v1", L"", L""}));

    ASSERT_TRUE(Save({key}, {L"v2"}));
    EXPECT_EQ(ReadBytes(File()), Cp932(L"系統\r\n機器|v2\r\nA|1\r\n")) << "replaced in place";
    EXPECT_EQ(Get({key}), StringList{L"v2"});
}

TEST_F(LinkInfoTest, AnEmptyKeyIsAKeyLikeAnyOther)
{
    ASSERT_TRUE(Save({L"", L"A"}, {L"e", L"1"}));
    // Replaces the line that starts with the bar; had the empty key not been matched, a second
    // such line would follow.
    ASSERT_TRUE(Save({L""}, {L"f"}));
    EXPECT_EQ(ReadBytes(File()), "|f\r\nA|1\r\n");
    EXPECT_EQ(Get({L"A", L""}), (StringList{L"1", L"f"}));
}

TEST_F(LinkInfoTest, AFirstKeyLineAtTheEndOfTheOldFileIsDropped)
{
    // A line without a bar is the first half of a two-line key. Left in place, it would join the
    // appended B|2 into a key of two lines, and B would not be found.
    WriteBytes(File(), "A|1\r\n  orphan  \r\n");
    ASSERT_TRUE(Save({L"B"}, {L"2"}));
    EXPECT_EQ(ReadBytes(File()), "A|1\r\nB|2\r\n");
}

TEST_F(LinkInfoTest, PairsThatWouldNotReadBackAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        std::wstring key;
        std::wstring value;
    };
    // Each entry would come back changed or not at all: a bar splits fields, blanks at the end of
    // a field are cut, # lines are skipped, and a key has room for one line feed. The lower-case
    // "end" shows that the END check ignores case.
    const Case cases[] = {
        {"bar in key", L"a|b", L"1"},
        {"bar in value", L"a", L"1|2"},
        {"line feed in value", L"a", L"1\n2"},
        {"carriage return in key", L"a\rb", L"1"},
        {"two line feeds", L"a\nb\nc", L"1"},
        {"line feed first", L"\na", L"1"},
        {"line feed last", L"a\n", L"1"},
        {"blank before key", L" a", L"1"},
        {"blank after first line", L"a \nb", L"1"},
        {"comment key", L"#a", L"1"},
        {"comment second line", L"a\n#b", L"1"},
        {"END alone", L"end\nb", L"1"},
    };
    const std::string old = "A|1\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(File(), old);
        fs::remove(Backup());
        // The good pair for A goes in with the bad one. The file must still say A|1, so one bad
        // pair refuses the whole save, and before a backup is made.
        EXPECT_FALSE(Save({L"A", c.key}, {L"2", c.value}));
        EXPECT_EQ(ReadBytes(File()), old);
        EXPECT_FALSE(fs::exists(Backup()));
    }
    EXPECT_FALSE(Save({L"A", L"B"}, {L"1"})) << "lists of different lengths";
    EXPECT_FALSE(KxComn_SaveLinkInfo(nullptr, {L"A"}, {L"1"}));
    EXPECT_EQ(ReadBytes(File()), old);
    EXPECT_EQ(MessageBoxCount(), 0u) << "bad input is logged, not shown";
}

TEST_F(LinkInfoTest, CharactersCp932LacksAreEscapedAndReadBack)
{
    const std::wstring key = L"café";
    const std::wstring value =
        L"\U0001F600 C:\\U+0041";  // and a backslash that looks like an escape
    ASSERT_TRUE(Save({key}, {value}));
    // é becomes \U+00E9, and the emoji, U+1F600, is written as its surrogate pair D83D and DE00.
    // The backslash before U+0041 is itself escaped as \U+005C; otherwise reading would turn that
    // text into the letter A.
    EXPECT_EQ(ReadBytes(File()), "caf\\U+00E9|\\U+D83D\\U+DE00 C:\\U+005CU+0041\r\n");
    EXPECT_EQ(Get({key}), StringList{value});

    ASSERT_TRUE(Save({key, L"B"}, {L"2", L"3"}));
    EXPECT_EQ(ReadBytes(File()), "caf\\U+00E9|2\r\nB|3\r\n") << "an escaped key is matched";
}

TEST_F(LinkInfoTest, AnOldUtf8FileIsRewrittenInCp932WithoutLosingCharacters)
{
    WriteBytes(File(), host::ToUtf8(L"über|1\n配管|2\n"));
    ASSERT_TRUE(Save({L"B"}, {L"3"}));
    // Lines the save did not touch are converted as well: ü is escaped, 配管 changes encoding and \n
    // becomes \r\n.
    EXPECT_EQ(ReadBytes(File()), Cp932(L"\\U+00FCber|1\r\n配管|2\r\nB|3\r\n"));
    EXPECT_EQ(Get({L"über", L"配管"}), (StringList{L"1", L"2"}));
}

TEST_F(LinkInfoTest, TheBackupReplacesOnlyTheExtensionOfTheFileName)
{
    const fs::path folder = m_folder / "v1.2";
    fs::create_directories(folder);
    // "links" has no extension to replace, and for "old.bak" replacing it would give the file's
    // own name, so in both cases .bak is added: links.bak and old.bak.bak.
    for (const char* name : {"links", "old.bak"}) {
        SCOPED_TRACE(name);
        const std::wstring path = host::PathToText(folder / name);
        // The first save finds nothing to back up; the second one makes the backup holding A|1.
        ASSERT_TRUE(KxComn_SaveLinkInfo(path.c_str(), {L"A"}, {L"1"}));
        ASSERT_TRUE(KxComn_SaveLinkInfo(path.c_str(), {L"A"}, {L"2"}));
        EXPECT_EQ(ReadBytes(folder / (std::string(name) + ".bak")), "A|1\r\n");
    }
    EXPECT_FALSE(fs::exists(m_folder / "v1.bak")) << "a dot in a folder name is no extension";
}

TEST_F(LinkInfoTest, WindowsPathsUnderTheHostRootWork)
{
    const fs::path folder = host::HostRoot() / "drive-c" / "Links";
    // This folder lies outside the one SetUp empties, so it is cleared here. It is created as
    // "Links" but addressed as "links", so the path must be matched without regard to case.
    fs::remove_all(folder);
    fs::create_directories(folder);
    ASSERT_TRUE(KxComn_SaveLinkInfo(L"C:\\links\\LinkInfo.lif", {L"A"}, {L"1"}));
    ASSERT_TRUE(KxComn_SaveLinkInfo(L"C:\\links\\LinkInfo.lif", {L"A"}, {L"2"}));
    EXPECT_EQ(ReadBytes(folder / "LinkInfo.lif"), "A|2\r\n");
    EXPECT_EQ(ReadBytes(folder / "LinkInfo.bak"), "A|1\r\n");
}

// A failure between the steps keeps the previous content whole in place and in the backup;
// the next save then puts the merged content in place.
TEST_F(LinkInfoTest, AFailureBetweenTheStepsLosesNothing)
{
    const LinkInfoSaveStep steps[] = {LinkInfoSaveStep::BackedUp,
                                      LinkInfoSaveStep::TemporaryWritten};
    // Static, so that the lambda below can read it without a capture.
    static LinkInfoSaveStep failAt;
    for (const LinkInfoSaveStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        const std::string old = "A|1\r\nC|3\r\n";
        WriteBytes(File(), old);
        // Different from the old content, so the check further down proves that the backup was
        // rewritten before the failure.
        WriteBytes(Backup(), "an older backup");
        host::Transcript::Get().Clear();
        failAt = step;
        // Returning false at the chosen step makes the save fail there; other steps go on.
        kxcomn::detail::SetLinkInfoSaveHook([](LinkInfoSaveStep s) { return s != failAt; });

        EXPECT_FALSE(Save({L"B", L"A"}, {L"2", L"5"}));
        EXPECT_EQ(ReadBytes(File()), old);
        EXPECT_EQ(ReadBytes(Backup()), old);
        EXPECT_EQ(NamesIn(m_folder), (std::set<std::string>{"LinkInfo.bak", "LinkInfo.lif"}))
            << "the temporary file is gone";
        ASSERT_EQ(MessageBoxCount(), 1u);
        EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text,
                  L"ファイルの保存に失敗しました。(31)");

        // The same call now succeeds from what the failure left: A changes in place, C stays and B
        // is appended, although B was given first.
        kxcomn::detail::SetLinkInfoSaveHook(nullptr);
        ASSERT_TRUE(Save({L"B", L"A"}, {L"2", L"5"}));
        EXPECT_EQ(ReadBytes(File()), "A|5\r\nC|3\r\nB|2\r\n");
        EXPECT_EQ(ReadBytes(Backup()), old);
    }
}

TEST_F(LinkInfoTest, AFolderThatDoesNotExistIsReportedWithItsErrorNumber)
{
    const std::wstring path = host::PathToText(m_folder / "missing" / "LinkInfo.lif");
    // The missing folder is not created. The message ends in 3, where the failures forced by the
    // hook gave 31, so the number follows the cause.
    EXPECT_FALSE(KxComn_SaveLinkInfo(path.c_str(), {L"A"}, {L"1"}));
    ASSERT_EQ(MessageBoxCount(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].text, L"ファイルの保存に失敗しました。(3)");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
}

}  // namespace
