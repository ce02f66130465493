#include "AddIn/KXOKikiNo/numbers/number_fields.h"

#include "host/base/numbers.h"

#include <cstdint>

namespace okikino {

bool OKikiNo_IsDigits(std::wstring_view text)
{
    if (text.empty())
        return false;
    for (const wchar_t c : text)
        if (c < L'0' || c > L'9')
            return false;
    return true;
}

std::wstring ComposeNumber(std::wstring_view loadName, std::wstring_view number,
                           std::wstring_view subNumber)
{
    std::wstring composed(loadName);
    if (!number.empty())
        composed.append(L"-").append(number);
    if (!subNumber.empty())
        composed.append(L"-").append(subNumber);
    if (!composed.empty() && composed.front() == L'-')
        composed.erase(0, 1);
    if (!composed.empty() && composed.back() == L'-')
        composed.pop_back();
    return composed;
}

std::wstring ComposeNumber(const PanelFields& fields)
{
    return ComposeNumber(fields.loadName.text, fields.number.text, fields.subNumber.text);
}

NumberParts SplitNumber(std::wstring_view number)
{
    NumberParts parts;
    const std::size_t first = number.find(L'-');
    parts.loadName = std::wstring(number.substr(0, first));
    if (first == std::wstring_view::npos)
        return parts;
    const std::wstring_view rest = number.substr(first + 1);
    const std::size_t second = rest.find(L'-');
    parts.number = std::wstring(rest.substr(0, second));
    if (second != std::wstring_view::npos)
        parts.subNumber = std::wstring(rest.substr(second + 1));
    return parts;
}

void ShowInField(ComboField& field, const std::wstring& part)
{
    field.selection = -1;
    field.text = part;
    if (part.empty())
        return;
    for (std::size_t i = 0; i < field.entries.size(); ++i)
        if (host::EqualCaseless(field.entries[i], part)) {
            field.selection = static_cast<int>(i);
            field.text = field.entries[i];
            return;
        }
}

void SetFromEquipment(PanelFields& fields, const std::wstring& code, const std::wstring& number)
{
    fields.item.selection = -1;
    fields.item.text.clear();
    if (!code.empty())
        for (std::size_t i = 0; i < fields.itemCodes.size() && i < fields.item.entries.size(); ++i)
            if (fields.itemCodes[i] == code) {
                fields.item.selection = static_cast<int>(i);
                fields.item.text = fields.item.entries[i];
                break;
            }
    const NumberParts parts = SplitNumber(number);
    ShowInField(fields.loadName, parts.loadName);
    ShowInField(fields.number, parts.number);
    ShowInField(fields.subNumber, parts.subNumber);
}

bool GetItemCode(const PanelFields& fields, std::wstring& code)
{
    const int at = fields.item.selection;
    if (at < 0 || at >= static_cast<int>(fields.itemCodes.size()))
        return false;
    code = fields.itemCodes[static_cast<std::size_t>(at)];
    return true;
}

bool CountUp(PanelFields& fields, bool countUpOn)
{
    if (!countUpOn)
        return false;
    ComboField& target = fields.subNumber.text.empty() ? fields.number : fields.subNumber;
    if (!OKikiNo_IsDigits(target.text))
        return false;
    // The value wraps as a 32-bit signed integer would.
    const auto next = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(host::WtoI(target.text)) + 1u);
    ShowInField(target, std::to_wstring(next));
    return true;
}

}  // namespace okikino
