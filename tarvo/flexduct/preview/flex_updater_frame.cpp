// The shared first steps of the flexible-duct preview piece updaters.
#include "tarvo/flexduct/preview/flex_updater_frame.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/kduct/kregen_cheese_elbow.h"
#include "tarvo/flexduct/kduct/kregen_cross.h"
#include "tarvo/flexduct/core/flex_drag_geometry.h"
#include "tarvo/flexduct/core/flex_drag_prompts.h"
#include "tarvo/flexduct/flex_palette_fields.h"

#include "host/db/entities/line.h"
#include "host/geom/angles.h"

#include <cmath>

namespace tarvo::flexduct::preview {

bool ReadFrame(dragdata* drag, const CKDuctView& palette, const host::Line* band,
               UpdaterFrame& frame)
{
    if (drag == nullptr || drag->drag == nullptr || band == nullptr)
        return false;
    frame.drag = drag->drag;
    frame.current = drag->point;
    frame.s = band->Start();
    frame.e = band->End();
    frame.fullLength = CKDuctView_IsToggleChecked(palette) ? 1 : 0;
    int rect = 0, width = 0, height = 0, diameter = 0, radius = 0, second = 0;
    (void)KDuctCore_GetPaletteSizes(palette, rect, width, height, diameter, frame.centreHeight,
                                    frame.typeValue, radius);
    KDuctCore_GetDragMode(nullptr, frame.dragMode, second);
    frame.branchStyle = palette.m_sideAlignCounter % 3;
    frame.whisker = second;
    return true;
}

double WholeDegrees(const host::Point3d& from, const host::Point3d& to)
{
    const double degrees = std::floor(host::RadToDeg(host::AngleOf(from, to)) + 0.5);
    return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

bool AlongOrOpposite(double aDeg, double bDeg)
{
    return aDeg == bDeg || std::fmod(aDeg + 180.0, 360.0) == bDeg;
}

bool ReadRouteAxis(host::ObjectId piece, const UpdaterFrame& frame, RouteAxis& axis)
{
    if (RuleComn_rootPoint(piece, axis.a, axis.b, false) != 0)
        return false;
    axis.far = frame.s.DistanceTo(axis.a) > frame.s.DistanceTo(axis.b) ? axis.a : axis.b;
    axis.routeDeg = WholeDegrees(axis.a, axis.b);
    axis.dragDeg = WholeDegrees(frame.s, frame.e);
    return true;
}

std::vector<host::Point3d> PieceConnectPoints(CDrag& drag, int index)
{
    std::vector<host::Point3d> points;
    host::Entity* piece = drag.At(index);
    if (piece == nullptr || KxComn_GetConnectPoint(piece, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

std::vector<host::Point3d> PartConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

void SetListKind(int index)
{
    duct::flex::KDuctEngine().routeAttrKind = index;
}

void SetPieceTable(CDrag& drag, int index, const std::wstring& name)
{
    if (!name.empty())
        (void)KDuctCore_SetDragAttribute(&drag, index, name);
}

host::Point3d ReformTeePiece(const UpdaterFrame& frame, const host::Point3d& arm1,
                             const host::Point3d& centre, const host::Point3d& arm2,
                             const host::Point3d& arm3)
{
    SetListKind(0);
    host::Point3d outs[3] = {arm1, arm2, arm3};
    std::wstring name;
    (void)KDuctCore_RedrawCheeseAtPoints(frame.drag->At(0), kRoundShape, frame.branchStyle, arm1,
                                         centre, arm2, arm3, outs, frame.fullLength, frame.dragMode,
                                         0, frame.typeValue, &name, 0);
    SetPieceTable(*frame.drag, 0, name);
    return outs[2];
}

host::Point3d ReformElbowPiece(const UpdaterFrame& frame, const host::Point3d& arm1,
                               const host::Point3d& corner, const host::Point3d& arm2)
{
    SetListKind(0);
    host::Point3d out1 = arm1;
    host::Point3d out2 = arm2;
    std::wstring name;
    (void)KDuctCore_RedrawElbowAtPoints(frame.drag->At(0), kRoundShape, frame.dragMode,
                                        frame.whisker, arm1, corner, arm2, out1, out2, frame.fullLength,
                                        frame.typeValue, &name);
    SetPieceTable(*frame.drag, 0, name);
    return out2;
}

host::Point3d ReformCrossPiece(const UpdaterFrame& frame, const host::Point3d (&arms)[3],
                               const host::Point3d& centre, const host::Point3d& arm4)
{
    SetListKind(0);
    host::Point3d outs[4] = {arms[0], arms[1], arms[2], arm4};
    KDuctCore_RedrawCrossAtPoints(frame.drag->At(0), kRoundShape, frame.dragMode, frame.whisker,
                                  arms[0], centre, arms[1], arms[2], arm4, outs, frame.typeValue,
                                  frame.fullLength);
    return outs[3];
}

}  // namespace tarvo::flexduct::preview
