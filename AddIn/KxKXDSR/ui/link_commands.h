// The three commands the list window's buttons send: KX_DSR_LINKALLSET writes the window's row
// store into all equipment, KX_DSR_LINKSET its selected row into the picked equipment with their
// notes, KX_DSR_LINKERASE erases the notes of the picked equipment.
#pragma once

namespace kxdsr {

void LinkAllSetCommand();
void LinkSetCommand();
void LinkEraseCommand();

}  // namespace kxdsr
