// The size change run in a section drawing of a linked plan.
#include "tarvo/pipe/edit/section_size_change.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/size_change_apply.h"
#include "tarvo/pipe/edit/size_change_risers.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"

#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kSectionPieceKind = 1;
constexpr int kSectionSpecialKind = 7;

bool SectionPartLive(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id, true);
    return entity && !entity->IsErased();
}

// The plan counterparts of the parts, in their order; none when one part has no counterpart.
std::optional<host::ObjectIdList> PlanCounterparts(const host::ObjectIdList& parts,
                                                   host::Document& plan)
{
    host::ObjectIdList counterparts;
    for (const host::ObjectId part : parts) {
        host::ObjectId linked;
        if (KxceComn_GetPlaneLink(part, plan, nullptr, &linked) != 0 || linked.IsNull())
            return std::nullopt;
        counterparts.push_back(linked);
    }
    return counterparts;
}

// A counterpart referenced by its top or bottom makes the sections be rebuilt at the end.
bool ReferencedByEdge(const host::ObjectIdList& counterparts)
{
    return std::any_of(counterparts.begin(), counterparts.end(), [](host::ObjectId part) {
        const std::wstring reference = tarvo::pipe::PartAttribute(part, L"$TCB");
        return reference == L"TOP" || reference == L"BOP";
    });
}

// The live plan part the first item of the section part's KX_PLANE record names.
host::ObjectId LinkedPlanPart(host::ObjectId part, const host::Database& plan)
{
    const std::wstring handle = tarvo::PlaneHandleOf(part);
    if (handle.empty())
        return {};
    const host::ObjectId linked = tarvo::IdOfHandleText(plan, handle);
    return SectionPartLive(linked) ? linked : host::ObjectId{};
}

void KeepLiveParts(host::ObjectIdList& parts)
{
    std::erase_if(parts, [](host::ObjectId id) { return !SectionPartLive(id); });
}

std::size_t PortCount(const std::wstring& sizes)
{
    return static_cast<std::size_t>(std::count(sizes.begin(), sizes.end(), L'x')) + 1;
}

// A section part changed in place gives its size to its plan counterpart: a piece to the riser
// mark it shows as in the plan, a fitting its port sizes when both have as many ports.
void MatchPlanSizes(const CPipeRoot& root, const host::ObjectIdList& changed,
                    const host::ObjectIdList& created, const host::Database& plan)
{
    for (const host::ObjectId part : changed) {
        if (std::find(created.begin(), created.end(), part) != created.end() ||
            !SectionPartLive(part))
            continue;
        const host::ObjectId counterpart = LinkedPlanPart(part, plan);
        if (counterpart.IsNull())
            continue;
        const int kind = PipeComn_PgetPartsType(part);
        const int planKind = PipeComn_PgetPartsType(counterpart);
        if (kind == kSectionPieceKind && planKind == kSectionSpecialKind) {
            const std::wstring size = tarvo::pipe::PartAttribute(part, L"S120");
            if (size != tarvo::pipe::PartAttribute(counterpart, L"S120"))
                (void)root.SetAttributesAndNotes(counterpart, {L"S120", size}, 0);
        } else if (kind > 1 && planKind > 1) {
            const std::wstring sizes = tarvo::pipe::PartAttribute(part, L"SSP1");
            const std::wstring planSizes = tarvo::pipe::PartAttribute(counterpart, L"SSP1");
            if (sizes != planSizes && PortCount(sizes) == PortCount(planSizes))
                (void)root.SetAttributesAndNotes(counterpart, {L"SSP1", sizes}, 0);
        }
    }
}

// The parts the section's run made that meet a riser mark of the plan give it its riser back;
// those leave the list of new parts.
void MeetPlanRisers(const CPipeRoot& root, host::ObjectIdList& created, const host::Database& plan)
{
    for (std::size_t i = created.size(); i-- > 0;) {
        const host::ObjectId counterpart = LinkedPlanPart(created[i], plan);
        if (counterpart.IsNull())
            continue;
        if (tarvo::pipe::AddRiserAfterSizeChange(root, created[i], counterpart) == 0)
            created.erase(created.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The new parts of the two drawings, made by the same run in the same order, linked pairwise
// where they are of one kind.
void LinkNewParts(const host::ObjectIdList& section, const host::ObjectIdList& plan)
{
    if (section.empty() || section.size() != plan.size())
        return;
    for (std::size_t i = 0; i < section.size(); ++i) {
        if (PipeComn_PgetPartsType(section[i]) != PipeComn_PgetPartsType(plan[i]))
            continue;
        (void)KxceComn_SetPlane(section[i], plan[i], nullptr, tarvo::kPlaneLinkApp);
        (void)KxceComn_SetPlane(plan[i], section[i], nullptr, tarvo::kPlaneLinkApp);
    }
}

}  // namespace

namespace tarvo::pipe {

bool SizeChangeInSection()
{
    return CSecCtrl::FindPlanOfDocument(nullptr, host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

void ChangeSectionRunSize(const std::wstring& sizeText, const host::ObjectIdList& located,
                          const std::vector<host::Point3d>& points, host::ObjectIdList& parents,
                          host::ObjectIdList& branches, int fromCommand)
{
    host::Document* section = host::DocumentManager::Get().Current();
    host::Document* plan = nullptr;
    if (section == nullptr || !CSecCtrl::GetPlanRecord(section, plan) || plan == nullptr ||
        plan == section)
        return;
    const auto planParents = PlanCounterparts(parents, *plan);
    const auto planBranches = PlanCounterparts(branches, *plan);
    const auto planLocated = PlanCounterparts(located, *plan);
    if (!planParents || !planBranches || !planLocated)
        return;
    const bool rebuildSections = ReferencedByEdge(*planParents) || ReferencedByEdge(*planBranches);

    host::ObjectIdList sectionMade, sectionChanged;
    PipeComn_SizeChangeApply(sizeText, located, points, parents, branches, fromCommand, false,
                             &sectionChanged, &sectionMade);
    KeepLiveParts(sectionMade);
    {
        PartnerDocumentScope scope(*plan);
        if (scope.IsOpen()) {
            host::ObjectIdList counterparts = *planParents;
            host::ObjectIdList counterpartBranches = *planBranches;
            host::ObjectIdList planMade;
            PipeComn_SizeChangeApply(sizeText, *planLocated, points, counterparts,
                                     counterpartBranches, fromCommand, false, nullptr, &planMade);
            KeepLiveParts(planMade);
            const CPipeRoot root;
            MatchPlanSizes(root, sectionChanged, sectionMade, plan->GetDatabase());
            MeetPlanRisers(root, sectionMade, plan->GetDatabase());
            LinkNewParts(sectionMade, planMade);
            if (rebuildSections)
                RunSectionRebuildRoutine();
        }
        KxceComn_Suspend3D(0, false);
    }
}

}  // namespace tarvo::pipe
