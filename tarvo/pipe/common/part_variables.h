// Blocks of parametric parts built from a row of their parameter table ("Paramcsv\<SPRM>.csv"
// under the standard-parts folder). Main thread only.
#pragma once

#include "host/db/ids.h"

#include <array>
#include <string>

namespace tarvo {

// Parameter values of a parametric part; each is 1000 unless the table row gives it.
using ParamValues = std::array<double, 20>;
inline constexpr double kUnsetParamValue = 1000.0;

// Replaces every polyline of the definition by the pieces it explodes into, so that each edge of
// a parametric part is an entity of its own.
void ExplodeBlockPolylines(host::ObjectId definition);

}  // namespace tarvo

extern "C" {
// Builds the block of a parametric part from its parameter table: 0 block made; 1 not a
// parametric part (no SPRM, or a drawing name not beginning "P"); 2 no parameter table; 3 no
// row for the size; -1 drawing failed.
[[gnu::visibility("default")]] int _stMakePartsVariable(host::ObjectId part,
                                                        const wchar_t* blockName,
                                                        int view) noexcept;
}

// The C++ routine behind the export.
int KxceComn_MakePartsVariable(host::ObjectId part, const std::wstring& blockName, int view);
// The values of the first row whose trimmed field 0 equals sizeText (case counts): fields 2
// onwards in order, at most 20; the rest stay 1000. 0 found; 1 not found or not readable.
int KxceComn_ReadParamRow(const std::wstring& tablePath, const std::wstring& sizeText,
                          tarvo::ParamValues& values);
// A new definition of the name at the origin in the working drawing, the part code drawn into it
// and its polylines exploded into their pieces. 0, or -1.
int KxceComn_DrawParamPartBlock(const std::wstring& blockName, const std::wstring& partCode,
                                double scale, const tarvo::ParamValues& values, int view);
