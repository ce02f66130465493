/*
 * Binds the external references of an imported drawing, explodes them and starts the rebuild. The
 * work is split by the host's explode command: SynchroniseImport selects the references, sets up a
 * database reactor and a command watch and sends the command, and OnImportExplodeEnded goes on
 * when it has ended. Between the two, the static SyncState carries the reactor and its database.
 * When there is nothing to explode, SynchroniseImport runs the rebuild itself. Either way a zoom
 * and a save are sent after it.
 */
#include "AddIn/KXIfc/import/sync_command.h"

#include "AddIn/KXIfc/app/main_plugin.h"
#include "AddIn/KXIfc/import/import_chain.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/rebuild_driver.h"
#include "hostutil/command_state_core.h"
#include "hostutil/commands_core.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/dxf/xref_bind.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <filesystem>
#include <memory>

namespace kxifc {

namespace sync_command_detail {

constexpr wchar_t kFrameBlock[] = L"KX_WAKU";

// The AEC objects the explode appends, in the order appended.
class AppendedAecObjects final : public host::DatabaseReactor {
public:
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        // Only AEC members are noted; the other entities the explode appends pass by. A null id is
        // refused because the ids are opened again later.
        if (!object.Id().IsNull() && host::Cast<host::AecMember>(&object) != nullptr)
            ids.push_back(object.Id());
    }
    host::ObjectIdList ids;
};

// Owns the reactor but not the database. The database is kept so that the reactor is taken off the
// one it was added to, whichever is current by then.
struct SyncState {
    std::unique_ptr<AppendedAecObjects> reactor;
    host::Database* db = nullptr;
};

SyncState& Sync()
{
    static SyncState state;
    return state;
}

struct NotedReference {
    std::wstring name;
    std::wstring path;
};

// One entry for each reference, not each block: a file referenced twice is noted twice.
std::vector<NotedReference> NoteReferences(host::Database& db)
{
    std::vector<NotedReference> noted;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return noted;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (block && block->IsFromExternalReference())
            noted.push_back({block->Name(), block->PathName()});
    }
    return noted;
}

// Takes the model-space references to any block but the frame, whether or not the block came from
// an external file.
host::ObjectIdList ReferencesToExplode(host::Database& db)
{
    host::ObjectIdList ids;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return ids;
    for (const host::ObjectId id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (block && !host::EqualCaseless(block->Name(), kFrameBlock))
            ids.push_back(id);
    }
    return ids;
}

}  // namespace sync_command_detail

// The first matching property decides, even when it yields nothing. A value "x,cgrycode,ab12,y" is
// upper-cased, cut to "CGRYCODE,AB12,Y" and split, giving "AB12". A matching set without such a
// property lets the search go on to the next set.
std::wstring CategoryCodeOf(const host::ObjectId& id)
{
    auto member = host::OpenForRead<host::AecMember>(id);
    if (!member)
        return {};
    // the first CGRYCODE property of the BE-Bridge equipment set: its value
    // "...CGRYCODE,<code>,..."
    for (const host::AecPropertySet& set : member->PropertySets()) {
        if (host::ToUpperAscii(set.name).find(L"PSET_BE-BRIDGE_EQUIPMENTDATA") ==
            std::wstring::npos)
            continue;
        for (const host::AecProperty& property : set.properties) {
            if (host::ToUpperAscii(property.name).find(L"CGRYCODE") == std::wstring::npos)
                continue;
            const std::wstring value = host::ToUpperAscii(property.value);
            const std::size_t at = value.find(L"CGRYCODE");
            if (at == std::wstring::npos)
                return {};
            const host::StringList fields = host::Split(value.substr(at), L",");
            return fields.size() > 1 ? fields[1] : std::wstring();
        }
    }
    return {};
}

void SynchroniseImport()
{
    using namespace sync_command_detail;
    using MakeFrameFn = void (*)();
    if (const auto makeFrame = MainPlugInExport<MakeFrameFn>("KXAddinMakeWaku"))
        makeFrame();
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    const std::vector<NotedReference> noted = NoteReferences(*db);
    // the files are found before the bind, while the blocks are still references
    std::vector<std::filesystem::path> files;
    for (const NotedReference& reference : noted)
        if (auto file = host::FindXrefFile(reference.path, db->FileName()))
            files.push_back(*file);
    host::ObjectIdList selection;
    if (!noted.empty()) {
        (void)host::dxf::BindXrefs(*db);  // one that fails stays a reference
        // Collected after the bind, so that the selection reflects the blocks as the bind left
        // them.
        selection = ReferencesToExplode(*db);
    }
    if (!selection.empty()) {
        host::Document* doc = host::DocumentManager::Get().Of(*db);
        if (doc != nullptr)
            doc->SetPickFirst(selection);
        SyncState& sync = Sync();
        if (!sync.reactor)
            sync.reactor = std::make_unique<AppendedAecObjects>();
        // Ids from an earlier run must not be taken for objects of this explode.
        sync.reactor->ids.clear();
        sync.db = db;
        // The reactor and the command watch must both be in place before the command is sent, or
        // appended objects and the command's end could be missed.
        db->AddReactor(sync.reactor.get());
        hostutil::CommandContinuations continuations;
        continuations.normalEnd = OnImportExplodeEnded;
        hostutil::BeginCommandWatch(L"explode", continuations);
        (void)hostutil::SendCommandLine(L"explode", false, false, true);
    } else {
        // Null lists keep the category step from running, as no AEC object was exploded.
        RunImportRebuild(nullptr, nullptr);
        (void)hostutil::SendCommandLine(L"zoom e qsave", true, false, true);
    }
    if (ImportChain().syncSent) {
        // Cleared at once, so that a later start by hand does not delete files.
        ImportChain().syncSent = false;
        for (const std::filesystem::path& file : files) {
            // The error code form does not throw; a file listed twice is simply no longer there
            // the second time.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
}

void OnImportExplodeEnded()
{
    using namespace sync_command_detail;
    hostutil::EndCommandWatch();
    SyncState& sync = Sync();
    host::ObjectIdList ids;
    std::vector<std::wstring> codes;
    if (sync.reactor) {
        // Codes are read before the rebuild, which erases the exploded objects. An id and its code
        // are pushed together, so the two lists stay equally long as CategoryStepRuns demands.
        for (const host::ObjectId id : sync.reactor->ids) {
            const std::wstring code = CategoryCodeOf(id);
            if (code.empty()) {
                // stays an AEC object no rebuild takes: marked for the designer to check
                ImportLists().markList.push_back(id);
                continue;
            }
            ids.push_back(id);
            codes.push_back(code);
        }
        // Taken off before the reset below destroys it; otherwise the database would keep a
        // pointer to a reactor that is gone.
        if (sync.db != nullptr)
            sync.db->RemoveReactor(sync.reactor.get());
        sync.reactor.reset();
        sync.db = nullptr;
    }
    RunImportRebuild(&ids, &codes);
    (void)hostutil::SendCommandLine(L"zoom e qsave", true, false, true);
}

}  // namespace kxifc
