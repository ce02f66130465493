// KX_ADD_SETUBI: the drawing registration dialog, run modally.
#pragma once

namespace kxplant {

void AddSetubi();

}  // namespace kxplant
