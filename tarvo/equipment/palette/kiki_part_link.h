// The rules of a placed part's link record and line weight that need no palette: the link a
// pipe-side part takes over from the route it is placed on, and the line weight of a route
// symbol by its scale family.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::equipment {

// The link weight of a single-line route symbol: 15 when its SSCL value is missing, has no "/"
// or ends in "/1"; none (the drawing's current weight) for any other family number.
std::optional<int> RouteSymbolLinkWeight(const host::StringList& attributes);

// The link of a pipe-side part placed on the located entity, rebuilt from that entity's link up
// to its last non-empty field: field 5 becomes the view type ("%02d"), followed on a route piece
// by the piece's own field 5; the link weight goes to field 6 on a route piece, else field 7.
// A double-line or section-detail part ends in "1|". Empty when the located link has four
// fields or fewer.
std::wstring PipeSideLinkFromLocated(const std::wstring& located, int viewType,
                                     bool onRoutePiece, std::optional<int> linkWeight,
                                     bool doubleLine);

}  // namespace tarvo::equipment
