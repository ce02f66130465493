/*
 * Computes the column widths, row height and overall size of the table by measuring its texts
 * through a function the caller passes in, so no drawing is touched here.
 */
#include "AddIn/KXEC/table/capacity_layout.h"

#include <algorithm>

namespace kxec {

CapacityLayout LayOutTable(const TableSettings& settings, double scale,
                           const std::vector<CapacityRow>& rows, const TextWidth& widthOf)
{
    CapacityLayout layout;
    layout.textHeight = scale * settings.textHeight;
    // A zero height is not refused: the texts then have no size, and the factor stays 0.
    layout.widthFactor =
        settings.textHeight != 0.0 ? settings.textWidth / settings.textHeight : 0.0;
    layout.rowHeight = scale * settings.lineSpacing;
    // Reads the height and factor from layout, so both must be set before the first call.
    const auto width = [&](std::wstring_view text) {
        return widthOf(text, layout.textHeight, layout.widthFactor);
    };
    double capacities = width(L"容　量");
    double names = width(L"名　称");
    for (const CapacityRow& row : rows) {
        capacities = std::max(capacities, width(CapacityText(row)));
        names = std::max(names, width(row.name));
    }
    // The factors leave margins: a widest capacity of 500 makes c1 750. c0 follows its heading
    // alone; row numbers are not measured.
    layout.c0 = 1.2 * width(L"回路番号");
    layout.c1 = 1.5 * capacities;
    layout.c2 = 1.4 * names;
    layout.width = layout.c0 + layout.c1 + layout.c2;
    layout.height = static_cast<double>(rows.size() + 1) * layout.rowHeight;
    return layout;
}

}  // namespace kxec
