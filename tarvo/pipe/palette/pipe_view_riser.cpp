// The riser placement of the pipe palette.
#include "tarvo/pipe/palette/pipe_view_riser.h"

#include "hostutil/commands.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/chosen_part.h"
#include "tarvo/app/settings_access.h"
#include "tarvo/duct/palette/duct_view_controls.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include <string>

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// The real-size riser drawing of the palette's size comes with the riser at a route end.
const tarvo::StandInDeclaration kRealSizeRiserStandIn{
    tarvo::StandInKind::Refusal, "CPipeView::GetRealSizeRiserFile", tarvo::owner::kPipePalette};

// The drawing of the riser to place; empty when there is none for the palette's line.
std::wstring RiserDrawing(const CPipeView& palette, bool doubleLine)
{
    if (doubleLine)
        return {};
    const bool realSize = ctl::IsChecked(palette.Item(ids::kRealSizeCheck));
    return tarvo::ReadSetting(L"環境設定", L"経路部品索引") +
           (realSize ? L"\\その他部品\\単線実寸立管-01.dxf" : L"\\その他部品\\単線立管-01.dxf");
}

}  // namespace

void PipeView_PlaceRiser(CPipeView& palette)
{
    const bool doubleLine = ctl::IsChecked(palette.Item(ids::kSingleDoubleCheck));
    tarvo::ChosenPart().ChosenDoubleLine = doubleLine;
    const std::wstring drawing = RiserDrawing(palette, doubleLine);
    if (drawing.empty())
        return;
    std::wstring figure;
    KXComn_GetKxfNameFromDxfName(drawing.c_str(), &figure);
    if (KXComn_DxfOrKxfFileExistOrNot(drawing.c_str(), figure.c_str()) == 0)
        return;
    tarvo::equipment::RiserPartPath() = drawing;
    (void)ApiComn_sendCommand(L"KX_PIPE_STAND", true, true, false);
}
