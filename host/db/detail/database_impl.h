// Inside a database: the object table, handle map, header variables and reactor lists, and the
// internal access the host's database classes use. Only host/db includes this.
#pragma once

#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/detail/handle_map.h"
#include "host/db/detail/object_arena.h"
#include "host/db/detail/slot_set.h"
#include "host/db/detail/undo_log.h"
#include "host/db/object.h"
#include "host/db/summary_info.h"
#include "host/db/symbol_table.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace host {
class BlockReference;
class Dictionary;
class Group;
class SymbolRecord;
}

namespace host::detail {

struct CaselessLess {
    using is_transparent = void;
    bool operator()(std::wstring_view a, std::wstring_view b) const
    {
        return CompareCaseless(a, b) < 0;
    }
};

class DatabaseImpl {
public:
    DatabaseImpl();
    ~DatabaseImpl();

    // Where the objects of a file read into the database are placed; null until one is read.
    // First, so that it goes last, after every object that may lie in it.
    std::unique_ptr<ObjectArena> arena;
    std::uint32_t serial = 0;
    Database* owner = nullptr;  // the handle object; moves update it
    std::vector<std::unique_ptr<DbObject>> slots;  // slot -> object; slots are never reused
    HandleMap slotByHandle;
    std::uint64_t handleSeed = 1;
    // Every handle in use is below this: the handles of a file, ascending as writers give them,
    // are each known free without a look-up.
    std::uint64_t handlesInUseBelow = 0;
    std::array<ObjectId, kDatabaseRootCount> roots{};
    std::map<std::wstring, CodedValue, CaselessLess> headerVars;
    std::vector<std::wstring> extraHeaderVarOrder;  // unknown variables, in the order set
    SummaryInfo summary;
    std::vector<DatabaseReactor*> reactors;
    // Whether an object of the drawing has had a reactor of its own while in it: only then are
    // goodbyes sent to each object when the drawing goes (a drawing just read has none).
    bool objectReactorsSeen = false;
    std::vector<std::unique_ptr<DbObject>> handedOver;  // replaced objects still held open
    std::uint64_t modifiedCount = 0;
    std::uint64_t changeCount = 0;  // never reset, unlike modifiedCount
    // Per slot, the change count at the last counted change of its object or of an object it
    // owns directly (change_stamps.h).
    std::vector<std::uint64_t> slotChangedAt;
    // Every stamp in the order given, for ChangedSince: its count less journalBase, and its
    // slot (eight bytes a stamp: a large edit stamps some hundred thousand). Stamps at or below
    // journalFrom were dropped to keep it bounded.
    struct JournalEntry {
        std::uint32_t countPastBase;
        std::uint32_t slot;
    };
    std::vector<JournalEntry> changeJournal;
    std::uint64_t journalBase = 0;
    std::uint64_t journalFrom = 0;
    // While a drawing is read from its file no cache of it can exist yet: its stamps are not
    // journalled (the journal of a large drawing's read would outgrow the drawing's own tables),
    // and a question from before the read's end is answered by a walk.
    bool journalPaused = false;
    mutable std::map<int, std::shared_ptr<void>> attachments;
    std::vector<std::uint64_t> modifiedStack;
    bool undoRecording = true;
    std::uint64_t undoRecordCount = 0;  // see undo_records.h
    std::unique_ptr<UndoLog> undoLog;   // null until the first undo step begins
    std::wstring fileName;
    // The live direct references of each block definition: database-resident entities, not
    // erased, whose ReferencedBlockId is the key. Kept by every change of those three facts
    // (CountBlockReference), so that "is this definition used" costs one look-up and "which
    // entities refer to it" no walk over the drawing.
    std::unordered_map<ObjectId, SlotSet> referencesOf;
    // The objects that were given extended data of each application (by its pooled name) while
    // in the database: a superset of those holding it now, never shrunk, so that it is kept by
    // the few places that give an object data (ObjectAccess::IndexXData) and a -3 selection
    // filter opens only these.
    std::unordered_map<const std::wstring*, SlotSet> xdataHolders;

    // The object in the slot whatever its state; null for another database's id or a bad slot.
    DbObject* Peek(ObjectId id) const;
    template <class T>
    T* PeekAs(ObjectId id) const
    {
        return Cast<T>(static_cast<TypedObject*>(Peek(id)));
    }
    ObjectId MakeId(std::uint32_t slot) const { return ObjectId::Make(serial, slot); }

    // A root table; null when missing.
    SymbolTable* Table(DatabaseRoot root) const;
    // The live record of that name in a root table; null when missing.
    SymbolRecord* Record(DatabaseRoot root, std::wstring_view name) const;
    // The same with the pooled copy of the record's name (name_pool.h), which entities and
    // extended data keep: a name asked for again and again is pooled once, not at every call.
    struct NamedRecord {
        SymbolRecord* record = nullptr;
        const std::wstring* pooledName = nullptr;  // null with the record
    };
    HOST_API NamedRecord RecordAndPooledName(DatabaseRoot root, std::wstring_view name) const;
    // The layer record of that name, added with default properties when it is missing (files and
    // callers may name layers the table lacks). source says whose name it is (symbol_table.h).
    Result<const SymbolRecord*> EnsureLayerRecord(std::wstring_view name,
                                                  NameSource source = NameSource::Command);
    // The pooled copy of the layer's name as the table spells it, adding the layer as
    // EnsureLayerRecord does.
    Result<const std::wstring*> EnsurePooledLayerName(std::wstring_view name, NameSource source);
    // The layer's name as the table spells it, adding the layer as EnsureLayerRecord does.
    Result<std::wstring> EnsureLayer(std::wstring_view name);

    // Room for objectCount more objects without growing the object table or handle map.
    void Reserve(std::size_t objectCount);
    // The arena for the objects of a file read into the database, made on first use.
    ObjectArena& ReadArena()
    {
        if (arena == nullptr)
            arena = std::make_unique<ObjectArena>();
        return *arena;
    }

    Result<ObjectId> Add(std::unique_ptr<DbObject> object, ObjectId owner, Handle handle);
    // The next free handle, used up: what Add gives an object added without one.
    Handle TakeFreeHandle();
    // Uses up the next free handle without an object for it.
    void UseUpHandle();
    bool IsHandleInUse(Handle handle) const
    {
        return handle.Value() < handlesInUseBelow && slotByHandle.Find(handle.Value()) != nullptr;
    }
    void NoteModified()
    {
        ++modifiedCount;
        ++changeCount;
    }
    // The same for a change of that object: it and its owner take the new count.
    void NoteModified(const DbObject& changed)
    {
        NoteModified();
        StampChange(changed);
    }
    // The object and its owner (when in this drawing) take the current change count.
    void StampChange(const DbObject& changed)
    {
        StampSlot(changed.Id());
        StampSlot(changed.OwnerId());
    }
    // Notes the slot's stamp in the journal (database.cpp).
    void JournalStamp(std::uint32_t slot);
    void StampSlot(ObjectId id)
    {
        if (id.DatabaseSerial() != serial || id.Slot() >= slotChangedAt.size())
            return;
        // A second stamp of the same count (an object and its owner in turn) adds nothing.
        if (slotChangedAt[id.Slot()] == changeCount)
            return;
        slotChangedAt[id.Slot()] = changeCount;
        if (!journalPaused)
            JournalStamp(id.Slot());
    }
    void PauseChangeJournal() { journalPaused = true; }
    // The journal goes on from here: what came before is no longer asked about (database.cpp).
    void ResumeChangeJournal();

    // The last few records each root table answered by name: entities name the same few layers
    // and linetypes again and again, often in turn, so Record checks these before the table's
    // index. A miss replaces the oldest. Enough for a handful of layers in turn plus layer "0",
    // which entities are created on before they take the layer of their record.
    struct RecordHit {
        std::wstring query;  // as asked
        // The pooled copy of the query (name_pool.h): a caller asking with a view of that very
        // copy, as entities do with their layer and linetype, is answered without comparing
        // characters, since pooled strings never change or move.
        const std::wstring* pooled = nullptr;
        std::wstring name;   // the record's name then; a rename makes the hit stale
        const std::wstring* pooledName = nullptr;  // the pooled copy of name
        ObjectId id;
    };
    static constexpr std::size_t kRecordHits = 8;
    struct RecordHits {
        std::array<RecordHit, kRecordHits> hits;
        std::size_t next = 0;  // the one a miss replaces
    };
    mutable std::array<RecordHits, kDatabaseRootCount> lastRecords;

    // Calls f on each database reactor (a copy of the list, so reactors may remove themselves).
    // Most databases have none, and every object added or changed asks: no copy then.
    template <class F>
    void ForEachReactor(F&& f) const
    {
        if (reactors.empty())
            return;
        for (DatabaseReactor* r : std::vector<DatabaseReactor*>(reactors))
            f(*r);
    }
};

// The database behind a serial number; null when it is gone.
DatabaseImpl* FindDatabase(std::uint32_t serial);
// The object behind an id whatever its state; null when the id is not valid.
DbObject* PeekObject(ObjectId id);

// Reaches the private state of DbObject for the database, opening and notification code.
struct ObjectAccess {
    static void Attach(DbObject& o, DatabaseImpl* db, ObjectId id, ObjectId owner, Handle h)
    {
        o.m_db = db;
        o.m_id = id;
        o.m_ownerId = owner;
        o.m_handle = h;
        if (o.m_extras != nullptr && !o.m_extras->reactors.empty())
            db->objectReactorsSeen = true;
        IndexXData(o);
    }
    // Files the object under each application of its extended data in its database's
    // xdataHolders; nothing outside a database. Defined with the extended data.
    static void IndexXData(const DbObject& o);
    // The open stack: whether it holds mode; whether it holds any other mode; adding on top;
    // removing the topmost entry of mode (false when there is none); its size.
    static bool HasOpen(const DbObject& o, OpenMode mode)
    {
        return o.FindOpen(mode) != o.OpenCount();
    }
    static bool HasOpenOtherThan(const DbObject& o, OpenMode mode)
    {
        return o.CountOpens(mode) != o.OpenCount();
    }
    static void PushOpen(DbObject& o, OpenMode mode) { o.PushOpen(mode); }
    static bool RemoveLastOpen(DbObject& o, OpenMode mode)
    {
        const std::size_t i = o.FindOpen(mode, true);
        if (i == o.OpenCount())
            return false;
        o.RemoveOpenAt(i);
        return true;
    }
    static std::size_t OpenCount(const DbObject& o) { return o.OpenCount(); }
    // The object's packed extended data (object_xdata.cpp); null when it has none.
    static const unsigned char* PackedXData(const DbObject& o) { return o.m_xdata.get(); }
    static bool HandedOver(const DbObject& o) { return o.m_handedOver; }
    // The editor's rule for the object's drawing first, then the object's own (locked layers).
    static Status CheckWriteAccess(const DbObject& o);
    // The editor's rule alone.
    static Status CheckWriteAccessRule(const DbObject& o);
    static void OnAdded(DbObject& o) { o.OnAddedToDatabase(); }
    static void AddPersistentReactorDirect(DbObject& o, ObjectId reactor);
    static void RemovePersistentReactorDirect(DbObject& o, ObjectId reactor);
    static void SetOwnerDirect(DbObject& o, ObjectId owner) { o.m_ownerId = owner; }
    // Whether the object has a transient or persistent reactor to tell of anything.
    static bool HasReactors(const DbObject& o)
    {
        return o.m_extras != nullptr &&
               (!o.m_extras->reactors.empty() || !o.m_extras->persistentReactors.empty());
    }
    // The announcement of a change, as any setter makes it first (DbObject::PrepareToModify).
    static Status PrepareToModify(DbObject& o) { return o.PrepareToModify(); }
    static void SendGoodbye(DbObject& o);
    static int ReactorIndex(const DbObject& o, const ObjectReactor* reactor);
    // The notifications of closing a write open, and the state reset.
    static void FinishWrite(DbObject& o);
    // For a file's reader, which changes each object it adds once: an open for write of an
    // object nobody has open, that has no reactor (transient or persistent) and lies in a
    // drawing with no reactor, so that no notification has anyone to go to. The object's own
    // write access (a locked layer) is the caller's to have checked; the drawing's rule is
    // asked. False, with nothing opened, otherwise: then open it the usual way. Close with
    // CloseUnobserved, which counts the change as Close does.
    HOST_API static bool OpenUnobserved(DbObject& o);
    HOST_API static void CloseUnobserved(DbObject& o);
    // For a file's reader: packed extended data (XDataPacker) for an object open for write that
    // has none yet. InvalidInput when it has some, or packed holds no group.
    HOST_API static Status TakePackedXData(DbObject& o, std::span<const unsigned char> packed);
    // The same for an object whose change in this open was announced already (a
    // PrepareToModify of it answered Ok, and it was neither opened nor closed since): a second
    // PrepareToModify would answer Ok and tell no one, so it is not asked.
    HOST_API static Status TakePackedXDataInChange(DbObject& o,
                                                   std::span<const unsigned char> packed);
    static void FreeHandedOver(DbObject& o);
    // For undo: earlier takes live's place (id, handle, owner, extension dictionary, reactors),
    // with the erased state given; live must not be open.
    static void TakePlace(DbObject& live, DbObject& earlier, bool erased)
    {
        Attach(earlier, live.m_db, live.m_id, live.m_ownerId, live.m_handle);
        earlier.m_extras = std::move(live.m_extras);
        earlier.m_erased = erased;
        earlier.m_undoDisabled = live.m_undoDisabled;
    }
    static void SetErasedDirect(DbObject& o, bool erased) { o.m_erased = erased; }
    // Defined with the group.
    static void RestoreGroupMembers(Group& group, const ObjectIdList& members);
    // Defined with the dictionary: its entries as stored (those of erased objects included),
    // and putting them back as undo kept them.
    static const std::vector<std::pair<std::wstring, ObjectId>>& StoredEntries(
        const Dictionary& dictionary);
    static void RestoreEntries(Dictionary& dictionary,
                               std::vector<std::pair<std::wstring, ObjectId>> entries);
    // What the object does when it is erased or unerased (a symbol record leaves or rejoins its
    // table's names), without the recording and notices of DbObject::Erase.
    static Status PrepareErasedState(DbObject& o, bool erased) { return o.OnErasing(erased); }
    // Around a state undo puts back: a symbol record's name leaves its table's names as the
    // record stands, and joins them again as it stands afterwards. Other objects are left alone.
    static void LeaveTableNames(const DbObject& o);
    static void JoinTableNames(const DbObject& o);
    // For undo: a record (a block, whose state undo keeps no copy of) takes back its name.
    static void PutBackRecordName(SymbolRecord& record, const std::wstring& name);
    // A reference's attributes belong to it, not to a copy of it.
    static void MoveAttributes(BlockReference& from, BlockReference& to);
};

// Adds delta (+1 or -1) to the reference count of the block object refers to, when object is a
// live entity of db that refers to one; nothing otherwise. A change of whether an object is in
// the drawing, erased or pointing at a block is bracketed by -1 before it and +1 after it.
void CountBlockReference(DatabaseImpl& db, const DbObject* object, int delta);

// Sends one event to every persistent reactor of source (each opened for notify).
void NotifyPersistentReactors(const DbObject& source, ObjectEvent event);

}  // namespace host::detail
