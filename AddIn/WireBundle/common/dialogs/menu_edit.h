// CMenuEdit: a size field of the customer build's pattern editor. An edit box with a context menu
// of its own (the size detail dialog, undo, cut, copy, paste, clear, select all) and colours of its
// own: black on yellow from the moment the user asks for the size detail dialog until the owner
// resets it, the system's grey when disabled. Main thread only.
#pragma once

#include "host/ui/edit_box.h"
#include "host/ui/menu.h"
#include "host/ui/painting.h"

namespace wirebundle {

// Posted to the owner by "サイズ詳細(&S)": wParam the field's row, lParam 0.
inline constexpr host::MessageId kSizeDetailAskedMessage = 0x3403;

// The menu's command ids: the size detail request, the edit messages the entries send to the
// field, and select all.
namespace menu_edit_ids {
inline constexpr int kSizeDetail = 0x3403;
inline constexpr int kUndo = 0x00C7;
inline constexpr int kCut = 0x0300;
inline constexpr int kCopy = 0x0301;
inline constexpr int kPaste = 0x0302;
inline constexpr int kClear = 0x0303;
inline constexpr int kSelectAll = 0x7400;
}  // namespace menu_edit_ids

}  // namespace wirebundle

class CMenuEdit final : public host::EditBox {
public:
    // A text colour, a background colour and the brush the background is filled with.
    struct ColorSet {
        host::Rgb text;
        host::Rgb background;
        host::Brush brush;
    };

    CMenuEdit();
    ~CMenuEdit() override;

    // The dialog that hears the size detail request, and the row it names (0 to 9 in the pattern
    // editor). Without an owner the request does nothing.
    void SetOwner(host::Window* owner, int row);
    // Clears the highlight and repaints the field at once.
    void ResetHighlight();
    bool IsHighlighted() const { return m_highlight; }
    int Row() const { return m_row; }

    // The context menu as it would show now, its entries greyed as the field's state says.
    host::Menu ContextMenu() const;
    // The colours that apply now: disabled first, then highlighted, then normal.
    const ColorSet& CurrentColors() const;

    host::LResult OnMessage(host::Message& m) override;
    // The field's colour request: the current set's colours and brush.
    bool OnReflected(host::Message& m, host::LResult& result) override;

private:
    void OnCommand(int id);
    bool ClipboardHasText() const;

    host::Window* m_owner = nullptr;
    int m_row = -1;
    bool m_highlight = false;
    ColorSet m_highlightColors;
    ColorSet m_normalColors;
    ColorSet m_disabledColors;
};
