// KX_ROOT_CRACK and KX_CHGE_CRACK: drawing a rack route from the main dialog bar's rack page, and
// changing the beam representation of a picked rack route. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <functional>

namespace tarvo::rack {

// KX_ROOT_CRACK: the palette shown, the main dialog bar on its cable-rack page (not rebuilt from
// the palette), then the drawing command's body.
void RootCRackCommand();

// The change of beam representation of the route group of a rack part, registered at load
// (InstallRackBeamChange).
using RackBeamChange = std::function<void(host::ObjectId part)>;
RackBeamChange& RackBeamChangeRoutine();

// KX_CHGE_CRACK: one rack route picked ("\r\nｹｰﾌﾞﾙﾗｯｸ経路を選択:"; a later pick replaces it, Enter
// before any pick asks again); unless cancelled, a picked part whose route group has members
// gets its beam representation changed.
void ChangeCRackCommand();

}  // namespace tarvo::rack
