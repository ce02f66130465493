// The export reader's lines of a DXF text: split as the whole decoded text splits, each line
// decoded as the whole text is.
#include "AddIn/KXCeq/export/export_dxf_lines.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxceq_test {
namespace {

// The lines of the text decoded whole, "\r" before each line end dropped.
std::vector<std::wstring> WholeTextLines(std::string_view bytes)
{
    auto decoded = host::Decode(bytes);
    EXPECT_TRUE(decoded.HasValue());
    std::vector<std::wstring> lines;
    const std::wstring& text = decoded->text;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string Cp932(const std::wstring& text)
{
    return *host::Encode(text, host::TextEncoding::Cp932);
}

TEST(ExportDxfLines, SplitAndDecodeAsTheWholeTextDoes)
{
    const std::wstring japanese = L"  0\r\nINSERT\r\n1000\r\nSNAM|角ダクトエルボ|\r\n1001\r\nKX_LINK\r\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"ASCII, CR LF", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"},
        {"ASCII, LF, no end on the last line", "  0\nSECTION\n  2\nEOF"},
        {"empty", ""},
        {"empty lines", "\r\n\n\r\n"},
        {"CP932", Cp932(japanese)},
        {"UTF-8", host::ToUtf8(japanese)},
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + host::ToUtf8(japanese)},
        {"CP932 half-width katakana", Cp932(L"ﾀﾞｸﾄ\r\n 10\r\n")},
        // Lines are looked at eight bytes at a time: a character past the first eight, in the
        // last short word, or at a word's end.
        {"CP932 past eight bytes", Cp932(L"SNAM|1234567890角\r\n1234567ﾀ\r\nABCDEFGHIJKLMNOP\r\n")},
        {"UTF-8 past eight bytes", host::ToUtf8(L"1234567890123角\r\n12345678901234567\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = kxceq::ExportDxfLines::Of(c.bytes);
        ASSERT_TRUE(lines.has_value());
        const std::vector<std::wstring> expected = WholeTextLines(c.bytes);
        ASSERT_EQ(lines->Size(), expected.size());
        for (std::size_t n = 0; n < expected.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(lines->Text(n), expected[n]);
            EXPECT_EQ(lines->Length(n), expected[n].size());
        }
    }
}

TEST(ExportDxfLines, CompareWholeLinesWithTheirAsciiBytes)
{
    const std::string bytes = Cp932(L" 10\r\n 100\r\n10\r\n角\r\n");
    const auto lines = kxceq::ExportDxfLines::Of(bytes);
    ASSERT_TRUE(lines.has_value());
    EXPECT_TRUE(lines->Is(0, " 10"));
    EXPECT_FALSE(lines->Is(1, " 10"));
    EXPECT_FALSE(lines->Is(2, " 10"));
    EXPECT_FALSE(lines->Is(3, " 10"));
}

TEST(ExportDxfLines, RefuseATextOfNeitherEncoding)
{
    // 0x81 0x20: a CP932 lead byte without its trail, and no UTF-8 either.
    EXPECT_FALSE(kxceq::ExportDxfLines::Of("  0\r\n\x81 \r\n").has_value());
}

}  // namespace
}  // namespace kxceq_test
