// The route-attribute annotation palette "経路属性表記": one modeless window per host session,
// created hidden (at drawing start-up or by the first command), shown by the commands, only hidden
// when closed, and destroyed at the unload. Main thread only.
#pragma once

#include "host/ui/dialog.h"

namespace kxannotation {

class CAinAnnotation : public host::Dialog {
public:
    explicit CAinAnnotation(host::Window* parent);
    ~CAinAnnotation() override;

    // Closing only hides the palette: it keeps its settings while the host runs.
    void OnDismiss() override;
};

// The palette's template: resource 200, popup with caption, without the visible style.
host::DialogTemplate AnnotationPaletteTemplate();

// Creates the palette hidden when it has no window yet; false when the window cannot be made.
// A second call finds the window and does nothing.
bool CreateAnnotationPalette();
// Creates the palette when needed, shows it, gives it the focus and hands it the cancel of the
// next program command. False when there is no window to show.
bool ShowAnnotationPalette();
// The palette when its window exists; null otherwise.
CAinAnnotation* AnnotationPalette();
// Destroys the palette (the unload and the test fixtures).
void DestroyAnnotationPalette();

}  // namespace kxannotation
