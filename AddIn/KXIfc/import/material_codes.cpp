#include "AddIn/KXIfc/import/material_codes.h"

#include "AddIn/KXIfc/import/import_options.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"

namespace kxifc {

namespace material_codes_steps {

constexpr std::size_t kCodeFields = 6;
constexpr std::size_t kPartTableField = 6;  // field 7, counted from 0
constexpr wchar_t kExportTableName[] = L"PipeComnMaterial.csv";

// The widths a row of the table may have, and how they are told.
struct RowWidths {
    std::size_t fewest;
    std::size_t most;
    std::size_t skipped;  // a width between the two that no row has (0: none)
    const wchar_t* told;
};

constexpr RowWidths kExportWidths{6, 8, 0,
                                  L"6 to 8 (part key|attribute|condition|large|middle|"
                                  L"small[|part table[|material]])"};
constexpr RowWidths kImportWidths{7, 9, 8,
                                  L"7 or 9 (part key|attribute|condition|large|middle|"
                                  L"small|part table[|material|-])"};

// The export's table by its file name, whichever folder holds it; every other table is the
// import's own.
const RowWidths& WidthsOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return host::EqualCaseless(name, kExportTableName) ? kExportWidths : kImportWidths;
}

bool HasWidth(const RowWidths& widths, std::size_t size)
{
    return size >= widths.fewest && size <= widths.most && size != widths.skipped;
}

// Field 7, the part table, names a file below the parts folder (after the "*" that marks an
// equipment list): no parent step, root or drive, which would make the rebuild look elsewhere.
bool PartTableStaysInside(const host::StringList& fields)
{
    if (fields.size() <= kPartTableField)
        return true;
    std::wstring_view table = fields[kPartTableField];
    if (!table.empty() && table.front() == L'*')
        table.remove_prefix(1);
    return !table.empty() && table.front() != L'\\' && table.front() != L'/' &&
           table.find(L':') == std::wstring_view::npos && host::StaysBelowRoot(table);
}

}  // namespace material_codes_steps

std::wstring ImportMaterialTablePath()
{
    const std::wstring named = ImportOption(L"IfcPipeComnMaterial");
    const std::wstring system = ImportSystemFolder();
    return named.empty() ? system + L"\\IFC\\PipeComnMaterial.csv" : system + named;
}

PipeMaterialRows ReadPipeMaterialRows(const std::wstring& path)
{
    using namespace material_codes_steps;
    PipeMaterialRows table;
    table.path = path;
    const auto rows = kxcomn::ReadNumberedTable(host::PathArg(path), 0, L'|');
    if (!rows) {
        // One that cannot be read its reader has said.
        if (rows.status() == host::Status::FileNotFound) {
            table.messages.push_back(path + L": not found; no pipe is known by its material codes");
            kxcomn::WarnDataOnce(table.messages.back());
        }
        return table;
    }
    if (rows->empty()) {
        table.messages.push_back(path + L": no row; no pipe is known by its material codes");
        kxcomn::WarnDataOnce(table.messages.back());
        return table;
    }
    const RowWidths& widths = WidthsOf(path);
    // A last row without its line end was cut: its part table may be cut too.
    const bool cut = !rows->empty() && kxcomn::TableEndsUnfinished(host::PathArg(path));
    for (std::size_t n = 0; n < rows->size(); ++n) {
        const kxcomn::NumberedRow& row = (*rows)[n];
        std::wstring refusal;
        if (!HasWidth(widths, row.fields.size()))
            refusal = host::Format(
                L"%s:%d: %d fields, a row of this table has %s; the row is "
                L"not used",
                path, row.line, static_cast<int>(row.fields.size()), widths.told);
        else if (!PartTableStaysInside(row.fields))
            refusal = host::Format(L"%s:%d: field 7 (part table): \"%s\" leads out of the parts "
                                   L"folder; the row is not used",
                                   path, row.line, row.fields[kPartTableField]);
        else if (cut && n + 1 == rows->size())
            refusal = host::Format(
                L"%s:%d: the last row has no line end; the file looks cut "
                L"short and the row is not used",
                path, row.line);
        if (refusal.empty()) {
            table.rows.push_back(row.fields);
            continue;
        }
        table.messages.push_back(refusal);
        kxcomn::WarnDataOnce(refusal);
    }
    return table;
}

bool MaterialCodesKnown(const PipeMaterialRows& table, std::wstring_view large,
                        std::wstring_view middle, std::wstring_view small)
{
    for (const host::StringList& row : table.rows)
        if (row.size() >= material_codes_steps::kCodeFields && row[3] == large &&
            row[4] == middle && row[5] == small)
            return true;
    return false;
}

}  // namespace kxifc
