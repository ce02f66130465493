// The lump move's list of moved objects.
#include "tarvo/equipment/tools/routemove/lump_move_item.h"

namespace tarvo::equipment {

// Keeps the moved objects in a singly linked list of heap items, whose addresses stay valid until
// Clear, so items may point at one another.
LumpMoveItem::LumpMoveItem() = default;
LumpMoveItem::~LumpMoveItem() = default;

bool LumpMoveItem::FindItem(host::ObjectId id, LumpMoveItem** found) const
{
    // Starts at the head, not at this item, so any member can search the whole list.
    for (LumpMoveItem* item = first; item != nullptr; item = item->next) {
        if (item->objectId == id) {
            if (found != nullptr)
                *found = item;
            return true;
        }
    }
    if (found != nullptr)
        *found = nullptr;
    return false;
}

LumpMoveItem& LumpMoveList::Append(host::ObjectId id)
{
    auto* item = new LumpMoveItem();
    item->objectId = id;
    if (m_first == nullptr)
        m_first = item;
    else
        m_last->next = item;
    m_last = item;
    item->first = m_first;  // the head never changes once set
    return *item;
}

void LumpMoveList::Clear()
{
    LumpMoveItem* item = m_first;
    while (item != nullptr) {
        // Read before the delete; the preview is not freed with its item, as the drag owns it.
        LumpMoveItem* next = item->next;
        delete item;
        item = next;
    }
    m_first = nullptr;
    m_last = nullptr;
}

}  // namespace tarvo::equipment
