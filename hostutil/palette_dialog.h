// CPaletteDialog: shows one of the suite's modeless dialogs as a palette set with one page, sized
// to the dialog, floating, not resizable by the user, and closed through the dialog's own cancel
// path. The caller creates the dialog window, then this object, then the set's window (Create
// with a title, a style, an empty rectangle, the main frame and an id), and calls DoModeless.
#pragma once

#include "hostutil/export.h"

#include "host/ui/geometry_px.h"
#include "host/ui/palette_set.h"

namespace host {
class Dialog;
class MiniFrame;
}  // namespace host

class HOSTUTIL_API CPaletteDialog : public host::PaletteSet {
public:
    // Asked before the palette closes: false keeps it open.
    using QueryCloseFunc = bool (*)();

    // No dialog; the set then shows an empty page.
    CPaletteDialog();
    // Hosts dialog (not owned; its window must exist, as its client size is taken now): the set
    // is its client width plus 9 wide and its client height high. destroyOnClose: closing
    // destroys the set's window instead of passing the close to the dialog.
    CPaletteDialog(host::Dialog* dialog, bool destroyOnClose);
    ~CPaletteDialog() override;

    // Floats the set (at the top-left corner of the main frame's active view unless a position
    // is stored for its title), without a sizing border, its tool frame 4 pixels taller, and
    // shown. LOCKUI is 0 while the set floats and has its earlier value afterwards.
    void DoModeless();
    // The hosted dialog changed its size (rows of controls shown or hidden): the set, its page and
    // its floating frame grow or shrink by as much.
    void FitToDialog();
    // The set hosting the dialog window, found through its parents; null when none hosts it.
    static CPaletteDialog* HostOf(host::WindowHandle dialog);
    // Gives the floating tool frame a sizing border and returns it; null unless the set floats.
    host::MiniFrame* EnableReSize();
    // Null: no question is asked.
    void setQueryCloseFunc(QueryCloseFunc func) { m_queryClose = func; }

    // The set's one page, the hosted dialog's parent.
    host::Palette& Page() { return m_palette; }
    // The size the set keeps: dialog client width + 9 by client height.
    host::SizePx StoredSize() const { return m_size; }

    bool PreTranslate(host::Message& m) override;
    bool MayTakeFocus() override;
    void OnSizeChanged(host::RectPx clientRect, bool floating, int flags) override;
    bool OnCloseRequest() override;
    void OnUserResize(unsigned edge, host::RectPx& rect) override;
    bool ExtendContextMenu(host::Menu& menu, int firstCmd, int lastCmd) override;
    host::LResult OnMessage(host::Message& m) override;

protected:
    void PreCreate(host::WindowSpec& spec) override;

private:
    void OnCreated();
    void DisableReSize();
    void ShowDialog();
    void MoveContent(host::PointPx topLeft);
    void PostCancelToDialog();
    void DestroyPalette();

    host::Palette m_palette;
    host::SizePx m_size{};
    host::Dialog* m_dialog = nullptr;
    int m_sizeFlags = 0;       // flags of the last size change
    int m_destroyOnClose = 0;
    QueryCloseFunc m_queryClose = nullptr;
};
