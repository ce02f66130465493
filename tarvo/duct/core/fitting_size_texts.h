// Size texts of duct fittings ("300x400"): from a fitting's stored parameter list (KX_DUCTPARA)
// for its size attribute SSP1, and from a shape-program code and its FittingSizeRecord for the
// add-in interface. Round fittings only: rectangular ones and the rectangular-to-round transition
// have no text. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include "host/base/text.h"

#include <string>

// The size text of a round fitting from its list, numbers cut to whole numbers: elbows
// "D1xD2", tees "D1xD2xD3" ("D1xD2" for LJD420), LJD461 (a tee whatever its part name)
// "D1xW1xH1", crosses "D1xD2xD3xD4", hoppers "D1xD2" ("D2xD1" with REVE not 0). text stays as it
// was for other fittings. Always 0.
int DuctCore_GetFittingSizeText(const host::StringList& list, std::wstring& text);

// The size text of the record for code (ignoring case), each number formatted with the decimals
// setting: LMDP001SS member 0; LJD420, LJD420X, LJD420Y, LJD410 members 0 and 1; LJD440,
// LJD440X, LJD440Y members 0, 1 and 8 (D1, D2, D3); empty for any other code.
void DuctCore_GetShapeSizeText(std::wstring& text, const std::wstring& code,
                               const tarvo::duct::FittingSizeRecord& record);
