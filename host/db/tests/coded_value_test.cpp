// Coded values: the kind each DXF group code carries and reading values of every integer width.
#include "host/db/coded_value.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace host {
namespace {

TEST(CodedValue, GroupCodesMapToTheirKinds)
{
    struct Case {
        int code;
        GroupKind kind;
    };
    const Case cases[] = {
        {1, GroupKind::Text},     {5, GroupKind::HandleText}, {10, GroupKind::Point},
        {40, GroupKind::Real},    {149, GroupKind::Real},     {160, GroupKind::Int64},
        {164, GroupKind::Int64},  {169, GroupKind::Int64},    {170, GroupKind::Int16},
        {90, GroupKind::Int32},   {330, GroupKind::Id},       {310, GroupKind::Binary},
        {1071, GroupKind::Int32},  {1072, GroupKind::Unknown}, {-1, GroupKind::Unknown},
        {0, GroupKind::Text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(KindOfGroupCode(c.code), c.kind);
    }
}

TEST(CodedValue, SixtyFourBitIntegersReadAsIntegers)
{
    const std::int64_t big = (std::int64_t{1} << 53) + 1;  // no double holds it exactly
    const Value wide = big;
    EXPECT_EQ(Int64Of(wide), big);
    EXPECT_FALSE(IntOf(wide));  // does not fit 32 bits
    EXPECT_EQ(IntOf(Value(std::int64_t{-7})), -7);
    EXPECT_EQ(Int64Of(Value(std::int16_t{12})), 12);
    EXPECT_EQ(Int64Of(Value(std::int32_t{-70000})), -70000);
    EXPECT_FALSE(Int64Of(Value(2.0)));
    EXPECT_EQ(RealOf(Value(std::int64_t{5})), 5.0);
    // An integer is not the real of the same number, and the width is part of the value.
    EXPECT_FALSE((CodedValue{160, std::int64_t{5}} == CodedValue{160, 5.0}));
    EXPECT_FALSE((CodedValue{160, std::int64_t{5}} == CodedValue{160, std::int32_t{5}}));
    EXPECT_TRUE((CodedValue{160, big} == CodedValue{160, big}));
}

}  // namespace
}  // namespace host
