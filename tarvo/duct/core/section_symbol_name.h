// The name a plan route symbol takes when it is seen in a linked section drawing. Pure text work.
#pragma once

#include <string>
#include <string_view>

// name is emptied, then set from the plan part's name: a new prefix chosen by the plan name's
// prefix (each ending in "-", compared ignoring case), the section's view letter ("A" to "D",
// ignoring case), the plan part's link type (KX_LINK field 5) and its direction (rounded half up
// to whole degrees and brought into 0 to below 360; only 0, 90, 180 and 270 match a table cell),
// followed by the plan name's suffix from its first "-". Names without a rule stay unchanged.
// ownName (the section part's own name) decides only for a route piece seen without a view.
void GetSectionSymbolName(std::wstring_view planName, std::wstring_view ownName,
                          std::wstring_view viewLetter, int linkType, double angleDeg,
                          std::wstring& name);
