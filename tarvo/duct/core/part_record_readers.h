// Readers of the records of route parts that the duct route core asks again and again: a
// record's value field, a duct's shape, sizes and level from KX_ATTR, single KX_DUCTPARA items,
// the KX_LINK flag, a table-name/size split, and the path of the part's size table in the parts
// library. Stateless except DuctCore_ReadPartTable. Main thread only.
#pragma once

#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/library/route_folder.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

// field = the second "|"-field of record. 0, or -1 (field emptied) for an empty record.
int DuctCore_GetRecordValue(const std::wstring& record, std::wstring& field);

// Shape (0 round, 1 rectangular), sizes and level of the part from its first KX_ATTR record:
// round S120 into diameter, rectangular S121 and S122 into width and height, both S401 into the
// level. 0; -1 without a record, with a shape (S016, else S041) neither "MARU" nor "KAKU" (any
// case) or a needed item missing (outputs read so far stay set).
int DuctCore_GetRouteShapeSize(host::ObjectId id, int& shape, double& width, double& height,
                               double& diameter, double& level);

// S401 as a number (0 when missing); text, when given, gets the item's text.
double DuctCore_GetLevelS401(host::ObjectId id, std::wstring* text = nullptr);

// S122 (heightItem set) or S120, cut to a whole number first: 300.7 gives 300.
double DuctCore_GetHeightOrDiameter(host::ObjectId id, int heightItem);

// The rest of the first KX_DUCTPARA item that begins with key (such as "VsNo:"; case counts, so
// "vsno:" finds nothing); empty when there is none.
std::wstring DuctCore_GetDuctParaByKey(host::ObjectId id, const std::wstring& key);

// Splits a text such as a table file name (which may hold blanks) followed by a size: 0 for an
// empty text; 2 at the first blank where the name before it ends in ".csv" (4 characters or
// more) or the blank is the text's last character; else 1 with the whole text as name and the
// rest after the last blank (empty without a blank).
int DuctCore_SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest);
namespace tarvo::duct {
// The split by either engine's rule: the flexible-duct engine does not stop at a last blank
// (trailingBlankEnds false), so a text ending in a blank gives 1 with the whole text as name.
int SplitNameSize(const std::wstring& text, std::wstring& name, std::wstring& rest,
                  bool trailingBlankEnds);
}  // namespace tarvo::duct

// Keeps for the fitting code the path of the part's size table
// (<standard parts><route folder>\<link field 1>\<link field 2>\<STYP>\<SZAI>\<SZAI>.csv), its
// KX_LINK text, size set B (width and height of a rectangular part, the diameter of a round one)
// and both route heights (the level); the route folder becomes the engine's current one. The
// table itself is read later. 0; -1 without a KX_LINK record, without the standard parts
// setting, or when a path component taken from the drawing is empty or holds "\", "/", ":" or
// ".." (nothing is kept then: a drawing must not make the plug-in read outside the parts
// library).
int DuctCore_ReadPartTable(host::ObjectId id, int shape, double width, double height,
                           double diameter, double level);

// The integer in the second-last "|"-field of the first element; 0 when the list or that
// element is empty.
int DuctCore_GetLinkRecordFlag(const host::StringList& record);

namespace tarvo::duct {

// A part's size table and the KX_LINK text it was found by.
struct PartTableLink {
    std::wstring tablePath;
    std::wstring linkText;
};
// The table <standard parts><routeFolder>\<link field 1>\<link field 2>\<SZAI>\<SZAI>.csv, with
// <STYP> before <SZAI> when withType, and the first KX_LINK text; nullopt without a KX_LINK record, without the standard
// parts setting, or when a component taken from the drawing would lead out of the library.
std::optional<PartTableLink> PartTableLinkOf(host::ObjectId id, const std::wstring& routeFolder,
                                             bool withType);

}  // namespace tarvo::duct
