// A placed through-hole finished: its own drawing hidden but for its points, and an information
// box with its number and type beside it on a leader, grouped with it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CKikiDlg;

namespace host {
class Entity;
}

namespace tarvo::equipment {

// KxConfig.ini "貫通孔": the box side, the distance from the point to the box corner before the
// drawing scale, and the shift of the leader's start; a missing key keeps its default.
struct ThroughHoleInfoSettings {
    double side = 100;
    double distance = 150;
    double shiftX = 5;
    double shiftY = 5;
};
ThroughHoleInfoSettings ReadThroughHoleInfoSettings();

// The leader's start (the point at z 0 shifted) and the box corner it runs to; above a drawing
// scale of 0.5 the distance grows with the scale (scale / 100).
struct ThroughHoleLeaderEnds {
    host::Point3d start, corner;
};
ThroughHoleLeaderEnds ThroughHoleLeaderPlace(const host::Point3d& point,
                                             const ThroughHoleInfoSettings& settings,
                                             double drawingScale);

// Every entity of the placed part's block definition but its points made invisible. 0; -1 the
// part cannot be opened, -2 it is no block reference, -3 its definition cannot be opened for
// write, -4 the definition's entities cannot be gone through.
int HideThroughHoleDrawing(host::ObjectId placed);
// The same for the palette's placed through-hole.
int HideThroughHoleDrawing(CKikiDlg& palette);

// The box block ("KK-n": four sides and a divider, the number above, the type below) on a
// leader from the shifted point, on layer "貫通孔情報" in model space, and an anonymous
// selectable group of the leader and the placed part. 0; -2 no free block name, -1 the block
// table cannot be written or the leader not added. The leader's id goes to *leader (may be null).
int MakeThroughHoleInfo(host::ObjectId placed, const host::Point3d& point,
                        const std::wstring& number, const std::wstring& type,
                        host::ObjectId* leader = nullptr);
// The same for the palette's placed through-hole with the dialog's texts; the preview entity is
// not used.
int MakeThroughHoleInfo(CKikiDlg& palette, const host::Entity* preview, const host::Point3d& point);

// Registers both with the placement drag; called when the plug-in loads.
void InstallThroughHoleFinish();

}  // namespace tarvo::equipment
