/*
 * Wraps the exports of a module that may be absent: each wrapper finds its function by name
 * through one shared handle and gives an empty or false answer when it is not there.
 * SelectRowModule sets the handle from a table row, and the nested-pick calls fill it when it is
 * still empty. The other wrappers take the handle as it stands, so one of those steps has to come
 * first.
 */
#include "AddIn/shared/custom_object_api.h"

#include "kxcomn/data/tables.h"

#include "host/base/text.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"

#include <cstdint>

namespace kxaddin {

namespace {

// The functions as the module exports them.
using KindFn = int (*)(host::ObjectId, std::int32_t*, std::int32_t*);
using RoomNameFn = int (*)(host::ObjectId, std::wstring*);
using DivisionLineFn = int (*)(host::ObjectId, int, std::vector<host::Entity*>*);
using CeilingLevelFn = int (*)(host::ObjectId, double*, void*);
using InsideCurveFn = bool (*)(const host::Polyline*, host::Point3d);
using AppendAttributesFn = int (*)(host::ObjectId, const wchar_t*, const std::vector<std::wstring>*);
using NestedPickFn = int (*)(host::ObjectId*, host::ObjectId);

constexpr int kOutlineKind = 3;
constexpr wchar_t kKindRow[] = L"GKD";

// Looks the name up again at each call, so a changed handle counts from the next call on. Fn must
// match the export's real signature, which a lookup by name cannot check.
template <class Fn>
Fn RoomModuleFunction(const char* name)
{
    const host::ModuleHandle module = CustomObjectModule();
    return module ? host::FindExportAs<Fn>(module, name) : nullptr;
}

}  // namespace

host::ModuleHandle& CustomObjectModule()
{
    static host::ModuleHandle module;
    return module;
}

// Afterwards the nested-pick calls look the module up again, while the other wrappers answer empty
// until something sets the handle.
void ResetCustomObjectModule()
{
    CustomObjectModule() = {};
}

std::wstring ProxyTablePath(const std::wstring& systemFolder, const std::wstring& proxyFile)
{
    if (systemFolder.empty() || proxyFile.empty())
        return {};
    // The separator is always added: C:\Sys and proxy.txt give C:\Sys\proxy.txt, and a folder
    // already ending in a backslash would get two.
    return systemFolder + L"\\" + proxyFile;
}

std::optional<std::vector<ProxyKindRow>> ReadProxyKindRows(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    if (KxComn_findFile(path.c_str()) == 0)
        return std::nullopt;
    std::vector<host::StringList*> rows;
    (void)KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0);
    // A row GKD|a.dbx|fn gives module a.dbx and function fn; columns past the third are ignored. A
    // table found but without such rows gives an empty list, not nullopt.
    std::vector<ProxyKindRow> kindRows;
    for (const host::StringList* row : rows)
        if (row != nullptr && row->size() >= 3 && (*row)[0] == kKindRow)
            kindRows.push_back({(*row)[1], host::ToUtf8((*row)[2])});
    // Only now, since the loop copies its strings out of these rows.
    KxComn_RemoveAllFree(rows);
    return kindRows;
}

bool SelectRowModule(const ProxyKindRow& row)
{
    // Replaces the handle even when the lookup finds nothing, so the later room calls follow this
    // row too.
    CustomObjectModule() = host::FindLoadedModule(row.module);
    return RoomModuleFunction<KindFn>(row.kindFunction.c_str()) != nullptr;
}

BoundRoomKind BindRowKind(const ProxyKindRow& row)
{
    if (!SelectRowModule(row))
        return {};
    // Held as void* because KindFn is known only in this file; IsRoom casts it back to the same
    // type. The pointer stays bound to this row's module even if another row is selected later.
    return {reinterpret_cast<void*>(RoomModuleFunction<KindFn>(row.kindFunction.c_str()))};
}

bool BoundRoomKind::IsRoom(host::ObjectId id) const
{
    if (function == nullptr)
        return false;
    std::int32_t kind = 0, value = 0;
    // Answer 0 with kind 5 is a room; answer 0 with kind 3, or a non-zero answer, is not. The
    // second output is only there for the signature.
    return reinterpret_cast<KindFn>(function)(id, &kind, &value) == 0 && kind == kRoomObjectKind;
}

bool RowSaysRoom(const ProxyKindRow& row, host::ObjectId id)
{
    return BindRowKind(row).IsRoom(id);
}

bool ModuleReviewNestedPick(host::ObjectId picked, host::ObjectId container)
{
    // A handle already set is kept, even one that came from a table row.
    if (!CustomObjectModule())
        CustomObjectModule() = host::FindLoadedModule(kCustomObjectModule);
    const auto review = RoomModuleFunction<NestedPickFn>("customObjApi_kkRevit");
    if (review == nullptr)
        return false;
    // The module may put another id in place; the pick goes on with its own.
    host::ObjectId handedOver = picked;
    (void)review(&handedOver, container);
    return true;
}

std::optional<host::ObjectId> ModuleRoomOfNestedPick(host::ObjectId picked,
                                                     host::ObjectId container)
{
    if (!CustomObjectModule())
        CustomObjectModule() = host::FindLoadedModule(kCustomObjectModule);
    const auto review = RoomModuleFunction<NestedPickFn>("customObjApi_kkRevit");
    if (review == nullptr)
        return std::nullopt;
    host::ObjectId room = picked;
    // Here 0 means no room, whereas 0 is success for the name, outline and ceiling calls. On
    // another answer, an id the module left alone comes back as picked.
    if (review(&room, container) == 0)
        return std::nullopt;
    return room;
}

bool ModuleHasRoomName()
{
    return RoomModuleFunction<RoomNameFn>("customObjApi_GetRoomName") != nullptr;
}

std::optional<std::wstring> ModuleRoomName(host::ObjectId id)
{
    const auto roomName = RoomModuleFunction<RoomNameFn>("customObjApi_GetRoomName");
    std::wstring name;
    if (roomName == nullptr || roomName(id, &name) != 0)
        return std::nullopt;
    return name;
}

std::unique_ptr<host::Polyline> ModuleRoomOutline(host::ObjectId id)
{
    const auto divisionLine = RoomModuleFunction<DivisionLineFn>("customObjApi_GetDivisionLine");
    std::vector<host::Entity*> lines;
    if (divisionLine == nullptr || divisionLine(id, kOutlineKind, &lines) != 0 || lines.empty())
        return nullptr;
    // Every entry is the caller's; only entry 0 is used.
    std::vector<std::unique_ptr<host::Entity>> owned(lines.begin(), lines.end());
    // Checked before the release, so an entry of another type is still deleted with the rest.
    if (host::Cast<host::Polyline>(owned.front().get()) == nullptr)
        return nullptr;
    // Only entry 0 passes to the caller; the other entries are deleted on return.
    return std::unique_ptr<host::Polyline>(static_cast<host::Polyline*>(owned.front().release()));
}

std::optional<double> ModuleCeilingLevel(host::ObjectId id)
{
    const auto ceilingLevel = RoomModuleFunction<CeilingLevelFn>("customObjApi_GetCeilingLevel");
    double level = 0;
    if (ceilingLevel == nullptr || ceilingLevel(id, &level, nullptr) != 0)
        return std::nullopt;
    return level;
}

std::optional<bool> ModuleIsInsideCurve(const host::Polyline& outline, const host::Point3d& point)
{
    const auto inside = RoomModuleFunction<InsideCurveFn>("customObjApi_isInsideCurve");
    if (inside == nullptr)
        return std::nullopt;
    // False here is a real answer, so callers must tell it from nullopt.
    return inside(&outline, point);
}

bool ModuleAppendAttributes(host::ObjectId id, const std::wstring& app,
                            const std::vector<std::wstring>& texts)
{
    const auto append = RoomModuleFunction<AppendAttributesFn>("customObjApi_appendAttributes");
    if (append == nullptr)
        return false;
    (void)append(id, app.c_str(), &texts);
    // True says only that the function was called; its own result is dropped.
    return true;
}

}  // namespace kxaddin
