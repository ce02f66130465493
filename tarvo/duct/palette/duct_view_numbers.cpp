// The palette's number formats and its attribute-title table.
#include "tarvo/duct/palette/duct_view_numbers.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The characters of the value's whole part printed "%d" (cut toward zero; a minus counts).
int WholeLength(double value)
{
    // A value between -1 and 0 cuts to 0 and prints without a minus, so -0.5 counts 1 character
    // while -12.7 counts 3 ("-12").
    return static_cast<int>(host::Format(L"%d", static_cast<int>(value)).size());
}

// The text cut after digits characters behind its decimal point.
std::wstring CutDecimals(std::wstring text, int digits)
{
    const std::size_t point = text.find(L'.');
    if (point != std::wstring::npos && text.size() > point + 1 + static_cast<std::size_t>(digits))
        text.resize(point + 1 + static_cast<std::size_t>(digits));
    return text;
}

// Decimals to show for a small value: the decimals setting less the trailing zeros of its first
// decimals digits.
int SignificantDecimals(double value, int decimals)
{
    // The fraction is shifted left by decimals places and cut to an int, so that its trailing
    // zeros can be counted as text: 0.0009765625 with 12 decimals gives "976562500", two zeros,
    // hence 10.
    double digits = std::fabs(value) - std::trunc(std::fabs(value));
    for (int step = 0; step < decimals; ++step)
        digits *= 10.0;
    const std::wstring text = host::Format(L"%d", static_cast<int>(digits));
    const auto last = text.find_last_not_of(L'0');
    // A fraction smaller than the last decimal prints as "0"; that one character counts as a
    // trailing zero, so the answer is decimals - 1.
    const int trailingZeros =
        static_cast<int>(last == std::wstring::npos ? text.size() : text.size() - 1 - last);
    return decimals - trailingZeros;
}

}  // namespace

std::wstring DuctView_FormatNumber(double value, unsigned decimals, bool round)
{
    if (decimals == 0)
        return host::Format(L"%d", static_cast<int>(round ? std::round(value) : value));
    // The g format counts significant digits, so the length of the whole part is added to reach
    // the decimals: 123.456 with 2 decimals gets precision 5 and prints "123.46".
    const int precision = decimals >= 16 ? 15 : static_cast<int>(decimals) + WholeLength(value);
    return host::Format(L"%.*g", precision, value);
}

std::wstring DuctView_FormatDecimals(double value, int decimals)
{
    const int whole = static_cast<int>(value);
    int length = WholeLength(value);
    // The minus is no digit, so it is taken off; a length of 1 means the whole part printed
    // without one, as for -0.5.
    if (value < 0 && length >= 2)
        --length;
    const int precision = decimals + length;  // p
    // Zero is not small and prints as "0" below. Tiny values need fixed notation, because the g
    // format turns to an exponent under 0.0001.
    const bool small = (value > 0 && value <= 0.001) || (value >= -0.001 && value < 0);
    std::wstring text;
    if (small) {
        const int shown = SignificantDecimals(value, decimals);  // r
        if (shown == 0)
            text = host::Format(L"%d", whole);
        else if (shown <= 16)
            text = host::Format(L"%0.*f", shown, value);
        else
            text = host::Format(L"%.*g", precision + 1, value);
    } else {
        // One digit more than wanted moves the format's rounding behind the cut: 12.3456 with 2
        // decimals prints "12.346" and is cut to "12.34", where two decimals directly would give
        // "12.35".
        text = host::Format(L"%.*g", precision + 1, value);
    }
    return CutDecimals(std::move(text), decimals);
}

void DuctView_LoadAttributeTitles()
{
    tarvo::duct::DuctPaletteValues& table = tarvo::duct::DuctPaletteGlobals();
    if (!table.titleIds.empty())
        return;
    table.titleIds.clear();
    table.titles.clear();
    table.titleFlags.clear();
    table.titleShownFlags.clear();
    const std::wstring folder =
        tarvo::ReadSetting(tarvo::res::kEnvironmentSection, tarvo::res::kStandardPartsKey);
    if (folder.empty())
        return;
    const std::wstring path =
        tarvo::JoinPath(folder, tarvo::LoadText(tarvo::res::kAttributeTitleFile));
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        switch (k % 3) {
            case 0:
                table.titleIds.push_back(fields[k]);
                break;
            case 1:
                table.titles.push_back(fields[k]);
                break;
            default:
                table.titleFlags.push_back(L"1");
                table.titleShownFlags.push_back(L"1");
                break;
        }
    }
}

void DuctView_LookupAttributeTitle(const std::wstring& id, std::wstring& title)
{
    const tarvo::duct::DuctPaletteValues& table = tarvo::duct::DuctPaletteGlobals();
    title = id;
    // A file that ends right after an ID leaves one ID more than titles; the smaller count keeps
    // the index inside both lists. Among equal IDs the first wins.
    const std::size_t count = std::min(table.titleIds.size(), table.titles.size());
    for (std::size_t i = 0; i < count; ++i)
        if (host::EqualCaseless(table.titleIds[i], id)) {
            title = table.titles[i];
            return;
        }
}
