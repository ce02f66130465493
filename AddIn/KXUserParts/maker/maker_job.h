// The batch registration: every record of a maker's catalogue becomes a part of the parts
// library. Each view's drawing is imported, prepared, given its points and written; at the end
// of a part its table is made from the master table, the catalogue's attributes and the 3D page.
// A step machine run from an entry step until a step ends the run: each view takes two runs, the
// first ending with KX_JOBMAKER07 (the host regenerates the drawing), the second with
// KX_JOBMAKER05 (the next view). Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/individual_job.h"
#include "AddIn/KXUserParts/wizard/wizard_state.h"

namespace kxup {

// Runs the batch job from the entry step (0, or 3 to 7 to continue); the step it ended at.
int JobMaker(UserPartsWizardState& state, int entryStep, JobUserFrame* frame = nullptr);

// Entry step 0's set-up: part and batch data cleared (the 3D mode and shape too), the three
// conversion tables read and the work folder set.
void StartMakerJob(UserPartsWizardState& state);
// Reads the catalogue at path into the job, with the IDX table; false (message 185) when it holds
// no record.
bool LoadCatalogue(UserPartsWizardState& state, const std::wstring& path);
// The next record into the job: its values, view drawings and category; false past the last.
bool NextRecord(UserPartsWizardState& state);
// The work of one view, step by step: its drawing copied from the catalogue and inserted into the
// working drawing (false when it has none or it cannot be read); its frame and block references
// erased; its maker layers converted, its origin mark and connection points made; its part
// drawing written (WritePartDxf's result), its entities erased and its copy deleted.
bool ImportMakerView(UserPartsWizardState& state);
void PrepareMakerView();
void ConvertMakerView();
int WriteMakerView(UserPartsWizardState& state);
// Step 10 before the 3D page: the part's rows from its master table, the catalogue's attributes
// (message 186 naming the columns the IDX table lacks), the maker name and the conversions.
host::StringList CompletionRows(UserPartsWizardState& state);

}  // namespace kxup
