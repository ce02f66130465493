// CAcadPen: the pen and brush of a part preview in one colour-index colour, kept together so a
// preview can switch both into a canvas at once.
#pragma once

#include "kxcomn/export.h"

#include "host/db/class_info.h"
#include "host/ui/painting.h"

namespace host {
class Canvas;
}

class KXCOMN_API CAcadPen : public host::TypedObject {
public:
    // A solid black pen (width 0: one pixel) and a solid black brush.
    CAcadPen();
    ~CAcadPen() override;

    static const host::ClassInfo& Type();
    const host::ClassInfo& Class() const override;

    // The colour of colour index 1 to 255 (index 7 white when inverse is non-zero, else black)
    // becomes the pen's and the brush's, and both are selected into canvas (when given); any
    // other index changes nothing.
    void SetColor(host::Canvas* canvas, int colorIndex, int inverse);

    // The preview colour of an index 1 to 255 (see SetColor); black for any other.
    static host::Rgb ColorOfIndex(int colorIndex, int inverse);

    host::Pen pen;
    host::Brush brush;
};
