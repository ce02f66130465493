// The records and the look of a duct part the add-in interface made: its KX_LINK, KX_ATTR and
// KX_DUCTPARA records and its route layer, colour, linetype and line weight. Shared by the duct
// pieces and the duct fittings. Main thread only.
#pragma once

#include "tarvo/addin/duct_part_folders.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace tarvo::addin {

// The record of a duct part's fitting parameters.
inline constexpr wchar_t kDuctParaApp[] = L"KX_DUCTPARA";

// The fields of the route's product row (the first data row after the table's two title lines:
// product, line weight, linetype, ...), read by field; empty when the table is missing or its
// product row lacks product|line weight|linetype or a line weight, which is said once with the
// table's name (a cut or empty table would otherwise give the link record empty fields without
// a word). A row with fields removed or added after those three reads as the sound one.
host::StringList ProductFields(const DuctPartFolders& folders);
// The product row's fields taken into link records, numbered from 1: those the flattened table
// of the usual layout (a title line, a header line of five fields) holds as its fields 7, 8, 9.
inline constexpr std::size_t kProductName = 1;
inline constexpr std::size_t kProductLineWeight = 2;
inline constexpr std::size_t kProductLinetype = 3;
// The route's attribute table ("<route>.csv"); nullopt when the standard-parts folder is not
// set. A table that is not there is said once with its name: the part takes no attributes from
// it, which would otherwise pass unseen.
std::optional<std::wstring> RouteAttributeTable(const DuctPartFolders& folders);
// Field n (counted from 1) of the fields; empty past their end.
std::wstring FieldOf(const host::StringList& fields, std::size_t n);

// The route line width ("%d" of the common library's route line width).
std::wstring RouteLineWidthText();

// Replaces the object's data of app by the list; false when it cannot be written.
bool WriteRecord(host::ObjectId id, const wchar_t* app, const host::StringList& list);

// Puts the part on the layer of its route (made when missing) with its colour, or on its own
// layer with colour ByLayer when the route-layer table has no row for it; linetype "Continuous"
// and the standard line weight of the route line width, on the part and its block's entities.
void StyleAsRoute(host::ObjectId part, const DuctPartFolders& folders);

// A number with the plug-in's decimals setting, trailing zeros dropped ("2300", "0.1").
std::wstring DecimalsText(double value);

}  // namespace tarvo::addin
