// The export reader's lines of a DXF text: split as the whole decoded text splits, each line
// decoded as the whole text is.
#include "AddIn/KXCeq/export/export_dxf_lines.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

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
        // Short enough to be kept inside a string object itself, which moves with the lines.
        {"a short text with its mark", "\xEF\xBB\xBF  0\nEOF\n"},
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

// The lines of the text read group by group, without the groups the reader has no use for: the
// body groups (1 and 3) of 3DSOLID records and the records of the OBJECTS section.
std::vector<std::string> LinesTheReaderTakes(std::string_view text)
{
    std::vector<std::string> all;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        all.push_back(line);
        start = end + 1;
    }
    std::vector<std::string> taken;
    std::string type, section;
    bool inObjects = false;
    for (std::size_t n = 0; n + 1 < all.size(); n += 2) {
        const std::string& code = all[n];
        const std::string& value = all[n + 1];
        if (inObjects && !(code == "  0" && value == "ENDSEC"))
            continue;
        inObjects = false;
        if (code == "  0")
            type = value;
        if (type == "3DSOLID" && (code == "  1" || code == "  3"))
            continue;
        if (code == "  2" && type == "SECTION" && value == "OBJECTS")
            inObjects = true;
        taken.push_back(code);
        taken.push_back(value);
    }
    if (all.size() % 2 == 1)
        taken.push_back(all.back());
    return taken;
}

TEST(ExportDxfLines, LeaveOutSolidBodiesAndTheObjectsSection)
{
    // Body and object lines that look like what the reader looks for.
    const std::string text =
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nINSERT\n  2\n*U1\n 10\n1.5\n"
        "  0\n3DSOLID\n  5\n2A\n 70\n1\n  1\n 10\n  3\nINSERT\n  1\nD00001GP202401311530\n"
        "100\nAcDb3dSolid\n1001\nKX_LINK\n1000\n2|x|\n"
        "  0\nTEXT\n  1\n 10\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nOBJECTS\n"
        "  0\nXRECORD\n  1\nENDSEC\n  1\n  0\n  1\nENDSEC\n  0\nINSERT\n 10\n9\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nAFTER\n  0\n3DSOLID\n  1\nbody\n  0\nEOF\n";
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string crlf;
    for (char c : text)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {"LF", text},
        {"CR LF", crlf},
        {"no OBJECTS end", text.substr(0, text.find("  0\nENDSEC\n  0\nSECTION\n  2\nAFTER"))},
        {"a last code without its value", text + "999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> expected = LinesTheReaderTakes(c.bytes);
        // Whole, and in pieces of one line each (the section's end across two pieces).
        std::vector<std::string_view> pieces;
        for (std::size_t start = 0; start < c.bytes.size();) {
            const std::size_t end = std::min(c.bytes.find('\n', start), c.bytes.size() - 1);
            pieces.push_back(std::string_view(c.bytes).substr(start, end + 1 - start));
            start = end + 1;
        }
        for (const auto& lines : {kxceq::ExportDxfLines::Of(c.bytes),
                                  kxceq::ExportDxfLines::Of(std::span(pieces))}) {
            ASSERT_TRUE(lines.has_value());
            ASSERT_EQ(lines->Size(), expected.size());
            for (std::size_t n = 0; n < expected.size(); ++n)
                EXPECT_EQ(lines->Bytes(n), expected[n]) << n;
        }
    }
    // The reference itself: what stays of the text above.
    const std::vector<std::string> taken = LinesTheReaderTakes(text);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "INSERT"), 1);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), " 10"), 2);  // the reference's, the text's
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "ENDSEC"), 2);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "KX_LINK"), 1);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), "body"), 0);
}

}  // namespace
}  // namespace kxceq_test
