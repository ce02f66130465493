/*
 * Checks typed numbers against a rule and copies them into a bound variable. The range setters
 * fill the rule and choose the int or double to write. Validate tests the text and replaces it
 * when it is refused; losing the focus stores the text in the bound variable. The text held at
 * focus or at the last accepted check is what a refusal with a message restores.
 */
#include "AddIn/KXToolAddIn/controls/me_edit_box.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cwchar>

CMeEditBox::~CMeEditBox() = default;

void CMeEditBox::SetIntegerRange(long minimum, long maximum, int* bound)
{
    m_rule.kind = kxtool::NumberKind::IntegerRange;
    m_rule.integerMin = minimum;
    m_rule.integerMax = maximum;
    // The pointer is kept and written at later focus losses, so the variable must still exist
    // then; null means nothing is stored.
    m_bound = bound != nullptr ? decltype(m_bound)(bound) : std::monostate{};
}

void CMeEditBox::SetRealRange(double minimum, double maximum, double* bound)
{
    m_rule.kind = kxtool::NumberKind::RealRange;
    m_rule.realMin = minimum;
    m_rule.realMax = maximum;
    m_bound = bound != nullptr ? decltype(m_bound)(bound) : std::monostate{};
}

void CMeEditBox::SetKind(kxtool::NumberKind kind)
{
    m_rule.kind = kind;
}

void CMeEditBox::SetExtraChar(wchar_t extra)
{
    m_rule.extra = extra;
}

bool CMeEditBox::Validate(bool withMessages)
{
    const std::wstring text = Handle().Text();
    const auto error = kxtool::NumberEntryError(m_rule, text);
    if (!error) {
        m_lastTaken = text;
        return true;
    }
    if (withMessages) {
        (void)host::ShowMessageBox(Handle(), *error, L"ｴﾗｰ", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        (void)Handle().SetText(m_lastTaken);
    } else {
        // Fifteen significant digits show a minimum of 0.1 as "0.1". Kinds other than RealRange
        // fall back to the integer minimum.
        const bool real = m_rule.kind == kxtool::NumberKind::RealRange;
        (void)Handle().SetText(real ? host::Format(L"%.*g", 15, m_rule.realMin)
                                    : std::to_wstring(m_rule.integerMin));
    }
    (void)Handle().TakeFocus();
    return false;
}

void CMeEditBox::StoreBound() const
{
    const std::wstring text = Handle().Text();
    if (auto* integer = std::get_if<int*>(&m_bound))
        **integer = host::WtoI(text);
    else if (auto* real = std::get_if<double*>(&m_bound))
        **real = host::WtoF(text);
}

host::LResult CMeEditBox::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kSetFocus)
        m_lastTaken = Handle().Text();
    const host::LResult result = Default(m);
    // Default runs first, so the handle is checked again before the text is read.
    if (m.id == host::msg::kKillFocus && Handle().Exists())
        StoreBound();
    return result;
}
