#include "AddIn/KXOStdInfo/takeoff/row_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <optional>

namespace kxostd {

namespace {

// How an ID's value is made: a field as it is, or the code of a field's display text in a code
// list; and what stands in for an empty value.
struct ValueRule {
    const wchar_t* id;
    int field;              // -1: none
    const wchar_t* list;    // the code list the field's display text is looked up in; null: none
    const wchar_t* filler;  // for an empty value
};

constexpr ValueRule kRules[] = {
    {L"&S501", 2, nullptr, L" "},  {L"SSL0", 6, nullptr, L"0"},   {L"SSW0", 8, nullptr, L"0"},
    {L"SSH0", 10, nullptr, L"0"},  {L"SC01", 19, L"SC01", L"0"},  {L"&SC01", 19, nullptr, L" "},
    {L"SC03", 20, L"SC03", L"0"},  {L"&SC03", 20, nullptr, L" "}, {L"SC04", 22, L"SC04", L"0"},
    {L"&SC04", 22, nullptr, L" "}, {L"SC05", 21, L"SC05", L"0"},  {L"&SC05", 21, nullptr, L" "},
    {L"SC06", 23, L"SC06", L"0"},  {L"&SC06", 23, nullptr, L" "}, {L"S481", -1, nullptr, L""},
    {L"SNAM", 5, nullptr, L" "},   {L"SBNM", 5, nullptr, L" "},   {L"SMAT", 12, nullptr, L" "},
    {L"SPEC", 13, nullptr, L" "},  {L"$S001", -1, nullptr, L" "}, {L"#S001", -1, nullptr, L"0"},
};

// The code whose display text (column 2) the text is, in the list: column 1 of the first match.
std::wstring CodeOfDisplay(const TakeoffCodeTables& tables, const wchar_t* list,
                           const std::wstring& text)
{
    if (text.empty())
        return {};
    return FindValue(tables.CodeList(list), text, 2, 1);
}

std::wstring OrFiller(const std::wstring& value, const wchar_t* filler)
{
    return value.empty() ? std::wstring(filler) : value;
}

}  // namespace

std::wstring AttributeValue(const TakeoffCodeTables& tables, const TakeoffRow& row,
                            const std::wstring& id, const host::StringList& cinetCodes,
                            std::size_t position)
{
    const InfoRecord& f = row.fields;
    if (host::EqualCaseless(id, L"S501")) {
        const std::wstring workClass = CodeOfDisplay(tables, L"S501", f[2]);
        return OrFiller(FindValue(tables.workClassCodes, workClass, 0, 1), L" ");
    }
    if (host::EqualCaseless(id, L"SNET"))
        return OrFiller(position < cinetCodes.size() ? cinetCodes[position] : f[18], L" ");
    if (host::EqualCaseless(id, L"S304"))
        return host::Format(L"%2.1f", host::WtoF(f[14]));
    for (const ValueRule& rule : kRules) {
        if (!host::EqualCaseless(id, rule.id))
            continue;
        if (rule.field < 0)
            return rule.filler;
        const std::wstring& field = f[rule.field];
        return OrFiller(rule.list != nullptr ? CodeOfDisplay(tables, rule.list, field) : field,
                        rule.filler);
    }
    return {};
}

}  // namespace kxostd
