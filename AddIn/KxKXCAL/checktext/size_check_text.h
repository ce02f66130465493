// Size-check texts: a calculation's result shown on a route piece. A piece with its own size
// annotation (a text of its block definition on the size-annotation layer) gets that text
// rewritten; a piece without one gets, while the check-display switch is on, a temporary text on
// "_KX_SIZECHECK" in model space, linked back to the piece by the record KX_ROUTELINK (the
// piece's handle in hexadecimal).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string_view>

namespace host {
class Entity;
class Text;
}  // namespace host

namespace kxcal {

inline constexpr wchar_t kRouteLinkApp[] = L"KX_ROUTELINK";

// Rewrites the piece's own size annotation on annotationLayer (string 199 when empty) or, with the
// check-display switch on, adds a check text along its first two connection points. False when
// the annotation cannot be rewritten, the piece has no connection point or cannot be opened, or
// the text cannot be placed; true also when the piece is too short for a text (3 units or less).
bool CalComn_WriteSizeCheckText(host::ObjectId piece, std::wstring_view text, double height,
                                double widthFactor, std::wstring_view annotationLayer);

// A text (not in the drawing) centred above the middle of first-second at a quarter of its height,
// turned along the segment and never upside down; text is null, with true, for a segment of 3
// units or less. The layer (string 199 when empty) is found or made.
bool CalComn_PlaceTextAlongPiece(std::wstring_view text, const host::Point3d& first,
                                 const host::Point3d& second, double height, double widthFactor,
                                 std::wstring_view layer, std::unique_ptr<host::Text>& made);

// The direction a piece's text takes: the angle of first->second folded into [0, π).
double FoldedTextAngle(double angleRad);

// The first plain text of the reference's block definition whose layer, trimmed of blanks,
// equals layer trimmed (letter case counts); null when none or no block reference.
host::ObjectId CalComn_FindTextOnLayer(host::ObjectId reference, std::wstring_view layer);

// Sets string and height (and the width factor when above 0) of a text entity; 1, else 0.
int CalComn_UpdateText(host::ObjectId text, double height, double widthFactor,
                       std::wstring_view string);

// Makes the layer when missing (on, thawed, unlocked, "Continuous", default line weight; the
// colour only when above 0) and puts the entity on it: a new entity, or one the caller opened for
// write. Always 0.
int CalComn_MakeLayerAndAssign(host::Entity& entity, std::wstring_view layer, int colorIndex);

}  // namespace kxcal
