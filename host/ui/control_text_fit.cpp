// Text room per control kind, following each control's painting (button.cpp, label.cpp,
// edit_box.cpp, combo_box.cpp), and the measured texts checked against it.
#include "host/ui/control_text_fit.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"
#include "host/ui/label.h"

#include <algorithm>

namespace host {

namespace {

constexpr int kSunkenEdgePx = 2;  // the two-pixel edge of edit fields, lists and push buttons
constexpr int kCheckBoxPx = 13 + 4;  // a check box's box and the gap before its text

bool IsClass(WindowHandle w, std::wstring_view name)
{
    return EqualCaseless(w.ClassName(), name);
}

bool IsComboBox(WindowHandle w)
{
    return IsClass(w, kComboBoxClass) || IsClass(w, kComboBoxExClass);
}

unsigned ButtonType(WindowHandle w)
{
    return w.Style() & style::kButtonTypeMask;
}

bool IsCheckOrRadio(unsigned type)
{
    return type == style::kButtonCheckBox || type == style::kButtonAutoCheckBox ||
           type == style::kButton3State || type == style::kButtonAuto3State ||
           type == style::kButtonRadio || type == style::kButtonAutoRadio;
}

// Controls that draw pictures, or let their owner draw, have no text of their own to check.
bool ShowsText(WindowHandle w)
{
    if (IsClass(w, kButtonClass)) {
        const unsigned type = ButtonType(w);
        return type != style::kButtonOwnerDraw && (w.Style() & style::kButtonIcon) == 0;
    }
    if (IsClass(w, kStaticClass)) {
        const unsigned type = w.Style() & style::kLabelTypeMask;
        return type != style::kLabelOwnerDraw && type != style::kLabelIcon &&
               type != style::kLabelBitmap;
    }
    if (IsComboBox(w))
        return (w.Style() & (style::kComboOwnerDrawFixed | style::kComboOwnerDrawVariable)) == 0;
    return IsClass(w, kEditClass);
}

Font FontOf(WindowHandle w)
{
    if (const FontSpec* spec = FontObjectSpec(WindowFont(w)))
        return Font{*spec};
    return Font{};
}

std::wstring FitTextWithoutMnemonics(std::wstring text)
{
    text.erase(std::remove(text.begin(), text.end(), L'&'), text.end());
    return text;
}

// The texts the control may show: a list's items and its field, or its window text.
std::vector<std::wstring> TextsOf(WindowHandle w)
{
    std::vector<std::wstring> texts;
    if (IsComboBox(w)) {
        const int count = static_cast<int>(Send(w, msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<WParam>(i);
            const LResult length = Send(w, msg::kComboGetItemTextLength, index);
            std::vector<wchar_t> buffer(static_cast<std::size_t>(std::max<LResult>(0, length)) + 1,
                                        L'\0');
            (void)Send(w, msg::kComboGetItemText, index, LParamFromPointer(buffer.data()));
            texts.emplace_back(buffer.data());
        }
    }
    std::wstring own = w.Text();
    if (IsClass(w, kButtonClass) || IsClass(w, kStaticClass))
        own = FitTextWithoutMnemonics(own);
    if (!own.empty())
        texts.push_back(own);
    return texts;
}

std::wstring Pixels(int px)
{
    return std::to_wstring(px) + L" px";
}

}  // namespace

RectPx ControlTextRoom(WindowHandle control)
{
    RectPx r = control.ClientRect();
    if (IsComboBox(control)) {
        r.bottom = r.top + std::min(r.Height(), kComboFieldHeightPx);
        r.Inflate(-kSunkenEdgePx, -kSunkenEdgePx);
        if ((control.Style() & style::kComboTypeMask) != style::kComboSimple)
            r.right -= r.Height();  // the drop button is square
        r.left += 2;
    } else if (IsClass(control, kEditClass)) {
        r.Inflate(-kSunkenEdgePx - 2, -kSunkenEdgePx - 1);
    } else if (IsClass(control, kButtonClass)) {
        const unsigned type = ButtonType(control);
        if (IsCheckOrRadio(type) && (control.Style() & style::kButtonPushLike) == 0)
            r.left += kCheckBoxPx;  // a push-like one paints a push face, no box
        else if (type == style::kButtonGroupBox)
            r.Inflate(-8, 0);
        else
            r.Inflate(-kSunkenEdgePx, -kSunkenEdgePx);
    } else if (IsClass(control, kStaticClass) && (control.Style() & style::kLabelSunken) != 0) {
        r.Inflate(-1, -1);
    }
    return r;
}

std::vector<ControlFitProblem> FindControlFitProblems(WindowHandle window)
{
    std::vector<ControlFitProblem> problems;
    const WindowHandle top = window.TopLevel();
    const RectPx topClient = MakeRectPx(top.ToScreen({0, 0}), top.ClientRect().Size());
    const RectPx ownClient = MakeRectPx(window.ToScreen({0, 0}), window.ClientRect().Size());
    for (const WindowHandle control : window.Children()) {
        if (!control.IsVisible())
            continue;
        const RectPx at = control.ScreenRect();
        // A row folded away below (or beside) the client area is not shown at all: the window
        // or its top-level window clips it whole.
        if (at.top >= std::min(topClient.bottom, ownClient.bottom) ||
            at.left >= std::min(topClient.right, ownClient.right))
            continue;
        if (at.top < topClient.top)
            problems.push_back({control.Id(), {}, L"under the caption"});
        else if (at.left < topClient.left || at.right > topClient.right ||
                 at.bottom > topClient.bottom)
            problems.push_back({control.Id(), {}, L"on the window's border"});
        else if (at.left < ownClient.left || at.top < ownClient.top ||
                 at.right > ownClient.right || at.bottom > ownClient.bottom)
            problems.push_back({control.Id(), {}, L"outside its dialog"});
        if (!ShowsText(control))
            continue;
        const RectPx room = ControlTextRoom(control);
        const Font font = FontOf(control);
        const int lineHeight = MeasureFont(font).heightPx;
        // A word-wrapping label (or multi-line edit or push button) may take as many lines as
        // its height holds.
        const bool wraps = IsClass(control, kStaticClass) ||
                           (IsClass(control, kEditClass) &&
                            (control.Style() & style::kEditMultiLine) != 0) ||
                           (IsClass(control, kButtonClass) && !IsCheckOrRadio(ButtonType(control)) &&
                            (control.Style() & style::kButtonMultiLine) != 0);
        const int lines = wraps ? std::max(1, room.Height() / std::max(1, lineHeight)) : 1;
        for (const std::wstring& text : TextsOf(control)) {
            const int width = MeasureTextWidth(font, text);
            if (width > room.Width() * lines)
                problems.push_back({control.Id(), text,
                                    L"text " + Pixels(width) + L" wide in " +
                                        Pixels(room.Width() * lines)});
            else if (lineHeight > room.Height())
                problems.push_back({control.Id(), text,
                                    L"text " + Pixels(lineHeight) + L" high in " +
                                        Pixels(room.Height())});
        }
    }
    return problems;
}

}  // namespace host
