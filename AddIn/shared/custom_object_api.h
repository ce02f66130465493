// The custom-object module's room functions (KXCustomOBJ.dbx, outside this system; the tests'
// stand-in answers for it), bound by name at each use on the add-in's handle of the module, and
// the proxy table's GKD rows that name the module and its kind function (modules are only looked
// up among the loaded ones, never loaded). A missing module or function makes each step "no
// room", never an error. One handle per add-in (the frame is compiled into each); main thread.
#pragma once

#include "host/base/modules.h"
#include "host/db/entities/polyline.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kxaddin {

inline constexpr wchar_t kCustomObjectModule[] = L"KXCustomOBJ.dbx";
inline constexpr int kRoomObjectKind = 5;

// The add-in's handle of the custom-object module (none at load).
host::ModuleHandle& CustomObjectModule();
void ResetCustomObjectModule();

// A GKD row of the proxy table: the module's file name and its kind function.
struct ProxyKindRow {
    std::wstring module;
    std::string kindFunction;
};
// The proxy table's path: the system folder, "\" and the file named by key "ﾌﾟﾛｷｼ" (both of
// section "環境設定" of the main settings); empty when either is empty.
std::wstring ProxyTablePath(const std::wstring& systemFolder, const std::wstring& proxyFile);
// The GKD rows of three columns or more, in file order; nullopt when the path is empty or the
// table cannot be read.
std::optional<std::vector<ProxyKindRow>> ReadProxyKindRows(const std::wstring& path);
// Whether the row's module, made the add-in's handle (none when not loaded), calls the object a
// room: its kind function answers 0 and kind 5.
bool RowSaysRoom(const ProxyKindRow& row, host::ObjectId id);
// Whether the row's kind function is there once its module is made the add-in's handle.
bool SelectRowModule(const ProxyKindRow& row);
// The kind function of the row's module as SelectRowModule found it, bound once for a pass over
// many objects: true for a room object. Null when the module or the function is missing.
struct BoundRoomKind {
    void* function = nullptr;
    bool IsRoom(host::ObjectId id) const;
    explicit operator bool() const { return function != nullptr; }
};
BoundRoomKind BindRowKind(const ProxyKindRow& row);

// A nested pick handed to the module's customObjApi_kkRevit before the pick is examined: the
// picked entity and its first container (or the null id). The add-in's handle is looked up by
// the module's file name when it has none yet. Nothing of the call's answer is used; false when the
// module or the function is missing.
bool ModuleReviewNestedPick(host::ObjectId picked, host::ObjectId container);
// The same call for a caller that takes its answer: the room the module makes of the pick (the
// id it may put in place), nullopt when it answers 0 or the module or the function is missing.
std::optional<host::ObjectId> ModuleRoomOfNestedPick(host::ObjectId picked,
                                                     host::ObjectId container);

// The module functions, on the add-in's handle as it is.
std::optional<std::wstring> ModuleRoomName(host::ObjectId id);
bool ModuleHasRoomName();
// Entry 0 of the room's division lines when it is a lightweight polyline (anything else is
// deleted); null otherwise.
std::unique_ptr<host::Polyline> ModuleRoomOutline(host::ObjectId id);
std::optional<double> ModuleCeilingLevel(host::ObjectId id);
// Nullopt when the module lacks customObjApi_isInsideCurve.
std::optional<bool> ModuleIsInsideCurve(const host::Polyline& outline, const host::Point3d& point);
// Writes the texts onto the entity under app; false when the module lacks the function.
bool ModuleAppendAttributes(host::ObjectId id, const std::wstring& app,
                            const std::vector<std::wstring>& texts);

}  // namespace kxaddin
