// One object of a lump move (parts moved together with their routes): its record in the move's
// singly linked list, with the preview that the drag shows in its place. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/db/entity.h"
#include "host/geom/matrix.h"

namespace tarvo::equipment {

struct LumpMoveItem {
    // The object; after a piece was stretched in place, the duplicate left at the old place.
    host::ObjectId objectId;
    int routeKind = -1;  // KX_LINK field 0; -1 without a record
    int partClass = -1;  // GetPartClassByName
    // A clone of the object outside the database, owned by the drag that shows it; null when
    // cloning failed or no drag runs.
    host::Entity* preview = nullptr;
    // Block references: a translation by (position - base point); other entities: the
    // translation applied to the preview so far.
    host::Matrix3d placement;
    bool done = false;
    host::ObjectId resultId;  // what stands for the item after the commit
    bool eraseAtEnd = false;
    LumpMoveItem* first = nullptr;
    LumpMoveItem* next = nullptr;
    bool isDimension = false;
    bool linked = false;  // the dimension measures a route piece of the list
    LumpMoveItem* linkedItem = nullptr;
    double linkedLength = 0;  // that piece's length before the move

    LumpMoveItem();
    ~LumpMoveItem();
    LumpMoveItem(const LumpMoveItem&) = delete;
    LumpMoveItem& operator=(const LumpMoveItem&) = delete;

    // Walks the list from its first item; the first item holding id, or false.
    bool FindItem(host::ObjectId id, LumpMoveItem** found = nullptr) const;
};

// The move list: owns its items, keeps them in order and their first/next links current.
class LumpMoveList {
public:
    LumpMoveList() = default;
    ~LumpMoveList() { Clear(); }
    LumpMoveList(const LumpMoveList&) = delete;
    LumpMoveList& operator=(const LumpMoveList&) = delete;

    // Appends a new item for id and returns it.
    LumpMoveItem& Append(host::ObjectId id);
    LumpMoveItem* First() const { return m_first; }
    bool Empty() const { return m_first == nullptr; }
    void Clear();

private:
    LumpMoveItem* m_first = nullptr;
    LumpMoveItem* m_last = nullptr;
};

}  // namespace tarvo::equipment
