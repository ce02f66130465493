// ImageList: equal-sized small images (toolbar and list icons) kept by index, with transparency
// from a mask colour, drawn onto canvases; and the one drag image a user can drag around, whose
// steps are recorded so tests can follow a drag.
#pragma once

#include "host/export.h"
#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/window_handle.h"

#include <vector>

namespace host {

class Canvas;

// Create flags, with the platform's values: kMask keeps transparency (mask colour, alpha);
// the colour depth flags are accepted and kept.
namespace image_list {
constexpr unsigned kMask = 0x0001;
constexpr unsigned kColor = 0x0000, kColor4 = 0x0004, kColor8 = 0x0008, kColor16 = 0x0010,
                   kColor24 = 0x0018, kColor32 = 0x0020;
// Draw styles: normal and transparent both leave masked pixels alone; kDrawSelected blends
// the image with the highlight colour, as a selected item shows.
constexpr unsigned kDrawNormal = 0x0000, kDrawTransparent = 0x0001, kDrawSelected = 0x0004;
}  // namespace image_list

// One step of a drag, as recorded.
struct ImageDragStep {
    enum class Kind { Begin, Enter, Move, Leave, End };
    Kind kind = Kind::Begin;
    int index = -1;         // Begin: the image dragged
    WindowHandle window{};  // Enter, Leave: the window the image is shown over
    PointPx point{};        // Begin: hot spot; Enter, Move: position in the window
    friend bool operator==(const ImageDragStep&, const ImageDragStep&) = default;
};

class HOST_API ImageList {
public:
    ImageList() = default;
    // Sets the image size and flags, dropping any images. False for a size below 1.
    bool Create(int widthPx, int heightPx, unsigned flags);
    bool IsCreated() const { return m_size.cx > 0; }
    SizePx ImageSize() const { return m_size; }
    unsigned Flags() const { return m_flags; }

    // Adds the bitmap, cut into images of the list's width from left to right (a strip); with
    // kMask, pixels of maskColor become transparent. Returns the index of the first image added;
    // -1 when not created or the bitmap is narrower than one image or not as high.
    int Add(const Bitmap& bitmap, Rgb maskColor);
    // Adds with no mask colour: transparency only from the bitmap's alpha.
    int Add(const Bitmap& bitmap);
    // Removes the image at index (the later ones move up); -1 removes all. False for a bad index.
    bool Remove(int index);
    int Count() const { return static_cast<int>(m_images.size()); }
    // The image at index; an empty bitmap for a bad index.
    Bitmap Image(int index) const;
    // A new icon of the image at index, masked pixels transparent; the caller destroys it
    // (DestroyIcon). kNoIcon for a bad index.
    IconHandle ExtractIcon(int index) const;

    // Draws image index with its top-left corner at at. False for a bad index.
    bool Draw(Canvas& canvas, int index, PointPx at,
              unsigned drawStyle = image_list::kDrawNormal) const;

    // Dragging: BeginDrag starts dragging image index with hotSpot inside it (one drag at a time);
    // the others follow it. Each returns false, recording nothing, when out of turn.
    bool BeginDrag(int index, PointPx hotSpot);
    static bool DragEnter(WindowHandle window, PointPx at);
    static bool DragMove(PointPx at);
    static bool DragLeave(WindowHandle window);
    static bool EndDrag();
    static bool IsDragging();
    // Every drag step since the last ClearDragSteps, in order.
    static const std::vector<ImageDragStep>& DragSteps();
    static void ClearDragSteps();

private:
    SizePx m_size{};
    unsigned m_flags = 0;
    std::vector<Bitmap> m_images;
};

}  // namespace host
