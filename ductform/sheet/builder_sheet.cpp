// The contact sheet of the side-view and end-view builders, a cell per row of their table.
#include "ductform/sheet/builder_sheet.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/sheet/builder_rows.h"
#include "ductform/sheet/sheet_blocks.h"

#include "host/db/database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ductform::sheet {
namespace {

// The size every block is shown at, in drawing units, and the cells of a sheet row.
constexpr double kBuilderShownSize = 1000.0;
constexpr int kBuilderColumns = 8;

}  // namespace

host::Result<int> WriteBuilderSheet(host::Database& db, const std::filesystem::path& linFile)
{
    if (const host::Status ready = PrepareSheetDrawing(db, linFile); ready != host::Status::Ok)
        return ready;
    gen::ScopedLibraryState keep;
    std::vector<SheetCell> cells;
    int index = 0;
    for (const BuilderRow& row : BuilderRows()) {
        const int at = index++;
        ResetLibraryState();
        const RowSettings settings(row);
        KXGroup* first = nullptr;
        KXGroup* second = nullptr;
        (void)row.call(row.sizes, &first, &second);
        // The builders stamp no meaning: the visible lines take 1 and the silhouette 2, which
        // the sheet draws on the hiding layer.
        if (first != nullptr)
            KXSetMean(first, kMeanOutline);
        if (second != nullptr)
            KXSetMean(second, kMeanHiding);
        KXGroup* list = first != nullptr ? first : second;
        if (first != nullptr && second != nullptr)
            KXJoinGroups(first, second);
        const std::wstring name = L"KXBUILDER_" + std::to_wstring(at);
        auto cell = AddSheetBlock(db, name, list);
        KXFreeGroupAll(&list);
        if (!cell)
            return cell.error();
        if (!*cell)
            continue;
        const std::string label(row.label);
        (*cell)->label = std::to_wstring(at) + L" " + std::wstring(label.begin(), label.end());
        (*cell)->row = at / kBuilderColumns;
        (*cell)->column = static_cast<std::uint32_t>(at % kBuilderColumns + 1);
        const host::Extents2d& e = (*cell)->extents;
        (*cell)->scale =
            kBuilderShownSize / std::max({1.0, e.Max().x - e.Min().x, e.Max().y - e.Min().y});
        cells.push_back(**cell);
    }
    if (const host::Status placed = PlaceSheetCells(db, cells); placed != host::Status::Ok)
        return placed;
    return static_cast<int>(cells.size());
}

}  // namespace ductform::sheet
