// The tee preview along a branch segment.
#include "tarvo/duct/plan/tee_preview_by_segment.h"

#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/plan/tee_cross_elbow_preview.h"

#include "host/geom/point_vector.h"

// Differs from DuctCore_DrawTeePreview only in where the three angles come from; the redraw, the
// returned ends and the table name are shared.
int DuctCore_DrawTeePreviewBySegment(host::Entity* preview, const DuctRedrawPalette& palette,
                                     const host::Point3d& run1End, const host::Point3d& centre,
                                     const host::Point3d& branchStart,
                                     const host::Point3d& run2End, const host::Point3d& branchEnd,
                                     host::Point3d& out1, host::Point3d& out2,
                                     host::Point3d& out3, int doubleLine, int typeNumber,
                                     int transition, int branchMode, std::wstring* tableName,
                                     int tableFlag)
{
    // Each pair names the outer point first and the inner one second, and all three must keep that
    // order, or an arm would turn by 180 degrees. The branch is measured from branchStart, so a
    // segment beginning away from the centre keeps its own direction.
    const double armDeg[3] = {RootComn_Get2PointAngle(run1End, centre),
                              RootComn_Get2PointAngle(run2End, centre),
                              RootComn_Get2PointAngle(branchEnd, branchStart)};
    // The tee is still drawn at centre; branchStart influences the branch angle and nothing else.
    return tarvo::duct::plan::DrawTeePreviewAlong(preview, palette, centre, armDeg, out1, out2,
                                                  out3, doubleLine, typeNumber, transition,
                                                  branchMode, tableName, tableFlag);
}
