// The outline and marking points of the stand symbols (a square or a circle with diagonals or
// bands inside) that the stand block builders draw. In the block's own coordinates about the
// centre given, turned by the symbol's rotation; angles in degrees. Reads the option
// SDUCT_SYMBOL, the RVM variant and the engine's stand-symbol style as they stand. Main thread
// only.
#pragma once

#include "host/geom/fwd.h"

// The square symbol. The corners tl, tr, bl, br come in equal to the centre and go out as the
// corners (half of width and height with sizeFlag set; otherwise the fixed 100 and 100 when
// SDUCT_SYMBOL is ON or the RVM style is 1, with a width or height of 0 taken as 200 under
// SDUCT_SYMBOL); the copies take the same values. Marks by type: 0 both diagonals, 1 the diagonal
// bl-tr, 2 two bands 12.5 either side of the origin along the direction of (width, height) ending
// on the left and top (m1, m2) and the bottom and right sides (m3, m4), 3 the diagonal and the
// half diagonal from the centre to br; marks a type leaves unset keep their values. With sizeFlag
// the outer corners lie 25 further out along the drawing axes. Returns 0.
int DuctCore_CalcSymbolPoints(int sizeFlag, int type, double width, double height,
                              double rotationDeg, const host::Point3d& centre, host::Point3d& tl,
                              host::Point3d& tr, host::Point3d& bl, host::Point3d& br,
                              host::Point3d& tlCopy, host::Point3d& trCopy, host::Point3d& blCopy,
                              host::Point3d& brCopy, host::Point3d& m1, host::Point3d& m2,
                              host::Point3d& m3, host::Point3d& m4, host::Point3d& outerTl,
                              host::Point3d& outerTr, host::Point3d& outerBl,
                              host::Point3d& outerBr);

// The round symbol: radius 80 and band offset 10 at symbol size, the radius given and 12.5 at
// duct size (sizeFlag, or the RVM style when it is set). Marks are the circle's crossings: type 0
// the 45- and 135-degree diameters, 1 the 45-degree one, 2 two chords parallel to it at the band
// offset, 3 the 45-degree diameter and the end of the 135-degree one with the larger x (m4).
// With a rotation the marks turn about the centre and both angles grow by it (less 360 from 360
// on). Returns 0.
int DuctCore_CalcRoundSymbolPoints(int sizeFlag, int type, double radiusValue, double rotationDeg,
                                   const host::Point3d& centre, double& radius, double& bandOffset,
                                   double& angle1Deg, double& angle2Deg, host::Point3d& m1,
                                   host::Point3d& m2, host::Point3d& m3, host::Point3d& m4);
