// The Japanese code page's text of a file from the writer's UTF-8, converted where it lies: the
// same bytes as the whole text decoded and encoded at once.
#include "host/dxf/cp932_text.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace host::dxf {
namespace {

// The whole text decoded and encoded in one go, as the writer did before pieces.
std::string WholeConverted(const std::vector<std::string>& pieces)
{
    std::string whole;
    for (const std::string& piece : pieces)
        whole += piece;
    auto wide = DecodeAs(std::as_bytes(std::span(whole.data(), whole.size())), TextEncoding::Utf8);
    EXPECT_TRUE(wide.HasValue());
    auto encoded = Encode(*wide, TextEncoding::Cp932);
    EXPECT_TRUE(encoded.HasValue());
    return *encoded;
}

TEST(Cp932Text, GivesTheBytesOfTheWholeTextConvertedAtOnce)
{
    const std::string kanji = ToUtf8(L"角ダクト");
    const std::string katakana = ToUtf8(L"ﾀﾞｸﾄ");
    const std::string noForm = "\xF0\x9F\x98\x80";  // an emoji: '?' in CP932
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"ASCII only", {"  0\r\nSECTION\r\n", "  2\r\nHEADER\r\n"}},
        {"no pieces", {}},
        {"empty pieces", {"", "", ""}},
        {"a Japanese line among ASCII", {"  1\r\n" + kanji + "\r\n  0\r\nEOF\r\n"}},
        {"Japanese lines in every piece", {kanji + "\r\n", "x\r\n" + katakana + "\r\n", kanji}},
        {"the last line without its end", {"  1\r\n" + kanji + katakana}},
        {"a line of a character with no form", {"a" + noForm + "b\r\n" + kanji + "\r\n"}},
        {"empty lines around", {"\r\n\r\n" + kanji + "\r\n\r\n", "\n\n"}},
        // Bytes are looked at eight at a time: a character past a line's first eight bytes, in
        // the last short word of a piece, at a word's end, and two on one line.
        {"long ASCII lines around", {std::string(37, 'x') + "\r\n" + "0123456789" + kanji +
                                     "\r\n" + std::string(19, 'y') + "\r\n"}},
        {"in the last short word", {"0123456789ab" + katakana, "\n1234567" + kanji}},
        {"at a word's end", {"1234567" + kanji + "\n" + std::string(16, 'z') + "\n"}},
        {"two on one line", {"abcdefghijk" + kanji + "0123456789012345" + katakana + "\r\nq\r\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string whole;
        for (const std::string& piece : c.pieces)
            whole += piece;
        Result<std::string> converted = Cp932Text(whole);
        ASSERT_TRUE(converted.HasValue());
        EXPECT_EQ(*converted, WholeConverted(c.pieces));
    }
}

TEST(Cp932Text, WritesACharacterWithoutAFormAsAQuestionMark)
{
    const auto converted = Cp932Text("a\xF0\x9F\x98\x80" "b\n");
    ASSERT_TRUE(converted.HasValue());
    EXPECT_EQ(*converted, "a?b\n");
}

TEST(Cp932Text, RefusesATextThatIsNotUtf8)
{
    EXPECT_FALSE(Cp932Text("  1\n\xFF\xFE broken\n").HasValue());
}

}  // namespace
}  // namespace host::dxf
