/*
 * Converts between typed number texts and values for the dialogs and checks their form. The combo
 * helper parses, sorts and rewrites the items through one formatting mode, so that equal values
 * get equal texts. The three public checks share a single scanner and differ only in the sign and
 * the trimming.
 */
#include "AddIn/Steel3D/input_checks.h"

#include "hostutil/files.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line_window.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

std::wstring ComboNumberText(double value, int mode)
{
    // The cast cuts toward zero, so 2.9 is shown as "2".
    if (mode == 0)
        return host::Format(L"%d", static_cast<int>(value));
    if (mode == 99) {
        std::wstring text = host::Format(L"%.1lf", value);
        // 12.0 is written "12.0" and cut to "12", while 12.5 stays as it is.
        if (text.size() >= 2 && text.compare(text.size() - 2, 2, L".0") == 0)
            text.resize(text.size() - 2);
        return text;
    }
    if (mode > 99)
        return host::Format(L"%.2lf", value);
    return KxComn_RealFormat(value, mode, 1);
}

double TextValue(const std::wstring& text, int mode)
{
    return mode == 0 ? static_cast<double>(host::WtoI(text)) : ApiComn_atof(text.c_str());
}

// Whether every character is a digit or a point (at most one), with a sign first when allowed.
bool IsDecimalText(const std::wstring& text, bool signAllowed)
{
    // Only the form is checked, not that a digit is present: "-" and "." alone pass, while "1-2"
    // and "1.2.3" fail.
    int points = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'.')
            ++points;
        else if (c == L'-' && signAllowed && i == 0)
            continue;
        else if (c < L'0' || c > L'9')
            return false;
    }
    return points <= 1;
}

}  // namespace

int Steel3D_AddSortedComboNumber(host::ComboBox& combo, const std::wstring& text, int mode)
{
    if (const int found = combo.FindStringExact(0, text); found >= 0)
        return found;
    // Formatting the typed text first finds the same number written differently: in mode 99,
    // "12.0" becomes "12" and matches an existing "12".
    const std::wstring formatted = ComboNumberText(TextValue(text, mode), mode);
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ItemText(i) == formatted)
            return i;
    std::vector<double> values;
    // The values are read back from the displayed texts, so decimals dropped by an earlier
    // formatting are not recovered.
    for (int i = 0; i < combo.Count(); ++i)
        values.push_back(ApiComn_atof(combo.ItemText(i).c_str()));
    values.push_back(ApiComn_atof(text.c_str()));
    std::qsort(values.data(), values.size(), sizeof(double), Steel3D_CompareReals);
    // The refill moves items, so indices obtained before this call no longer hold.
    combo.ResetContent();
    for (const double value : values)
        combo.AddString(ComboNumberText(value, mode));
    // The search uses the text as typed, so -1 does not mean that the value was left out: "2.50"
    // in mode 99 is stored as "2.5" and answers -1.
    for (int i = 0; i < combo.Count(); ++i)
        if (combo.ItemText(i) == text)
            return i;
    return -1;
}

int Steel3D_CompareReals(const void* first, const void* second)
{
    const double a = *static_cast<const double*>(first);
    const double b = *static_cast<const double*>(second);
    if (a > b)
        return 1;
    if (a == b)
        return 0;
    return -1;
}

void Steel3D_TypeToCommandLine(const std::wstring& text)
{
    const host::WindowHandle commandLine = host::CommandLineWindow(host::CommandLineKind::Text);
    for (const wchar_t c : text)
        host::Send(commandLine, host::msg::kChar, static_cast<host::WParam>(c), 0);
}

int Steel3D_NormalizeDegrees(double* angleDeg)
{
    if (angleDeg == nullptr)
        return 1;
    double angle = *angleDeg;
    // One full turn is added or taken off per pass, so 725 goes to 365 and then 5, and -30 to 330.
    // The test near zero is repeated on each pass, which lets 360.005 end as 0 and not as 0.005.
    for (;;) {
        if (std::fabs(angle) < 0.01) {
            angle = 0.0;
            break;
        }
        if (angle >= 0.0 && angle < 360.0)
            break;
        angle += angle >= 360.0 ? -360.0 : 360.0;
    }
    *angleDeg = angle;
    return 0;
}

bool Steel3D_IsSignedDecimal(const std::wstring& text)
{
    return IsDecimalText(text, true);
}

bool Steel3D_IsUnsignedDecimal(const std::wstring& text)
{
    return IsDecimalText(text, false);
}

bool Steel3D_IsNumericText(const std::wstring& text)
{
    // The white space of the C library's classification, at both ends only.
    return IsDecimalText(host::Trim(text, L" \t\r\n\v\f"), true);
}
