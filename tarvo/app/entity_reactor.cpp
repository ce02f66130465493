// The entity reactor: per-object watch entries, their attachment to objects, the dispatch of the
// host's notifications to the entries' callbacks and the pending work at command end.
#include "tarvo/common/entity_reactor_data.h"

#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/db/reactor_order.h"

#include <algorithm>
#include <optional>

namespace {

CKXEntityReactor* EntityReactor()
{
    return tarvo::Shell().entityReactor.get();
}

// The key of an object's entry.
struct ObjectKey {
    std::wstring handle;
    const host::Database* database = nullptr;
};

ObjectKey KeyOf(const host::DbObject& object)
{
    return {object.GetHandle().ToText(), object.GetDatabase()};
}

// The key of the object the id names, erased objects included; none when it cannot be opened.
std::optional<ObjectKey> KeyOf(host::ObjectId id, bool openErased)
{
    auto object = host::OpenForRead(id, openErased);
    if (!object)
        return std::nullopt;
    return KeyOf(*object);
}

// Appends the callback with an empty slot unless the entry has it already.
void AddCallback(KxReactorData& entry, KxReactorCallback callback, std::wstring text = {})
{
    if (std::find(entry.callbacks.begin(), entry.callbacks.end(), callback) !=
        entry.callbacks.end())
        return;
    entry.callbacks.push_back(callback);
    entry.texts.push_back(std::move(text));
}

void AddEntry(CKXEntityReactor& reactor, ObjectKey key, KxReactorCallback callback)
{
    if (KxReactorData* entry = reactor.FindEntry(key.handle, key.database)) {
        AddCallback(*entry, callback);
        return;
    }
    reactor.entries.push_back({std::move(key.handle), key.database, {callback}, {std::wstring()}});
}

void AttachTo(CKXEntityReactor& reactor, host::DbObject& object)
{
    object.AddReactor(&reactor);
    reactor.NoteAttached(object.Id());
}

}  // namespace

CKXEntityReactor::CKXEntityReactor() = default;

// Objects of drawings that stay open must not keep a reactor whose code is about to go.
CKXEntityReactor::~CKXEntityReactor()
{
    for (host::ObjectId id : m_attached)
        if (auto object = host::OpenForRead(id, true))
            object->RemoveReactor(this);
}

void CKXEntityReactor::OnErased(const host::DbObject& object, bool erasing)
{
    Dispatch(kKxErased, &object, erasing ? 1 : 0, host::ObjectId());
}

void CKXEntityReactor::OnModified(const host::DbObject& object)
{
    Dispatch(kKxModified, &object, 1, host::ObjectId());
}

void CKXEntityReactor::OnModifiedXData(const host::DbObject& object)
{
    Dispatch(kKxXDataModified, &object, 1, host::ObjectId());
}

void CKXEntityReactor::OnClosed(host::ObjectId id)
{
    Dispatch(kKxObjectClosed, nullptr, 1, id);
}

void CKXEntityReactor::OnModifiedGraphics(const host::DbObject& object)
{
    Dispatch(kKxGraphicsModified, &object, 1, host::ObjectId());
}

void CKXEntityReactor::Dispatch(int event, const host::DbObject* object, int flag,
                                host::ObjectId id)
{
    if (!enabled)
        return;
    enabled = false;
    ObjectKey key;
    bool hasAttributes = false;
    if (object != nullptr) {
        key = KeyOf(*object);
        hasAttributes = !object->XData(kxcomn::kAttributeApp).empty();
    } else if (auto opened = host::OpenForRead(id, true)) {
        key = KeyOf(*opened);
        hasAttributes = !opened->XData(kxcomn::kAttributeApp).empty();
    }
    if (hasAttributes) {
        if (KxReactorData* entry = FindEntry(key.handle, key.database)) {
            // A callback may register further objects and so grow the entries: work on a copy of
            // the callbacks and find the entry again before storing each slot back.
            const std::vector<KxReactorCallback> callbacks = entry->callbacks;
            for (std::size_t i = 0; i < callbacks.size(); ++i) {
                KxReactorData* current = FindEntry(key.handle, key.database);
                if (current == nullptr || i >= current->texts.size())
                    break;
                std::wstring text = current->texts[i];
                callbacks[i](event, object, flag, id, text);
                if (current = FindEntry(key.handle, key.database);
                    current != nullptr && i < current->texts.size())
                    current->texts[i] = std::move(text);
            }
        }
    }
    enabled = true;
}

void CKXEntityReactor::RunPendingWork()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    for (std::size_t e = 0; e < entries.size(); ++e) {
        // The same handle names another object in another drawing: only the working drawing's
        // own entries are its work.
        if (entries[e].database != db)
            continue;
        const auto handle = host::Handle::FromText(entries[e].handle);
        if (!handle)
            continue;
        const auto id = db->IdFromHandle(*handle);
        if (!id || id->IsErased())
            continue;
        // A callback may move registrations and so change the entries: re-check every bound.
        for (std::size_t i = 0; e < entries.size() && i < entries[e].callbacks.size(); ++i) {
            if (entries[e].texts[i].empty())
                continue;
            // The slot goes back as the callback left it: a value noted by the notification of
            // its own write is overwritten here, so writing never queues itself again.
            std::wstring text = entries[e].texts[i];
            entries[e].callbacks[i](kKxPendingWork, nullptr, 1, *id, text);
            if (e < entries.size() && i < entries[e].texts.size())
                entries[e].texts[i] = std::move(text);
        }
    }
}

KxReactorData* CKXEntityReactor::FindEntry(std::wstring_view handle, const host::Database* database)
{
    auto it = std::find_if(entries.begin(), entries.end(), [&](const KxReactorData& entry) {
        return entry.handle == handle && entry.database == database;
    });
    return it == entries.end() ? nullptr : &*it;
}

void CKXEntityReactor::NoteAttached(host::ObjectId id)
{
    auto it = std::lower_bound(m_attached.begin(), m_attached.end(), id);
    if (it == m_attached.end() || *it != id)
        m_attached.insert(it, id);
}

bool CKXEntityReactor::IsAttached(host::ObjectId id) const
{
    return std::binary_search(m_attached.begin(), m_attached.end(), id);
}

void AddReactorData(const host::DbObject& object, KxReactorCallback callback)
{
    if (CKXEntityReactor* reactor = EntityReactor())
        AddEntry(*reactor, KeyOf(object), callback);
}

void RemapReactorData(host::ObjectId oldId, host::ObjectId newId, KxReactorCallback callback)
{
    CKXEntityReactor* reactor = EntityReactor();
    if (reactor == nullptr)
        return;
    const auto oldKey = KeyOf(oldId, true);
    auto newKey = KeyOf(newId, false);
    if (!oldKey || !newKey)
        return;
    auto& entries = reactor->entries;
    KxReactorData* from = reactor->FindEntry(oldKey->handle, oldKey->database);
    if (from == nullptr) {
        AddEntry(*reactor, std::move(*newKey), callback);
        return;
    }
    KxReactorData* into = reactor->FindEntry(newKey->handle, newKey->database);
    if (into == from)
        return;
    if (into == nullptr) {
        from->handle = std::move(newKey->handle);
        from->database = newKey->database;
        return;
    }
    // The new object is watched already: one handle keeps one entry, or the moved callbacks
    // would sit in a second entry that dispatch never reaches.
    for (std::size_t i = 0; i < from->callbacks.size(); ++i)
        AddCallback(*into, from->callbacks[i], from->texts[i]);
    entries.erase(entries.begin() + (from - entries.data()));
}

void AttachReactorToObject(host::DbObject& object, KxReactorCallback callback)
{
    CKXEntityReactor* reactor = EntityReactor();
    if (reactor == nullptr)
        return;
    AddEntry(*reactor, KeyOf(object), callback);
    AttachTo(*reactor, object);
}

void AttachObjectReactor(host::ObjectId id, KxReactorCallback callback)
{
    if (auto object = host::OpenForRead(id))
        AttachReactorToObject(*object, callback);
}

void MoveObjectReactor(host::ObjectId oldId, host::ObjectId newId, KxReactorCallback callback)
{
    RemapReactorData(oldId, newId, callback);
    CKXEntityReactor* reactor = EntityReactor();
    if (reactor == nullptr)
        return;
    if (auto object = host::OpenForRead(newId))
        AttachTo(*reactor, *object);
}

int FindObjectReactor(host::ObjectId id)
{
    CKXEntityReactor* reactor = EntityReactor();
    auto object = host::OpenForRead(id);
    if (reactor == nullptr || !object)
        return -1;
    return host::TransientReactorIndex(*object, reactor);
}

void RunPendingReactorWork()
{
    if (CKXEntityReactor* reactor = EntityReactor())
        reactor->RunPendingWork();
}
