// The size rules of the duct fitting parts dialog: when a size edit loses focus the sizes that
// depend on it (the second leg's width, the bend radius, a tee's arm radii, a reducer's length)
// are copied or worked out again, in the shown edits or in the part's size table. The rules only
// derive values; they never refuse one. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace tarvo::duct {

// The size edits the dialog shows, by the name on their label (names compared exactly).
class ShownSizes {
public:
    virtual ~ShownSizes();
    // The edit's text when a shown label is name.
    virtual bool GetShownText(std::wstring_view name, std::wstring& text) const = 0;
    // Puts text into the edit whose label is name; false when no shown label has that name.
    virtual bool SetShownText(std::wstring_view name, const std::wstring& text) = 0;
};

// ceil300 of the rules: n = x + 50 truncated; n when a multiple of 300, else the next one above.
double RoundUpTo300(double x);

// The collar of a round hopper by its larger diameter: 75 up to 125, 95 up to 300, else 115.
double HopperCollar(double d1);

}  // namespace tarvo::duct

// Applies the rules of the code (ignoring case) for the edited size editedName (label 9006 + k);
// shown may be null (no dialog: every size is a table size).
void DuctParts_ApplySizeRules(tarvo::duct::ShownSizes* shown, std::wstring code,
                              const std::wstring& editedName);
// 0 and the edit's text, or 1 when no shown label is name (or shown is null).
int DuctParts_GetShownSize(const tarvo::duct::ShownSizes* shown, const std::wstring& name,
                           std::wstring& text);
// The second field of the first size-table row whose first field equals name ignoring case; 0,
// or 1 (text emptied) when none.
int DuctParts_GetTableSize(std::wstring name, std::wstring& text);
// The edit receives text read as a number and formatted "%.1lf" (the RVM variant: 10 decimals as
// KxComn_RealFormat gives them); 0, or 1 when no shown label is name.
int DuctParts_SetShownSize(tarvo::duct::ShownSizes* shown, const std::wstring& name,
                           const std::wstring& text);
// Replaces the second field of the first size-table row whose first field equals name exactly
// (a row of one field gets a second); 0, or 1 when no row has that name.
int DuctParts_SetTableSize(const std::wstring& name, const std::wstring& text);
// Writes the derived sizes of the code (radii, lengths; no copies) into the size table from the
// table's own sizes, just before a fitting is drawn; 0.
int DuctParts_CompleteSizes(std::wstring code);
