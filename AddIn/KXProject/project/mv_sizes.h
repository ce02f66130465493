// The モルヴァン customer's sizes and model numbers of pipe information classes, from
// "<system>\Custom\mv.ini": a section per class and use ("サヤ管:給水"; the two insulation classes
// share the section of "保温材"), whose entries have a size as key and model numbers separated by
// "," as value. Read only; a missing file, section or key gives empty lists, silently.
#pragma once

#include "host/base/text.h"

#include <string>

namespace kxproject {

// The seven information classes in the order the dialog offers them.
const host::StringList& MvInformationClasses();

// "<system>\Custom\mv.ini"; empty without a system folder.
std::wstring MvSettingsFile();

// Whether the class is one of the insulation group ("保温材5mm", "保温材10mm").
bool IsInsulationClass(const std::wstring& informationClass);

// The section of a class and use: the class (the group's "保温材" for insulation), ":", the use.
std::wstring MvSection(const std::wstring& informationClass, const std::wstring& use);

// The sizes offered for the class and use, in file order: the keys of the section's entries
// (those without "=" left out); in an insulation section only entries holding the class's text
// after their first character and not directly after a "-".
host::StringList MvSizes(const std::wstring& file, const std::wstring& informationClass,
                         const std::wstring& use);

// The model numbers of a size: the value of the size's key (for insulation "<size>-<class>") cut
// at ","; none when the key is missing or empty.
host::StringList MvModels(const std::wstring& file, const std::wstring& informationClass,
                          const std::wstring& use, const std::wstring& size);

}  // namespace kxproject
