// KX_3DCP_01 (接続点付与): one turn of the point-editing cycle. The store is made ready, the point
// dialog opened on a copy of it and taken back, the dialog's end code acted on, and the command
// sent again so that the dialog reopens, until the user closes the cycle.
#pragma once

namespace block3d {

void Command3DCP01();

}  // namespace block3d
