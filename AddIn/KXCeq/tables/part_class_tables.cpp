/*
 * Looks up classification tables, one bar-separated row per line, to translate between CEQ keys
 * and the program's route parts. On import a key leads to a part path, or through a built-in map
 * to a fitting code. On export the record under the list's cursor is changed in place: the class
 * look-up fills its codes and joint kinds, and the material look-up then adds a size text. The
 * second depends on the code the first has written, so that order must be kept. Table files are
 * read again at each look-up, and the first matching row wins.
 */
#include "AddIn/KXCeq/tables/part_class_tables.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/table_lines.h"

#include "kxcomn/data/data_warnings.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <array>
#include <initializer_list>

namespace kxceq {
namespace {

// Compared whole and by exact case with the record's sbnm. Adding or removing a name here changes
// which column-one text the export tables must contain for that use.
const std::array kStandardPipeUses = {L"給水管", L"給湯管", L"排水管", L"ガス管", L"消火管",
                                      L"油配管", L"冷媒管", L"冷水管", L"蒸気管"};
const std::array kStandardDuctUses = {L"給気ダクト",     L"還気ダクト",     L"外気ダクト",
                                      L"排気ダクト",     L"換気外気ダクト", L"換気排気ダクト",
                                      L"厨房排気ダクト", L"排煙ダクト",     L"避圧ダクト"};

template <std::size_t N>
bool IsOneOf(const std::wstring& value, const std::array<const wchar_t*, N>& names)
{
    for (const wchar_t* name : names) {
        if (value == name)
            return true;
    }
    return false;
}

// Whatever is not a pipe is treated as a duct, so the caller has to rule out other kinds first.
std::wstring ExportKey(const ExportElementRecord& record)
{
    if (record.kind == kPipeElement)
        return IsOneOf(record.sbnm, kStandardPipeUses) ? record.s040 : record.sbnm;
    if (IsOneOf(record.sbnm, kStandardDuctUses))
        return record.snam == L"ダクト" ? L"角ダクト経路" : L"丸ダクト経路";
    return record.snam;
}

// During export connectedPortNumber carries the joint kind of the row, the same number for each
// port, and not the number of a port.
void SetJointKinds(ExportElementRecord& record, int jointKind)
{
    for (auto& port : record.ports)
        port.connectedPortNumber = jointKind;
}

// Numbers count bars, so field 1 is the text after the first bar. The row "k|A01|02|03|1|x|y"
// gives codes A01, 02 and 03, joint kind 1 and the rest "x|y".
void TakePipeRow(ExportElementRecord& record, const std::wstring& line)
{
    record.kindCode = FieldAfterBar(line, 1);
    record.subCode1 = FieldAfterBar(line, 2);
    record.subCode2 = FieldAfterBar(line, 3);
    SetJointKinds(record, host::WtoI(FieldAfterBar(line, 4)));
    record.restOfRow = RestAfterBar(line, 5);
}

void TakeDuctRow(ExportElementRecord& record, const std::wstring& line)
{
    record.kindCode = FieldAfterBar(line, 1);
    record.subCode2 = FieldAfterBar(line, 2);  // ducts give no code 2
    SetJointKinds(record, host::WtoI(RestAfterBar(line, 3)));
}

// These codes mark a part whose name has no row. B00 does not begin with "A", so the material
// look-up passes over such a pipe.
void SetUnclassified(ExportElementRecord& record)
{
    if (record.kind == kPipeElement) {
        record.kindCode = L"B00";
        record.subCode1 = L"00";
        record.subCode2 = L"00";
    } else {
        record.kindCode = record.rectangular != 0 ? L"3" : L"13";
        record.subCode1.clear();
        record.subCode2 = L"0";
    }
}

// keys only refers to an array. That array lives as long as the table because the entries are
// initialised in place; an entry built from a temporary list and kept would refer to an array that
// is gone.
struct FittingCodes {
    std::initializer_list<const wchar_t*> keys;
    const wchar_t* code;
};

// No key stands in two entries, so their order does not matter; a key added twice would take the
// code of the earlier entry.
const FittingCodes kFittingCodes[] = {
    {{L"|1|1", L"|1|2", L"|1|8"}, L"LJD120"},
    {{L"|1|3", L"|1|4", L"|1|5", L"|1|6"}, L"LJD121"},
    {{L"|1|7"}, L"LMJD12A"},
    {{L"|1|9", L"|1|10"}, L"LJD126"},
    {{L"|2|1", L"|2|4"}, L"LJD112"},
    {{L"|2|2", L"|2|3"}, L"LJD113"},
    {{L"|3|2", L"|3|3"}, L"LJD110"},
    {{L"|3|4"}, L"LJD116"},
    {{L"|4|1", L"|4|2", L"|4|3", L"|4|4"}, L"LJD170"},
    {{L"|5|1", L"|5|3"}, L"LJD14A"},
    {{L"|5|2"}, L"LJD150"},
    {{L"|5|4", L"|5|5", L"|5|6", L"|5|7"}, L"LJD151"},
    {{L"|6|1", L"|6|2", L"|6|3"}, L"LMDP001"},
    {{L"|7|1"}, L"D001"},
    {{L"|7|2", L"|7|3"}, L"LJD117"},
    {{L"|7|4"}, L"LMDP011"},
    {{L"|7|5"}, L"LJD11T"},
    {{L"|7|6", L"|7|7", L"|7|8"}, L"LJD110"},
    {{L"|8|1", L"|8|2", L"|8|3", L"|8|4"}, L"LJD111"},
    {{L"|11|1"}, L"LJD420"},
    {{L"|11|2"}, L"LMJD12D"},
    {{L"|13|2"}, L"LJD410"},
    {{L"|14|1", L"|14|2"}, L"LJD470"},
    {{L"|15|1", L"|15|2", L"|15|3", L"|15|4", L"|15|5"}, L"LJD440"},
    {{L"|16|1"}, L"LMDP001S"},
    {{L"|17|1"}, L"LJD421"},
};

// Whether a row of an import classification table reads "|kind|sub-kind|path" (ducts) or
// "|code|kind|sub-kind|path" (pipes): the first field empty, the kinds whole numbers.
bool IsPartClassRow(const std::wstring& line, bool pipe)
{
    const host::StringList fields = host::Split(line, L"|", true);
    const std::size_t kind = pipe ? 2 : 1;
    // The count is exact: "|1|2|path" has four fields for a duct, "|X|1|2|path" five for a pipe. A
    // path that itself contains a bar makes one field too many, and the row is rejected.
    return fields.size() == kind + 3 && host::Trim(fields[0]).empty() &&
           (!pipe || !host::Trim(fields[1]).empty()) &&
           host::ParseIntStrict(host::Trim(fields[kind])).has_value() &&
           host::ParseIntStrict(host::Trim(fields[kind + 1])).has_value();
}

}  // namespace

std::optional<std::wstring> LookupImportPartPath(int pieceKind, std::wstring_view ceqKey)
{
    std::wstring table;
    if (pieceKind == kPipeElement)
        table = ExchangeTablePath(L"配管経路部品分類対応表(読込).csv");
    else if (pieceKind == kDuctElement)
        table = ExchangeTablePath(L"ダクト経路部品分類対応表(読込).csv");
    else
        return std::nullopt;
    const auto lines = ReadExchangeTable(table);
    if (!lines)
        return std::nullopt;
    for (const std::wstring& line : *lines) {
        // This is npos for a line without a bar, but such a line has too few fields and is passed
        // over before the position is used.
        const std::size_t lastBar = line.rfind(L'|');
        if (!IsPartClassRow(line, pieceKind == kPipeElement)) {
            // A row no key can be: said, and passed over as before.
            kxcomn::WarnDataOnce(host::PathToText(host::NormalizePath(table)) + L": row \"" +
                                 host::Left(line, 60) +
                                 L"\" is not a key of whole-number kinds and a path; it is not used");
            continue;
        }
        // The key keeps its leading bar: from "|1|2|path" the text "|1|2" is compared, so ceqKey
        // must come in that form.
        if (TrimmedKey(std::wstring_view(line).substr(0, lastBar)) != ceqKey)
            continue;
        std::wstring path = line.substr(lastBar + 1);
        // path is handed over to be changed in place. A refusal ends the search with nothing
        // found, even if a later row has the same key.
        if (!PartsRelativePath(table, std::wstring(ceqKey), path))
            return std::nullopt;
        return path;
    }
    return std::nullopt;
}

int CeqExport_LookupOutputClass(ExchangeState& state)
{
    ExportElementRecord* record = state.exportList.cursor;
    if (record == nullptr || (record->kind != kPipeElement && record->kind != kDuctElement))
        return -1;
    const bool pipe = record->kind == kPipeElement;
    const auto lines = ReadExchangeTable(ExchangeTablePath(
        pipe ? L"配管経路部品分類対応表(出力).csv" : L"ダクト経路部品分類対応表(出力).csv"));
    if (!lines)
        return -1;
    const std::wstring key = ExportKey(*record);
    for (const std::wstring& line : *lines) {
        // Export rows are keyed by the text before the first bar, unlike import rows, whose key
        // runs up to the last one.
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos || TrimmedKey(line.substr(0, bar)) != key)
            continue;
        if (pipe)
            TakePipeRow(*record, line);
        else
            TakeDuctRow(*record, line);
        return 0;
    }
    SetUnclassified(*record);
    return 0;
}

// Reads kindCode, so it has to run after CeqExport_LookupOutputClass has set it for this record,
// as RunExportLookups does.
void CeqExport_LookupPipeMaterial(ExchangeState& state)
{
    ExportElementRecord* record = state.exportList.cursor;
    if (record == nullptr || record->kind != kPipeElement || !record->kindCode.starts_with(L"A"))
        return;
    const std::wstring system = SystemFolder();
    // Without the setting the path would begin with a backslash and point to a folder at the
    // drive's root, so the record is left alone.
    if (system.empty())
        return;
    // The material tables have no comment lines: every line with a "|" is a row.
    const auto lines = ReadTableLines(system + L"\\材質\\" + record->s040 + L"-RT.csv",
                                      /*comments=*/false);
    if (!lines)
        return;
    for (const std::wstring& line : *lines) {
        const std::size_t bar = line.find(L'|');
        if (bar == std::wstring::npos || TrimmedKey(line.substr(0, bar)) != record->s120)
            continue;
        // For S120 "50 A" and the row "50 A|x|60.5" this gives "50 A,60.5", and "50A,60.5" once
        // the blanks are removed. The match above uses S120 with its blanks still in place.
        std::wstring size = record->s120 + L"," + FieldAfterBar(line, 2);
        host::ReplaceAll(size, L" ", L"");
        record->sizeParameterText = size;
        return;
    }
    record->sizeParameterText = L"0";
}

void CeqImport_GetFittingCode(std::wstring_view ceqKey, std::wstring& fittingCode)
{
    for (const auto& entry : kFittingCodes) {
        for (const wchar_t* key : entry.keys) {
            if (host::EqualCaseless(ceqKey, key)) {
                fittingCode = entry.code;
                return;
            }
        }
    }
}

// With no element under the cursor the code also stays as it was, so the caller must give
// fittingCode a meaningful value beforehand.
void FittingCodeOfElementKey(const ExchangeState& state, std::wstring& fittingCode)
{
    if (state.importList.cursor != nullptr)
        CeqImport_GetFittingCode(state.importList.cursor->elementKey, fittingCode);
}

}  // namespace kxceq
