// The conduit route engine's rules that need no drawing: the display factor and attribute scale
// of a drawing scale, part kinds by part name, the joint table and joint drawing paths, the link
// record of a conduit part and the direction folding of the joint test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::rack::conduit {

// The display factor of drawing scale s: s x 1.25 for 30 <= s < 100, s x 0.8 from 200 (and
// below 1), s otherwise; divided by 100.
double DenroDisplayFactor(double scale);
// The scale of the attribute items written on conduit parts: 1 for s in [1, 30) and [100, 200),
// 1.25 for [30, 100), 0.8 otherwise.
double DenroAttributeScale(double scale);

// The conduit kind of a part name: "KK" 0, "RT" 1, "RBL" 2, "RBT" 3, "RBC" 4, "RBSL" 5, "RBST" 6,
// another "RBS" 7, "RBR" 8, "RBE" 9, "RB4" 10, "RB9" 11, another "RB" 12 (-1 with entityForm, the
// kind an open entity is given), anything else -1.
int DenroPartKindOfName(std::wstring_view name, bool entityForm = false);

// "<index>\<folder>\X.csv": the cross-joint table of a joint folder below the route-parts index;
// nullopt when either is empty or the folder would leave the index.
std::optional<std::wstring> DenroJointTablePath(std::wstring_view indexFolder,
                                                std::wstring_view jointFolder);
// "<index>\<SDNM>" followed by the size four times joined by "x" (twice when the size holds an
// "x") and "-01.dxf"; nullopt when SDNM or the size is empty, SDNM would leave the index or the
// size holds a path separator.
std::optional<std::wstring> DenroJointDrawingPath(std::wstring_view indexFolder,
                                                  std::wstring_view sdnm, std::wstring_view size);

// The KX_LINK record of a conduit part: the product key ("1|<division>|<usage>|<product>|") and
// the material, then "|01|1|".
std::wstring DenroLinkRecord(std::wstring_view productKey, std::wstring_view material);

// A whole-degree direction folded below 180.
int FoldedDegrees(int degrees);

// The attribute table a preview entity's text names after its tag: the text up to and with its
// ".csv" (blanks in folder names kept); the first word when it names no ".csv".
std::wstring AttributeTableOfTagRest(std::wstring_view rest);

}  // namespace tarvo::rack::conduit
