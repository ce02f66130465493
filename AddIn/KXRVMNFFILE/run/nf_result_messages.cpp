/*
 * Turns a result code of the export into the text shown to the user and sorts the codes into
 * groups. ResultMessage handles the codes that need a number or the category first and then
 * searches a table; ResultMessageNaming adds the elements concerned. The group functions rest on
 * LeavesElementsOut, so its range decides for all of them.
 */
#include "AddIn/KXRVMNFFILE/run/nf_result_messages.h"

#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/left_out_parts.h"

#include "host/base/format.h"

namespace kxrvmnf {

namespace {

struct CodeMessage {
    int code;
    unsigned text;
};

// Searched from top to bottom by code. A code without a row, such as -3 or -7, ends in the general
// failure message.
constexpr CodeMessage kCodeMessages[] = {
    {0, text_id::kExported},      {-1, text_id::kNothingToExport}, {-2, text_id::kExportFailed},
    {-4, text_id::kWriteFailed},  {-5, text_id::kConvertFailed},   {-9, 180},
    {-10, 181},                   {-11, 184},                      {-12, 185},
    {-13, 188},
};

// Code -8 by category; equipment (7) has none.
constexpr CodeMessage kMissingNumberMessages[] = {
    {1, 162}, {2, 147}, {3, 161}, {4, 170}, {5, 182}, {6, 191}, {8, 183}, {9, 192},
};

}  // namespace

std::wstring ResultMessage(int code, int category, int duplicatedLine)
{
    if (code == -6)
        return Text(text_id::kDuplicatedLineStart) + std::to_wstring(duplicatedLine) +
               Text(text_id::kDuplicatedLineEnd);
    if (code == NfLineTable::kTooManyLines)
        return host::Format(Text(text_id::kTooManyLines).c_str(), NfLineTable::kMaxLines);
    // Here the row's code field holds a category: category 3 finds text 161, while category 7
    // finds no row and takes the general message.
    if (code == -8) {
        for (const CodeMessage& row : kMissingNumberMessages)
            if (row.code == category)
                return Text(row.text);
        return Text(text_id::kExportFailed);
    }
    for (const CodeMessage& row : kCodeMessages)
        if (row.code == code)
            return Text(row.text);
    return Text(text_id::kExportFailed);
}

bool HighlightsProblems(int code)
{
    return code == -6 || LeavesElementsOut(code);
}

bool LeavesElementsOut(int code)
{
    // Both ends are included, so -8 and -13 belong to the group and -14, the full line table, does
    // not.
    return code <= -8 && code >= -13;
}

bool RefusesOverElements(int code)
{
    return code == -6 || LeavesElementsOut(code);
}

std::wstring ResultMessageNaming(int code, int category, int duplicatedLine,
                                 const host::ObjectIdList& leftOut)
{
    std::wstring message = ResultMessage(code, category, duplicatedLine);
    // Both conditions are needed: a refusal with an empty list shows the message alone, without a
    // heading that names nothing.
    if (RefusesOverElements(code) && !leftOut.empty())
        message += L"\n対象の要素: " + kxcomn::CountAndFirstParts(leftOut);
    return message;
}

}  // namespace kxrvmnf
