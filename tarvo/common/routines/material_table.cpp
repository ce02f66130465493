// The row of a size in a pipe material's route table.
#include "tarvo/common/routines/material_table.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/routines/material_size_rows.h"
#include "tarvo/common/settings_access.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <memory>
#include <vector>

namespace {

// Columns 1 and 8 of the table (counted from 1): the size and the size in the "B" notation.
constexpr std::size_t kSizeColumn = 0;
constexpr std::size_t kBSizeColumn = 7;
// Column 3: the outer diameter.
constexpr std::size_t kOuterDiameterColumn = 2;
// Columns 6 and 7: the names of the piece drawing and of the vertical-pipe drawing.
constexpr std::size_t kDrawingColumn = 5;
constexpr std::size_t kVerticalDrawingColumn = 6;
// The material whose table stands in for a material without one.
constexpr wchar_t kFallbackMaterial[] = L"SGP";

bool RowHasSize(const host::StringList& row, const std::wstring& key)
{
    return (row.size() > kSizeColumn && host::EqualCaseless(row[kSizeColumn], key)) ||
           (row.size() > kBSizeColumn && host::EqualCaseless(row[kBSizeColumn], key));
}

// "<system>\材質\[<subFolder>\]<material>-RT.csv".
std::wstring RouteTablePath(const std::wstring& materials, const wchar_t* subFolder,
                            const std::wstring& material)
{
    const std::wstring folder =
        subFolder != nullptr ? tarvo::JoinPath(materials, subFolder) : materials;
    return tarvo::JoinPath(folder, material + L"-RT.csv");
}

// A material name stays inside the material folder: no parent step, no root and no drive, so
// that a drawing's S040 cannot send the reader to a file elsewhere.
bool IsPlainMaterialName(const std::wstring& material)
{
    return material.find(L"..") == std::wstring::npos &&
           material.find(L':') == std::wstring::npos && material.front() != L'\\' &&
           material.front() != L'/';
}

}  // namespace

int PipeComn_ReadMaterialTable(std::wstring& drawing, double& dimension,
                               const std::wstring& material, const std::wstring& size,
                               const wchar_t* subFolder, std::wstring* verticalDrawing)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return 1;
    const std::wstring materials = tarvo::JoinPath(system, L"材質");
    std::wstring path = RouteTablePath(materials, subFolder, material);
    if (!host::PathExists(host::PathArg(path)))
        path = RouteTablePath(materials, subFolder, kFallbackMaterial);
    // A table missing, empty or cut short is said as the palettes say it; the cut row is not used.
    const tarvo::RouteTableRows rows = tarvo::ReadRouteTable(path);
    if (!rows.rows)
        return 1;
    const std::size_t needed =
        (verticalDrawing != nullptr ? kVerticalDrawingColumn : kDrawingColumn) + 1;
    for (std::size_t i = 0; i < rows.usable; ++i) {
        const kxcomn::NumberedRow& row = (*rows.rows)[i];
        const host::StringList& fields = row.fields;
        if (fields.empty() || !host::EqualCaseless(fields[kSizeColumn], size))
            continue;
        // A dimension that is no length would draw the piece at 0 or infinity.
        if (!tarvo::HasUsableOuterDiameter(path, row))
            continue;
        if (fields.size() < needed) {
            kxcomn::WarnDataOnce(host::Format(L"%s:%d: %d fields, %d are needed; size %s is not "
                                              L"used",
                                              path, row.line, static_cast<int>(fields.size()),
                                              static_cast<int>(needed), size));
            continue;
        }
        const std::wstring folder =
            subFolder != nullptr ? tarvo::JoinPath(materials, subFolder) : materials;
        drawing = tarvo::JoinPath(folder, fields[kDrawingColumn] + L".dwg");
        dimension = host::WtoF(fields[kOuterDiameterColumn]);
        if (verticalDrawing != nullptr)
            *verticalDrawing = tarvo::JoinPath(tarvo::JoinPath(system, L"立管"),
                                               fields[kVerticalDrawingColumn] + L".dxf");
        return 0;
    }
    return 1;
}

int PipeComn_readMaterial(host::StringList& row, const std::wstring& material,
                          const std::wstring& key)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty() || material.empty())
        return 1;
    if (!IsPlainMaterialName(material)) {
        kxcomn::WarnDataOnce(L"material \"" + material +
                             L"\": not a table name (a folder or drive in it); the material has "
                             L"no sizes");
        return 1;
    }
    const std::wstring path =
        tarvo::JoinPath(tarvo::JoinPath(system, L"材質"), material + L"-RT.csv");
    auto shared = kxcomn::ReadSharedTable(host::PathArg(path), 0, L'|');
    if (!shared) {
        // An unreadable table its reader has said.
        if (shared.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(path + L": not found; the material has no sizes");
        return 1;
    }
    const std::vector<kxcomn::NumberedRow>& rows = **shared;
    if (!rows.empty() && kxcomn::TableEndsUnfinished(host::PathArg(path)))
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: the last row has no line end; the file looks "
                                          L"cut short",
                                          path, rows.back().line));
    for (const kxcomn::NumberedRow& candidate : rows) {
        if (!RowHasSize(candidate.fields, key))
            continue;
        // The outer diameter is written into the part's record: a row without one that reads as
        // a number gives no row, rather than its text.
        const std::wstring at = host::Format(L"%s:%d: ", path, candidate.line);
        if (candidate.fields.size() <= kOuterDiameterColumn) {
            kxcomn::WarnDataOnce(at + host::Format(L"%d fields, 3 are needed; size %s has no "
                                                   L"outer diameter",
                                                   static_cast<int>(candidate.fields.size()), key));
            return 1;
        }
        const std::wstring& diameter = candidate.fields[kOuterDiameterColumn];
        const auto value = host::ParseRealStrict(diameter);
        if (!value || !(*value > 0.0)) {
            kxcomn::WarnDataOnce(at + L"field 3 (outer diameter): \"" + diameter +
                                 L"\" is not a length; size " + key + L" is not used");
            return 1;
        }
        row = candidate.fields;
        return 0;
    }
    kxcomn::WarnDataOnce(path + L": no row of size " + key);
    return 1;
}
