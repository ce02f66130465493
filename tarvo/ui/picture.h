// CPicture: a picture file (JPEG, BMP, GIF, PNG or icon) loaded whole and drawn stretched into a
// rectangle of a canvas. The owner of the loaded pixels; one picture at a time.
#pragma once

#include "host/ui/geometry_px.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace host {
class Bitmap;
class Canvas;
}  // namespace host

class CPicture {
public:
    CPicture();
    ~CPicture();
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    // Frees a loaded picture, reads the file whole and makes the picture from its bytes. A file
    // that cannot be opened shows, when messages are wanted, the file error under the caption
    // "CPicture Error". True when a picture was made.
    bool Load(const std::wstring& path, bool showMessages);
    // Makes the picture from bytes; false (nothing loaded) when they are no picture we read.
    bool LoadPictureData(std::span<const std::byte> bytes);
    // Draws the whole picture stretched into the rectangle; false without a canvas or picture.
    bool Draw(host::Canvas* canvas, const host::RectPx& rectangle) const;
    void FreePictureData();

    bool HasPicture() const { return m_picture != nullptr; }
    // The loaded picture's size in pixels; 0 without one.
    int Width() const;
    int Height() const;
    std::size_t DataSize() const { return m_dataSize; }

private:
    std::unique_ptr<host::Bitmap> m_picture;
    std::size_t m_dataSize = 0;
};
