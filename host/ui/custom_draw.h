// Custom draw: a control asks its parent (kNotify, notify::kCustomDraw) at stages of its paint,
// and the parent's answer says what it wants next. Stages and answers keep the platform's values.
#pragma once

#include "host/ui/fwd.h"
#include "host/ui/geometry_px.h"
#include "host/ui/message.h"

namespace host {

class Canvas;

namespace custom_draw {
// Stages.
constexpr unsigned kPrePaint = 0x1;
constexpr unsigned kPostPaint = 0x2;
constexpr unsigned kItem = 0x10000;
constexpr unsigned kSubItem = 0x20000;
constexpr unsigned kItemPrePaint = kItem | kPrePaint;
constexpr unsigned kItemPostPaint = kItem | kPostPaint;
constexpr unsigned kSubItemPrePaint = kItem | kSubItem | kPrePaint;
// Answers, combined with |.
constexpr LResult kDoDefault = 0x0;
constexpr LResult kNewFont = 0x2;      // keep the font the parent selected into the canvas
constexpr LResult kSkipDefault = 0x4;  // the control does not draw this stage's part
constexpr LResult kNotifyPostPaint = 0x10;
constexpr LResult kNotifyItemDraw = 0x20;
constexpr LResult kNotifySubItemDraw = 0x20;  // the platform gives both the same value
}  // namespace custom_draw

// kCustomDraw's record. rect is the client area (pre- and post-paint), the item's row or cell;
// textRgb and backRgb come filled with the colours the control would use, and the ones the
// parent leaves there are used for the item or sub-item.
struct NotifyCustomDraw {
    NotifyHeader header{};
    unsigned drawStage = 0;
    Canvas* canvas = nullptr;
    RectPx rect{};
    int item = -1;
    int subItem = 0;
    unsigned itemState = 0;
    LParam itemParam = 0;
    Rgb textRgb{0, 0, 0};
    Rgb backRgb{255, 255, 255};
};

}  // namespace host
