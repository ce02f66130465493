// Numbers added to combo boxes in ascending order.
#include "kxcomn/data/combo_box_numbers.h"

#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr int kWholeNumbers = 0;
constexpr int kOneDecimal = 99;
constexpr int kTwoDecimals = 100;

// The integer part of value, held to the 32-bit range.
std::int32_t IntegerPart(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(value, kLowest, kHighest));
}

// One decimal, with a trailing ".0" dropped, so whole sizes read as whole numbers.
std::wstring OneDecimal(double value)
{
    std::wstring text = host::Format(L"%.1lf", value);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, L".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

// A number written as the list writes it; negative modes go through the settings' digits.
std::wstring FormatForList(double value, int mode)
{
    if (mode == kWholeNumbers)
        return host::Format(L"%d", IntegerPart(value));
    if (mode == kOneDecimal)
        return OneDecimal(value);
    if (mode >= kTwoDecimals)
        return host::Format(L"%.2lf", value);
    return kxcomn::FormatLength(value, mode, true);
}

// The text as it is added: a whole-number list reads the text as an integer, a negative mode
// keeps it as given.
std::wstring FormatAdded(const std::wstring& text, int mode)
{
    if (mode == kWholeNumbers)
        return host::Format(L"%d", host::WtoI(text));
    if (mode < 0)
        return text;
    return FormatForList(host::WtoF(text), mode);
}

int FindCaseless(const std::vector<std::wstring>& rows, const std::wstring& text)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (host::EqualCaseless(rows[i], text))
            return static_cast<int>(i);
    }
    return -1;
}

int AddNumber(host::ComboBox& comboBox, const std::wstring& text, int mode)
{
    std::vector<std::wstring> rows;
    for (int i = 0, count = comboBox.Count(); i < count; ++i)
        rows.push_back(comboBox.ItemText(i));
    const std::size_t before = rows.size();
    const int index = kxcomn::AddNumberToRows(rows, text, mode);
    if (rows.size() == before)
        return index;
    comboBox.ResetContent();
    for (const std::wstring& row : rows)
        comboBox.AddString(row);
    // A box of the sorted style orders the rows by their text: the item's place is its own.
    const int shown = comboBox.FindStringExact(-1, FormatAdded(text, mode));
    return shown == host::kControlError ? -1 : shown;
}

}  // namespace

namespace kxcomn {

int AddNumberToRows(std::vector<std::wstring>& rows, const std::wstring& text, int formatMode)
{
    if (const int index = FindCaseless(rows, text); index >= 0)
        return index;
    const std::wstring added = FormatAdded(text, formatMode);
    if (const int index = FindCaseless(rows, added); index >= 0)
        return index;

    std::vector<double> values;
    for (const std::wstring& row : rows)
        values.push_back(host::WtoF(row));
    values.push_back(host::WtoF(text));
    std::sort(values.begin(), values.end());
    rows.clear();
    for (const double value : values)
        rows.push_back(FormatForList(value, formatMode));
    return FindCaseless(rows, added);
}

}  // namespace kxcomn

int KxComn_ComboBoxAdd(host::ComboBox* comboBox, const wchar_t* numberText, int formatMode) noexcept
{
    if (comboBox == nullptr || numberText == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return AddNumber(*comboBox, numberText, formatMode); });
}
