// The pipe rebuild: material codes to part table, then the maker chosen by the large code.
#include "AddIn/KXIfc/rebuild/pipe_rebuild.h"

#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/KXIfc/rebuild/fitting_placement.h"
#include "AddIn/KXIfc/rebuild/flexible_pipe_rebuild.h"
#include "AddIn/KXIfc/rebuild/main_plugin_bindings.h"
#include "AddIn/KXIfc/rebuild/pipe_bindings.h"
#include "AddIn/KXIfc/rebuild/pipe_part_rebuild.h"
#include "AddIn/KXIfc/rebuild/rebuild_strings.h"
#include "kxcomn/data/settings.h"
#include "AddIn/KXIfc/rebuild/record_entries.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include <filesystem>

namespace kxifc {

namespace {

// GetFittingPlacement's angle is converted with this, since the pipe-part maker takes radians.
constexpr double kPipeDegToRad = 3.14159265358979323846 / 180.0;
constexpr std::size_t kPipeRowFields = 7;   // codes and the part table
constexpr std::size_t kLongRowFields = 9;   // with the material text of an "A" code

// The error code form does not throw on a path that cannot be examined; such a path counts as
// missing.
bool PipeFileExists(const std::wstring& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::exists(host::NormalizePath(path), error);
}

std::wstring LastPathComponent(const std::wstring& path)
{
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? path : path.substr(at + 1);
}

// Field 7 as the part table, in its long form with the material of field 8 when asked.
void TakeRowTable(const host::StringList& row, bool longForm, PipeRecord& record)
{
    // The long form repeats the last folder name as the file name: "x\y" becomes "x\y\y.csv", the
    // short form "x\y.csv". It also reads row[7], so callers must check the row's length before
    // asking for it.
    if (longForm) {
        record.partTable = row[6] + L"\\" + LastPathComponent(row[6]) + L".csv";
        record.material = row[7];
    } else {
        record.partTable = row[6] + L".csv";
    }
}

bool IsWildcardRow(const host::StringList& row)
{
    return row.size() >= 3 && row[0] == L"*" && row[1] == L"*" && row[2] == L"*";
}

bool StartsWithA(const std::wstring& code) { return !code.empty() && code[0] == L'A'; }

}  // namespace

// Joins text only and does not look at the disk. The record's table must have been set by
// ResolvePipePartTable first.
std::wstring PipePartTablePath(const PipeRecord& record)
{
    if (StartsWithA(record.largeCode))
        return host::Format(L"%s\\%s\\%s", IfcSetting(res::kStandardPartsKey).c_str(),
                            rebuild_text::kPipeRouteFolder, record.partTable.c_str());
    return host::Format(L"%s\\%s", IfcSetting(res::kRoutePartsKey).c_str(),
                        record.partTable.c_str());
}

// Works in two passes: the row with exactly these three codes, then a wildcard row if that row's
// file is not on disk. Both passes take the first match, so the order of rows in the table
// matters.
bool ResolvePipePartTable(const PipeMaterialRows& table, PipeRecord& record)
{
    const host::StringList* own = nullptr;
    for (const host::StringList& row : table.rows)
        if (row.size() >= kPipeRowFields && row[3] == record.largeCode &&
            row[4] == record.middleCode && row[5] == record.smallCode) {
            own = &row;
            break;
        }
    if (!own)
        return false;
    // An "A" row with fewer than nine fields takes the short form and leaves the record's material
    // as it was read.
    TakeRowTable(*own, StartsWithA(record.largeCode) && own->size() >= kLongRowFields, record);
    if (PipeFileExists(PipePartTablePath(record)))
        return true;
    // For a large code "B12" this is "B*". An empty code has no such pattern and can match only a
    // row whose large code is empty too.
    const std::wstring firstLetterAny =
        record.largeCode.empty() ? std::wstring() : record.largeCode.substr(0, 1) + L"*";
    for (const host::StringList& row : table.rows) {
        // The length is tested before fields 3 and 5 are read. An exact large code has no
        // precedence over the pattern: a "B*" row standing above a "B12" row is taken first.
        if (!IsWildcardRow(row) || row.size() < kPipeRowFields || row[5] != record.smallCode ||
            (row[3] != record.largeCode && row[3] != firstLetterAny))
            continue;
        const bool longForm = StartsWithA(row[3]);
        // A wildcard row of an "A" code without its material text is malformed: passed over.
        if (longForm && row.size() < 8)
            continue;
        TakeRowTable(row, longForm, record);
        break;
    }
    // Also true when no wildcard row fits; the record then keeps its own row's table, though that
    // file was not found.
    return true;
}

// The checks run from the most specific to the most general: an exported part needs no material
// table, and the codes must be resolved before the large code's first letter can choose a maker.
host::ObjectId MakePipe(const host::StringList& list, PipeMaterialRows& table)
{
    PipeRecord record = ReadPipeRecord(list);
    if (record.dataClass != L"P")
        return {};
    if (const auto part = ReadExportedPipePart(list))  // a fitting or valve of the suite's export
        return MakeExportedPipePart(*part);
    // The caller's table is filled once and reused for the following pipes; if reading yields no
    // rows, it stays empty and the next pipe reads it again.
    if (table.rows.empty())
        table = ReadPipeMaterialRows(ImportMaterialTablePath());
    if (!ResolvePipePartTable(table, record)) {
        // Worded as the import's own check words it, so a pipe seen by both is said once: a
        // table with damaged codes would otherwise leave the pipe out without a word.
        kxcomn::WarnDataOnce(host::Format(
            L"%s: no row holds the material codes %s|%s|%s of an imported pipe; the pipe is not "
            L"rebuilt as a part of the table",
            table.path.empty() ? ImportMaterialTablePath() : table.path, record.largeCode,
            record.middleCode, record.smallCode));
        return {};
    }
    const wchar_t kind = record.largeCode.empty() ? L'\0' : record.largeCode[0];
    if (kind == L'A') {
        if (!record.flexiblePoints.empty()) {
            RebuildFlexiblePipe(record);
            return {};
        }
        // A straight piece needs both ends and one nominal size. Its height text comes from the
        // first end's z, so a pipe from z 2500 to z 2600 is given "2500".
        if (record.connectPoints.size() < 2 || record.nominalSizes.empty())
            return {};
        return MakePipePiece(PipePartTablePath(record), record.connectPoints[0],
                             record.connectPoints[1], GNumberText(record.nominalSizes[0]),
                             GNumberText(record.connectPoints[0].z), record.material);
    }
    if (kind != L'B' && kind != L'C')
        return {};
    // A leading star marks an equipment part kept under the standard-parts folder instead of a
    // route part. The star is dropped from the path: "*x\y.csv" is looked for as "x\y.csv" there.
    if (!record.partTable.empty() && record.partTable[0] == L'*') {
        const std::wstring path =
            host::Format(L"%s\\%s", IfcSetting(res::kStandardPartsKey).c_str(),
                         record.partTable.substr(1).c_str());
        if (!PipeFileExists(path))
            return {};
        return MakeEquipmentPart(path, L"01", record.basisPoint, 0.0, {});
    }
    // The base point goes first and the connection points follow in their recorded order. The
    // vectors are local copies, so the record keeps its own whatever the placement does with them.
    std::vector<host::Point3d> points{record.basisPoint};
    points.insert(points.end(), record.connectPoints.begin(), record.connectPoints.end());
    host::Point3d main = record.mainVector, sub = record.subVector;
    const FittingPlacement placed = GetFittingPlacement(kPlacePart, points, main, sub);
    // View 0 means that no view fits these points and vectors, so no part is placed.
    if (placed.view == 0)
        return {};
    // The table is passed as the record holds it, without the folder that PipePartTablePath adds
    // for a straight piece. The view takes two digits, so 3 becomes "03".
    const host::ObjectId made =
        MakePipePart(record.partTable, host::Format(L"%02d", placed.view),
                     PipeSizeText(record.nominalSizes), record.basisPoint,
                     placed.angle * kPipeDegToRad);
    // Only a nonzero elbow value is recorded, with six decimals: 45 gives
    // "$3UA|45.000000|6|1|99|1|". The part is returned even if the entry cannot be added.
    if (!made.IsNull() && placed.elbow != 0.0)
        (void)AppendRecordEntry(made, kxcomn::kAttributeApp, host::Format(L"$3UA|%lf|6|1|99|1|", placed.elbow));
    return made;
}

}  // namespace kxifc
