// Decoding in an encoding the caller names, without detection.
#include "host/base/encoding.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace host {
namespace {

// The span only views the caller's bytes, which must stay alive during the call. Its length comes
// from the view, so zero bytes inside the text count.
Result<std::wstring> DecodeBytesAs(std::string_view bytes, TextEncoding encoding)
{
    return DecodeAs(std::as_bytes(std::span(bytes.data(), bytes.size())), encoding);
}

TEST(DecodeAs, TakesTheEncodingGivenEvenWhenTheBytesFitAnother)
{
    // E3 81 82 E3 81 84 is "\u3042\u3044" in UTF-8 and three other characters in CP932.
    const std::string both = "\xE3\x81\x82\xE3\x81\x84";
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because the UTF-16 sample contains zero bytes; its
        // explicit length of 6 keeps the constructor from stopping at the first one.
        std::string bytes;
        TextEncoding encoding;
        std::wstring text;
    };
    // The same six bytes split two ways: as E381 82E3 8184 they are three CP932 characters, as
    // E38182 E38184 two in UTF-8. Where the sample starts with a byte order mark, the mark is
    // dropped from the text.
    const Case cases[] = {
        {"cp932 that is valid utf-8", both, TextEncoding::Cp932, L"\u7E3A\u3085\uFF1E"},
        {"the same as utf-8", both, TextEncoding::Utf8, L"\u3042\u3044"},
        {"cp932 kanji", "\x8A\xBF\x8E\x9A", TextEncoding::Cp932, L"\u6F22\u5B57"},
        {"ascii in cp932", "plain", TextEncoding::Cp932, L"plain"},
        {"empty", "", TextEncoding::Cp932, L""},
        {"utf-16le with its mark", std::string("\xFF\xFE\x41\x00\x42\x30", 6),
         TextEncoding::Utf16Le, L"A\u3042"},
        {"utf-8 with its mark", "\xEF\xBB\xBFok", TextEncoding::Utf8Bom, L"ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = DecodeBytesAs(c.bytes, c.encoding);
        ASSERT_TRUE(text) << ToUtf8(text.error().message);
        EXPECT_EQ(*text, c.text);
    }
}

TEST(DecodeAs, NamesTheByteOffsetOfWhatIsNotValid)
{
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        const wchar_t* message;
    };
    // Offsets count from 0 and name the first byte of the broken character. In "ab\x81\x20" the
    // bad trail byte is at 3, but the lead byte at 2 is reported.
    const Case cases[] = {
        {"cp932 bad trail byte", "ab\x81\x20", TextEncoding::Cp932, L"byte 2: not valid CP932"},
        {"utf-8 lone trail byte", "abc\x80", TextEncoding::Utf8, L"byte 3: not valid UTF-8"},
        {"cp932 cut off", "a\x8A", TextEncoding::Cp932, L"byte 1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = DecodeBytesAs(c.bytes, c.encoding);
        ASSERT_FALSE(text);
        EXPECT_EQ(text.status(), Status::ReadFailed);
        // A search and not a comparison, so a case may give just the start of the message, as
        // "byte 1:" does.
        EXPECT_NE(text.error().message.find(c.message), std::wstring::npos)
            << ToUtf8(text.error().message);
    }
}

}  // namespace
}  // namespace host
