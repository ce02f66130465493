// What the supports ask of a route piece, through Tarvo.arx's exports bound by name at each call.
// No query shows a message: a piece that cannot be opened, or a missing Tarvo.arx or export,
// gives the query's fall-back answer.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxsupport {

// The piece's attribute; false (text untouched) when the piece cannot be opened or the export is
// missing.
bool RouteAttribute(host::ObjectId piece, const wchar_t* attributeId, std::wstring& value);
// 2 duct, 1 pipe; 0 when the piece cannot be opened, -1 when the export is missing.
int RouteKind(host::ObjectId piece);
bool IsSupportKind(host::ObjectId piece);
// 3 branch and tee symbols, 2 "RBS-" symbols, 1 plain pieces, -1 a piece of the other kind.
int SymbolClass(host::ObjectId piece);
// 1 rectangular (width S121, height S122), 2 round or pipe (width, height 0), -1 not of the
// support's kind or a needed attribute empty.
int RouteSize(host::ObjectId piece, double& width, double& height);
// S401 (bottom) or SELV (top), plus half the height of a rectangular duct.
double RouteHeight(host::ObjectId piece, bool top);
// The height above the current floor; -1.0 without the export.
double FloorFromLevel(double height);
// The drawing scale; 0.0 without the export.
double DrawingScale();

}  // namespace kxsupport
