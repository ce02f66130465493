#include "AddIn/KXIfc/import/material_codes.h"

#include "AddIn/KXIfc/import/import_options.h"
#include "kxcomn/data/tables.h"

namespace kxifc {

namespace material_codes_steps {
constexpr std::size_t kCodeFields = 6;
}

std::wstring ImportMaterialTablePath()
{
    const std::wstring named = ImportOption(L"IfcPipeComnMaterial");
    const std::wstring system = ImportSystemFolder();
    return named.empty() ? system + L"\\IFC\\PipeComnMaterial.csv" : system + named;
}

PipeMaterialRows ReadPipeMaterialRows(const std::wstring& path)
{
    PipeMaterialRows table;
    std::vector<host::StringList*> rows;
    (void)KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    for (std::size_t n = 0; n < rows.size(); ++n) {
        table.rows.push_back(*rows[n]);
        if (rows[n]->size() < material_codes_steps::kCodeFields)
            table.messages.push_back(path + L": row " + std::to_wstring(n + 1) + L" has " +
                                     std::to_wstring(rows[n]->size()) +
                                     L" fields, fewer than the six that hold the material "
                                     L"codes; it never matches");
    }
    KxComn_RemoveAllFree(rows);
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
