// Number texts of the duct palette and the engine's parameter writers, and the attribute titles
// of the route attribute records (属性IDタイトル.csv of the standard-parts folder).
#pragma once

#include <string>

// value with at most decimals decimals, trailing zeros dropped ("%.*g" with the whole part's
// characters added, a minus sign counting, so negative values keep one more digit); 16 and more
// decimals print 15 significant digits. 0 decimals: a whole number, rounded half away from zero
// with round, else cut toward zero.
std::wstring DuctView_FormatNumber(double value, unsigned decimals, bool round);
// A height with the real-number decimals setting (decimals, not 0): values of magnitude up to
// 0.001 show only their significant decimals; every text is cut (not rounded) after decimals
// digits behind the point.
std::wstring DuctView_FormatDecimals(double value, int decimals);

// Fills the attribute-title table once: the fields of the file in reading order, taken as
// triples of ID, title and an unread third field, whatever the lines (a short line shifts every
// later triple). A missing file leaves the table empty, and the next call tries again.
void DuctView_LoadAttributeTitles();
// title = the title of id (caseless), or id itself when the table has none.
void DuctView_LookupAttributeTitle(const std::wstring& id, std::wstring& title);
