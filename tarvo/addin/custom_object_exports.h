// The add-in exports that query the building's custom objects (rooms, ceilings, division lines,
// girders): one checks that the three object modules are loaded, the others forward a call by
// name to the custom-object module, so that add-ins need not bind that module themselves. The
// shell defines them (tarvo/app/setup/custom_object_forwarders.cpp).
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>
#include <vector>

// The forwarders. Each looks its function up in the custom-object module at every call, so a
// module loaded or unloaded later is seen; with no module or no such function it calls nothing and
// returns -2, otherwise what the function returns. The arguments called "further" or "out" mean
// something only to the custom-object module: they pass through as opaque pointers, in order.
extern "C" {
[[gnu::visibility("default")]] int KXAddinCustomObj_DBXCheck() noexcept;
// A result of 0 when the object is one of the module's; type 5 marks a room.
[[gnu::visibility("default")]] int KXAddinCustomObj_Check(host::ObjectId id, int* type,
                                                          void* value) noexcept;
// 0 when the room's name was found; the name goes into *name.
[[gnu::visibility("default")]] int KXAddinCustomObjApi_GetRoomName(host::ObjectId room,
                                                                   std::wstring* name) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_Explode1(host::ObjectId id,
                                                             void* further) noexcept;
// The module gets the address of a copy of id.
[[gnu::visibility("default")]] int KXAddinCustomObj_Explode2(host::ObjectId id,
                                                             void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetAttribute(host::ObjectId id,
                                                                 void* further) noexcept;
// Forwards to "customObjApi_GetCeilingLevel" (the level out, the second argument null), typed as
// the module declares it; the export's name is shortened.
[[gnu::visibility("default")]] int KXAddinCustomObj_GetCeilingLeve(host::ObjectId id, double* level,
                                                                   void* second) noexcept;
// The module gets a copy of ids; the caller's array is released on every path.
[[gnu::visibility("default")]] int KXAddinCustomObj_GetCeilingLevelFromPoint(host::ObjectIdList ids,
                                                                             host::Point3d point,
                                                                             void* first,
                                                                             void* second) noexcept;
// The object's outline of the given mode: entities in no drawing, appended to *lines and owned
// by the caller; 0 on success.
[[gnu::visibility("default")]] int KXAddinCustomObj_GetDivisionLine(
    host::ObjectId id, int mode, std::vector<host::Entity*>* lines) noexcept;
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
// The module gets the address of a copy of girder.
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderBodyPolyline2(host::ObjectId girder,
                                                                           void* first,
                                                                           void* second) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderFloorHeight(host::ObjectId girder,
                                                                         void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetGirderHaunchAttribute(
    host::ObjectId girder, void* out1, void* out2, void* out3, void* out4, void* out5, void* out6,
    void* out7, void* out8, void* out9, void* out10, void* out11, void* out12, void* out13,
    void* out14, void* out15) noexcept;
// Forwards to "customObjApi_GetIntersectPointT".
[[gnu::visibility("default")]] int KXAddinCustomObj_GetIntersectPoint(
    host::ObjectId id, host::Matrix3d matrix, host::Point3d from, host::Point3d to, void* first,
    void* second, void* third) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetInnerInsideAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
// Forwards to "customObjApi_GetInnerCenterAreaRoom"; the export's name lacks "Get".
[[gnu::visibility("default")]] int KXAddinCustomObj_InnerCenterAreaRoom(host::ObjectId room,
                                                                        void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetOuterCenterAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
[[gnu::visibility("default")]] int KXAddinCustomObj_GetOuterInsideAreaRoom(host::ObjectId room,
                                                                           void* further) noexcept;
}
