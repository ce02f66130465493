// Number texts of the add-in: a length or ratio rounded to a number of decimals and then written
// as the placement records write numbers ("%.*g", 15 digits), so that 2.000 reads "2".
#pragma once

#include <string>
#include <string_view>

namespace kxdrag3d {

inline constexpr int kRecordDigits = 15;
inline constexpr int kDefaultRealAccuracy = 3;
inline constexpr int kSettingsPrecision = -1;  // take REALACCURACY of the main settings file

// A number as the records write it: "%.*g" with 15 digits.
std::wstring RecordNumber(double value);

// Key REALACCURACY of section ｵﾌﾟｼｮﾝ of the settings file: 3 when missing or empty, else its
// integer value.
int RealAccuracy(std::wstring_view settingsFile);

// value rounded to precision decimals, then written as a record number.
std::wstring NumberText(double value, int precision);
// The same, taking REALACCURACY of settingsFile when precision is -1.
std::wstring NumberText(double value, int precision, std::wstring_view settingsFile);

}  // namespace kxdrag3d
