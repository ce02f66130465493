// The height items and 3D placement records of the straight pieces a route commit places: the
// new piece's S401 and SELV, and on sloped routes the heights of the pieces already placed and
// elements 4 to 6 (insertion point and height) of their KX_ROTATE3D records. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// For the drag vertex vertexIndex (1-based) of a committed straight piece: writes S401 and SELV
// into rows (the new piece's KX_ATTR rows) from the palette's centre height, "EL：" combo and
// pending height change, and with sloped set brings the last pieces' heights and KX_ROTATE3D
// (and extra's, when it carries one) into step with the slope. Nothing when pieces is empty, or
// when the last piece has no KX_ROTATE3D and the drag's mode lacks the bit of value 2; nothing
// without a palette.
void DuctCore_UpdateSlopedPieceHeights(tarvo::duct::DuctPaletteModel* palette, CDrag* drag,
                                       host::StringList& rows, const host::ObjectIdList& pieces,
                                       int vertexIndex, int sloped, host::ObjectId extra);

namespace tarvo::duct {

// What the palette and the drag tell about one vertex.
struct SlopedVertex {
    double centreHeight = 0.0;   // the palette's centre height, not yet rounded
    std::wstring elevation;      // the text of the palette's "EL：" combo
    std::wstring programCode;    // "複線PG:" of the fitting shown at the vertex; empty for none
    double secondLegLength = 0;  // its "L2:"
    bool dragModeBit2 = false;   // the drag's mode word has the bit of value 2
};

// DuctCore_UpdateSlopedPieceHeights with the palette's and drag's values given; pendingChange is
// the palette's pending height change, increased here on a falling slope.
void UpdateSlopedPieceHeights(const SlopedVertex& vertex, double& pendingChange,
                              host::StringList& rows, const host::ObjectIdList& pieces, bool sloped,
                              host::ObjectId extra);

}  // namespace tarvo::duct
