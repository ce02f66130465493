// The project files of both builds read back as an independent reader would: the general build's
// .pr2 trunk lists (round trip, CP932 with "\U+XXXX" escapes, failures keeping the old file), the
// customer build's .tpr patterns and LastProj.ini, and the data lists of the pattern editor.
#include "AddIn/WireBundle/common/files/ansi_escapes.h"
#include "AddIn/WireBundle/common/files/data_lists.h"
#include "AddIn/WireBundle/common/files/pattern_project.h"
#include "AddIn/WireBundle/common/files/trunk_project.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using wirebundle::TrunkRow;

// Every test works in a folder of its own, named after the suite and the test, so files such as
// demo.pr2 in several tests do not meet. The folder stays on disk after the run.
class ProjectFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
        // Removing comes before creating. A demo.tpr left from an earlier run would otherwise lend
        // its old creation date to the first write, and its encoding could carry over too.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    std::wstring Folder() const { return host::PathToText(m_folder); }
    // An unreadable file gives a marker text instead of an empty optional being dereferenced, so a
    // comparison fails with a readable value.
    std::string Bytes(const fs::path& path) const
    {
        auto bytes = host::ReadFileBytes(path);
        return bytes ? *bytes : std::string("<missing>");
    }
    // Binary mode keeps the line ends as given. The stream is a temporary that closes at the end
    // of the statement, so the bytes are on disk before the next call reads them.
    void WriteBytes(const fs::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path m_folder;
};

TEST_F(ProjectFiles, TrunkLinesRoundTripAsTheListShowsThem)
{
    struct Case {
        const char* what;
        const wchar_t* line;
        TrunkRow row;
        const wchar_t* saved;
    };
    // The fourth text of a row holds fields 4 and 5 with the bar between them. "1|IV2.0" has
    // neither, so its detail is a lone "|" and the saved line gets all four bars. In "1|2|3|4|5|6"
    // the detail is "4|5" and the sixth field is dropped, so that line does not come back as it
    // was.
    const Case cases[] = {
        {"five fields", L"1|IV2.0|P-1|5|6", {L"1", L"IV2.0", L"P-1", L"5|6"}, L"1|IV2.0|P-1|5|6"},
        {"two fields", L"1|IV2.0", {L"1", L"IV2.0", L"", L"|"}, L"1|IV2.0|||"},
        {"text after a fifth bar", L"1|2|3|4|5|6", {L"1", L"2", L"3", L"4|5"}, L"1|2|3|4|5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wirebundle::TrunkRowOfLine(c.line), c.row);
        EXPECT_EQ(wirebundle::TrunkLineOfRow(c.row), c.saved);
    }
    EXPECT_EQ(wirebundle::TrunkLineOfRow({L"1", L"IV", L"P", L"7"}), L"1|IV|P|7|")
        << "a detail without a bar is field 4 whole";
}

TEST_F(ProjectFiles, ATrunkProjectIsWrittenInCp932WithEscapesAndReadBack)
{
    // The accented letter has no place in CP932 and must be escaped, while the kanji beside it are
    // stored directly. The second row covers empty fields.
    const std::vector<TrunkRow> rows = {{L"幹線1", L"IV2.0(PF22)", L"盤\x00E9", L"5|6"},
                                        {L"2", L"CV5.5", L"", L"|"}};
    ASSERT_TRUE(wirebundle::WriteTrunkProject(Folder(), L"demo", rows).ok);
    const fs::path file = m_folder / "demo.pr2";
    const auto decoded = host::Decode(Bytes(file));
    // The checks below dereference the result, so a failed decode has to end the test here.
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->encoding, host::TextEncoding::Cp932);
    EXPECT_EQ(decoded->text, L"幹線1|IV2.0(PF22)|盤\\U+00E9|5|6\r\n2|CV5.5|||\r\n")
        << "CR LF line ends, the accented letter escaped";
    std::vector<TrunkRow> read;
    ASSERT_TRUE(wirebundle::LoadTrunkProject(Folder(), L"demo", read).ok);
    // The comparison with the original rows also shows that the escape is turned back into the
    // letter on loading.
    EXPECT_EQ(read, rows);
}

TEST_F(ProjectFiles, AnEmptyListDeletesTheFileAndFailuresKeepTheOldOne)
{
    ASSERT_TRUE(wirebundle::WriteTrunkProject(Folder(), L"demo", {{L"1", L"IV", L"P", L"|"}}).ok);
    const fs::path file = m_folder / "demo.pr2";
    const std::string before = Bytes(file);
    // A folder where the temporary file would go cannot be written (the host keeps to the mode
    // bits, for root too): the old file stays whole.
    fs::permissions(m_folder, fs::perms::owner_read | fs::perms::owner_exec);
    const auto failed = wirebundle::WriteTrunkProject(Folder(), L"demo", {{L"9", L"X", L"", L""}});
    // The rights come back before anything is checked, because the later write, the delete and the
    // next run's clearing of the folder all need them.
    fs::permissions(m_folder, fs::perms::owner_all);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, L"ファイルの書込みに失敗しました。");
    EXPECT_EQ(Bytes(file), before);
    // A folder that does not exist is not created, and its message speaks of opening the file,
    // where the read-only folder above gave the one about writing.
    const auto noFolder =
        wirebundle::WriteTrunkProject(Folder() + L"/missing", L"demo", {{L"1", L"", L"", L""}});
    EXPECT_FALSE(noFolder.ok);
    EXPECT_EQ(noFolder.error, L"ファイルのオープンに失敗しました。");

    // An empty list counts as success although no file remains: a project without rows is stored
    // as no file at all.
    ASSERT_TRUE(wirebundle::WriteTrunkProject(Folder(), L"demo", {}).ok);
    EXPECT_FALSE(fs::exists(file));
    // The list starts with a row so that a failed load that cleared it would be noticed.
    std::vector<TrunkRow> rows = {{L"kept", L"", L"", L""}};
    const auto missing = wirebundle::LoadTrunkProject(Folder(), L"demo", rows);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, L"ﾌﾟﾛｼﾞｪｸﾄﾃﾞｰﾀが取得出来ません。");
    EXPECT_EQ(rows.size(), 1u) << "rows unchanged";
    // An empty folder path has its own message, the same for loading and writing, and differs from
    // the one for a missing file.
    EXPECT_EQ(wirebundle::LoadTrunkProject(L"", L"demo", rows).error,
              L"ﾌﾟﾛｼﾞｪｸﾄの保管場所が不明です。");
    EXPECT_EQ(wirebundle::WriteTrunkProject(L"", L"demo", rows).error,
              L"ﾌﾟﾛｼﾞｪｸﾄの保管場所が不明です。");
}

TEST_F(ProjectFiles, AUtf8ProjectStaysUtf8)
{
    // The existing file decides the encoding, unlike in the demo test, where a new file came out
    // as CP932. The new text would fit CP932 as well, so comparing the raw bytes is what shows
    // that UTF-8 was kept.
    WriteBytes(m_folder / "u.pr2", "幹線|IV|||\r\n");
    ASSERT_TRUE(wirebundle::WriteTrunkProject(Folder(), L"u", {{L"二", L"IV", L"", L"|"}}).ok);
    EXPECT_EQ(Bytes(m_folder / "u.pr2"), "二|IV|||\r\n");
}

TEST_F(ProjectFiles, ThePatternProjectKeepsItsCreationDateAndLeavesTheSearchPatternOut)
{
    // The search pattern sits in the middle on purpose. Numbers are given to the patterns written,
    // not to places in the vector, so B, at index 2, becomes PATTERN-002 and no gap is left.
    std::vector<wirebundle::Pattern> patterns(3);
    patterns[0] = {L"A",
                   true,
                   1,
                   {{L"幹線", L"1", L"P-1", L"IV2.0", L"VE16", L"", L"", 1, L""},
                    {L"", L"", L"", L"", L"", L"", L"", 0, L"備考のみ"}}};
    // It has a row with text, so it is left out for its name and not for being empty; B has no
    // rows and is still written.
    patterns[1] = {
        wirebundle::kSearchPattern, true, 0, {{L"x", L"", L"", L"", L"", L"", L"", 0, L""}}};
    patterns[2] = {L"B", false, 3, {}};
    const fs::path file = m_folder / "demo.tpr";
    const std::time_t first = 1'700'000'000;
    ASSERT_TRUE(wirebundle::WritePatternProject(m_folder, L"demo", patterns, first).ok);
    const auto read = [&](const wchar_t* section, const wchar_t* key) {
        return host::ReadProfileString(file, section, key, L"<missing>");
    };
    EXPECT_EQ(read(L"PROJECT", L"CREATEDATE"), wirebundle::ProjectTimeText(first));
    // After the first write the key is absent, whereas a later write to the same file fills it.
    EXPECT_EQ(read(L"PROJECT", L"UPDATEDATE"), L"<missing>");
    EXPECT_EQ(read(L"PROJECT", L"PATTERN-001"), L"A");
    EXPECT_EQ(read(L"PROJECT", L"PATTERN-002"), L"B");
    EXPECT_EQ(read(L"PROJECT", L"PATTERN-003"), L"<missing>");
    EXPECT_EQ(read(L"PATTERN-002", L"TYPE"), L"一般");
    EXPECT_EQ(read(L"PATTERN-001", L"ONRACK-001"), L"1");
    EXPECT_EQ(read(L"PATTERN-001", L"MEMO-002"), L"備考のみ") << "a remark-only row is written";
    EXPECT_EQ(host::Decode(Bytes(file))->encoding, host::TextEncoding::Cp932);

    // The time passed in means creation for a new file and update for an existing one. CREATEDATE
    // is carried over from the file, so the hour added here appears in UPDATEDATE alone.
    ASSERT_TRUE(wirebundle::WritePatternProject(m_folder, L"demo", patterns, first + 3600).ok);
    EXPECT_EQ(read(L"PROJECT", L"CREATEDATE"), wirebundle::ProjectTimeText(first));
    EXPECT_EQ(read(L"PROJECT", L"UPDATEDATE"), wirebundle::ProjectTimeText(first + 3600));

    std::vector<wirebundle::Pattern> back;
    // The return value is the number of patterns read, 2 here since the search pattern was never
    // stored. A project without a file gives -1, as the last line checks.
    EXPECT_EQ(wirebundle::ReadPatternProject(m_folder, L"demo", back), 2);
    ASSERT_EQ(back.size(), 2u);
    // Comparing all rows covers the remark-only second row too: a row counts as filled when any
    // text is there, so it must not end the reading.
    EXPECT_EQ(back[0].rows, patterns[0].rows);
    EXPECT_EQ(back[0].pipeSel, 1);
    EXPECT_FALSE(back[1].trunk);
    EXPECT_EQ(wirebundle::ReadPatternProject(m_folder, L"none", back), -1);
}

TEST_F(ProjectFiles, PatternTypesReadAsTheProductReadsThem)
{
    // The third pattern has no TYPE and its first key is KOUJI-002. Row 1 is therefore empty,
    // reading ends there, and the text of row 2 is never reached.
    WriteBytes(m_folder / "t.tpr",
               "[PROJECT]\nNAME=t\nPATTERN-001=A\nPATTERN-002=B\nPATTERN-003=C\n"
               "[PATTERN-001]\nTYPE=幹線\n[PATTERN-002]\nTYPE=old\n[PATTERN-003]\nKOUJI-002=x\n");
    std::vector<wirebundle::Pattern> patterns;
    ASSERT_EQ(wirebundle::ReadPatternProject(m_folder, L"t", patterns), 3);
    EXPECT_TRUE(patterns[0].trunk);
    EXPECT_FALSE(patterns[1].trunk) << "another value reads as general";
    EXPECT_TRUE(patterns[2].trunk) << "a missing TYPE reads as trunk";
    EXPECT_TRUE(patterns[2].rows.empty()) << "rows stop at the first empty one";
}

TEST_F(ProjectFiles, TheLastProjectIsKeptAndACp932FileStaysCp932)
{
    ASSERT_TRUE(wirebundle::WriteLastProject(m_folder, {L"現場", L"A"}));
    EXPECT_EQ(host::Decode(Bytes(m_folder / "LastProj.ini"))->encoding, host::TextEncoding::Cp932);
    // The first write makes the file, the second changes an existing one; the encoding is checked
    // after both because they start from different states.
    ASSERT_TRUE(wirebundle::WriteLastProject(m_folder, {L"現場2", L"B"}));
    EXPECT_EQ(host::Decode(Bytes(m_folder / "LastProj.ini"))->encoding, host::TextEncoding::Cp932);
    const auto last = wirebundle::ReadLastProject(m_folder);
    EXPECT_EQ(last.name, L"現場2");
    EXPECT_EQ(last.pattern, L"B");
}

// The palette set's state goes beside the last project, which stays, in the file's encoding; a
// first write makes the file.
TEST_F(ProjectFiles, ThePaletteStateIsKeptBesideTheLastProject)
{
    const fs::path file = m_folder / "LastProj.ini";
    ASSERT_TRUE(wirebundle::WriteLastPaletteState(m_folder, true, 100));
    EXPECT_EQ(host::ReadProfileString(file, L"ORMUND_WIREBUNDLE", L"AUTOROLLUP", L""), L"ON");
    // Removing the file gives the second half a clean start: this time the project entry is there
    // first and the palette state is added to it.
    fs::remove(file);
    ASSERT_TRUE(wirebundle::WriteLastProject(m_folder, {L"現場", L"A"}));
    ASSERT_TRUE(wirebundle::WriteLastPaletteState(m_folder, false, 80));
    EXPECT_EQ(host::ReadProfileString(file, L"ORMUND_WIREBUNDLE", L"AUTOROLLUP", L""), L"OFF");
    EXPECT_EQ(host::ReadProfileString(file, L"ORMUND_WIREBUNDLE", L"OPACITY", L""), L"80");
    EXPECT_EQ(wirebundle::ReadLastProject(m_folder).name, L"現場");
    EXPECT_EQ(host::Decode(Bytes(file))->encoding, host::TextEncoding::Cp932);
}

TEST_F(ProjectFiles, DataListsGiveTheirEntries)
{
    struct Case {
        host::StringList fields;
        const wchar_t* entry;  // null: none
    };
    // A "-" stands for an empty field. Without a type the size is enough, so "-" and "25" give
    // (25), but a type without a size gives no entry. A single field is taken as the size.
    const Case cases[] = {
        {{L"VE", L"16"}, L"(VE16)"}, {{L"-", L"25"}, L"(25)"}, {{L"VE", L"-"}, nullptr},
        {{L"-", L"-"}, nullptr},     {{L"28"}, L"(28)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(host::Join(c.fields, L"|")));
        const auto entry = wirebundle::ConduitSizeEntry(c.fields);
        EXPECT_EQ(entry.has_value(), c.entry != nullptr);
        // The check above does not stop the test on a mismatch, so both sides are tested before
        // either is dereferenced.
        if (entry && c.entry)
            EXPECT_EQ(*entry, c.entry);
    }
    // The line with # is skipped, "2" is dropped for having no name, and END stops the reading
    // before 4, which leaves codes 1 and 3.
    WriteBytes(m_folder / "items.dat", "# 工事項目\n1|幹線工事\n2\n3|動力\nEND\n4|after\n");
    const wirebundle::WorkItems trunk = wirebundle::ReadWorkItems(m_folder / "items.dat");
    EXPECT_EQ(trunk.codes, (host::StringList{L"1", L"3"}));
    // 動力 stands in both lists, as code 3 for trunk and 8 for general. Asked with the trunk flag
    // set, the lookup gives 8, from the general list. 幹線工事 is in the trunk list alone, so 1 is
    // found there.
    const wirebundle::WorkItems general{{L"7", L"8"}, {L"一般工事", L"動力"}};
    EXPECT_EQ(wirebundle::WorkCodeOfName(L"幹線工事", true, trunk, general), L"1");
    EXPECT_EQ(wirebundle::WorkCodeOfName(L"動力", true, trunk, general), L"8")
        << "a match in the other type's list wins";
    EXPECT_EQ(wirebundle::WorkCodeOfName(L"none", false, trunk, general), L"");
    // The way back from code to name takes no type: 3 is found in the trunk list, and a code in
    // neither list gives the text for unknown.
    EXPECT_EQ(wirebundle::WorkNameOfCode(L"3", trunk, general), L"動力");
    EXPECT_EQ(wirebundle::WorkNameOfCode(L"9", trunk, general), L"不明");
    // Lines and fields run together into one flat list, and the empty field between B and C is
    // dropped.
    WriteBytes(m_folder / "sys.dat", "A|B||C\nD\n");
    EXPECT_EQ(wirebundle::ReadEntries(m_folder / "sys.dat"),
              (host::StringList{L"A", L"B", L"C", L"D"}));
    // The third line has a type but no size, so it adds nothing and leaves no blank entry in the
    // list.
    WriteBytes(m_folder / "pipes.dat", "VE|16\n-|25\nVE|-\n");
    EXPECT_EQ(wirebundle::ReadConduitSizes(m_folder / "pipes.dat"),
              (host::StringList{L"(VE16)", L"(25)"}));
}

TEST_F(ProjectFiles, EscapesTurnBackAndLeaveOtherBackslashes)
{
    // The half-width kana and the kanji exist in CP932 and stay as they are; only the accented
    // letter is escaped.
    EXPECT_EQ(wirebundle::EscapeForAnsi(L"a\x00E9ｱ漢"), L"a\\U+00E9ｱ漢");
    // "\U+12" is short of four hex digits and stays as text, as does "\x". The expected literal is
    // split after \x00E9 because the b that follows is a hex digit too and would be read as part
    // of the escape.
    EXPECT_EQ(wirebundle::UnescapeFromAnsi(L"a\\U+00E9b\\U+12\\x"),
              L"a\x00E9"
              L"b\\U+12\\x");
}

}  // namespace
