/*
 * Runs a filtered selection, copies the chosen ids out of the selection set and passes them to
 * DeleteCableItems, which strips the listed items from each entity.
 */
#include "AddIn/KXSetCableInfo/check/delete_cable_att.h"

#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/routes/cable_items.h"

#include "host/db/coded_value.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"

namespace cableinfo {

namespace {

constexpr const wchar_t* kDeletedIds[] = {L"CB03", L"CB04", L"CB05", L"CB06", L"CB07", L"CB08"};

}  // namespace

void DeleteCableItems(const host::ObjectIdList& entities)
{
    for (host::ObjectId entity : entities)
        RemoveCableAttributes(entity, kDeletedIds);
}

void KX_DeleteCableAtt()
{
    // Code -3 filters on extended data, and the comma lets an entity through that carries either
    // application name.
    const host::CodedList filter = {{-3, std::wstring(L"KX_LINK,KX_ATTR")}};
    host::SelectionSetName set{};
    if (host::SelectionGet(L"", nullptr, nullptr, &filter, set) != host::Status::Normal)
        return;
    std::int32_t length = 0;
    (void)host::SelectionLength(set, length);
    // The ids are gathered first so that the set is freed before an entity is changed; a member
    // that cannot be read is skipped.
    host::ObjectIdList chosen;
    for (std::int32_t i = 0; i < length; ++i) {
        host::ObjectId id;
        if (host::SelectionMember(set, i, id) == host::Status::Normal)
            chosen.push_back(id);
    }
    (void)host::SelectionFree(set);
    DeleteCableItems(chosen);
    host::Print(CableText(text::kCableDataRemoved));
}

}  // namespace cableinfo
