// The small modal dialog (template 2055) that asks how a hand-drawn section's boundary is given:
// as a rectangle or point by point.
#pragma once

#include "host/ui/dialog.h"

namespace gentani {

namespace mode_id {
constexpr int kTemplate = 2055;
constexpr int kRectangle = 216;
constexpr int kSegments = 217;
}  // namespace mode_id

// The modal results besides the platform's OK (1) and Cancel (2).
inline constexpr int kRectangleMode = 3;
inline constexpr int kSegmentMode = 4;

host::DialogTemplate SectionModeTemplate();

class CSYSLINE_DLG : public host::Dialog {
public:
    explicit CSYSLINE_DLG(host::Window* parent = nullptr);

    // 0 until a mode button was pressed, then 3 or 4.
    int Mode() const { return m_mode; }

    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    int m_mode = 0;
};

// The dialog's position centred on frame (halves cut toward zero, as integer division does),
// its size kept.
host::RectPx CentredOnFrame(const host::RectPx& frame, const host::RectPx& own);

}  // namespace gentani
