// A sunken frame of a steel dialog that draws its bitmap resource at its top-left corner on every
// paint, after the frame itself.
#pragma once

#include "kxcomn/ui/picture.h"

#include "host/ui/framework.h"

namespace steel3d {

class BitmapFrame : public host::Window {
public:
    explicit BitmapFrame(unsigned bitmapId) : m_bitmapId(bitmapId) {}
    host::LResult OnMessage(host::Message& m) override;
    // Draws the picture onto the canvas of the frame's client area; false as CPicture says.
    bool DrawPicture(host::Canvas& canvas) const;

private:
    unsigned m_bitmapId;
    CPicture m_picture;
};

}  // namespace steel3d
