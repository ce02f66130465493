// Reading the product file, route attribute tables and "|" tables of the pipe palette.
#include "tarvo/pipe/palette/pipe_route_table.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"
#include "tarvo/duct/core/route_part_tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"

namespace tarvo::pipe {
namespace {

constexpr int kProductHeaderLines = 2;
constexpr std::size_t kProductFields = 5;
constexpr wchar_t kProductLayout[] = L"product|line weight|linetype|shape|drawing parameters";
constexpr int kMostShapeRow = 999;

// The product of a row with at least one field, each field checked as PipeProduct says.
PipeProduct CheckedProduct(const std::wstring& path, const kxcomn::NumberedRow& row)
{
    const auto field = [&row](std::size_t number) -> std::optional<std::wstring> {
        // Field numbers count from 1 as in the warnings: in a row of three fields, field(3) is
        // fields[2] and field(5) is none. A field that is there but empty comes back as an empty
        // text, not as none.
        if (number > row.fields.size())
            return std::nullopt;
        return row.fields[number - 1];
    };
    (void)kxcomn::HasFields({path, L"; those missing are not applied"}, row, kProductFields,
                            kProductLayout);
    // front() needs a row with a field, which ReadPipeProduct checks before it calls. The shape
    // stays none here until field 4 has passed its own check below.
    PipeProduct product{row.fields.front(), field(2), field(3), std::nullopt, field(5)};
    if (product.lineWeight && !tarvo::duct::IsLineWeightText(*product.lineWeight)) {
        kxcomn::WarnDataOnce(
            host::Format(L"%s:%d: field 2 (line weight): \"%s\" is no line weight; "
                         L"the line weight stays as it is",
                         path, row.line, *product.lineWeight));
        // From here on a refused line weight looks the same as a missing one.
        product.lineWeight.reset();
    }
    // A shorter row was already reported by HasFields, so field 4 is read only where it exists.
    if (row.fields.size() >= 4)
        product.shapeRow = kxcomn::WholeField({path, L"; the shape stays as it is"}, row, 4,
                                              L"shape", 0, kMostShapeRow);
    return product;
}

}  // namespace

std::optional<std::vector<host::StringList>> ReadTableRows(const std::wstring& path, int skipLines)
{
    // The reader hands out raw row pointers that both exits must free, so the rows are copied by
    // value first.
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(path.c_str(), rows, skipLines, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return std::nullopt;
    }
    std::vector<host::StringList> copied;
    copied.reserve(rows.size());
    for (const host::StringList* row : rows)
        copied.push_back(row != nullptr ? *row : host::StringList{});
    KxComn_RemoveAllFree(rows);
    return copied;
}

std::optional<PipeProduct> ReadPipeProduct(const std::wstring& path)
{
    constexpr wchar_t kNoProductLeft[] =
        L"; the pipe takes no product, line style or shape from it";
    const auto rows = kxcomn::ReadSharedTable(host::PathArg(path), kProductHeaderLines, L'|');
    if (!rows) {
        // A file there that cannot be read its reader has said.
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found" + kNoProductLeft);
        return std::nullopt;
    }
    // The empty test must come first, since front() on an empty table is undefined.
    if ((*rows)->empty() || (*rows)->front().fields.empty()) {
        kxcomn::WarnDataOnce(path + L": no product row (" + kProductLayout + L")" + kNoProductLeft);
        return std::nullopt;
    }
    (void)kxcomn::SayIfCutShort({path, {}}, **rows);
    return CheckedProduct(path, (*rows)->front());
}

std::optional<RouteTableEntry> FindRouteTableEntry(const std::wstring& path, const std::wstring& id)
{
    const auto rows = kxcomn::ReadSharedTable(host::PathArg(path), 0, L'|');
    if (!rows)
        return std::nullopt;
    // Kept outside both loops so that an ID ending one row takes its value from the next: with
    // rows "A|1|K" and "0|B", K gives "0", the second row's line and field 1. Empty rows are
    // passed over.
    bool atValue = false;
    for (const kxcomn::NumberedRow& row : **rows)
        for (std::size_t i = 0; i < row.fields.size(); ++i) {
            // Tested before the comparison, so the field after the ID is the value even when it
            // equals the ID: "K|K|5" gives "K", field 2.
            if (atValue)
                return RouteTableEntry{row.fields[i], row.line, i + 1};
            atValue = row.fields[i] == id;
        }
    // Also reached when the ID is the table's very last field, with no value after it.
    return std::nullopt;
}

std::optional<std::wstring> RouteTableValue(const std::wstring& path, const std::wstring& id)
{
    // Not const, so that the value can be moved out instead of copied.
    auto entry = FindRouteTableEntry(path, id);
    if (!entry)
        return std::nullopt;
    return std::move(entry->value);
}

}  // namespace tarvo::pipe
