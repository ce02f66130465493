// DatabaseReactor: the 3D view's reactor on one watched plan drawing. It rebuilds nothing: every
// append, un-append, re-append and erase marks the drawing changed for the 3D window's next
// redraw, and an erased block reference takes its 3D counterpart with it at once (an erased
// "_KX_3D" reference only queues its definition for purging). Main thread only.
#pragma once

#include "host/db/class_info.h"
#include "host/db/reactors.h"

namespace kx3d {

class DatabaseReactor : public host::DatabaseReactor, public host::TypedObject {
public:
    // Unattached (the class dictionary's creator makes these).
    DatabaseReactor() = default;
    // Attached to the database at once (nothing for null).
    explicit DatabaseReactor(host::Database* db);
    // Detaches from its database first.
    ~DatabaseReactor() override;
    DatabaseReactor(const DatabaseReactor&) = delete;
    DatabaseReactor& operator=(const DatabaseReactor&) = delete;

    // "DatabaseReactor", registered in the host's class dictionary on first use.
    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override { return Type(); }

    void OnObjectAppended(const host::Database& db, const host::DbObject& object) override;
    void OnObjectUnappended(const host::Database& db, const host::DbObject& object) override;
    void OnObjectReappended(const host::Database& db, const host::DbObject& object) override;
    void OnObjectErased(const host::Database& db, const host::DbObject& object,
                        bool erased) override;

    // Detaches, then watches the database (nothing more for null).
    void attachTo(host::Database* db);
    void detach();
    host::Database* attachedDatabase() const { return m_db; }
    bool isAttached() const { return m_db != nullptr; }

private:
    void MarkChanged() const;
    void RemoveModelOfErasedReference(const host::DbObject& object);

    host::Database* m_db = nullptr;  // not owned
    // An object of the database: a drawing destroyed while watched is no longer removed from.
    host::ObjectId m_probe;
};

}  // namespace kx3d
