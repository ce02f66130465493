// The group streams: ASCII line forms, binary layouts, numbers, and errors that name the line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/base/text.h"
#include "host/dxf/group_reader.h"
#include "host/dxf/group_writer.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/dxf/text_decoder.h"

namespace host::dxf {
namespace {

std::vector<std::pair<int, std::string>> AllGroups(GroupReader& reader)
{
    std::vector<std::pair<int, std::string>> out;
    Group g;
    while (reader.Next(g))
        out.emplace_back(g.code, std::string(g.text));
    return out;
}

struct ExpectedGroup {
    int code;
    std::size_t line;
    std::string_view text;
};

// The reader gives these groups, then ends without an error.
void ExpectGroups(GroupReader& reader, const std::vector<ExpectedGroup>& expected)
{
    Group g;
    for (const ExpectedGroup& e : expected) {
        ASSERT_TRUE(reader.Next(g)) << ToUtf8(reader.LastError().message);
        EXPECT_EQ(g.code, e.code);
        EXPECT_EQ(g.line, e.line);
        EXPECT_EQ(g.text, e.text);
    }
    EXPECT_FALSE(reader.Next(g));
    EXPECT_FALSE(reader.Failed());
}

TEST(DxfGroupReader, ReadsAsciiWithEitherLineEndAndBlanksBeforeCodes)
{
    struct Case { const char* name; std::string text; };
    const Case cases[] = {
        {"LF", "  0\nSECTION\n  2\nHEADER\n999\nnote \n"},
        {"CRLF", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n999\r\nnote \r\n"},
        {"no blanks", "0\nSECTION\n2\nHEADER\n999\nnote \n"},
        {"tabs, BOM", "\xEF\xBB\xBF\t0\nSECTION\n 2 \nHEADER\n999\nnote "},
    };
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "SECTION"}, {2, "HEADER"}, {999, "note "}};  // trailing blanks of values are kept
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupReader reader(c.text, L"a.dxf");
        EXPECT_EQ(AllGroups(reader), expected);
        EXPECT_FALSE(reader.Failed());
    }
}

// Code lines of every shape, short and long, inside the data and at its very end, read alike.
// Each shape alone, at the start of the data, and after a group whose value line of digits lies
// right before it (the usual short code lines are read together with bytes in front of them).
TEST(DxfGroupReader, ReadsCodeLinesOfEveryShape)
{
    struct Case { const char* line; int code; };  // code -1000: not a group code
    const Case cases[] = {
        {"  0", 0}, {"0", 0}, {" 10", 10}, {"100", 100}, {"1001", 1001}, {"010", 10},
        {"   0", 0}, {"0009", 9}, {"9", 9}, {"99", 99}, {" 999", 999}, {"  0 ", 0}, {"9 ", 9},
        {"9999999", 9999999}, {"123456789", 123456789}, {"      5", 5}, {"         8", 8},
        {" 10 ", 10}, {"\t10", 10}, {" 10\t", 10}, {"-5", -5}, {" -1", -1}, {"-12", -12},
        {"1 0", -1000}, {"1 00", -1000}, {"12 3", -1000}, {" 1 2", -1000}, {"", -1000},
        {"  ", -1000}, {"    ", -1000}, {"1x", -1000}, {"x1", -1000}, {"1234567890", -1000},
        {"9999999999", -1000}, {" 1/", -1000}, {"/", -1000}, {":", -1000}, {" :10", -1000},
        {"\xB0", -1000}, {"1\x10", -1000}, {"\x10\x10" "10", -1000}};
    for (const Case& c : cases) {
        for (const char* lineEnd : {"\n", "\r\n"}) {
            for (const char* before : {"", " 999\n9999\n"}) {
                for (const char* after : {"", "  0\nEOF\n"}) {
                    const std::string stream = std::string(before) + c.line + lineEnd + "v" +
                                               lineEnd + after;
                    const std::size_t line = before[0] != '\0' ? 3 : 1;
                    SCOPED_TRACE(::testing::Message()
                                 << '"' << c.line << "\" on line " << line << " before "
                                 << std::strlen(after) << " bytes, CR " << (lineEnd[0] == '\r'));
                    GroupReader reader(stream, L"a.dxf");
                    Group g;
                    if (before[0] != '\0') {
                        ASSERT_TRUE(reader.Next(g) && g.code == 999 && g.text == "9999");
                    }
                    if (c.code == -1000) {
                        EXPECT_FALSE(reader.Next(g));
                        EXPECT_TRUE(reader.Failed());
                        EXPECT_TRUE(ToUtf8(reader.LastError().message)
                                        .starts_with("a.dxf:" + std::to_string(line) +
                                                     ": not a group code"));
                        continue;
                    }
                    std::vector<ExpectedGroup> expected{{c.code, line, "v"}};
                    if (after[0] != '\0')
                        expected.push_back({0, line + 2, "EOF"});
                    ExpectGroups(reader, expected);
                }
            }
        }
    }
}

// Every code of the usual range in the widths writers give it, one after another: right-aligned in
// three or four characters, unpadded, with either line end.
TEST(DxfGroupReader, ReadsEveryUsualCodeInEveryWidth)
{
    for (const char* lineEnd : {"\n", "\r\n"}) {
        for (const char* format : {"%3d", "%4d", "%d"}) {
            SCOPED_TRACE(::testing::Message() << format << ", CR " << (lineEnd[0] == '\r'));
            std::string stream = "999\nfirst\n";
            for (int code = 0; code < 1100; ++code) {
                char line[16];
                std::snprintf(line, sizeof line, format, code);
                stream += std::string(line) + lineEnd + std::to_string(code) + lineEnd;
            }
            GroupReader reader(stream, L"a.dxf");
            std::vector<ExpectedGroup> expected{{999, 1, "first"}};
            std::vector<std::string> values;
            values.reserve(1100);
            for (int code = 0; code < 1100; ++code) {
                values.push_back(std::to_string(code));
                expected.push_back({code, 3 + 2 * static_cast<std::size_t>(code), values.back()});
            }
            ExpectGroups(reader, expected);
        }
    }
}

// A group's two lines end anywhere relative to the bytes one search looks at: both ends within
// them, only the code line's, neither, and with fewer bytes left than it looks at. After a group
// of its own, a code line of one blank and two digits has the usual form read the short way.
TEST(DxfGroupReader, ReadsGroupsWhateverTheLengthsOfTheirLines)
{
    for (int blanks = 0; blanks <= 20; ++blanks) {
        for (std::size_t valueLength = 0; valueLength <= 40; ++valueLength) {
            for (const char* lineEnd : {"\n", "\r\n"}) {
                for (const char* before : {"", "999\nfirst\n"}) {
                    for (const char* after : {"", " 999\nnote\n"}) {
                        const std::string value(valueLength, 'v');
                        const std::string stream =
                            before + std::string(static_cast<std::size_t>(blanks), ' ') + "70" +
                            lineEnd + value + lineEnd + after;
                        SCOPED_TRACE(::testing::Message()
                                     << std::strlen(before) << " bytes, " << blanks
                                     << " blanks, value of " << valueLength << ", CR "
                                     << (lineEnd[1] != '\0') << ", then " << std::strlen(after)
                                     << " bytes");
                        GroupReader reader(stream, L"a.dxf");
                        const std::size_t line = before[0] != '\0' ? 3 : 1;
                        std::vector<ExpectedGroup> expected;
                        if (before[0] != '\0')
                            expected.push_back({999, 1, "first"});
                        expected.push_back({70, line, value});
                        if (after[0] != '\0')
                            expected.push_back({999, line + 2, "note"});
                        ExpectGroups(reader, expected);
                    }
                }
            }
        }
    }
}

// Reading a mapped file whose pages are handed back on the way gives every group as written,
// before and after each page handed back.
TEST(DxfGroupReader, ReadsAMappedFileAlikeWhileHandingPagesBack)
{
    // Not named .dxf: the groups alone are no drawing.
    const std::filesystem::path path = testing::OutputDir() / "mapped_pages.groups";
    constexpr int kGroups = 100'000;  // about 11 MB: pages are handed back twice
    const std::string padding(96, 'x');
    {
        std::string text;
        for (int i = 0; i < kGroups; ++i)
            text += std::to_string(i % 1000) + "\n" + padding + std::to_string(i) + "\n";
        std::FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), file), text.size());
        std::fclose(file);
    }
    const int fd = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(path));
    void* mapped = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    ASSERT_NE(mapped, MAP_FAILED);
    {
        GroupReader reader(std::string_view(static_cast<const char*>(mapped), size), L"a.dxf");
        reader.SetReleasingReadPages(true);
        Group g;
        int read = 0;
        for (; reader.Next(g); ++read) {
            ASSERT_EQ(g.code, read % 1000);
            ASSERT_EQ(g.line, static_cast<std::size_t>(2 * read + 1));
            ASSERT_EQ(g.text, padding + std::to_string(read));
        }
        EXPECT_FALSE(reader.Failed());
        EXPECT_EQ(read, kGroups);
    }
    ::munmap(mapped, size);
    std::filesystem::remove(path);
}

TEST(DxfGroupReader, ErrorsNameTheFileLineAndGroupCode)
{
    struct Case { const char* name; std::string text; const char* message; };
    const Case cases[] = {
        {"not a number", "  0\nLINE\n 10\n1.5x\n", "a.dxf:4: group 10: not a number: \"1.5x\""},
        {"not an integer", "  0\nLINE\n 70\nabc\n", "a.dxf:4: group 70: not an integer: \"abc\""},
        {"bad code", "  0\nLINE\nten\n1.0\n", "a.dxf:3: not a group code: \"ten\""},
        {"no value", "  0\nLINE\n 10\n", "a.dxf:3: group 10: the file ends before the value"},
        {"no value nor line end", "  0\nLINE\n 10 ",
         "a.dxf:3: group 10: the file ends before the value"},
        {"bad code at the end", "  0\nLINE\n1 0", "a.dxf:3: not a group code: \"1 0\""},
        {"bad code, long line", "  0\nLINE\n                    10x\n1.0\n",
         "a.dxf:3: not a group code: \"10x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GroupReader reader(c.text, L"a.dxf");
        Group g;
        while (reader.Next(g)) {
            if (g.code == 10) {
                double v;
                reader.ReadReal(g, v);
            } else if (g.code == 70) {
                std::int64_t v;
                reader.ReadInt(g, v);
            }
        }
        ASSERT_TRUE(reader.Failed());
        EXPECT_EQ(ToUtf8(reader.LastError().message), c.message);
    }
}

TEST(DxfGroupReader, ParsesNumbersStrictlyButTakesWholeRealsForIntegers)
{
    GroupReader reader(" 10\n -1.5e3 \n 70\n1.0\n 71\n+7\n", L"a.dxf");
    Group g;
    double real = 0;
    std::int64_t whole = 0, plus = 0;
    ASSERT_TRUE(reader.Next(g) && reader.ReadReal(g, real));
    ASSERT_TRUE(reader.Next(g) && reader.ReadInt(g, whole));
    ASSERT_TRUE(reader.Next(g) && reader.ReadInt(g, plus));
    EXPECT_EQ(real, -1500.0);
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(plus, 7);
}

// Integers in the forms writers give them read alike the short way and the general one (a tab
// after the text leaves only the general way): the value, or an error with the same message.
TEST(DxfGroupReader, ReadsIntegersAlikeInEveryForm)
{
    struct Case { int code; const char* text; long long value; };
    constexpr long long kRefused = -424242;  // no value of the table
    const Case cases[] = {
        {70, "0", 0}, {70, "     0", 0}, {70, "   -2", -2}, {70, "  1001", 1001}, {70, "7 ", 7},
        {70, "+7", 7}, {70, "-0", 0}, {70, "007", 7}, {70, " 32767", 32767},
        {70, "-32768", -32768}, {70, "32768", kRefused}, {70, "-32769", kRefused},
        {90, "2147483647", 2147483647}, {90, "-2147483648", -2147483648LL},
        {90, "2147483648", kRefused}, {160, "999999999999999999", 999999999999999999LL},
        {160, "-999999999999999999", -999999999999999999LL},
        {160, "1000000000000000000", 1000000000000000000LL},
        {160, "9223372036854775807", 9223372036854775807LL},
        {160, "-9223372036854775808", std::numeric_limits<long long>::min()},
        {160, "9223372036854775808", kRefused}, {160, "99999999999999999999", kRefused},
        {290, "255", 255}, {290, "256", kRefused}, {290, "-1", kRefused}, {70, "1.0", 1},
        {70, " 2.0 ", 2}, {70, "1.5", kRefused}, {70, "", kRefused}, {70, "   ", kRefused},
        {70, "-", kRefused}, {70, "+", kRefused}, {70, "+-5", -5}, {70, "- 5", kRefused},
        {70, "5-", kRefused}, {70, "1 2", kRefused}, {70, "12x", kRefused}, {70, "x12", kRefused},
        {70, "0x10", kRefused}, {70, "1e2", 100}};
    // The value of text in a group of code, or the error message up to the quoted value.
    auto read = [](int code, const std::string& text) {
        const std::string stream = "999\nfirst\n" + std::to_string(code) + "\n" + text + "\n";
        GroupReader reader(stream, L"a.dxf");
        Group g;
        std::int64_t value = 0;
        EXPECT_TRUE(reader.Next(g) && reader.Next(g));
        if (reader.ReadInt(g, value))
            return std::to_string(value);
        const std::string message = ToUtf8(reader.LastError().message);
        return "error " + message.substr(0, message.find('"'));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.code << " \"" << c.text << '"');
        const std::string plain = read(c.code, c.text);
        EXPECT_EQ(plain, read(c.code, std::string(c.text) + "\t"));
        if (c.value == kRefused)
            EXPECT_TRUE(plain.starts_with("error a.dxf:4: group " + std::to_string(c.code)));
        else
            EXPECT_EQ(plain, std::to_string(c.value));
    }
}

// Every prefix of data, up to all but its last `spare` bytes, read as a real inside the data (the
// bytes after it readable): a number exactly when a full conversion takes the whole prefix, and
// then the same double.
void ExpectEveryPrefixAsFullConversion(const std::string& data, std::size_t spare)
{
    GroupReader reader(data, L"a.dxf");
    for (std::size_t length = 1; length <= data.size() - spare; ++length) {
        SCOPED_TRACE(length);
        Group g;
        g.code = 10;
        g.text = std::string_view(data).substr(0, length);
        double real = 0.0;
        double expected = 0.0;
        const auto [end, ec] =
            std::from_chars(g.text.data(), g.text.data() + g.text.size(), expected);
        const bool number = ec == std::errc() && end == g.text.data() + g.text.size();
        ASSERT_EQ(reader.ReadReal(g, real), number);
        if (number) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(real), std::bit_cast<std::uint64_t>(expected));
        }
    }
}

// The one group of stream, a real, reads to the same double as a full conversion of text (a
// plus sign aside) gives.
void ExpectAsFullConversion(const std::string& text, const std::string& stream)
{
    const char* first = text.data() + (text.front() == '+' ? 1 : 0);
    double expected = 0.0;
    std::from_chars(first, text.data() + text.size(), expected);
    GroupReader reader(stream, L"a.dxf");
    Group g;
    double real = 0.0;
    ASSERT_TRUE(reader.Next(g) && reader.ReadReal(g, real)) << text;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(real), std::bit_cast<std::uint64_t>(expected)) << text;
}

// Reals are read to the nearest double whatever their form: short decimals, long ones, exponents,
// limits of exactness, and text only a full conversion takes.
TEST(DxfGroupReader, ReadsRealsToTheNearestDoubleInEveryForm)
{
    const char* const texts[] = {
        "0", "-0.0", "0.0", "1", "-35233.447033", "100.5", ".5", "5.", "-.25", "1.5e3", "1E-3",
        "2.5e+22", "1e22", "1e23", "1e-22", "1e-23", "9007199254740992", "9007199254740993",
        "123456789012345678", "1234567890123456789", "0.1", "0.3", "3.141592653589793",
        "-69850.415215", "4.9e-324", "1.7976931348623157e308",
        "0.000000000000000000001", "00000000000000000000001.5", "12345678", "123456789",
        "1234567", "0.12345678", "0.123456789", "-1234567.12345678", "99999999.99999999",
        "999999999999999.9", "0.000001", "000000001", "00000000.00000000", "18014398509481984",
        "9007199254740991.5", "4503599627370497.5", "8.98846567431158e307", "0.1e-22",
        "123456789012345.6e7", "2.2250738585072014e-308", "-0.000000001", "+1", "+.5", "1.",
        "-0", "+0.0", "-0.0e5", "-.0", "123456789012345", "1234567890123456", "12345678901234567",
        "9999999999999999999", "99999999999999999999", "0.0000000000000000001",
        "00000000000000000001", "1.00000000000000000000", "123.456e-10", "1.5E+03", "7e-22",
        "7e22", "9007199254740993e-5", "12345678.12345678e2", "87654321.87654321",
        "-1e0", "1e-0", "5e-324"};
    for (const char* text : texts) {
        // At the end of the data, and with digits after its line.
        for (const char* after : {"", " 20\n12345678901234567890\n"}) {
            SCOPED_TRACE(::testing::Message() << text << " then " << std::strlen(after));
            const std::string_view view(text);
            const char* first = view.data() + (view.front() == '+' ? 1 : 0);
            double expected = 0.0;
            const auto [end, ec] = std::from_chars(first, view.data() + view.size(), expected);
            ASSERT_TRUE(ec == std::errc() && end == view.data() + view.size());
            const std::string stream = " 10\n" + std::string(text) + "\n" + after;
            GroupReader reader(stream, L"a.dxf");
            Group g;
            double real = 0.0;
            ASSERT_TRUE(reader.Next(g) && reader.ReadReal(g, real));
            EXPECT_EQ(std::bit_cast<std::uint64_t>(real), std::bit_cast<std::uint64_t>(expected));
        }
    }
    // A value that is part of the data stops at its own end though digits follow it there.
    ExpectEveryPrefixAsFullConversion("12345678901234567890", 0);
    // A value at the very end of the data, or held apart from it, is read no further than its
    // own end: allocations of exactly their size, so that reading past them is caught.
    for (const char* text : {"1.5", "-35233.447033", "12345678", ".5", "-0.0"}) {
        SCOPED_TRACE(text);
        const std::size_t length = std::strlen(text);
        double expected = 0.0;
        std::from_chars(text, text + length, expected);
        const std::string stream = " 10\n" + std::string(text);
        const std::unique_ptr<char[]> data(new char[stream.size()]);
        std::memcpy(data.get(), stream.data(), stream.size());
        GroupReader reader(std::string_view(data.get(), stream.size()), L"a.dxf");
        Group g;
        double real = 0.0;
        ASSERT_TRUE(reader.Next(g) && reader.ReadReal(g, real));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(real), std::bit_cast<std::uint64_t>(expected));
        const std::unique_ptr<char[]> apart(new char[length]);
        std::memcpy(apart.get(), text, length);
        g.text = std::string_view(apart.get(), length);
        real = 0.0;
        ASSERT_TRUE(reader.ReadReal(g, real));
        EXPECT_EQ(std::bit_cast<std::uint64_t>(real), std::bit_cast<std::uint64_t>(expected));
    }
    // Coordinates as writers put them: every one the same double as a full conversion gives.
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        const int decimals = static_cast<int>(random() % 12);
        const auto whole = static_cast<std::int64_t>(random() % 2000000) - 1000000;
        const auto fraction = random() % 1000000000000ull;
        std::string text = std::to_string(whole);
        if (decimals > 0) {
            std::string digits = std::to_string(fraction);
            digits.resize(static_cast<std::size_t>(decimals), '0');
            text += "." + digits;
        }
        if (i % 5 == 0)
            text += "e" + std::to_string(static_cast<int>(random() % 41) - 20);
        ASSERT_NO_FATAL_FAILURE(
            ExpectAsFullConversion(text, " 10\n" + text + (i % 2 == 0 ? "\n" : "\n  0\nEOF\n")));
    }
    // Reals at full precision, as writers give them (the shortest form, or sixteen digits), of
    // either sign and whole parts of 0 to 7 digits; and every prefix of such a value that is part
    // of the data, digits following it there. Each is read twice: with a group after it, so that
    // the read ahead of the full-precision form reaches, and at the data's end, where it does not.
    constexpr std::uint64_t kUnitSteps = std::uint64_t{1} << 53;
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t wholeLimit = 1;
        for (int d = 0; d < i % 8; ++d)
            wholeLimit *= 10;
        const auto whole = static_cast<double>(random() % wholeLimit);
        const double fraction = static_cast<double>(random() % kUnitSteps) / kUnitSteps;
        const double value = (random() % 2 == 0 ? -1.0 : 1.0) * (whole + fraction);
        char buffer[40];
        const char* const end = i % 16 < 8
                                    ? std::to_chars(buffer, buffer + sizeof buffer, value).ptr
                                    : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                    std::chars_format::general, 16).ptr;
        const std::string text(static_cast<const char*>(buffer), end);
        const std::string after = "\n 20\n-1234567.123456789\n  0\nEOF\n";
        ASSERT_NO_FATAL_FAILURE(ExpectAsFullConversion(text, " 10\n" + text + after));
        ASSERT_NO_FATAL_FAILURE(ExpectAsFullConversion(text, " 10\n" + text + "\n"));
    }
    ExpectEveryPrefixAsFullConversion("-1234567.1234567890123456789 20\n", 4);
    // Runs of 1 to 24 digits, leading zeros among them, with or without a point, sign and
    // exponent: short ones take the exact path, the rest the full conversion.
    for (int i = 0; i < 20000; ++i) {
        std::string text = i % 3 == 0 ? "-" : i % 3 == 1 ? "+" : "";
        const int length = 1 + static_cast<int>(random() % 24);
        const int point = static_cast<int>(random() % (length + 2)) - 1;  // -1: no point
        for (int d = 0; d < length; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + (random() % 4 == 0 ? 0 : random() % 10));
        }
        if (point == length)
            text += '.';
        if (i % 4 == 0)
            text += (i % 8 == 0 ? "E" : "e") + std::to_string(static_cast<int>(random() % 61) - 30);
        ASSERT_NO_FATAL_FAILURE(
            ExpectAsFullConversion(text, " 10\n" + text + "\n 20\n98765432109876543210\n"));
    }
}

TEST(DxfGroupReader, RefusesRealsWithStrayCharacters)
{
    for (const char* text : {"1.5x", "1e", "1e+", "--1", "-", ".", "1.2.3", "1e5.0", "0x10"}) {
        SCOPED_TRACE(text);
        const std::string stream = " 10\n" + std::string(text) + "\n";
        GroupReader reader(stream, L"a.dxf");
        Group g;
        double real = 0.0;
        ASSERT_TRUE(reader.Next(g));
        EXPECT_FALSE(reader.ReadReal(g, real));
        EXPECT_EQ(ToUtf8(reader.LastError().message),
                  "a.dxf:2: group 10: not a number: \"" + std::string(text) + "\"");
    }
}

// A coordinate that is not finite is refused like one that does not parse: "nan" and "inf" are
// what from_chars takes, "1e999" what it finds out of range.
TEST(DxfGroupReader, RefusesRealsThatAreNotFinite)
{
    for (const char* text : {"nan", "NaN", "-nan", "nan(123)", "inf", "-inf", "+inf", "Infinity",
                             "1e999", "-1e999", " nan ", "  inf"}) {
        SCOPED_TRACE(text);
        const std::string stream = " 10\n" + std::string(text) + "\n";
        GroupReader reader(stream, L"a.dxf");
        Group g;
        double real = 0.0;
        ASSERT_TRUE(reader.Next(g));
        EXPECT_FALSE(reader.ReadReal(g, real));
        EXPECT_EQ(ToUtf8(reader.LastError().message),
                  "a.dxf:2: group 10: not a number: \"" + std::string(text) + "\"");
    }
}

// A binary stream: two-byte codes, values by the code's type.
std::string BinaryStream()
{
    std::string s(kBinarySentinel);
    auto code = [&](std::uint16_t c) { s.append(reinterpret_cast<const char*>(&c), 2); };
    auto raw = [&](const auto& v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
    code(0), s.append("LINE", 5);
    code(10), raw(1.25);
    code(70), raw(std::int16_t{-3});
    code(90), raw(std::int32_t{70000});
    code(160), raw(std::int64_t{1} << 40);
    code(290), s.push_back('\1');
    code(310), s.push_back('\3'), s.append("\x00\x01\xFF", 3);
    return s;
}

TEST(DxfGroupReader, ReadsBinaryGroupsByTheirCodesType)
{
    const std::string data = BinaryStream();
    GroupReader reader(data, L"b.dxf");
    ASSERT_TRUE(reader.IsBinary());
    Group g;
    double real = 0;
    std::int64_t value = 0;
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.code, 0);
    EXPECT_EQ(g.text, "LINE");
    ASSERT_TRUE(reader.Next(g) && reader.ReadReal(g, real));
    EXPECT_EQ(real, 1.25);
    const std::int64_t expected[] = {-3, 70000, std::int64_t{1} << 40, 1};
    for (std::int64_t e : expected) {
        ASSERT_TRUE(reader.Next(g) && reader.ReadInt(g, value));
        EXPECT_EQ(value, e) << "group " << g.code;
    }
    ASSERT_TRUE(reader.Next(g));
    EXPECT_EQ(g.text, std::string_view("\x00\x01\xFF", 3));
    EXPECT_FALSE(reader.Next(g));
    EXPECT_FALSE(reader.Failed());
}

TEST(DxfGroupReader, RefusesBinaryRealsThatAreNotFinite)
{
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        std::string data(kBinarySentinel);
        const std::uint16_t code = 10;
        data.append(reinterpret_cast<const char*>(&code), 2);
        data.append(reinterpret_cast<const char*>(&bad), sizeof bad);
        GroupReader reader(data, L"b.dxf");
        Group g;
        double real = 0.0;
        ASSERT_TRUE(reader.Next(g));
        EXPECT_FALSE(reader.ReadReal(g, real));
        EXPECT_NE(ToUtf8(reader.LastError().message).find("group 10: not a number"),
                  std::string::npos);
    }
}

// Cut anywhere, a stream ends cleanly at a group boundary and fails, naming the offset,
// everywhere else.
TEST(DxfGroupReader, TruncatedBinaryStreamsFailInsideAGroup)
{
    const std::string data = BinaryStream();
    std::set<std::size_t> boundaries = {data.size()};
    {
        GroupReader reader(data, L"b.dxf");
        Group g;
        while (reader.Next(g))
            boundaries.insert(g.line);
    }
    for (std::size_t cut = kBinarySentinel.size() + 1; cut < data.size(); ++cut) {
        SCOPED_TRACE(cut);
        const std::string part = data.substr(0, cut);
        GroupReader reader(part, L"b.dxf");
        Group g;
        while (reader.Next(g)) {
        }
        EXPECT_EQ(reader.Failed(), boundaries.count(cut) == 0);
        if (reader.Failed()) {
            EXPECT_EQ(ToUtf8(reader.LastError().message).rfind("b.dxf:", 0), 0u);
        }
    }
}

// Taking a real of a given code at once answers as reading the group, comparing its code and
// reading its value do, and leaves the reader in the same state: the same next group, line and
// error, whatever the group's form.
TEST(DxfGroupReader, TakesARealOfACodeAsTheGroupByGroupReadDoes)
{
    const char* const values[] = {"-35233.447033", "0.0", "1", "12345678", "1234567.1234567",
                                  "99999999.5", "1.5e3", "+.5", "-", "1.5x", "", " 2.5",
                                  "2.5 ", "123456789012345678901234567890", "inf", "0x10",
                                  "-35233.44703312346", "95012.34567890123", "1e-300",
                                  "-0.00000000012345678"};
    const char* const codeLines[] = {" 10", " 20", "10", "  10", "-10", " 10\r", "1040", "abc"};
    const char* const ends[] = {"\n", "\r\n"};
    const char* const tails[] = {"", "  0\nEOF\n", "  0\nLINE\n  5\n1F\n330\n2\n100\nAcDbEntity\n"};
    std::size_t cases = 0;
    for (const char* value : values)
        for (const char* codeLine : codeLines)
            for (const char* end : ends)
                for (const char* tail : tails)
                    for (int expected : {10, 20, 1040}) {
                        const std::string stream =
                            std::string(codeLine) + end + value + end + tail;
                        SCOPED_TRACE(::testing::Message()
                                     << '"' << stream << "\" for " << expected);
                        GroupReader taken(stream, L"a.dxf");
                        GroupReader general(stream, L"a.dxf");
                        double takenReal = -1.0;
                        double generalReal = -1.0;
                        Group g;
                        const bool takenOk = taken.NextReal(expected, takenReal);
                        const bool generalOk = general.Next(g) && g.code == expected &&
                                               general.ReadReal(g, generalReal);
                        ASSERT_EQ(takenOk, generalOk);
                        EXPECT_EQ(std::bit_cast<std::uint64_t>(takenReal),
                                  std::bit_cast<std::uint64_t>(generalReal));
                        EXPECT_EQ(taken.Failed(), general.Failed());
                        EXPECT_EQ(taken.LastError().message, general.LastError().message);
                        if (!general.Failed()) {
                            EXPECT_EQ(AllGroups(taken), AllGroups(general));
                        }
                        cases += takenOk ? 1 : 0;
                    }
    EXPECT_GT(cases, 100u);  // the usual forms were taken, not only refused
    // After a group put back, and in a binary stream.
    {
        const std::string stream = " 10\n1.5\n 20\n2.5\n 30\n3.5\n  0\nEOF\n";
        GroupReader reader(stream, L"a.dxf");
        Group g;
        ASSERT_TRUE(reader.Next(g));
        reader.PushBack(g);
        double real = 0.0;
        ASSERT_TRUE(reader.NextReal(10, real));
        EXPECT_EQ(real, 1.5);
        ASSERT_TRUE(reader.NextReal(20, real));
        EXPECT_EQ(real, 2.5);
        EXPECT_FALSE(reader.NextReal(20, real));  // the 30 is taken and refused
        ASSERT_TRUE(reader.Next(g));
        EXPECT_EQ(g.code, 0);
        EXPECT_EQ(g.line, 7u);
    }
    {
        const std::string data = BinaryStream();
        GroupReader reader(data, L"a.dxf");
        Group g;
        ASSERT_TRUE(reader.Next(g));
        double real = 0.0;
        ASSERT_TRUE(reader.NextReal(10, real));
        EXPECT_EQ(real, 1.25);
    }
}

TEST(DxfText, DecodesByCodePageAndUnicodeEscapes)
{
    struct Case { std::string bytes; CodePage page; std::wstring text; bool valid; };
    const Case cases[] = {
        {"plain", CodePage::Utf8, L"plain", true},
        {"\xE9t\xE9", CodePage::Latin1, L"\u00E9t\u00E9", true},
        {"\xC3\xA9t\xC3\xA9", CodePage::Utf8, L"\u00E9t\u00E9", true},
        {"\x8B\xF3\x92\xB2", CodePage::Cp932, L"\u7A7A\u8ABF", true},  // 空調
        {"A\\U+65E5B", CodePage::Latin1, L"A\u65E5B", true},
        {"\\U+12", CodePage::Utf8, L"\\U+12", true},  // too short: kept as written
        {"\xE9t\xE9", CodePage::Utf8, L"\uFFFDt\uFFFD", false},
        // Longer values, the first byte that needs more than widening anywhere in them.
        {"", CodePage::Utf8, L"", true},
        {"AcDbBlockReference", CodePage::Utf8, L"AcDbBlockReference", true},
        {"size 200x100\\U+00B0", CodePage::Latin1, L"size 200x100\u00B0", true},
        {"abcdefg\xE9zzzzzzzz", CodePage::Latin1, L"abcdefg\u00E9zzzzzzzz", true},
        {"abcdefgh\xE9", CodePage::Latin1, L"abcdefgh\u00E9", true},
        {"0123456789ABCDEF\\", CodePage::Utf8, L"0123456789ABCDEF\\", true},
        {"0123456789ABCDE\xC3\xA9!", CodePage::Utf8, L"0123456789ABCDE\u00E9!", true},
        {"\x7F~ \t}{", CodePage::Utf8, L"\x7F~ \t}{", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Decoded into a string a longer value left behind, as a reader reuses them.
        std::wstring text = L"left from the value before, longer than any of the cases";
        EXPECT_EQ(DecodeDxfText(c.bytes, c.page, text), c.valid);
        EXPECT_EQ(text, c.text);
    }
}

TEST(DxfGroupWriter, WritesRealsShortestWithAPointAndAtMostTheDigitsAsked)
{
    struct Case { double value; int digits; const char* text; };
    const Case cases[] = {
        {0.1, 16, "0.1"},       {1.0, 16, "1.0"},         {-2.5, 16, "-2.5"},
        {1e6 / 3.0, 16, "333333.3333333333"},            {1e6 / 3.0, 6, "333333.0"},
        {1e-20, 16, "1e-20"},   {0.0, 16, "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        GroupWriter out(c.digits);
        out.Real(40, c.value);
        EXPECT_EQ(out.Buffer(), std::string(" 40\n") + c.text + "\n");
    }
}

TEST(DxfGroupWriter, WritesCodesInThreeColumnsAndTextAsUtf8OnOneLine)
{
    struct Case {
        int code;
        std::wstring_view text;
        const char* written;
    };
    const Case cases[] = {
        {0, L"LINE", "  0\nLINE\n"},
        {9, L"$ACADVER", "  9\n$ACADVER\n"},
        {10, L"", " 10\n\n"},
        {100, L"AcDbEntity", "100\nAcDbEntity\n"},
        {999, L"a\nb\rc", "999\na b c\n"},  // a line end would split the group
        {1000, L"S401|\u7d66\u6c34|1|", "1000\nS401|\xe7\xb5\xa6\xe6\xb0\xb4|1|\n"},
        {1071, L"\u00e9x", "1071\n\xc3\xa9x\n"},
        {1072, L"x", "1072\nx\n"},
        {-5, L"x", " -5\nx\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GroupWriter out;
        out.Text(c.code, c.text);
        EXPECT_EQ(out.Buffer(), c.written);
    }
}

}  // namespace
}  // namespace host::dxf
