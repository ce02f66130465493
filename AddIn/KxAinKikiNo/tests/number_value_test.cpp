// The S001 value split into symbol and number and joined back, and the values that count as unset.
#include "AddIn/KxAinKikiNo/attributes/number_value.h"

#include <gtest/gtest.h>

namespace {

using kikino::EquipmentNumber;

TEST(NumberValue, SplitsAtTheFirstHyphen)
{
    struct Case {
        const wchar_t* value;
        EquipmentNumber number;
    };
    // Text after the first hyphen is kept whole, further hyphens included. Without a hyphen the
    // symbol is empty, while "PAC-" and "-5" each leave one side empty.
    const Case cases[] = {
        {L"PAC-3", {L"PAC", L"3"}},   {L"PAC-3-1", {L"PAC", L"3-1"}}, {L"12", {L"", L"12"}},
        {L"PAC-", {L"PAC", L""}},     {L"-5", {L"", L"5"}},           {L"", {L"", L""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kikino::SplitNumberValue(c.value), c.number);
}

TEST(NumberValue, JoinsWithAHyphenAlsoWhenAPartIsEmpty)
{
    EXPECT_EQ(kikino::JoinNumberValue({L"PAC", L"3"}), L"PAC-3");
    EXPECT_EQ(kikino::JoinNumberValue({L"PAC", L""}), L"PAC-");
    // Two empty parts join to "-", which is itself an unset value, so an empty pair reads back as
    // unset.
    EXPECT_EQ(kikino::JoinNumberValue({L"", L""}), L"-");
    // The way back works because the symbol has no hyphen. A symbol "A-B" with number "1" would
    // join to "A-B-1" and split into "A" and "B-1".
    EXPECT_EQ(kikino::SplitNumberValue(kikino::JoinNumberValue({L"PAC", L"3-1"})),
              (EquipmentNumber{L"PAC", L"3-1"}));
}

TEST(NumberValue, EmptyHyphenAndFullWidthMinusAreUnset)
{
    for (const wchar_t* value : {L"", L"-", L"－"})
        EXPECT_TRUE(kikino::IsUnsetValue(value));
    // The whole value is compared, without trimming: a blank or a double hyphen counts as a set
    // value.
    for (const wchar_t* value : {L"E01", L"--", L" ", L"0"})
        EXPECT_FALSE(kikino::IsUnsetValue(value));
}

}  // namespace
