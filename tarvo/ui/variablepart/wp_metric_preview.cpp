// The dimension dialog's part preview (control 370): white, then the picture beside the part
// drawing when the settings show one, else the drawing itself fitted into the frame.
#include "tarvo/ui/variablepart/wp_metric_dialog.h"

#include "kxcomn/data/dxf/part_drawing.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/painting.h"

namespace {

constexpr host::Rgb kPreviewBack{255, 255, 255};

}  // namespace

void CWPMetricDlg::DrawPreview(host::Canvas& canvas, const host::RectPx& rect) const
{
    canvas.FillSolid(rect, kPreviewBack);
    if (m_strPreviewDxf.empty())
        return;
    const auto& drawPicture = tarvo::ui::variablepart::CurrentVariablePartHooks().drawPreviewImage;
    if (drawPicture && drawPicture(m_strPreviewDxf, rect, canvas))
        return;
    CAcadDxf drawing(m_strPreviewDxf, 0, 0, 0);
    (void)drawing.Draw(rect, &canvas, 0, 0);
}

void CWPMetricDlg::RedrawPreview() const
{
    const host::WindowHandle preview = Handle().Child(tarvo::ui::variablepart::ids::kPreview);
    if (preview.Exists())
        preview.Invalidate();
}
