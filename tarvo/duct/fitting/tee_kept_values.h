// What a tee of a new size keeps of the tee it replaces, applied by the tee geometry to the size
// record it is generating while a fitting rework has loaded the old fitting's parameters
// (DuctEngine().keptFitting). Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <string>

// Member 9 of an LJD141 record (the branch offset) becomes +S4 or -S4 of the kept tee when both
// the code and the kept code are "LJD141" (any case), chosen by the kept view number (1, 2, 5, 6),
// the tee type (1, 2, 5, 6) and, for views 5 and 6, on which side the branch lies: for types 1 and
// 2 the angle less the kept double-line angle is below 180; for types 5 and 6 the kept double-line
// angle less the kept main angle lies from 90 to below 270. Other views and types leave it.
void DuctCore_AdjustLJD141Offset(const std::wstring& code, int type, double angleDeg,
                                 tarvo::duct::FittingSizeRecord& record);

// Members 7 and 10 become the two kept branch values when the code is "LJD140" or the kept code
// is "LJD14A" (any case).
void DuctCore_KeepLJD140Values(const std::wstring& code, tarvo::duct::FittingSizeRecord& record);
