// The size and nozzle tables of the block-part folder (the system folder followed directly by
// ブロック部品登録Path): SizeWData.txt, SizeHData.txt, SizeDData.txt and Nozzle.txt, whose cells
// pair nozzle names with their number prefixes. The pairs are kept module-wide.
#pragma once

#include "AddIn/3DBlockMake/lists/point_cascade.h"

#include <string>

namespace block3d {

// The widths, heights, diameters and nozzle names (all empty when either key is missing); the
// module's name and prefix pairs are read again with them.
BlockPartSizes ReadSizeTables();

// The prefix of the first nozzle name equal to name (any case); empty for none and for "なし".
std::wstring NozzlePrefixOf(const std::wstring& name);

}  // namespace block3d
