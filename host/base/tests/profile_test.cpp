/*
 * Reads and writes INI files through the profile functions and compares the returned values, the
 * log lines and often the exact bytes on disk. Reading tests share fixture files in two encodings
 * or write small files of their own; writing tests touch only copies or new files, so the fixtures
 * stay as they are. Most lookups pass a default that the file does not contain, which tells a
 * missing key from an empty one. Parsed files are cached, so a test that needs a second parse must
 * drop the cached file first.
 */
#include "host/base/profile.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using host::TextEncoding;

// A copy of a fixture in the test's own folder.
fs::path CopyOfFixture(const char* name)
{
    // The copy keeps the fixture's name but lies in another folder, so a test may change it
    // without affecting those that read the original.
    const auto copy = host::test::FreshFolder() / name;
    fs::copy_file(host::test::DataFile(name), copy);
    return copy;
}

std::vector<std::wstring> LinesOf(const fs::path& file)
{
    const auto decoded = host::ReadTextFile(file);
    // An unreadable file gives one marker line, so a comparison fails with a visible difference
    // instead of reading from an empty result.
    return decoded ? host::Split(decoded->text, L"\r\n")
                   : std::vector<std::wstring>{L"<unreadable>"};
}

}  // namespace

TEST(ReadProfileString, ReadsCp932AndUtf8FilesByTheSameRules)
{
    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* expected;
    };
    // The lookup default is "error", so that word means not found. The key Empty expects ""
    // instead: it is there, and its empty value wins over the default.
    const Case cases[] = {
        {L"環境設定", L"SystemFolder", L"C:\\KX\\System"},  // blanks trimmed, first duplicate wins
        {L"環境設定", L"systemfolder", L"C:\\KX\\System"},  // keys are caseless
        {L"環境設定", L"ProgramFolder", L"C:\\KX\\Program Files"},  // "..." removed
        {L"環境設定", L"Menu", L"kx.mnu"},                          // '...' removed
        {L"環境設定", L"Empty", L""},
        {L"環境設定", L"Missing", L"error"},
        {L"ｵﾌﾟｼｮﾝ", L"startup", L"ON"},
        {L"オプション", L"STARTUP", L"error"},  // full-width kana is another name
        {L"ｋｘ設定", L"ＡＢ", L"full-width"},  // full-width Latin folds
        {L"custom", L"KEY", L"first"},          // the first of two sections wins
        {L"Custom", L"Extra", L"error"},        // ... and only its keys count
        {L"; 設定ファイル: the sections the suite reads", L"x",
         L"error"},  // comments are no sections
        {L"Nowhere", L"Key", L"error"},
    };
    // One table serves both files, so the folding and trimming rules must work on the decoded text
    // and not on its bytes.
    for (const char* file : {"settings_cp932.ini", "settings_utf8.ini"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(file) + " [" + host::ToUtf8(c.section) + "] " +
                         host::ToUtf8(c.key));
            EXPECT_EQ(
                host::ReadProfileString(host::test::DataFile(file), c.section, c.key, L"error"),
                c.expected);
        }
    }
}

TEST(ReadProfileString, CutsTheResultToTheBufferLessOne)
{
    const auto file = host::test::FreshFolder() / "long.ini";
    const std::wstring longValue(600, L'値');
    ASSERT_TRUE(host::WriteProfileString(file, L"S", L"Long", longValue));

    // Without a size the limit is 512, which leaves 511 of the 600. The count is in characters,
    // not bytes: this one takes two bytes in CP932 and three in UTF-8.
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"Long", L"error"), std::wstring(511, L'値'));
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"Long", L"error", 4), L"値値値");
    // The default goes through the same cut as a stored value: 4 leaves room for three characters
    // of "default".
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"Missing", L"default", 4), L"def");
    // Size 0 leaves room for nothing and must give an empty string; taking one from zero must not
    // wrap round to a huge length.
    EXPECT_EQ(host::ReadProfileString(file, L"S", L"Long", L"error", 0), L"");
}

TEST(ReadProfileString, GivesTheDefaultForAMissingOrUnreadableFile)
{
    const auto folder = host::test::FreshFolder();
    host::test::CapturedLog log;
    EXPECT_EQ(host::ReadProfileString(folder / "none.ini", L"S", L"K", L"error"), L"error");
    // Trailing blanks are taken off the default as well.
    EXPECT_EQ(host::ReadProfileString(folder / "none.ini", L"S", L"K", L"dflt  "), L"dflt");
    // A missing file is an ordinary case and stays silent, unlike the undecodable one below, which
    // adds one line with the position of the bad byte.
    EXPECT_TRUE(log.lines().empty());

    EXPECT_EQ(
        host::ReadProfileString(host::test::DataFile("broken_cp932.txt"), L"S", L"K", L"error"),
        L"error");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"broken_cp932.txt: byte 4"), std::wstring::npos);
}

TEST(ReadProfileInt, ReadsTheIntegerValueOrTheDefault)
{
    const auto file = host::test::DataFile("settings_cp932.ini");
    EXPECT_EQ(host::ReadProfileInt(file, L"環境設定", L"Count", -1), 12);  // stops at 'a'
    EXPECT_EQ(host::ReadProfileInt(file, L"環境設定", L"Empty", -1), 0);   // there, but no number
    EXPECT_EQ(host::ReadProfileInt(file, L"環境設定", L"Missing", -1), -1);
    // The value is "ON": a key that exists without a number gives 0, and the default 7 is only for
    // a missing key.
    EXPECT_EQ(host::ReadProfileInt(file, L"ｵﾌﾟｼｮﾝ", L"STARTUP", 7), 0);
}

TEST(ReadProfileReal, GivesAFiniteNumberOrAReasonNamingFileLineAndKey)
{
    const auto file = host::test::FreshFolder() / "numbers.ini";
    host::test::WriteBytes(file, host::test::Bytes(u8"[作図補助]\r\nダクト補正角度 = 22.5 \r\n"
                                                   u8"Huge=1e999\r\nWord=abc\r\nTail=12abc\r\n"
                                                   u8"Empty=\r\nTiny=1e-999\r\n"));
    // The result has two layers: the outer one says whether the key exists, the inner one holds
    // the number or the error. Both are tested before the double dereference.
    const auto angle = host::ReadProfileReal(file, L"作図補助", L"ダクト補正角度");
    ASSERT_TRUE(angle && *angle);
    EXPECT_EQ(**angle, 22.5);
    const auto tiny = host::ReadProfileReal(file, L"作図補助", L"Tiny");
    ASSERT_TRUE(tiny && *tiny);
    // A number too small to represent becomes 0 and is accepted, while Huge, which is too large,
    // is an error.
    EXPECT_EQ(**tiny, 0.0);
    EXPECT_FALSE(host::ReadProfileReal(file, L"作図補助", L"Missing"));
    EXPECT_FALSE(host::ReadProfileReal(file.parent_path() / "none.ini", L"S", L"K"));
    struct Case {
        const wchar_t* key;
        const wchar_t* line;
    };
    // Stricter than ReadProfileInt, which takes 12 from "12abc" and 0 from an empty value: here
    // both are errors.
    for (const Case c : {Case{L"Huge", L":3: "}, {L"Word", L":4: "}, {L"Tail", L":5: "},
                         {L"Empty", L":6: "}}) {
        const auto bad = host::ReadProfileReal(file, L"作図補助", c.key);
        ASSERT_TRUE(bad) << c.key;
        ASSERT_FALSE(*bad) << c.key;
        const std::wstring& message = bad->error().message;
        // For Huge the message must contain "numbers.ini:3: [作図補助] Huge", so that a user can find
        // the entry.
        EXPECT_NE(message.find(std::wstring(L"numbers.ini") + c.line + L"[作図補助] " + c.key),
                  std::wstring::npos)
            << message;
    }
}

std::vector<std::wstring>& ProfileLog()
{
    // The sink lambda captures nothing, so the lines go to storage that outlives each call. It is
    // shared by all cases and must be cleared before each.
    static std::vector<std::wstring> lines;
    return lines;
}

// A file cut in the middle of a line loses the keys after the cut to their defaults: the cut is
// said once, naming the file and line; a last line merely without its line end is no cut.
TEST(ReadProfileString, AFileCutInTheMiddleOfALineIsSaidOnce)
{
    struct Case {
        const char* text;
        const wchar_t* said;  // null: nothing
    };
    // Only a last line without a line end can be a cut, and only if it is no entry, comment or
    // finished section header. "B=2" passes as complete, and JUNK passes because its line end is
    // there.
    const Case cases[] = {
        {"[s]\r\nA=1\r\nSECOND_K", L":3: \"SECOND_K\" ends the file unfinished"},
        {"[s]\r\nA=1\r\nB=2", nullptr},
        {"[s]\r\nA=1\r\n; a comment", nullptr},
        {"[s]\r\nA=1\r\n[t]\r\nB", L":4: \"B\" ends the file"},
        {"[s]\r\nA=1\r\n[t", L":3: \"[t\" ends the file"},
        {"[s]\r\nA=1\r\nJUNK\r\n", nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The counter gives each case its own name, cut0.ini and so on, so that a message already
        // given for one file cannot silence the next.
        const auto file = host::test::FreshFolder() / ("cut" + std::to_string(n++) + ".ini");
        ASSERT_EQ(host::ReplaceFileAtomically(file, c.text), host::Status::Ok);
        ProfileLog().clear();
        host::SetLogSink([](const std::wstring& line) { ProfileLog().push_back(line); });
        // Keys before the cut must still be read normally.
        EXPECT_EQ(host::ReadProfileString(file, L"s", L"A", L"none"), L"1");
        // Forces the next read to parse the file again. Without this the single message would only
        // show that the cache works.
        host::ForgetCachedFile(file);
        EXPECT_EQ(host::ReadProfileString(file, L"s", L"Z", L"none"), L"none");
        // Taken off before the checks, as the assertion below may leave the test and the sink
        // would then stay in place for later ones.
        host::SetLogSink(nullptr);
        if (c.said == nullptr) {
            EXPECT_TRUE(ProfileLog().empty());
            continue;
        }
        ASSERT_EQ(ProfileLog().size(), 1u) << "once, though parsed twice";
        EXPECT_EQ(ProfileLog()[0].rfind(host::PathToText(file) + c.said, 0), 0u)
            << host::ToUtf8(ProfileLog()[0]);
    }
}

TEST(ReadProfileSection, ListsEntriesSectionsAndKeysInFileOrder)
{
    const auto file = host::test::DataFile("settings_cp932.ini");
    EXPECT_EQ(host::ReadProfileSection(file, L"ｵﾌﾟｼｮﾝ"), host::StringList{L"STARTUP=ON"});
    // Entries come back as written, with quotes and the blanks round "=", and the repeated
    // SystemFolder appears twice. ReadProfileKeys below lists that key once.
    EXPECT_EQ(host::ReadProfileSection(file, L"環境設定"),
              (host::StringList{L"SystemFolder = C:\\KX\\System",
                                L"ProgramFolder=\"C:\\KX\\Program Files\"", L"Menu='kx.mnu'",
                                L"Count=12abc", L"Empty=", L"SystemFolder=D:\\Other"}));
    EXPECT_EQ(host::ReadProfileSectionNames(file),
              (host::StringList{L"環境設定", L"ｵﾌﾟｼｮﾝ", L"ＫＸ設定", L"Custom"}));
    EXPECT_EQ(host::ReadProfileKeys(file, L"環境設定"),
              (host::StringList{L"SystemFolder", L"ProgramFolder", L"Menu", L"Count", L"Empty"}));
    EXPECT_TRUE(host::ReadProfileKeys(file, L"Nowhere").empty());
}

TEST(WriteProfileString, ChangesOneLineAndKeepsCommentsOrderAndCp932)
{
    const auto file = CopyOfFixture("settings_cp932.ini");
    auto expected = LinesOf(file);
    // Guards the index used below: if the fixture's lines moved, the test stops here instead of
    // replacing the wrong one.
    ASSERT_EQ(expected.at(4), L"Menu='kx.mnu'");

    ASSERT_TRUE(host::WriteProfileString(file, L"環境設定", L"MENU", L"新規.mnu"));
    expected[4] = L"Menu=新規.mnu";  // the file's spelling of the key stays
    EXPECT_EQ(LinesOf(file), expected);
    EXPECT_EQ(host::ReadTextFile(file)->encoding, TextEncoding::Cp932);
    EXPECT_EQ(host::ReadProfileString(file, L"環境設定", L"Menu", L"error"), L"新規.mnu");
    // Nothing else moved: the bytes are the fixture's with that one line replaced.
    std::string bytes = host::test::ReadBytes(host::test::DataFile("settings_cp932.ini"));
    const std::string oldLine = "Menu='kx.mnu'";
    // The new value is given as raw CP932 bytes, two for each character. The last escape ends at
    // the dot, which is no hex digit. The old quotes are gone, as the value is written without
    // them.
    bytes.replace(bytes.find(oldLine), oldLine.size(), "Menu=\x90\x56\x8B\x4B.mnu");
    EXPECT_EQ(host::test::ReadBytes(file), bytes);
}

TEST(WriteProfileString, AddsAndDeletesKeysAndSections)
{
    const auto file = host::test::FreshFolder() / "edit.ini";
    // This file uses bare LF line ends, so the comparisons below also show that added lines take
    // the file's own line end and not CRLF.
    host::test::WriteBytes(file, "[A]\nx=1\n; about B\n[B]\ny=2\n");

    // The new entry goes directly after x=1, so the comment that introduces B stays next to its
    // section.
    ASSERT_TRUE(host::WriteProfileString(file, L"a", L"z", L"3"));  // after the last entry of A
    ASSERT_TRUE(host::WriteProfileString(file, L"C", L"w", L"4"));  // a new section at the end
    EXPECT_EQ(host::test::ReadBytes(file), "[A]\nx=1\nz=3\n; about B\n[B]\ny=2\n[C]\nw=4\n");

    ASSERT_TRUE(host::WriteProfileString(file, L"A", L"X", std::nullopt));  // deletes the key
    // No value deletes a key; no key either deletes the whole section. The comment above B belongs
    // to the lines before its header and therefore stays.
    ASSERT_TRUE(host::WriteProfileString(file, L"b", std::nullopt, std::nullopt));  // the section
    EXPECT_EQ(host::test::ReadBytes(file), "[A]\nz=3\n; about B\n[C]\nw=4\n");

    // Deleting what is not there succeeds and leaves the file alone.
    ASSERT_TRUE(host::WriteProfileString(file, L"Nowhere", std::nullopt, std::nullopt));
    ASSERT_TRUE(host::WriteProfileString(file, L"A", L"none", std::nullopt));
    EXPECT_EQ(host::test::ReadBytes(file), "[A]\nz=3\n; about B\n[C]\nw=4\n");
}

TEST(WriteProfileString, KeepsUtf8WithItsByteOrderMark)
{
    const auto file = host::test::FreshFolder() / "utf8.ini";
    host::test::WriteBytes(file, "\xEF\xBB\xBF" + host::test::Bytes(u8"[ｵﾌﾟｼｮﾝ]\r\nA=1\r\n"));
    ASSERT_TRUE(host::WriteProfileString(file, L"ｵﾌﾟｼｮﾝ", L"名前", L"値"));
    // The byte order mark must survive the rewrite, and the new key and value must be stored as
    // UTF-8 and not in the CP932 used for new files.
    EXPECT_EQ(host::test::ReadBytes(file),
              "\xEF\xBB\xBF" + host::test::Bytes(u8"[ｵﾌﾟｼｮﾝ]\r\nA=1\r\n名前=値\r\n"));
}

TEST(WriteProfileString, PutsABareNameInTheWindowsFolderAsNewCp932)
{
    const auto root = host::test::FreshFolder();
    host::test::ScopedHostRoot scoped(root);
    ASSERT_TRUE(host::WriteProfileString(L"Kx.ini", L"環境設定", L"Key", L"値"));
    EXPECT_EQ(host::test::ReadBytes(root / "Windows/Kx.ini"),
              "[\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8]\r\nKey=\x92\x6C\r\n");
    // The name differs in case from the file on disk, which a case-sensitive file system would not
    // find by itself. ProfilePath below returns the spelling on disk.
    EXPECT_EQ(host::ReadProfileString(L"KX.INI", L"環境設定", L"key", L"error"), L"値");
    EXPECT_EQ(host::ProfilePath(L"kx.ini"), root / "Windows/Kx.ini");
}

TEST(WriteProfileString, LeavesTheFileWholeWhenItCannotBeReadOrWritten)
{
    const auto folder = host::test::FreshFolder();
    host::test::CapturedLog log;

    // A file in no encoding we read is not replaced by what we would make of it.
    const auto broken = folder / "broken.ini";
    fs::copy_file(host::test::DataFile("broken_cp932.txt"), broken);
    EXPECT_FALSE(host::WriteProfileString(broken, L"S", L"K", L"V"));
    EXPECT_EQ(host::test::ReadBytes(broken),
              host::test::ReadBytes(host::test::DataFile("broken_cp932.txt")));

    const auto file = folder / "kept.ini";
    host::test::WriteBytes(file, "[S]\r\nK=old\r\n");
    {
        host::test::FileSizeLimit limit(8);
        // The old content is 12 bytes and the new one longer, so the write fails under the limit.
        // The inner block lifts the limit before the file is read back.
        EXPECT_FALSE(host::WriteProfileString(file, L"S", L"K", L"a much longer value"));
    }
    EXPECT_EQ(host::test::ReadBytes(file), "[S]\r\nK=old\r\n");
    // A failed write must also leave no temporary file behind, so the folder holds just the two
    // files made here.
    EXPECT_EQ(host::test::EntriesOf(folder), (std::vector<std::string>{"broken.ini", "kept.ini"}));

    EXPECT_FALSE(host::WriteProfileString(folder / "none" / "x.ini", L"S", L"K", L"V"));
    // The parent folder is not created on the way; the caller can tell this case by the error
    // code.
    EXPECT_EQ(host::LastSystemError(), host::syserr::kPathNotFound);
    // The log covers the whole test: one line each for the undecodable file, the failed write and
    // the missing folder.
    EXPECT_EQ(log.lines().size(), 3u);
}
