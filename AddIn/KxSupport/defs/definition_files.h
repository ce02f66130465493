// The support models of the definition folder: every "*.dat" file, in the order of
// "ソート順定義.csv", read key by key. Nothing is cached: each command start reads them again.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"

#include <string>
#include <vector>

namespace kxsupport {

// The system folder of the main settings file, "\", the current mode's subfolder. Empty, after a
// message box, when Tarvo.arx does not answer or names no system folder (the folder would
// otherwise land at a drive root).
std::wstring DefinitionFolder();

// False when there is no definition folder; true otherwise, also with no definition file.
bool LoadAllDefinitions(std::vector<SupportDefinition>& definitions);
// The folder's definition files in the sort order; false (and the found order) without it.
bool SortDefinitionFiles(const std::wstring& folder, const std::vector<std::wstring>& found,
                         std::vector<std::wstring>& sorted);
bool ReadSortOrder(const std::wstring& folder, std::vector<std::wstring>& names);
// The first "|" field of every line of "サポート番号.tbl" that is neither a "#" line nor empty, in
// file order; "\U+XXXX" stands for that character. False (numbers empty) without the file.
bool ReadSupportNumbers(const std::wstring& folder, std::vector<std::wstring>& numbers);
// Always true: missing keys leave empty texts and zero numbers.
bool ReadDefinitionFile(const std::wstring& path, SupportDefinition& definition);
// The data sheet beside a definition file (A01.dat: A01.PDF) when it exists, else empty.
std::wstring DataSheetPath(const std::wstring& path);

}  // namespace kxsupport
