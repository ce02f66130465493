// The three blocks of a tower part in hand (body, skirt, octagonal base), drawn from the
// parametric part the palette loaded, and their registration with the placement drag.
#pragma once

#include "tarvo/equipment/engine/tower_parts.h"

#include "host/base/text.h"

#include <memory>

namespace host {
class Entity;
}

class CKikiDlg;

namespace tarvo::equipment {

// Whether the parametric part in hand is a tower (its attribute table is named in the tower
// definition table beside it).
bool IsParametricTowerPart(const CKikiDlg& palette);

// One block of the tower in hand: 0 and a reference at the origin; -1 and nothing left in the
// drawing when the body has no code ("-" or "－" count as none), the piece's table cannot be read,
// the body's code has no such piece or the drawing fails. A piece table without SSCL makes the
// placement keep the palette's magnification.
int BuildParametricTowerPiece(CKikiDlg& palette, TowerPiece piece, std::unique_ptr<host::Entity>& out);

// Body, skirt and base in that order; -1 (none kept) when one of them fails, else 0.
int BuildParametricTower(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                         std::unique_ptr<host::Entity>& skirt, std::unique_ptr<host::Entity>& base);

// Registers the two with the placement drag's tower services; called when the plug-in loads.
void InstallTowerParts();
// The height of block n (0 body, 1 skirt, 2 base) of the tower in hand above its foot, by the
// SDNM code of the variable part's parameter set and the values in hand; 0 when the set cannot
// be read or n is no block.
double TowerPreviewOffset(const CKikiDlg& palette, int block);
// PM01 and PM02 of placed block n (1 skirt, 2 base) set, or appended, in its attribute list from
// the values in hand by that SDNM code (whole values without decimals, others with two); nothing
// for the body.
void SetPlacedTowerPieceItems(const CKikiDlg& palette, int block, host::StringList& attributes);

}  // namespace tarvo::equipment
