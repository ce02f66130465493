// Whether the duct engine works in a linked section drawing. Main thread only.
#pragma once

namespace tarvo::duct {

// Whether the current document is a linked section drawing.
bool InSectionDrawing();

}  // namespace tarvo::duct
