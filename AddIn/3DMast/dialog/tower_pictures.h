// The three pictures of the tower settings dialog: the tower in plan, in section and the cage in
// plan, drawn here as the module's bitmaps, and the frame control that shows one of them.
#pragma once

#include "kxcomn/ui/picture.h"

#include "host/base/modules.h"
#include "host/ui/framework.h"

namespace mast {

// Gives the module its three bitmaps (ids of ladder_ids), each the size of its frame in the
// dialog; bitmaps it has already are kept.
void RegisterTowerPictures(host::ModuleHandle module);

// A sunken frame of the dialog that draws its bitmap resource at its top-left corner on every
// paint, after the frame itself.
class TowerPictureFrame : public host::Window {
public:
    explicit TowerPictureFrame(unsigned bitmapId) : m_bitmapId(bitmapId) {}
    host::LResult OnMessage(host::Message& m) override;
    // Draws the picture onto the canvas of the frame's client area; false as CPicture says.
    bool DrawPicture(host::Canvas& canvas) const;

private:
    unsigned m_bitmapId;
    CPicture m_picture;
};

}  // namespace mast
