// Dates in attribute texts, so that quick find compares "H30.4.1", "平成30年4月1日" and
// "2018/4/1" as the same day: a text that reads as a date becomes its year, month and day as
// eight digits.
#pragma once

#include <string>

namespace kxtool {

// When text reads as a date (year, month and day split by "/", ".", "．", "／", or written with
// 年, 月 and 日; the year as four digits from 1867 on or as an era year: 令和/R/Ｒ, 平成/H/Ｈ,
// 昭和/S/Ｓ, 大正/T/Ｔ, 明治/M/Ｍ and its number), replaces it by "YYYYMMDD" and answers true;
// otherwise leaves it as it is and answers false.
bool NormalizeDateText(std::wstring& text);

}  // namespace kxtool
