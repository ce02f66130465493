// The pick-up list files of list mode: the drawing list (base path + ".csv": header, drawing line
// and one row per picked item, system by system in walk order) and, with the debug switch, the
// check list (base path + "T.csv", every item in collection order) and the check polylines on
// "_KX_PLOTDEBUG". Files are CP932 with CR LF, written to a temporary file and renamed.
#pragma once

#include "AddIn/KXPlotImage/pickup/pickup_records.h"

#include <optional>
#include <string>

namespace kxplot {

// The output path up to its last "." (the whole path without one): the base of the list names.
std::wstring PickupBasePath(const std::wstring& outputPath);
// The text between the last "\" (or "/") and the last "." of the output path.
std::wstring PickupBaseName(const std::wstring& outputPath);

// The drawing line's scale: the integer part of the drawing scale plus 0.01.
int ScaleDenominator(double drawingScale);

// The row of an item of written system `system`; empty when the riser rules leave it out.
// Coordinates are sheet coordinates from the frame at frameOrigin (ListSheetPoint) unless the
// debug switch is on.
std::wstring DrawingListRow(const PickupItem& item, int system, const PickupSettings& settings,
                            double drawingScale, const host::Point3d& frameOrigin);

// The whole drawing list of the pick-up state's written systems (in image mode the rows kept
// for the per-layout lists instead, nothing written). With the debug switch the
// check polylines are drawn as well. When the drawing has wiring too, the list is left open in
// the pick-up state for the wiring rows, which write it. 0, or -1 when the file cannot be
// written.
int WriteDrawingList(const std::wstring& path);

// The two header lines of the drawing list: the column names and the drawing line.
std::wstring DrawingListHead();

// Writes the text as a list file (CP932, through a temporary file). 0 or -1.
int WriteListText(const std::wstring& path, const std::wstring& text);

// The check list of every item record in collection order, in model coordinates. 0 or -1.
int WriteCheckList(const std::wstring& path);

// The per-layout list of a layout: "%s-%s.csv" with the base path and the layout name. nullopt,
// with the refusal on the command line, for a name with a path separator or "..", which would
// name a file outside the drawing's folder.
std::optional<std::wstring> PerLayoutListPath(const std::wstring& basePath,
                                              const std::wstring& layoutName);

// The text as the list files hold it: CP932, a character CP932 cannot hold as "\U+XXXX".
std::string ListFileBytes(const std::wstring& text);

}  // namespace kxplot
