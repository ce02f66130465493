// The short commands that hand an object picked elsewhere (object menu, double click, an add-in)
// to a route-edit job without the job asking for it again, the automatic annotation, note and
// sign moves with parameters stored beforehand, and the equipment withdraw into the parts
// palette. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct dragdata;

namespace tarvo {


// The notification data of the symbol move that KX_EDIT_AUTOPTS starts: which connection point
// of the symbol follows the cursor.
struct SymbolMoveRecord {
    int index = 0;
    host::Point3d basePoint;
    host::Vector3d offset;
    std::vector<host::Point3d> candidates;
};
SymbolMoveRecord& SymbolMove();

// The symbol move's notifications on the shared drag: the sample (collects the candidates on its
// first call, then shifts the placed point by the offset), the OK (with SHIFT held, the next
// candidate follows the cursor; without, the move ends) and the cancel.
void SymbolMoveSample(dragdata* data);
void SymbolMoveSwitch(dragdata* data);
void SymbolMoveEnd(dragdata* data);

// The parts palette as far as the withdraw needs it: whether it is shown and the folder its tree
// was last opened at.
struct PartsPaletteView {
    bool shown = false;
    std::wstring folder;
};
PartsPaletteView& PartsPalette();

// The equipment KX_KIKI_WITHDRAW last picked.
host::ObjectId KikiWithdrawTarget();

// The program object the KX_EDIT_AUTO commands work on: the first of the pick-first set or of a
// selection of program objects, a "_KX_3D" block standing for its plan object; null unless it
// carries KX_LINK data and its part name, up to the first "-", begins with prefix.
host::ObjectId ResolvePrePickedTarget(const wchar_t* prefix);

void EditAuto();
void EditAuto45();
void EditAutoHight();
void EditAutoSize();
void EditAutoKiki();
void EditAutoPts();
void AnnoAutoModify();
void JosuAutoModify();
void SignAutoModify();
void KikiWithdraw();
// The end of KX_KIKI_PARTS that KX_KIKI_WITHDRAW watches for.
void KikiPartsEnded();

}  // namespace tarvo
