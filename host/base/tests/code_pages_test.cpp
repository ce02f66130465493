/*
 * Checks two lookups: from a host identifier to the real code page number, and from a code in such
 * a page to one character. The two are tested apart, the second taking real page numbers such as
 * 932 directly. Both answer with an empty optional for input they do not know.
 */
#include "host/base/code_pages.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePages, HostIdentifiersNameTheDoubleByteCodePages)
{
    struct Case {
        int hostId;
        std::optional<int> real;
    };
    // 23 lies between known identifiers and 932 is itself a real page number; both must come back
    // empty, so nothing is passed through unchanged.
    const Case cases[] = {{22, 932}, {24, 950},          {25, 949},         {26, 1361},
                          {31, 936}, {23, std::nullopt}, {0, std::nullopt}, {932, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hostId);
        EXPECT_EQ(host::RealCodePageOf(c.hostId), c.real);
    }
}

TEST(CodePages, DecodesOneCharacterOfEachCodePage)
{
    struct Case {
        int codePage;
        unsigned code;
        wchar_t expected;
    };
    // The code holds the lead byte above the trail byte, so 0x82A0 stands for the bytes 82 A0.
    const Case cases[] = {
        {932, 0x8140, L'\u3000'},  // ideographic space
        {932, 0x82A0, L'\u3042'},  // hiragana a
        {932, 0x0041, L'A'},       // a single byte when the high byte is 0
        {950, 0xA440, L'\u4E00'},  {949, 0xB0A1, L'\uAC00'},
        {1361, 0x8861, L'\uAC00'}, {936, 0xB0A1, L'\u554A'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(host::DecodeCodePageChar(c.codePage, c.code), c.expected);
    }
}

TEST(CodePages, RefusesCodesThatAreNoCharacter)
{
    EXPECT_FALSE(host::DecodeCodePageChar(932, 0x8100));  // lead byte with a bad trail byte
    // More than two bytes' worth: it must be refused, not cut down to its low 16 bits.
    EXPECT_FALSE(host::DecodeCodePageChar(932, 0x10000));
    EXPECT_FALSE(host::DecodeCodePageChar(1252, 0x0041));  // not a double-byte code page
}

}  // namespace
