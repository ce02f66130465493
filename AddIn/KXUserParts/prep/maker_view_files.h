// The batch job's handling of a maker view's drawing: copied from the catalogue into the work
// folder to be opened, its entities cleared once its part DXF is written, the copy deleted. Also
// the small file and pick helpers the later steps use. Main thread only.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include <string>
#include <string_view>

namespace kxup {

// True for a DXF record type the drawing clear takes: the part kinds and 2D and 3D polylines.
bool IsDrawingGeometry(std::wstring_view dxfName);

// Empties the wizard's entity list and fills it with the model-space entities of the drawing's
// kinds, in walk order. 5100.
int CollectDrawingGeometry(UserPartsWizardState& state);
// Erases each listed entity, last first, and takes it out; the list ends empty.
void EraseListedEntities(host::ObjectIdList& list);
// CollectDrawingGeometry, then EraseListedEntities on that list.
void ClearMakerView(UserPartsWizardState& state);
// Takes the entity out of its route group and erases it; a block reference's block goes with it
// once nothing references it.
void EraseEntity(host::ObjectId id);

// Copies the current view's catalogue drawing into the work folder (an older copy there is
// deleted first) and keeps the copy's path and its .dwg name. 0 copied, 1 the copy failed, -1
// no drawing for the view (a view outside 1 to 6 also forgets the copy).
int CopyMakerViewFile(UserPartsWizardState& state);
// Deletes the copy when one is kept.
void DeleteCopiedViewFile(const UserPartsWizardState& state);
// On cancel: deletes the copy when it is still there, forgets it when it is already gone.
void DropCopiedViewFile(UserPartsWizardState& state);

// True when the file opens for reading; FileMissing answers 0 then, else 1.
bool FileExists(const std::wstring& path);
int FileMissing(const std::wstring& path);

// Brings the current drawing's window to the front (before a prompt in the drawing).
void ActivateDrawingWindow();
// Activates the drawing window and asks for an entity pick with the prompt until the answer is
// a pick (5100), nothing picked or Enter (-5001) or cancel (-5002), which it returns.
int WaitForEnter(const std::wstring& prompt);

}  // namespace kxup
