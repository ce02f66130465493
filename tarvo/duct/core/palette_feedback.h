// What the route core shows in the duct palette while a route is dragged from an existing piece or
// fitting: the sizes of the run being continued, the level a branch leads to and the level of a
// picked part. Each routine writes the palette's texts and the engine's size and level state, then
// refreshes the palette. Without a palette nothing happens. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}
namespace tarvo::duct {
struct DuctPaletteModel;
}

// When the drag from joint runs straight through connection point first (second) of the piece,
// the piece's third (fourth) port sizes become the route's second sizes and, while the palette's
// own size was not chosen during the drag, its main sizes and the palette's W, H and D texts.
// Nothing when the third and fourth sizes agree or the drag runs along neither point.
void DuctCore_TakeArmSizes(tarvo::duct::DuctPaletteModel* palette, const host::Point3d& joint,
                           const host::Point3d& first, const host::Point3d& second,
                           const host::Point3d& drag);

// The level of a branch drawn from point towards drag, arriving at incomingDeg: the derived level
// (the drag's current height) from the base level (its start height) at the palette's height
// reference, and the engine's height offset. flag chooses which ends of the half turn count as the
// straight run. 1 or 0 as the rule gives; 0 without a palette.
int DuctCore_UpdateBranchLevel(tarvo::duct::DuctPaletteModel* palette, int flag, double incomingDeg,
                               const host::Point3d& point, const host::Point3d& first,
                               const host::Point3d& second, const host::Point3d& drag);

// The palette's FL text becomes text, the palette is refreshed and, with the elevation display
// on, its heights are redisplayed.
void DuctCore_SetPaletteHeightText(tarvo::duct::DuctPaletteModel* palette,
                                   const std::wstring& text);

// Shows the level of a picked part in the FL list: a rectangular part ("KAKU") its S401 plus half
// its S122, a round one ("MARU") its S401 moved by half the palette's H text by the height
// reference. A part of another shape (or none) shows nothing.
void DuctCore_SetPaletteHeightFromPart(tarvo::duct::DuctPaletteModel* palette, host::ObjectId part);
