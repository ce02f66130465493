// Icons as the suite passes them around: a handle value (item data, for one) that stands for an
// image kept by the host until it is destroyed. Icons come from the icon-group images of a module
// (see RegisterImageTable in host/base/resources.h) or from ".ico" files, read by our own reader
// of the plain ICO format (PNG or 24/32-bit DIB entries with their AND masks).
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace host {

class Canvas;
struct ModuleHandle;

// 0: no icon. 1: the file was not an icon source (as the platform answers). Real icons are 2 and
// above.
using IconHandle = std::uintptr_t;
constexpr IconHandle kNoIcon = 0;
constexpr IconHandle kNotAnIconSource = 1;

// The first image of ICO bytes (the largest of the first size given); an error naming the field
// for anything that is not a plain ICO.
HOST_API Result<Bitmap> DecodeIco(std::span<const std::byte> bytes);
// A new icon of image; the caller destroys it.
HOST_API IconHandle CreateIconFromImage(const Bitmap& image);
// The icon group image id of module, as an icon; kNoIcon when the module has no such image or it
// is no ICO.
HOST_API IconHandle LoadIconResource(const ModuleHandle& module, unsigned id);
// The icon at index of an ".ico" file; kNoIcon when the file has none there, kNotAnIconSource
// when it is missing or not an ICO file.
HOST_API IconHandle ExtractIconFromFile(const std::wstring& path, int index = 0);
// False for a handle that is no live icon.
HOST_API bool DestroyIcon(IconHandle icon);
// The image of a live icon; null otherwise.
HOST_API const Bitmap* IconImage(IconHandle icon);
// Icons created and not yet destroyed, for leak checks.
HOST_API std::size_t LiveIconCount();
// Draws the icon at its own size with its top-left corner at at; false for no live icon.
HOST_API bool DrawIcon(Canvas& canvas, PointPx at, IconHandle icon);

}  // namespace host
