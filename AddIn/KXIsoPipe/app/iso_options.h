// The words of key ISO of section ｵﾌﾟｼｮﾝ of the main settings file that switch the isometric
// add-in's optional commands and buttons on. A word is present when the key's text contains it
// anywhere, case-sensitively: "XSTRETCHED" holds "STRETCH", "DIMTAD" does not hold ",DIMTAD".
#pragma once

#include <string>
#include <string_view>

namespace kxisopipe {

// The text of key ISO in the main settings file the add-in kept at load; empty when missing.
std::wstring IsoOptionText();
// The text of another key of section ｵﾌﾟｼｮﾝ there; empty when missing.
std::wstring IsoOptionKey(const wchar_t* key);
// Whether the kept settings' key ISO contains the word.
bool HasIsoWord(std::wstring_view word);

// The three words that decide which optional commands are registered.
bool WantsPartsListCommand();  // "BUHIN"
bool WantsStretchCommands();   // "STRETCH"
bool WantsBalloonCommand();    // "MBALLOON"

// ",DIMTAD": dimension texts follow the text direction setting ("DIMTAD" alone does not).
bool UsesTextDirection();
// Key ISO_DIMDEC of the same section begins with "ON": dimensions offer measured decimals.
bool DimDecimalsOn();
// Key ISO_PL_SLOPERIGHTVALUE is "ON" exactly: sloped runs show their exact true length.
bool SlopeRightValueOn();

}  // namespace kxisopipe
