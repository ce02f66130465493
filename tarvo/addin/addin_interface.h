// Every export of the add-in interface of Tarvo.arx in one header: an add-in built with the suite
// takes the type of the function it binds by name from here (decltype(&KXAddinGetAttData)).
// Nothing links against the plug-in; the names are looked up in the loaded module at run time.
//
// The exports of this folder and of the engines below it are declared by their own headers. The
// exports the shell defines (hidden lines, custom-object forwarding, the drawing set-up, the
// dialog bar's menu control) sit in headers above this folder, so they are declared here again,
// exactly as there: a test compiles both declarations together, and any difference fails to build.
#pragma once

#include "tarvo/addin/addin_switch_exports.h"
#include "tarvo/addin/anno_switch_exports.h"
#include "tarvo/addin/drawing_load_switch.h"
#include "tarvo/addin/font_menu_exports.h"
#include "tarvo/addin/frame_query_exports.h"
#include "tarvo/addin/handle_exports.h"
#include "tarvo/addin/pipe_height_exports.h"
#include "tarvo/addin/pipe_query_exports.h"
#include "tarvo/addin/pipe_size_exports.h"
#include "tarvo/addin/query_exports.h"
#include "tarvo/addin/route_line_switch_exports.h"
#include "tarvo/addin/route_part_exports.h"
#include "tarvo/addin/route_size_exports.h"
#include "tarvo/addin/spec_exports.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/equipment/tools/route_size_info_export.h"
#include "tarvo/routeedit/section/section_with_exports.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

struct KXGroup;
class CBarMenuCtrl;

extern "C" {
// The dialog bar's menu control; null without a menu palette (tarvo/common/windows/menu_palette.h).
[[gnu::visibility("default")]] CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept;

// The drawing set-up for an add-in's own drawing (tarvo/app/setup/drawing_setup.h).
[[gnu::visibility("default")]] void KXAddinMakeWaku() noexcept;

// Hidden lines (tarvo/app/hide/hide_exports.h).
[[gnu::visibility("default")]] int KXAddinAutoHide(host::ObjectId part) noexcept;
[[gnu::visibility("default")]] int KXAddinHide(host::ObjectId cover,
                                               host::ObjectId lowerPart) noexcept;
[[gnu::visibility("default")]] KXGroup* KXAddinMakeKXGroup(host::ObjectId reference,
                                                           const wchar_t* layerName,
                                                           host::ObjectIdList* notTaken) noexcept;
[[gnu::visibility("default")]] int KXAddinUndoHide(host::ObjectId part) noexcept;
[[gnu::visibility("default")]] bool KXAddinHideState() noexcept;
[[gnu::visibility("default")]] void KXAddinSetHideState(bool on) noexcept;

// Custom-object forwarding (tarvo/app/setup/custom_object_forwarders.h).
[[gnu::visibility("default")]] int KXAddinCustomObj_DBXCheck() noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_Check(host::ObjectId id, int* type,
                                                          void* value) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObjApi_GetRoomName(host::ObjectId room,
                                                                   void* name) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_Explode1(host::ObjectId id,
                                                             void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_Explode2(host::ObjectId id,
                                                             void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetAttribute(host::ObjectId id,
                                                                 void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetCeilingLeve(host::ObjectId id, void* first,
                                                                   void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetCeilingLevelFromPoint(host::ObjectIdList ids,
                                                                             host::Point3d point,
                                                                             void* first,
                                                                             void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetDivisionLine(host::ObjectId id, void* first,
                                                                    void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetEntity(host::ObjectId id,
                                                              host::Point3d point,
                                                              void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderAttribute(host::ObjectId girder,
                                                                       void* out1, void* out2,
                                                                       void* out3, void* out4,
                                                                       void* out5,
                                                                       void* out6) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderBodyPolyline1(host::ObjectId girder,
                                                                           void* first,
                                                                           void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderBodyPolyline2(host::ObjectId girder,
                                                                           void* first,
                                                                           void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderFloorHeight(host::ObjectId girder,
                                                                         void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderHaunchAttribute(
    host::ObjectId girder, void* out1, void* out2, void* out3, void* out4, void* out5, void* out6,
    void* out7, void* out8, void* out9, void* out10, void* out11, void* out12, void* out13,
    void* out14, void* out15) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetIntersectPoint(
    host::ObjectId id, host::Matrix3d matrix, host::Point3d from, host::Point3d to, void* first,
    void* second, void* third) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetInnerInsideAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_InnerCenterAreaRoom(host::ObjectId room,
                                                                        void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetOuterCenterAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetOuterInsideAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
}
