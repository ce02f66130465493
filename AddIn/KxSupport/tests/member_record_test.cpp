// The KX_STEEL element of a member record: 32 fields, fixed positions, no final "|".
#include "AddIn/KxSupport/route/member_record.h"

#include "AddIn/KxSupport/defs/text_fields.h"

#include <gtest/gtest.h>

namespace {

using namespace kxsupport;

TEST(MemberRecord, NumberTextsHaveTenDigitsAndNoNoise)
{
    EXPECT_EQ(MemberNumberText(0.000000000001), L"0");
    EXPECT_EQ(MemberNumberText(-0.000000000001), L"0");
    EXPECT_EQ(MemberNumberText(1234.5), L"1234.5");
    EXPECT_EQ(MemberNumberText(1.0 / 3.0), L"0.3333333333");
    EXPECT_EQ(MemberPointText({1, -2.5, 1e-13}), L"1,-2.5,0");
}

TEST(MemberRecord, SteelElementHoldsEverySlotButThePlaneCoefficients)
{
    MemberRecord record;
    for (size_t slot = 0; slot < MemberRecord::kSlots; ++slot)
        record.slots[slot] = L"s" + std::to_wstring(slot);
    record.slots[2].clear();
    record.slots[3].clear();
    record.routeBottom = 2500.0;
    record.routeTop = 2650.0;
    const std::wstring element = SteelElement(record);
    EXPECT_NE(element.back(), L'|');
    std::vector<std::wstring> fields;
    ASSERT_EQ(SplitFields(element, L"|", fields), 32u);
    EXPECT_EQ(fields[0], L"s0");
    EXPECT_EQ(fields[1], L"s1");
    EXPECT_EQ(fields[2], L"2500");
    EXPECT_EQ(fields[3], L"2650");
    for (size_t field = 4; field <= 29; ++field)
        EXPECT_EQ(fields[field], L"s" + std::to_wstring(field));
    EXPECT_EQ(fields[30], L"s31");
    EXPECT_EQ(fields[31], L"s32");
}

TEST(MemberRecord, AnEmptyRecordIsThirtyOneBars)
{
    const std::wstring element = SteelElement(MemberRecord{});
    EXPECT_EQ(std::count(element.begin(), element.end(), L'|'), 31);
    EXPECT_EQ(element.substr(0, 6), L"||0|0|");
}

}  // namespace
