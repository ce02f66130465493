// The duct palette's pictures: the preview images of part drawings, the connect-shape icons of
// list 404 and the hatching preview of static 390.
#pragma once

#include "host/base/text.h"
#include "host/ui/geometry_px.h"

#include <cstdint>
#include <string>

class CDuctView;
namespace host {
class ImageList;
class Bitmap;
struct DrawItemRecord;
}  // namespace host

// images = one picture per entry of files ending in ".dxf" or ".kxf" (any case), in list order,
// each drawn with the drawing option on the window colour into a picture of the rectangle's size
// and added with the mask colour; kept receives those entries when given. The folder is only
// normalised (a trailing "\" added) and not read. 1 when images were made; 0 when no entry is
// kept (the image list is then not created). palette is not read.
int DuctView_LoadPreviewImages(CDuctView* palette, std::wstring folder,
                               const host::StringList& files, host::ImageList& images,
                               unsigned flags, std::uint32_t maskColour, host::RectPx rect,
                               int displayMode, host::StringList* kept);

namespace tarvo::duct {

// The icons of the connect-shape list as FillConnectShapes made them, in list order.
const host::ImageList& ConnectShapeImages();
// The drawing paths behind those icons, in list order.
const host::StringList& ConnectShapeDrawings();
// The picture DrawHatchPreview made last: static 391's client size; empty before the first.
const host::Bitmap& HatchPreviewPicture();
// The file the last hatching preview drew: empty when none could be drawn.
const std::wstring& HatchPreviewFile();
// Paints the palette's hatching preview (made anew from its current choice) when record is static
// 390's; false for any other control.
bool PaintHatchPreview(CDuctView& palette, const host::DrawItemRecord& record);

}  // namespace tarvo::duct
