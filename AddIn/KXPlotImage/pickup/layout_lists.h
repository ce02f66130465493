// The per-layout pick-up lists of image mode: the items the drawing list would write and the
// wiring rows, kept in model coordinates, then written once per layout chosen for the plot, clipped to each of the
// layout's model viewports and shifted into its sheet frame ("%s-%s.csv" with the base path and
// the layout name).
#pragma once

#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

namespace kxplot {

struct SheetView;
struct ImageWiringRow;
struct WirePickupItem;

// Image mode's drawing-list writer: the item rows kept for the per-layout lists (emptied first),
// by the drawing list's riser rules.
void KeepImageItemRows();

// A piece or point clipped to the rectangle of model corners topLeft and bottomRight: nullopt
// when no part lies inside. Point items and risers are in by their start point.
struct ClippedItem {
    host::Point3d start{}, end{};
};
std::optional<ClippedItem> ClipToView(const PickupItem& item, const host::Point3d& topLeft,
                                      const host::Point3d& bottomRight);

// The riser merge of the kept rows: risers at one plan point (within 0.1) become one, up to
// 3.9995 m long, or 0 to 4000 mm and capped.
void MergeRisers(std::vector<PickupItem>& rows);

// The row of a kept item in a viewport; empty when the riser rules leave it out.
std::wstring LayoutListRow(const PickupItem& item, const ClippedItem& clipped,
                           const SheetView& view, const PickupSettings& settings);

// The row of a kept wiring row (its spec not empty) clipped to a viewport: the item's columns,
// column 3 empty, the levels 0.000.
std::wstring WiringLayoutListRow(const ImageWiringRow& row, const WirePickupItem& item,
                                 const ClippedItem& clipped, const SheetView& view,
                                 const PickupSettings& settings);

// Writes the list of every chosen layout. listPath: the drawing list's path, whose base names
// the files. 0; -1 when the output path has no extension or a file cannot be written (the
// remaining layouts are skipped).
int WriteLayoutLists(const std::wstring& listPath, const host::StringList& layouts);

}  // namespace kxplot
