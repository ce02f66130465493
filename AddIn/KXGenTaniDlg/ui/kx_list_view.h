// The add-in's check-box list (the room list of the section manager): a grid whose column 0 is a
// check box ticked by a flag per row, column 1 a drop-down of the owner's choice texts, every
// even row shaded while unselected, and a right-click menu whose choice goes to the parent with
// the first selected row.
#pragma once

#include "kxcomn/ui/grid_ctrl.h"

#include "host/base/text.h"
#include "host/ui/menu.h"

#include <memory>
#include <vector>

namespace gentani {

// Sent to the parent after the right-click menu: wParam (first selected row << 16) | chosen item
// (0 when the menu was dismissed), lParam 0.
inline constexpr host::MessageId kRowMenuMessage = 0x1600;
inline constexpr int kCustomObjectItem = 1;  // ｶｽﾀﾑｵﾌﾞｼﾞｪｸﾄ
inline constexpr int kSingleSectionItem = 2;  // 単独区画作成

}  // namespace gentani

class KxListView : public CGridCtrl {
public:
    KxListView();
    ~KxListView() override;

    // Replaces the choice texts offered in every row's drop-down, in order.
    void SetChoiceTexts(const host::StringList& texts) { m_choices = texts; }
    // One flag per row, non-zero ticked; the owner sizes it to the row count.
    std::vector<int>& CheckFlags() { return m_checks; }
    // The right-click menu; null before the control is attached to its window.
    const host::Menu* RowMenu() const { return m_menu.get(); }

    // The grid's own binding, then the right-click menu.
    void OnBound() override;
    void OnCellRBtnUp(int row, int column, const host::RectPx& rect, host::PointPx point) override;
    void OnCheckBoxClick(int row, int column) override;
    void OnCustomCellClick(int row, int column) override;
    void OnGetComboBoxItems(int row, int column, bool& useImages, std::vector<std::wstring>& items,
                            std::vector<int>& images) override;
    int OnGetCellType(int row, int column) override;
    bool OnGetCellColors(int row, int column, host::Rgb& text, host::Rgb& back,
                         unsigned char& fontStyle) override;

private:
    bool IsTicked(int row) const;

    host::StringList m_choices;
    std::vector<int> m_checks;
    std::unique_ptr<host::Menu> m_menu;
};
