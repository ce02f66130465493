// The 3D change queue: one process-wide list of reported changes, handed whole to the 3D add-ins
// named in the add-in list and emptied by every refresh.
#include "tarvo/common/change_queue_3d.h"

#include "hostutil/blocks_core.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/addin_paths.h"
#include "tarvo/common/debug_level.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_follow.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <optional>

namespace tarvo {

ChangeQueue3D& Queue3D()
{
    static ChangeQueue3D queue;
    return queue;
}

void ResetQueue3D()
{
    Queue3D() = ChangeQueue3D{};
}

namespace {

// From this debug level on, every report leaves a trace line.
constexpr int kTraceLevel = 10;

void TraceChange(host::ObjectId id, const std::wstring& blockName, int kind, int refresh)
{
    if (DebugLevel() < kTraceLevel || id.IsNull())
        return;
    host::PrintF(L"\r\nadd3DParam: Name = [%s][%s] Mode = %d Flag = %d",
                 KxceComn_GetHandleStringById(id), blockName, kind, refresh != 0 ? 1 : 0);
}

void QueueChange(host::ObjectId id, int kind, int refresh, const KX3DPartRecord& part = {})
{
    std::wstring blockName = hostutil::BlockNameOf(id).value_or(std::wstring());
    TraceChange(id, blockName, kind, refresh);
    Queue3D().gbl3DParamList.push_back(
        KX3DParam{id, std::move(blockName), kind, part.partName3D, part.vsNo, part.partType});
}

bool RefreshesNow(int refresh)
{
    return refresh != 0 && Queue3D().gbl3DSuspend == 0;
}

// Erased objects are not opened.
bool CanOpen(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::DbObject>(id));
}

// The row's module: one already in the process by that file name is shared (no reference taken);
// else the file as written, else beside the list, each loaded for the call only.
struct RowModule {
    host::ModuleHandle module;
    bool loadedHere = false;
};

std::optional<RowModule> ModuleOfRow(const std::wstring& field, const std::wstring& listFolder)
{
    if (const host::ModuleHandle shared = host::FindLoadedModule(field))
        return RowModule{shared, false};
    // A module path that would leave the host root is not looked up (the list's reader at the
    // set-up has named it); one as written only when it lies below the root.
    if (!host::StaysBelowRoot(field))
        return std::nullopt;
    for (const std::wstring& path : {field, listFolder + field}) {
        if (!host::ResolvesBelowRoot(path) || !host::PathExists(path))
            continue;
        if (auto loaded = host::LoadModule(host::NormalizePath(path)))
            return RowModule{*loaded, true};
        return std::nullopt;
    }
    return std::nullopt;
}

// Calls the refresh export of the first row of that kind (caseless), unless that row names the
// module and export of the row calledBefore (one call a refresh for both kinds); a module that
// does not load or lacks the export is passed over without a message. The row found, or null.
const host::StringList* CallFirstRowOfKind(const std::vector<host::StringList>& rows,
                                           std::wstring_view kind, const std::wstring& listFolder,
                                           const host::StringList* calledBefore = nullptr)
{
    for (const host::StringList& row : rows) {
        if (row.size() < 3 || host::CompareCaseless(row[1], kind) != 0)
            continue;
        if (calledBefore != nullptr && host::CompareCaseless(row[0], (*calledBefore)[0]) == 0 &&
            row[2] == (*calledBefore)[2])
            return &row;
        const auto module = ModuleOfRow(row[0], listFolder);
        if (!module)
            return nullptr;
        if (auto refresh =
                host::FindExportAs<KX3DRefreshFunction>(module->module, host::ToUtf8(row[2])))
            refresh(&Queue3D().gbl3DParamList);
        if (module->loadedHere)
            (void)host::UnloadModule(module->module);
        return &row;
    }
    return nullptr;
}

}  // namespace

}  // namespace tarvo

void KxceComn_Draw3D(host::ObjectId id, int kind, int refresh)
{
    tarvo::QueueChange(id, kind, refresh);
    if (tarvo::RefreshesNow(refresh))
        KxceComn_Refresh3DView();
}

void KxceComn_Draw3DPart(host::ObjectId id, int kind, int refresh, const KX3DPartRecord& part)
{
    tarvo::QueueChange(id, kind, refresh, part);
    if (tarvo::RefreshesNow(refresh))
        KxceComn_Refresh3DView();
}

void KxceComn_Draw3DList(host::ObjectIdList& ids, int kind, int refresh)
{
    for (const host::ObjectId id : ids)
        tarvo::QueueChange(id, kind, 0);
    if (tarvo::RefreshesNow(refresh))
        KxceComn_Refresh3DView();
    host::ObjectIdList().swap(ids);
}

void KxceComn_Suspend3D(int suspend, bool updateSections)
{
    tarvo::ChangeQueue3D& queue = tarvo::Queue3D();
    queue.gbl3DSuspend = suspend;
    if (suspend != 0)
        return;
    if (updateSections) {
        host::ObjectIdList ids;
        ids.reserve(queue.gbl3DParamList.size());
        for (const KX3DParam& record : queue.gbl3DParamList)
            ids.push_back(record.id);
        tarvo::UpdateLinkedSections(ids);
    }
    std::erase_if(queue.gbl3DParamList,
                  [](const KX3DParam& record) { return !tarvo::CanOpen(record.id); });
    KxceComn_Refresh3DView();
}

void KxceComn_Refresh3DView()
{
    // Read again at every refresh: nothing of the list is cached.
    if (const auto list = tarvo::SubfolderAddinList()) {
        auto rows = kxcomn::ReadTable(*list, 0, kxcomn::ColumnSelection(), L'|');
        if (rows) {
            const std::wstring folder = list->substr(0, list->find_last_of(L"\\/") + 1);
            const host::StringList* called = tarvo::CallFirstRowOfKind(*rows, L"KX3D", folder);
            (void)tarvo::CallFirstRowOfKind(*rows, L"KX3DVIEW", folder, called);
        }
    }
    // Changes nobody took are dropped, not kept for a later refresh.
    KX3DParamList().swap(tarvo::Queue3D().gbl3DParamList);
}

void KxAddInDraw3D(host::ObjectId id, int kind, int refresh) noexcept
{
    (void)host::Guarded(0, [&] {
        KxceComn_Draw3D(id, kind, refresh & 0xFF);
        return 0;
    });
}

void KxAddInDraw3Ds(host::ObjectIdList* ids, int kind, int refresh) noexcept
{
    if (ids == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        host::ObjectIdList copy = *ids;
        KxceComn_Draw3DList(copy, kind, refresh);
        host::ObjectIdList().swap(*ids);
        return 0;
    });
}
