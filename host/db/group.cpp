// Group membership, GroupsOf and the DXF fields of groups.
#include "host/db/group.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "host/db/detail/database_impl.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/entity.h"

namespace host {

// Keeps a group's ordered members and, alongside, the persistent reactor each member holds for the
// group. Members put in front wait in m_front until SettleFront moves them into m_members; Has
// reads both lists, or the set that mirrors their union once a group is large. Whatever changes
// the members must keep the lists, the set and the reactors in step. OnErasing drops or restores
// the reactors alone, and RestoreMembers brings all of them to a recorded list. GroupsOf goes the
// other way, from an entity's reactors to its groups.
struct Group::MemberSet {
    std::unordered_set<ObjectId> ids;
};

namespace {

// Below this many members a scan of the list is as quick as a set and costs no memory.
constexpr std::size_t kGroupMemberSetFrom = 64;

}  // namespace

Group::Group() = default;

Group::Group(std::wstring_view description, bool selectable)
    : m_description(description), m_selectable(selectable)
{
}

// Members stay behind because each would need a reactor for the copy's own id; the new group
// starts with empty lists and no set.
Group::Group(const Group& other)
    : DbObject(other), m_description(other.m_description), m_selectable(other.m_selectable)
{
}

// Defined here, where MemberSet is complete, since destroying the unique_ptr needs the full type.
Group::~Group() = default;

const ClassInfo& Group::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbGroup", L"GROUP", &DbObject::Type(), &CreateInstance<Group>});
    return info;
}

std::unique_ptr<DbObject> Group::Clone() const
{
    // The copy constructor is private, which make_unique could not call.
    return std::unique_ptr<DbObject>(new Group(*this));
}

// The name is not stored in the group: the owning dictionary is searched for the key of this id.
// Without a database, a dictionary as owner or an entry there, the result is empty.
std::wstring Group::Name() const
{
    detail::DatabaseImpl* db = DatabaseInternals();
    const auto* dictionary = db != nullptr ? db->PeekAs<Dictionary>(OwnerId()) : nullptr;
    return dictionary != nullptr ? dictionary->NameOf(Id()).value_or(L"") : L"";
}

bool Group::IsAnonymous() const
{
    const std::wstring name = Name();
    return !name.empty() && name.front() == L'*';
}

Status Group::SetDescription(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_description = text;
    return Status::Ok;
}

Status Group::SetSelectable(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_selectable = on;
    return Status::Ok;
}

Status Group::Append(ObjectId entity)
{
    return InsertAt(MemberCount(), entity);
}

Status Group::Prepend(ObjectId entity)
{
    return InsertAt(0, entity);
}

Status Group::InsertAt(std::size_t index, ObjectId entity)
{
    // Every check comes before PrepareToModify, so a refused entity or index changes nothing.
    detail::DatabaseImpl* db = DatabaseInternals();
    Entity* member = db != nullptr ? db->PeekAs<Entity>(entity) : nullptr;
    if (member == nullptr || index > MemberCount())
        return Status::InvalidInput;
    if (Has(entity))
        return Status::DuplicateKey;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Index 0 also serves Append to an empty group. Pushing to the back of m_front spares shifting
    // the whole member list.
    if (index == 0) {
        m_front.push_back(entity);
    } else {
        // The index counts the waiting front members too, so they must be in m_members before it
        // is used as a position there.
        SettleFront();
        m_members.insert(m_members.begin() + static_cast<std::ptrdiff_t>(index), entity);
    }
    if (m_memberSet)
        m_memberSet->ids.insert(entity);
    detail::ObjectAccess::AddPersistentReactorDirect(*member, Id());
    return Status::Ok;
}

Status Group::Remove(ObjectId entity)
{
    // The waiting members join first, or one just prepended would not be found.
    SettleFront();
    auto it = std::find(m_members.begin(), m_members.end(), entity);
    if (it == m_members.end())
        return Status::KeyNotFound;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_members.erase(it);
    if (m_memberSet)
        m_memberSet->ids.erase(entity);
    if (DbObject* member = DatabaseInternals()->Peek(entity))
        detail::ObjectAccess::RemovePersistentReactorDirect(*member, Id());
    return Status::Ok;
}

void Group::RestoreMembers(const ObjectIdList& members)
{
    SettleFront();
    detail::DatabaseImpl* db = DatabaseInternals();
    const bool live = !IsErased();
    // Undo mostly takes back a few members appended or removed: the members both lists start
    // and end with keep their reactor and their place in the set, so that undoing an edit of a
    // large group costs what the edit changed, not the whole group.
    std::size_t head = 0;
    // With A B C D now and A C D recorded, head stops at 1 and tail at 2, so B alone is leaving
    // and nothing is coming.
    if (live) {
        const std::size_t common = std::min(m_members.size(), members.size());
        while (head < common && m_members[head] == members[head])
            ++head;
    }
    std::size_t tail = 0;
    if (live) {
        // Taking head off keeps the two runs from overlapping; for equal lists they would
        // otherwise count members twice and the subspan length below would wrap.
        const std::size_t common = std::min(m_members.size(), members.size()) - head;
        while (tail < common &&
               m_members[m_members.size() - 1 - tail] == members[members.size() - 1 - tail])
            ++tail;
    }
    // Both are views, so m_members must stay untouched until the loops are done.
    const auto leaving = std::span(m_members).subspan(head, m_members.size() - head - tail);
    const auto coming = std::span(members).subspan(head, members.size() - head - tail);
    // Leaving goes before coming: a member that only changed place can be in both, and must end
    // with its reactor and its place in the set.
    for (ObjectId id : leaving) {
        if (m_memberSet)
            m_memberSet->ids.erase(id);
        if (DbObject* member = db != nullptr ? db->Peek(id) : nullptr)
            detail::ObjectAccess::RemovePersistentReactorDirect(*member, Id());
    }
    // An erased group holds no reactors: head and tail stayed 0, so every present member was
    // released above, and the recorded ones are just stored. OnErasing attaches them if the group
    // is unerased; Has rebuilds the set when needed.
    if (!live) {
        m_members = members;
        m_memberSet.reset();
        return;
    }
    for (ObjectId id : coming) {
        if (m_memberSet)
            m_memberSet->ids.insert(id);
        if (DbObject* member = db != nullptr ? db->Peek(id) : nullptr)
            detail::ObjectAccess::AddPersistentReactorDirect(*member, Id());
    }
    m_members = members;
}

// Lets code outside the class reach the private RestoreMembers, through the friendship Group gives
// ObjectAccess.
void detail::ObjectAccess::RestoreGroupMembers(Group& group, const ObjectIdList& members)
{
    group.RestoreMembers(members);
}

void Group::SettleFront() const
{
    if (m_front.empty())
        return;
    // Reversed, because the latest prepended is last in m_front: prepending A, B, C gives C B A
    // ahead of the older members.
    m_members.insert(m_members.begin(), m_front.rbegin(), m_front.rend());
    m_front.clear();
}

// The reference is to the group's own list, so later edits show through it, except that a member
// put in front is missing until the next settling.
const ObjectIdList& Group::StoredEntityIds() const
{
    SettleFront();
    return m_members;
}

bool Group::Has(ObjectId entity) const
{
    // Asked before every member joins: it reads the members put in front where they wait.
    if (!m_memberSet && MemberCount() >= kGroupMemberSetFrom) {
        m_memberSet = std::make_unique<MemberSet>();
        m_memberSet->ids.insert(m_members.begin(), m_members.end());
        m_memberSet->ids.insert(m_front.begin(), m_front.end());
    }
    if (m_memberSet)
        return m_memberSet->ids.count(entity) != 0;
    return std::find(m_members.begin(), m_members.end(), entity) != m_members.end() ||
           std::find(m_front.begin(), m_front.end(), entity) != m_front.end();
}

ObjectIdList Group::AllEntityIds() const
{
    SettleFront();
    ObjectIdList live;
    detail::DatabaseImpl* db = DatabaseInternals();
    for (ObjectId id : m_members) {
        const DbObject* o = db != nullptr ? db->Peek(id) : nullptr;
        if (o != nullptr && !o->IsErased())
            live.push_back(id);
    }
    return live;
}

Status Group::OnErasing(bool erasing)
{
    // The member ids stay in the list when the group is erased, which is what lets unerasing
    // attach the same members again. Erased members are treated as well.
    SettleFront();
    detail::DatabaseImpl* db = DatabaseInternals();
    for (ObjectId id : m_members) {
        DbObject* member = db->Peek(id);
        if (member == nullptr)
            continue;
        if (erasing)
            detail::ObjectAccess::RemovePersistentReactorDirect(*member, Id());
        else
            detail::ObjectAccess::AddPersistentReactorDirect(*member, Id());
    }
    return Status::Ok;
}

// GCC 12 at -O3 sees the moves of these groups into the list reach the string and byte-array
// alternatives of a value that holds a number or an ID, and calls them uninitialized (a false
// positive).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void Group::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbGroup")});
    out.push_back({300, m_description});
    // Derived from the name on each write, so a group named "*A3" gives 1; reading ignores 70 for
    // that reason.
    out.push_back({70, static_cast<std::int16_t>(IsAnonymous() ? 1 : 0)});
    out.push_back({71, static_cast<std::int16_t>(m_selectable ? 1 : 0)});
    for (ObjectId id : AllEntityIds())
        out.push_back({340, id});
}
#pragma GCC diagnostic pop

Status Group::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbGroup");
    if (auto description = section.Text(300))
        m_description = *description;
    if (auto selectable = section.Int(71))
        m_selectable = *selectable != 0;
    // Adds to the members already there. The Has test skips a repeated id, which Append would
    // answer with DuplicateKey and so end the read; an id that is not an entity of this database
    // does end it, with InvalidInput.
    for (const CodedValue& cv : section) {
        if (cv.code != 340)
            continue;
        if (auto id = IdOf(cv.value); id && !id->IsNull() && !Has(*id)) {
            if (Status s = Append(*id); s != Status::Ok)
                return s;
        }
    }
    return Status::Ok;
}

ObjectIdList GroupsOf(ObjectId entity)
{
    ObjectIdList groups;
    const DbObject* object = detail::PeekObject(entity);
    if (object == nullptr)
        return groups;
    for (ObjectId reactor : object->PersistentReactors()) {
        const auto* group = Cast<Group>(static_cast<const TypedObject*>(detail::PeekObject(reactor)));
        // A reactor can be an object of another class, and an erased group does not count; Has
        // confirms the membership from the group's side.
        if (group != nullptr && !group->IsErased() && group->Has(entity))
            groups.push_back(reactor);
    }
    return groups;
}

}  // namespace host
