// The grip-point dialog (6100 "掴み点位置選択"): the part's KXF preview with every grip candidate
// marked by a numbered cross; the user picks a number from the list or clicks near a cross.
#pragma once

#include "tarvo/equipment/palette/kiki_grip_choice.h"

#include "host/base/text.h"
#include "host/geom/point_vector.h"
#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

#include <string>
#include <vector>

namespace host {
class Canvas;
}

namespace tarvo::equipment::snap_dialog {
inline constexpr int kTemplateId = 6100;
inline constexpr int kGripList = 6101;
inline constexpr int kPicture = 6102;
inline constexpr int kSizeList = 6104;
}  // namespace tarvo::equipment::snap_dialog

namespace tarvo::equipment {
// Template 6100, in dialog units.
host::DialogTemplate SnapDialogTemplate();
}  // namespace tarvo::equipment

class CKikiSnapNoDlg : public host::Dialog {
public:
    // preview: the KXF lines of the part on the cursor (a copy is marked, the lines stay).
    explicit CKikiSnapNoDlg(host::StringList preview, host::Window* parent = nullptr);
    ~CKikiSnapNoDlg() override;

    // gripNo: the current grip as an index of the full candidate list; an empty size text is
    // "100". 1 when a point was chosen; then GripNo, GripCount and Text are the results.
    int DoModal(int gripNo, const std::wstring& text);
    int GripNo() const { return m_gripNo; }
    int GripCount() const { return m_gripCount; }
    const std::wstring& Text() const { return m_text; }
    // The marked preview as drawn.
    const host::StringList& Preview() const { return m_preview; }
    // Where each candidate was drawn in the picture, in hundredths of a pixel.
    const std::vector<host::Point2d>& ScreenPositions() const { return m_screen; }

    bool OnInit() override;
    bool PreTranslate(host::Message& m) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    // Asks the picture to be painted again.
    void DrawPreview();
    // The marked preview fitted into the picture; the candidates' screen positions kept.
    void PaintPreview(host::Canvas& canvas, const host::RectPx& area);
    // The grip chosen at the position of the distinct list, kept as an index of the full list.
    void ChooseDistinct(std::size_t index);

    host::StringList m_preview;
    tarvo::equipment::GripCandidates m_candidates;
    std::vector<host::Point2d> m_screen;
    int m_gripNo = 0;
    int m_gripCount = 1;
    std::wstring m_text;
};
