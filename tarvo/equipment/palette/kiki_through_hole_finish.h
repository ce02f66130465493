// What finishes a placed through-hole: the hiding of its drawing right after it was added, and
// its information box once the next preview is built; registered by the placement engine when
// the plug-in loads. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

class CKikiDlg;

namespace host {
class Entity;
}

namespace tarvo::equipment {

struct ThroughHoleFinish {
    int (*hide)(CKikiDlg& palette) = nullptr;
    int (*info)(CKikiDlg& palette, const host::Entity* preview, const host::Point3d& point) =
        nullptr;
};
void SetThroughHoleFinish(const ThroughHoleFinish& finish);
// The registered routines' results; -1 and nothing done without them.
int HidePlacedThroughHole(CKikiDlg& palette);
int DrawThroughHoleInfo(CKikiDlg& palette, const host::Entity* preview, const host::Point3d& point);

}  // namespace tarvo::equipment
