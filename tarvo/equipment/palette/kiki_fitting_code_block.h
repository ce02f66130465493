// The insertion entity of a duct fitting part (palette kind 6): the variable duct part of the duct
// fitting parts dialog drawn into a new block and referenced at the origin. Main thread only.
#pragma once

#include <memory>

namespace host {
class Entity;
}

class CKikiDlg;

// The part state's fitting drawn into a new block named from its code's plan-symbol prefix with
// a four-digit counter, and a reference to it at the origin, rotation 0, scale 1, not in the
// drawing. 0 and the reference; -1 and none when there is no working drawing, no free name, no
// size table or the fitting cannot be drawn (nothing is added then).
int KikiDlg_MakeFittingCodeBlock(CKikiDlg& palette, std::unique_ptr<host::Entity>& out);
