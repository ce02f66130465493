// Raster image files of a plot: TIFF (libtiff), JPEG (libjpeg) and BMP (the device-independent
// bitmap packing), each written to a temporary file beside the path and renamed over it, so a
// failed write leaves what was there.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/ui/image.h"

#include <filesystem>

namespace host {

class Canvas;

// TiffCcittG4: a bilevel TIFF (1 bit, 0 white) compressed with CCITT Group 4, every pixel that is
// not near white black.
enum class RasterFileKind { Tiff, Jpeg, Bmp, TiffCcittG4 };

// Writes the bitmap's colours (alpha dropped) as 8-bit RGB at dotsPerInch (bilevel for
// TiffCcittG4). The error names the
// path and the reason; InvalidInput for an empty bitmap.
HOST_API Status WriteRasterFile(const Bitmap& image, RasterFileKind kind,
                                const std::filesystem::path& path, double dotsPerInch = 200.0);
// The canvas's picture written the same way, drawn a band of rows at a time (RenderedRows) and
// encoded as it is read: a plot of tens of millions of pixels is never held whole (a BMP, packed
// whole, still is). InvalidInput for an empty canvas, WriteFailed when it cannot be rendered.
HOST_API Status WriteRasterFile(const Canvas& canvas, RasterFileKind kind,
                                const std::filesystem::path& path, double dotsPerInch = 200.0);
// The pixels a file of that kind holds, from the canvas, written as an 8-bit RGB PNG (through a
// temporary file): black and white for TiffCcittG4, the canvas's colours otherwise (a JPEG's before
// its lossy compression). A picture of a plot that any viewer opens. InvalidInput for an empty
// canvas, WriteFailed when it cannot be rendered or written.
HOST_API Status WriteRasterPicture(const Canvas& canvas, RasterFileKind kind,
                                   const std::filesystem::path& path);

}  // namespace host
