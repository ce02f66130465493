#include "AddIn/3DStep/app/stool_plot_dialog.h"

#include "AddIn/3DStep/app/step_state.h"

namespace step {

PlacementOutline CStoolPlotDlg::Outline() const
{
    const StoolParams& params = Step().params;
    PlacementOutline outline;
    outline.width = params.widthMm;
    outline.depth = params.treadDepthMm + params.topDepthMm;
    outline.stageArcs = false;
    return outline;
}

void CStoolPlotDlg::PlaceAt(const host::Point3d& /*origin*/, double /*angleRad*/,
                            const host::Point3d& /*picked*/)
{
    // Never reached: the drag that would call it is listed as a stand-in.
}

const wchar_t* CStoolPlotDlg::SettingsCommand() const
{
    return L"KX_3DSTEP";
}

}  // namespace step
