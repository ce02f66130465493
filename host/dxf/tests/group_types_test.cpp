// The value type of each group code: every range's first and last code and the gaps around them.
#include <gtest/gtest.h>

#include <string>

#include "host/dxf/group_types.h"

namespace host::dxf {
namespace {

// Looks up a table of group codes with TypeOfGroupCode and compares each answer with the type
// listed beside it. Neighbouring ranges are listed by the codes on both sides of their border, so
// a border that moves by one makes a row fail: 59 must be Real and 60 already Int16.
TEST(DxfGroupTypes, EachCodeRangeHasItsType)
{
    using T = GroupType;
    struct Case { int code; GroupType type; };
    // Codes outside the typed ranges are expected as String, including negative ones and 1 << 30,
    // so a lookup may not index a table with the code unchecked. 1004 and 1071 are ranges of a
    // single code, hence the rows for both their neighbours.
    const Case cases[] = {
        {-5, T::String},   {-1, T::String},   {0, T::String},    {9, T::String},
        {10, T::Real},     {59, T::Real},     {60, T::Int16},    {79, T::Int16},
        {80, T::String},   {89, T::String},   {90, T::Int32},    {99, T::Int32},
        {100, T::String},  {109, T::String},  {110, T::Real},    {149, T::Real},
        {150, T::String},  {159, T::String},  {160, T::Int64},   {169, T::Int64},
        {170, T::Int16},   {179, T::Int16},   {180, T::String},  {209, T::String},
        {210, T::Real},    {239, T::Real},    {240, T::String},  {269, T::String},
        {270, T::Int16},   {289, T::Int16},   {290, T::Bool},    {299, T::Bool},
        {300, T::String},  {309, T::String},  {310, T::Binary},  {319, T::Binary},
        {320, T::String},  {369, T::String},  {370, T::Int16},   {389, T::Int16},
        {390, T::String},  {399, T::String},  {400, T::Int16},   {409, T::Int16},
        {410, T::String},  {419, T::String},  {420, T::Int32},   {429, T::Int32},
        {430, T::String},  {439, T::String},  {440, T::Int32},   {459, T::Int32},
        {460, T::Real},    {469, T::Real},    {470, T::String},  {481, T::String},
        {999, T::String},  {1000, T::String}, {1003, T::String}, {1004, T::Binary},
        {1005, T::String}, {1009, T::String}, {1010, T::Real},   {1059, T::Real},
        {1060, T::Int16},  {1070, T::Int16},  {1071, T::Int32},  {1072, T::String},
        {2000, T::String}, {65535, T::String}, {1 << 30, T::String},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ does not end the loop, so one run reports every wrong row, and the trace tells
        // which code each belongs to.
        SCOPED_TRACE(std::to_string(c.code));
        EXPECT_EQ(TypeOfGroupCode(c.code), c.type);
    }
}

}  // namespace
}  // namespace host::dxf
