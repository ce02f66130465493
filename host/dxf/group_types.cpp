// The value type of each DXF group code range.
#include "host/dxf/group_types.h"

#include <array>
#include <cstddef>

namespace host::dxf {

namespace {

// Maps a group code to its value type by testing ranges in ascending order, and is the one source
// of the answer: the table below is filled from it at compile time, and the lookup falls back to
// it for codes outside the table. A range changed here therefore changes both paths.
constexpr GroupType TypeOfCodeInRanges(int code)
{
    if (code < 0)
        return GroupType::String;
    if (code < 10)
        return GroupType::String;
    // The lower bound is implied by the returns above, so this takes 10 to 59; moved ahead of
    // them, it would claim text codes such as 5.
    if (code < 60)
        return GroupType::Real;
    if (code < 80)
        return GroupType::Int16;
    if (code >= 90 && code < 100)
        return GroupType::Int32;
    if (code >= 100 && code < 110)
        return GroupType::String;
    if (code >= 110 && code < 150)
        return GroupType::Real;
    if (code >= 160 && code < 170)
        return GroupType::Int64;
    if (code >= 170 && code < 180)
        return GroupType::Int16;
    if (code >= 210 && code < 240)
        return GroupType::Real;
    if (code >= 270 && code < 290)
        return GroupType::Int16;
    if (code >= 290 && code < 300)
        return GroupType::Bool;
    if (code >= 310 && code < 320)
        return GroupType::Binary;
    if (code >= 370 && code < 390)
        return GroupType::Int16;
    if (code >= 400 && code < 410)
        return GroupType::Int16;
    if (code >= 420 && code < 430)
        return GroupType::Int32;
    if (code >= 440 && code < 460)
        return GroupType::Int32;
    if (code >= 460 && code < 470)
        return GroupType::Real;
    if (code == 1004)
        return GroupType::Binary;
    if (code >= 1010 && code < 1060)
        return GroupType::Real;
    // Stops at 1070, because 1071 alone is a 32-bit value.
    if (code >= 1060 && code < 1071)
        return GroupType::Int16;
    if (code == 1071)
        return GroupType::Int32;
    // Codes in the gaps between ranges, such as 85 or 205, end here too.
    return GroupType::String;  // 300-309, 320-369, 390-399, 410-419, 430-439, 470-481, 999, 1000-1009
}

// Every code up to the last range's, looked up at once: each number a drawing reads asks.
constexpr std::size_t kTabledCodes = 1072;

constexpr std::array<GroupType, kTabledCodes> MakeTypeTable()
{
    std::array<GroupType, kTabledCodes> table{};
    for (std::size_t code = 0; code < kTabledCodes; ++code)
        table[code] = TypeOfCodeInRanges(static_cast<int>(code));
    return table;
}

constexpr std::array<GroupType, kTabledCodes> kTypeOfCode = MakeTypeTable();

}  // namespace

GroupType TypeOfGroupCode(int code) noexcept
{
    // A negative code wraps to a huge index: -1 becomes 4294967295, fails the single bound check
    // and reaches the range tests, which give String.
    const auto index = static_cast<unsigned>(code);
    return index < kTabledCodes ? kTypeOfCode[index] : TypeOfCodeInRanges(code);
}

}  // namespace host::dxf
