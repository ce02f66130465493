// Drawing a wire-count mark into a side database and writing it out as the mark's DXF file.
#pragma once

#include "host/db/fwd.h"

#include <string>

namespace kxplot {

struct WirePatternSettings;

// Width and height of the mark's strokes, earth strokes and text, in drawing units (x 100).
struct WirePatternSize {
    double width = 0.0;
    double height = 0.0;
};
WirePatternSize WirePatternExtent(const WirePatternSettings& settings);

// Draws the mark into the model space of db: strokes, earth strokes and text on layer "1", the
// frame (at least 1080 x 720, centred on the mark) on layer "15". False when a step failed.
bool DrawWirePattern(host::Database& db, const WirePatternSettings& settings);

// Draws the mark into a new side database, made the working database meanwhile, and writes it
// to the file (AutoCAD 2000 DXF, 16 digits) through a temporary file. False, with no file left,
// when the drawing or the writing failed.
bool WriteWirePatternFile(const WirePatternSettings& settings, const std::wstring& fileName);

}  // namespace kxplot
