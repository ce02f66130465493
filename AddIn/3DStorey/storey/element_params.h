// The element the storey dialog's buttons set up for the element command: its kind, extrusion,
// base level, drag direction and appearance. Module-wide; the element command keeps making this
// kind until another button is pressed.
#pragma once

#include <string>
#include <variant>

namespace storey {

enum class ElementKind { Column = 1, Wall = 2, Beam = 3, Slab = 4 };

struct ElementParams {
    ElementKind kind = ElementKind::Column;
    double height = 0.0;     // along +Z, negative for slabs (mm)
    double baseLevel = 0.0;  // Z of the outline (mm)
    double angleDeg = 0.0;   // direction of dragged rectangles, 0 to 360
    double transparency = 0.0;
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
};

ElementParams& CurrentElement();
void ResetCurrentElement();

// The storey dialog's numbers: storey height H, beam top drop D, beam depth B, slab thickness T;
// lookingDown is the view mode "見下げ".
struct StoreyInputs {
    double storeyHeight = 0.0;
    double beamDrop = 0.0;
    double beamDepth = 0.0;
    double slabThickness = 0.0;
    bool lookingDown = false;
};

struct ElementExtent {
    double height = 0.0;
    double baseLevel = 0.0;
};

// The kind's extrusion and base level, or the message a failed check shows.
std::variant<ElementExtent, std::wstring> ComputeElementExtent(ElementKind kind,
                                                               const StoreyInputs& in);

}  // namespace storey
