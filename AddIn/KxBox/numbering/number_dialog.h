// CBoxNumber: the modal dialog "桝No設定" asking the number of a pit, the frame of its mark
// (circle or diamond) and the size of the number text. The number can be typed or chosen from the
// candidate numbers of "Custom\桝番号.csv" of the system folder. Main thread only.
#pragma once

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <string>

namespace kxbox::number_ids {
inline constexpr int kResource = 201;
inline constexpr int kTextHeight = 200;
inline constexpr int kCircle = 207;
inline constexpr int kDiamond = 208;
inline constexpr int kNumber = 209;
inline constexpr int kWidthFactor = 210;
}  // namespace kxbox::number_ids

namespace kxbox {

// The text height (mm) and width factor the last confirmed dialog kept, 2.0 and 1.0 after load.
struct NumberTextSize {
    double heightMm = 2.0;
    double widthFactor = 1.0;
};
NumberTextSize& LastNumberTextSize();  // main thread only
// Back to 2.0 and 1.0 (the add-in's load and unload).
void ResetNumberTextSize();

}  // namespace kxbox

class CBoxNumber : public host::Dialog {
public:
    // frameKind 1 circle, 2 diamond, 0 circle; 3 or more chooses no frame button.
    CBoxNumber(const std::wstring& number, int frameKind, host::Window* parent = nullptr);
    ~CBoxNumber() override;

    bool OnInit() override;
    // Takes the controls; a height or width factor that is no number from 0 to 9999 is refused
    // with a message and the dialog stays open. Keeps the confirmed sizes for the next dialog.
    void OnAccept() override;

    int m_frameIndex = 0;  // 0 circle, 1 diamond, -1 none chosen
    std::wstring m_number;
    double m_textHeight = 0;
    double m_widthFactor = 0;

private:
    host::ComboBox m_numbers;  // 209, bound while the window lives
};
