/*
 * Works on the property sets of one object at two stages. TakeBeBridgeSet finds a set's line in
 * the IFC text, has ReadPropertySet turn it into a flat list and marks the line with "*" so that
 * it counts as taken. IsRebuildDataClass and ShiftPlacementHeights then walk such a flat list, in
 * which a set name stands alone and the names and values after it come in pairs. The order of the
 * list therefore carries its meaning: a property belongs to the last set name before it.
 */
#include "AddIn/KXIfc/import/property_set_ops.h"

#include "AddIn/KXIfc/ifctext/ifc_text.h"
#include "AddIn/KXIfc/import/exported_part_sets.h"
#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/import/property_set_reader.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

namespace kxifc {

namespace property_set_ops_steps {

std::wstring UpperText(std::wstring_view text)
{
    std::wstring out(text);
    for (wchar_t& c : out)
        c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

bool SameNoCase(std::wstring_view a, std::wstring_view b)
{
    return UpperText(a) == UpperText(b);
}

// The prefix is what tells a set name from a property name in the flat list.
bool IsSetName(std::wstring_view element)
{
    return UpperText(element).starts_with(UpperText(kBeBridgePrefix));
}

std::wstring TrimBlanks(std::wstring_view text)
{
    while (!text.empty() && std::iswspace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && std::iswspace(text.back()))
        text.remove_suffix(1);
    return std::wstring(text);
}

// Empty parts are kept, so positions stay true: "1,,3" gives three parts, and an empty text gives
// one empty part.
host::StringList SplitAt(std::wstring_view text, wchar_t ch)
{
    host::StringList parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(ch); at != std::wstring_view::npos; at = text.find(ch, from)) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + 1;
    }
    parts.emplace_back(text.substr(from));
    return parts;
}

std::wstring JoinWith(const host::StringList& parts, wchar_t ch)
{
    std::wstring out;
    for (std::size_t n = 0; n < parts.size(); ++n) {
        if (n)
            out += ch;
        out += parts[n];
    }
    return out;
}

// The result has six decimals: "2500." with offset 300 becomes "2800.000000". Text that does not
// start with a number counts as 0.
std::wstring ShiftedNumber(std::wstring_view number, double offset)
{
    const std::wstring text(number);
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%lf", std::wcstod(text.c_str(), nullptr) + offset);
    return buffer;
}

// The value after the first name of the list equal (no case) to name; empty when missing.
std::wstring ValueAfter(const host::StringList& list, std::wstring_view name)
{
    // Element 0 is the set name, so the search starts behind it; a last element has no value after
    // it and is not looked at.
    for (std::size_t n = 1; n + 1 < list.size(); ++n)
        if (SameNoCase(list[n], name))
            return list[n + 1];
    return {};
}

bool IsPlacementPoint(std::wstring_view name)
{
    static constexpr std::wstring_view kNames[] = {L"setting_basis_point", L"tarvo_basis_point",
                                                   L"connecting_point_1",  L"connecting_point_2",
                                                   L"connecting_point_3",  L"connecting_point_4"};
    return std::any_of(std::begin(kNames), std::end(kNames),
                       [&](std::wstring_view n) { return SameNoCase(n, name); });
}

// Only the third coordinate changes: "10,20,300" with offset 50 becomes "10,20,350.000000". A
// value with fewer than three parts comes back as it was.
std::wstring ShiftedPoint(const std::wstring& value, double offset)
{
    host::StringList parts = SplitAt(value, L',');
    if (parts.size() < 3)
        return value;
    parts[2] = ShiftedNumber(parts[2], offset);
    return JoinWith(parts, L',');
}

// Points are parted by ";" and coordinates by ",". With offset 50, "0,0,100;5,5" becomes
// "0,0,150.000000", as the second point does not have exactly three coordinates.
std::wstring ShiftedRoute(const std::wstring& value, double offset)
{
    host::StringList kept;
    for (const std::wstring& point : SplitAt(value, L';')) {
        const host::StringList parts = SplitAt(point, L',');
        if (parts.size() == 3)
            kept.push_back(parts[0] + L"," + parts[1] + L"," + ShiftedNumber(parts[2], offset));
    }
    return JoinWith(kept, L';');
}

}  // namespace property_set_ops_steps

bool RemoveIndexFrom(std::vector<unsigned>& list, unsigned value, std::size_t start)
{
    if (start >= list.size())
        return false;
    const auto found =
        std::find(list.begin() + static_cast<std::ptrdiff_t>(start), list.end(), value);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

bool TakeBeBridgeSet(CIfcText& text, host::StringList& out,
                     const std::vector<std::size_t>& setLines,
                     const std::vector<std::size_t>& valueLines, std::wstring_view relatingSetId,
                     std::vector<unsigned>& handled, const PipeMaterialRows& table,
                     long long restoreLine)
{
    using namespace property_set_ops_steps;
    (void)valueLines;  // the reader finds each value by its entity number
    for (const std::size_t index : setLines) {
        const std::wstring line = text.LineAt(index);
        // A leading "*" marks a line already taken, so the same set is not taken twice.
        if (line.empty() || line.front() == L'*')
            continue;
        if (EntityIdOf(line) != relatingSetId)
            continue;
        const std::wstring name = TrimBlanks(ThirdParameter(line));
        if (name.empty() || !name.starts_with(kBeBridgePrefix))
            continue;
        host::StringList refs;
        ReferencesOf(line, refs);
        // The first reference on the line is not treated as a property; the reader gets the others
        // in their order.
        if (!refs.empty())
            refs.erase(refs.begin());
        // The set is read into a list of its own, so a refused pipe adds nothing to out.
        host::StringList set;
        ReadPropertySet(text, set, name, refs);
        // An empty table switches the check off. Otherwise a pipe is refused only when neither its
        // three codes nor its Material text is found to be known.
        if (!table.rows.empty() && SameNoCase(name, L"Pset_BE-Bridge_PipeCommon") &&
            !MaterialCodesKnown(table, ValueAfter(set, L"large_material_code"),
                                ValueAfter(set, L"middle_material_code"),
                                ValueAfter(set, L"small_material_code")) &&
            !MaterialCodesOfText(table, ValueAfter(set, L"Material"))) {
            // Said once for each set of codes: a table with a damaged code would otherwise
            // leave every such pipe out of the rebuild without a word.
            kxcomn::WarnDataOnce(host::Format(
                L"%s: no row holds the material codes %s|%s|%s of an imported pipe; the pipe "
                L"is not rebuilt as a part of the table",
                table.path, ValueAfter(set, L"large_material_code"),
                ValueAfter(set, L"middle_material_code"), ValueAfter(set, L"small_material_code")));
            if (restoreLine >= 0) {
                // A refused pipe stays in the text, so the line marked for it earlier must come
                // back too: "*#12=..." becomes "#12=..." again and its index leaves handled. A
                // line without the mark is left alone.
                const auto restore = static_cast<std::size_t>(restoreLine);
                const std::wstring marked = text.LineAt(restore);
                if (!marked.empty() && marked.front() == L'*') {
                    text.SetLineAt(restore, marked.substr(1));
                    RemoveIndexFrom(handled, static_cast<unsigned>(restore));
                }
            }
            return false;
        }
        out.insert(out.end(), set.begin(), set.end());
        // The record stays whole behind the mark, which is why taking off one character is enough
        // to restore it, and the line numbers of the other records do not move.
        text.SetLineAt(index, L"*" + line);
        handled.push_back(static_cast<unsigned>(index));
        return true;
    }
    // False stands both for a set that was not found and for a refused pipe.
    return false;
}

bool IsRebuildDataClass(const host::StringList& list, std::wstring_view optionText)
{
    using namespace property_set_ops_steps;
    bool inCommon = false;
    for (std::size_t n = 0; n < list.size(); ++n) {
        if (!inCommon) {
            inCommon = SameNoCase(list[n], L"Pset_BE-Bridge_Common");
            continue;
        }
        // The next set name ends the Common set; a data_class behind it belongs to another set and
        // must not decide.
        if (IsSetName(list[n]))
            return false;
        if (!SameNoCase(list[n], L"data_class") || n + 1 >= list.size())
            continue;
        const std::wstring& value = list[n + 1];
        if (SameNoCase(value, L"P") || SameNoCase(value, L"D"))
            return true;
        // The option is compared with its case, unlike the data class: "k" with "TARVO" counts,
        // "K" with "Tarvo" does not.
        if (SameNoCase(value, L"K") && optionText == L"TARVO")
            return true;
    }
    return false;
}

void ShiftPlacementHeights(host::StringList& list, double offset)
{
    using namespace property_set_ops_steps;
    std::wstring set;
    // A set name moves the walk on by one element, a property by two. This keeps n on names, so a
    // value is not mistaken for a property; a last name without a value ends the walk.
    for (std::size_t n = 0; n < list.size();) {
        if (IsSetName(list[n])) {
            set = list[n++];
            continue;
        }
        if (n + 1 >= list.size())
            break;
        std::wstring& value = list[n + 1];
        if (SameNoCase(set, L"Pset_BE-Bridge_Common") && IsPlacementPoint(list[n]))
            value = ShiftedPoint(value, offset);
        else if (SameNoCase(set, L"Pset_BE-Bridge_FlexibleSegment") && SameNoCase(list[n], L"cp"))
            value = ShiftedRoute(value, offset);
        n += 2;
    }
}

}  // namespace kxifc
