/*
 * Keeps the state the 3D model commands share and turns a list of plan part handles into 3D
 * blocks. The tracked definitions, the run state and the view hooks are function-local statics, so
 * they last from one command to the next until ResetModelRuns empties them. Handles usually come
 * from Select2dParts; Rebuild3dParts thins the same list step by step, builds what is left and
 * hands it back for the floor and elevation links. Purge3dBlocks works only on definitions that
 * Track3dBlock has been given.
 */
#include "AddIn/kx3dview/commands/model_runs.h"

#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/main_plugin.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/build/part_builder.h"
#include "AddIn/kx3dview/connect/connection_pass.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/convert/stacked_parts.h"
#include "AddIn/kx3dview/links/floor_links.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/parts/pass_reads.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/summary_info.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace kx3d {

namespace {

host::ObjectIdList& TrackedBlocks()
{
    static host::ObjectIdList tracked;
    return tracked;
}

// Keeps each handle once. The rebuild walks from the last handle: in a plain insert without the
// separate 3D document a part's last copy (walked first) builds it and the others only load and
// convert it again to find its block built; with that document open, or in the insulation and
// interference passes, each copy builds it anew, so the first copy decides. The kept copy is the
// deciding one, at its place.
void KeepOneOfEachHandle(host::StringList& handles, bool keepFirst)
{
    std::unordered_set<std::wstring_view> seen;
    seen.reserve(handles.size());
    std::vector<bool> keep(handles.size());
    const std::size_t count = handles.size();
    for (std::size_t step = 0; step < count; ++step) {
        // For the handles A, B, A, keeping the first copy walks 0, 1, 2 and leaves A, B; keeping
        // the last walks 2, 1, 0 and leaves B, A.
        const std::size_t i = keepFirst ? step : count - 1 - step;
        keep[i] = seen.insert(handles[i]).second;
    }
    // The set holds views into the strings of handles, so it is emptied before those strings are
    // moved.
    seen.clear();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (keep[i]) {
            // A string already in its place is not moved onto itself, which could lose its text.
            if (kept != i)
                handles[kept] = std::move(handles[i]);
            ++kept;
        }
    handles.resize(kept);
}

}  // namespace

host::Database* CurrentModelDatabase()
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return nullptr;
    host::Database& db = doc->GetDatabase();
    if (db.GetSummaryInfo().revisionNumber == LoadText(res::kSectionDrawing))
        return nullptr;
    return &db;
}

bool Select2dParts(host::StringList& handles, const wchar_t* mode)
{
    handles.clear();
    const host::CodedList filter{{0, std::wstring(L"INSERT")}};
    auto selected = host::SelectionSet::Select(mode != nullptr ? mode : L"", &filter);
    if (!selected) {
        if (selected.status() == host::Status::Cancel)
            return false;
        selected = host::SelectionSet::Select(L"A", &filter);
        if (!selected)
            return false;
    }
    for (const host::ObjectId& id : selected->Ids()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const std::wstring name = reference->BlockName();
        // A block named *U12 passes; _KX_3D1A2F and an ordinary named block do not.
        if (name.find(L"_KX_3D") != std::wstring::npos || name.find(L"*U") == std::wstring::npos)
            continue;
        const std::wstring handle = reference->GetHandle().ToText();
        if (!handle.empty())
            handles.push_back(handle);
    }
    return !handles.empty();
}

void Track3dBlock(host::ObjectId block)
{
    host::ObjectIdList& tracked = TrackedBlocks();
    // Each id is kept once, so a purge meets a definition a single time and dropping it leaves no
    // second entry.
    if (std::find(tracked.begin(), tracked.end(), block) == tracked.end())
        tracked.push_back(block);
}

void Purge3dBlocks()
{
    host::ObjectIdList& tracked = TrackedBlocks();
    host::Document* doc = host::DocumentManager::Get().Current();
    const host::Database* current = doc != nullptr ? &doc->GetDatabase() : nullptr;
    // Walking from the end means that removing entry i does not shift the entries still to be
    // visited.
    for (std::size_t i = tracked.size(); i-- > 0;) {
        const host::ObjectId id = tracked[i];
        auto record = host::OpenForRead<host::DbObject>(id);
        if (!record) {
            tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // This open only tells whether the id is still alive; it is closed so that the write open
        // below does not meet it.
        record.Close();
        if (id.GetDatabase() != current)
            continue;
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        // The id is dropped only when the erase succeeds. A definition that is still in use or
        // refuses to be erased stays tracked for the next purge.
        if (block && block->ReferenceCount() == 0 && block->Erase() == host::Status::Ok)
            tracked.erase(tracked.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void Forget3dBlocks(const host::Database& db)
{
    host::ObjectIdList& tracked = TrackedBlocks();
    std::erase_if(tracked, [&](const host::ObjectId& id) {
        return id.GetDatabase() == &db || !host::OpenForRead<host::DbObject>(id);
    });
}

const host::ObjectIdList& Tracked3dBlocks()
{
    return TrackedBlocks();
}

ModelRunState& ModelRuns()
{
    static ModelRunState state;
    return state;
}

ModelViewHooks& ModelViews()
{
    static ModelViewHooks hooks;
    return hooks;
}

bool LinksInsideRebuild()
{
    const auto option = ConfigData(L"ｵﾌﾟｼｮﾝ", L"3D");
    return option && option->find(L",EX") != std::wstring::npos;
}

int Rebuild3dParts(host::Database& db, host::StringList& handles)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // An optional is used so that the lock can be released part of the way through the function,
    // before the links are made.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    // The callback gets the list itself, before duplicates, stacked copies or finished parts are
    // taken out.
    if (ChangeCallback callback = ReactorSlot())
        callback(0, &handles);
    KeepOneOfEachHandle(handles, OpenSeparate3dDocument() != nullptr ||
                                     ModeState().conversionMode != 0);
    LeaveOutStackedCopies(db, handles);
    Purge3dBlocks();
    // The conversions read the same neighbours again and again within the pass.
    const PartReadPass pass;
    C3dPartContext context(&db);
    for (std::size_t i = handles.size(); i-- > 0;)
        if (Has3dBlock(context, handles[i]))
            handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(i));

    ModelViewHooks& views = ModelViews();
    const bool framed = views.hasFrame && views.hasFrame(db);
    // The context is captured by reference and lastResult belongs to the latest build, so this
    // must be called straight after a Build3dPart that succeeded.
    const auto shown = [&] {
        if (framed && views.addObject && !context.lastResult.IsNull())
            views.addObject(db, context.lastResult);
    };
    std::vector<Ckx2dparts> records;
    std::vector<bool> xmlParts;
    int built = 0;
    for (std::size_t i = handles.size(); i-- > 0;) {
        Ckx2dparts part(&db, handles[i]);
        if (!part.load() || !part.dispatch()) {
            // Taken out of the caller's list as well, so that the links made later see only parts
            // with a usable record.
            handles.erase(handles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!part.builtFromXml && Build3dPart(context, part)) {
            ++built;
            shown();
        }
        // The records end up in the reverse order of the handles: A, B, C gives C, B, A. They are
        // all kept, those defined in XML too, because the connection pass needs every part of the
        // run.
        records.push_back(std::move(part));
    }
    // Parts defined in XML are built after the others (their definitions read in one go).
    for (Ckx2dparts& part : records) {
        if (part.builtFromXml && Build3dPart(context, part)) {
            ++built;
            shown();
        }
    }
    (void)connectionPass(context, records);
    // The flush waits for the connection pass, so pieces that were fitted and built again are
    // shown in their final form.
    if (ModeState().flush && doc != nullptr) {
        doc->FlushGraphics();
        host::UpdateDisplay();
    }
    if (framed && views.refreshModel)
        views.refreshModel(db);
    // The links below run without this lock, as they do when InsertRun makes them after the
    // rebuild.
    lock.reset();
    if (LinksInsideRebuild()) {
        LinkFloors(handles);
        LinkElevations(handles);
    }
    // Rebuilds by the connection pass do not add to this number.
    return built;
}

void ResetModelRuns()
{
    TrackedBlocks().clear();
    ModelRuns() = ModelRunState();
    // The hooks are emptied too, so the windows have to fill them again before they are told of
    // new parts.
    ModelViews() = ModelViewHooks();
}

}  // namespace kx3d
