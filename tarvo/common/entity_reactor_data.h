// The entity reactor's per-object data and the operations that attach the reactor to single
// objects with a callback: other parts of the plug-in watch an object this way and hear, through
// their callback, when it is changed, erased or replaced. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

// Events a callback hears: pending work at command end, and what the host told the reactor.
enum KxReactorEvent : int {
    kKxPendingWork = -1,
    kKxObjectClosed = 0,
    kKxXDataModified = 1,
    kKxErased = 2,
    kKxModified = 3,
    kKxGraphicsModified = 4,
};

// A watch callback: (event, the object or null, flag, object id, the callback's text slot).
// The object is given for events 1 to 4; for events 0 and -1 it is null and the id names the
// object (null otherwise). The flag is the host's erasing flag for event 2 and 1 otherwise. The
// callback may keep a pending value in the slot; an empty slot means no pending work.
using KxReactorCallback = void (*)(int event, const host::DbObject* object, int flag,
                                   host::ObjectId id, std::wstring& text);

// One watched object, keyed by its handle text and its database.
struct KxReactorData {
    std::wstring handle;                       // the host's hexadecimal handle text
    const host::Database* database = nullptr;  // not owned; compared only
    std::vector<KxReactorCallback> callbacks;  // without duplicates, in registration order
    std::vector<std::wstring> texts;           // one slot per callback, parallel to callbacks
};

// Records the callback for the object's entry (a new entry when the object has none). Nothing
// without an entity reactor.
void AddReactorData(const host::DbObject& object, KxReactorCallback callback);
// Moves the old object's entry to the new object. When the new object has an entry already, the
// old entry's callbacks (with their slots) join it, so one handle never has two entries. Without
// an entry of the old object the callback is recorded for the new one. Ids that cannot be opened
// leave everything as it is.
void RemapReactorData(host::ObjectId oldId, host::ObjectId newId, KxReactorCallback callback);
// AddReactorData, then attaches the entity reactor to the object unless it is there already.
void AttachReactorToObject(host::DbObject& object, KxReactorCallback callback);
// Opens the object for read and attaches as above; nothing when it cannot be opened.
void AttachObjectReactor(host::ObjectId id, KxReactorCallback callback);
// RemapReactorData, then attaches the entity reactor to the new object unless it is there.
void MoveObjectReactor(host::ObjectId oldId, host::ObjectId newId, KxReactorCallback callback);
// The position of the entity reactor among the object's reactors; -1 when it is not there, the
// object has no reactors or cannot be opened.
int FindObjectReactor(host::ObjectId id);
// Runs the entity reactor's pending work for all entries.
void RunPendingReactorWork();
