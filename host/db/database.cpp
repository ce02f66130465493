// Database: creation, the live-database registry, the object table, handles, roots, reactors,
// the modified state and the working database.
#include "host/db/database.h"

#include "host/db/block_record.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/name_pool.h"
#include "host/db/dictionary.h"
#include "host/db/layer_record.h"
#include "host/db/reactors.h"
#include "host/db/regapp_record.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <unordered_map>

namespace host {

namespace detail {

namespace {
// Live databases by serial number, and the next number to give. Main thread only.
struct DatabaseRegistry {
    std::unordered_map<std::uint32_t, DatabaseImpl*> live;
    // Goes up with each database and is not handed back, so an id left over from a destroyed
    // drawing does not match a later one.
    std::uint32_t nextSerial = 1;
    DatabaseImpl* working = nullptr;
    DatabaseImpl* found = nullptr;  // the one FindDatabase answered last; cleared when it goes

    static DatabaseRegistry& Get()
    {
        static DatabaseRegistry registry;
        return registry;
    }
};
}  // namespace

DatabaseImpl::DatabaseImpl()
{
    // The registry keeps the address of the implementation, not of the Database. A Database can
    // therefore be moved while its entry here stays valid.
    auto& registry = DatabaseRegistry::Get();
    serial = registry.nextSerial++;
    registry.live.emplace(serial, this);
}

DatabaseImpl::~DatabaseImpl()
{
    auto& registry = DatabaseRegistry::Get();
    // WorkingDatabase() follows this pointer to the owner, so it must not outlive the object.
    if (registry.working == this)
        registry.working = nullptr;
    if (registry.found == this)
        registry.found = nullptr;
    // Goodbyes only where an object had a reactor: the walk touches every object of a large
    // drawing once more before it is freed.
    if (objectReactorsSeen) {
        // All goodbyes go out before the first object is freed, so a reactor that hears one still
        // finds the other objects alive.
        for (auto& object : slots) {
            if (object != nullptr)
                ObjectAccess::SendGoodbye(*object);
        }
    }
    registry.live.erase(serial);
    // Cleared here in the body, while all other members still exist, rather than left to the order
    // in which members are destroyed.
    handedOver.clear();
    slots.clear();
}

DbObject* DatabaseImpl::Peek(ObjectId id) const
{
    // An id from another drawing or past the end of the table gives null. Erased objects keep
    // their slot and are still returned, so callers that care test IsErased themselves.
    if (id.DatabaseSerial() != serial || id.Slot() >= slots.size())
        return nullptr;
    return slots[id.Slot()].get();
}

SymbolTable* DatabaseImpl::Table(DatabaseRoot root) const
{
    return PeekAs<SymbolTable>(roots[static_cast<int>(root)]);
}

namespace {

// Record names are short: compared in place, where a call of the library's compare costs more
// than the comparison.
bool SameName(std::wstring_view a, std::wstring_view b)
{
    // An exact comparison, case included. A cached query spelled in another case is a miss and
    // goes on to the table's own lookup.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

SymbolRecord* DatabaseImpl::Record(DatabaseRoot root, std::wstring_view name) const
{
    return RecordAndPooledName(root, name).record;
}

// Looks first through the few latest answers kept for this root, then asks the table and remembers
// what it said. It is const for callers but rewrites that store of answers.
DatabaseImpl::NamedRecord DatabaseImpl::RecordAndPooledName(DatabaseRoot root,
                                                            std::wstring_view name) const
{
    const ObjectId tableId = roots[static_cast<int>(root)];
    RecordHits& hits = lastRecords[static_cast<int>(root)];
    // Still the answer while the record lives in the same table under the same name: names are
    // unique among a table's live records.
    auto live = [&](const RecordHit& hit) -> NamedRecord {
        // Every use checks the record again, so the store need not be told when a record is
        // renamed, erased or moved to another table: such a hit just stops answering.
        SymbolRecord* record = PeekAs<SymbolRecord>(hit.id);
        return record != nullptr && !record->IsErased() && record->OwnerId() == tableId &&
                       SameName(record->Name(), hit.name)
                   ? NamedRecord{record, hit.pooledName}
                   : NamedRecord{};
    };
    for (const RecordHit& hit : hits.hits) {
        // A caller asking with a view of the pooled query needs no comparison of characters.
        // Layer names are often of one length ("DUCT", "PIPE"): the first character tells most
        // of them apart before a full comparison.
        if (hit.id.IsNull() || hit.query.size() != name.size())
            continue;
        // The sizes are equal at this point, so the same start address means the same text. The
        // test for an empty name must precede front(), which an empty string does not have.
        const bool asked = hit.pooled->data() == name.data() ||
                           ((name.empty() || hit.query.front() == name.front()) &&
                            SameName(hit.query, name));
        if (!asked)
            continue;
        // A hit that no longer holds does not end the search; a later one, or the table, may still
        // answer.
        if (NamedRecord found = live(hit); found.record != nullptr)
            return found;
    }
    SymbolTable* table = Table(root);
    if (table == nullptr)
        return {};
    auto id = table->GetId(name);
    SymbolRecord* record = id ? PeekAs<SymbolRecord>(*id) : nullptr;
    if (record == nullptr)
        return {};
    // Two pooled strings are kept: this one in the record's own spelling, which callers receive,
    // and the one for the query, which lets a repeated question be recognised by its address.
    const std::wstring* pooledName = &InternName(record->Name());
    // An answer owned by something else is returned but not remembered, since the check in live
    // would refuse it each time.
    if (record->OwnerId() == tableId) {
        // Assigned in place: the strings keep their storage when the hit is replaced.
        RecordHit& hit = hits.hits[hits.next];
        // The hits form a ring: after the last place comes the first again, so the oldest answer
        // is the one replaced.
        hits.next = (hits.next + 1) % kRecordHits;
        hit.query.assign(name);
        hit.pooled = &InternName(name);
        hit.name.assign(record->Name());
        hit.pooledName = pooledName;
        hit.id = *id;
    }
    return {record, pooledName};
}

Result<const SymbolRecord*> DatabaseImpl::EnsureLayerRecord(std::wstring_view name,
                                                            NameSource source)
{
    // The lookup comes first so that an existing layer costs no opening of the table for writing.
    if (const SymbolRecord* layer = Record(DatabaseRoot::LayerTable, name))
        return layer;
    auto table = OpenForWrite<LayerTable>(roots[static_cast<int>(DatabaseRoot::LayerTable)]);
    if (!table)
        return Error{table.status(), L"cannot add layer \"" + std::wstring(name) + L"\""};
    auto added = table->Add(std::make_unique<LayerRecord>(name), {}, source);
    if (!added)
        return added.error();
    if (const auto* layer = PeekAs<SymbolRecord>(*added))
        return layer;
    return Error{Status::InvalidInput, L"cannot add layer \"" + std::wstring(name) + L"\""};
}

Result<const std::wstring*> DatabaseImpl::EnsurePooledLayerName(std::wstring_view name,
                                                                NameSource source)
{
    // The common case returns the pooled name found with the record. Only a layer that had to be
    // created has its name interned below.
    if (const NamedRecord found = RecordAndPooledName(DatabaseRoot::LayerTable, name);
        found.record != nullptr)
        return found.pooledName;
    auto layer = EnsureLayerRecord(name, source);
    if (!layer)
        return layer.error();
    return &InternName((*layer)->Name());
}

Result<std::wstring> DatabaseImpl::EnsureLayer(std::wstring_view name)
{
    auto layer = EnsureLayerRecord(name);
    if (!layer)
        return layer.error();
    // The record's own spelling, which is the one to store and may differ from the name passed in.
    return (*layer)->Name();
}

void DatabaseImpl::Reserve(std::size_t objectCount)
{
    // reserve takes a total, not an increase, so the present size is added. The three containers
    // grow together in Add.
    slots.reserve(slots.size() + objectCount);
    slotChangedAt.reserve(slotChangedAt.size() + objectCount);
    slotByHandle.Reserve(slotByHandle.size() + objectCount);
}

Handle DatabaseImpl::TakeFreeHandle()
{
    // The seed may stand on a handle that is taken. With 5 and 6 in use and the seed at 5, this
    // returns 7 and leaves the seed at 8.
    while (IsHandleInUse(Handle(handleSeed)))
        ++handleSeed;
    return Handle(handleSeed++);
}

// Moves the seed past one free handle without an object to hold it, and tells the handle map about
// the gap.
void DatabaseImpl::UseUpHandle()
{
    (void)TakeFreeHandle();
    slotByHandle.NoteUsedUp();
}

Result<ObjectId> DatabaseImpl::Add(std::unique_ptr<DbObject> object, ObjectId ownerId, Handle handle)
{
    // The object arrives by value, so when any check here fails it is freed with the parameter;
    // both checks come before the database changes.
    if (object == nullptr || object->IsDatabaseResident())
        return Error{Status::InvalidInput, L"no object to add, or one already in a drawing"};
    if (handle.IsNull()) {
        handle = TakeFreeHandle();
    } else if (IsHandleInUse(handle)) {
        return Error{Status::DuplicateKey, L"handle " + handle.ToText() + L" is in use"};
    }
    // A given handle above the seed lifts it: seed 20 and handle 50 make it 51. A lower one leaves
    // it alone.
    handleSeed = std::max(handleSeed, handle.Value() + 1);
    handlesInUseBelow = std::max(handlesInUseBelow, handle.Value() + 1);

    // The slot is the index the object is about to get. slots and slotChangedAt must each grow by
    // one here, or later indices would no longer agree.
    const auto slot = static_cast<std::uint32_t>(slots.size());
    const ObjectId id = MakeId(slot);
    // Taken before the pointer is moved away. It refers to the object itself, which stays put when
    // the vector grows.
    DbObject& added = *object;
    ObjectAccess::Attach(added, this, id, ownerId, handle);
    slots.push_back(std::move(object));
    slotChangedAt.push_back(0);
    slotByHandle.Insert(handle.Value(), slot);
    CountBlockReference(*this, &added, +1);
    if (undoRecording && !added.IsUndoRecordingDisabled())
        RecordUndoAdd(*this, slot);
    // Called only once the object has its id, slot and handle entry, so code run from here or from
    // the reactors below can already find it by either.
    ObjectAccess::OnAdded(added);
    const Database& db = *owner;
    ForEachReactor([&](DatabaseReactor& r) { r.OnObjectAppended(db, added); });
    NoteModified(added);
    return id;
}

void DatabaseImpl::JournalStamp(std::uint32_t slot)
{
    // Enough for the stamps of a long edit of a large drawing; past it the older half goes, and
    // a question from before it is answered by a walk of what the asker holds.
    constexpr std::size_t kMostJournalStamps = std::size_t{1} << 20;
    if (changeJournal.size() >= kMostJournalStamps) {
        const std::size_t dropped = changeJournal.size() / 2;
        // Read before the erase: the count of the last stamp dropped becomes the earliest point
        // from which the journal is still complete.
        journalFrom = journalBase + changeJournal[dropped - 1].countPastBase;
        changeJournal.erase(changeJournal.begin(),
                            changeJournal.begin() + static_cast<std::ptrdiff_t>(dropped));
    }
    // An empty journal has no entries tied to the old base, so the base can move up and keep the
    // stored differences small.
    if (changeJournal.empty())
        journalBase = changeCount;
    // Entries hold 32-bit distances from the base: with base 1000, a change counted 1005 is stored
    // as 5. When the distance no longer fits, the journal starts again with this stamp at distance
    // 0, which is why journalFrom is one less than the count.
    if (changeCount - journalBase > std::numeric_limits<std::uint32_t>::max()) {
        // Counts too far apart for the entries: what came before this stamp is let go.
        journalFrom = changeCount - 1;
        changeJournal.clear();
        journalBase = changeCount;
    }
    changeJournal.push_back({static_cast<std::uint32_t>(changeCount - journalBase), slot});
}

void DatabaseImpl::ResumeChangeJournal()
{
    journalPaused = false;
    // The journal begins anew at the present count. Entries from before the pause go too, because
    // with a gap after them they could not give a complete answer.
    journalFrom = changeCount;
    changeJournal.clear();
}

DatabaseImpl* FindDatabase(std::uint32_t serial)
{
    // Ids are mostly asked about one drawing at a time: the database found last answers first.
    auto& registry = DatabaseRegistry::Get();
    if (registry.found != nullptr && registry.found->serial == serial)
        return registry.found;
    auto it = registry.live.find(serial);
    if (it == registry.live.end())
        return nullptr;
    // Only successes are remembered; an unknown serial is searched for again each time.
    registry.found = it->second;
    return registry.found;
}

// Goes from the id to the drawing to the object without opening it. A null id, a drawing that is
// gone and a slot out of range all give null.
DbObject* PeekObject(ObjectId id)
{
    if (id.IsNull())
        return nullptr;
    DatabaseImpl* db = FindDatabase(id.DatabaseSerial());
    return db != nullptr ? db->Peek(id) : nullptr;
}

}  // namespace detail

// ---- Database

Database::Database() : m_impl(std::make_unique<detail::DatabaseImpl>())
{
    m_impl->owner = this;
}

// The objects stay where they are; only the back pointer changes to the new Database. The one
// moved from has no implementation left and is fit only to be assigned to or destroyed.
Database::Database(Database&& other) noexcept : m_impl(std::move(other.m_impl))
{
    if (m_impl != nullptr)
        m_impl->owner = this;
}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        // Frees the drawing held until now, with all its objects. The test for self-assignment
        // above keeps the owner from being touched for nothing.
        m_impl = std::move(other.m_impl);
        if (m_impl != nullptr)
            m_impl->owner = this;
    }
    return *this;
}

Database::~Database() = default;

Database Database::CreateEmpty()
{
    // The class registrations must be in place before anything is built in the drawing.
    detail::EnsureHostClasses();
    return Database();
}

Database Database::CreateDefault()
{
    Database db = CreateEmpty();
    Status s = db.AddMissingDefaults();
    assert(s == Status::Ok && "a new drawing always gets its defaults");
    (void)s;
    // Adding the defaults counts as modification, so the state is cleared to let a new drawing
    // start unmodified.
    db.ClearModified();
    return db;
}

ObjectId Database::RootId(DatabaseRoot root) const
{
    return m_impl->roots[static_cast<int>(root)];
}

Status Database::SetRootId(DatabaseRoot root, ObjectId id)
{
    // Also refuses ids of other drawings, for which Peek gives null.
    const DbObject* object = m_impl->Peek(id);
    if (object == nullptr)
        return Status::InvalidInput;
    // Indexed by the root's number, so the order must follow DatabaseRoot: NamedObjects is 9 and
    // finds Dictionary. A new root needs its entry at the same place here.
    static const ClassInfo* const kinds[kDatabaseRootCount] = {
        &BlockTable::Type(),    &LayerTable::Type(),  &LinetypeTable::Type(), &TextStyleTable::Type(),
        &DimStyleTable::Type(), &RegAppTable::Type(), &ViewTable::Type(),     &UcsTable::Type(),
        &ViewportTable::Type(), &Dictionary::Type(),
    };
    if (!object->IsKindOf(*kinds[static_cast<int>(root)]))
        return Status::WrongKind;
    m_impl->roots[static_cast<int>(root)] = id;
    return Status::Ok;
}

namespace {
ObjectId DictionaryEntry(const detail::DatabaseImpl& db, ObjectId dictionaryId, std::wstring_view key)
{
    const auto* dictionary = db.PeekAs<Dictionary>(dictionaryId);
    if (dictionary == nullptr)
        return {};
    auto id = dictionary->GetAt(key);
    return id ? *id : ObjectId{};
}

ObjectId RecordId(const detail::DatabaseImpl& db, DatabaseRoot root, std::wstring_view name)
{
    const SymbolRecord* record = db.Record(root, name);
    return record != nullptr ? record->Id() : ObjectId{};
}
}  // namespace

ObjectId Database::GroupDictionaryId() const
{
    return DictionaryEntry(*m_impl, NamedObjectsDictionaryId(), L"ACAD_GROUP");
}

ObjectId Database::LayoutDictionaryId() const
{
    return DictionaryEntry(*m_impl, NamedObjectsDictionaryId(), L"ACAD_LAYOUT");
}

ObjectId Database::ModelSpaceId() const
{
    return RecordId(*m_impl, DatabaseRoot::BlockTable, kModelSpaceName);
}

ObjectId Database::PaperSpaceId() const
{
    return RecordId(*m_impl, DatabaseRoot::BlockTable, kPaperSpaceName);
}

namespace {

Database::FloatingModelSpaceQuery& FloatingModelSpace()
{
    // One query for the whole process, shared by all drawings; the reference lets the setter and
    // CurrentSpaceId use the same variable.
    static Database::FloatingModelSpaceQuery query = nullptr;
    return query;
}

}  // namespace

void Database::SetFloatingModelSpaceQuery(FloatingModelSpaceQuery query)
{
    FloatingModelSpace() = query;
}

ObjectId Database::CurrentSpaceId() const
{
    auto tileMode = HeaderVar(L"TILEMODE");
    // A missing TILEMODE, or one that is not an integer, counts as 1 and so as model space.
    const bool model = !tileMode || IntOf(tileMode->value).value_or(1) != 0;
    if (model)
        return ModelSpaceId();
    const FloatingModelSpaceQuery entered = FloatingModelSpace();
    return entered != nullptr && entered(*this) ? ModelSpaceId() : PaperSpaceId();
}

Result<ObjectId> Database::AddObject(std::unique_ptr<DbObject> object, ObjectId owner, Handle handle)
{
    return m_impl->Add(std::move(object), owner, handle);
}

Result<ObjectId> Database::IdFromHandle(Handle handle) const
{
    const std::uint32_t* slot = m_impl->slotByHandle.Find(handle.Value());
    if (slot == nullptr)
        return Error{Status::KeyNotFound, L"no object with handle " + handle.ToText()};
    return m_impl->MakeId(*slot);
}

void Database::Reserve(std::size_t objectCount)
{
    // Only a hint: when the room cannot be had, objects are added as they come.
    try {
        // If one of the reservations fails, those made before it remain. That is harmless, since
        // they change capacity and not content.
        m_impl->Reserve(objectCount);
    } catch (const std::exception&) {
    }
}

Handle Database::HandleSeed() const
{
    return Handle(m_impl->handleSeed);
}

ObjectIdList Database::AllObjectIds() const
{
    ObjectIdList ids;
    ids.reserve(m_impl->slots.size());
    // Add only appends to the slots, so slot order is the order of adding.
    for (std::uint32_t slot = 0; slot < m_impl->slots.size(); ++slot)
        ids.push_back(m_impl->MakeId(slot));
    return ids;
}

bool Database::OwnsId(ObjectId id) const
{
    return m_impl->Peek(id) != nullptr;
}

SummaryInfo Database::GetSummaryInfo() const
{
    return m_impl->summary;
}

Status Database::SetSummaryInfo(const SummaryInfo& info)
{
    // Everything is checked before anything is stored, so a refused call keeps the old summary.
    // Each key is compared with those before it, ignoring case: "Title" and "TITLE" are
    // duplicates.
    for (std::size_t i = 0; i < info.custom.size(); ++i) {
        if (info.custom[i].first.empty())
            return Status::InvalidInput;
        for (std::size_t j = 0; j < i; ++j) {
            if (EqualCaseless(info.custom[i].first, info.custom[j].first))
                return Status::DuplicateKey;
        }
    }
    m_impl->summary = info;
    m_impl->NoteModified();
    return Status::Ok;
}

bool Database::IsUndoRecording() const
{
    return m_impl->undoRecording;
}

void Database::SetUndoRecording(bool on)
{
    m_impl->undoRecording = on;
}

std::uint64_t Database::ChangeCount() const
{
    return m_impl->changeCount;
}

void* Database::FindAttachment(int key) const
{
    auto it = m_impl->attachments.find(key);
    return it != m_impl->attachments.end() ? it->second.get() : nullptr;
}

void Database::SetAttachment(int key, std::shared_ptr<void> value) const
{
    // Null removes the entry instead of storing it. Replacing a value lets go of the old one,
    // which is freed once no one else shares it.
    if (value)
        m_impl->attachments[key] = std::move(value);
    else
        m_impl->attachments.erase(key);
}

int Database::NewAttachmentKey()
{
    // The first key is 1. The counter is atomic, so keys can be requested from several threads.
    static std::atomic<int> next{0};
    return ++next;
}

void Database::DropAttachmentEverywhere(int key)
{
    for (auto& entry : detail::DatabaseRegistry::Get().live)
        entry.second->attachments.erase(key);
}

bool Database::IsModified() const
{
    return m_impl->modifiedCount != 0;
}

void Database::ClearModified()
{
    m_impl->modifiedCount = 0;
}

void Database::PushModified()
{
    // Saves the number itself, so pairs can be nested: pushed at 3, the count is 3 again after the
    // pop, whatever was edited between. ChangeCount is not restored, so caches still notice those
    // edits.
    m_impl->modifiedStack.push_back(m_impl->modifiedCount);
}

void Database::PopModified()
{
    // A pop without a push leaves the state alone.
    if (m_impl->modifiedStack.empty())
        return;
    m_impl->modifiedCount = m_impl->modifiedStack.back();
    m_impl->modifiedStack.pop_back();
}

std::wstring Database::FileName() const
{
    return m_impl->fileName;
}

void Database::SetFileName(std::wstring path)
{
    m_impl->fileName = std::move(path);
}

void Database::AddReactor(DatabaseReactor* reactor)
{
    auto& list = m_impl->reactors;
    // Null and reactors already in the list are ignored, so a single RemoveReactor undoes any
    // number of adds.
    if (reactor != nullptr && std::find(list.begin(), list.end(), reactor) == list.end())
        list.push_back(reactor);
}

void Database::RemoveReactor(DatabaseReactor* reactor)
{
    auto& list = m_impl->reactors;
    list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

std::size_t RemoveDatabaseReactorsOf(ModuleHandle module)
{
    if (!module)
        return 0;
    std::size_t removed = 0;
    // Covers every live drawing, not just the working one. ModuleOfClass is given the reactor
    // object itself, so the reactors must still exist when this is called.
    for (auto& [serial, impl] : detail::DatabaseRegistry::Get().live)
        removed += std::erase_if(impl->reactors,
                                 [&](DatabaseReactor* r) { return ModuleOfClass(*r) == module; });
    return removed;
}

Database* WorkingDatabase()
{
    // The registry holds the implementation and asks it for its owner, so the answer stays right
    // after the Database has been moved.
    detail::DatabaseImpl* working = detail::DatabaseRegistry::Get().working;
    return working != nullptr ? working->owner : nullptr;
}

void SetWorkingDatabase(Database* db)
{
    detail::DatabaseRegistry::Get().working = db != nullptr ? &db->Internals() : nullptr;
}

Status RegisterApp(Database& db, std::wstring_view app)
{
    // An application that is already registered returns here, without the table being opened for
    // writing.
    if (db.Internals().Record(DatabaseRoot::RegAppTable, app) != nullptr)
        return Status::Ok;
    auto table = db.OpenForWrite<RegAppTable>(db.RegAppTableId());
    if (!table)
        return table.status();
    auto added = table->Add(std::make_unique<RegAppRecord>(app));
    return added ? Status::Ok : added.status();
}

}  // namespace host
