/*
 * Folds code lines one at a time into a list of retained lines, so that lines differing only in
 * quantity end up as one line with the sum. Each call splits the new line, compares it field by
 * field with the retained ones in order, and rewrites the first match. The caller owns the list
 * and has to pass the same separator and quantity index for every line merged into it.
 */
#include "AddIn/KxAinReport/output/code_merge.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <cmath>

namespace kxreport {

namespace code_merge_local {

bool IsQuoted(const std::wstring& field)
{
    // The length check keeps a lone quote from counting as both ends, which would make size() - 2
    // in Unquoted wrap around.
    return field.size() >= 2 && field.front() == L'"' && field.back() == L'"';
}

std::wstring Unquoted(const std::wstring& field)
{
    return IsQuoted(field) ? field.substr(1, field.size() - 2) : field;
}

double QuantityValue(const std::wstring& field)
{
    const std::wstring text = Unquoted(field);
    if (text.find(L'.') == std::wstring::npos)
        return static_cast<double>(host::WtoI(text));
    return host::WtoF(text);
}

// Digits after the ".", the closing quote not counted; -1 without a ".".
int DigitsAfterPoint(const std::wstring& field)
{
    const std::wstring text = Unquoted(field);
    const std::size_t point = text.find(L'.');
    if (point == std::wstring::npos)
        return -1;
    int digits = 0;
    for (std::size_t i = point + 1; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
        ++digits;
    return digits;
}

}  // namespace code_merge_local

std::wstring AddQuantityFields(const std::wstring& kept, const std::wstring& incoming)
{
    using namespace code_merge_local;
    const double sum = QuantityValue(kept) + QuantityValue(incoming);
    // The incoming field alone sets the form: "1.5" plus "2.25" gives "3.75". In the whole-number
    // form the cast truncates, so 0.01 is added first to make a sum such as 2.9999 come out as 3.
    const int digits = DigitsAfterPoint(incoming);
    std::wstring text;
    if (digits <= 0)
        text = host::Format(L"%ld", static_cast<long>(sum + 0.01));
    else if (digits == 1)
        text = host::Format(L"%.1lf", sum);
    else if (digits == 2)
        text = host::Format(L"%.2lf", sum);
    else
        text = host::Format(L"%.3lf", sum);
    return IsQuoted(incoming) ? L"\"" + text + L"\"" : text;
}

void MergeCodeLine(std::vector<std::wstring>& retained, const std::wstring& line,
                   const std::wstring& separator, int quantityField)
{
    const host::StringList fields = host::Split(line, separator);
    // A quantityField of -1 becomes an index no field reaches, so all fields must agree and the
    // repeated line is absorbed without a sum.
    const auto position = static_cast<std::size_t>(quantityField);
    for (std::wstring& kept : retained) {
        host::StringList keptFields = host::Split(kept, separator);
        if (keptFields.size() != fields.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < fields.size() && same; ++i)
            same = i == position || keptFields[i] == fields[i];
        if (!same)
            continue;
        if (quantityField >= 0 && position < fields.size())
            keptFields[position] = AddQuantityFields(keptFields[position], fields[position]);
        kept = host::Join(keptFields, separator);
        return;
    }
    retained.push_back(line);
}

}  // namespace kxreport
