// The shared record operations of flexible-duct rework: one KX_DUCTPARA item replaced, one read
// from a part leaving the value on a miss, and the size and height texts of a reworked part
// rebuilt with new numbers. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

// Replaces the first item of list that begins with key (ignoring case) by its own key
// characters and value. 0; -1 when no item does (nothing is added).
int KDuctCore_SetParaValue(host::StringList& list, const std::wstring& key,
                           const std::wstring& value);

// value := the rest of the first item of the part's KX_DUCTPARA list that begins with key
// (ignoring case). 0; -1 with value unchanged when none does or the part has no list. (The route
// core's KDuctCore_GetPartParaValue empties the value on a miss.)
int KDuctCore_GetPartParaValueKept(host::ObjectId part, const std::wstring& key,
                                   std::wstring& value);

// The size text rebuilt from oldText: its leading blanks, the characters before its first digit
// (a leading symbol such as "φ"), then diameter, or width "X" height, then what followed the
// old numbers, trailing blanks removed (the duct rework's suffix rule).
std::wstring KDuctCore_FormatSizeText(int rectangular, std::wstring_view oldText, int width,
                                      int height, int diameter);

// The height text rebuilt from oldText: its leading blanks, the non-blank characters before the
// first digit or sign ("+", "-" or "±"), then "+" and level for 0 and above, level with its minus
// sign below.
std::wstring KDuctCore_FormatLevelText(std::wstring_view oldText, int level);
