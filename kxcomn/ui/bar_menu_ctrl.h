// The folder-bar menu of the menu palette: a column (or row) of folder headers with, below the
// open one, the folder's items as icons with labels. Clicking an item tells the owner window which
// one was chosen; items can be dragged into a new order, labels edited in place, and the whole bar
// shown as a pop-up menu for another window.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/edit_box.h"
#include "host/ui/painting.h"
#include "host/ui/palette_set.h"
#include "host/ui/tool_tip.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace host {
class Canvas;
class ImageList;
}  // namespace host

// The bar's message to its owner (its parent when it has none): wParam the notification code,
// lParam what the code names. Also the message a label editor sends the bar when it ends.
inline constexpr host::MessageId WM_BARMENU_NOTIFY = 0x0401;

// Notification codes (wParam of WM_BARMENU_NOTIFY).
enum BarNotifyCode {
    BarNotifyItemClick = 1,     // lParam: item in the high word, selected folder in the low word
    BarNotifyItemLabel = 2,     // lParam: BarNotifyInfo* (index, text); non-zero accepts
    BarNotifyFolderLabel = 3,   // lParam: BarNotifyInfo* (index, text); non-zero accepts
    BarNotifyItemDrag = 4,      // lParam: BarNotifyInfo* (folder, drag source); non-zero moves
    BarNotifyFolderSelect = 5,  // lParam: the new selected folder
    BarNotifyHotItem = 6,       // lParam: the new hot item (may be -1)
    BarNotifyMenuCommand = 7,   // lParam: command in the high word, folder (or 0) in the low word
};

// Style flags of the bar; bits other than these are carried unchanged.
enum BarFlag : std::uint32_t {
    BarFlagSmallIcons = 0x001,
    BarFlagDragItems = 0x080,
    BarFlagAnimate = 0x100,
    BarFlagSelHighlight = 0x200,
};

// What a label or drag notification points at; it lives for the duration of the call. Fields a
// code does not name are left as they are.
struct BarNotifyInfo {
    std::int32_t index = 0;
    std::int32_t folder = 0;
    std::int32_t dragSource = 0;
    const wchar_t* text = nullptr;
};

namespace kxcomn {

// Resource ids of the bar's cursors in the library: drag, hand (over a header), no-drop.
inline constexpr unsigned kBarDragCursorId = 5000;
inline constexpr unsigned kBarHandCursorId = 5001;
inline constexpr unsigned kBarNoDropCursorId = 5002;
// The library's text for the menu palette entry of the bar's pop-up menu ("ﾒﾆｭｰ").
inline constexpr unsigned kBarMenuTextId = 143;

// Geometry of the bar, in pixels.
inline constexpr int kBarHeaderPx = 18;
inline constexpr int kBarMarginPx = 5;

}  // namespace kxcomn

class CGfxGroupEdit;

class KXCOMN_API CBarMenuCtrl : public host::Palette {
public:
    class CBarItem {
    public:
        std::wstring m_text;
        int m_image = -1;          // negative: no icon
        std::uint32_t m_data = 0;  // also the item's command id in pop-up menus
        std::wstring m_command;
    };

    class CBarFolder {
    public:
        CBarFolder(const wchar_t* text, std::uint32_t data);
        ~CBarFolder();
        std::optional<std::wstring> m_text;  // none: no header is drawn
        std::uint32_t m_data = 0;
        host::ImageList* m_largeImages = nullptr;  // not owned
        host::ImageList* m_smallImages = nullptr;  // not owned
        std::vector<std::unique_ptr<CBarItem>> m_items;
        host::WindowHandle m_child;  // not owned
    };

    // A window to put in a folder; made by AddView and CreateTabView.
    using ViewFactory = std::function<std::unique_ptr<host::Window>()>;

    CBarMenuCtrl();
    ~CBarMenuCtrl() override;

    // Set-up ----------------------------------------------------------------------------------

    // Stores flags and creates the control as a child of parent (the child style is added).
    // Returns non-zero on success.
    int Create(unsigned windowStyle, const host::RectPx& rect, host::WindowHandle parent, int id,
               std::uint32_t flags, unsigned exStyle = 0);
    // type 1 the small list, 2 the large list; returns the previous one. Other types: null.
    host::ImageList* SetImageList(host::ImageList* list, int type);
    host::ImageList* GetImageList(host::ImageList* ignored, int type) const;
    // The same per folder; throws std::invalid_argument for a folder outside the bar.
    host::ImageList* SetFolderImageList(int folder, host::ImageList* list, int type);
    host::ImageList* GetFolderImageList(int folder, bool small) const;
    // Vertical (the default) stacks headers top and bottom; horizontal puts them in columns left
    // and right. Takes effect at the next layout.
    void SetAlign(bool vertical) { m_vertical = vertical; }
    bool IsVertical() const { return m_vertical; }
    // Always scrolls back to the first item; repaints the item area only when the view changed.
    void SetSmallIconView(bool on);
    bool IsSmallIconView() const { return (m_flags & BarFlagSmallIcons) != 0; }
    // Clears remove, then sets add. With a window: placeFlags 0 repaints it all, other flags
    // re-apply its position with them (no move, size or z-order change).
    void ModifyFlag(std::uint32_t remove, std::uint32_t add, unsigned placeFlags = 0);
    std::uint32_t GetFlag() const { return m_flags; }
    // A locked bar refuses folder switching and draws its captions red.
    void SetLock(bool on);
    bool IsLocked() const { return m_lock; }
    // With tooltips the item under the mouse shows its label in a tip, and large icons lose
    // their labels.
    void SetToolTip(bool on) { m_toolTips = on; }
    // Font height of captions and labels; 0 keeps the default font's.
    void SetlfHeight(int height) { m_fontHeight = height; }
    // Milliseconds between the steps of the folder slide; negative turns the slide off.
    void SetAnimationTickCount(int ms) { m_animationTickMs = ms; }
    int GetAnimationTickCount() const { return m_animationTickMs; }
    // Starts the selected item's blink with this period (timer 3), or stops it for 0 or less.
    void SetAnimSelHighlight(int periodMs);

    // Folders ---------------------------------------------------------------------------------

    // Append a folder and return its index; a null text draws no header. AddFolderBar's folder
    // shows child (not owned) instead of items.
    int AddFolder(const wchar_t* text, std::uint32_t data);
    int AddFolderBar(const wchar_t* text, host::WindowHandle child, std::uint32_t data);
    // Creates the factory's window as a hidden child folder; 1 on success, 0 when it cannot be
    // made. The bar keeps the window object.
    int AddView(const wchar_t* text, const ViewFactory& factory, std::uint32_t data);
    // The window step of AddView: the factory's window as a child of the bar (child, visible
    // and border styles, id 0); null when it cannot be made.
    host::Window* CreateTabView(const ViewFactory& factory);
    // Deletes the folder with its items; the selection moves to the folder before it (0 when
    // none is before it and folders remain). Throws std::invalid_argument for a bad index, as
    // every folder operation below that takes an index does.
    void RemoveFolder(int folder);
    void SetFolderText(int folder, const wchar_t* text);
    // The folder's caption; empty for a folder drawn without one.
    std::wstring GetFolderText(int folder) const;
    int GetFolderCount() const { return static_cast<int>(m_folders.size()); }
    int GetSelFolder() const { return m_selFolder; }
    // A negative folder means the selected one.
    std::uint32_t GetFolderData(int folder = -1) const;
    // Null when the bar has no folders or the folder shows items.
    host::WindowHandle GetFolderChild(int folder = -1) const;
    // Ignored while locked. Hides the old folder's window, plays the slide when asked for,
    // opens the folder scrolled to its start with no item selected, shows its window over the
    // item area, tells the owner (BarNotifyFolderSelect) and repaints.
    void SetSelFolder(int folder);

    // Items (of the selected folder unless a folder is given) ----------------------------------

    // A position below 0 or past the end appends; returns the position used.
    int InsertItem(int folder, int position, const wchar_t* text, int image, std::uint32_t data,
                   std::wstring_view command = {});
    // Ignores an invalid item. A selected or hot item index past the new end becomes -1.
    void RemoveItem(int item);
    int GetItemCount() const;
    int GetItemCount(int folder) const;
    bool IsValidItem(int item) const;
    // Getters give an empty text or 0 for an invalid item; SetItemImage and SetItemData ignore
    // one, SetItemText throws std::invalid_argument.
    std::wstring GetItemText(int item) const;
    int GetItemImage(int item) const;
    std::uint32_t GetItemData(int item) const;
    void SetItemText(int item, const wchar_t* text);
    void SetItemImage(int item, int image);
    void SetItemData(int item, std::uint32_t data);
    // The command of the first item (folders in order) with the data word; empty when none.
    std::wstring GetItemComName(std::uint32_t data) const;
    // Whether an item of any folder has the data word.
    bool HasItemData(std::uint32_t data) const;

    // Geometry (client coordinates) -------------------------------------------------------------

    host::RectPx GetInsideRect() const;
    bool GetFolderRect(int folder, host::RectPx& rect) const;
    void GetItemRect(int folder, int item, host::RectPx& rect) const;
    void GetIconRect(int folder, int item, host::RectPx& rect) const;
    void GetLabelRect(int folder, int item, host::RectPx& rect) const;
    // kind 1 the icon, 2 the label, 3 the whole item.
    host::SizePx GetItemSize(int folder, int item, int kind) const;
    void GetVisibleRange(int folder, int& first, int& last) const;
    // 0 header (index: folder), 1 item (index: item), 2 up arrow, 3 down arrow, -1 nothing.
    int HitTestEx(host::PointPx point, int& index) const;
    int GetCountPerPage() const { return 0; }
    void OverkillAssert() const {}

    int GetSelItem() const { return m_selItem; }
    int GetHotItem() const { return m_hotItem; }
    int GetHotFolder() const { return m_hotFolder; }
    int GetFirstVisibleItem() const { return m_firstItem; }
    bool IsUpArrowShown() const { return m_upArrowShown; }
    bool IsDownArrowShown() const { return m_downArrowShown; }
    host::RectPx UpArrowRect() const { return m_upArrowRect; }
    host::RectPx DownArrowRect() const { return m_downArrowRect; }
    int GetDragMarkPosition() const { return m_dragMarkPosition; }
    bool IsHotItemPressed() const { return m_hotItemPressed; }
    // The tooltip control; null until tooltips are on and the control has a window.
    host::ToolTip* GetToolTipCtrl() const { return m_toolTip.get(); }

    // Pop-up menus --------------------------------------------------------------------------------

    // The menu of the header at the screen point (only one with items), its items under the
    // title "<caption>  Korvex"; a chosen entry reaches the owner as BarNotifyMenuCommand.
    void OnContextMenu(host::WindowHandle window, host::PointPx screen);
    // The whole bar as a menu for another window: a sub-menu per folder with items, then the
    // palette entries 99 (and 98, 97 on newer shells); nothing without folders.
    void OnOtherContextMenu(host::WindowHandle window, host::PointPx screen);

    // Drawing
    // ---------------------------------------------------------------------------------------

    // Drawing. PaintItems draws the folder's items from the first visible one, clipped to the
    // item area, up to rect's far edge; DrawFolder draws a header raised or pressed.
    void PaintItems(host::Canvas& dc, int folder, const host::RectPx& rect);
    void DrawItem(host::Canvas& dc, int folder, const host::RectPx& rect, int item, bool iconOnly);
    void DrawFolder(host::Canvas& dc, int folder, const host::RectPx& rect, bool pressed);
    // Move the hot header or item (-1: none) and draw its frame on the window at once; both
    // pause while the focus is in a child window of the bar.
    void HighlightFolder(int folder);
    void HighlightItem(int item, bool pressed = false);
    // The insertion mark before position (-1 removes it); GetDragItemRect gives its band and
    // returns its kind: 0 before the first item, 1 between items, 2 after the last.
    void DrawDragArrow(host::Canvas& dc, int dragItem, int position);
    int GetDragItemRect(int position, host::RectPx& rect) const;
    // The slide between two folders, one header height a step, pausing one animation tick on
    // the host clock between steps.
    void AnimateFolderScroll(int from, int to);
    // The item's icon shifted by (dx, dy), when it is fully visible.
    void DrawAnimItem(int dx, int dy, int item);
    // Selects the bar's font into dc and returns the one it replaced.
    host::Font SelectFont(host::Canvas& dc) const;
    // Gradients: direction 1 horizontal lines from the bottom up, 0 vertical lines from the
    // right; TransitionColor moves a channel from toward to by step / steps of the difference.
    static void GradientFill(host::Canvas& dc, const host::RectPx& rect, host::Rgb first,
                             host::Rgb second, int direction);
    static int TransitionColor(int from, int to, int step, int steps);
    static void DoGradientFill(host::Canvas& dc, const host::RectPx& rect);

    // Label editing -----------------------------------------------------------------------------

    // Lay an editor over a header caption or an item label of the open folder; its text goes
    // to the owner when it loses the focus (BarNotifyFolderLabel / BarNotifyItemLabel).
    void StartGroupEdit(int folder);
    void StartItemEdit(int item);

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;

    // Colours, for owners that match them.
    host::Rgb BackgroundColor() const { return m_backColor; }
    host::Rgb ItemTextColor() const { return m_itemTextColor; }

protected:
    virtual host::LResult OnEndLabelEdit(host::WParam code, host::LParam editor);

private:
    host::WindowHandle NotifyTarget() const;
    host::LResult Notify(int code, host::LParam value) const;
    // The folder at index, or null when the index names none (the selected folder may not).
    const CBarFolder* FolderAt(int folder) const;
    CBarFolder* FolderAt(int folder);
    // The folder at index; throws std::invalid_argument when the index names none.
    const CBarFolder& CheckedFolder(int folder) const;
    CBarFolder& CheckedFolder(int folder);
    host::ImageList* ImagesFor(int folder) const;
    // Distance along the layout from the inside area's start to item's slot, and the scroll
    // offset of the first visible item.
    int AdvanceTo(int folder, int item) const;
    host::SizePx LabelSize(int folder, int item) const;
    void ReadSystemColors();
    void ResetColors();
    void RepaintAll() const;
    void RepaintInside() const;

    // Painting and input (bar_menu_paint.cpp, bar_menu_mouse.cpp).
    void OnPaint(const host::Message& m);
    void PaintArrows(host::Canvas& dc, const host::RectPx& inside);
    void DrawHotItemFrame(host::Canvas& dc, int item, bool pressed) const;
    void DrawHeaderEdges(host::Canvas& dc, int folder, bool hot) const;
    bool FocusInChild() const;
    void OnMouseMove(host::PointPx point);
    void OnLButtonDown(host::PointPx point);
    void OnLButtonUp(host::PointPx point);
    void OnTimer(std::uintptr_t id);
    bool OnSetCursor();
    void OnSize();
    void PressItem(int item);
    void PressFolder(int folder);
    void ForgetData(std::uint32_t data);  // one item of that data word less
    void PressArrow(int arrow);
    bool ScrollStep(int arrow);
    void ClickItem(int item);
    void MoveItem(int from, int to);
    void SetDragMark(int position);
    void AnimBlinkTick();
    void EnsureToolTip();
    void RelayToolTip(const host::Message& m);

    std::uint32_t m_flags = 0x3FC;
    std::vector<std::unique_ptr<CBarFolder>> m_folders;
    // How many items of all folders hold each data word: HasItemData is one look-up, so a menu
    // of many items is built in linear time.
    std::map<std::uint32_t, int> m_dataCounts;
    std::vector<std::unique_ptr<host::Window>> m_views;  // windows made by AddView
    int m_selFolder = 1;
    int m_firstItem = 0;
    int m_selItem = -1;
    int m_hotFolder = -1;
    int m_hotItem = -1;
    // Whether the hot item was last drawn pressed; kept per control so that one bar's press
    // cannot stop another bar from redrawing its hot item.
    bool m_hotItemPressed = true;
    int m_dragMarkPosition = -1;
    int m_dragMarkKind = 0;
    bool m_vertical = true;
    bool m_lock = false;
    bool m_toolTips = false;
    int m_fontHeight = 0;
    int m_animationTickMs = 10;
    int m_blinkPeriodMs = 0;
    int m_blinkPhase = 0;
    host::ImageList* m_largeImages = nullptr;
    host::ImageList* m_smallImages = nullptr;
    bool m_upArrowShown = false, m_upArrowPressed = false;
    bool m_downArrowShown = false, m_downArrowPressed = false;
    host::RectPx m_upArrowRect{}, m_downArrowRect{};
    bool m_scrolling = false;

    host::Rgb m_backColor{};
    host::Rgb m_frameLineColor{};
    host::Rgb m_itemTextColor{};
    host::Rgb m_headerTextColor{};
    host::Rgb m_faceColor{};
    host::Rgb m_lightColor{}, m_highlightColor{}, m_shadowColor{}, m_darkShadowColor{};
    host::Rgb m_hotLightColor{255, 255, 255};
    host::Rgb m_hotDarkColor{0, 0, 0};
    int m_dragCursor = 0, m_handCursor = 0, m_noDropCursor = 0;
    std::unique_ptr<host::ToolTip> m_toolTip;
    // Measured label sizes by text, view, font height, measuring extent and orientation: every
    // layout query walks the earlier items, and measuring text is the slow part.
    using LabelKey = std::tuple<std::wstring, bool, int, int, bool>;
    mutable std::map<LabelKey, host::SizePx> m_labelSizes;
};

// The in-place editor of a header caption or an item label. It reports its text to its owner
// (the bar) with WM_BARMENU_NOTIFY when it loses the focus, unless cancelled or empty, and
// deletes itself after its window is destroyed: make it with new and let it go.
class KXCOMN_API CGfxGroupEdit : public host::EditBox {
public:
    CGfxGroupEdit();
    ~CGfxGroupEdit() override;

    // Creates the editor over rect of parent with the given edit styles and text, and gives it
    // the focus. False when the window cannot be made (the object is then deleted).
    bool Start(host::WindowHandle parent, const host::RectPx& rect, unsigned editStyle,
               unsigned exStyle, int id, const std::wstring& text);

    bool m_cancelled = false;
    std::wstring m_text;
    int m_notifyCode = BarNotifyFolderLabel;
    bool m_singleLine = false;
    int m_index = -1;

    host::LResult OnMessage(host::Message& m) override;
    bool PreTranslate(host::Message& m) override;
    void OnFinalDestroy() override;

private:
    void GrowToFit();
    void Close();
    bool m_closing = false;
};
