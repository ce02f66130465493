// The exports of Tarvo.arx the add-ins of this family call, as types: written here exactly as the
// main plug-in's add-in interface declares them, since an add-in includes no header of the main
// plug-in and links nothing of it (a test of the plug-in compares them with its declarations).
// The binder looks each one up by name.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/icon.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class BlockReference;
struct FontSpec;
class Entity;
}

class CBarMenuCtrl;
class CDuctView;
struct KXGroup;

// The main plug-in's menu-entry record, as its add-in interface takes it.
struct KXMenuParam {
    std::wstring caption;
    std::wstring command;
    std::int32_t id = 0;
    host::IconHandle icon = host::kNoIcon;
};

namespace kxaddin::exports {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetConfigDataFn = int (*)(const wchar_t* section, const wchar_t* key,
                                std::wstring& value) noexcept;
using AddMenuFn = void (*)(const std::vector<KXMenuParam>* items, const wchar_t* group) noexcept;
using GetFontFn = host::FontSpec* (*)() noexcept;
using GetLinkRootFn = void (*)(int partClass, host::ObjectId part,
                               host::ObjectIdList* out) noexcept;
using GetLinkRootExFn = void (*)(host::ObjectId part, host::ObjectIdList* out) noexcept;
using AutoCommParamFn = void (*)(int mode, host::ObjectId part, host::Point3d point) noexcept;
using GetAttDataFn = void (*)(host::ObjectId part, const wchar_t* attributeId,
                              std::wstring& value) noexcept;
using GetRtKindFn = void (*)(host::ObjectId part, std::wstring& name) noexcept;
using GetRootKindFn = int (*)(host::ObjectId part) noexcept;
using GetScaleFn = double (*)() noexcept;
using GetBmlevelFn = int (*)(std::wstring& level) noexcept;
using GetFLHeightFromELHeightFn = double (*)(double height) noexcept;
// The settings hand-over of the configuration add-in.
using SetConfigFn = void (*)(const wchar_t* const* items, int count) noexcept;
using SetPlusMinusFn = void (*)(int mode) noexcept;
using AddinDwgLoadFn = void (*)(int enabled) noexcept;
using ConfigKeitouFn = void (*)() noexcept;
// The dialog bar's menu control, for the status-bar tool.
using GetMenuCtrlFn = CBarMenuCtrl* (*)() noexcept;
using SetProjectFn = void (*)(const wchar_t* project) noexcept;
using GetProjectFn = int (*)(std::wstring* project) noexcept;
using UndoHideFn = int (*)(host::ObjectId part) noexcept;
using Draw3DsFn = void (*)(host::ObjectIdList* ids, int kind, int refresh) noexcept;
// A part drawing inserted as a program part: the reference is the caller's, not in the drawing.
using MakeDxfEntityFn = int (*)(host::ObjectId source, host::BlockReference** reference,
                                const wchar_t* path, const wchar_t* blockName, host::Point3d point,
                                int view, int flag) noexcept;
// The block of a parametric part built from its parameter table under the given name.
using MakePartsVariableFn = int (*)(host::ObjectId part, const wchar_t* blockName,
                                    int view) noexcept;
// The object's handle text, valid until the next handle-name call.
using GetOHandleNameFn = const wchar_t* (*)(host::ObjectId id) noexcept;
// New nozzle names "prefix-k" following the drawing's highest number of that prefix.
using DataIndexNozzleNumberFn = int (*)(const wchar_t* prefix, int count, int fillGaps,
                                        host::StringList* names) noexcept;
// A text made outside the drawing: single-line or multi-line, justified by the keypad code 1-9.
using CreateTextFn = void (*)(host::Entity** entity, host::Point3d position, const wchar_t* text,
                              double rotationRad, int justification, double height,
                              double widthFactor, bool singleLine) noexcept;
// A route piece's double-line flag: 1 double-line, 0 single-line, -1 when it cannot be read.
using IsRootSDFn = int (*)(host::ObjectId part) noexcept;
// The material table's row of a size: 0 found, 1 not found or unreadable.
using ReadMaterialFn = int (*)(host::StringList& row, const wchar_t* material,
                               const wchar_t* key) noexcept;
// The route palettes' starts: the annotation, pipe and duct views answer whether this call
// started them; the bus-duct view answers itself; the others answer nothing.
using ViewStartFn = int (*)() noexcept;
using BusDuctViewStartFn = CDuctView* (*)() noexcept;
using PaletteStartFn = void (*)() noexcept;
using CompelWindowCloseFn = void (*)() noexcept;
using SetDoubleClickedFn = void (*)(host::ObjectId object) noexcept;
// The annotation of object at point (three reals): its id and kind.
using SelectAnnotationFn = bool (*)(host::ObjectId object, const double* point,
                                    host::ObjectId* picked, int* kind) noexcept;
using SetAutoModifyParamFn = void (*)(host::ObjectId object, host::ObjectId annotation,
                                      const double* point, int mode) noexcept;
// The route search that collects a connected route, and the size and height reworks of pipe and
// duct routes that take what it collected.
using RootSearchFn = int (*)(int mode, int secondMode, int routeKind, host::ObjectId start,
                             host::ObjectId end, host::Point3d point, int flag,
                             host::ObjectIdList* members, host::ObjectIdList* further) noexcept;
using PipeSizeChangeFn = int (*)(const wchar_t* size, host::ObjectIdList* located,
                                 std::vector<host::Point3d>* points, host::ObjectIdList* parents,
                                 host::ObjectIdList* branches) noexcept;
using PipeHeightChangeFn = int (*)(double height, host::ObjectIdList* located,
                                   std::vector<host::Point3d>* points, host::ObjectIdList* parents,
                                   host::ObjectIdList* branches) noexcept;
using DuctSizeChangeFn = void (*)(int rectangular, double size, double height,
                                  host::ObjectIdList* parts, std::vector<host::Point3d>* points,
                                  host::ObjectIdList* members,
                                  host::ObjectIdList* further) noexcept;
using DuctHeightChangeFn = void (*)(int rectangular, double height, host::ObjectIdList* parts,
                                    std::vector<host::Point3d>* points, host::ObjectIdList* members,
                                    host::ObjectIdList* further) noexcept;
// tessal_isConnectRoot, tessal_SetParamKikiEditData and KXAddinPgetPartsType: a question about
// one part.
using PartQueryFn = int (*)(host::ObjectId object) noexcept;
// The nozzle request a placed variable part leaves for the nozzle add-in, and its clearing.
using GetInitNozzleSetParamFn = void (*)(char* flag, std::wstring* text) noexcept;
using SetInitNozzleSetParamFn = void (*)() noexcept;
// The hidden lines of a part under a covering one.
using HideFn = int (*)(host::ObjectId cover, host::ObjectId lowerPart) noexcept;
// A section figure of the equipment for the nozzles: 0 made, 1 its base point cancelled, -1
// nothing made.
using SectionWithForNozzleFn = int (*)(host::ObjectId equipment) noexcept;
// The nozzles placed in a section figure made again on its equipment in plan (ids copied).
using ReflectPlaneNozzleFn = int (*)(host::ObjectId object, const host::ObjectIdList* ids) noexcept;
// The project's pipe systems.
using GetPipeProjectFn = int (*)(host::StringList& systems) noexcept;
using PerpendicularFn = int (*)(host::Point3d start, host::Point3d end, host::Point3d point,
                                host::Point3d* foot) noexcept;
// KXAddinMakeKXGroup: a block's outline as a group list the caller frees with KXFreeGroupAll.
using MakeKXGroupFn = KXGroup* (*)(host::ObjectId reference, const wchar_t* layerName,
                                   host::ObjectIdList* notTaken) noexcept;
// 1 when pipe annotations write B sizes.
using IsAnnoInfoPipeSiDrawFn = int (*)() noexcept;
using PipeDialogUpdateFn = void (*)() noexcept;

}  // namespace kxaddin::exports
