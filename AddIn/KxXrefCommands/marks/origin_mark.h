// The origin mark that aligns overlaid drawings: a block made from the installation's symbol
// drawing "Custom\xreforg.dwg" (read from the DXF beside it) under a new name from "XREF",
// referenced once in model space on layer "_KX_XREFORG" at the drawing scale over 100. A new mark
// replaces every entity on that layer; earlier mark blocks stay defined.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace kxxref {

inline constexpr wchar_t kOriginMarkLayer[] = L"_KX_XREFORG";
inline constexpr wchar_t kLockedLayerMessage[] = L"画層 %s がﾛｯｸされています、確認してください。";

enum class MarkOutcome {
    Placed,
    NoSymbol,       // the symbol drawing is missing or unreadable, or no block name is free
    NotInserted,    // the block or its reference could not be made
    LockedOldMark,  // an old mark's layer (or the current layer) is locked: reported, none added
};

// "<system folder>\Custom\xreforg.dwg"; empty without a system folder.
std::wstring OriginMarkSymbolFile();

// Places the mark at the point in the working drawing, the old marks erased first.
MarkOutcome PlaceOriginMark(const host::Point3d& at);

// KX_XREFMARK: asks for the point ("作図点を指示:") and places the mark; a cancel changes nothing.
void XrefMark_Command();

}  // namespace kxxref
