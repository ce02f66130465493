// The length dimension of one piece of an isometric model. A level piece is dimensioned in the
// plan; a vertical piece, a vertical part and a sloped run are turned into the plan, dimensioned
// there, and the dimension is turned back into the piece's plane. A sloped run also gets the
// dimensions of its horizontal and vertical legs; its own dimension then shows its true length.
#pragma once

#include "AddIn/KXIsoPipe/settings/iso_dim_settings.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <optional>
#include <string>

namespace kxisopipe {

// What one drawing of dimensions reads from the settings and the palette.
struct IsoDimContext {
    IsoDimSettings settings;           // the palette's copy, lengths scaled
    int viewDir = 0;                   // the palette's view direction, 0-3
    std::wstring verticalDirection;    // KXISO.ini 立寸法 方向: "ON" or not
    std::wstring layer = L"KX_ISODIM";  // KXISO.ini 寸法線 画層
    int colorIndex = 256;              // KXISO.ini 寸法線 色; negative leaves the colour alone
    bool bare = false;                 // ",SCUR": the drawing's own dimension defaults
    bool textDirectionOption = false;  // ",DIMTAD": a turned-over text reads the other way
    bool slopeRightValue = false;      // ISO_PL_SLOPERIGHTVALUE: exact true lengths
    std::optional<int> measuredDecimals;  // the palette's measured-value switch and decimals
    std::optional<std::wstring> offsetBox;  // ISO_SQUAREBOX when it begins "ON": the box's items
};

// The settings and the palette's state as they stand now (the palette's defaults without one).
IsoDimContext ReadIsoDimContext(bool slopeRightValue);

// Two given points dimensioned in place of the piece's own, as a leg of a sloped run is.
struct IsoDimRequest {
    int kind = 1;                   // treated as a straight piece (1) or a vertical one (7)
    double value = 0;               // the number the text shows
    std::wstring verticalDirection;  // in place of the context's
    std::array<host::Point3d, 2> points;
    host::Vector3d axis;            // kind 7: the axis the points are turned into the plan about
    int flags = 0;                  // bit 0: a vertical piece seen from behind is not flipped
};

// The offset of a sloped run between two level runs, as a box body from its lower end up to its
// upper one with the offset's own dimension, when the run's fitting at its lower end has a
// straight pipe beyond it; upper then moves onto the line of that pipe. True when the box was
// made.
bool DrawOffsetBox(const IsoDimContext& context, host::ObjectId run, host::Point3d& lower,
                   host::Point3d& upper);

// The legs of a sloped run from its lower end to its upper one: the horizontal one at the lower
// end's height, then the vertical one up to the upper end, each showing its whole length.
void DrawSlopeLegs(const IsoDimContext& context, const host::Point3d& lower,
                   const host::Point3d& upper, double slope);

// Draws the dimension of the piece (the request's points instead, given one) into model space;
// without a request, piece and dimension are linked. False when there are not exactly two
// points to measure.
bool DrawDimension(host::ObjectId piece, const IsoDimContext& context,
                   const IsoDimRequest* request = nullptr);

}  // namespace kxisopipe
