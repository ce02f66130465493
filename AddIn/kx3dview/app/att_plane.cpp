#include "AddIn/kx3dview/app/att_plane.h"

#include "hostutil/xdata_core.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"

#include <optional>
#include <string>

namespace kx3d {

namespace {

// The picked solids that carry a "_Plane" record, in selection order.
host::ObjectIdList PickedPlanSolids()
{
    const host::CodedList filter{{0, std::wstring(L"3DSOLID")}};
    auto picked = host::SelectionSet::Select(L"", &filter);
    if (!picked)
        return {};
    host::ObjectIdList solids;
    for (const host::ObjectId& id : picked->Ids()) {
        if (hostutil::HasXData(id, kPlaneApp))
            solids.push_back(id);
    }
    return solids;
}

host::Document* OpenDocumentOfIdentity(const std::wstring& identity)
{
    for (host::Document* doc : host::DocumentManager::Get().All()) {
        if (std::to_wstring(DocumentIdentity(*doc)) == identity)
            return doc;
    }
    return nullptr;
}

// The plan objects the solids' records name that exist in the plan drawing.
host::ObjectIdList PlanObjectsOf(const host::ObjectIdList& solids, host::Database& plan)
{
    host::ObjectIdList found;
    for (const host::ObjectId& solid : solids) {
        const auto record = hostutil::XDataStrings(solid, kPlaneApp);
        if (!record || record->empty())
            continue;
        const auto handle = host::Handle::FromText((*record)[0]);
        if (!handle)
            continue;
        if (auto id = plan.IdFromHandle(*handle))
            found.push_back(*id);
    }
    return found;
}

// Makes a document current without activating it and the remembered one current again at the
// end of the scope, however the scope ends.
class CurrentForScope {
public:
    explicit CurrentForScope(host::Document& doc) : m_previous(host::DocumentManager::Get().Current())
    {
        (void)host::DocumentManager::Get().SetCurrent(doc, false);
    }
    ~CurrentForScope()
    {
        if (m_previous != nullptr)
            (void)host::DocumentManager::Get().SetCurrent(*m_previous, false);
    }
    CurrentForScope(const CurrentForScope&) = delete;
    CurrentForScope& operator=(const CurrentForScope&) = delete;

private:
    host::Document* m_previous;
};

void FlushWorkingDocument()
{
    host::Database* working = host::WorkingDatabase();
    host::Document* active = host::DocumentManager::Get().MdiActive();
    if (working == nullptr || (active != nullptr && &active->GetDatabase() == working))
        return;
    if (host::Document* doc = host::DocumentManager::Get().Of(*working)) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

}  // namespace

long DocumentIdentity(const host::Document& doc)
{
    return static_cast<long>(reinterpret_cast<std::intptr_t>(&doc));
}

void SelectInPlan()
{
    const host::ObjectIdList solids = PickedPlanSolids();
    if (solids.empty())
        return;
    const auto record = hostutil::XDataStrings(solids.front(), kPlaneApp);
    if (!record || record->size() < 2)
        return;
    host::Document* plan = OpenDocumentOfIdentity((*record)[1]);
    if (plan == nullptr)
        return;
    // The lock and the current document are given back on every path.
    const host::DocumentLock lock(*plan);
    const CurrentForScope current(*plan);
    plan->SetPickFirst({});
    plan->SetPickFirst(PlanObjectsOf(solids, plan->GetDatabase()));
    FlushWorkingDocument();
}

}  // namespace kx3d
