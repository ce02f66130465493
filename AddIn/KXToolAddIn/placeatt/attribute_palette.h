// The attribute palette: a frame (CAttributeFrame) whose only child is its view (CAttributeView),
// which lists a block's shown attributes (title, value, and the display-order column when asked)
// in the add-in's cell-typed list. Its context menu chooses placement without or with a leader
// and hands over the selected rows in placement order; then the palette closes.
#pragma once

#include "AddIn/KXToolAddIn/controls/ex_list_ctrl.h"
#include "AddIn/KXToolAddIn/placeatt/attribute_rows.h"

#include "host/ui/framework.h"

#include <string>
#include <vector>

namespace kxtool {

// What the palette's context menu chose: leader mode -1 without leader, 1 with leader (0: no
// choice), and the chosen attributes in placement order.
struct PaletteChoice {
    int leaderMode = 0;
    std::vector<std::wstring> titles;
    std::vector<std::wstring> values;
};

inline constexpr int kPaletteListId = 2001;
inline constexpr int kPlaceWithoutLeader = 1;
inline constexpr int kPlaceWithLeader = 2;

}  // namespace kxtool

class CAttributeView : public host::Window {
public:
    CAttributeView(const std::vector<kxtool::AttributeRow>& rows, bool displayOrder,
                   kxtool::PaletteChoice& choice)
        : m_rows(rows), m_displayOrder(displayOrder), m_choice(choice)
    {
    }
    ~CAttributeView() override;

    CExListCtrl& List() { return m_list; }
    // The frame's size for the rows: columns 0, 1 (and 2) + 15 wide, 16 per row + 30 high.
    host::SizePx FrameSize() const;
    // The context menu at a screen point: nothing without selected rows.
    void ContextMenu(host::PointPx screen);

    host::LResult OnMessage(host::Message& m) override;

private:
    void CreateList();
    void ItemChanged(const host::Message& m);

    const std::vector<kxtool::AttributeRow>& m_rows;
    bool m_displayOrder = false;
    kxtool::PaletteChoice& m_choice;
    CExListCtrl m_list;
};

class CAttributeFrame : public host::Window {
public:
    CAttributeFrame(const std::vector<kxtool::AttributeRow>& rows, bool displayOrder,
                    kxtool::PaletteChoice& choice)
        : m_view(rows, displayOrder, choice)
    {
    }
    ~CAttributeFrame() override;

    // Makes the frame (owned by parent) sized and centred on parent; null when it cannot.
    host::WindowHandle Make(host::WindowHandle parent);
    CAttributeView& View() { return m_view; }

    host::LResult OnMessage(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    CAttributeView m_view;
};

namespace kxtool {

// Runs the palette modally over parent (the drawing view's window): true when it closed, with
// choice filled when a menu item was chosen; false when it could not run or was cancelled.
bool RunAttributePalette(const std::vector<AttributeRow>& rows, bool displayOrder,
                         host::WindowHandle parent, PaletteChoice& choice);

}  // namespace kxtool
