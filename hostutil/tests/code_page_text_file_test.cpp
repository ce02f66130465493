// CArxFile: line reads, writes in the file's own encoding with CRLF handling, the end indicator,
// calls without a file and copies that share one stream.
#include "hostutil/code_page_text_file.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder =
        fs::path(KX_TEST_OUTPUT_DIR) / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Raw(std::initializer_list<unsigned char> bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string Bytes(std::u8string_view text)
{
    return std::string(text.begin(), text.end());
}

std::wstring Wide(const fs::path& path)
{
    return host::FromUtf8(path.string());
}

// Every line getline gives until the end indicator is set (at most 100, so a lost indicator
// fails the test instead of hanging it).
std::vector<std::wstring> ReadAllLines(CArxFile& file)
{
    std::vector<std::wstring> lines;
    wchar_t buffer[64];
    while (file.eof() == 0 && lines.size() < 100) {
        file.getline(buffer, 64);
        lines.emplace_back(buffer);
    }
    return lines;
}

TEST(CArxFile, GetlineReadsLinesThenAnEmptyBufferAtTheEnd)
{
    const auto path = FreshFolder() / "ab.txt";
    WriteBytes(path, "A\nB");
    CArxFile file;
    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"r"));
    wchar_t buffer[16] = L"junk";
    file.getline(buffer, 16);
    EXPECT_STREQ(buffer, L"A");
    EXPECT_EQ(file.eof(), 0);
    file.getline(buffer, 16);
    EXPECT_STREQ(buffer, L"B");
    EXPECT_NE(file.eof(), 0);  // reading B ran into the end
    file.getline(buffer, 16);
    EXPECT_STREQ(buffer, L"");
    EXPECT_NE(file.eof(), 0);
}

TEST(CArxFile, FgetsStopsAtTheCapacityAndKeepsTheLineFeed)
{
    const auto path = FreshFolder() / "long.txt";
    WriteBytes(path, "abcdef\n");
    CArxFile file;
    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"r"));
    wchar_t buffer[8];
    ASSERT_EQ(file.fgets(buffer, 4), buffer);
    EXPECT_STREQ(buffer, L"abc");
    ASSERT_EQ(file.fgets(buffer, 8), buffer);
    EXPECT_STREQ(buffer, L"def\n");
    EXPECT_EQ(file.eof(), 0);  // the line feed ended the read, not the end of the file
    EXPECT_EQ(file.fgets(buffer, 8), nullptr);
    EXPECT_STREQ(buffer, L"");
    EXPECT_NE(file.eof(), 0);
}

TEST(CArxFile, FilesRoundTripInTheirOwnEncodingWithCrlf)
{
    // The lines 設定=1 and ｶﾅ (half-width katakana: one byte each in CP932), each ending "\r\n".
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cp932", Raw({0x90, 0xdd, 0x92, 0xe8, '=', '1', '\r', '\n', 0xb6, 0xc5, '\r', '\n'})},
        {"utf8", Bytes(u8"設定=1\r\nｶﾅ\r\n")},
        {"utf8-bom", Raw({0xef, 0xbb, 0xbf}) + Bytes(u8"設定=1\r\nｶﾅ\r\n")},
        {"utf16le", Raw({0xff, 0xfe, 0x2d, 0x8a, 0x9a, 0x5b, '=',  0,    '1', 0,    '\r',
                         0,    '\n', 0,    0x76, 0xff, 0x85, 0xff, '\r', 0,   '\n', 0})},
        {"utf16be", Raw({0xfe, 0xff, 0x8a, 0x2d, 0x5b, 0x9a, 0,    '=', 0,    '1', 0,
                         '\r', 0,    '\n', 0xff, 0x76, 0xff, 0x85, 0,   '\r', 0,   '\n'})},
    };
    const auto folder = FreshFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / (std::string(c.name) + ".txt");
        WriteBytes(path, c.bytes);

        CArxFile reader;
        ASSERT_TRUE(reader.fopen(Wide(path).c_str(), L"r"));
        const std::vector<std::wstring> expected = {L"設定=1", L"ｶﾅ", L""};
        EXPECT_EQ(ReadAllLines(reader), expected);
        reader.fclose();

        CArxFile writer;
        ASSERT_TRUE(writer.fopen(Wide(path).c_str(), L"w"));
        EXPECT_EQ(writer.fputs(L"設定=1\n"), 0);
        EXPECT_EQ(writer.fprintf(L"%s\n", L"ｶﾅ"), 3);
        writer.fclose();
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
}

TEST(CArxFile, BinaryModeKeepsCarriageReturns)
{
    const auto path = FreshFolder() / "crlf.txt";
    WriteBytes(path, "x\r\ny");
    CArxFile file;
    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"rb"));
    wchar_t buffer[8];
    file.getline(buffer, 8);
    EXPECT_STREQ(buffer, L"x\r");
    file.close();

    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"wb"));
    EXPECT_EQ(file.fputs(L"p\nq\r\n"), 0);
    file.close();
    EXPECT_EQ(ReadBytes(path), "p\nq\r\n");
}

TEST(CArxFile, NewFilesAreAnsiAndAppendKeepsTheEncoding)
{
    const auto folder = FreshFolder();
    const auto path = folder / "new.txt";
    CArxFile file;
    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"w"));
    EXPECT_EQ(file.fprintf(L"%s %d\n", L"番号", 7), 5);
    file.close();
    EXPECT_EQ(ReadBytes(path), Raw({0x94, 0xd4, 0x8d, 0x86, ' ', '7', '\r', '\n'}));

    const auto utf8 = folder / "utf8.txt";
    WriteBytes(utf8, Bytes(u8"番号\r\n"));
    ASSERT_TRUE(file.fopen(Wide(utf8).c_str(), L"a"));
    EXPECT_EQ(file.fputs(L"号\n"), 0);
    file.close();
    EXPECT_EQ(ReadBytes(utf8), Bytes(u8"番号\r\n号\r\n"));
}

TEST(CArxFile, CallsWithoutAFileDoNothing)
{
    const auto folder = FreshFolder();
    CArxFile file;
    EXPECT_FALSE(file.is_open());
    EXPECT_FALSE(file.fopen(Wide(folder / "missing.txt").c_str(), L"r"));
    EXPECT_FALSE(file.fopen(Wide(folder / "no-folder" / "x.txt").c_str(), L"w"));
    EXPECT_FALSE(file.fopen(Wide(folder / "x.txt").c_str(), L"q"));
    EXPECT_FALSE(file.fopen(nullptr, L"r"));
    EXPECT_FALSE(file.is_open());

    wchar_t buffer[4] = L"abc";
    EXPECT_EQ(file.fgets(buffer, 4), nullptr);
    EXPECT_STREQ(buffer, L"");
    wcscpy(buffer, L"abc");
    file.getline(buffer, 4);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(file.fputs(L"x"), 0);
    EXPECT_EQ(file.fprintf(L"%d", 1), -1);
    EXPECT_EQ(file.eof(), -1);
    file.close();  // harmless when closed
}

TEST(CArxFile, WritingToAFileOpenForReadingFails)
{
    const auto path = FreshFolder() / "read.txt";
    WriteBytes(path, "keep\n");
    CArxFile file;
    ASSERT_TRUE(file.fopen(Wide(path).c_str(), L"r"));
    EXPECT_EQ(file.fputs(L"x"), -1);
    EXPECT_EQ(file.fprintf(L"x"), -1);
    file.close();
    EXPECT_EQ(ReadBytes(path), "keep\n");
}

TEST(CArxFile, CopiesShareOneStreamAndCloseItOnce)
{
    const auto path = FreshFolder() / "shared.txt";
    WriteBytes(path, "1\n2\n3\n");
    CArxFile original;
    ASSERT_TRUE(original.fopen(Wide(path).c_str(), L"r"));
    wchar_t buffer[8];
    {
        CArxFile copy = original;
        copy.getline(buffer, 8);
        EXPECT_STREQ(buffer, L"1");
    }  // the copy goes; the stream stays open for the original
    ASSERT_TRUE(original.is_open());
    original.getline(buffer, 8);
    EXPECT_STREQ(buffer, L"2");

    CArxFile second;
    second = original;
    second.close();  // closes the shared stream for both
    EXPECT_FALSE(original.is_open());
    EXPECT_EQ(original.eof(), -1);
    original.close();

    // Opening through a copy gives it a stream of its own.
    ASSERT_TRUE(second.fopen(Wide(path).c_str(), L"r"));
    CArxFile third = second;
    ASSERT_TRUE(third.fopen(Wide(path).c_str(), L"r"));
    EXPECT_FALSE(second.is_open());  // the shared stream was closed first
    third.getline(buffer, 8);
    EXPECT_STREQ(buffer, L"1");
}

TEST(CArxFile, IsRegisteredInTheClassDictionary)
{
    const host::ClassInfo& type = CArxFile::Type();
    EXPECT_EQ(host::ClassInfo::Find(L"CArxFile"), &type);
    EXPECT_TRUE(type.IsDerivedFrom(host::TypedObject::Type()));
    auto made = type.Create();
    ASSERT_NE(made, nullptr);
    CArxFile* file = host::Cast<CArxFile>(made.get());
    ASSERT_NE(file, nullptr);
    EXPECT_FALSE(file->is_open());
}

}  // namespace
