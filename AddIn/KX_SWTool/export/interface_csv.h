// SW_OUTCSV: one comma-separated line for every program block of the drawing, written to
// "<drawing>_IF.CSV" beside it (CP932, CR LF). SWFormat.CSV gives, for each kind letter (V: made
// by the factory, S: kind 0, L: kind 1), the columns: built-in ones (layer, insertion point, the
// route piece's start and end, rotation) or attribute IDs. A field holding a comma, a quote or a
// line break is quoted CSV style, so it no longer shifts the columns after it; every other field
// is written as it is.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <string_view>

namespace kxswtool {

void OutCsv_Command();

// The kind letter of a program block: "V", "S", "L", or empty when it is not exported.
std::wstring ExportKind(host::ObjectId entity);
// The interface file's line for the entity by its format line; empty when it is not written (a
// route piece with fewer than two length points, an entity that is not a block reference).
std::wstring InterfaceLine(host::ObjectId entity, const std::wstring& formatLine);
// The interface file beside the drawing: its name up to the last "." and "_IF.CSV"; nullopt
// unless the name ends ".DWG" or ".DXF" (in any case).
std::optional<std::wstring> InterfacePath(std::wstring_view drawingPath);
// The field as the interface file holds it: in double quotes, inner ones doubled, when it holds a
// comma, a quote or a line break; else unchanged.
std::wstring CsvField(std::wstring_view field);

}  // namespace kxswtool
