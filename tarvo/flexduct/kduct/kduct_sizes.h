// The flexible-duct engine's current sizes: the run size taken at a branch point, the branch
// side, the height-reference offset, the side offsets of a size change and the size attributes
// written from the palette and the engine. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/geom/fwd.h"

class CAttributeData;
class CKDuctView;

// Takes run size A or B (whichever arm lies in line with arm 3) as the engine's current size;
// while the route start is not past its first point also as the palette's shown size and box
// text. Nothing changes when the runs are equal or neither arm is in line.
void KDuctCore_SelectRunSize(CKDuctView* palette, const host::Point3d& centre,
                             const host::Point3d& arm1, const host::Point3d& arm2,
                             const host::Point3d& arm3);
// 0, 1 or 2: the side a branch leaves on by the branch type and the arm in line with arm 3.
int KDuctCore_GetBranchSide(const host::Point3d& centre, const host::Point3d& arm1,
                            const host::Point3d& arm2, const host::Point3d& arm3);
// c = (shown height - engine height) / 2 in whole numbers when they differ, negated for the
// first height reference and 0 for the second; c is kept as the height-reference offset and -c
// returned.
int KDuctCore_GetHeightRefOffset(const CKDuctView& palette);
// Moves point by half the height step (whole numbers) along angle + 90 degrees (angle - 90 for
// side type 2).
void KDuctCore_OffsetByHeightChange(host::Point3d& point, double angleDeg, int sideType);
// Moves point by half the width step: a narrower engine width moves it along angle + 90 except
// for side types 1 and 2; otherwise along angle - 90 for side type 2 and angle + 90 for others.
void KDuctCore_OffsetByWidthChange(host::Point3d& point, double angleDeg, int sideType);

// S120 := the palette's D text, or the engine's diameter when it differs from that text's
// number. 0.
int KDuctCore_SetDiameterAttr(const CKDuctView& palette, const CAttributeData& data,
                              host::StringList& attrs);
// S121, S122 := the W and H texts, each replaced by the engine's value when that differs.
int KDuctCore_SetSizeAttrs(const CKDuctView& palette, const CAttributeData& data,
                           host::StringList& attrs);
// The same turned on its side: S121 from the H text and height, S122 from the W text and width.
int KDuctCore_SetSizeAttrsTurned(const CKDuctView& palette, const CAttributeData& data,
                                 host::StringList& attrs);
// S121 := the W text, S122 := the H text.
int KDuctCore_SetSizeAttrsFromPalette(const CKDuctView& palette, const CAttributeData& data,
                                      host::StringList& attrs);
