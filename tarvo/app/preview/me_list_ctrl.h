// CMeListCtrl: the list of the parts preview pane, in icon view (a preview picture per part) or
// report view (a text row per part, drawn here, each text shortened with "..." to its column).
// A double click on a row tells the parent (kListDoubleClickMessage), as every CListCtrlEx does.
// Main thread only.
#pragma once

#include "kxcomn/ui/list_ctrl_ex.h"

#include <string>
#include <string_view>

namespace host {
class Canvas;
struct DrawItemRecord;
}  // namespace host

class CMeListCtrl : public CListCtrlEx {
public:
    CMeListCtrl();
    ~CMeListCtrl() override;

    // Draws one report row: highlighted when selected (with the show-selection-always style) or
    // drop-highlighted, column 0 in the label's rectangle, the other columns 6 pixels inside
    // their own, each text shortened to its width; a focus frame while the list has the focus.
    virtual void DrawItem(const host::DrawItemRecord& record);
    // The text itself when empty or no wider than width in the canvas's current font, else its
    // first characters (at least one) and "...". A new string per call.
    virtual std::wstring FitText(const host::Canvas& canvas, std::wstring_view text,
                                 int width) const;

    bool OnReflected(host::Message& m, host::LResult& result) override;
};
