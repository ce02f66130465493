// The block clean-up, the ByBlock restyling and the refresh of a switched part.
#include "tarvo/duct/parts/part_line_switch_style.h"

#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/common/routines/pipe_common.h"

#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/block_record.h"
#include "host/db/entity.h"
#include "host/db/color.h"
#include "host/db/open.h"

namespace tarvo::duct {

void EraseBlockMembers(host::ObjectId block)
{
    // The record is open only long enough to copy its id list and is closed before any member is
    // opened for writing, so the loop never edits members under an open block. A block that cannot
    // be opened is left as it is.
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return;
    const host::ObjectIdList members = record->EntityIds();
    record.Close();
    for (const host::ObjectId id : members) {
        // A member that cannot be opened for writing is skipped, and the rest are still erased.
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    }
}

void RestyleSwitchedPart(host::ObjectId part, const SwitchPartRecords& records,
                         bool keepCurrentLayer)
{
    // A raw pointer is used instead of a scoped handle because the open object is handed over to
    // the restyler, which closes it.
    host::DbObject* object = nullptr;
    if (host::OpenObject(object, part, host::OpenMode::Write) != host::Status::Ok)
        return;
    // The restylers close the reference themselves, also when it is no block reference.
    host::Entity* reference = host::Cast<host::Entity>(object);
    // No restyler is reached on this path, so the object has to be closed here or it would stay
    // open for writing.
    if (reference == nullptr) {
        (void)object->Close();
        return;
    }
    constexpr int kByBlockWeight = static_cast<int>(host::LineWeight::ByBlock);
    // Both calls take the same arguments; the flag only chooses which restyler runs.
    if (keepCurrentLayer)
        (void)RootComn_SetRootPartsElement(reference, records.layer.c_str(), L"ByBlock",
                                           kByBlockWeight, 0, 0);
    else
        (void)RootComn_SetRootPartsElement2(reference, records.layer.c_str(), L"ByBlock",
                                            kByBlockWeight, 0, 0);
}

void RefreshSwitchedPart(host::ObjectId part)
{
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::duct
