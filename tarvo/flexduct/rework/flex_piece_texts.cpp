// Shared record operations and piece texts of flexible-duct rework.
#include "tarvo/flexduct/rework/flex_piece_texts.h"

#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/piece_text_strings.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/format.h"

namespace {

bool FlexTextIsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

std::size_t FlexTextLeadingBlanks(std::wstring_view text)
{
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring_view::npos ? text.size() : first;
}

}  // namespace

int KDuctCore_SetParaValue(host::StringList& list, const std::wstring& key,
                           const std::wstring& value)
{
    const auto index = tarvo::duct::FindParaItem(list, key, tarvo::duct::KeyCase::Ignored);
    if (!index)
        return -1;
    std::wstring& item = list[*index];
    item = item.substr(0, key.size()) + value;
    return 0;
}

int KDuctCore_GetPartParaValueKept(host::ObjectId part, const std::wstring& key,
                                   std::wstring& value)
{
    host::StringList list;
    if (hostutil::ReadXDataStrings(part, L"KX_DUCTPARA", list) != hostutil::XDataRead::Found)
        return -1;
    return KDuctCore_GetParaValue(list, key, value);
}

std::wstring KDuctCore_FormatSizeText(int rectangular, std::wstring_view oldText, int width,
                                      int height, int diameter)
{
    const std::size_t lead = FlexTextLeadingBlanks(oldText);
    std::size_t digit = lead;
    while (digit < oldText.size() && !FlexTextIsDigit(oldText[digit]))
        ++digit;
    // Without a digit there is no number to follow: the whole text after the blanks is read as
    // the duct rework reads it.
    if (digit == oldText.size())
        digit = lead;
    std::wstring prefix;
    for (const wchar_t c : oldText.substr(lead, digit - lead))
        if (c != L' ')
            prefix += c;
    const std::wstring rebuilt = DuctCore_RebuildSizeText(rectangular != 0, oldText.substr(digit),
                                                          width, height, diameter);
    return std::wstring(lead, L' ') + prefix + rebuilt;
}

std::wstring KDuctCore_FormatLevelText(std::wstring_view oldText, int level)
{
    const std::size_t lead = FlexTextLeadingBlanks(oldText);
    std::wstring prefix;
    for (const wchar_t c : oldText.substr(lead)) {
        // "±" marks the floor level of a text that read zero: it ends the label as a sign does.
        if (FlexTextIsDigit(c) || c == L'+' || c == L'-' || c == L'±')
            break;
        if (c != L' ')
            prefix += c;
    }
    const std::wstring blanks(lead, L' ');
    if (level >= 0)
        return host::Format(L"%s%s+%d", blanks, prefix, level);
    return host::Format(L"%s%s%d", blanks, prefix, level);
}
