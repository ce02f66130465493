// Adding part references and the part name of a block reference (KX_ELEMENT on its block).
#include "hostutil/xdata_core.h"
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_names.h"
#include "kxcomn/data/part_placing.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/xdata_groups.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"

#include <cwchar>

namespace kxcomn::detail {

// The result tells a recorded part name from none. On false PartNameOf falls back to the block's
// own name and KxComn_RenBlockName renames the block itself, so false must keep meaning that no
// name was read.
bool RecordedPartName(const host::DbObject& block, std::wstring& name)
{
    // Read where it lies: every classification of a part asks for its name.
    bool found = false;
    host::VisitXDataGroups(block, kKxElementApp, [&](const host::XDataGroupRef& group) {
        found = group.code == 1000 && group.TextInto(name);
        return found;
    });
    return found;
}

bool WritePartName(host::DbObject& block, const std::wstring& name)
{
    // Extended data belongs to an application name registered in the drawing, so registration
    // comes before SetXData. A block that is in no database yet skips this step.
    if (host::Database* db = block.GetDatabase())
        host::RegisterApp(*db, kKxElementApp);
    // The 1001 group naming the application heads the list; the 1000 group after it carries the
    // text that RecordedPartName looks for.
    host::CodedList data{{1001, std::wstring(kKxElementApp)}, {1000, name}};
    return block.SetXData(data) == host::Status::Ok;
}

void RefreshGraphics()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    // Queued first, then flushed, then shown. Without a current document there is no view to
    // refresh and the function has already returned.
    document->QueueGraphicsFlush();
    document->FlushGraphics();
    host::UpdateDisplay();
}

}  // namespace kxcomn::detail

namespace kxcomn {

std::wstring PartNameOf(const host::Entity* entity)
{
    const auto* reference = host::Cast<host::BlockReference>(entity);
    if (reference == nullptr)
        return {};
    // The recorded name comes first because RecordPartName replaces the block's own name with an
    // anonymous one. A block named "*U12" with the record "ELBOW" gives "ELBOW"; a block "ELBOW"
    // without a record gives "ELBOW" as well.
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())) {
        std::wstring name;
        if (!detail::RecordedPartName(*block, name))
            name = block->Name();
        return name;
    }
    return reference->BlockName();
}

std::wstring PartNameOf(host::ObjectId id)
{
    // The openErased setting applies to the entity itself. The overload above opens the block
    // behind it without that setting.
    auto entity = host::OpenForRead<host::Entity>(id, detail::PartBlocks().openErased);
    return entity ? PartNameOf(entity.get()) : std::wstring();
}

}  // namespace kxcomn

namespace {

using namespace kxcomn::detail;

// Characters a caller's name buffer must hold, the terminating zero included. The exported
// functions receive no length, so this size is part of their contract.
constexpr std::size_t kPartNameChars = 260;

void CopyName(wchar_t* out, const std::wstring& name)
{
    // A longer name is cut: of 300 characters the first 259 are copied and the zero goes to index
    // 259.
    const std::size_t n = std::min(name.size(), kPartNameChars - 1);
    std::wmemcpy(out, name.data(), n);
    out[n] = L'\0';
}

// Makes the reference's block anonymous, keeping its former name as the part name. A block that
// already records a part name keeps it (another reference of the same part).
void RecordPartName(host::ObjectId referenceId)
{
    // Just the block's id leaves the scope below, so the reference is closed again before its
    // block is opened for write.
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(referenceId);
        if (!reference)
            return;
        blockId = reference->BlockRecordId();
    }
    if (blockId.IsNull())
        return;
    std::wstring partName;
    bool recorded = false;
    {
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            return;
        host::Database* db = block->GetDatabase();
        std::wstring existing;
        recorded = RecordedPartName(*block, existing);
        // Taken before SetName replaces it; this is the last place where the former name can be
        // read.
        partName = block->Name();
        // A second reference to a block already handled ends here. A block with a record but an
        // ordinary name goes on, is made anonymous and keeps its record.
        if (recorded && block->IsAnonymous())
            return;
        // The rename stays out of undo recording. The former state is put back rather than simply
        // switched on, so a caller that had recording off still has it off afterwards.
        const bool undo = db != nullptr && db->IsUndoRecording();
        if (db != nullptr)
            db->SetUndoRecording(false);
        block->SetName(L"*U");
        if (db != nullptr)
            db->SetUndoRecording(undo);
        if (recorded)
            return;
        // With display updates off the record is written on the block while it is still open.
        // Otherwise the block is closed at the end of this scope and the record is written through
        // its id.
        if (gblComn_acedUpdateDisplay == 0) {
            WritePartName(*block, partName);
            return;
        }
    }
    const host::StringList strings{partName};
    (void)hostutil::WriteXDataStrings(blockId, kKxElementApp, strings);
}

}  // namespace

namespace kxcomn {

namespace {

// Appends held to model space; held is null once the drawing has it and keeps it otherwise.
int AppendToModelSpace(std::unique_ptr<host::Entity>& held, host::ObjectId& added)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
    if (!table)
        return -1;
    auto model = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!model)
        return -2;
    auto result = model->AppendEntityOrKeep(held);
    // -3 means the entity was refused and is still in held. -1 with held empty means the append
    // failed after the entity was taken; AddPartEntity goes by held and counts that as placed.
    if (!result)
        return held != nullptr ? -3 : -1;
    added = *result;
    return 0;
}

// What every placed part gets: its part name, its place in the collecting array, the screen.
void FinishPlacing(host::ObjectId added)
{
    // The name is recorded before the refresh, so the screen is updated with the block already
    // renamed.
    RecordPartName(added);
    if (PartBlocks().collecting != nullptr)
        PartBlocks().collecting->push_back(added);
    if (gblComn_acedUpdateDisplay != 0)
        RefreshGraphics();
}

}  // namespace

// Ownership follows the result: on 0 the drawing owns the entity, on any other value the caller
// still does. What held contains at the end decides this, not the status of the append, and added
// is meaningful on 0 alone.
int AddPartEntity(host::Entity* entity, host::ObjectId& added)
{
    if (entity == nullptr)
        return -1;
    std::unique_ptr<host::Entity> held(entity);
    // held lives outside the guarded call, so it still shows who owns the entity after an
    // exception.
    const int status = host::Guarded(-1, [&] { return AppendToModelSpace(held, added); });
    if (held != nullptr) {
        // Never offered, refused, or thrown out before the drawing took it: the caller's still.
        (void)held.release();
        // A status of 0 with the entity still in held becomes -1, because 0 would tell the caller
        // that the drawing owns it.
        return status != 0 ? status : -1;
    }
    // The drawing has it, even when something threw after it took it: it is placed.
    if (status != 0)
        added = entity->Id();
    // Placed: a failure in what follows must not make the caller free what the drawing owns.
    host::Guarded(0, [&] {
        FinishPlacing(added);
        return 0;
    });
    return 0;
}

}  // namespace kxcomn

extern "C" {

int KxComn_addEntity(host::Entity* entity, host::ObjectId* id)
{
    // A null entity gives -3 here, the same value as a refused append, while AddPartEntity itself
    // would give -1.
    if (entity == nullptr)
        return -3;
    host::ObjectId added;
    const int status = kxcomn::AddPartEntity(entity, added);
    if (status == 0 && id != nullptr)
        *id = added;
    return status;
}

int KxComn_GetEntityByBlockName(const host::Entity* entity, wchar_t* partName)
{
    if (partName == nullptr)
        return 1;
    // Emptied before the entity is looked at, so the caller finds a terminated string even when
    // the result is 1.
    partName[0] = L'\0';
    if (host::Cast<host::BlockReference>(entity) == nullptr)
        return 1;
    return host::Guarded(1, [&] {
        CopyName(partName, kxcomn::PartNameOf(entity));
        return 0;
    });
}

int KxComn_GetIDByBlockName(host::ObjectId id, wchar_t* partName)
{
    if (partName == nullptr)
        return 1;
    partName[0] = L'\0';
    return host::Guarded(1, [&] {
        // Opened here rather than through PartNameOf(id), whose empty string could not tell an
        // object that is no reference (result 1) from a reference with an empty name (result 0).
        auto entity = host::OpenForRead<host::Entity>(id, PartBlocks().openErased);
        if (!entity || host::Cast<host::BlockReference>(entity.get()) == nullptr)
            return 1;
        CopyName(partName, kxcomn::PartNameOf(entity.get()));
        return 0;
    });
}

// Returns the first reference in model-space order whose part name matches, case ignored. The
// result is -4 both when nothing matches and when an exception is thrown; id is written on a match
// alone.
int KxComn_IsBlockRefEntity(const wchar_t* partName, host::ObjectId* id)
{
    return host::Guarded(-4, [&]() -> int {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr || partName == nullptr)
            return -1;
        host::ObjectIdList ids;
        {
            auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
            if (!table)
                return -1;
            auto model = host::OpenForRead<host::BlockRecord>(db->ModelSpaceId());
            if (!model)
                return -2;
            // The ids are copied out so that the table and model space are closed before the
            // entities are opened one by one.
            ids = model->EntityIds();
        }
        for (const auto& entityId : ids) {
            auto entity = host::OpenForRead<host::Entity>(entityId);
            if (entity && host::Cast<host::BlockReference>(entity.get()) != nullptr &&
                host::EqualCaseless(kxcomn::PartNameOf(entity.get()), partName)) {
                if (id != nullptr)
                    *id = entityId;
                return 0;
            }
        }
        return -4;
    });
}

// oldName is looked up in the block table, so for a part made anonymous it is the anonymous name,
// not the part name. Results: 1 no drawing or block table, 2 a null name or no such block, 3 the
// change failed.
int KxComn_RenBlockName(const wchar_t* oldName, const wchar_t* newName)
{
    return host::Guarded(3, [&]() -> int {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return 1;
        if (oldName == nullptr || newName == nullptr)
            return 2;
        host::ObjectId blockId;
        {
            auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
            if (!table)
                return 1;
            auto found = table->GetId(oldName);
            if (!found)
                return 2;
            blockId = *found;
        }
        auto block = host::OpenForWrite<host::BlockRecord>(blockId);
        if (!block)
            return 2;
        std::wstring recorded;
        // A block with a record keeps its table name and gets a new record. Renaming "*U12",
        // recorded as "ELBOW", to "TEE" leaves the block "*U12", and PartNameOf then gives "TEE".
        if (!RecordedPartName(*block, recorded))
            return block->SetName(newName) == host::Status::Ok ? 0 : 3;
        return WritePartName(*block, newName) ? 0 : 3;
    });
}

}  // extern "C"
