// Plan counterparts of route parts whose plan appearance is not the part itself (a fitting seen
// from above, a part running up or down): a plan symbol chosen by view, or a stand symbol where
// no view applies, linked to the source part both ways with KX_PLANE records. Main thread only;
// every entity is opened and closed inside the call.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// Whether the view look-up of a part counts it as an elbow, by its 複線PG code (caseless): LJD120,
// LJD121, LJD126, LJD127, LJD12B, LMJD12A, LJD121K, LJD127K, LJD12BK, LJD120T.
bool IsViewElbowProgram(const std::wstring& programCode);
// The same for a plan symbol by fitting number: 15, 16, 18, 30, 31, 33.
bool IsSymbolElbowFitting(int fittingNo);

// What a view letter adds to a view's insertion angle and the side number it gives: A, B, C, D
// add 0, 90, 180, 270 (sides 1 to 4); any other letter adds the route frame's angle (side 1).
struct ViewLetterTurn {
    double addDeg = 0.0;
    int side = 1;
};
ViewLetterTurn TurnOfViewLetter(const std::wstring& letter);
// The view's angle turned by the letter and folded into 0 to below 360; the letter A leaves it
// unfolded.
double InsertAngleForLetter(double viewAngleDeg, const std::wstring& letter);

// A plan symbol's KX_LINK record from its source's first element: field 5 (from 0) becomes the
// view number as two digits, the last (empty) field is dropped, and every field is followed by
// "|". A record of fewer than six fields comes back as it was.
std::wstring LinkRecordForView(const std::wstring& sourceRecord, int view);

}  // namespace tarvo::duct

// The view of the part seen from the letter's side: its program code (複線PG of a double-line
// part, else 単線PG), view number and insertion angle (degrees), from the double-line angle text
// given or the part's 複線角度. 0 done, also for a stand symbol (which needs no view; outputs
// except the code untouched); -1 when the system folder setting is missing or no view is found.
int DuctCore_GetPlaneViewOfPart(host::ObjectId part, const std::wstring& letter,
                                double& insertAngleDeg, int& view, std::wstring& programCode,
                                const std::wstring* angleText = nullptr);

// The plan symbol of a fitting for the view letter at point: its view block (rewritten parameter
// list), hatched when its material is 3, in the source's colour and layer, with the source's
// KX_LINK (view number in field 5), KX_ATTR and the new KX_DUCTPARA; KX_PLANE on the symbol names
// the source, on the source the symbol, the letter and for "F" the base angle. firstEnd and
// secondEnd (null allowed) give the plan slopes at the ends. True when the symbol was inserted
// (newId set); false, newId untouched, when no view, block or insertion could be had.
bool DuctCore_MakePlaneSymbol(host::ObjectId source, host::ObjectId firstEnd,
                              host::ObjectId secondEnd, const host::Point3d& point,
                              const std::wstring& letter, host::ObjectId& newId);

// The plan counterpart of the part: without a view a stand symbol at point (the source's
// rotation, levels 0, on the source's layer with linetype CONTINUOUS and line weight 0.35 mm, its
// STANDPIPE_LAYER members moved to layer "0"), linked both ways by handle; with a view (stand
// symbols always have one) DuctCore_MakePlaneSymbol. The new id into newId (null when nothing was
// made).
void DuctCore_CopyPartToPlane(host::ObjectId source, host::ObjectId firstEnd,
                              host::ObjectId secondEnd, const std::wstring& letter,
                              const host::Point3d& point, host::ObjectId* newId = nullptr,
                              const std::wstring* angleText = nullptr);
