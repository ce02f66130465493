// The section controller's registry of plans and their sections.
#include "tarvo/routeedit/section_control.h"

#include <algorithm>

namespace {

std::vector<SecPlanRecord>& Plans()
{
    static std::vector<SecPlanRecord> plans;
    return plans;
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

}  // namespace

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
        return 0;
    if (const SecPlanRecord* plan = PlanOf(document); plan != nullptr && !plan->sections.empty())
        return 1;
    return PlanWithSection(document) != nullptr ? 2 : 0;
}

bool CSecCtrl::GetPlanRecord(const host::Document* document, host::Document*& linked,
                             SecPlanRecord* record)
{
    switch (GetDocumentRole(document)) {
        case 1: {
            const SecPlanRecord& plan = *PlanOf(document);
            linked = plan.sections.front();
            if (record != nullptr)
                *record = plan;
            return true;
        }
        case 2: {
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
    auto& plans = Plans();
    std::erase_if(plans, [&](const SecPlanRecord& record) { return record.plan == document; });
    for (SecPlanRecord& record : plans) {
        for (std::size_t i = 0; i < record.sections.size();) {
            if (record.sections[i] == document) {
                record.sections.erase(record.sections.begin() + static_cast<long>(i));
                if (i < record.sectionNames.size())
                    record.sectionNames.erase(record.sectionNames.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
    }
    return role;
}

void CSecCtrl::Clear()
{
    Plans().clear();
}
