// DbObject: identity, open state, erasing, reactors and hand-over.
#include "host/db/object.h"

#include <algorithm>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dictionary.h"
#include "host/db/write_access.h"

namespace host {

const ClassInfo& DbObject::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"DbObject", L"", &TypedObject::Type(), nullptr});
    return info;
}

DbObject::DbObject() = default;

DbObject::DbObject(const DbObject& other)
    : TypedObject(other), m_undoDisabled(other.m_undoDisabled), m_xdata(other.m_xdata)
{
}

DbObject::~DbObject() = default;

Database* DbObject::GetDatabase() const
{
    return IsDatabaseResident() ? m_db->owner : nullptr;
}

Status DbObject::SetOwnerId(ObjectId owner)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_ownerId = owner;
    return Status::Ok;
}

bool DbObject::IsWriteEnabled() const
{
    return m_db == nullptr ||
           std::find(m_opens.begin(), m_opens.end(), OpenMode::Write) != m_opens.end();
}

bool DbObject::IsReadEnabled() const
{
    return m_db == nullptr || !m_opens.empty();
}

bool DbObject::IsNotifyEnabled() const
{
    return std::find(m_opens.begin(), m_opens.end(), OpenMode::Notify) != m_opens.end();
}

Status DbObject::Erase(bool erase)
{
    if (m_db == nullptr)
        return Status::InvalidInput;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    if (m_erased == erase)
        return Status::Ok;
    if (Status s = OnErasing(erase); s != Status::Ok)
        return s;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_erased = erase;
    for (ObjectReactor* r : std::vector<ObjectReactor*>(m_reactors))
        r->OnErased(*this, erase);
    detail::NotifyPersistentReactors(*this, erase ? ObjectEvent::Erased : ObjectEvent::Unerased);
    const Database& db = *m_db->owner;
    m_db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectErased(db, *this, erase); });
    ++m_db->changeCount;
    return Status::Ok;
}

Status DbObject::UpgradeOpen()
{
    if (m_db == nullptr)
        return Status::Ok;
    if (IsWriteEnabled())
        return Status::Ok;
    auto readers = std::count(m_opens.begin(), m_opens.end(), OpenMode::Read);
    if (readers == 0)
        return Status::NotApplicable;
    if (readers > 1)
        return Status::AlreadyOpen;
    if (Status s = detail::ObjectAccess::CheckWriteAccess(*this); s != Status::Ok)
        return s;
    *std::find(m_opens.begin(), m_opens.end(), OpenMode::Read) = OpenMode::Write;
    m_modifiedInOpen = false;
    m_xdataModifiedInOpen = false;
    return Status::Ok;
}

Status DbObject::DowngradeOpen()
{
    if (m_db == nullptr)
        return Status::Ok;
    auto it = std::find(m_opens.begin(), m_opens.end(), OpenMode::Write);
    if (it == m_opens.end())
        return Status::Ok;
    *it = OpenMode::Read;
    detail::ObjectAccess::FinishWrite(*this);
    return Status::Ok;
}

Status DbObject::Close()
{
    if (m_db == nullptr || m_opens.empty())
        return Status::NotApplicable;
    detail::CloseOpen(this, m_opens.back());  // may free a handed-over object: touch nothing after
    return Status::Ok;
}

Status DbObject::PrepareToModify()
{
    if (m_db == nullptr)
        return Status::Ok;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    if (!m_modifiedInOpen && !m_handedOver) {
        m_modifiedInOpen = true;
        for (ObjectReactor* r : std::vector<ObjectReactor*>(m_reactors))
            r->OnOpenedForModify(*this);
        const Database& db = *m_db->owner;
        m_db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectOpenedForModify(db, *this); });
    }
    return Status::Ok;
}

Status DbObject::CheckWriteAccess() const
{
    return Status::Ok;
}

Status DbObject::OnErasing(bool)
{
    return Status::Ok;
}

void DbObject::OnAddedToDatabase() {}

Status DbObject::CreateExtensionDictionary(Handle handle)
{
    if (m_db == nullptr)
        return Status::InvalidInput;
    if (!m_extensionDictionary.IsNull())
        return Status::Ok;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    auto added = m_db->Add(std::make_unique<Dictionary>(), m_id, handle);
    if (!added)
        return added.status();
    m_extensionDictionary = *added;
    return Status::Ok;
}

Status DbObject::SetExtensionDictionary(ObjectId dictionary)
{
    if (dictionary.IsNull())
        return Status::NullId;
    Database* db = GetDatabase();
    if (db == nullptr || dictionary.GetDatabase() != db)
        return Status::InvalidInput;
    if (m_extensionDictionary == dictionary)
        return Status::Ok;
    if (!m_extensionDictionary.IsNull())
        return Status::DuplicateKey;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    auto opened = db->OpenForWrite(dictionary);
    if (!opened)
        return opened.status();
    if (Cast<Dictionary>(opened.get()) == nullptr)
        return Status::WrongKind;
    if (Status s = opened->SetOwnerId(m_id); s != Status::Ok)
        return s;
    m_extensionDictionary = dictionary;
    return Status::Ok;
}

void DbObject::AddReactor(ObjectReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) ==
                                  m_reactors.end())
        m_reactors.push_back(reactor);
}

void DbObject::RemoveReactor(ObjectReactor* reactor)
{
    m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), reactor), m_reactors.end());
}

Status DbObject::AddPersistentReactor(ObjectId reactor)
{
    if (reactor.IsNull())
        return Status::NullId;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    detail::ObjectAccess::AddPersistentReactorDirect(*this, reactor);
    return Status::Ok;
}

Status DbObject::RemovePersistentReactor(ObjectId reactor)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    detail::ObjectAccess::RemovePersistentReactorDirect(*this, reactor);
    return Status::Ok;
}

void DbObject::OnNotify(ObjectEvent, const DbObject&) {}

Status DbObject::HandOverTo(std::unique_ptr<DbObject> next)
{
    if (next == nullptr || next->m_db != nullptr || next.get() == this)
        return Status::InvalidInput;
    if (m_db == nullptr || m_handedOver)
        return Status::InvalidInput;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;

    DbObject& n = *next;
    n.m_db = m_db;
    n.m_id = m_id;
    n.m_ownerId = m_ownerId;
    n.m_handle = m_handle;
    n.m_erased = m_erased;
    n.m_xdata = std::move(m_xdata);
    n.m_extensionDictionary = m_extensionDictionary;
    n.m_reactors = std::move(m_reactors);
    n.m_persistentReactors = std::move(m_persistentReactors);
    m_xdata.clear();
    m_reactors.clear();
    m_persistentReactors.clear();
    m_extensionDictionary = {};

    detail::DatabaseImpl* db = m_db;
    auto& slot = db->slots[m_id.Slot()];
    db->handedOver.push_back(std::move(slot));  // this object, until its holder closes it
    slot = std::move(next);
    m_handedOver = true;
    m_id = {};
    m_ownerId = {};

    // The id now names another object: tell the reactors it changed.
    for (ObjectReactor* r : std::vector<ObjectReactor*>(n.m_reactors))
        r->OnModified(n);
    detail::NotifyPersistentReactors(n, ObjectEvent::Modified);
    const Database& owner = *db->owner;
    db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectModified(owner, n); });
    db->NoteModified();
    return Status::Ok;
}

void DbObject::AppendDxfFields(CodedList&) const {}

Status DbObject::ReadDxfFields(const DxfRecord&)
{
    return PrepareToModify();
}

namespace detail {

Status ObjectAccess::CheckWriteAccess(const DbObject& o)
{
    if (const Database* db = o.GetDatabase()) {
        if (Status s = CheckWriteAccessRule(*db); s != Status::Ok)
            return s;
    }
    return o.CheckWriteAccess();
}

void ObjectAccess::AddPersistentReactorDirect(DbObject& o, ObjectId reactor)
{
    auto& list = o.m_persistentReactors;
    if (std::find(list.begin(), list.end(), reactor) == list.end())
        list.push_back(reactor);
}

void ObjectAccess::RemovePersistentReactorDirect(DbObject& o, ObjectId reactor)
{
    auto& list = o.m_persistentReactors;
    list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

void ObjectAccess::SendGoodbye(DbObject& o)
{
    for (ObjectReactor* r : std::vector<ObjectReactor*>(o.m_reactors))
        r->OnGoodbye(o);
}

void ObjectAccess::FinishWrite(DbObject& o)
{
    if (o.m_handedOver)
        return;
    const ObjectId id = o.m_id;
    const std::vector<ObjectReactor*> reactors = o.m_reactors;
    if (o.m_modifiedInOpen) {
        if (o.m_xdataModifiedInOpen) {
            for (ObjectReactor* r : reactors)
                r->OnModifiedXData(o);
        }
        for (ObjectReactor* r : reactors)
            r->OnModified(o);
        if (o.m_xdataModifiedInOpen)
            NotifyPersistentReactors(o, ObjectEvent::ModifiedXData);
        NotifyPersistentReactors(o, ObjectEvent::Modified);
        const Database& db = *o.m_db->owner;
        o.m_db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectModified(db, o); });
        o.m_db->NoteModified();
    }
    o.m_modifiedInOpen = false;
    o.m_xdataModifiedInOpen = false;
    for (ObjectReactor* r : reactors)
        r->OnClosed(id);
}

void ObjectAccess::FreeHandedOver(DbObject& o)
{
    auto& list = o.m_db->handedOver;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != list.end())
        list.erase(it);  // destroys o
}

void NotifyPersistentReactors(const DbObject& source, ObjectEvent event)
{
    for (ObjectId reactorId : ObjectIdList(source.PersistentReactors())) {
        auto reactor = OpenForNotify(reactorId);
        if (reactor)
            reactor->OnNotify(event, source);
    }
}

}  // namespace detail

}  // namespace host
