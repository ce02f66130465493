/*
 * Builds the candidate conditions for a sample object and turns chosen candidates into records for
 * the search. FindRows replaces the stored code of a type "9" attribute by its display text, and
 * ConditionOf reads the same parameter table backwards to recover the code. WiringConditions makes
 * records straight from the dialog's wiring inputs. No state is kept here, so each result depends
 * on the arguments alone.
 */
#include "AddIn/KXToolAddIn/quickfind/find_rows.h"

#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace kxtool {

namespace {

// The result points into titles, so it is valid only as long as that table is unchanged. The first
// matching row wins.
const host::StringList* TitleRow(const TableRows& titles, const std::wstring& id)
{
    for (const host::StringList& row : titles)
        if (row.size() >= 2 && host::EqualCaseless(row[0], id))
            return &row;
    return nullptr;
}

// Column from of the first parameter row of this ID whose column match equals text.
std::wstring Parameter(const TableRows& parameters, const std::wstring& id,
                       const std::wstring& text, size_t match, size_t from)
{
    // The size test covers columns 0 to 2, the ones callers pass as match and from. IDs compare
    // caselessly, but the text must match exactly.
    for (const host::StringList& row : parameters)
        if (row.size() >= 3 && host::EqualCaseless(row[0], id) && row[match] == text)
            return row[from];
    return {};
}

}  // namespace

std::vector<FindRow> FindRows(double area, int colourIndex,
                              const std::vector<std::wstring>& elements, const TableRows& titles,
                              const TableRows& parameters)
{
    // The area as a whole number, as the scan compares it.
    const long long wholeArea = std::isfinite(area) ? static_cast<long long>(area) : 0;
    // The fraction is cut off, not rounded: 1234.9 is listed as "1234". An infinite or undefined
    // area is listed as "0".
    std::vector<FindRow> rows = {
        {L"領域、面積", std::to_wstring(wholeArea), std::wstring(kOpEqual), std::wstring(kAreaId),
         L"0"},
        {L"■ 色番号", std::to_wstring(colourIndex), std::wstring(kOpEqual), std::wstring(kColourId),
         L"0"},
    };
    for (const std::wstring& element : elements) {
        const host::StringList fields = host::Split(element, L"|");
        // The count is tested first because fields[5] exists only with six fields or more.
        if (fields.size() < 6 || fields[5] == L"0")
            continue;
        const host::StringList* title = TitleRow(titles, fields[0]);
        if (!title)
            continue;
        // The search starts behind the two fixed rows, so they must stay first in the list. After
        // "AB", an element "ab" is dropped.
        const bool listed = std::any_of(rows.begin() + 2, rows.end(), [&](const FindRow& row) {
            return host::EqualCaseless(row.id, fields[0]);
        });
        if (listed)
            continue;
        const std::wstring shown =
            fields[2] == L"9" ? Parameter(parameters, fields[0], fields[1], 1, 2) : fields[1];
        rows.push_back({(*title)[1], shown, std::wstring(kOpEqual), fields[0], fields[2]});
    }
    return rows;
}

std::vector<std::wstring> ChoiceTexts(const TableRows& parameters, const std::wstring& id)
{
    std::vector<std::wstring> texts;
    for (const host::StringList& row : parameters)
        if (row.size() >= 3 && host::EqualCaseless(row[0], id))
            texts.push_back(row[2]);
    return texts;
}

FindCondition ConditionOf(const FindRow& row, const TableRows& parameters)
{
    std::wstring value = row.value;
    if (row.type == L"9") {
        // Columns are swapped against FindRows: with a parameter row {"X", "3", "Red"}, the shown
        // "Red" gives the code "3".
        std::wstring code = Parameter(parameters, row.id, row.value, 2, 1);
        if (!code.empty())
            value = std::move(code);
    }
    return {row.id, std::move(value), row.op, row.value};
}

std::vector<FindCondition> WiringConditions(const WiringChoice& choice)
{
    std::vector<FindCondition> conditions;
    // Only the tick is tested for the symbol; CQuickFind::OnAccept clears it when no symbol is
    // named.
    if (choice.useSymbol)
        conditions.push_back(
            {std::wstring(kWireSymbolId), choice.symbol, choice.symbolOp, choice.symbol});
    if (choice.useText && !choice.text.empty())
        conditions.push_back({std::wstring(kWireTextId), host::ToUpperWide(choice.text),
                              choice.textOp, choice.text});
    if (choice.useLineType && !choice.lineType.empty())
        conditions.push_back(
            {std::wstring(kLineTypeId), choice.lineType, choice.lineTypeOp, choice.lineType});
    return conditions;
}

}  // namespace kxtool
