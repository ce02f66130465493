// The old-material table of the parts library (旧材質情報.ini in a route folder): the type and
// material an older library names a part's material by number. Main thread only.
#pragma once

#include <string>

namespace tarvo::duct {

// The table's entry "材質<number>" of section first + second below routeFolder: type (between
// the value's first two "\"), material (after its last "\"), folder (before its last "\") and
// table path ("<parts><route folder>\<first>\<second><value>"). Null outputs are skipped; an
// empty or missing value leaves every output untouched, and nothing is read without the
// standard-parts setting or when the route folder would lead out of the parts library.
void OldMaterialPaths(const std::wstring& routeFolder, const std::wstring& first,
                      const std::wstring& second, int materialNumber, std::wstring* type,
                      std::wstring* material, std::wstring* folder, std::wstring* tablePath);

// Type and material a part of an older library names by a kind index (0 一般, 1 ﾌﾚｷｼﾌﾞﾙ,
// 2 消音), looked up in the current route folder's table, section shape + use. Both stay
// unchanged when the key is missing.
void LookupOldMaterial(const std::wstring& shape, const std::wstring& use, int kindIndex,
                       std::wstring& type, std::wstring& material);

}  // namespace tarvo::duct
