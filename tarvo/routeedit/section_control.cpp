// The section controller's registry of plans and their sections.
#include "tarvo/routeedit/section_control.h"

#include <algorithm>

namespace {

std::vector<SecPlanRecord>& Plans()
{
    static std::vector<SecPlanRecord> plans;
    return plans;
}

// The requests, the remembered point and the pending entity: one record, main thread only.
struct SecPendingState {
    std::vector<SecPendingSection> requests;
    host::Point3d rememberedPoint;
    host::ObjectId pendingId;
};

SecPendingState& Pending()
{
    static SecPendingState state;
    return state;
}

SecPlanRecord* PlanOf(const host::Document* document)
{
    for (SecPlanRecord& record : Plans())
        if (record.plan == document)
            return &record;
    return nullptr;
}

SecPlanRecord* PlanWithSection(const host::Document* document)
{
    for (SecPlanRecord& record : Plans())
        if (std::find(record.sections.begin(), record.sections.end(), document) !=
            record.sections.end())
            return &record;
    return nullptr;
}

template <typename T>
T At(const std::vector<T>& values, std::size_t index)
{
    return index < values.size() ? values[index] : T{};
}

// Drops entry index of a list that may be shorter than the codes.
template <typename T>
void EraseAt(std::vector<T>& values, std::size_t index)
{
    if (index < values.size())
        values.erase(values.begin() + static_cast<long>(index));
}

}  // namespace

SecSection SecPlanRecord::Section(std::size_t index) const
{
    return SecSection{At(sectionNames, index), At(sections, index), At(heights, index),
                      At(objectIds, index), At(origins, index)};
}

void SecPlanRecord::AppendSection(const SecSection& section)
{
    // Lists registered without the later fields are padded first, so that the new entries line
    // up with their code.
    const std::size_t count = sectionNames.size();
    sections.resize(count);
    heights.resize(count);
    objectIds.resize(count);
    origins.resize(count);
    sectionNames.push_back(section.code);
    sections.push_back(section.document);
    heights.push_back(section.height);
    objectIds.push_back(section.objectId);
    origins.push_back(section.origin);
}

void CSecCtrl::RegisterPlan(const SecPlanRecord& record)
{
    if (record.plan == nullptr)
        return;
    if (SecPlanRecord* known = PlanOf(record.plan))
        *known = record;
    else
        Plans().push_back(record);
}

int CSecCtrl::GetDocumentRole(const host::Document* document)
{
    if (document == nullptr)
        return kNoSectionRole;
    if (const SecPlanRecord* plan = PlanOf(document); plan != nullptr && !plan->sections.empty())
        return kPlanWithSectionsRole;
    return PlanWithSection(document) != nullptr ? kSectionDrawingRole : kNoSectionRole;
}

bool CSecCtrl::IsSectionDocument(const host::Document* document)
{
    return GetDocumentRole(document) == kSectionDrawingRole;
}

int CSecCtrl::FindPlanOfDocument(SecPlanRecord* record, const host::Document* document,
                                 int* sectionIndex)
{
    if (document == nullptr)
        return 0;
    if (const SecPlanRecord* plan = PlanOf(document)) {
        if (record != nullptr)
            *record = *plan;
        return 1;
    }
    const SecPlanRecord* plan = PlanWithSection(document);
    if (plan == nullptr)
        return 0;
    if (record != nullptr)
        *record = *plan;
    if (sectionIndex != nullptr) {
        const auto found = std::find(plan->sections.begin(), plan->sections.end(), document);
        *sectionIndex = static_cast<int>(found - plan->sections.begin());
    }
    return 2;
}

bool CSecCtrl::AddSectionDocument(host::Document* plan, const SecSection* section)
{
    if (plan == nullptr || (PlanOf(plan) == nullptr && PlanWithSection(plan) != nullptr))
        return false;
    SecPlanRecord* record = PlanOf(plan);
    if (record == nullptr) {
        record = &Plans().emplace_back();
        record->plan = plan;
    }
    if (section != nullptr)
        record->AppendSection(*section);
    return true;
}

bool CSecCtrl::GetPlanRecord(const host::Document* document, host::Document*& linked,
                             SecPlanRecord* record)
{
    switch (GetDocumentRole(document)) {
        case kPlanWithSectionsRole: {
            const SecPlanRecord& plan = *PlanOf(document);
            linked = plan.sections.front();
            if (record != nullptr)
                *record = plan;
            return true;
        }
        case kSectionDrawingRole: {
            const SecPlanRecord& plan = *PlanWithSection(document);
            linked = plan.plan;
            if (record != nullptr)
                *record = plan;
            return true;
        }
        default:
            return false;
    }
}

int CSecCtrl::RemoveDocument(const host::Document* document)
{
    const int role = GetDocumentRole(document);
    std::erase_if(Pending().requests,
                  [&](const SecPendingSection& r) { return r.plan == document; });
    auto& plans = Plans();
    std::erase_if(plans, [&](const SecPlanRecord& record) { return record.plan == document; });
    for (SecPlanRecord& record : plans) {
        for (std::size_t i = 0; i < record.sections.size();) {
            if (record.sections[i] == document) {
                EraseAt(record.sections, i);
                EraseAt(record.sectionNames, i);
                EraseAt(record.heights, i);
                EraseAt(record.objectIds, i);
                EraseAt(record.origins, i);
            } else {
                ++i;
            }
        }
    }
    return role;
}

void CSecCtrl::SetPendingSection(host::Document* plan, int kind, const std::wstring& command)
{
    if (plan == nullptr)
        return;
    std::vector<SecPendingSection>& requests = Pending().requests;
    std::erase_if(requests, [plan](const SecPendingSection& r) { return r.plan == plan; });
    requests.push_back({plan, kind, command});
}

const SecPendingSection* CSecCtrl::PendingSection(const host::Document* plan)
{
    for (const SecPendingSection& request : Pending().requests)
        if (plan != nullptr && request.plan == plan)
            return &request;
    return nullptr;
}

void CSecCtrl::RememberSectionPoint(const host::Point3d& point)
{
    Pending().rememberedPoint = point;
}

host::Point3d CSecCtrl::RememberedSectionPoint()
{
    return Pending().rememberedPoint;
}

void CSecCtrl::Clear()
{
    Plans().clear();
    Pending() = {};
}

host::ObjectId PendingSectionId()
{
    return Pending().pendingId;
}

void SetPendingSectionId(host::ObjectId id)
{
    Pending().pendingId = id;
}

void ClearPendingSectionId()
{
    Pending().pendingId = host::ObjectId();
}
