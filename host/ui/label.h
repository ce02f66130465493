// Labels: static text, an icon id, or a picture image scaled to the label.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/icon.h"
#include "host/ui/messages.h"

namespace host {

namespace msg {
constexpr MessageId kLabelSetIcon = 0x0170;  // wParam: icon id; answers the previous
constexpr MessageId kLabelGetIcon = 0x0171;
// wParam: kind (0 a bitmap picture, an IconHandle; 1 an icon id), lParam: the handle or id
constexpr MessageId kLabelSetImage = 0x0172;
constexpr MessageId kLabelGetImage = 0x0173;  // wParam: kind
}  // namespace msg

namespace style {
constexpr unsigned kLabelLeft = 0x0;
constexpr unsigned kLabelCenter = 0x1;
constexpr unsigned kLabelRight = 0x2;
constexpr unsigned kLabelIcon = 0x3;
constexpr unsigned kLabelOwnerDraw = 0xD;  // its parent draws it (kDrawItem)
constexpr unsigned kLabelBitmap = 0xE;
constexpr unsigned kLabelTypeMask = 0x1F;
constexpr unsigned kLabelSunken = 0x1000;
}  // namespace style

constexpr int kImageBitmap = 0;
constexpr int kImageIcon = 1;

// The procedure of the "Static" class.
HOST_API LResult LabelProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class HOST_API Label : public Window {
public:
    ~Label() override;
    int Icon() const;
    int SetIcon(int iconId);  // returns the previous id
    // The picture a kLabelBitmap label shows scaled to its client area while it is a live image
    // (icon.h); otherwise the label shows a frame. The label does not own it.
    IconHandle Image() const;
    IconHandle SetImage(IconHandle image);  // returns the previous one
};

}  // namespace host
