// The individual registration: one reference drawing becomes one user part. A step machine run
// from an entry step until a step ends the run; the user's work in the drawing and in the
// attribute palette lies between runs, and the commands continue the job at steps 0, 6 and 8.
// Step results: 0 next, 2 back, -1 cancel, anything else the same step again. Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include <string>

namespace kxup {

inline constexpr int kEntryStart = 0;      // KX_JOBUSER
inline constexpr int kEntryPoints = 6;     // KX_USERPARTSR2: the point elements again
inline constexpr int kEntryConfirmed = 8;  // KX_USERPARTSE: the palette confirmed

// What the machine asks of the wizard window: its marks repainted and its 登録 button enabled.
// The machine runs without one too (nothing is shown then).
class JobUserFrame {
public:
    virtual ~JobUserFrame() = default;
    virtual void PaintMarks(const UserPartsWizardState& state) = 0;
    virtual void EnableRegister() = 0;
};

// Runs the job from the entry step; the step it ended at.
int JobUser(UserPartsWizardState& state, int entryStep, JobUserFrame* frame = nullptr);

// The folder step's start folder for the job kind: 環境設定 ﾕｰｻﾞ部品 (individual) or ﾒｰｶ部品
// (batch); when missing, 標準部品 and "\"; empty when neither is set.
std::wstring StartFolder(int jobKind);
// The folder dialog over the start folder: 0 with the target folder taken, -1 when none was
// chosen.
int ChooseTargetFolder(UserPartsWizardState& state);

// Entry at step 6: the part's points read again from its table, each point that is flagged or
// whose kind is "P" or "D" registered (and flagged), the others blanked and unflagged.
void ReloadRegisteredPoints(UserPartsWizardState& state);

// The rows the palette shows: the part's own table for an existing part, else the master
// table chosen.
host::StringList ConfirmationRows(const UserPartsWizardState& state);

}  // namespace kxup
