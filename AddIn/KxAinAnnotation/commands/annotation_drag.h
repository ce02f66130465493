// The drag of the entry and move commands: a preview block holding the text follows the cursor,
// and the palette window, which the drag engine tells of each sample, the cancel and the
// accepted point, builds the preview and writes the final text. Main thread only.
#pragma once

#include "host/ui/fwd.h"

namespace host {
class Window;
struct Message;
}  // namespace host

namespace kxannotation {

// Whether a drag runs: the palette then ignores its cancel.
bool AnnotationDragRunning();

// Runs the drag of the state's mode (1 entry, 2 a text in a route block, 3 a free text) with
// owner as the notified window. False without a drag: the route's geometry could not be read
// or no preview could be made.
bool DragAnnotation(host::Window& owner);

// The drag's sample, cancel and accept messages: true, with the reply in result, when m is one.
bool HandleAnnotationDragMessage(host::Message& m, host::LResult& result);

}  // namespace kxannotation
