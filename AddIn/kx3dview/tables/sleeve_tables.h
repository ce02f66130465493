// The interference check's allowance tables: duct and pipe sleeve sizes in the system folder's
// "干渉チェック" folder, and the standard-parts folder's attribute-parameter table that turns an
// attribute value into the code the sleeve tables are keyed by. The folders are read from the
// main settings file at every call; a table's split rows are kept while its file is unchanged.
// Out arguments are written only when the answer is true.
#pragma once

#include "host/base/text.h"

#include <string>

namespace kx3d {

// Keys: the part's SBNM, the parameter text of its SC03, its S016, the parameter text of its
// S458. Three passes: all four keys; then kind and text dashes with the insulation; then
// kind, text and insulation dashes with the shape.
bool FindDuctSleeveSize(const std::wstring& kind, const std::wstring& text,
                        const std::wstring& shape, const std::wstring& insulation,
                        double& first, double& second);
// Keys: the part's SBNM, the parameter text of its S467, its S120. Three passes: all three; then
// a dash kind; then kind exactly "-" with a dash insulation.
bool FindPipeSleeveSize(const std::wstring& kind, const std::wstring& insulation,
                        const std::wstring& size, double& first, double& second);
// The parameter text of an attribute's value.
bool FindAttributeParameter(const std::wstring& attributeId, const std::wstring& value,
                            std::wstring& parameter);

// Appends every line of the file that is not empty and does not begin with "#", as it stands;
// false when the file cannot be read.
bool ReadTableLines(const std::wstring& path, host::StringList& lines);
// Trims blanks at both ends of every element.
void TrimAll(host::StringList& lines);

// Forgets the kept rows (the add-in's process state reset).
void ClearSleeveTableCache();

}  // namespace kx3d
