// Writing a part table and finding the files it is made from: the master CSV of a
// classification and the batch job's conversion tables in the user-parts folder.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/base/text.h"

#include <string>

namespace kxup {

// Writes the lines, each followed by a line feed, to the wizard's table path in one piece.
// 0 written; -1 when it cannot be written (message 139 naming the path).
int WriteTableFile(const UserPartsWizardState& state, const host::StringList& lines);

// The master CSV of the part's classification: "<root>\L1\...\Lk\Lk.csv" for the deepest k whose
// names L1 to Lk are all set, then k - 1 down to 1; the first that exists. Empty when none does
// or the system folder is not set.
std::wstring FindMasterCsv(const UserPartsWizardState& state);

// The name, folder (the user-parts folder) and path of each conversion table. 0; non-zero when
// the system folder cannot be read (the folder then empty, the path the bare name).
int SetIdxConversionPaths(UserPartsWizardState& state);
int SetEquipmentClassPaths(UserPartsWizardState& state);
int SetMakerNamePaths(UserPartsWizardState& state);

}  // namespace kxup
