/*
 * Moves 3D attributes between a part's rows and SolidAttributes. PrefillSolidSizes reads the sizes
 * before the page runs; WriteSolidRows stores the result afterwards, shortening a DWG path through
 * RelativeDwgPath.
 */
#include "AddIn/KXUserParts/pages/solid_rules.h"

#include "AddIn/KXUserParts/table/table_rows.h"

namespace kxup {

namespace {

// Folds a failed lookup, an empty value and a lone "-" into one empty result, so callers need only
// test for empty.
std::wstring CountingValue(const host::StringList& rows, const wchar_t* id)
{
    std::wstring value;
    if (GetRowValue(id, rows, value) < 0 || !SizeCounts(value))
        return {};
    return value;
}

}  // namespace

bool SizeCounts(const std::wstring& value)
{
    return !value.empty() && value != L"-";
}

void PrefillSolidSizes(const host::StringList& rows, SolidAttributes& solid)
{
    // SSL0 "-" with SSD0 "50" gives the width 50; SSD0 is not read when SSL0 counts.
    solid.width = CountingValue(rows, L"SSL0");
    if (solid.width.empty())
        solid.width = CountingValue(rows, L"SSD0");
    solid.depth = CountingValue(rows, L"SSW0");
    solid.height = CountingValue(rows, L"SSH0");
}

std::wstring RelativeDwgPath(const std::wstring& path, const std::wstring& standardParts)
{
    // With "D:\Std" as the folder, "D:\Std\Parts3dwg\x\a.dwg" becomes "x\a.dwg".
    const std::wstring prefix = standardParts + L"\\Parts3dwg\\";
    // Only a leading prefix is cut: cutting its length off a path that holds it further on
    // would leave a broken name.
    if (!standardParts.empty() && path.rfind(prefix, 0) == 0)
        return path.substr(prefix.size());
    return path;
}

void WriteSolidRows(host::StringList& rows, const SolidAttributes& solid,
                    const std::wstring& standardParts)
{
    if (rows.empty())
        return;
    // Split before the first addition, so every added value uses the same fields.
    const RowFields first = SplitRow(rows.front());
    if (solid.mode == 1) {
        (void)AddRowValue(L"SPNM", rows, solid.shapeDrawing, first);
        (void)AddRowValue(L"SSL0", rows, solid.width, first);
        (void)AddRowValue(L"SSW0", rows, solid.depth, first);
        (void)AddRowValue(L"SSH0", rows, solid.height, first);
    } else {
        (void)AddRowValue(L"S3NM", rows, RelativeDwgPath(solid.dwgPath, standardParts), first);
    }
}

}  // namespace kxup
