// The height of a fitting's base from the height of its reference line: half the fitting's
// vertical size in the view of its representation type, by shape-program code. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

// The height text less the code's half vertical size for the type, formatted with the
// real-precision setting; a code outside the table gives heightText unchanged. Codes compare
// without regard to case. The record is read only.
std::wstring DuctCore_GetFittingBaseHeightText(const std::wstring& code, int type,
                                               const std::wstring& heightText,
                                               const tarvo::duct::FittingSizeRecord& record);
