// What the piece rebuilds share: the data read from the old piece, its height text, the width it
// is drawn with, the returned length, and the services of other engines they call. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::duct {

struct DuctPieceRequest;

// The data of a straight piece that its rebuild carries over.
struct RebuildPieceData {
    std::wstring diameter;   // S120
    std::wstring width;      // S121
    std::wstring depth;      // S122
    std::wstring height;     // S401, unchanged
    std::wstring elevation;  // SELV
    std::wstring use;        // S303
    std::wstring s040;
    std::wstring jointPitch;  // S403
    double slope = 0.0;       // S402
    bool rectangular = false;  // shape "KAKU"; every other shape is drawn round
    int material = 0;
    std::wstring hatch;
    std::optional<double> doubleLineAngle;
    int single = 0;             // 単独配置:
    std::wstring sectionLetter;  // the KX_PLANE record's second item
};

// True for the shape text "KAKU" (any case). "MARU", an empty and an unknown shape are round, so
// that every rebuild gives such a piece its diameter as width instead of no width at all.
bool IsRectangularShape(const std::wstring& shape);
// The shape of the piece: S016, or S041 when S016 is empty.
std::wstring PieceShape(host::ObjectId piece);

// True when the piece's part name begins "RTM": a double-line piece with its plan picture.
bool IsDoubleLinePiece(host::ObjectId piece);

// Reads every item of the piece's records.
RebuildPieceData ReadRebuildPieceData(host::ObjectId piece);

// S401, or under the elevation display the palette's elevation text of it (SELV without a
// palette), with the height-note decimals.
std::wstring RebuildHeightText(const RebuildPieceData& data);
// Whether the height texts of a rebuilt piece show the elevation instead of S401.
bool PieceElevationDisplayOn();

// The vertical-axis rule of a section: the width shown of a rectangular piece standing upright
// in a section of letter, by the single-placement switch and the double-line angle alpha.
const std::wstring& VerticalAxisWidth(const std::wstring& letter, bool single, double alphaDeg,
                                      const RebuildPieceData& data);
// The drawing request of a rebuilt piece from start to end (centre-line points a and b): its
// shape flag, material and the five texts; the caller adds width, layer, hatch and slope.
void FillRebuildRequest(DuctPieceRequest& request, const RebuildPieceData& data,
                        const std::wstring& heightText, const host::Point3d& start,
                        const host::Point3d& end, const host::Point3d& a, const host::Point3d& b);

// True when the direction from a to b, in whole degrees, is 90 or 270.
bool IsVerticalAxis(const host::Point3d& a, const host::Point3d& b);

// The distance as the pieces return it: with the real-precision decimals, read back; with 0
// decimals rounded half up to a whole number.
double ReturnedLength(double distance);

// True when the current document is a section drawing.
bool InSectionDocument();
// True while the in-block erase re-breaks a route piece: its annotation texts stay.
bool KeepAnnotationTexts();

// Erases the entities of the reference's block on the size, height and route-note layers.
void EraseAnnotationsInBlock(host::ObjectId reference);

}  // namespace tarvo::duct
