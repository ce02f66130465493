// The conditions of quick find and their test on one object: an attribute of KX_ATTR or one of
// the pseudo attributes (area, colour, wire-count symbol and text, line type), compared by an
// operator, dates as dates.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <string_view>
#include <vector>

namespace kxtool {

// Pseudo attribute IDs of the conditions.
inline constexpr std::wstring_view kAreaId = L"$999";
inline constexpr std::wstring_view kColourId = L"$998";
inline constexpr std::wstring_view kWireSymbolId = L"$997";
inline constexpr std::wstring_view kWireTextId = L"$996";
inline constexpr std::wstring_view kLineTypeId = L"$995";

// Operators: equal and different texts, at least and at most as numbers, contains, same text.
inline constexpr std::wstring_view kOpEqual = L"＝";
inline constexpr std::wstring_view kOpDifferent = L"≠";
inline constexpr std::wstring_view kOpAtLeast = L"＞";
inline constexpr std::wstring_view kOpAtMost = L"＜";
inline constexpr std::wstring_view kOpContains = L"含む";
inline constexpr std::wstring_view kOpSame = L"一致";

struct FindCondition {
    std::wstring id;     // attribute ID or pseudo ID
    std::wstring value;  // compared; for a code-table attribute its stored code
    std::wstring op;
    std::wstring shown;  // the value as the dialog shows it
};

// The object's area: a curve's own (a line has none), else the box of its extents; 0 when it has
// neither.
double ObjectArea(host::ObjectId id);

// The value the object has for the condition: its area as a whole number (the condition's value
// itself when that lies less than 2 from the area), colour index, first KX_WIREJOSU element,
// wire-count text in upper case, line type name, or the value of the attribute in KX_ATTR.
// Empty when the object has none. marked, when given, is set for a wire-count condition on a
// wiring object (route kind 3), whose routes the search then takes as well.
std::wstring ObjectValue(host::ObjectId id, const FindCondition& condition, bool* marked = nullptr);

// The object's value against the condition's by the operator: an empty object value fails; both
// are read as dates first; at least and at most need both or neither to be dates and compare
// numbers, the other operators texts. An unknown operator fails.
bool ValueMatches(std::wstring objectValue, std::wstring conditionValue, std::wstring_view op);

// Whether the object passes every condition, in order; marked as ObjectValue sets it.
bool MatchesConditions(host::ObjectId id, const std::vector<FindCondition>& conditions,
                       bool* marked = nullptr);

}  // namespace kxtool
