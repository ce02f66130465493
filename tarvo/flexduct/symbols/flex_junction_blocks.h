// The plan symbol blocks of the flexible-duct stand ("RBS"), the X/Y 45-degree elbow ("RB45L"),
// the tee ("RBT", "RBTD", "RBTH" by tee kind 0, 1, other) and the cross ("RBC"), through the
// duct's symbol block frame, and the front-ends that measure a fitting's leg directions from
// points first. rect 1 rectangular, 0 round; forked and whisker pass on to the content and the
// writer; arguments named unused are not read. References are handed back in no database, scale
// 1 (the stand of kind 0 excepted), turned by the filler's angle from the shape program (whole
// degrees), else 0; connection points come back moved by the insertion point (not turned). 0;
// -1 on any failure, the block table then as large as before and out as it was. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

// The stand: kind 1 drawn at the part's size (turned by real3), kind 0 at symbol size turned by
// real1 and inserted turned by real2 and scaled by the engine's symbol scale when it is not 0. The
// stand duct's list (emptied) from rect, the two whole numbers (direct flag, material) and the
// three reals. The connection points are not handed back.
int KDuctCore_MakeSymbolBlock(std::unique_ptr<host::BlockReference>& out, int kind, int rect,
                              int direct, int material, double real1, double real2, double real3,
                              const host::Point3d& insertion);

// The 45-degree elbow of the X/Y geometry; from the shape program re-layered by side.
int KDuctCore_MakeXYElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                int whisker, int upDown, int swingNo,
                                const host::Point3d& insertion, double d1, double d2,
                                host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                                int material);

// The tee: roundBranch and armValue go to the filler and the writer, armValue also to the
// hand-drawn tee.
int KDuctCore_MakeTeeSymbolBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                 int whisker, const host::Point3d& insertion, double d1, double d2,
                                 double d3, host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                                 int useShapeProgram, int material, int teeKind, int roundBranch,
                                 int armValue);
int KDuctCore_MakeCrossSymbolBlock(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                   int whisker, const host::Point3d& insertion, double d1,
                                   double d2, double d3, double d4, host::Point3d& c1,
                                   host::Point3d& c2, host::Point3d& c3, host::Point3d& c4,
                                   int useShapeProgram, int material);

// The X/Y elbow at the corner with the legs' directions rounded half up to whole degrees; with a
// label its elbow table name. Always 0.
int KDuctCore_MakeCornerElbowSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                                    int unused1, int forked, int whisker, int upDown, int swingNo,
                                    int unused2, const host::Point3d& corner,
                                    const host::Point3d& leg1, const host::Point3d& leg2,
                                    host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                                    int material, std::wstring* label);
// The tee at the centre (list kind 0, the engine's whisker flag, a direct rectangular tee as tee
// kind 2) with the directions rounded half up; with a label its branch table name. The tee's
// result.
int KDuctCore_MakeJunctionSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                                 int unused, const host::Point3d& leg1, const host::Point3d& centre,
                                 const host::Point3d& leg2, const host::Point3d& leg3,
                                 host::Point3d& c1, host::Point3d& c2, host::Point3d& c3,
                                 int useShapeProgram, int material, int teeKind, int roundBranch,
                                 int armValue, std::wstring* label);
// The cross at the centre with the directions unrounded, the fourth square to the third (d3 + 90,
// in one turn); with a label its cross table name. The cross's result.
int KDuctCore_MakeCrossSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                              int whisker, const host::Point3d& leg1, const host::Point3d& centre,
                              const host::Point3d& leg2, const host::Point3d& leg3,
                              const host::Point3d& unusedPoint, host::Point3d& c1,
                              host::Point3d& c2, host::Point3d& c3, host::Point3d& c4,
                              int useShapeProgram, int material, std::wstring* label);

// The tee under the name the tee rebuild calls it by: the junction from the shape program with
// the link kind as its round-branch value; with a name the branch's part file. The junction's
// result.
int KDuctCore_MakeTeeSymbol(std::unique_ptr<host::BlockReference>& out, int rect, int forked,
                            int whisker, const host::Point3d& leg1, const host::Point3d& centre,
                            const host::Point3d& leg2, const host::Point3d& leg3, int linkKind,
                            int material, std::wstring* name);
