// A route part placed on a route piece or route symbol of its own route becomes part of that
// route: a piece is cut at the part, a riser symbol is split at the part's height, another symbol
// is replaced by the part (or kept beside it when parts touch). Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace tarvo::equipment {

inline constexpr int kLocatedRoutePiece = 2;
inline constexpr int kLocatedRouteSymbol = 3;

// What the placement hands over: the first located entity and the first placed part.
struct RouteInsertionRequest {
    host::ObjectId located;
    host::ObjectId part;
    int locatedKind = 0;        // kLocatedRoutePiece or kLocatedRouteSymbol
    std::wstring partFamily;    // the palette's block-name prefix ("RBS": a riser is placed)
    bool dragIn3D = false;      // the drag runs in 3D mode: the part sits at the palette height
    double paletteHeight = 0;
    bool partContact = false;   // the palette's part-contact check
    bool inSectionDrawing = false;
    // A piece is cut even where the part already sits at the piece's end (a level plan pipe met
    // by a part made from its section).
    bool skipAttachCheck = false;
};

// The pieces made or touched (for the 3D view and the sections) and the route kind of the
// insertion (0 when nothing was inserted).
struct RouteInsertionResult {
    host::ObjectIdList changed;
    int routeKind = 0;
};

// The heights of a riser split at a part, each with two decimals: the part's level, the lower
// riser's length and the upper riser's length.
struct RiserSplit {
    std::wstring partLevel, lowerLength, upperLength;
};
// The riser from lowLevel of length (its S304 as written: a number, or "+"/"-" for a rise or drop
// of no drawn length). Normally the part sits at its middle; in 3D mode at paletteHeight. A riser
// of no length keeps its S304 text on the upper half.
RiserSplit SplitRiserHeights(double lowLevel, const std::wstring& lengthText, bool dragIn3D,
                             double paletteHeight);

// Whether a part of the family placed on the located route symbol splits it as a riser (the
// symbol is a riser and the part is no riser symbol itself).
bool SplitsRiserAtPart(host::ObjectId located, const std::wstring& partFamily);

// Whether a duct fitting of this "複線PG:" code joins a piece's route without cutting it.
bool JoinsWithoutCutting(const std::wstring& fittingCode);

// Cuts or splits the located route at the part (nothing for other located kinds). A piece without
// route group, a kind without rebuild routine or a rebuild that makes nothing leaves the route as
// it was; the part stays placed in any case.
RouteInsertionResult InsertPartIntoRoute(const RouteInsertionRequest& request);

}  // namespace tarvo::equipment
