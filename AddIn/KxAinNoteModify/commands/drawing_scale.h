// The drawing scale the main plug-in keeps, which sizes the notes; 1 without Tarvo.arx.
#pragma once

namespace kxnotemodify {

double NoteDrawingScale();

}  // namespace kxnotemodify
