// A text made by the main plug-in (KXAddinCreateText), owned by the caller and not yet in any
// block: the add-ins that write notes, numbers and leaders make their texts through it, so that
// a text's style, big font and justification are the plug-in's own.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class Entity;
}

namespace kxaddin {

// The text at position, turned by rotationRad, justified by the keypad code 1-9; single-line or
// multi-line. Null without Tarvo.arx or its export, or when the plug-in makes none.
std::unique_ptr<host::Entity> MainPlugInText(const host::Point3d& position, const std::wstring& text,
                                             double rotationRad, int justification, double height,
                                             double widthFactor, bool singleLine = true);

// Whether the main plug-in can make texts (Tarvo.arx with KXAddinCreateText is loaded).
bool MainPlugInMakesTexts();

}  // namespace kxaddin
