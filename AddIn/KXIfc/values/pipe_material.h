// The pipe material table of the export ("PipeComnMaterial.csv" in the IFC folder of the system
// folder) and the nominal sizes of pipe pieces. The three materials of a piece are read once per
// exported piece and kept until the piece ends (export_piece_state.h).
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc {

// The table's path: system folder + "\IFC\PipeComnMaterial.csv".
std::wstring PipeMaterialTablePath();

// The key a table row names a piece by: "-" for piece kinds 1 and 7; else its "SDNM" after the
// last "/" or "\", one trailing "-" dropped.
std::wstring PipeMaterialKey(host::ObjectId piece);

// Material index 0 large, 1 middle, 2 small of the piece's row; empty when no row applies. A
// row of fewer than six columns never applies and is reported once per read.
std::wstring GetPipeMaterialValue(host::ObjectId piece, int index);

// Nominal size n (1 to 4): for piece kinds 1 and 7 "S120", with "," and "$P40" for a pipe; for
// others field n of "SSP1" split at "x", empty when it has fewer.
std::wstring GetNominalSizeText(host::ObjectId piece, int n);

}  // namespace kxifc
