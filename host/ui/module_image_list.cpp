// Image lists cut from module bitmaps.
#include "host/ui/module_image_list.h"

#include "host/ui/module_bitmaps.h"

namespace host {

// Takes the image height from the strip, so only the width has to be given: a 64 by 16 strip with
// widthPx 16 has room for four images.
int LoadModuleImageList(ImageList& list, ModuleHandle module, unsigned id, int widthPx,
                        Rgb maskColor)
{
    const std::optional<Bitmap> strip = LoadModuleBitmap(module, id);
    if (!strip || widthPx < 1 || strip->Width() < widthPx ||
        !list.Create(widthPx, strip->Height(), image_list::kColor24 | image_list::kMask))
        return 0;
    // A failed Add empties the list again.
    if (list.Add(*strip, maskColor) < 0) {
        list.Remove(-1);
        return 0;
    }
    return list.Count();
}

}  // namespace host
