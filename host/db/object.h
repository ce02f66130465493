// The base of every object a drawing database holds: identity (id, handle, owner), the
// open/close state, erasing, extended data, the extension dictionary, reactors, hand-over and
// the per-class DXF field lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/class_info.h"
#include "host/db/coded_value.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/db/reactors.h"
#include "host/export.h"

namespace host {

enum class OpenMode { Read, Write, Notify };

namespace detail {
class DatabaseImpl;
struct ObjectAccess;
}  // namespace detail

class HOST_API DbObject : public TypedObject {
public:
    ~DbObject() override;
    DbObject& operator=(const DbObject&) = delete;

    static const ClassInfo& Type();

    // Objects come from the heap, or from the arena of the database a file is being read into
    // (detail/object_arena.h); deleting one frees it the way it was placed.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void operator delete(DbObject* object, std::destroying_delete_t) noexcept;

    // Identity. All null while the object is not in a database.
    ObjectId Id() const { return m_id; }
    ObjectId OwnerId() const { return m_ownerId; }
    Handle GetHandle() const { return m_handle; }
    // The database that owns the object; null outside one. Never keep the pointer.
    Database* GetDatabase() const;
    bool IsDatabaseResident() const { return m_db != nullptr && !m_handedOver; }
    // For file readers restoring ownership, and for owners taking an object over. Needs write.
    Status SetOwnerId(ObjectId owner);

    // Open state. An object outside a database is always writable.
    bool IsErased() const { return m_erased; }
    bool IsWriteEnabled() const;
    bool IsReadEnabled() const;
    bool IsNotifyEnabled() const;
    // Erase(false) unerases (open the object with openErased for that). Needs write; sends
    // OnErased and OnObjectErased at once. A class may refuse (Refused: layer "0", model space).
    Status Erase(bool erase = true);
    // For objects opened raw (OpenObject): the only opener moves from read to write (AlreadyOpen
    // when others read it, OnLockedLayer for an entity on a locked layer), and back. Downgrading
    // sends the close-for-write notifications.
    Status UpgradeOpen();
    Status DowngradeOpen();
    // Ends the most recent open of the object (raw opens). NotApplicable when it is not open.
    Status Close();

    // Extended data: {1001 app} followed by that application's groups; an empty app gives every
    // application's data in order; an app without data gives an empty list. Names are caseless.
    CodedList XData(std::wstring_view app = {}) const;
    // Replaces the data of each application the list names by a 1001 group (a bare 1001 removes
    // it); other applications keep theirs. Needs write (NotOpenForWrite). Errors, with nothing
    // changed: InvalidInput (not starting with 1001, a code outside 1000-1071, a value of the
    // wrong kind, unbalanced 1002 braces, a 1000 string over 255 bytes in the drawing's code
    // page: CP932 for "ANSI_932" and a drawing naming none), NotRegistered (an application
    // missing from the drawing's regapp table). 1070 values are kept as 16-bit, 1071 as 32-bit, 1040-1042 as
    // reals; other codes in range are kept as given.
    Status SetXData(const CodedList& list);
    // The same, taking the values from list rather than copying them. list is left valid but
    // unspecified, except after NotRegistered or InvalidInput, when it holds the same data (some
    // values perhaps already in the form the code keeps), so it can be passed again.
    Status SetXData(CodedList&& list);
    StringList XDataApplications() const;
    // Whether some application with data here has a name the pattern matches (MatchWildcard's
    // rules), without copying any.
    bool HasXDataLike(std::wstring_view pattern) const;
    // Whether the extended data changed during the write open now closing; database reactors
    // read it in OnObjectModified to tell a change of the data from one of the geometry.
    bool IsXDataModified() const { return m_xdataModifiedInOpen; }

    // The extension dictionary (owned by this object); null when there is none. Creating needs
    // write and a database; a file reader passes the stored handle. Ok when one exists already.
    ObjectId ExtensionDictionary() const
    {
        return m_extras != nullptr ? m_extras->extensionDictionary : ObjectId();
    }
    Status CreateExtensionDictionary(Handle handle = {});
    // For file readers that meet the dictionary before its owner: makes the existing dictionary
    // (a Dictionary of the same database) this object's extension dictionary and this object
    // its owner. Needs write. NullId for a null id, WrongKind for another kind of object,
    // InvalidInput outside a database or for another database's id, DuplicateKey when this
    // object has another extension dictionary already (Ok when it has this one).
    Status SetExtensionDictionary(ObjectId dictionary);

    // Transient reactors, not owned; adding one twice keeps one.
    void AddReactor(ObjectReactor* reactor);
    void RemoveReactor(ObjectReactor* reactor);
    // Persistent reactors: objects of the same database told through OnNotify. Needs write for
    // callers; the host's own owners (groups) add themselves. Adding twice keeps one.
    Status AddPersistentReactor(ObjectId reactor);
    Status RemovePersistentReactor(ObjectId reactor);
    const ObjectIdList& PersistentReactors() const;
    // Called, with this object open for notify, when an object this one reacts to changes.
    virtual void OnNotify(ObjectEvent event, const DbObject& source);

    // Puts next in this object's place: next takes the id, handle, owner, extended data,
    // extension dictionary and reactors, and is closed; the id now opens next. This object must
    // be open for write; afterwards it is no longer in the database and is freed when its holder
    // closes it. InvalidInput when next is null or already in a database.
    Status HandOverTo(std::unique_ptr<DbObject> next);

    void DisableUndoRecording(bool disable) { m_undoDisabled = disable; }
    bool IsUndoRecordingDisabled() const { return m_undoDisabled; }

    // A copy outside any database: the class's data and the extended data, without id, handle,
    // owner, extension dictionary or reactors. The caller owns it.
    virtual std::unique_ptr<DbObject> Clone() const = 0;
    // Tells this object's transient reactors (OnCopied) and persistent ones (Copied) that copy
    // was made from it by deep or wblock cloning.
    void SendCopied(const DbObject& copy) const;

    // The class's DXF fields, each class appending its own subclass section ({100, marker} and
    // its groups) after its parent's. Identity (handle, owner, reactors, extension dictionary)
    // and extended data are not part of them. References are ObjectIds; points are Point3d.
    virtual void AppendDxfFields(CodedList& out) const;
    // Sets what the record holds, each class reading its own section after its parent; groups
    // the record lacks leave the field as it is. Needs write.
    virtual Status ReadDxfFields(const DxfRecord& record);

protected:
    DbObject();
    // Copies the class data and extended data; identity, open state and reactors stay new.
    DbObject(const DbObject& other);

    // Every setter calls this first: Ok when the object may change (outside a database, or open
    // for write), else NotOpenForWrite. The first change of a write open sends the
    // opened-for-modify notifications; closing then sends the modified ones.
    Status PrepareToModify();
    // Whether a change now is the first of its write open, the one PrepareToModify announces: a
    // caller that has checked the open itself and makes change after change (a block taking the
    // entities of a file) asks only then.
    bool IsFirstChangeOfOpen() const { return !m_modifiedInOpen && !m_handedOver; }
    // Whether the object may be opened for write now (entities: OnLockedLayer on a locked layer).
    virtual Status CheckWriteAccess() const;
    // Whether the object may be erased or unerased now; Ok by default.
    virtual Status OnErasing(bool erasing);
    // Told when the object has been added to a database (its id and owner are set).
    virtual void OnAddedToDatabase();
    // The database internals, for the host's own classes: the owning database or null.
    detail::DatabaseImpl* DatabaseInternals() const { return m_db; }

private:
    friend struct detail::ObjectAccess;

    // What few objects have, kept apart so that the many without it stay small: a drawing
    // holds millions of objects, and most have no reactor, no extension dictionary and at most
    // a handful of opens at a time.
    struct Extras {
        ObjectId extensionDictionary;
        std::vector<ObjectReactor*> reactors;
        ObjectIdList persistentReactors;
        std::vector<OpenMode> moreOpens;  // the open stack above its first kInlineOpens entries
    };
    Extras& MutableExtras();
    // Frees the extras when nothing is left in them.
    void DropEmptyExtras();
    // Whether this object was just placed in an arena by operator new; asked once, by the
    // constructor.
    bool TakeArenaPlacement() const;
    // Frees packed extended data the way it was placed: its size word tells whether it lies in
    // a database's arena (which frees it) or on the heap.
    struct PackedXDataFree {
        void operator()(unsigned char* packed) const noexcept;
    };
    using PackedXData = std::unique_ptr<unsigned char[], PackedXDataFree>;
    // A copy of packed extended data (m_xdata); null for null.
    static PackedXData CopyXData(const unsigned char* packed);
    // The transient reactors, copied so that a reactor may remove itself while told.
    std::vector<ObjectReactor*> ReactorsCopy() const;

    // The open stack (Close ends the top): the first entries two bits each, the rest in the
    // extras.
    static constexpr std::size_t kInlineOpens = 16;
    std::size_t OpenCount() const { return m_openCount; }
    OpenMode OpenAt(std::size_t i) const;
    void SetOpenAt(std::size_t i, OpenMode mode);
    void PushOpen(OpenMode mode);
    void RemoveOpenAt(std::size_t i);
    // The index of the first (or, last, the last) open of that mode; OpenCount() when none.
    std::size_t FindOpen(OpenMode mode, bool last = false) const;
    std::size_t CountOpens(OpenMode mode) const;

    detail::DatabaseImpl* m_db = nullptr;
    ObjectId m_id;
    ObjectId m_ownerId;
    Handle m_handle;
    std::uint32_t m_openBits = 0;
    std::uint16_t m_openCount = 0;
    bool m_erased : 1 = false;
    bool m_handedOver : 1 = false;      // replaced by HandOverTo; freed when its last open closes
    bool m_modifiedInOpen : 1 = false;  // a change since the write open began
    bool m_xdataModifiedInOpen : 1 = false;
    bool m_undoDisabled : 1 = false;
    bool m_inArena : 1 = false;  // placed in a database's arena, which frees its bytes
    // Extended data packed application by application (object_xdata.cpp), after its size in
    // bytes (4 bytes); null when there is none. One pointer: most objects have none, and those
    // that have some need no capacity to grow into.
    PackedXData m_xdata;
    std::unique_ptr<Extras> m_extras;    // null while empty
};

}  // namespace host
