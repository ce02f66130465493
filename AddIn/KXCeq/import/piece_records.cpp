/*
 * Builds the KX_ATTR, KX_LINK, KX_DUCTPARA and KX_ELEMENT texts of one imported piece, the one at
 * the import list's cursor; without a cursor nothing happens. Two of the entry functions turn the
 * piece's key into a part path through the classification table of its kind and stop when that
 * table cannot be read; the third takes a route path from its caller. A path leads either to an
 * attribute file, handed on to WritePartCsvAttributes, or to a set of items put together here.
 * Except for the element text, records are appended to state.importDxfText, so the order of the
 * calls is the order of the output.
 */
#include "AddIn/KXCeq/import/piece_records.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/part_csv_attributes.h"
#include "AddIn/KXCeq/import/size_texts.h"
#include "AddIn/KXCeq/records/fitting_kinds.h"
#include "AddIn/KXCeq/records/import_geometry.h"
#include "AddIn/KXCeq/records/imported_parts.h"
#include "AddIn/KXCeq/records/number_texts.h"
#include "AddIn/KXCeq/tables/exchange_folders.h"
#include "AddIn/KXCeq/tables/part_class_tables.h"
#include "AddIn/KXCeq/tables/table_lines.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <optional>

namespace kxceq {
namespace piece_records {

// Keeps two cases apart: a table that cannot be read, after which the callers write nothing, and a
// table without a row for the key, after which a duct still gets its parameter record.
struct Classified {
    bool tableRead = false;
    std::wstring path;  // empty when no row matched
};

Classified ClassifiedPath(int kind, const std::wstring& key)
{
    const wchar_t* name = kind == kPipeElement ? L"配管経路部品分類対応表(読込).csv"
                                               : L"ダクト経路部品分類対応表(読込).csv";
    Classified found;
    // Another kind returns with tableRead false, so the callers treat it like an unreadable table.
    if (kind != kPipeElement && kind != kDuctElement)
        return found;
    // Read here only to learn whether the table is available; the row itself comes from
    // LookupImportPartPath.
    found.tableRead = ReadExchangeTable(ExchangeTablePath(name)).has_value();
    if (found.tableRead)
        found.path = LookupImportPartPath(kind, key).value_or(std::wstring());
    return found;
}

// Text without the separator comes back whole: both "A\B\C" and "C" give "C".
std::wstring AfterLast(const std::wstring& text, wchar_t c)
{
    const std::size_t at = text.rfind(c);
    return at == std::wstring::npos ? text : text.substr(at + 1);
}

// Text without the separator gives an empty result, not the text itself: "A\B\C" gives "A\B", but
// "C" has no folder part.
std::wstring BeforeLast(const std::wstring& text, wchar_t c)
{
    const std::size_t at = text.rfind(c);
    return at == std::wstring::npos ? std::wstring() : text.substr(0, at);
}

// "%s\": a folder of the settings followed by its separator.
std::wstring SystemRoot()
{
    return SystemFolder() + L"\\";
}
std::wstring PartsRoot()
{
    return StandardPartsFolder() + L"\\";
}

bool FileThere(const std::wstring& path)
{
    return host::PathExists(path);
}

// The number after "FG" of the size text: between the next "=" and the ";" after it.
std::optional<int> FgNumber(const std::wstring& sizeText)
{
    // Each search starts at the previous hit, so the signs of earlier entries do not count:
    // "A=1;FG=3;B=2" gives 3.
    const std::size_t fg = sizeText.find(L"FG");
    if (fg == std::wstring::npos)
        return std::nullopt;
    const std::size_t equals = sizeText.find(L'=', fg);
    if (equals == std::wstring::npos)
        return std::nullopt;
    // The last entry may lack its ";": the value then runs to the end of the text.
    const std::size_t end = sizeText.find(L';', equals);
    const std::wstring value = sizeText.substr(equals + 1, end == std::wstring::npos
                                                               ? std::wstring::npos
                                                               : end - equals - 1);
    // Read as a decimal number and cut toward zero, so "2.00" gives 2 and "0.5" gives 0.
    return static_cast<int>(host::WtoF(value));
}

// A missing FG entry and an FG of 0 both count as not set.
bool FgSet(const std::wstring& sizeText)
{
    const auto fg = FgNumber(sizeText);
    return fg && *fg != 0;
}

// Text without a match stays as it is. The callers rely on this: a rename meant for one part name
// leaves the other parts under the same key alone.
void ReplaceFirst(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    const std::size_t at = text.find(from);
    if (at != std::wstring::npos)
        text.replace(at, from.size(), to);
}

// One string of extended data: group code 1000 on its own line, then the value. The item must hold
// no line break, since a reader would take the following line for the next group code.
void Item(std::wstring& out, const std::wstring& item)
{
    out += L"1000\n" + item + L"\n";
}

// The element's height as the S401 item at its place in the record; "-" without one.
void ElevationItem(std::wstring& out, const ImportElementRecord& e, int order)
{
    Item(out, host::Format(L"S401|%s|6|1|%d|1|",
                           e.elevationText.empty() ? L"-" : e.elevationText.c_str(), order));
}

// name is the whole classified path, folders included; WriteDuctFallback gets only its last part.
void WritePipeFallback(ExchangeState& state, const ImportElementRecord& e, const std::wstring& name)
{
    std::wstring& out = state.importDxfText;
    out += L"1001\nKX_ATTR\n1000\n" + host::Format(L"36|%s|1.00|\n", name.c_str());
    Item(out, host::Format(L"SBNM|%s|1|1|1|1|", name.c_str()));
    Item(out, host::Format(L"SNAM|%s|1|1|1|1|", name.c_str()));
    Item(out, L"S015|-|2|1|3|1|");
    Item(out, L"S330|-|2|1|4|1|");
    Item(out, e.parameterList.empty()
                  ? std::wstring(L"SSP1|-|1|1|5|1|")
                  : host::Format(L"SSP1|%s|1|1|5|1|",
                                 PipeEndSizes(e.parameterList, e.pointCount).c_str()));
    Item(out, L"S304|-|6|1|6|1|");
    // Place 7 is the fifth field of the item and falls between S304 at 6 and S501 at 8.
    ElevationItem(out, e, 7);
    static const wchar_t* const kRest[] = {
        L"S501|-|9|1|8|1|",   L"S502|-|1|1|10|1|",  L"S966|-|2|1|11|1|",  L"SSNM|-|2|0|12|0|",
        L"SDNM|-|2|0|13|0|",  L"SMBL|-|2|0|14|0|",  L"SKNM|-|2|0|15|0|",  L"SPNM|-|2|0|16|0|",
        L"SSCL|-|1|0|17|0|",  L"ST01|-|9|1|3|1|",   L"ST02|-|9|1|4|1|",   L"ST03|-|9|1|5|1|",
        L"S50A|-|9|1|14|1|",  L"S50B|3|9|1|14|1|",  L"SCEC|-|2|0|49|0|",  L"SNET|-|2|0|50|0|",
        L"SC01|-|9|1|51|1|",  L"SC03|-|9|1|51|1|",  L"SC04|-|9|1|51|1|",  L"SC05|-|9|1|51|1|",
        L"S315|-|2|1|9|1|",   L"$P01|1|6|0|99|0|",  L"$P02|1|6|0|99|0|",
    };
    for (const wchar_t* item : kRest)
        Item(out, item);
    Item(out, host::Format(L"$P03|%s|6|0|99|0|", name.c_str()));
    Item(out, L"$TCB|COP|6|0|99|0|");
}

void WriteDuctFallback(ExchangeState& state, const ImportElementRecord& e, const std::wstring& name)
{
    std::wstring& out = state.importDxfText;
    out += L"1001\nKX_ATTR\n1000\n" + host::Format(L"36|%s|1.00|\n", name.c_str());
    Item(out, host::Format(L"SBNM|%s|1|1|1|1|", name.c_str()));
    Item(out, host::Format(L"SNAM|%s|1|1|1|1|", name.c_str()));
    static const wchar_t* const kHead[] = {L"SPNM|-|1|0|3|0|", L"SANM|-|1|0|3|0|",
                                           L"S303|-|1|1|3|1|", L"S041|-|9|1|4|1|",
                                           L"S501|-|9|1|5|1|", L"S480|-|2|1|7|1|"};
    for (const wchar_t* item : kHead)
        Item(out, item);
    // The height sits at place 8, between S480 at 7 and S475 at 9; this is why the fixed items are
    // split into two tables.
    ElevationItem(out, e, 8);
    static const wchar_t* const kRest[] = {
        L"S475|-|2|1|9|1|",  L"S304|-|6|1|10|1|", L"S966|-|2|1|11|1|", L"S502|-|1|1|12|1|",
        L"S503|-|6|1|13|1|", L"SSP1|-|1|1|14|1|", L"SSP2|-|1|1|15|1|", L"SSP3|-|1|1|16|1|",
        L"SSP4|-|1|1|17|1|", L"SSCL|-|1|1|18|1|", L"S016|-|9|1|21|1|", L"ST01|-|9|1|3|1|",
        L"ST02|-|9|1|4|1|",  L"ST03|-|9|1|5|1|",  L"S50A|-|9|1|14|1|", L"S50B|4|9|1|14|1|",
        L"ST01|-|9|1|3|1|",  L"ST02|-|9|1|4|1|",  L"ST03|-|9|1|5|1|",  L"S50A|-|9|1|14|1|",
        L"S50B|-|9|1|14|1|", L"SCEC|-|2|0|49|0|", L"SNET|-|2|0|50|0|", L"SC01|0|9|1|51|1|",
        L"SC03|0|9|1|51|1|", L"SC04|0|9|1|51|1|", L"SC05|0|9|1|51|1|", L"$P01|1.0|6|0|99|0|",
    };
    for (const wchar_t* item : kRest)
        Item(out, item);
}

void WriteDuctParameters(ExchangeState& state, const ImportElementRecord& e,
                         const std::wstring& key)
{
    std::wstring& out = state.importDxfText;
    out += L"1001\nKX_DUCTPARA\n";
    std::wstring code;
    // The code has to be fetched first: the family in the head is derived from it.
    CeqImport_GetFittingCode(key, code);
    WriteDuctParaHead(state, FittingFamilyOfCode(code), code);
    // Arms are numbered by their slot, not by how many are filled: texts in slots 0 and 2 alone
    // give ARM1 and ARM3.
    for (std::size_t arm = 0; arm < e.armTexts.size(); ++arm) {
        if (!e.armTexts[arm].empty())
            out += host::Format(L"1000\nARM%d:", static_cast<int>(arm + 1)) + e.armTexts[arm] +
                   L"\n";
    }
    out += host::Format(L"1000\nVsNo:%d\n", e.variant);
    out += L"1000\n材質:0\n";
    // Radians to degrees: a rotation of pi/2 is written as 90.000000.
    out += host::Format(L"1000\n複線角度:%lf\n", e.insertRotation * 180.0 / 3.141592653589793);
    out += L"1000\n複線倍率:1.0\n";
}

// The damper files by the FG number of the size text.
void ChooseDamperFile(std::wstring& file, const std::wstring& sizeText)
{
    static const wchar_t* const kDampers[] = {L"(VD).csv",  L"(FD).csv",  L"(FVD).csv",
                                              L"(MD).csv",  L"(CD).csv",  L"(PD).csv",
                                              L"(SFD).csv", L"(HFD).csv", L"(PFD).csv",
                                              L"(SFMD).csv"};
    const auto fg = FgNumber(sizeText);
    // The numbers 1 to 10 pick table entries 0 to 9; anything else keeps the plain file name. With
    // 2, "X.csv" becomes "X(FD).csv".
    if (!fg || *fg < 1 || *fg > 10)
        return;
    ReplaceFirst(file, L".csv", kDampers[*fg - 1]);
}

// format takes exactly one wide string, while missing is a finished item and is not formatted.
// Only an absent value selects missing; one that is present but empty is still formatted.
std::wstring ValueItem(const wchar_t* format, const wchar_t* missing,
                       const std::optional<std::wstring>& value)
{
    return value ? host::Format(format, value->c_str()) : std::wstring(missing);
}

// Three layouts share this set: pipe, round duct, and every other shape word as a duct with two
// sizes. Many items exist in all three with different place numbers, so check a changed item
// against each layout.
void WriteOtherSet(ExchangeState& state, const ImportElementRecord& e, const std::wstring& path)
{
    std::wstring& out = state.importDxfText;
    const bool pipe = e.shapeWord == L"配管";
    const bool round = e.shapeWord == L"丸ダクト";
    out += L"1001\nKX_ATTR\n";
    Item(out, L"36|その他|1.00|");
    Item(out, pipe ? L"SBNM|その他配管|1|1|1|1|" : L"SBNM|その他|1|1|1|1|");
    if (pipe)
        Item(out, L"SNAM|その他|1|1|2|1|");
    else
        Item(out, host::Format(round ? L"SNAM|丸%s|1|1|2|1|" : L"SNAM|%s|1|1|2|1|", path.c_str()));
    Item(out, L"S004|-|1|1|3|1|");
    Item(out, pipe ? L"S015|-|2|1|4|1|" : L"S041|-|9|1|4|1|");
    Item(out, pipe ? L"S330|その他|2|1|5|1|" : L"S303|-|1|1|5|1|");
    Item(out, pipe ? L"S011|-|2|1|6|1|" : L"S011|-|1|1|6|1|");
    Item(out, pipe ? L"S040|-|9|1|6|1|" : L"S503|-|6|1|6|1|");
    // The pair is used again in the pipe tail: first goes to S120 and $P41, second to $P40.
    const PipeSizePair values = pipe ? PipeSizeValues(e.parameterList) : PipeSizePair{};
    if (pipe) {
        Item(out, values.first.empty()
                      ? std::wstring(L"S120|-|1|1|7|1|")
                      : host::Format(L"S120|%s|1|1|7|1|", values.first.c_str()));
    } else if (round) {
        Item(out, ValueItem(L"S120|%s|1|1|7|1|", L"S120|-|1|1|7|1|", FirstSizeValue(e.parameterList)));
    } else {
        // The second size takes place 8, so the items after it lie further back than for a round
        // duct.
        Item(out, ValueItem(L"S121|%s|1|1|7|1|", L"S121|-|1|1|7|1|", FirstSizeValue(e.parameterList)));
        Item(out, ValueItem(L"S122|%s|1|1|8|1|", L"S122|-|1|1|8|1|", LastSizeValue(e.parameterList)));
    }
    const std::wstring length = PieceLengthText(state);
    // The height's place depends on the layout: 9 for a pipe, 10 for a round duct, 12 otherwise.
    // The length follows one place later.
    Item(out, host::Format(pipe ? L"S401|%s|6|1|9|1|" : round ? L"S401|%s|6|1|10|1|"
                                                              : L"S401|%s|6|1|12|1|",
                           e.elevationText.c_str()));
    Item(out, host::Format(pipe ? L"S304|%s|6|1|10|1|" : round ? L"S304|%s|6|1|11|1|"
                                                               : L"S304|%s|6|1|13|1|",
                           length.c_str()));
    Item(out, L"ST01|-|9|1|3|1|");
    Item(out, L"ST02|1|9|1|4|1|");
    Item(out, L"ST03|-|2|1|5|1|");
    Item(out, L"S966|-|2|1|17|1|");
    if (pipe) {
        static const wchar_t* const kPipeTail[] = {
            L"S501|-|9|1|11|1|",  L"S50A|-|9|1|14|1|",  L"S50B|-|9|1|14|1|",
            L"S480|-|2|1|12|1|",  L"S315|-|2|1|13|1|",  L"S402|0|6|1|14|1|",
            L"S403|-|6|1|15|1|",  L"S502|P030|1|1|16|1|", L"S475|-|2|1|18|1|",
            L"S467|-|9|1|19|1|",  L"SSCL|/99|1|1|99|0|", L"SCEC|-|2|0|49|0|",
            L"SNET|-|2|1|50|1|",  L"SC01|-|9|1|51|1|",  L"SC03|63|9|1|51|1|",
            L"SC04|0|9|1|51|1|",  L"SC05|0|9|1|51|1|",  L"S390|-|6|1|16|1|",
            L"SUNT|m|1|1|7|0|",   L"$P01|1|6|0|99|0|",  L"$P02|1|6|0|99|0|",
            L"$P03|その他|6|0|99|0|", L"$P04|0.00|6|0|99|0|",
        };
        for (const wchar_t* item : kPipeTail)
            Item(out, item);
        Item(out, values.second.empty()
                      ? std::wstring(L"$P40|-|6|0|99|0|")
                      : host::Format(L"$P40|%s|6|0|99|0|", values.second.c_str()));
        Item(out, values.first.empty()
                      ? std::wstring(L"$P41|-|6|0|99|0|")
                      : host::Format(L"$P41|%s|6|0|99|0|", values.first.c_str()));
        Item(out, L"$TCB|COP|6|0|99|0|");
        return;
    }
    // Not static, unlike the pipe table: some entries depend on round, and a static table would
    // keep the choice of the first call for all later pieces.
    const wchar_t* const kDuctTail[] = {
        round ? L"S501|-|9|1|12|1|" : L"S501|-|9|1|14|1|",
        L"S50A|-|9|1|14|1|",
        L"S50B|-|9|1|14|1|",
        round ? L"S480|-|2|1|13|1|" : L"S480|-|2|1|15|1|",
        round ? L"S315|-|2|1|14|1|" : L"S315|-|2|1|16|1|",
        round ? L"S403|-|6|1|15|1|" : L"S403|-|6|1|17|1|",
        round ? L"S502|A030|1|1|16|1|" : L"S502|A030|1|1|18|1|",
        L"STYP|-|2|1|18|1|",
        L"SZAI|-|2|1|18|1|",
        L"S475|-|2|1|18|1|",
        L"S458|-|9|1|19|1|",
        round ? L"S016|MARU|9|1|25|1|" : L"S016|KAKU|9|1|27|1|",
        L"SSCL|/99|1|1|99|0|",
        L"SCEC|-|2|0|49|0|",
        L"SNET|-|2|1|50|1|",
        L"SC01|-|9|1|51|1|",
        L"SC03|63|9|1|51|1|",
        L"SC04|0|9|1|51|1|",
        L"SC05|0|9|1|51|1|",
        L"SC06|0|9|1|51|1|",
        L"S390|-|6|1|16|1|",
        round ? L"SUNT|m|1|1|7|0|" : L"SUNT|m2|1|1|7|0|",
        L"S402|0.0|6|1|99|1|",
    };
    for (const wchar_t* item : kDuctTail)
        Item(out, item);
}

}  // namespace piece_records

void CeqImport_WriteElementName(ExchangeState& state, const std::wstring& ceqKey, long index)
{
    using namespace piece_records;
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return;
    const Classified found = ClassifiedPath(e->kind, ceqKey);
    if (!found.tableRead)
        return;
    std::wstring name = AfterLast(found.path, L'\\');
    std::wstring code;
    if (e->kind == kDuctElement) {
        // Codes below 9 put the rectangular duct word before the name and codes above 10 the round
        // one; 9 and 10 add nothing. The prefix must be in place before SymbolCodeForPartName
        // looks at the name.
        const int code1 = host::WtoI(e->kindCode);
        if (code1 < 9)
            name = L"角ダクト" + name;
        else if (code1 > 10)
            name = L"丸ダクト" + name;
        SymbolCodeForPartName(2, name, code);
    } else {
        SymbolCodeForPartName(1, name, code);
    }
    static const wchar_t* const kEquipment[] = {L"|6|2", L"|6|3", L"|7|2",
                                                L"|7|3", L"|16|2", L"|16|3"};
    // These keys get the fixed "KK" whatever code was found above: "|6|2" at index 12 gives
    // "KK-12".
    for (const wchar_t* key : kEquipment) {
        if (ceqKey == key) {
            e->elementText = host::Format(L"1001\nKX_ELEMENT\n1000\nKK-%ld\n", index);
            return;
        }
    }
    e->elementText = host::Format(L"1001\nKX_ELEMENT\n1000\n%s-%ld\n", code.c_str(), index);
}

void CeqImport_WritePartAttributes(ExchangeState& state, const std::wstring& ceqKey)
{
    using namespace piece_records;
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return;
    const Classified found = ClassifiedPath(e->kind, ceqKey);
    if (!found.tableRead)
        return;
    const std::wstring& path = found.path;
    std::wstring& out = state.importDxfText;
    if (e->kind == kPipeElement) {
        // A pipe without a table row gets no record at all, and no pipe reaches the duct
        // parameters at the end.
        if (path.empty())
            return;
        const std::wstring file = PartsRoot() + L"経路部品\\" + path + L".csv";
        if (!FileThere(file)) {
            WritePipeFallback(state, *e, path);
            return;
        }
        // The record names the folder with forward slashes: "A\B\C" gives "A/B".
        std::wstring folder = BeforeLast(path, L'\\');
        host::ReplaceAll(folder, L"\\", L"/");
        out += L"1001\nKX_ATTR\n1000\n" + host::Format(L"27|%s|1.00|\n", folder.c_str());
        WritePartCsvAttributes(state, file);
        return;
    }
    // A duct without a table row skips to WriteDuctParameters and gets only that record.
    if (!path.empty()) {
        std::wstring file;
        // The key decides where the attribute file lies: the standard parts folder for these keys
        // and for the "1.csw" files of the next branch, the system folder for the rest.
        if (ceqKey == L"|6|2" || ceqKey == L"|6|3" || ceqKey == L"|16|2" || ceqKey == L"|16|3" ||
            ceqKey == L"|7|1") {
            file = PartsRoot() + path + L".csv";
        } else if (ceqKey == L"|7|2" || ceqKey == L"|7|3") {
            file = PartsRoot() + path + L"1.csw";
            // A set FG selects another variant of the part, and only where the file has the
            // expected name.
            if (FgSet(e->parameterList)) {
                if (ceqKey == L"|7|2")
                    ReplaceFirst(file, L"ラインボックス1.csw", L"ラインボックス（内貼）1.csw");
                else
                    ReplaceFirst(file, L"分岐チャンバー（可変）1.csw", L"消音チャンバー（可変）1.csw");
            }
            // Copied after the rename, so that the link names the pattern of the same variant:
            // "ラインボックス（内貼）1.csw" gives "ラインボックス（内貼）.pat".
            std::wstring pattern = file;
            ReplaceFirst(pattern, L"1.csw", L".pat");
            e->linkText = L"1000\n0|" + pattern + L"|0|01||1|\n";
            // PartsRoot adds a separator in any case, so a folder setting that already ends in one
            // gives a doubled backslash, reduced to one here.
            host::ReplaceAll(e->linkText, L"\\\\", L"\\");
            // Written before the attribute file is looked for, so the link does not depend on that
            // file.
            out += L"1001\nKX_LINK\n" + e->linkText;
        } else {
            file = SystemRoot() + L"経路部品\\" + path + L".csv";
            if (ceqKey == L"|3|4" && FgSet(e->parameterList))
                ReplaceFirst(file, L"スリーブ管（外フランジ）.csv", L"スリーブ管（内フランジ）.csv");
        }
        if (ceqKey == L"|6|1" || ceqKey == L"|16|1")
            ChooseDamperFile(file, e->parameterList);
        // Asked only after all renames, since the variant's file is the one that must exist.
        if (FileThere(file)) {
            // The innermost folder alone: "A\B\C" gives "B".
            const std::wstring folderName = AfterLast(BeforeLast(path, L'\\'), L'\\');
            out += L"1001\nKX_ATTR\n1000\n" + host::Format(L"40|%s|1.00|\n", folderName.c_str());
            WritePartCsvAttributes(state, file);
            // A part with an attribute file ends here, without KX_DUCTPARA; the fallback set is
            // followed by it.
            return;
        }
        WriteDuctFallback(state, *e, AfterLast(path, L'\\'));
    }
    WriteDuctParameters(state, *e, ceqKey);
}

void CeqImport_WriteOtherRouteAttributes(ExchangeState& state, const std::wstring& routePath)
{
    using namespace piece_records;
    ImportElementRecord* e = state.importList.cursor;
    if (e == nullptr)
        return;
    if (routePath.find(L'\\') != std::wstring::npos) {
        const host::StringList parts = host::Split(routePath, L"\\");
        // The last part is the file name, so a third folder needs at least four parts: "A\B\C\D"
        // gives "C", while "A\B\C" gives an empty name.
        const std::wstring third = parts.size() >= 4 ? parts[2] : std::wstring();
        state.importDxfText +=
            L"1001\nKX_ATTR\n1000\n" + host::Format(L"36|%s|1.00|\n", third.c_str());
        WritePartCsvAttributes(state, StandardPartsFolder() + L"\\経路\\" + routePath + L".csv");
        return;
    }
    WriteOtherSet(state, *e, routePath);
}

}  // namespace kxceq
