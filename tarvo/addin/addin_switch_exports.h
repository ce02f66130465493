// The add-in interface's switches of the main plug-in's own commands: the pick the next route
// edit takes, the add-in search flag and the add-in section flag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

extern "C" {
// Stores the route-edit preset: with mode not 0 the next route-edit pick takes part and point
// without asking, once. An add-in calls it just before it sends a route-edit command.
[[gnu::visibility("default")]] void KXAddinAutoCommParam(int mode, host::ObjectId part,
                                                         host::Point3d point) noexcept;
// The add-in search flag: stored for the add-ins, read by nothing in the plug-in.
[[gnu::visibility("default")]] int KXAddinGetVelmoSearchFL() noexcept;
[[gnu::visibility("default")]] void KXAddinSetVelmoSearchFL(int value) noexcept;
// The add-in section flag the section generators read: sections are made for an add-in while it
// is not 0.
[[gnu::visibility("default")]] int KXAddinGetVelmoSectionFL() noexcept;
[[gnu::visibility("default")]] void KXAddinSetVelmoSectionFL(int value) noexcept;
}
