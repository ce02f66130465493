/*
 * Checks that text survives the trip to bytes and back, in memory and through files. Encode is
 * told which encoding to write, while Decode has to find it: a byte order mark decides first, then
 * valid UTF-8, then CP932. Many tests therefore compare the encoding found as well as the text.
 * Failures are checked for their status and for a message that names the byte offset and, for
 * files, the file. The file tests also check that a failed write leaves the old content in place.
 */
#include "host/base/encoding.h"

#include "host/base/tests/test_files.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

namespace {

using host::TextEncoding;
using host::test::Bytes;
using host::test::Raw;

const char* NameOf(TextEncoding encoding)
{
    switch (encoding) {
        case TextEncoding::Utf8:
            return "Utf8";
        case TextEncoding::Utf8Bom:
            return "Utf8Bom";
        case TextEncoding::Utf16Le:
            return "Utf16Le";
        case TextEncoding::Utf16Be:
            return "Utf16Be";
        case TextEncoding::Cp932:
            return "Cp932";
    }
    // Reached only by a value outside the five names above, and it gives every path a return
    // value.
    return "?";
}

}  // namespace

TEST(Encode, WritesCp932BytesThatDecodeBack)
{
    // Bytes from the code page's published table.
    struct Case {
        const wchar_t* text;
        std::string bytes;
    };
    // The last row writes its A as \x41 because a plain A after \xC7 would be read as one more hex
    // digit of that escape.
    const Case cases[] = {
        {L"環境設定", "\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8"},
        {L"ｵﾌﾟｼｮﾝ", "\xB5\xCC\xDF\xBC\xAE\xDD"},  // half-width kana: one byte each
        {L"配管A-1", "\x94\x7A\x8A\xC7\x41-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const auto bytes = host::Encode(c.text, TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, c.bytes);
        // Decode is not told the encoding. It arrives at CP932 because none of these byte strings
        // is valid UTF-8.
        const auto decoded = host::Decode(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->text, c.text);
        EXPECT_EQ(decoded->encoding, TextEncoding::Cp932);
    }
}

TEST(Encode, RoundTripsThroughDecodeInEveryEncoding)
{
    // The snowman has no CP932 form, so that encoding is left out of the loop; it would come back
    // as '?'.
    const std::wstring text = L"環境設定 ｵﾌﾟｼｮﾝ\r\nLine 2 ☃";
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le,
                                  TextEncoding::Utf16Be}) {
        SCOPED_TRACE(NameOf(encoding));
        const auto bytes = host::Encode(text, encoding);
        ASSERT_TRUE(bytes);
        const auto decoded = host::Decode(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->text, text);
        // Utf8 and Utf8Bom carry the same text and differ only by the mark, so this also shows
        // that Encode writes the mark for one and not for the other.
        EXPECT_EQ(decoded->encoding, encoding);
    }
}

TEST(Encode, WritesUnmappableCharactersAsQuestionMarksAndLogsOnce)
{
    host::test::CapturedLog log;
    const auto cp932 = host::Encode(L"a☃b☃c", TextEncoding::Cp932);
    ASSERT_TRUE(cp932);
    EXPECT_EQ(*cp932, "a?b?c");
    // One line covers the whole call: it gives the total of 2 and the code of the character, not a
    // line for each replacement.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"2 character"), std::wstring::npos);
    EXPECT_NE(log.lines()[0].find(L"U+2603"), std::wstring::npos);

    // A lone surrogate has no form in UTF-16 either; its '?' takes two bytes there.
    const std::wstring lone = {L'x', static_cast<wchar_t>(0xD800)};
    const auto utf16 = host::Encode(lone, TextEncoding::Utf16Le);
    ASSERT_TRUE(utf16);
    // FF FE is the mark Encode puts in front of UTF-16LE; x and '?' follow with their low byte
    // first.
    EXPECT_EQ(*utf16, Raw({0xFF, 0xFE, 'x', 0, '?', 0}));
}

TEST(Cp932ByteWidth, CountsHalfWidthKanaAsOneByteAndKanjiAsTwo)
{
    struct Case {
        const wchar_t* text;
        std::size_t width;
    };
    // The width is the number of bytes Encode would write, not the number of characters. In the
    // mixed row three full-width kana take 6 bytes and W500 takes 4, which makes 10. The
    // half-width voicing mark is a character of its own and takes one byte.
    const Case cases[] = {
        {L"", 0},         {L"A1", 2},          {L"ｱ", 1},
        {L"ｵﾌﾟｼｮﾝ", 6},   {L"ア", 2},                      // full-width katakana
        {L"環境設定", 8}, {L"ダクトW500", 10}, {L"☃", 1},  // not in the code page: written as '?'
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        EXPECT_EQ(host::Cp932ByteWidth(c.text), c.width);
    }
}

TEST(Decode, LetsTheByteOrderMarkDecide)
{
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        const wchar_t* text;
    };
    // The same character appears in both byte orders: U+8A2D is 2D 8A in little-endian and 8A 2D
    // in big-endian. In the last row 'a' and 'b' are 61 62 and join into U+6261.
    const Case cases[] = {
        {"\xEF\xBB\xBF" + Bytes(u8"設定"), TextEncoding::Utf8Bom, L"設定"},
        {Raw({0xFF, 0xFE, 'A', 0, '-', 0, 0x2D, 0x8A}), TextEncoding::Utf16Le, L"A-設"},
        {Raw({0xFE, 0xFF, 0, 'A', 0, '-', 0x8A, 0x2D}), TextEncoding::Utf16Be, L"A-設"},
        // Valid UTF-8 after a UTF-16 mark is still read as UTF-16.
        {Raw({0xFF, 0xFE, 'a', 'b'}), TextEncoding::Utf16Le, L"\x6261"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.encoding));
        const auto decoded = host::Decode(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->encoding, c.encoding);
        EXPECT_EQ(decoded->text, c.text);
    }
}

TEST(Decode, TakesValidUtf8AsUtf8AndFallsBackToCp932)
{
    struct Case {
        std::string bytes;
        TextEncoding encoding;
        const wchar_t* text;
    };
    // Pure ASCII, and no bytes at all, would fit both encodings. They count as UTF-8 because that
    // is tried first.
    const Case cases[] = {
        {"", TextEncoding::Utf8, L""},
        {"plain ASCII\r\n", TextEncoding::Utf8, L"plain ASCII\r\n"},
        {Bytes(u8"環境設定"), TextEncoding::Utf8, L"環境設定"},
        {"\x8A\xC2\x8B\xAB", TextEncoding::Cp932, L"環境"},  // not valid UTF-8
        {"\xB1\xB2", TextEncoding::Cp932, L"ｱｲ"},            // lone continuation bytes in UTF-8
        {"\xC0\xAF", TextEncoding::Cp932, L"ﾀｯ"},            // overlong UTF-8 is invalid
        {Bytes(u8"é‐𠀋 end"), TextEncoding::Utf8, L"é‐𠀋 end"},  // two, three and four bytes
        {"ascii then \x82\xA0", TextEncoding::Cp932, L"ascii then あ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        const auto decoded = host::Decode(c.bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->encoding, c.encoding);
        EXPECT_EQ(decoded->text, c.text);
    }
}

TEST(Decode, ReportsTheByteOffsetOfBytesNoEncodingReads)
{
    struct Case {
        std::string bytes;
        const wchar_t* message;
    };
    // The offset is that of the character's first byte: in the first row the lead byte 81 at 2,
    // not the space after it. The last row also shows that a UTF-8 mark is binding, since the bad
    // byte after it is reported as UTF-8 and CP932 is not tried.
    const Case cases[] = {
        {"AB\x81 x", L"byte 2: not valid CP932"},                   // lead byte without trail
        {"OK\x82", L"byte 2: CP932 character cut off at the end"},  // file ends inside one
        {Raw({0xFF, 0xFE, 'A', 0, 'B'}), L"byte 4: UTF-16LE character cut off at the end"},
        {Raw({0xEF, 0xBB, 0xBF, 'a', 'b', 0xFF}),
         L"byte 5: not valid UTF-8"},  // offsets count the mark
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        const auto decoded = host::Decode(c.bytes);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.status(), host::Status::ReadFailed);
        // The whole message is compared, so a change to its wording breaks this test.
        EXPECT_EQ(decoded.error().message, c.message);
    }
}

// A text of many thousands of characters is decoded a piece at a time: every character comes
// through whole in every encoding, and a bad byte far in is named at its own offset.
TEST(Decode, DecodesLongTextsWholeAndNamesAnOffsetFarIn)
{
    std::wstring text;
    // The counter gains digits as it grows, so the records differ in length and their multi-byte
    // characters fall at changing positions against the borders between pieces.
    for (int i = 0; text.size() < 100'000; ++i)
        text += L"管継" + std::to_wstring(i) + L"|ﾀﾞｸﾄ用 \r\n";
    // CP932 can join the loop here because each character of this text exists in it.
    for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16Le,
                                  TextEncoding::Utf16Be, TextEncoding::Cp932}) {
        SCOPED_TRACE(NameOf(encoding));
        const auto bytes = host::Encode(text, encoding);
        ASSERT_TRUE(bytes);
        const auto decoded = host::Decode(*bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->encoding, encoding);
        EXPECT_EQ(decoded->text, text);
    }
    auto cp932 = host::Encode(text, TextEncoding::Cp932);
    ASSERT_TRUE(cp932);
    // Looks backwards from 1000 bytes before the end for a line end. A CP932 trail byte is never
    // as low as 0x0D, so the match is a real carriage return, and after the space in front of it
    // the new 81 is read as a lead byte.
    const std::size_t bad = cp932->rfind('\r', cp932->size() - 1000);
    ASSERT_GT(bad, 50'000u);
    (*cp932)[bad] = '\x81';  // a lead byte whose trail is no trail byte
    (*cp932)[bad + 1] = '\x0A';
    const auto decoded = host::Decode(*cp932);
    ASSERT_FALSE(decoded);
    EXPECT_EQ(decoded.error().message, L"byte " + std::to_wstring(bad) + L": not valid CP932");
}

TEST(ReadTextFile, ReadsFixturesInTheirOwnEncodings)
{
    struct Case {
        const char* file;
        TextEncoding encoding;
        const wchar_t* text;
    };
    // The CP932 file mixes \r\n with a bare \n, and both must come through as they are: reading
    // does not unify line ends.
    const Case cases[] = {
        {"utf16le_bom.txt", TextEncoding::Utf16Le, L"環境設定\r\nｵﾌﾟｼｮﾝ\r\nA"},
        {"utf16be_bom.txt", TextEncoding::Utf16Be, L"環境設定\r\nｵﾌﾟｼｮﾝ\r\nA"},
        {"lines_cp932.txt", TextEncoding::Cp932, L"一行目\r\n二行目\nｶﾅ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto decoded = host::ReadTextFile(host::test::DataFile(c.file));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->encoding, c.encoding);
        EXPECT_EQ(decoded->text, c.text);
    }
}

TEST(ReadTextFile, NamesTheFileAndOffsetOrSaysItIsMissing)
{
    const auto broken = host::ReadTextFile(host::test::DataFile("broken_cp932.txt"));
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.status(), host::Status::ReadFailed);
    // The file's name stands directly before the offset, so one message tells where to look.
    EXPECT_NE(broken.error().message.find(L"broken_cp932.txt: byte 4:"), std::wstring::npos);

    // A fresh folder makes sure that no earlier test has left a file of this name.
    const auto missing = host::ReadTextFile(host::test::FreshFolder() / "none.txt");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), host::Status::FileNotFound);
    EXPECT_NE(missing.error().message.find(L"none.txt"), std::wstring::npos);
}

TEST(WriteTextFile, WritesTheEncodingAndKeepsTheOldFileWhenTheWriteFails)
{
    const auto folder = host::test::FreshFolder();
    const auto file = folder / "out.txt";
    ASSERT_EQ(host::WriteTextFile(file, L"環境設定\r\n", TextEncoding::Cp932), host::Status::Ok);
    EXPECT_EQ(host::test::ReadBytes(file), "\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\r\n");

    // Capturing starts after the first, successful write, so the single line expected below
    // belongs to the failed one.
    host::test::CapturedLog log;
    {
        // The replacement is 20 bytes long and breaks off past 4. The block keeps the limit to
        // this one call.
        host::test::FileSizeLimit limit(4);  // the new text is longer: the write breaks off
        EXPECT_EQ(host::WriteTextFile(file, L"a longer replacement", TextEncoding::Utf8),
                  host::Status::WriteFailed);
    }
    EXPECT_EQ(host::test::ReadBytes(file), "\x8A\xC2\x8B\xAB\x90\xDD\x92\xE8\r\n");
    // The half-written text must not stay behind under another name either.
    EXPECT_EQ(host::test::EntriesOf(folder), std::vector<std::string>{"out.txt"});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(L"out.txt"), std::wstring::npos);
}
