// The two small tables of a duct route kind in the route folder of the parts library: the
// product profile (".pro": two header lines, then "product|line weight|linetype|") of the
// palette's choice, and the route parts table ("<shape>\<division>\<division>.csv", name/value
// pairs such as "S501|A01"); a route piece's type and material; and the two folders above a
// library file. Paths are formed only from names that stay inside the standard-parts folder.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
enum class DuctPaletteField;
}  // namespace tarvo::duct

// The product profile of the palette's choice:
// "<parts><route folder>\<division>\<kind>\<type>\<material>\<material><flex suffix>.pro" (the
// selected texts of lists 401, 402, 430 and 435, else the palette's members). which bit 0 (1) fills first with the profile's second field (the
// line weight), bit 1 (2) second with its third (the linetype); 0 fills both. Both are emptied
// first and stay empty without a palette, a readable profile of three fields or more, or when a
// choice is empty or would lead out of the library.
void DuctCore_ReadRouteProFile(const tarvo::duct::DuctPaletteModel* palette, int which,
                               std::wstring& first, std::wstring& second);

// value = the value after name in "<parts><route folder>\<first>\<second>\<second>.csv" ("-" is
// empty). 0 when the value is not empty; -1 (value emptied) without the standard-parts setting,
// table or name, or when first or second is empty or would lead out of the library.
int DuctCore_ReadRoutePartsTable(const std::wstring& first, const std::wstring& second,
                                 const std::wstring& name, std::wstring& value);
namespace tarvo::duct {
// The same below any route folder (the flexible-duct engine has its own).
int ReadRouteTableField(const std::wstring& routeFolder, const std::wstring& first,
                        const std::wstring& second, const std::wstring& name, std::wstring& value);
}  // namespace tarvo::duct

// The object's STYP and SZAI values (empty when absent). 0.
int DuctCore_GetTypeAndMaterial(host::ObjectId id, std::wstring& type, std::wstring& material);

// For a path ending "...\X\Y\file": upper X, lower Y. 0; -1 (outputs unchanged) when the path has
// fewer than three "\" separators.
int DuctCore_SplitPartFolders(const std::wstring& path, std::wstring& upper, std::wstring& lower);

namespace tarvo::duct {

// The selected text of the palette's list of field, else the member the palette keeps for it.
std::wstring PaletteChoice(const DuctPaletteModel& palette, DuctPaletteField field,
                           const std::wstring& member);

// Whether text is a line weight as a product profile gives it: hundredths of a millimetre
// ("035"), or a word for the layer's, the block's or the default weight.
bool IsLineWeightText(const std::wstring& text);

// The fields of a product profile's product row (the first data row after two header lines,
// "|"-separated), read by field: 0 the product, 1 the line weight, 2 the linetype. False when it
// cannot be read, holds no row or a product row of fewer than three fields (broken library data:
// nothing is to be taken from it) or its line weight is no line weight; a profile that is there
// and cannot be used is warned about once, naming its file, line and field count or field.
bool ReadProductProfile(const std::wstring& path, host::StringList& fields);

}  // namespace tarvo::duct
