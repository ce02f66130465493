// The part DXF of one view: the part geometry of the working drawing with its origin, connection
// and hidden-line marks made sure of, moved so that the origin lies at (0, 0, 0) and written as
// "<base>-NN.dxf" in AC1015 with reals at 16 significant digits. Also the file names of maker
// views. Main thread only.
#pragma once

#include "AddIn/KXUserParts/app/path_names.h"
#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include <string>
#include <string_view>

namespace kxup {

inline constexpr double kHiddenLineMarkRadius = 1.5;

// Writes the part DXF of the view (outside 1 to 6: 1) for the DXF base path. The marks it adds
// stay in the working drawing. 0; -4 when the entities cannot be copied out; -5 when the file
// cannot be written (with the reason logged).
int WritePartDxf(std::wstring_view dxfBasePath, int view);
// The same for the wizard's base path and view.
int WritePartDxf(const UserPartsWizardState& state);

// A maker file name for a view: the stem without its last character, "-0", the view and the
// extension ("ABC1.dxf", 2 -> "ABC-02.dxf"); empty for an empty name, a name without "." or one
// starting with ".".
std::wstring MakeViewFileName(int view, std::wstring_view fileName);
// For maker view v: the DXF base path "<part folder>\<registration name cut before its last
// '-'>"; for view 1 also the table path, the table file name and the part name.
void SetMakerViewNames(UserPartsWizardState& state, int view, std::wstring_view registrationName);

}  // namespace kxup
