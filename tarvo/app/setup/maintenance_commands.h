// The commands that run the maintenance routines alone, outside the drawing set-up.
#pragma once

namespace tarvo {

// KX_MAKE_LAYER: makes the program's standard layers.
void MakeLayerCommand();
// KX_GRPPURGE: erases the empty anonymous groups.
void GroupPurgeCommand();
// KX_TO_QZ: converts every equipment part of an older product's drawing.
void ToQzCommand();
// KX_DRAWING_ERASE: gives back the modification state the set-up holds, when it holds one.
void DrawingEraseCommand();
// KX_DRAW_MNGINIT: in a design-manager installation, makes the duct palette hidden when it is
// missing and starts the annotation and 3D add-in views.
void DrawManagerInitCommand();

}  // namespace tarvo
