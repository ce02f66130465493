// What the pipe route engine hands to the drawing linked with the current one: the undo of a
// drawing step and the parts changed, drawn again in every linked section or plan. The engine
// work itself (the step undone, the counterparts drawn) is registered by the route drawing and
// linked-section engines; until they are, the registries answer "no ids" and "no linked
// document". Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

struct dragdata;
class CPipeView;
struct SecPlanRecord;

// The undo keyword of the pipe drag: the engine undoes its last step, and the counterparts it
// names are erased in the linked document (locked and made current for it).
void PipeComn_UndoLinkedStep(dragdata* drag, CPipeView* palette);
inline void PipeComn_StepBackAction(dragdata* drag, CPipeView* palette)
{
    PipeComn_UndoLinkedStep(drag, palette);
}

// The changed parts drawn again in the linked drawings of the current one: from a section first
// in its plan (continuing with the plan's ids), then in every section of the plan but that one.
// Nothing outside linked drawings.
void PipeComn_PropagateToSections(const host::ObjectIdList& ids);
inline void PipeComn_SendToLinkedSection(const host::ObjectIdList& ids)
{
    PipeComn_PropagateToSections(ids);
}

// The registry routines: the engine's undo of the last drawing step (the ids of the counterparts
// to erase in the linked document; none until registered), and the counterparts of ids drawn in
// the drawing of the section name of record (0, with the plan-side ids in planIds when asked; -1
// when there is no linked document to draw in, which is all it answers until registered).
host::ObjectIdList PipeComn_DragStepBack(dragdata* drag, CPipeView* palette);
int PipeComn_SectionMirrorParts(const std::wstring& sectionName, const SecPlanRecord& record,
                                const host::ObjectIdList& ids, host::ObjectIdList* planIds);

namespace tarvo::pipe {

using DragStepBackRoutine = host::ObjectIdList (*)(dragdata* drag, CPipeView* palette);
using SectionMirrorRoutine = int (*)(const std::wstring& sectionName, const SecPlanRecord& record,
                                     const host::ObjectIdList& ids, host::ObjectIdList* planIds);
// Registered by their engines at load; null withdraws.
void SetDragStepBack(DragStepBackRoutine routine);
void SetSectionMirrorParts(SectionMirrorRoutine routine);

}  // namespace tarvo::pipe
