// Small look-ups and the one bulk insert of the calculation add-in: a polyline's area, the single
// pre-picked object, a text's width in a style, and a DXF file brought into model space scaled for
// the drawing.
#pragma once

#include "host/db/ids.h"

#include <filesystem>
#include <string_view>

// The area of a lightweight polyline; 0 when it cannot be opened or is another kind.
double CalComn_GetPolylineArea(host::ObjectId id);
// With exactly one pick-first object its id is appended; the number of pick-first objects (0 when
// there is no pick-first selection).
int CalComn_GetPickFirstOne(host::ObjectIdList& ids);
// The width of the text's extents in the style at the height and width factor; false with 0 for
// the null style.
bool CalComn_GetTextWidth(host::ObjectId style, std::wstring_view text, double height,
                          double widthFactor, double& width);
// The DXF file's model space copied into the working drawing's, scaled about the origin by the
// drawing scale divided by divisor; ids receives every entity the copy made (none when the file
// cannot be read). Always 1.
int CalComn_InsertDxf(const std::filesystem::path& file, double divisor, host::ObjectIdList& ids);
