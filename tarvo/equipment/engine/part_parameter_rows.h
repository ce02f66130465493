// The parameter table of a parametric part and the row of its chosen model: where the table
// lies below the standard-parts folder, and the values its row gives.
#pragma once

#include "tarvo/pipe/common/part_variables.h"

#include <string>

namespace tarvo::equipment {

// "<standard-parts folder>\Paramcsv\<set name>.csv" ("\" put after the folder when missing). A
// set name that would lead out of the Paramcsv folder (a drive, "..", a leading separator), or
// an empty one, gives an empty path, which names no file.
std::wstring ParameterTablePath(const std::wstring& standardPartsFolder,
                                const std::wstring& setName);

// Result of ReadPartParameterRow.
inline constexpr int kParameterRowFound = 0;
inline constexpr int kParameterTableUnreadable = 1;
inline constexpr int kParameterRowMissing = 3;

// Resets values to 20 x 1000 and, from the first row whose model key (field 1, trimmed) equals
// modelText exactly, takes fields 3, 4, ... as values 0, 1, ... (at most 20). 0 found; 1 the
// table cannot be read; 3 no row has the model.
int ReadPartParameterRow(const std::wstring& tablePath, const std::wstring& modelText,
                         tarvo::ParamValues& values);

}  // namespace tarvo::equipment
