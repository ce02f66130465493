// The add-in interface's text entity: a single-line or multi-line text made outside the drawing,
// which the caller adds (KXAddinAddEntity) or deletes.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

extern "C" {
// *entity = a text at position with the rotation in radians, justified by the keypad code 1-9
// (1-3 top, 4-6 middle, 7-9 baseline, left to right; a multi-line text takes the code as its
// attachment, 7 for -1), with the height and width factor lent to the current text style for
// the call. Null without a working drawing, a null text or a failure; a null entity does nothing.
[[gnu::visibility("default")]] void KXAddinCreateText(host::Entity** entity,
                                                     host::Point3d position, const wchar_t* text,
                                                     double rotationRad, int justification,
                                                     double height, double widthFactor,
                                                     bool singleLine) noexcept;
}
