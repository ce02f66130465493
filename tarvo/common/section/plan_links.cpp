// Writing and following the KX_PLANE links between plan objects and section elements.
#include "tarvo/common/section/plan_links.h"

#include "tarvo/common/document_guards.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <optional>

namespace tarvo {

host::ObjectId IdOfHandleText(const host::Database& db, std::wstring_view handle)
{
    const auto parsed = host::Handle::FromText(handle);
    if (!parsed)
        return {};
    // Text that does not parse and a handle unknown to the database both end as a null id, so
    // callers cannot tell the two apart.
    const auto id = db.IdFromHandle(*parsed);
    return id ? *id : host::ObjectId();
}

std::wstring PlaneHandleOf(const host::DbObject& object)
{
    const auto strings = hostutil::XDataStrings(object, kPlaneLinkApp);
    return strings && !strings->empty() ? strings->front() : std::wstring();
}

std::wstring PlaneHandleOf(host::ObjectId object)
{
    const auto strings = hostutil::XDataStrings(object, kPlaneLinkApp);
    return strings && !strings->empty() ? strings->front() : std::wstring();
}

bool SeparateSectionDocuments()
{
    return ReadOption(L"断面連動") == L"MDI";
}

namespace {

// The section code of a document that is a section of a plan; nullopt for any other document.
std::optional<std::wstring> SectionCodeOf(const host::Document* document)
{
    SecPlanRecord record;
    // Starts at -1 so that a result of 2 that leaves the index unset is still refused below; cast
    // to size_t, -1 would become a huge section index.
    int index = -1;
    if (document == nullptr || CSecCtrl::FindPlanOfDocument(&record, document, &index) != 2 ||
        index < 0)
        return std::nullopt;
    return record.Section(static_cast<std::size_t>(index)).code;
}

// The open plan document (role 1) whose drawing is db; null when none is.
host::Document* PlanDocumentOf(const host::Database* db)
{
    // Compares database addresses among the open documents, so a drawing that is loaded without
    // being open as a document is not found.
    for (host::Document* document : host::DocumentManager::Get().All())
        if (&document->GetDatabase() == db &&
            CSecCtrl::GetLinkedRole(document) == CSecCtrl::kPlanWithSectionsRole)
            return document;
    return nullptr;
}

// The block reference that the handle text names in db; nullopt for a stale or foreign handle.
std::optional<host::ObjectId> ReferenceOfHandle(const host::Database& db, std::wstring_view text)
{
    const host::ObjectId id = IdOfHandleText(db, text);
    // IdOfHandleText may return an erased object, hence the separate test; the typed open then
    // refuses anything that is not a block reference.
    if (id.IsNull() || id.IsErased() || !host::OpenForRead<host::BlockReference>(id))
        return std::nullopt;
    return id;
}

// Carries what KxceComn_GetPlaneLink hands out. The counts are connected parts, so 0 means that
// end is free: flag 0, atStart 0, atEnd 2 is a piece free at its start with two parts at its end.
struct LinkedEnd {
    host::Point3d point;
    int flag = 1;  // 1 the end point, 0 the start point
    int atStart = 0;
    int atEnd = 0;
};

// The number of parts of the piece's route kind (or equipment) that touch it at the point.
int PartsConnectedAt(const host::Point3d& point, host::ObjectId piece)
{
    // The search result is ignored, so a search that adds nothing counts as a free end. A negative
    // link kind is raised to 0 before it is passed on.
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(point, piece, touching, 0,
                                   std::max(0, tarvo::LinkKindOf(piece)));
    return static_cast<int>(touching.size());
}

// The free end of a route piece in the working drawing: the end away from what is connected,
// else the end nearer to nearPoint (the start only when strictly nearer), else the end point. A
// piece whose first two connection points coincide has one point: where its free end is asked
// for, its start is given.
std::optional<LinkedEnd> FreeEndOf(host::ObjectId piece, const host::Point3d* nearPoint)
{
    host::Point3d start, end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return std::nullopt;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr);
    // A piece without any connection points does not count as one-point and goes through the
    // normal choice of ends.
    const bool onePoint = points.size() == 1 || (points.size() >= 2 && points[0].IsEqualTo(points[1]));
    LinkedEnd found;
    found.atStart = PartsConnectedAt(start, piece);
    found.atEnd = PartsConnectedAt(end, piece);
    // Only the start is free here, so nearPoint has no say.
    if (found.atStart == 0 && found.atEnd > 0) {
        found.point = start;
        found.flag = 0;
        return found;
    }
    // With the start unconnected, the end is unconnected too at this step. For start (0,0), end
    // (10,0) and nearPoint (4,0), 4 < 6 picks the start; at (5,0) the tie leaves the end point.
    const bool startNearer = found.atStart == 0 && nearPoint != nullptr &&
                             nearPoint->DistanceTo(start) < nearPoint->DistanceTo(end);
    // A one-point piece gets its start even when parts are connected there, so flag 0 alone does
    // not prove a free end; atStart tells.
    if (onePoint || startNearer) {
        found.point = start;
        found.flag = 0;
    } else {
        // Also reached when both ends are connected; the point given is then not free, which only
        // the counts show.
        found.point = end;
        found.flag = 1;
    }
    return found;
}

}  // namespace
}  // namespace tarvo

std::wstring KxceComn_GetHandleString(const host::DbObject& object)
{
    return object.GetHandle().ToText();
}

std::wstring KxceComn_GetHandleStringById(host::ObjectId id)
{
    auto object = host::OpenForRead(id);
    return object ? KxceComn_GetHandleString(*object) : std::wstring();
}

int KxceComn_SetPlane(host::ObjectId source, host::ObjectId target, const host::StringList* extras,
                      const std::wstring& application)
{
    const std::wstring handle = KxceComn_GetHandleStringById(source);
    if (handle.empty())
        return -1;
    // The handle must stay at position 0: PlaneHandleOf and KxceComn_GetPlaneLink read only the
    // first string.
    host::StringList strings{handle};
    if (extras != nullptr)
        strings.insert(strings.end(), extras->begin(), extras->end());
    if (hostutil::WriteXDataStrings(target, application, strings) !=
        hostutil::XDataWrite::Written)
        return -1;
    // The outcome of the per-document record is dropped, so 0 vouches only for the record written
    // above.
    if (host::CompareCaseless(application, tarvo::kPlaneLinkApp) == 0)
        (void)KxceComn_WriteDocPlaneLink(target, nullptr, strings);
    return 0;
}

int KxceComn_WriteDocPlaneLink(host::ObjectId target, const std::wstring* code,
                               const host::StringList& strings)
{
    using namespace tarvo;
    if (!SeparateSectionDocuments())
        return 0;
    auto& manager = host::DocumentManager::Get();
    host::Document* partner = nullptr;
    // The partner serves only as a condition here; the record goes on target, whichever document
    // that lies in.
    if (!CSecCtrl::GetPlanRecord(manager.Current(), partner) || partner == nullptr)
        return 0;
    host::Database* db = nullptr;
    {
        // The block closes target before the write at the end of the function; only the database
        // pointer is kept.
        auto object = host::OpenForRead(target);
        if (!object)
            return -1;
        db = object->GetDatabase();
    }
    if (PlanDocumentOf(db) == nullptr)
        return -1;
    std::optional<std::wstring> sectionCode = SectionCodeOf(manager.Current());
    // When the plan is current, as after the switch in KxceComn_RelinkPlanToSection, it yields no
    // section code, so the MDI-active document is asked next.
    if (!sectionCode)
        sectionCode = SectionCodeOf(manager.MdiActive());
    // Applies even when the caller passes a code: without a section document nothing is written.
    if (!sectionCode)
        return -1;
    // A code "A1" gives the application name "KX_PLANEA1".
    const std::wstring application = kPlaneLinkApp + (code != nullptr ? *code : *sectionCode);
    return static_cast<int>(hostutil::WriteXDataStrings(target, application, strings));
}

int KxceComn_GetPlaneLink(host::ObjectId id, host::Document& document, host::Point3d* point,
                          host::ObjectId* linked, const host::Point3d* nearPoint,
                          std::vector<int>* ends)
{
    using namespace tarvo;
    std::wstring application = kPlaneLinkApp;
    if (SeparateSectionDocuments())
        if (const auto code = SectionCodeOf(&document))
            application += *code;
    host::StringList plane;
    // A record without strings counts as no link, which also keeps front() below valid.
    if (hostutil::ReadXDataStrings(id, application, plane) != hostutil::XDataRead::Found ||
        plane.empty())
        return -1;
    const auto object = ReferenceOfHandle(document.GetDatabase(), plane.front());
    if (!object)
        return -1;
    // Held in an optional so that a lock taken here lasts until the function returns, beyond the
    // work on the point; a document already writable is not locked again.
    std::optional<host::DocumentLock> lock;
    if (!host::AllowsWrite(document.CurrentLock()))
        lock.emplace(document);
    // The ends are worked out only along with the point: a caller that passes ends but no point
    // gets nothing appended.
    if (point != nullptr) {
        // Connections are searched in the document's drawing.
        CurrentDocumentGuard working;
        working.UseDatabaseOf(document);
        std::optional<LinkedEnd> end;
        if (PipeComn_PgetPartsType(*object) == 1)
            end = FreeEndOf(*object, nearPoint);
        // Empty for an object that is no route piece and for a piece whose end points could not be
        // read. Both fall back to the insertion point and append nothing to ends, so callers must
        // check its size before reading it.
        if (end) {
            *point = end->point;
            if (ends != nullptr)
                ends->insert(ends->end(), {end->flag, end->atStart, end->atEnd});
        } else if (auto reference = host::OpenForRead<host::BlockReference>(*object)) {
            *point = reference->Position();
        }
    }
    if (linked != nullptr)
        *linked = *object;
    return 0;
}

bool KxceComn_GetPlaneHandle(const host::Entity& entity, std::wstring& text)
{
    std::wstring handle = tarvo::PlaneHandleOf(entity);
    if (handle.empty())
        return false;
    text = std::move(handle);
    return true;
}

// Changes one direction only: the plan object's record is rewritten, while newElement's own link
// to the plan is left to the caller. oldElement must still carry its readable record when this
// runs.
void KxceComn_RelinkPlanToSection(host::ObjectId oldElement, host::ObjectId newElement,
                                  bool switchDocument)
{
    auto& manager = host::DocumentManager::Get();
    host::Document* current = manager.Current();
    host::Document* partner = nullptr;
    if (!CSecCtrl::GetPlanRecord(current, partner) || partner == nullptr)
        return;
    // Taken before the link is followed, so KxceComn_GetPlaneLink can find the partner already
    // writable. Declared before the document guard, it is released only after the previous
    // document is current again.
    const host::DocumentLock lock(*partner);
    host::ObjectId planObject;
    if (KxceComn_GetPlaneLink(oldElement, *partner, nullptr, &planObject) != 0)
        return;
    tarvo::CurrentDocumentGuard restore;
    // The result is ignored: if the switch is refused, the link is still written, with the old
    // document current.
    if (switchDocument && partner != current)
        (void)restore.SwitchTo(*partner);
    (void)KxceComn_SetPlane(newElement, planObject, nullptr, tarvo::kPlaneLinkApp);
}
