// Handles as files give them: hex digits, perhaps padded, in either case; nothing else.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "host/dxf/record_input.h"

namespace host::dxf {
namespace {

TEST(DxfHandles, HexTextReadsToItsValueAndAnythingElseToNothing)
{
    struct Case { std::string text; std::optional<std::uint64_t> value; };
    const Case cases[] = {
        {"3A", 0x3A}, {"3a", 0x3A}, {"0", 0}, {"17", 0x17}, {"FFFFF", 0xFFFFF},
        {"aBcDeF09", 0xABCDEF09}, {"FFFFFFFFFFFFFFFF", 0xFFFFFFFFFFFFFFFFu},
        {"0000000000000001", 1},
        {"  2F3", 0x2F3}, {"2F3  ", 0x2F3}, {"\t2F3\r", 0x2F3}, {" 1 ", 1},  // padding trimmed
        {"", std::nullopt}, {"   ", std::nullopt}, {"\r", std::nullopt},
        {"10000000000000000", std::nullopt},  // 17 digits
        {"3G", std::nullopt}, {"g", std::nullopt}, {"-1", std::nullopt}, {"+1", std::nullopt},
        {"0x10", std::nullopt}, {"1 2", std::nullopt}, {"2F\n", std::nullopt},
        {"@", std::nullopt}, {"`", std::nullopt}, {"/", std::nullopt}, {":", std::nullopt},
        {std::string("1\0", 2), std::nullopt}, {"\xC3\xA4", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE('"' + c.text + '"');
        EXPECT_EQ(ParseHandle(std::string_view(c.text)), c.value);
        // The form the readers use answers alike and leaves its output alone on a refusal.
        std::uint64_t into = 0x5EED;
        EXPECT_EQ(ParseHandleInto(c.text, into), c.value.has_value());
        EXPECT_EQ(into, c.value.value_or(0x5EED));
        // The wide form reads alike; text beyond ASCII is no handle either.
        const std::wstring wide(c.text.begin(), c.text.end());
        if (c.text.find('\xC3') == std::string::npos) {
            EXPECT_EQ(ParseHandle(std::wstring_view(wide)), c.value);
        }
    }
    EXPECT_EQ(ParseHandle(std::wstring_view(L"3\u00C4")), std::nullopt);
}

}  // namespace
}  // namespace host::dxf
