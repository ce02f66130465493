/*
 * Finds the drawing's cable entities and looks up equipment by its mark items.
 * CollectCableEntities gives the ids, ReadMarks takes a snapshot of their marks, and FindEquipment
 * searches that snapshot, so marks written later need a new read.
 */
#include "AddIn/KXSetCableInfo/routes/cable_entities.h"

#include "AddIn/KXSetCableInfo/routes/cable_items.h"

#include "host/db/coded_value.h"
#include "host/editor/selection.h"

namespace cableinfo {

host::ObjectIdList CollectCableEntities()
{
    // Group code -3 selects by extended data; the comma makes either application name enough.
    const host::CodedList filter = {{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName set{};
    host::ObjectIdList ids;
    // No set was obtained in this case, so there is nothing to free and the list is empty.
    if (host::SelectionGet(L"_X", nullptr, nullptr, &filter, set) != host::Status::Normal)
        return ids;
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    ids.reserve(static_cast<std::size_t>(length));
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) == host::Status::Normal)
            ids.push_back(id);
    }
    (void)host::SelectionFree(set);
    return ids;
}

std::vector<MarkedEntity> ReadMarks(const host::ObjectIdList& entities)
{
    std::vector<MarkedEntity> marked;
    marked.reserve(entities.size());
    for (host::ObjectId id : entities) {
        const host::StringList items = ReadAttributeList(id);
        // Entities without marks stay in the result with empty texts, so there is one entry per
        // id, in the same order.
        marked.push_back({id, CableItemValue(items, kMarkId).value_or(L""),
                          CableItemValue(items, kNameId).value_or(L""),
                          CableItemValue(items, kSubNoId).value_or(L""),
                          CableItemValue(items, kFacilityId).value_or(L"")});
    }
    return marked;
}

host::ObjectIdList FindEquipment(const std::vector<MarkedEntity>& marked, const std::wstring& mark,
                                 const std::wstring& name, const std::wstring& subNo,
                                 const std::wstring& facility)
{
    std::vector<const MarkedEntity*> found;
    for (const MarkedEntity& entity : marked)
        if (entity.mark == mark && entity.name == name && entity.subNo == subNo)
            found.push_back(&entity);
    host::ObjectIdList ids;
    // The facility decides only between several matches: a single match is returned even from
    // another facility, while of two matches in A and B a search for A returns the first.
    for (const MarkedEntity* entity : found)
        if (found.size() < 2 || entity->facility == facility)
            ids.push_back(entity->id);
    return ids;
}

}  // namespace cableinfo
