// DbObject: identity, open state, erasing, reactors and hand-over.
#include "host/db/object.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dictionary.h"
#include "host/db/open.h"
#include "host/db/reactor_order.h"
#include "host/db/undo_records.h"
#include "host/db/write_access.h"

namespace host {

// The function-local static registers the class on the first call and hands back the same entry
// afterwards; the parent's Type() is an argument, so it is evaluated before this class registers.
const ClassInfo& DbObject::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"DbObject", L"", &TypedObject::Type(), nullptr});
    return info;
}

// The placement question is answered by address: operator new noted the range it gave out, and the
// constructor asks whether this object lies in it. The destroying delete later relies on the
// answer to decide whether to free the bytes.
DbObject::DbObject() : m_inArena(TakeArenaPlacement()) {}

// Members not named here keep their default initializers, so a copy starts with no database,
// closed and writable. Arena placement is asked anew, because the copy may lie elsewhere than its
// source.
DbObject::DbObject(const DbObject& other)
    : TypedObject(other), m_undoDisabled(other.m_undoDisabled),
      m_inArena(TakeArenaPlacement()), m_xdata(CopyXData(other.m_xdata.get()))
{
}

DbObject::~DbObject() = default;

const ObjectIdList& DbObject::PersistentReactors() const
{
    // A shared empty list lets the function return a reference even when there are no extras. A
    // reference into real extras ends with them, so copy the list before calling anything that may
    // change it.
    static const ObjectIdList kNone;
    return m_extras != nullptr ? m_extras->persistentReactors : kNone;
}

DbObject::Extras& DbObject::MutableExtras()
{
    if (m_extras == nullptr)
        m_extras = std::make_unique<Extras>();
    return *m_extras;
}

// Call after taking something out of the extras. Other methods read a null m_extras as "no
// reactors, no dictionary, no deep opens", so an empty block left behind would send them down the
// slower path.
void DbObject::DropEmptyExtras()
{
    if (m_extras != nullptr && m_extras->extensionDictionary.IsNull() &&
        m_extras->reactors.empty() && m_extras->persistentReactors.empty() &&
        m_extras->moreOpens.empty())
        m_extras.reset();
}

std::vector<ObjectReactor*> DbObject::ReactorsCopy() const
{
    return m_extras != nullptr ? m_extras->reactors : std::vector<ObjectReactor*>();
}

// The index must be below the open count; neither branch checks it. Example: Write at 0 and Notify
// at 1 give m_openBits = 1 | (2 << 2) = 9, and OpenAt(1) is (9 >> 2) & 3 = 2, Notify.
OpenMode DbObject::OpenAt(std::size_t i) const
{
    if (i >= kInlineOpens)
        return m_extras->moreOpens[i - kInlineOpens];
    return static_cast<OpenMode>((m_openBits >> (2 * i)) & 3u);
}

void DbObject::SetOpenAt(std::size_t i, OpenMode mode)
{
    // Entry 16 is moreOpens[0], entry 17 is moreOpens[1]; the extras must already hold the entry,
    // as nothing is allocated here.
    if (i >= kInlineOpens) {
        m_extras->moreOpens[i - kInlineOpens] = mode;
        return;
    }
    // The old pair is cleared first: OR-ing Write (1) over Notify (2) would give 3, which is no
    // mode, and OR-ing Read (0) would change nothing.
    m_openBits &= ~(3u << (2 * i));
    m_openBits |= static_cast<std::uint32_t>(mode) << (2 * i);
}

void DbObject::PushOpen(OpenMode mode)
{
    assert(m_openCount < UINT16_MAX && "an object open that many times at once");
    // With 16 opens the next one has index 16, so push_back puts it at moreOpens[0], where OpenAt
    // looks for it.
    if (m_openCount >= kInlineOpens)
        MutableExtras().moreOpens.push_back(mode);
    else
        SetOpenAt(m_openCount, mode);
    ++m_openCount;
}

// Closes the gap by moving later entries down one, keeping their order: Read, Write, Notify
// without entry 0 becomes Write, Notify. With 17 opens, entry 16 moves from the extras into the
// last inline pair.
void DbObject::RemoveOpenAt(std::size_t i)
{
    for (std::size_t k = i; k + 1 < m_openCount; ++k)
        SetOpenAt(k, OpenAt(k + 1));
    // The bits of the vacated inline entry stay as they were; the count hides them and SetOpenAt
    // clears them before reuse.
    --m_openCount;
    // Tested after the decrement: going from 17 to 16 leaves one surplus entry in moreOpens to
    // pop, going from 16 to 15 leaves none.
    if (m_openCount >= kInlineOpens) {
        m_extras->moreOpens.pop_back();
        // The extras may live on for a reactor or a dictionary, so the vector's capacity is given
        // back separately.
        if (m_extras->moreOpens.empty())
            m_extras->moreOpens.shrink_to_fit();
        DropEmptyExtras();
    }
}

// "Not found" is the open count, not -1, so compare the result with OpenCount(). On a closed
// object both are 0.
std::size_t DbObject::FindOpen(OpenMode mode, bool last) const
{
    std::size_t found = m_openCount;
    for (std::size_t i = 0; i < m_openCount; ++i) {
        if (OpenAt(i) == mode) {
            found = i;
            if (!last)
                break;
        }
    }
    return found;
}

std::size_t DbObject::CountOpens(OpenMode mode) const
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < m_openCount; ++i)
        count += OpenAt(i) == mode ? 1 : 0;
    return count;
}

// Null after a hand-over too, although m_db itself stays set so that the remaining opens can still
// be closed.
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
    return m_db == nullptr || FindOpen(OpenMode::Write) != OpenCount();
}

// An open of whatever mode allows reading, including one for notify.
bool DbObject::IsReadEnabled() const
{
    return m_db == nullptr || OpenCount() != 0;
}

bool DbObject::IsNotifyEnabled() const
{
    return FindOpen(OpenMode::Notify) != OpenCount();
}

Status DbObject::Erase(bool erase)
{
    if (m_db == nullptr)
        return Status::InvalidInput;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    // Erasing what is already erased, or unerasing what is not, succeeds without marking a change
    // or telling reactors.
    if (m_erased == erase)
        return Status::Ok;
    // The class is asked before PrepareToModify, so a refusal leaves no undo record and no
    // modified mark.
    if (Status s = OnErasing(erase); s != Status::Ok)
        return s;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The two calls must stay on either side of the assignment: the -1 call sees the object with
    // its old erased flag, the +1 call with its new one.
    detail::CountBlockReference(*m_db, this, -1);
    m_erased = erase;
    detail::CountBlockReference(*m_db, this, +1);
    // These messages go out at once; the modified ones wait for FinishWrite, which finds the mark
    // PrepareToModify set.
    for (ObjectReactor* r : ReactorsCopy())
        r->OnErased(*this, erase);
    detail::NotifyPersistentReactors(*this, erase ? ObjectEvent::Erased : ObjectEvent::Unerased);
    const Database& db = *m_db->owner;
    m_db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectErased(db, *this, erase); });
    ++m_db->changeCount;
    m_db->StampChange(*this);
    return Status::Ok;
}

Status DbObject::UpgradeOpen()
{
    if (m_db == nullptr)
        return Status::Ok;
    if (IsWriteEnabled())
        return Status::Ok;
    // Notify opens are not counted, so they do not stand in the way of an upgrade. No reader at
    // all gives NotApplicable, since there is no entry to turn into a write.
    const std::size_t readers = CountOpens(OpenMode::Read);
    if (readers == 0)
        return Status::NotApplicable;
    if (readers > 1)
        return Status::AlreadyOpen;
    if (Status s = detail::ObjectAccess::CheckWriteAccess(*this); s != Status::Ok)
        return s;
    // The entry changes mode in place, so the stack keeps its height and the holder still owes one
    // Close. Clearing both flags starts a new write open, whose first change is announced again.
    SetOpenAt(FindOpen(OpenMode::Read), OpenMode::Write);
    m_modifiedInOpen = false;
    m_xdataModifiedInOpen = false;
    return Status::Ok;
}

Status DbObject::DowngradeOpen()
{
    if (m_db == nullptr)
        return Status::Ok;
    const std::size_t write = FindOpen(OpenMode::Write);
    if (write == OpenCount())
        return Status::Ok;
    // The mode changes before the notifications, so reactors called from FinishWrite already find
    // the object open for read.
    SetOpenAt(write, OpenMode::Read);
    detail::ObjectAccess::FinishWrite(*this);
    return Status::Ok;
}

Status DbObject::Close()
{
    // A handed-over object passes this test, because its m_db stays set; its holder closes it in
    // the ordinary way.
    if (m_db == nullptr || OpenCount() == 0)
        return Status::NotApplicable;
    detail::CloseOpen(this, OpenAt(OpenCount() - 1));  // may free a handed-over object: touch nothing after
    return Status::Ok;
}

Status DbObject::PrepareToModify()
{
    if (m_db == nullptr)
        return Status::Ok;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    // A handed-over object is no longer in the database, so its changes are neither recorded nor
    // announced.
    if (!m_modifiedInOpen && !m_handedOver) {
        // Set before the callbacks, so a reactor that itself changes this object comes back
        // through here without a second round of announcements.
        m_modifiedInOpen = true;
        // Setters call this before they assign, so the undo record is made while the old values
        // are still in place.
        if (m_db->undoRecording && !m_undoDisabled) {
            ++m_db->undoRecordCount;
            detail::RecordUndoChange(*m_db, *this);
        }
        if (m_extras != nullptr) {
            for (ObjectReactor* r : ReactorsCopy())
                r->OnOpenedForModify(*this);
        }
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
    // An existing dictionary answers Ok before the write check, so this succeeds on an object open
    // only for read.
    if (!ExtensionDictionary().IsNull())
        return Status::Ok;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    auto added = m_db->Add(std::make_unique<Dictionary>(), m_id, handle);
    if (!added)
        return added.status();
    // The id is stored only once Add has succeeded; after a failure the object has no dictionary
    // but already counts as modified in this open.
    MutableExtras().extensionDictionary = *added;
    return Status::Ok;
}

Status DbObject::SetExtensionDictionary(ObjectId dictionary)
{
    if (dictionary.IsNull())
        return Status::NullId;
    Database* db = GetDatabase();
    if (db == nullptr || dictionary.GetDatabase() != db)
        return Status::InvalidInput;
    // Must come before the DuplicateKey test, which would otherwise reject the dictionary this
    // object already has.
    if (ExtensionDictionary() == dictionary)
        return Status::Ok;
    if (!ExtensionDictionary().IsNull())
        return Status::DuplicateKey;
    // This object is prepared before the dictionary is opened, so a missing write open leaves the
    // dictionary untouched.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    auto opened = db->OpenForWrite(dictionary);
    if (!opened)
        return opened.status();
    if (Cast<Dictionary>(opened.get()) == nullptr)
        return Status::WrongKind;
    // The dictionary's owner is set first; if that fails, this object does not point at a
    // dictionary it does not own.
    if (Status s = opened->SetOwnerId(m_id); s != Status::Ok)
        return s;
    MutableExtras().extensionDictionary = dictionary;
    return Status::Ok;
}

// Needs no write open and does not mark the object modified: transient reactors are not part of
// its data.
void DbObject::AddReactor(ObjectReactor* reactor)
{
    if (reactor == nullptr)
        return;
    auto& reactors = MutableExtras().reactors;
    if (std::find(reactors.begin(), reactors.end(), reactor) == reactors.end())
        reactors.push_back(reactor);
    if (m_db != nullptr)
        m_db->objectReactorsSeen = true;
}

void DbObject::RemoveReactor(ObjectReactor* reactor)
{
    if (m_extras == nullptr)
        return;
    // A reactor that was never added is passed over quietly.
    std::erase(m_extras->reactors, reactor);
    DropEmptyExtras();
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
    // An object can be replaced once; a second call finds m_handedOver set.
    if (m_db == nullptr || m_handedOver)
        return Status::InvalidInput;
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;

    // This reference outlives the move of next into the slot below: moving the unique_ptr does not
    // move the object.
    DbObject& n = *next;
    n.m_db = m_db;
    n.m_id = m_id;
    n.m_ownerId = m_ownerId;
    n.m_handle = m_handle;
    n.m_erased = m_erased;
    n.m_xdata = std::move(m_xdata);
    // next takes this object's extension dictionary and reactors in place of any of its own;
    // the open stack stays with this object, whose holders close it.
    if (m_extras != nullptr || n.m_extras != nullptr) {
        Extras& extras = n.MutableExtras();
        extras.extensionDictionary = ObjectId();
        extras.reactors.clear();
        extras.persistentReactors.clear();
        if (m_extras != nullptr) {
            // A plain copy would leave the id behind, and DropEmptyExtras would then keep this
            // object's extras for it.
            extras.extensionDictionary =
                std::exchange(m_extras->extensionDictionary, ObjectId());
            extras.reactors = std::move(m_extras->reactors);
            extras.persistentReactors = std::move(m_extras->persistentReactors);
            // A moved-from vector has unspecified contents, so both are cleared before the
            // emptiness test. More than 16 opens still keep the extras alive.
            m_extras->reactors.clear();
            m_extras->persistentReactors.clear();
            DropEmptyExtras();
        }
        n.DropEmptyExtras();
    }

    detail::DatabaseImpl* db = m_db;
    // Undo puts back this object as it was, not the one that takes its place.
    if (!m_modifiedInOpen && db->undoRecording && !m_undoDisabled)
        detail::RecordUndoChange(*db, *this);
    // The slot is looked up while m_id is still valid; it is cleared further down.
    auto& slot = db->slots[m_id.Slot()];
    // The -1 is counted while this object still fills the slot, the +1 once next has taken it.
    detail::CountBlockReference(*db, this, -1);
    db->handedOver.push_back(std::move(slot));  // this object, until its holder closes it
    slot = std::move(next);
    detail::CountBlockReference(*db, &n, +1);
    m_handedOver = true;
    // Without its id the old object can no longer be mistaken for its successor. m_db is kept,
    // because closing needs it to find the handedOver list.
    m_id = {};
    m_ownerId = {};

    // The id now names another object: tell the reactors it changed.
    for (ObjectReactor* r : n.ReactorsCopy())
        r->OnModified(n);
    detail::NotifyPersistentReactors(n, ObjectEvent::Modified);
    const Database& owner = *db->owner;
    db->ForEachReactor([&](DatabaseReactor& r) { r.OnObjectModified(owner, n); });
    // Done here because FinishWrite returns at once for a handed-over object.
    db->NoteModified(n);
    return Status::Ok;
}

void DbObject::AppendDxfFields(CodedList&) const {}

// There are no fields to read at this level, but a class that calls its parent first gets the
// write check and the change announcement from here, before it sets anything.
Status DbObject::ReadDxfFields(const DxfRecord&)
{
    return PrepareToModify();
}

namespace detail {

// The database-wide rule comes first; the class's own virtual check is asked only when that rule
// allows writing.
Status ObjectAccess::CheckWriteAccess(const DbObject& o)
{
    if (Status s = CheckWriteAccessRule(o); s != Status::Ok)
        return s;
    return o.CheckWriteAccess();
}

Status ObjectAccess::CheckWriteAccessRule(const DbObject& o)
{
    // Outside a database, or after a hand-over, the pointer is null and writing is allowed.
    const Database* db = o.GetDatabase();
    return db != nullptr ? host::CheckWriteAccessRule(*db) : Status::Ok;
}

// Changes the list without a write check, undo record or announcement; AddPersistentReactor does
// those before calling it.
void ObjectAccess::AddPersistentReactorDirect(DbObject& o, ObjectId reactor)
{
    auto& list = o.MutableExtras().persistentReactors;
    if (std::find(list.begin(), list.end(), reactor) == list.end())
        list.push_back(reactor);
}

void ObjectAccess::RemovePersistentReactorDirect(DbObject& o, ObjectId reactor)
{
    if (o.m_extras == nullptr)
        return;
    std::erase(o.m_extras->persistentReactors, reactor);
    o.DropEmptyExtras();
}

void ObjectAccess::SendGoodbye(DbObject& o)
{
    for (ObjectReactor* r : o.ReactorsCopy())
        r->OnGoodbye(o);
}

int ObjectAccess::ReactorIndex(const DbObject& o, const ObjectReactor* reactor)
{
    if (o.m_extras == nullptr)
        return -1;
    const auto& reactors = o.m_extras->reactors;
    const auto it = std::find(reactors.begin(), reactors.end(), reactor);
    return it == reactors.end() ? -1 : static_cast<int>(it - reactors.begin());
}

// Sends the close-for-write messages: the object's own reactors first, then persistent ones, then
// the database's. A write open without changes sends only OnClosed.
void ObjectAccess::FinishWrite(DbObject& o)
{
    if (o.m_handedOver)
        return;
    // OnClosed passes the id rather than the object, and the id is taken before callbacks run.
    const ObjectId id = o.m_id;
    // Most objects have no reactor of their own: no copy of an empty list then.
    const std::vector<ObjectReactor*> reactors =
        o.m_extras != nullptr ? o.ReactorsCopy() : std::vector<ObjectReactor*>();
    if (o.m_modifiedInOpen) {
        // A change of extended data is told twice, first as ModifiedXData and then as the general
        // Modified.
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
        o.m_db->NoteModified(o);
    }
    // Cleared after the messages, because reactors ask IsXDataModified() while being told.
    o.m_modifiedInOpen = false;
    o.m_xdataModifiedInOpen = false;
    for (ObjectReactor* r : reactors)
        r->OnClosed(id);
}

// A short way to open for write when nobody would be told. Null extras rule out reactors, an
// extension dictionary and a deep stack in one test. False leaves the object as it was. The
// class's own CheckWriteAccess is not asked.
bool ObjectAccess::OpenUnobserved(DbObject& o)
{
    if (o.m_db == nullptr || o.m_erased || o.m_handedOver || o.OpenCount() != 0 ||
        o.m_extras != nullptr || !o.m_db->reactors.empty() || CheckWriteAccessRule(o) != Status::Ok)
        return false;
    o.PushOpen(OpenMode::Write);
    return true;
}

void ObjectAccess::CloseUnobserved(DbObject& o)
{
    // A change that gave the object a reactor or another open, or handed it over, leaves the
    // usual close to tell whom it concerns.
    if (o.OpenCount() != 1 || o.m_handedOver || o.m_extras != nullptr ||
        !o.m_db->reactors.empty()) {
        CloseOpen(&o, OpenMode::Write);
        return;
    }
    // With exactly one open, index 0 is the one OpenUnobserved pushed. The change is still noted
    // with the database, though there is no reactor to tell.
    o.RemoveOpenAt(0);
    if (o.m_modifiedInOpen)
        o.m_db->NoteModified(o);
    o.m_modifiedInOpen = false;
    o.m_xdataModifiedInOpen = false;
}

void ObjectAccess::FreeHandedOver(DbObject& o)
{
    auto& list = o.m_db->handedOver;
    // Found by address, since the object lost its id when it was handed over.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &o; });
    if (it != list.end())
        list.erase(it);  // destroys o
}

void NotifyPersistentReactors(const DbObject& source, ObjectEvent event)
{
    if (source.PersistentReactors().empty())
        return;
    // Loops over a copy, as OnNotify may add or remove persistent reactors on the source. A
    // reactor that cannot be opened for notify is skipped.
    for (ObjectId reactorId : ObjectIdList(source.PersistentReactors())) {
        auto reactor = OpenForNotify(reactorId);
        if (reactor)
            reactor->OnNotify(event, source);
    }
}

}  // namespace detail

int TransientReactorIndex(const DbObject& object, const ObjectReactor* reactor)
{
    return detail::ObjectAccess::ReactorIndex(object, reactor);
}

std::uint64_t UndoRecordCount(const Database& db)
{
    return db.Internals().undoRecordCount;
}

}  // namespace host
