// The distance readout of the pipe drag: the snap angle the palette's R drawing chooses and the
// drawing aids' steps, mode and font.
#include "hostutil/drag/drag.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/numbers.h"
#include "host/ui/painting.h"

namespace {

namespace ids = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kReadoutCustomerFile[] = L"\\Custom\\mv.ini";

}  // namespace

double CPipeView::ChooseSnapAngle()
{
    using namespace tarvo;
    const double correction = DrawingAidValues().angles[0];
    m_dRSnapAngle = correction;
    if (ReadSetting(L"CUSTOM", L"CUSTOMNAME") == ids::kCustomerName)
        if (const auto angle =
                ReadKey(SystemFolder() + kReadoutCustomerFile, L"環境設定", L"作図角度"))
            m_dRSnapAngle = host::WtoF(*angle);
    return ctl::IsChecked(Item(ids::kRDrawingCheck)) ? m_dRSnapAngle : correction;
}

void CPipeView::EnableReadout(CDrag& drag, double snapAngle)
{
    const tarvo::DrawingAids& aids = tarvo::DrawingAidValues();
    const host::FontSpec font = tarvo::drawing_aid::ToFontSpec(aids.font);
    // Without a face of its own the readout keeps the drag's font.
    drag.DistEnabled(1, snapAngle, aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 1, aids.font.faceName.empty() ? nullptr : &font, 1);
}
