// The three pictures of the tower settings dialog: the tower in plan, in section and the cage in
// plan, drawn here as the module's bitmaps, and the frame control that shows one of them.
#pragma once

#include "AddIn/Steel3D/bitmap_frame.h"

#include "host/base/modules.h"
#include "host/ui/framework.h"

namespace mast {

// Gives the module its three bitmaps (ids of ladder_ids), each the size of its frame in the
// dialog; bitmaps it has already are kept.
void RegisterTowerPictures(host::ModuleHandle module);

// A sunken frame of the dialog that draws its bitmap resource.
using TowerPictureFrame = steel3d::BitmapFrame;

}  // namespace mast
