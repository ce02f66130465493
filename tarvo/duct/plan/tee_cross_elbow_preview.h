// The tee, cross and elbow entries of the route drag preview: each takes the arm directions from
// the corner's points, redraws the preview's block reference in place and, for the tee and the
// elbow, names the parts table of the fitting kind so that the palette can offer its parts.
// Points are drawing coordinates, angles degrees. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>

// The palette read-outs every preview redraw takes first (rectangular flag, shape code as the
// drag mode, whisker flag as its second value).
struct DuctRedrawPalette;

// The tee at centre with arms toward arm1, arm2 and branch: DuctCore_RedrawTeeBlock without
// offsets (doubleLine its regenerate flag, typeNumber the material, transition the round-branch
// flag, branchMode its gap mode). With tableName given, the tee's table: see
// DuctCore_TeeTableName (tableFlag the collar flag). The redraw's result.
int DuctCore_DrawTeePreview(host::Entity* preview, const DuctRedrawPalette& palette,
                            const host::Point3d& arm1, const host::Point3d& centre,
                            const host::Point3d& arm2, const host::Point3d& branch,
                            host::Point3d& out1, host::Point3d& out2, host::Point3d& out3,
                            int doubleLine, int typeNumber, int transition, int branchMode,
                            std::wstring* tableName, int tableFlag);

// The tee formed at a reducer: DuctCore_DrawTeePreview at base (the tee's centre) with arms
// toward arm1 and arm2 and the cursor as its branch, no round-branch flag and collar flag 0; the
// reducer's position is where the drag found the reducer and is not drawn with.
int DuctCore_DrawTeePreviewAtHopper(host::Entity* preview, const DuctRedrawPalette& palette,
                                    const host::Point3d& arm1, const host::Point3d& position,
                                    const host::Point3d& base, const host::Point3d& arm2,
                                    const host::Point3d& cursor, int doubleLine, int typeNumber,
                                    int branchMode, std::wstring* tableName);

// The cross at corner with arms toward previous, next and the two branch points:
// DuctCore_RedrawCrossBlock (doubleLine its regenerate flag, typeNumber the material). No table.
void DuctCore_DrawCrossPreview(host::Entity* preview, const DuctRedrawPalette& palette,
                               const host::Point3d& previous, const host::Point3d& corner,
                               const host::Point3d& next, const host::Point3d& branch1,
                               const host::Point3d& branch2, host::Point3d (&outs)[4],
                               int doubleLine, int typeNumber);

// The elbow at corner between the legs to farPoint and endPoint, the directions rounded to
// 0.001: DuctCore_RedrawElbowBlock (the drag mode its elbow kind, the whisker flag its side,
// doubleLine its regenerate flag, typeNumber the material and the round elbow kind). With
// tableName given, the elbow's table from the turn between the legs: see DuctCore_ElbowTableName.
// The redraw's result.
int DuctCore_DrawElbowPreview(host::Entity* preview, const DuctRedrawPalette& palette,
                              const host::Point3d& farPoint, const host::Point3d& corner,
                              const host::Point3d& endPoint, host::Point3d& out1,
                              host::Point3d& out2, int doubleLine, int typeNumber,
                              std::wstring* tableName);

// The tee's table from its arm directions: the tee is at right angles when the gaps between the
// arms counter-clockwise from arm 1 (whole degrees) are 180, 90 and 90 in any turn. Round:
// "Ｔ字管.csv" at right angles, else "Ｙ字管.csv"; rectangular with shape code 0:
// "直付分岐（ヒョットコ）.csv" for collar flag 0, else "Ｔカラー（ドン付）.csv"; other rectangular:
// "両側分岐.csv" in gap mode 2 at right angles, else "片側分岐.csv".
std::wstring DuctCore_TeeTableName(const DuctRedrawPalette& palette, double arm1Deg, double arm2Deg,
                                   double branchDeg, int branchMode, int tableFlag);

// The elbow's table from the turn m between its legs (degrees). Rectangular with the route's
// $BD1 flag: "内角エルボ.csv" for m 90 or 270; clear: "台形ダクト.csv" for the elbow program
// "LJD120T" (any case), "内角エルボ.csv" for another program and m 90 or 270; else
// "エルボ４５゜.csv" for m 135 or 225, "エルボ９０゜.csv" otherwise. Round: "エルボ.csv" for the
// elbow kinds 1 and 2, else by the same 135/225 test.
std::wstring DuctCore_ElbowTableName(int rectangular, int typeNumber, double turnDeg);

namespace tarvo::duct::plan {

// The tee preview's redraw and table from arm directions already taken (degrees): the step both
// tee previews share, whichever points the directions come from.
int DrawTeePreviewAlong(host::Entity* preview, const DuctRedrawPalette& palette,
                        const host::Point3d& centre, const double (&armDeg)[3],
                        host::Point3d& out1, host::Point3d& out2, host::Point3d& out3,
                        int doubleLine, int typeNumber, int transition, int branchMode,
                        std::wstring* tableName, int tableFlag);

}  // namespace tarvo::duct::plan
