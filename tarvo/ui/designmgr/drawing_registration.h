// Registering drawn objects as a part drawing of the design manager's drawing tab: KX_REG_DWG,
// started by the registration button of a drawing preview. Main thread only.
#pragma once

namespace tarvo::ui {

class DrawingPaneHost;

// Asks the file (in the frame's registration folder, "Drawing.dwg" proposed), the objects, the
// base point and two optional connection points, writes the objects with the points to the file
// and fills the folder's tree again. A cancel at the file, the selection or the base point ends
// it with nothing written.
void RegisterDrawingAsPart(DrawingPaneHost& frame);
// KX_REG_DWG: the registration on the frame of the preview whose button was pressed last, while
// that preview lives in a frame.
void RegisterDrawingCommand();

}  // namespace tarvo::ui
