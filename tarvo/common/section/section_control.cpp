// The section controller's registry of plans and their sections.
#include "tarvo/common/section/section_control.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <algorithm>

namespace {

// Keeps process-wide lists of which open documents are plans and which are their sections, and
// hands a section request from one command to the set-up of the next document. Role and link
// queries go through one ordered search, so the order of the records decides the answer for a
// document listed twice. A request is stored, then taken once, which clears it. Documents are held
// and compared by pointer and never owned, so one that closes has to be removed here. Pointers to
// live records last only until the list of plans changes.
std::vector<SecPlanRecord>& Plans()
{
    static std::vector<SecPlanRecord> plans;
    return plans;
}

// The requests, the remembered point and the pending entity: one record, main thread only.
struct SecPendingState {
    // At most one entry per plan, since storing a request first drops the plan's earlier one.
    std::vector<SecPendingSection> requests;
    host::Document* planDocument = nullptr;
    int flag = 0;
    std::wstring command;
    // Used only while the current document has no section entry of its own.
    host::Point3d rememberedPoint;
    host::ObjectId pendingId;
};

SecPendingState& Pending()
{
    static SecPendingState state;
    return state;
}

// Looks at the plan field alone, unlike Locate. A section of an earlier plan can therefore have
// its own record found and extended here, although Locate still calls it a section.
SecPlanRecord* PlanOf(const host::Document* document)
{
    for (SecPlanRecord& record : Plans())
        if (record.plan == document)
            return &record;
    return nullptr;
}

// Where the document is listed: records in order, each its plan first and then its sections; the
// first hit decides, so a section of an earlier plan stays a section when it is a plan as well.
struct Listing {
    SecPlanRecord* record = nullptr;
    int role = 0;
    int sectionIndex = -1;
};

Listing Locate(const host::Document* document)
{
    if (document == nullptr)
        return {};
    // With the records A {B} and B {C} in this order, B is found as section 0 of A and its own
    // record is never reached. In the reverse order B would be a plan.
    for (SecPlanRecord& record : Plans()) {
        if (record.plan == document)
            return {&record, 1, -1};
        const auto found = std::find(record.sections.begin(), record.sections.end(), document);
        if (found != record.sections.end())
            return {&record, 2, static_cast<int>(found - record.sections.begin())};
    }
    return {};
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
    // With two codes and no heights, the heights become {0, 0} and the new one lands at index 2,
    // beside its code. A list longer than the codes is cut to their count.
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
    // Overwriting in place keeps the record's position, and with it the answer Locate gives for
    // documents listed more than once.
    if (SecPlanRecord* known = PlanOf(record.plan))
        *known = record;
    else
        Plans().push_back(record);
}

int CSecCtrl::GetDocumentRole(const host::Document* document)
{
    return Locate(document).role;
}

bool CSecCtrl::HasSections(const host::Document* document)
{
    // GetPlanRecord looks at the first section only, and that entry can be null in a record
    // registered that way, hence the extra test.
    host::Document* linked = nullptr;
    return GetDocumentRole(document) == kPlanWithSectionsRole &&
           GetPlanRecord(document, linked) && linked != nullptr;
}

int CSecCtrl::GetLinkedRole(const host::Document* document)
{
    const int role = GetDocumentRole(document);
    return role == kPlanWithSectionsRole && !HasSections(document) ? kNoSectionRole : role;
}

bool CSecCtrl::IsSectionDocument(const host::Document* document)
{
    return Locate(document).role == kSectionDrawingRole;
}

int CSecCtrl::FindPlanOfDocument(SecPlanRecord* record, const host::Document* document,
                                 int* sectionIndex)
{
    const Listing listing = Locate(document);
    if (listing.role == 0)
        return 0;
    if (record != nullptr)
        *record = *listing.record;
    // For a plan the index is left as the caller set it, so a caller that reads it has to check
    // the role first.
    if (listing.role == 2 && sectionIndex != nullptr)
        *sectionIndex = listing.sectionIndex;
    return listing.role;
}

int CSecCtrl::FindLivePlanOfDocument(SecPlanRecord*& record, const host::Document* document,
                                     int* sectionIndex)
{
    const Listing listing = Locate(document);
    if (listing.role == 0)
        return 0;
    // Points into the list of plans: registering, adding or removing a plan can invalidate it.
    record = listing.record;
    if (listing.role == 2 && sectionIndex != nullptr)
        *sectionIndex = listing.sectionIndex;
    return listing.role;
}

int CSecCtrl::GetDatabaseRole(const host::Database* db, SecPlanRecord* record, int* sectionIndex)
{
    if (db == nullptr)
        return 0;
    for (host::Document* document : host::DocumentManager::Get().All()) {
        if (&document->GetDatabase() != db)
            continue;
        // The first document on the database settles the answer, even when its role is 0; in that
        // case neither out is written.
        const int role = GetDocumentRole(document);
        if (role != 0)
            (void)FindPlanOfDocument(record, document, sectionIndex);
        return role;
    }
    return 0;
}

bool CSecCtrl::AddSectionDocument(host::Document* plan, const SecSection* section)
{
    if (plan == nullptr)
        return false;
    SecPlanRecord* record = PlanOf(plan);
    if (record == nullptr) {
        // A new record takes its first section only with a spacing (one that is no number
        // counts as one); it marks the plan either way.
        SecPlanRecord made;
        made.plan = plan;
        if (section != nullptr && section->height != 0.0)
            made.AppendSection(*section);
        Plans().push_back(std::move(made));
        return true;
    }
    // A known record takes a section of height 0 as well; only the document decides whether it is
    // a duplicate. The call returns true even when nothing is appended.
    if (section != nullptr && std::find(record->sections.begin(), record->sections.end(),
                                        section->document) == record->sections.end())
        record->AppendSection(*section);
    return true;
}

bool CSecCtrl::GetPlanRecord(const host::Document* document, host::Document*& linked,
                             SecPlanRecord* record)
{
    const Listing listing = Locate(document);
    if (listing.role == 0 || (listing.role == 1 && listing.record->sections.empty()))
        return false;
    // For a section document this leads back to its plan, so calling it on the result gives the
    // plan's first section, not necessarily the one started from.
    linked = listing.role == 1 ? listing.record->sections.front() : listing.record->plan;
    if (record != nullptr)
        *record = *listing.record;
    return true;
}

int CSecCtrl::RemoveDocument(const host::Document* document)
{
    // Taken before anything is erased, as the search would find no role afterwards.
    const int role = GetDocumentRole(document);
    std::erase_if(Pending().requests,
                  [&](const SecPendingSection& r) { return r.plan == document; });
    if (Pending().planDocument == document) {
        Pending().planDocument = nullptr;
        Pending().flag = 0;
    }
    auto& plans = Plans();
    // A plan takes its whole record with it, so its section drawings lose their role unless
    // another record lists them.
    std::erase_if(plans, [&](const SecPlanRecord& record) { return record.plan == document; });
    for (SecPlanRecord& record : plans) {
        // The index moves on only when nothing was erased, because the next section slides into
        // the freed place. The same index is dropped from every list to keep them aligned.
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
    // Requests of several plans can be stored, but only the latest is pending: after A and then B,
    // TakePendingSection returns B's and A's stays in the list.
    SetPendingSection(plan, command.c_str());
}

// Leaves the stored requests alone, so a kind stored earlier for this plan still applies when the
// request is taken; without one the kind is 0.
void CSecCtrl::SetPendingSection(host::Document* plan, const wchar_t* command)
{
    SecPendingState& pending = Pending();
    pending.planDocument = plan;
    pending.flag = 1;
    pending.command = command != nullptr ? command : L"";
}

std::wstring CSecCtrl::GetPendingCommand()
{
    return Pending().command;
}

host::Document* CSecCtrl::PendingPlanDocument()
{
    return Pending().planDocument;
}

int CSecCtrl::PendingFlag()
{
    return Pending().flag;
}

void CSecCtrl::ClearPendingFlag()
{
    // The plan and the command text stay readable, but TakePendingSection now returns an empty
    // request.
    Pending().flag = 0;
}

SecPendingSection CSecCtrl::TakePendingSection()
{
    SecPendingState& pending = Pending();
    if (pending.flag == 0)
        return {};
    SecPendingSection taken{pending.planDocument, 0, pending.command};
    // The kind is copied out before the erase below, which would leave the stored pointer
    // dangling.
    if (const SecPendingSection* stored = PendingSection(pending.planDocument))
        taken.kind = stored->kind;
    std::erase_if(pending.requests,
                  [&](const SecPendingSection& r) { return r.plan == taken.plan; });
    pending.flag = 0;
    pending.planDocument = nullptr;
    pending.command.clear();
    return taken;
}

const SecPendingSection* CSecCtrl::PendingSection(const host::Document* plan)
{
    // The result points into the request list and is valid only until a request is stored, taken
    // or removed.
    for (const SecPendingSection& request : Pending().requests)
        if (plan != nullptr && request.plan == plan)
            return &request;
    return nullptr;
}

namespace {

// The section point of the current document's record entry: a plan's first section, a section
// drawing's own entry; null without a record or with a plan without sections.
host::Point3d* CurrentSectionPoint()
{
    SecPlanRecord* record = nullptr;
    int index = 0;
    const int role =
        CSecCtrl::FindLivePlanOfDocument(record, host::DocumentManager::Get().Current(), &index);
    // The lookup writes no index for a plan, so the first section is chosen explicitly.
    if (role == CSecCtrl::kPlanWithSectionsRole)
        index = 0;
    if (role == CSecCtrl::kNoSectionRole || index < 0 ||
        static_cast<std::size_t>(index) >= record->sections.size())
        return nullptr;
    const std::size_t at = static_cast<std::size_t>(index);
    // Records registered without origins get a slot here, so even a read can lengthen the list;
    // the new entry is a default point.
    if (record->origins.size() <= at)
        record->origins.resize(at + 1);
    return &record->origins[at];
}

}  // namespace

void CSecCtrl::RememberSectionPoint(const host::Point3d& point)
{
    // The slot follows the current document, so a point stored in one drawing is not necessarily
    // the one read back after switching to another.
    if (host::Point3d* kept = CurrentSectionPoint())
        *kept = point;
    else
        Pending().rememberedPoint = point;
}

host::Point3d CSecCtrl::RememberedSectionPoint()
{
    if (const host::Point3d* kept = CurrentSectionPoint())
        return *kept;
    return Pending().rememberedPoint;
}

void CSecCtrl::Clear()
{
    Plans().clear();
    // Resets the pending entity id and the remembered point along with the requests.
    Pending() = {};
}

host::ObjectId PendingSectionId()
{
    return Pending().pendingId;
}

void SetPendingSectionId(host::ObjectId id)
{
    // Independent of the pending request: taking or clearing that leaves this id in place.
    Pending().pendingId = id;
}

void ClearPendingSectionId()
{
    Pending().pendingId = host::ObjectId();
}
