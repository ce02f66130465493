#include "AddIn/KXToolAddIn/gallery/gallery_layout.h"

namespace kxtool {

GalleryLayout& Gallery()
{
    static GalleryLayout layout;
    return layout;
}

void StartGalleryRun(GalleryLayout& layout)
{
    if (layout.restart <= 0)
        return;
    layout.inRow = 1;
    layout.placed = {};
    layout.next = {0, 0, 0};
}

void AdvanceGallery(GalleryLayout& layout, const host::Extents3d& part)
{
    if (!part.IsValid() || part.Max().x < 0)
        return;
    layout.placed.AddExtents(part);
    if (layout.inRow == kGalleryRowLength) {
        layout.inRow = 1;
        layout.next = {0, layout.placed.Max().y + layout.pitch, 0};
        return;
    }
    layout.next = {part.Max().x + layout.pitch, layout.next.y, 0};
    ++layout.inRow;
}

bool ToggleGalleryRestart(GalleryLayout& layout)
{
    layout.restart = -layout.restart;
    return layout.restart > 0;
}

}  // namespace kxtool
