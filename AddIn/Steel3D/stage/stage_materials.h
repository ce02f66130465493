// The stage builders' materials, named by colour: "mat" and the red, green and blue components
// of the colour, three digits each, made once per drawing and then only assigned.
#pragma once

#include "host/db/ids.h"

#include <string>

// "mat%03d%03d%03d" of the three components.
std::wstring Steel3D_StageMaterialName(int red, int green, int blue);
// Makes the material of the index's standard colour (opacity 1 - transparency / 100) unless the
// working drawing has it, and assigns it to the entity (opened for write). False when the
// material cannot be made or the entity cannot be opened: it then keeps no material.
bool Steel3D_AssignStageMaterial(host::ObjectId entity, int colorIndex, int transparency);
