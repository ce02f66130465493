#include "host/base/text_file.h"

#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using host::Status;
using host::TextEncoding;
using host::TextFile;
using host::test::Raw;

std::vector<std::wstring> ReadAllLines(TextFile& file, bool keepNewline)
{
    std::vector<std::wstring> lines;
    while (auto line = file.ReadLine(keepNewline))
        lines.push_back(*line);
    return lines;
}

}  // namespace

TEST(TextFile, ReadsLinesEndingInCrLfOrLf)
{
    const auto file = host::test::FreshFolder() / "lines.txt";
    host::test::WriteBytes(file, "one\r\ntwo\n\r\nlast");
    struct Case {
        const wchar_t* mode;
        bool keepNewline;
        std::vector<std::wstring> lines;
    };
    const Case cases[] = {
        {L"r", false, {L"one", L"two", L"", L"last"}},
        {L"rt", true, {L"one\n", L"two\n", L"\n", L"last"}},
        {L"rb", false, {L"one\r", L"two", L"\r", L"last"}},  // binary keeps the "\r"
        {L"rb", true, {L"one\r\n", L"two\n", L"\r\n", L"last"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.mode) + (c.keepNewline ? " keep" : ""));
        TextFile text;
        ASSERT_EQ(text.Open(file, c.mode), Status::Ok);
        EXPECT_EQ(ReadAllLines(text, c.keepNewline), c.lines);
        EXPECT_TRUE(text.AtEnd());
        EXPECT_FALSE(text.ReadLine());
    }
}

TEST(TextFile, ReadsCharactersUntilTheEnd)
{
    const auto file = host::test::FreshFolder() / "chars.txt";
    host::test::WriteBytes(file, "\x8A\xC2\r\n\xB1");  // 環, CR LF, ｱ in CP932
    TextFile text;
    ASSERT_EQ(text.Open(file, L"r", TextFile::kAnsi), Status::Ok);
    std::wstring read;
    while (!text.AtEnd())
        read += *text.ReadChar();
    EXPECT_EQ(read, L"環\nｱ");
    EXPECT_FALSE(text.ReadChar());
}

TEST(TextFile, ReadsInTheFormatUnlessTheFileHasAByteOrderMark)
{
    const auto folder = host::test::FreshFolder();
    host::test::WriteBytes(folder / "cp932.txt", "\x90\xDD\x92\xE8");
    host::test::WriteBytes(folder / "utf8.txt", host::test::Bytes(u8"設定"));
    struct Case {
        std::filesystem::path file;
        int format;
        TextEncoding encoding;
        const wchar_t* first;
    };
    const Case cases[] = {
        {folder / "cp932.txt", TextFile::kAnsi, TextEncoding::Cp932, L"設定"},
        {folder / "utf8.txt", TextFile::kUtf8, TextEncoding::Utf8, L"設定"},
        {host::test::DataFile("utf16le_bom.txt"), TextFile::kAnsi, TextEncoding::Utf16Le,
         L"環境設定"},
        {host::test::DataFile("utf16be_bom.txt"), TextFile::kUtf8, TextEncoding::Utf16Be,
         L"環境設定"},
        {host::test::DataFile("lines_cp932.txt"), TextFile::kAnsi, TextEncoding::Cp932, L"一行目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        TextFile text;
        ASSERT_EQ(text.Open(c.file, L"r", c.format), Status::Ok);
        EXPECT_EQ(text.Encoding(), c.encoding);
        EXPECT_EQ(text.ReadLine().value_or(L"<none>"), c.first);
    }
}

TEST(TextFile, WritesEachFormatWithNewlinesExpandedInTextMode)
{
    const auto folder = host::test::FreshFolder();
    struct Case {
        const wchar_t* mode;
        int format;
        std::optional<bool> expand;  // SetExpandNewlines, when given
        std::string bytes;
    };
    const Case cases[] = {
        {L"w", TextFile::kAnsi, std::nullopt, "\x90\xDD\x92\xE8\r\nA\r\n"},
        {L"wb", TextFile::kAnsi, std::nullopt, "\x90\xDD\x92\xE8\nA\n"},
        {L"wb", TextFile::kAnsi, true, "\x90\xDD\x92\xE8\r\nA\r\n"},
        {L"w", TextFile::kUtf8, false, host::test::Bytes(u8"設定\nA\n")},
        {L"wt", TextFile::kUtf16Le, std::nullopt,
         Raw({0xFF, 0xFE, 0x2D, 0x8A, 0x9A, 0x5B, '\r', 0, '\n', 0, 'A', 0, '\r', 0, '\n', 0})},
        {L"w", TextFile::kUtf16Be, std::nullopt,
         Raw({0xFE, 0xFF, 0x8A, 0x2D, 0x5B, 0x9A, 0, '\r', 0, '\n', 0, 'A', 0, '\r', 0, '\n'})},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.mode) + " format " + std::to_string(c.format));
        const auto file = folder / ("out" + std::to_string(index++) + ".txt");
        TextFile text;
        ASSERT_EQ(text.Open(file, c.mode, c.format), Status::Ok);
        if (c.expand)
            text.SetExpandNewlines(*c.expand);
        EXPECT_EQ(text.Write(L"設定\n"), Status::Ok);
        EXPECT_EQ(text.Write(L"A\n"), Status::Ok);
        ASSERT_EQ(text.Close(), Status::Ok);
        EXPECT_EQ(host::test::ReadBytes(file), c.bytes);
    }
}

TEST(TextFile, ReplacesTheOldFileOnlyAtClose)
{
    const auto folder = host::test::FreshFolder();
    const auto file = folder / "table.txt";
    host::test::WriteBytes(file, "old\r\n");
    {
        TextFile text;
        ASSERT_EQ(text.Open(file, L"w"), Status::Ok);
        ASSERT_EQ(text.Write(L"new\n"), Status::Ok);
        EXPECT_EQ(host::test::ReadBytes(file), "old\r\n");
    }  // closed by the destructor
    EXPECT_EQ(host::test::ReadBytes(file), "new\r\n");
    EXPECT_EQ(host::test::EntriesOf(folder), std::vector<std::string>{"table.txt"});
}

TEST(TextFile, KeepsTheOldFileWhenAWriteFails)
{
    const auto folder = host::test::FreshFolder();
    const auto file = folder / "table.txt";
    host::test::WriteBytes(file, "old\r\n");
    host::test::CapturedLog log;
    TextFile text;
    ASSERT_EQ(text.Open(file, L"w"), Status::Ok);
    {
        host::test::FileSizeLimit limit(8);
        EXPECT_EQ(text.Write(std::wstring(100, L'x')), Status::WriteFailed);
    }
    EXPECT_EQ(text.Close(), Status::WriteFailed);
    EXPECT_EQ(host::test::ReadBytes(file), "old\r\n");
    EXPECT_EQ(host::test::EntriesOf(folder), std::vector<std::string>{"table.txt"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"table.txt"), std::wstring::npos);
}

TEST(TextFile, AppendsInTheEncodingTheFileStartsWith)
{
    const auto folder = host::test::FreshFolder();
    const auto log = folder / "log.txt";
    const auto wide = folder / "wide.txt";
    host::test::WriteBytes(log, "first\r\n");
    host::test::WriteBytes(wide, Raw({0xFF, 0xFE, 'a', 0}));

    TextFile text;
    ASSERT_EQ(text.Open(log, L"a"), Status::Ok);
    ASSERT_EQ(text.Write(L"二\n"), Status::Ok);
    ASSERT_EQ(text.Close(), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(log), "first\r\n\x93\xF1\r\n");

    ASSERT_EQ(text.Open(wide, L"ab", TextFile::kAnsi), Status::Ok);
    EXPECT_EQ(text.Encoding(), TextEncoding::Utf16Le);
    ASSERT_EQ(text.Write(L"b"), Status::Ok);
    ASSERT_EQ(text.Close(), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(wide), Raw({0xFF, 0xFE, 'a', 0, 'b', 0}));

    // A new file gets the byte-order mark of its format.
    ASSERT_EQ(text.Open(folder / "new.txt", L"a", TextFile::kUtf16Be), Status::Ok);
    ASSERT_EQ(text.Write(L"c"), Status::Ok);
    ASSERT_EQ(text.Close(), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(folder / "new.txt"), Raw({0xFE, 0xFF, 0, 'c'}));
}

TEST(TextFile, LogsCharactersWithoutAFormOnceAtClose)
{
    const auto file = host::test::FreshFolder() / "ansi.txt";
    host::test::CapturedLog log;
    TextFile text;
    ASSERT_EQ(text.Open(file, L"w", TextFile::kAnsi), Status::Ok);
    EXPECT_EQ(text.Write(L"☃"), Status::Ok);
    EXPECT_EQ(text.Write(L"A☂"), Status::Ok);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(text.Close(), Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(file), "?A?");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"2 character"), std::wstring::npos);
}

TEST(TextFile, RefusesBadArgumentsAndUnreadableFiles)
{
    const auto folder = host::test::FreshFolder();
    host::test::CapturedLog log;
    TextFile text;
    EXPECT_EQ(text.Open(folder / "missing.txt", L"r"), Status::FileNotFound);
    EXPECT_EQ(host::LastSystemError(), host::syserr::kFileNotFound);
    EXPECT_EQ(text.Open(folder / "no" / "x.txt", L"w"), Status::FileNotFound);
    EXPECT_EQ(host::LastSystemError(), host::syserr::kPathNotFound);
    EXPECT_EQ(text.Open(folder / "x.txt", L"r+"), Status::InvalidInput);
    EXPECT_EQ(text.Open(folder / "x.txt", L"w", 5), Status::InvalidInput);
    EXPECT_FALSE(text.IsOpen());

    EXPECT_EQ(text.Open(host::test::DataFile("broken_cp932.txt"), L"r"), Status::ReadFailed);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().back().find(L"byte 4"), std::wstring::npos);

    ASSERT_EQ(text.Open(host::test::DataFile("lines_cp932.txt"), L"r"), Status::Ok);
    EXPECT_EQ(text.Write(L"x"), Status::NotOpenForWrite);
}
