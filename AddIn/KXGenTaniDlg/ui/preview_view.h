// The parts preview of the pane: the symbols of the chosen room use's parts as 64 x 64 pictures
// in list 102, a view-direction menu naming the drawings, the unit rate of a chosen part written
// into the bar, and a double click that places the part (or opens a parametric part's command).
#pragma once

#include "AddIn/KXGenTaniDlg/ui/preview_items.h"

#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/image_list.h"
#include "host/ui/menu.h"
#include "host/ui/view.h"

#include <memory>
#include <string>

namespace gentani {

// To the preview: rebuild from the bar's part list when lParam is non-zero.
inline constexpr host::MessageId kRefreshPartsMessage = 0x1400;
inline constexpr int kPreviewListId = 102;
inline constexpr int kPicturePx = 64;
inline constexpr int kHeaderPx = 19;
inline constexpr int kIconCellPx = kPicturePx + 24;

class CPreView : public host::View {
public:
    CPreView();
    ~CPreView() override;

    // The command a chosen part starts (KX_CAL_GENTANIHAITI in the pane).
    void SetPlacementCommand(std::wstring command) { m_placeCommand = std::move(command); }
    const std::wstring& PlacementCommand() const { return m_placeCommand; }
    // The checked position of the view-direction menu (0 平面 at creation).
    int CheckedViewPosition() const { return m_checkedPosition; }
    const host::Menu& ViewMenu() const { return m_viewMenu; }
    const PreviewItems& Items() const { return m_items; }
    CListCtrlEx& List() { return m_list; }

    // Rebuilds the items from the bar's part list and fills the list.
    void RefreshParts();
    // A view-direction command: checks its item, remembers it and rebuilds; false for any other
    // command (the separators' included).
    bool ChooseViewDirection(int command);
    // The double click on the selected row.
    void PlaceSelectedPart();

    void DrawContent(host::Canvas& canvas) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    bool CreateList();
    void FillList();
    void ArrangeIcons();
    void OnItemChanged(const host::ListViewNotify& notify);

    CListCtrlEx m_list;
    host::Menu m_viewMenu;  // the submenu 視方向 of menu 2051
    std::unique_ptr<host::ImageList> m_images;
    PreviewItems m_items;
    int m_checkedPosition = 0;
    std::wstring m_placeCommand;
    std::wstring m_caption;
};

}  // namespace gentani
