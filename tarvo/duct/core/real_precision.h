// The real-precision setting of the duct engine's records (実数精度桁数: loaded with the duct
// palette's options, changed through the configuration hook) and the number texts formed with
// it. Main thread only.
#pragma once

#include <string>

// a + b (both read as numbers) as KxComn_RealFormat writes it with the real-precision setting,
// rounded: the sum of two heights.
std::wstring DuctCore_SumRealTexts(std::wstring first, std::wstring second);

// value rounded to the real-precision setting: with decimals set, formatted with them (halves
// away from zero) and read back; with 0 decimals mode 0 rounds half away from zero to a whole
// number and any other mode cuts the fraction off.
double DuctCore_RoundToSetDecimals(double value, int mode);

namespace tarvo::duct {

// The number of decimals of real values written into records; 0 writes them "%f".
int RealPrecision();

// key followed by value: with the setting not 0, value with that many decimals, rounded and
// trailing zeros dropped ("Z2:150"); with 0, value as "%f" ("Z2:150.000000").
std::wstring RealPrecisionItem(const std::wstring& key, double value);

}  // namespace tarvo::duct
