// Moving values between dialog controls and members, with the number checks of a dialog.
#include "host/ui/data_exchange.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_box.h"
#include "host/ui/message.h"

#include <limits>
#include <string>

namespace host {

namespace {

// Fifteen significant digits are what a double shows without noise; never locale-dependent.
std::wstring RealText(double value)
{
    // The %g form drops trailing zeros, so 0.1 shows as "0.1" and 10000.0 as "10000", in the
    // control as well as in a refusal's limits.
    return Format(L"%.15g", value);
}

// The framework's refusals, in one place.
constexpr wchar_t kEnterInteger[] = L"Enter an integer.";
constexpr wchar_t kEnterNumber[] = L"Enter a number.";
constexpr wchar_t kEnterIntegerBetween[] = L"Enter an integer between %s and %s.";
constexpr wchar_t kEnterNumberBetween[] = L"Enter a number between %s and %s.";

// The limits arrive as finished text, so the integer and the real pattern share this function. A
// pattern needs exactly two %s, the lower limit first.
std::wstring RangeRefusal(const wchar_t* pattern, const std::wstring& low, const std::wstring& high)
{
    return Format(pattern, low.c_str(), high.c_str());
}

// An exact match on the class name; ComboIndex treats every other class as a combo box.
bool IsListBox(WindowHandle w)
{
    return w.ClassName() == L"ListBox";
}

}  // namespace

// One object serves one pass: m_failed is never cleared again, and the dialog is held by
// reference, so it must outlive the object.
DataExchange::DataExchange(Dialog& dialog, bool saving) : m_dialog(dialog), m_saving(saving) {}

// Every exchange gets its control here and returns on a null handle. After a refusal that turns
// the rest of the pass into no-ops, so the user sees one message box at most.
WindowHandle DataExchange::Find(int id)
{
    if (m_failed)
        return {};
    const WindowHandle control = m_dialog.Item(id);
    // A missing control is only logged; the pass goes on and the member keeps its value.
    if (control.IsNull())
        LogLine(L"dialog \"" + m_dialog.Template().caption + L"\": no control " +
                std::to_wstring(id) + L" to exchange data with");
    return control;
}

void DataExchange::Fail(WindowHandle control, const std::wstring& text)
{
    m_failed = true;
    ShowMessageBox(m_dialog.Handle(), text, m_dialog.Template().caption, MessageBoxButtons::Ok,
                   MessageBoxIcon::Warning);
    control.TakeFocus();
}

void DataExchange::Text(int id, std::wstring& value, int maxChars)
{
    const WindowHandle control = Find(id);
    if (control.IsNull())
        return;
    if (m_saving) {
        value = control.Text();
        return;
    }
    // Only an edit box is sent the limit; on saving, maxChars plays no part.
    if (maxChars > 0 && control.ClassName() == L"Edit")
        Send(control, msg::kEditLimitText, static_cast<WParam>(maxChars));
    control.SetText(value);
}

void DataExchange::Int(int id, int& value)
{
    IntRange(id, value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void DataExchange::IntRange(int id, int& value, int minValue, int maxValue)
{
    const WindowHandle control = Find(id);
    if (control.IsNull())
        return;
    if (!m_saving) {
        // Loading does not check the range. With limits 1 and 10 a member of 0 is shown as "0",
        // and saving it unchanged is refused with "Enter an integer between 1 and 10."
        control.SetText(std::to_wstring(value));
        return;
    }
    const auto parsed = ParseIntStrict(control.Text());
    if (!parsed)
        Fail(control, kEnterInteger);
    else if (*parsed < minValue || *parsed > maxValue)
        Fail(control, RangeRefusal(kEnterIntegerBetween, std::to_wstring(minValue),
                                   std::to_wstring(maxValue)));
    else
        value = *parsed;
}

void DataExchange::Real(int id, double& value)
{
    // Strict parsing never gives an infinity or NaN, so the widest range refuses nothing more.
    RealRange(id, value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

void DataExchange::RealRange(int id, double& value, double minValue, double maxValue)
{
    const WindowHandle control = Find(id);
    if (control.IsNull())
        return;
    if (!m_saving) {
        control.SetText(RealText(value));
        return;
    }
    const auto parsed = ParseRealStrict(control.Text());
    // The range test below is a negated "inside" test because comparisons with NaN are false: a
    // NaN would be refused, not stored.
    if (!parsed)
        Fail(control, kEnterNumber);
    else if (!(*parsed >= minValue && *parsed <= maxValue))
        Fail(control, RangeRefusal(kEnterNumberBetween, RealText(minValue), RealText(maxValue)));
    else
        value = *parsed;
}

void DataExchange::Check(int id, int& value)
{
    const WindowHandle control = Find(id);
    if (control.IsNull())
        return;
    if (m_saving)
        value = static_cast<int>(Send(control, msg::kButtonGetCheck));
    else
        Send(control, msg::kButtonSetCheck, static_cast<WParam>(value));
}

// Walks the dialog's children from firstId on, counting radio buttons only. For radio, label,
// radio, radio the positions are 0, 1 and 2, so a check on the last one saves 2.
void DataExchange::Radio(int firstId, int& index)
{
    const WindowHandle first = Find(firstId);
    if (first.IsNull())
        return;
    const auto siblings = m_dialog.Handle().Children();
    auto it = std::find(siblings.begin(), siblings.end(), first);
    int position = 0;
    if (m_saving)
        index = -1;
    for (; it != siblings.end(); ++it) {
        // The first button's own group style must not end the group. This test precedes the type
        // test, so a grouped control of any class ends it.
        if (it != siblings.begin() && *it != first && (it->Style() & style::kGroup) != 0)
            break;
        const unsigned type = it->Style() & style::kButtonTypeMask;
        if (it->ClassName() != L"Button" ||
            (type != style::kButtonRadio && type != style::kButtonAutoRadio))
            continue;
        if (m_saving) {
            // The first checked button wins; this relies on index having been reset to -1 above.
            if (Send(*it, msg::kButtonGetCheck) == kChecked && index < 0)
                index = position;
        } else {
            // Each button is set or cleared, so an index of -1 clears the whole group.
            Send(*it, msg::kButtonSetCheck, position == index ? kChecked : kUnchecked);
        }
        ++position;
    }
}

void DataExchange::ComboIndex(int id, int& index)
{
    const WindowHandle control = Find(id);
    if (control.IsNull())
        return;
    const bool list = IsListBox(control);
    if (m_saving) {
        index =
            static_cast<int>(Send(control, list ? msg::kListBoxGetCurSel : msg::kComboGetCurSel));
        return;
    }
    // The index is widened with its sign, so -1 is still -1 once wParam is read as a signed value.
    Send(control, list ? msg::kListBoxSetCurSel : msg::kComboSetCurSel,
         static_cast<WParam>(static_cast<LParam>(index)));
}

void DataExchange::Control(int id, Window& control)
{
    // A bound control skips the lookup on later passes; a failed binding is logged without failing
    // the pass, and the next pass tries again.
    if (!control.Handle().IsNull())
        return;
    const WindowHandle item = Find(id);
    if (!item.IsNull() && !control.Bind(item))
        LogLine(L"dialog \"" + m_dialog.Template().caption + L"\": control " + std::to_wstring(id) +
                L" could not be bound");
}

}  // namespace host
