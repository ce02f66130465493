#include "AddIn/KXWater/ui/frame_commands.h"

#include "AddIn/KXWater/app/water_angles.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/ui/frame_dialog.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"

#include <cmath>

namespace kxwater {

namespace ids = frame_ids;

std::wstring DirectionText(const host::Point3d& from, const host::Point3d& to)
{
    const double radians = std::atan2(to.y - from.y, to.x - from.x);
    return host::Format(L"%.3lf", Water_RadToDeg(radians));
}

void Water_OpenFrameSettings()
{
    WaterState& state = State();
    state.openedInModel = host::GetVarInt(L"TILEMODE") != 0;
    if (!state.openedInModel) {
        (void)ApiComn_sendCommand(L"Kx_Water_Viewport", true, false, false);
        return;
    }
    state.chosenViewport = {};
    ShowFrameDialog();
}

void Water_PickAngle()
{
    CSettingDlg* dialog = FrameDialog();
    if (dialog == nullptr)
        return;
    const auto first = host::PromptPoint({.prompt = L"\n角度の 1点目を指定："});
    if (first.status != host::Status::Normal)
        return;
    const auto second =
        host::PromptPoint({.prompt = L"\n角度の 2点目を指定：", .basePoint = first.value});
    if (second.status != host::Status::Normal)
        return;
    WaterState& state = State();
    state.points[0] = first.value;
    state.points[1] = second.value;
    for (int id : {ids::kHorizontal, ids::kVertical, ids::kTwoPoints, ids::kTwoPointAngle})
        dialog->EnableItem(id, true);
    dialog->Check(ids::kTwoPointAngle, true);
    (void)dialog->Item(ids::kRotation).SetText(DirectionText(first.value, second.value));
}

host::Status Water_PickAlignPoint()
{
    const auto point = host::PromptPoint({.prompt = L"\n合わせ位置を指定："});
    if (point.status != host::Status::Normal)
        return point.status;
    State().alignmentPoint = point.value;
    if (CSettingDlg* dialog = FrameDialog()) {
        dialog->EnableItem(ids::kOriginAlignment, true);
        dialog->Check(ids::kOriginAlignment, true);
    }
    return point.status;
}

void CommandWater()
{
    Water_OpenFrameSettings();
}

void CommandWaterAngle()
{
    Water_PickAngle();
}

void CommandWaterPoint()
{
    (void)Water_PickAlignPoint();
}

}  // namespace kxwater
