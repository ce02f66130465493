// Reactors: callbacks on database objects (transient, held by pointer; persistent ones are
// objects themselves, see DbObject::AddPersistentReactor) and on whole databases.
//
// Order of notifications for one object, as the database sends them:
//   append             database: OnObjectAppended
//   first change while open for write (a setter, SetXData, Erase)
//                      object: OnOpenedForModify; database: OnObjectOpenedForModify
//   Erase(true/false)  object: OnErased; persistent: OnNotify(Erased/Unerased);
//                      database: OnObjectErased        (at once, not at close)
//   close after a change
//                      object: OnModifiedXData (when extended data changed), OnModified;
//                      persistent: OnNotify(Modified); database: OnObjectModified; DBMOD counts
//   every close of a write open
//                      object: OnClosed
//   the database is destroyed
//                      object: OnGoodbye
// Within one step the object's transient reactors come first, then its persistent reactors, then
// the database's reactors, each in the order they were added. OnObjectUnappended and
// OnObjectReappended belong to undo, which the host does not record yet.
#pragma once

#include <cstddef>
#include <string_view>

#include "host/base/modules.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"

namespace host {

enum class ObjectEvent { Modified, Erased, Unerased, ModifiedXData, Copied, Goodbye };

// Every callback does nothing unless overridden. The reactor is not owned: remove it before
// destroying it.
class HOST_API ObjectReactor {
public:
    virtual ~ObjectReactor();
    virtual void OnOpenedForModify(const DbObject& object);
    virtual void OnModified(const DbObject& object);
    virtual void OnModifiedXData(const DbObject& object);
    virtual void OnModifiedGraphics(const DbObject& object);
    virtual void OnErased(const DbObject& object, bool erasing);
    virtual void OnClosed(ObjectId id);
    virtual void OnCopied(const DbObject& from, const DbObject& to);
    virtual void OnGoodbye(const DbObject& object);
};

class HOST_API DatabaseReactor {
public:
    virtual ~DatabaseReactor();
    virtual void OnObjectAppended(const Database& db, const DbObject& object);
    virtual void OnObjectUnappended(const Database& db, const DbObject& object);
    virtual void OnObjectReappended(const Database& db, const DbObject& object);
    virtual void OnObjectOpenedForModify(const Database& db, const DbObject& object);
    virtual void OnObjectModified(const Database& db, const DbObject& object);
    virtual void OnObjectErased(const Database& db, const DbObject& object, bool erased);
    // Names without "$", in upper case.
    virtual void OnHeaderVarWillChange(const Database& db, std::wstring_view name);
    virtual void OnHeaderVarChanged(const Database& db, std::wstring_view name);
};

// Removes, from every live database, the reactors whose class the module defines (one about to
// be unloaded); how many.
HOST_API std::size_t RemoveDatabaseReactorsOf(ModuleHandle module);

}  // namespace host
