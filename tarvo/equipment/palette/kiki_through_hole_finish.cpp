// The routines that finish a placed through-hole.
#include "tarvo/equipment/palette/kiki_through_hole_finish.h"

namespace tarvo::equipment {
namespace {

ThroughHoleFinish& ThroughHoleFinishSlot()
{
    static ThroughHoleFinish finish;
    return finish;
}

}  // namespace

void SetThroughHoleFinish(const ThroughHoleFinish& finish)
{
    ThroughHoleFinishSlot() = finish;
}

int HidePlacedThroughHole(CKikiDlg& palette)
{
    const ThroughHoleFinish& finish = ThroughHoleFinishSlot();
    return finish.hide != nullptr ? finish.hide(palette) : -1;
}

int DrawThroughHoleInfo(CKikiDlg& palette, const host::Entity* preview, const host::Point3d& point)
{
    const ThroughHoleFinish& finish = ThroughHoleFinishSlot();
    return finish.info != nullptr ? finish.info(palette, preview, point) : -1;
}

}  // namespace tarvo::equipment
