/*
 * Sorts the three record types through one template that takes a key function, with Utf16Less as
 * the single comparison. The order is the same whether wchar_t holds 16 or 32 bits, since wide
 * characters are compared as the surrogate pairs they would form.
 */
#include "AddIn/KxXrefCommands/layersets/sort_by_name.h"

#include <algorithm>

namespace kxxref {

namespace {

// A character's first UTF-16 code unit, widened so that the order of code units is kept: a
// character past the basic plane starts with a high surrogate (0xD800...).
std::uint32_t FirstUnit(wchar_t c)
{
    const auto code = static_cast<std::uint32_t>(c);
    // U+1F600 gives 0xD800 + 0x3D = 0xD83D, so it sorts before U+FF21 although its code point is
    // larger.
    return code > 0xFFFF ? 0xD800 + ((code - 0x10000) >> 10) : code;
}

std::uint32_t SecondUnit(wchar_t c)
{
    const auto code = static_cast<std::uint32_t>(c);
    return code > 0xFFFF ? 0xDC00 + ((code - 0x10000) & 0x3FF) : 0;
}

template <class Record, class Key>
void SortRecords(std::vector<Record>& records, int descending, Key key)
{
    std::sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        // Descending swaps the arguments instead of negating the result: a negated test would be
        // true for equal names, which std::sort does not allow.
        return descending == 1 ? Utf16Less(key(b), key(a)) : Utf16Less(key(a), key(b));
    });
}

}  // namespace

bool Utf16Less(std::wstring_view a, std::wstring_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] == b[i])
            continue;
        if (FirstUnit(a[i]) != FirstUnit(b[i]))
            return FirstUnit(a[i]) < FirstUnit(b[i]);
        // Reached when both characters share a high surrogate; U+1F600 has 0xDE00 as its second
        // unit.
        return SecondUnit(a[i]) < SecondUnit(b[i]);
    }
    // When one name begins the other, the shorter comes first: "A" before "A1". Equal names give
    // false.
    return a.size() < b.size();
}

void SortByName(std::vector<XrefLayerSet>& sets, int descending)
{
    SortRecords(sets, descending,
                [](const XrefLayerSet& s) -> const std::wstring& { return s.name; });
}

void SortByName(std::vector<XrefLayerGroup>& groups, int descending)
{
    SortRecords(groups, descending,
                [](const XrefLayerGroup& g) -> const std::wstring& { return g.name; });
}

void SortByName(std::vector<XrefLayerEntry>& entries, int descending)
{
    SortRecords(entries, descending,
                [](const XrefLayerEntry& e) -> const std::wstring& { return e.layerName; });
}

}  // namespace kxxref
