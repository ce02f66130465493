// The conversions of this add-in's route pieces and library fittings tried in the order of the
// part dispatch. The full dispatch (cable-rack, pipe-category and equipment conversions first for
// parts with a height) is owned by the part-to-3D dispatch of the model rebuild; until it lands
// a neighbour's question is answered by the conversions here.
#include "AddIn/kx3dview/parts/part_record.h"

#include "AddIn/kx3dview/convert/conversion_state.h"
#include "AddIn/kx3dview/settings/env3d.h"

namespace kx3d {

bool Ckx2dparts::dispatchRoutePiece()
{
    if (attribute(Env().z).empty()) {
        if (convStraightPiece() || convKakuDuct()) {
            builtFromXml = true;
            return true;
        }
        return false;
    }
    InsulationAllowance() = 0.0;
    if (findPartDrawing() || convParamRow())
        return true;
    if (convTugite()) {
        madeFromFittingLibrary = true;
        return true;
    }
    if (convStraightPiece() || convKakuDuct()) {
        builtFromXml = true;
        return true;
    }
    return false;
}

}  // namespace kx3d
