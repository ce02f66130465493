// The docked attribute palettes of the plug-in: a palette set holding one attribute frame, made on
// first use and then shown and hidden. KX_ATTR_EDIT2 shows the picked entities merged in a
// CAFrameWnd; KX_ATTR_EDIT lists them in a CAttFrameWnd_KX.
#pragma once

class CAFrameWnd;
class CAttFrameWnd_KX;
class CAView;

namespace host {
class PaletteSet;
}

namespace tarvo {

// KX_ATTR_EDIT2: with a non-empty pick-first set, shows the palette and hands the merged view the
// picked entities with an empty ID list.
void AttrEdit2();
// KX_ATTR_EDIT: with a non-empty pick-first set, shows the palette and fills its entity list.
void AttrEdit();

// The palettes' frames and sets; null before their command first ran.
CAFrameWnd* DockedAttributeFrame();
CAttFrameWnd_KX* AttributeWindowFrame();
host::PaletteSet* DockedAttributePalette();
host::PaletteSet* AttributeWindowPalette();
// The merged view of the docked palette, whose entity ids KX_ATTREDIT_SEC3D reads; null before
// KX_ATTR_EDIT2 ran.
CAView* DockedAttributeView();

// Destroys both palettes now; the unload reaches them through the palette registry.
void DestroyAttributePalettes();

}  // namespace tarvo
