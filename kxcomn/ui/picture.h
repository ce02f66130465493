// CPicture: a picture file (JPEG, BMP, GIF, PNG or icon) loaded whole and drawn stretched into a
// rectangle of a canvas. The owner of the loaded pixels; one picture at a time. Its size is the
// picture's own physical size (the file's resolution, 96 dots per inch when it records none) in
// pixels of a 96-dpi screen.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/geometry_px.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace host {
class Bitmap;
class Canvas;
}  // namespace host

class KXCOMN_API CPicture {
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Frees a loaded picture, reads the file whole and makes the picture from its bytes. A file
    // that cannot be opened shows, when messages are wanted, the system's text for the file error
    // under the caption "CPicture Error". True when a picture was made.
    bool Load(const std::wstring& path, bool showMessages);
    // Frees a loaded picture and makes one from bytes. True: a load was attempted; whether it
    // made a picture HasPicture tells (bytes that are no picture we read leave none).
    bool LoadPictureData(std::span<const std::byte> bytes);
    // Draws the whole picture stretched into the rectangle; false without a canvas or picture.
    bool Draw(host::Canvas* canvas, const host::RectPx& rectangle) const;
    // Copies the bitmap resource with this id of the module whose resources are current at its
    // own size, its top-left corner at the point; the loaded picture is not touched. False
    // without a canvas or when the module has no such bitmap.
    bool DrawBitmapResource(host::Canvas* canvas, unsigned bitmapId, host::PointPx at) const;
    void FreePictureData();

    bool HasPicture() const { return m_picture != nullptr; }
    // The loaded picture's size in pixels at 96 dots per inch; 0 without one.
    int Width() const { return m_widthPx; }
    int Height() const { return m_heightPx; }
    // The picture's own size in 0.01 mm; 0 without one.
    host::SizePx SizeHimetric() const { return m_sizeHimetric; }
    // The size in bytes of the data last read.
    std::size_t DataSize() const { return m_dataSize; }

private:
    std::unique_ptr<host::Bitmap> m_picture;
    host::SizePx m_sizeHimetric{};
    int m_widthPx = 0;
    int m_heightPx = 0;
    std::size_t m_dataSize = 0;
};
