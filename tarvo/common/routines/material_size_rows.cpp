// Reading the listed sizes of a material's route table.
#include "tarvo/common/routines/material_size_rows.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <cmath>
#include <unordered_map>

namespace tarvo {
namespace {

constexpr std::size_t kOuterDiameterField = 3;  // counted from 1
constexpr double kMostOuterDiameterMm = 100000.0;
constexpr wchar_t kNoSizesLeft[] = L"; the material has no sizes";

// The silent form of the diameter test: ListedSizeRows runs it on each usable row and decides
// itself when a refusal is worth a message.
bool HasListedDiameter(const kxcomn::NumberedRow& row)
{
    // A row that passes has at least three fields, which is what lets ListedSizeRows call
    // row.fields.front() without a check of its own.
    if (row.fields.size() < kOuterDiameterField)
        return false;
    const auto value = host::ParseRealStrict(row.fields[kOuterDiameterField - 1]);
    // Both ends count as valid: 0 and 100000 pass, while -1 and 100000.5 do not.
    return value && std::isfinite(*value) && *value >= 0.0 && *value <= kMostOuterDiameterMm;
}

kxcomn::TableSite RowSite(const std::wstring& table)
{
    return {table, L"; this and later such rows are passed over"};
}

}  // namespace

RouteTableRows ReadRouteTable(const std::wstring& table)
{
    auto rows = kxcomn::ReadSharedTable(host::PathArg(table), 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(table + L": not found" + kNoSizesLeft);
        // The null rows pointer here is how callers recognise a failed read; a table that was read
        // but is empty returns a non-null pointer instead.
        return {};
    }
    if ((*rows)->empty())
        kxcomn::WarnDataOnce(table + L": no size row" + kNoSizesLeft);
    const bool cut = kxcomn::SayIfCutShort(RowSite(table), **rows);
    // With 12 rows and the last one cut, usable is 11 and loops stop after index 10, though the
    // shared vector still holds all 12.
    const std::size_t usable = (*rows)->size() - (cut ? 1 : 0);
    return {std::move(*rows), usable};
}

// HasListedDiameter alone decides the answer; RealField is called only for its message, and its
// result is discarded.
bool HasUsableOuterDiameter(const std::wstring& table, const kxcomn::NumberedRow& row)
{
    if (HasListedDiameter(row))
        return true;
    (void)kxcomn::RealField(RowSite(table), row, kOuterDiameterField, L"outer diameter", 0.0,
                            kMostOuterDiameterMm);
    return false;
}

std::vector<host::StringList> ListedSizeRows(const std::wstring& table)
{
    // Held until the function returns, because the row references in the loop point into this
    // shared table; the listed rows are copies.
    const RouteTableRows rows = ReadRouteTable(table);
    if (!rows.rows)
        return {};
    std::vector<host::StringList> listed;
    // Each size is listed once, from its first row, as the look-ups of a size take the first: a
    // table grown by copies of its rows lists no size twice.
    std::unordered_map<std::wstring, int> sizeLines;
    bool refusalSaid = false;
    bool repeatSaid = false;
    for (std::size_t i = 0; i < rows.usable; ++i) {
        const kxcomn::NumberedRow& row = (*rows.rows)[i];
        if (!HasListedDiameter(row)) {
            // A large damaged table refuses many rows for one cause: the first says it.
            if (!refusalSaid)
                (void)HasUsableOuterDiameter(table, row);
            refusalSaid = true;
            // A refused row never reaches sizeLines, so a later row of the same size with a good
            // diameter is still listed.
            continue;
        }
        const auto [first, added] =
            sizeLines.try_emplace(host::ToUpperWide(row.fields.front()), row.line);
        if (added) {
            listed.push_back(row.fields);
            continue;
        }
        if (!repeatSaid)
            kxcomn::WarnDataOnce(
                host::Format(L"%s:%d: size %s repeats line %d; this and later "
                             L"repeats are passed over",
                             table, row.line, row.fields.front(), first->second));
        repeatSaid = true;
    }
    return listed;
}

}  // namespace tarvo
