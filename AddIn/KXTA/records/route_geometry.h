// What the checks need of a route piece beyond its attributes: the insulation thickness and
// second allowance from the sleeve tables, the end points, level mode and plan angle from its
// block's connection points, the sleeve size and the sleeve's bottom level.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

namespace kxta {

// The addition of a cable rack's sleeve: "ケーブルラック加算値" of section "干渉チェック", 50
// when missing or empty.
double RackAddition();
// Insulation thickness and second allowance (both 0 first) from the tables by shape kind.
void DeriveAllowances(RoutePieceInfo& piece);
// End points, level mode, plan angle, the centre of a horizontal rectangular duct and the sleeve
// sizes; true when the piece's block has two or more connection points. A piece that cannot be
// opened, is no block reference or whose block cannot be opened is left as it was (false).
bool DeriveRouteGeometry(RoutePieceInfo& piece);
struct SleeveSize {
    double x = 0.0, y = 0.0;
};
SleeveSize ComputeSleeveSize(const RoutePieceInfo& piece);
// The sleeve's underside by shape kind; a vertical rectangular duct's sleeve is centred on the
// duct whose underside is the centre height as read.
double SleeveBottomLevel(int shapeKind, int levelMode, double centreHeight, double height,
                         double sleeveSizeY);

}  // namespace kxta
