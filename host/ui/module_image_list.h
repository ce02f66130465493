// Image lists made from a module's bitmap resources: a strip of equal-sized images cut from one
// bitmap, as toolbars and icon views load their small and large pictures.
#pragma once

#include "host/base/modules.h"
#include "host/export.h"
#include "host/ui/image_list.h"

namespace host {

// Creates list with images of widthPx by the bitmap's height and adds the module's bitmap id,
// with maskColor transparent. The number of images added; 0, with list left empty, when the
// module has no such bitmap or it is narrower than one image.
HOST_API int LoadModuleImageList(ImageList& list, ModuleHandle module, unsigned id, int widthPx,
                                 Rgb maskColor);

}  // namespace host
