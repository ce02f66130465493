// The route palettes' part list: the pictures of the part drawings of a folder with their names,
// a hidden child list view of its palette that shows in a pop-up window under a palette button,
// and its pop-up events (a chosen item, the pop-up closed) reported to the palette that owns it as
// 0x4800 (high word the notify id, low word the item) and 0x4801. FillPartImageList fills it from
// a folder in the order of its sort-order file. The duct, flexible-duct, pipe, cable-rack and
// wiring palettes use it. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dib.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"

#include <memory>
#include <string>
#include <vector>

class IPopupCtrlEvent;

inline constexpr unsigned kPartListChosen = 0x4800;
inline constexpr unsigned kPartListClosed = 0x4801;

class CMyListCtrl : public host::ListView {
public:
    // The owner's handler of the popup events: (owner, 0x4800, (notify id << 16) | item) for a
    // chosen item, (owner, 0x4801, 0) when the popup closed.
    using PopupHandler = void (*)(void* owner, unsigned event, int param);

    CMyListCtrl();
    ~CMyListCtrl() override;

    // Makes the list's window: a hidden child of owner in icon view (auto-arranged, single
    // selection always shown, client edge, one-click activation with hover tracking) at rect,
    // with the control id; owner also gets the pop-up's messages. False when it cannot be made.
    bool CreateList(host::WindowHandle owner, int id, const host::RectPx& rect);
    // Without a handler, the events are posted to the owner window as 0x4800 and 0x4801.
    void SetPopupHandler(PopupHandler handler, void* owner);
    void SetOwnerWindow(host::WindowHandle owner) { m_ownerWindow = owner; }
    void SetNotifyId(int notifyId) { m_notifyId = notifyId; }
    int NotifyId() const { return m_notifyId; }
    // Shows the list in a new pop-up window under the caller (a palette button); false, nothing
    // shown or reported, when the list has no window or no rows, or the caller is gone.
    virtual bool ShowPopup(host::WindowHandle caller);
    // What the pop-up window asks of the list (its event interface).
    IPopupCtrlEvent* PopupEvents() const { return m_events.get(); }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const host::StringList& Rows() const { return m_rows; }
    // The part drawings shown, in display order, and their pictures.
    const host::StringList& Paths() const { return m_paths; }
    const std::vector<host::DeviceBitmap>& Pictures() const { return m_pictures; }
    // The first selected item; -1 when none.
    int SelectedIndex() const { return m_selected; }
    host::SizePx Size() const { return m_size; }

    // The popup's events. Enter answers 2, other keys 0; a press on an item selects it, reports
    // it and answers 1 (a press between items reports nothing and answers 1 too); a release on
    // an item answers 2, elsewhere 0 (item -1: no item under the point).
    int PopupKeyDown(unsigned key);
    int PopupButtonDown(int item);
    int PopupButtonUp(int item) const;
    void PopupClosed(bool aborted);

    // The rows shown: names, their drawings and pictures, the item named selected marked; the
    // list takes the size their widths measure, and its window (when made) shows them.
    void SetRows(host::StringList names, host::StringList paths,
                 std::vector<host::DeviceBitmap> pictures, const std::wstring& selectedName);

private:
    class XPopupCtrlEvent;
    void Report(unsigned event, int param) const;
    void ShowRowsInWindow();

    host::StringList m_rows;
    host::StringList m_paths;
    std::vector<host::DeviceBitmap> m_pictures;
    int m_selected = -1;
    int m_notifyId = 0;
    host::SizePx m_size;
    PopupHandler m_handler = nullptr;
    void* m_owner = nullptr;
    host::WindowHandle m_ownerWindow;
    bool m_quietClose = false;  // a shown pop-up ended for a new one: no close report
    host::ImageList m_images;  // the window's pictures, 32 x 32
    std::unique_ptr<IPopupCtrlEvent> m_events;
};

// The size of a part list for the pixel widths of its item texts: cells of 85 x 60, five to a
// row; a text wider than a cell adds 12 per whole cell width to its row's height.
host::SizePx MeasurePartList(const std::vector<int>& textWidths);

// Fills list with the pictures of the part drawings (".dxf", ".kxf") of folder in the order of
// its sort-order file "ソート順定義.csv" (drawings it does not name are left out; without the file,
// the folder's order), each named by its base name without the view suffix; with fewer than three
// items the list is 6 pixels wider. 1 when the folder has part drawings; 0 otherwise (the list is
// left as it was). mode is passed to the picture drawing, owner is the window they are drawn for.
int FillPartImageList(CMyListCtrl& list, host::WindowHandle owner, const std::wstring& folder,
                      int mode, const std::wstring& selectedName = {});
