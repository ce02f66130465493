// The two process-wide values of the parametric-part builders: the base of the standard hatch
// scale (and of a few symbol lengths) and the factor of symbol lengths. The dispatcher sets them
// before every builder runs; builders only read them. Main thread only.
#pragma once

extern double gblParam_baseLength;    // 100
extern double gblParam_symbolFactor;  // 1

namespace tarvo::paramparts {

inline constexpr double kBaseLength = 100.0;
inline constexpr double kSymbolFactor = 1.0;

// Both values as the dispatcher sets them (also the plug-in's process reset).
void ResetParamGlobals();

}  // namespace tarvo::paramparts
