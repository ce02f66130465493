// The vertical duct of the flexible-duct engine (single-line programme "StandDuct"): the
// single-line section mark, the two true-size updaters and the redraw function that chooses
// among them and the plain mark (kregen_inline_updaters.h). The sizes are the engine's size texts
// (diameter, width, height) read as numbers. Angles in degrees; both local points are always the
// centre. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

// The section mark of a singly placed vertical duct. Rectangular: the outline of the symbol-point
// routine (plain form, symbolKind, W by H, directionDeg) as six lines on layer (ByBlock: four
// sides and two marker lines), then four hidden sides on "_KX_HIDE" (ByLayer); circles are left.
// Round: two circles about the centre of radius 70, or half the single-line riser size while the
// single-stand switch is on, the first on layer (ByBlock), the second hidden; further circles
// shrink to 0.1 on "_KX_TEMP"; every line joins layer in ByBlock look as the first marker line
// (for kind 10 a zero-length line at the centre). Surplus lines collapse onto the centre on
// "_KX_TEMP", ellipses and hide-layer points go there; the first two connection points move to
// the centre. Missing lines (rectangular) and circles (round) are created. branchForm and
// singlePlacement are not read. 0; -1 when the record cannot be walked.
int KDuctCore_UpdateStandDuctSectionMark(host::BlockRecord& record, int shape, int branchForm,
                                         double directionDeg, host::Point3d& first,
                                         host::Point3d& second, int singlePlacement,
                                         int symbolKind, std::wstring layer);

// The true-size outline: rectangular the first four lines off the hide and recover layers become
// the rectangle H along x by W along y (top, left, bottom, right; look kept), round the first such
// circle gets radius D/2; the first two connection points move to the centre. Nothing created.
int KDuctCore_UpdateStandDuctOutline(host::BlockRecord& record, int shape, host::Point3d& first,
                                     host::Point3d& second);

// The true-size section with its symbol frame, marker lines of symbolKind and hidden copy, drawn
// as the duct plan's riser symbol at duct size (DuctCore_FitStandDuctSymbol) on layer.
int KDuctCore_UpdateStandDuctSection(host::BlockRecord& record, int shape, double directionDeg,
                                     host::Point3d& first, host::Point3d& second, int symbolKind,
                                     const std::wstring& layer);

// The redraw: trueSize 0 draws the plain mark turned by armDeg (singlePlacement 0, reference
// turned by singleAngleDeg) or the section mark (reference turned by doubleAngleDeg); trueSize 1
// the outline turned by doubleAngleDeg or the section (both turned by doubleAngleDeg). The
// reference moves to position; the writer empties the engine's current list and writes the
// vertical duct's items; the outputs are the position (the local points scaled by the display
// factor in single-line mode). 0; -1 when the entity is no block reference or its definition
// cannot be opened for write.
int KDuctCore_RedrawStandDuctBlock(host::Entity* reference, int trueSize, int shape,
                                   int branchForm, int material, double armDeg,
                                   double singleAngleDeg, double doubleAngleDeg,
                                   const host::Point3d& position, int singlePlacement,
                                   int symbolKind, host::Point3d& out1, host::Point3d& out2);

// Exchanges the values of "S121" (width) and "S122" (height) in the entity's KX_ATTR list and
// stores the list back: the duct's own attribute swap.
void KDuctCore_SwapWidthHeightAttrs(host::ObjectId entity);
