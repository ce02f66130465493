/*
 * Turns a selection of blocks into counted table rows. CollectSymbols obtains the ids,
 * CountSymbols reads each symbol's attributes and adds it to the rows, and SymbolDrawingPathOf
 * supplies the drawing path when a row is first made. The row order file is applied last, because
 * it rearranges rows that must already exist. Rows are cleared at the start, so a cancelled
 * selection leaves them empty.
 */
#include "AddIn/KXLGTList/common/symboltable/symbol_collection.h"

#include "AddIn/KXLGTList/common/symboltable/row_order_file.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"

#include <iterator>
#include <utility>

namespace symboltable {

namespace {

// Handles the all-lower and all-upper spelling, so P003.dxf becomes P003; a mixed spelling such as
// .Dxf stays. The 4 is the length of either extension.
std::wstring WithoutDxfExtension(std::wstring name)
{
    for (const wchar_t* ext : {L".dxf", L".DXF"})
        if (const auto at = name.find(ext); at != std::wstring::npos)
            name.erase(at, 4);
    return name;
}

// The values of a symbol's attributes from one read of its KX_ATTR record, each as
// CAttributeData::GetValueAttID reads it: the first text beginning "<ID>|", up to the next "|";
// empty when missing. One read instead of one a value: the collection meets every symbol.
struct SymbolRecord {
    std::wstring s502, category, fixtureName, groupingCode, remark;
};

SymbolRecord ReadSymbolRecord(host::ObjectId id)
{
    SymbolRecord record;
    const std::optional<host::StringList> texts = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
    if (!texts)
        return record;
    const std::pair<std::wstring_view, std::wstring*> wanted[] = {{L"S502|", &record.s502},
                                                                  {L"SNAM|", &record.category},
                                                                  {L"SBNM|", &record.fixtureName},
                                                                  {L"S001|", &record.groupingCode},
                                                                  {L"S315|", &record.remark}};
    // One flag per key lets the first matching text win even when its value is empty; testing the
    // value instead would let a later duplicate overwrite it.
    bool found[std::size(wanted)] = {};
    for (const std::wstring& text : *texts)
        for (std::size_t k = 0; k < std::size(wanted); ++k) {
            const std::wstring_view key = wanted[k].first;
            if (found[k] || !text.starts_with(key))
                continue;
            found[k] = true;
            // The search starts behind the key's own bar. In "SNAM|AB|C" the key is 5 long and the
            // next bar is at 7, so the value is the 2 characters "AB"; without a second bar the
            // rest of the text is taken.
            const auto end = text.find(L'|', key.size());
            *wanted[k].second = text.substr(
                key.size(), end == std::wstring::npos ? std::wstring::npos : end - key.size());
        }
    return record;
}

}  // namespace

std::wstring SymbolDrawingPathOf(host::ObjectId symbol)
{
    CAttributeData attributes;
    const std::wstring ssnm = attributes.GetValueAttID(symbol, L"SSNM");
    if (ssnm.empty())
        return {};
    std::wstring parts;
    (void)KxComn_GetEnv(parts, KXCE_INIFILE.c_str(), L"環境設定", L"標準部品");
    const std::optional<host::StringList> link = hostutil::XDataStrings(symbol, kxcomn::kLinkApp);
    if (!link || link->empty())
        return {};
    // Only the first string of the link record is split. Fewer than four fields give no path,
    // since fields[3] is read below.
    host::StringList fields;
    if (KxComn_GetSplitString(link->front().c_str(), fields, nullptr, L"|") != 0 ||
        fields.size() < 4)
        return {};
    // Six or more fields name a figure file, joined from folder, fields[4] and SSNM without adding
    // separators. Four or five fields give a part drawing instead: SPNM "P003.dxf" with "01" in
    // fields[3] becomes "P003-01.dxf".
    if (fields.size() >= 6)
        return host::Format(L"%s%s%s.kxf", parts.c_str(), fields[4].c_str(), ssnm.c_str());
    const std::wstring spnm = WithoutDxfExtension(attributes.GetValueAttID(symbol, L"SPNM"));
    return host::Format(L"%s-%s.dxf", spnm.c_str(), fields[3].c_str());
}

void CountSymbols(const TableKind& kind, const host::ObjectIdList& ids, SymbolRowTable& rows)
{
    rows.Clear();
    for (const host::ObjectId id : ids) {
        // Both tests are needed: a failed lookup says nothing about the block, and a kind other
        // than 0 marks a route part.
        int routeKind = -1;
        if (RootComn_GetBlockRootKind(id, routeKind) != 0 || routeKind != 0)
            continue;
        SymbolRecord record = ReadSymbolRecord(id);
        if (!kind.counts(record.s502))
            continue;
        SymbolAttributes symbol;
        symbol.fixtureName = std::move(record.fixtureName);
        // The grouping code stays empty for kinds that do not group by it, so Add receives no code
        // for them.
        if (kind.groupByCode)
            symbol.groupingCode = std::move(record.groupingCode);
        symbol.category = std::move(record.category);
        symbol.remark = std::move(record.remark);
        // The path is worked out only for a new row: one look at the link record per kind.
        (void)rows.Add(kind, symbol, id, [&] {
            return kind.symbolColumn ? SymbolDrawingPathOf(id) : std::wstring();
        });
    }
}

CollectResult CollectSymbols(const TableKind& kind, SymbolRowTable& rows)
{
    rows.Clear();
    const std::wstring apps = host::Format(L"%s,%s", kxcomn::kLinkApp, kxcomn::kAttributeApp);
    // The filter takes block references that carry extended data of either application; the comma
    // in the 1001 name pattern means "or".
    const host::CodedList filter{{0, std::wstring(L"INSERT")}, {-3, {}}, {1001, apps}};
    host::SelectionSetName name{};
    host::Status status = host::SelectionGet(L"", nullptr, nullptr, &filter, name);
    if (status == host::Status::Cancel)
        return CollectResult::Cancelled;
    // Any result other than Normal or Cancel, such as an empty selection, leads to a second
    // request for all matching blocks. Only when that fails too is the drawing reported as having
    // none.
    if (status != host::Status::Normal) {
        status = host::SelectionGet(L"A", nullptr, nullptr, &filter, name);
        if (status == host::Status::Cancel)
            return CollectResult::Cancelled;
        if (status != host::Status::Normal)
            return CollectResult::NoneInDrawing;
    }
    const host::ObjectIdList ids = host::SelectionSet(name).Ids();
    if (ids.empty())
        return CollectResult::NoneInDrawing;
    CountSymbols(kind, ids, rows);
    // Blocks were found but none was counted, which the caller can tell apart from a drawing
    // without equipment blocks.
    if (rows.Count() == 0)
        return CollectResult::NoneSelected;
    if (kind.rowOrderFile) {
        const std::wstring path = RowOrderFilePath();
        if (const auto lines = ReadRowOrder(path))
            rows.Reorder(*lines);
        else
            host::Print(RowOrderFileNote(path));
    }
    return CollectResult::Collected;
}

}  // namespace symboltable
