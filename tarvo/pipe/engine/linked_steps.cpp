// The drawing step undone and the changed parts carried into the linked drawings.
#include "tarvo/pipe/engine/linked_steps.h"

#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/duct/core/plane_document_frame.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "host/editor/document_manager.h"

#include <optional>

namespace {

// The slot is a function-local static returned by reference, so it is null before its first use
// even when a static initialiser in another source file registers early. Registration, the
// declaration's check and the call all go through this one reference.
tarvo::pipe::DragStepBackRoutine& StepBack()
{
    static tarvo::pipe::DragStepBackRoutine routine = nullptr;
    return routine;
}

tarvo::pipe::SectionMirrorRoutine& MirrorRoutineSlot()
{
    static tarvo::pipe::SectionMirrorRoutine routine = nullptr;
    return routine;
}

// Owner of the drag step back: "Drawing a pipe route: start, live preview of the next segment,
// accepted points and the commit of straight runs with their records". Owner of the section
// mirroring: "Pipe routes across linked plan and section drawings".
const tarvo::StandInDeclaration kDragStepBackRegistry{
    tarvo::StandInKind::Registry, "PipeComn_DragStepBack", tarvo::owner::kPipeDrawing,
    [] { return StepBack() != nullptr; }};
const tarvo::StandInDeclaration kSectionMirrorRegistry{
    tarvo::StandInKind::Registry, "PipeComn_SectionMirrorParts", tarvo::owner::kPipeDrawing,
    [] { return MirrorRoutineSlot() != nullptr; }};

}  // namespace

host::ObjectIdList PipeComn_DragStepBack(dragdata* drag, CPipeView* palette)
{
    return StepBack() != nullptr ? StepBack()(drag, palette) : host::ObjectIdList{};
}

int PipeComn_SectionMirrorParts(const std::wstring& sectionName, const SecPlanRecord& record,
                                const host::ObjectIdList& ids, host::ObjectIdList* planIds)
{
    // The -1 given without a routine counts as failure in PipeComn_PropagateToSections: coming
    // from a section, it stops there before the other sections are tried.
    return MirrorRoutineSlot() != nullptr ? MirrorRoutineSlot()(sectionName, record, ids, planIds)
                                          : -1;
}

void PipeComn_UndoLinkedStep(dragdata* drag, CPipeView* palette)
{
    host::Document* linked = nullptr;
    (void)CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked);
    // The step back runs before the test for a linked document, so a drawing without one still
    // gets its own step undone; only the erasing of counterparts is skipped.
    const host::ObjectIdList ids = PipeComn_DragStepBack(drag, palette);
    if (linked == nullptr || ids.empty())
        return;
    // The frame is a named local so that it lasts to the end of the function: the erasures and the
    // display update below both run while the linked document is held. A temporary would be gone
    // before the first erase.
    const tarvo::duct::PlaneDocumentFrame frame(linked,
                                                tarvo::duct::PlaneDocumentFrame::Mode::MakeCurrent);
    if (!frame.IsOpen())
        return;
    for (const host::ObjectId id : ids)
        (void)RuleComn_eraseAll(id);
    PipeComn_UpdateDisplay();
}

void PipeComn_PropagateToSections(const host::ObjectIdList& ids)
{
    SecPlanRecord record;
    int sectionIndex = -1;
    const int role = CSecCtrl::FindPlanOfDocument(&record, host::DocumentManager::Get().Current(),
                                                  &sectionIndex);
    if (role == 0)
        return;
    // Outside a section these ids go to the sections unchanged; a section replaces them below with
    // the ids its plan gives back.
    host::ObjectIdList planIds = ids;
    std::optional<std::size_t> skipped;
    if (role == 2) {
        // An index still at -1 turns into a huge unsigned value, so the single range check below
        // rejects it together with one past the last section.
        const auto index = static_cast<std::size_t>(sectionIndex);
        if (index >= record.sectionNames.size())
            return;
        // Emptied so that the section's own ids cannot be passed on as plan ids. If the plan step
        // fails there is nothing valid to continue with, and no section is drawn.
        planIds.clear();
        if (PipeComn_SectionMirrorParts(record.sectionNames[index], record, ids, &planIds) != 0)
            return;
        skipped = index;
    }
    // An empty skipped compares unequal to every index, so without a source section all are drawn.
    // With three sections and a change in section 1, the plan comes first, then sections 0 and 2.
    // A failure in one section does not hold back the next.
    for (std::size_t i = 0; i < record.sectionNames.size(); ++i)
        if (i != skipped)
            (void)PipeComn_SectionMirrorParts(record.sectionNames[i], record, planIds, nullptr);
}

namespace tarvo::pipe {

void SetDragStepBack(DragStepBackRoutine routine)
{
    StepBack() = routine;
}

void SetSectionMirrorParts(SectionMirrorRoutine routine)
{
    MirrorRoutineSlot() = routine;
}

}  // namespace tarvo::pipe
