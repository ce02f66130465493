/*
 * Turns palette text into numbers and back, and keeps the height lists sorted by value while they
 * hold strings. The table's first fields are read and split by section. A typed value then passes
 * through ListedValue and InsertListValue, and DeriveList builds the partner list from the result.
 * Nothing here keeps state between calls; the lists passed in by reference are the ones changed.
 */
#include "AddIn/KXAECMember/palette/palette_values.h"

#include "kxcomn/data/string_utils.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

namespace aecmember {

namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

HeightLists SortHeightLines(const host::StringList& firstFields)
{
    HeightLists lists;
    host::StringList* target = &lists.mounting;
    for (const std::wstring& field : firstFields) {
        // Headings must match exactly; any other text is stored as a value. A heading met twice
        // goes on filling the same list.
        if (field == L"[取り付け高さ]")
            target = &lists.mounting;
        else if (field == L"[始端高さ]")
            target = &lists.start;
        else if (field == L"[終端高さ]")
            target = &lists.end;
        else
            target->push_back(field);
    }
    return lists;
}

HeightLists ReadHeightTable(const std::wstring& path)
{
    std::vector<host::StringList*> rows;
    host::StringList firstFields;
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr && !row->empty())
                firstFields.push_back(row->front());
    // The rows are freed after a failed read too. The first fields were copied before this, so
    // they outlive the rows.
    KxComn_RemoveAllFree(rows);
    return SortHeightLines(firstFields);
}

std::wstring ListedValue(const std::wstring& valueText, int decimals)
{
    std::wstring text = kxcomn::FormatReal(host::WtoF(valueText), decimals, true);
    // The length test keeps a bare ".0" from becoming empty. "1500.0" becomes "1500", while
    // "12.50" stays as it is.
    if (text.size() > 2 && text.ends_with(L".0"))
        text.resize(text.size() - 2);
    return text;
}

int InsertListValue(host::StringList& list, const std::wstring& valueText, int decimals)
{
    if (list.empty())
        return 0;
    const std::wstring text = ListedValue(valueText, decimals);
    // The number is read back from the rounded text, so duplicates are judged by what the list
    // would show.
    const double value = host::WtoF(text);
    for (const std::wstring& item : list)
        if (host::WtoF(item) == value)
            return 1;
    // With 0, 1000, 2000 in the list, 1500 goes before 2000 and 2500 is appended. The return right
    // after the insertion matters, because inserting invalidates the iterator.
    for (auto at = list.begin(); at != list.end(); ++at)
        if (host::WtoF(*at) > value) {
            (void)list.insert(at, text);
            return 2;
        }
    list.push_back(text);
    return 3;
}

void DeriveList(int direction, double floorElevation, const std::wstring& valueText,
                ValueList& source, ValueList& target, int decimals)
{
    const double shift = direction <= 1 ? -floorElevation : floorElevation;
    target.items.clear();
    target.selection = -1;
    std::wstring value = valueText;
    if (value.empty()) {
        if (source.selection < 0) {
            value = source.text;
        } else {
            const int selected = source.selection;
            (void)InsertListValue(source.items, source.text, decimals);
            if (selected < static_cast<int>(source.items.size()))
                value = source.items[static_cast<std::size_t>(selected)];
        }
    }
    (void)InsertListValue(source.items, value, decimals);
    // Direction 0 with a floor at 4000, source 4000 and 4500, and value 4250 gives target numbers
    // 0, 250, 500 with index 1 selected.
    for (const std::wstring& item : source.items)
        target.items.push_back(kxcomn::FormatReal(host::WtoF(item) + shift, decimals, true));
    const std::wstring shifted = kxcomn::FormatReal(host::WtoF(value) + shift, decimals, true);
    // Both sides went through the same formatting, so comparing strings is enough. Without a match
    // the selection stays -1 and the target's text keeps its former content.
    for (std::size_t i = 0; i < target.items.size(); ++i)
        if (target.items[i] == shifted) {
            target.selection = static_cast<int>(i);
            target.text = shifted;
            return;
        }
}

double PaletteAngleRad(const std::wstring& angleText, double rotationOffsetDeg)
{
    return (host::WtoF(angleText) + rotationOffsetDeg) * kPi / 180.0;
}

double PaletteHeight(const std::wstring& text)
{
    // Formatting and reading back does the rounding: 1234.56789 becomes 1234.5679.
    return host::WtoF(host::Format(L"%.4f", host::WtoF(text)));
}

}  // namespace aecmember
