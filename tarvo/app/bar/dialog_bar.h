// The main dialog bar: a strip docked along the top of the main window that shows one page at a
// time, a row of small controls copying the settings of the route kind being drawn. All pages
// share one pool of controls: those of the bar's template, all hidden until a page shows them,
// and buttons and labels the page builders create once and afterwards only move, re-title, show
// and hide.
#pragma once

#include "tarvo/common/windows/main_bar_port.h"

#include "tarvo/app/bar/flow_layout.h"

#include "host/ui/control_bar.h"
#include "host/ui/font_object.h"
#include "host/ui/geometry_px.h"
#include "host/ui/icon.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace host {
struct DialogTemplate;
class Canvas;
class FrameWindow;
class ToolTip;
}  // namespace host

namespace tarvo::bar {

constexpr int kDialogBarTemplateId = 11002;

// Page names: the captions the command and notification code compares against.
inline constexpr wchar_t kSectionPageName[] = L"断面作図";
inline constexpr wchar_t kWiringPageName[] = L"配線作図";

// The ids of the controls a page builder creates at run time; the template holds the others.
bool IsRunTimeControl(int id);

host::DialogTemplate BarTemplate();

}  // namespace tarvo::bar

class CTarvoDlgBarContent;

class CTarvoDlgBar : public host::DialogBar, public tarvo::bar::MainBarPort {
public:
    CTarvoDlgBar();
    ~CTarvoDlgBar() override;

    // The port the engines see.
    host::WindowHandle BarWindow() const override { return Handle(); }
    bool BarShown() const override { return IsShown(); }
    void OnPaletteCommand(tarvo::bar::MirroredPalette palette, host::WParam wParam) override;

    // Makes the bar with its template in frame and docks it along the top; false when it cannot
    // be made. Its page is the section page's name, every control hidden.
    bool CreateInFrame(host::FrameWindow& frame);
    // The window that holds the page controls (the bar's content); null before creation.
    host::WindowHandle PageWindow() const;
    // The page control of the id; null when there is none (yet).
    host::WindowHandle Control(int id) const override;

    const std::wstring& PageName() const override { return m_pageName; }
    void SetPageName(std::wstring name) { m_pageName = std::move(name); }
    int WrapWidth() const { return m_wrapWidthPx; }
    void SetWrapWidth(int px) { m_wrapWidthPx = px; }
    int EquipmentMode() const { return m_equipmentMode; }
    void SetEquipmentMode(int mode) { m_equipmentMode = mode; }

    // Hides every page control but the route-kind button (see the .cpp for the list).
    void HideAllControls();
    // The flow layout of the page type (flow_layout.h); the rectangles are kept per control and
    // keep their last values between pages.
    void LayoutPage(int type, int flag);
    const tarvo::bar::ControlPlaces& Places() const { return m_places; }
    // Shows and hides the equipment page's controls by the page mode and the action index.
    void ShowEquipmentControls(int action);

    // While the equipment palette exists: the front and depth pitches and the offset of a part
    // placement, one decimal each, in the page's fields 12150, 12152 and 12153 (those that exist).
    void ShowEquipmentPitches(double front, double depth, double offset) override;

    // On the cable-rack page only: enables or disables its height, view, width and height combos.
    void EnableRackCombos(bool enable) override;

    // The page's push buttons (bar_buttons.cpp): a click of one of them; true when the id is a
    // bar button, whatever the click did.
    bool OnButtonClicked(int id);
    // "経路": the route-kind menu. "OP": the current page's option dialog.
    void OnRouteKindMenu();
    void OnOptions();

    // The equipment page's colour swatch: its colour, and its painting in the given state.
    void SetSwatchColor(host::Rgb color) override;
    host::Rgb SwatchColor() const { return m_swatchColor; }
    void PaintSwatch(host::Canvas& canvas, bool pressed, bool focused) const;

    // Makes the run-time control of the id (a push button, a label or the owner-drawn swatch)
    // with the caption at rect, or, when it exists, re-titles and moves it; hidden either way.
    host::WindowHandle CreateOrMoveControl(int id, const std::wstring& caption,
                                           const host::RectPx& rect);
    // The default page: only the route-kind button and the section group.
    void ShowSectionPage() override;
    // Hides every page control and the route-kind button.
    void HidePages();
    // The route pages (pages.cpp). Each hides the last page, lays out its own controls, makes or
    // moves the run-time ones, titles them and shows what the page shows.
    void ShowDuctPage(bool circular) override;
    void ShowBusDuctPage() override;
    void ShowCableRackPage();
    void ShowConduitPage() override;
    void ShowBoxRoutePage() override;
    void ShowEquipmentPage(int mode) override;
    void ShowPipePage(bool conduitPipe) override;
    void ShowWiringPage() override;
    // Set by the conduit and pipe pages; read by the option-button choice.
    const std::wstring& PageSubTitle() const { return m_pageSubTitle; }

    // Messages the page window gets from its controls; the answer or -1 for "not handled".
    host::LResult OnPageMessage(host::Message& m, bool& handled);

    // Copies from the palette of the mirror kind (palette_copy.h) into the bar's control: a
    // combo box's list and selection, a check state, a window text. A kind of 100 or more keeps
    // the bar's list when both hold as many items. A missing palette or control is skipped.
    void MirrorPaletteCombo(int kind, int barId, int paletteId);
    void MirrorPaletteCheck(int kind, int barId, int paletteId);
    void MirrorPaletteText(int kind, int barId, int paletteId);

    // The palettes' notifications (mirroring.cpp): each takes the palette's command parameter
    // (control id in the low word, notification code in the high word) and copies what changed
    // into the bar.
    void OnRackPaletteChange(host::WParam wParam);
    void OnConduitPaletteChange(host::WParam wParam);
    void OnDuctPaletteChange(host::WParam wParam);
    void OnBoxPaletteChange(host::WParam wParam);
    void OnEquipmentPaletteSelection(host::WParam wParam);
    void OnEquipmentPaletteEdit(host::WParam wParam);
    // Asked by a palette before it forwards a notification: 0 makes the palette refresh its
    // controls from its members first, -1 not.
    int WantsPaletteRefresh(int kind, host::WParam wParam) const;
    // The duct route engine rebuilt a route: the next duct kind or use change copies the size,
    // height and EL lists again.
    void ResetDuctMirrorFlag() { m_ductMirrored = false; }
    // The duct or pipe palette reloaded its project lists: without a current project the EL
    // label 12004 and combo 12111 hide; with one 12111 takes the palette's EL list and both show,
    // whatever page is shown (palette_copy.cpp).
    void UpdateDuctElevationList();
    void UpdatePipeElevationList();
    // The placement engine's offset while it places parts, into 12153 (equipment palette open).
    void SetEquipmentOffsetText(const std::wstring& text);
    // The equipment placement ended: its frontage and depth pitches and offset, one decimal.
    void ShowEquipmentPlacementValues(double frontage, double depth, double offset);
    // The bar-to-palette direction: a control of the bar changed (the page window's command
    // parameters); the value goes into the palette's control, and the palette hears the
    // notification its own control would have sent.
    void OnCommand(host::WParam wParam, host::LParam lParam);

    // Gives the current page's controls their tooltips (page_tooltips.cpp), in the bar's tooltip
    // control, made on first need; a control shared by several pages takes the text of the page
    // built last. The tooltip control is null before the first page.
    void AddPageToolTips();
    host::ToolTip* PageToolTip() const { return m_toolTip.get(); }
    // Every message for the bar or its controls goes to the tooltip control first.
    bool PreTranslate(host::Message& m) override;

    // The wiring page's current line type, drawn into its pattern box 12024.
    const std::wstring& LineTypeName() const { return m_lineTypeName; }
    void SetLineTypeName(std::wstring name) { m_lineTypeName = std::move(name); }

    // The 9-point font of the bar's own face that the run-time controls, the title label, the
    // route-kind button and the check boxes get; made on the first page build.
    host::FontHandle PageFont() const { return m_pageFont.Handle(); }
    void ApplyPageFont();
    // Gives the icon button of the id the image at index of the plug-in's bitmap (16-pixel
    // images, white transparent); without the bitmap or the image the button shows no icon. The
    // bar keeps the icons it made until it goes.
    void SetButtonIcon(int id, unsigned bitmapId, int index);
    // After the bar's own paint: on the wiring page the line type goes into 12024, and the
    // colour swatch is painted, each on the control's own canvas.
    void OnPagePainted();

private:
    std::unique_ptr<CTarvoDlgBarContent> m_content;
    std::wstring m_pageName = tarvo::bar::kSectionPageName;
    std::wstring m_pageSubTitle;
    int m_wrapWidthPx = tarvo::bar::kDefaultWrapWidthPx;
    int m_equipmentMode = 0;
    tarvo::bar::ControlPlaces m_places;
    std::map<int, host::WindowHandle> m_runTime;  // created once, kept until the bar goes
    host::Rgb m_swatchColor{192, 192, 192};
    std::wstring m_lineTypeName;
    bool m_ductMirrored = false;  // the duct first-mirror flag
    std::unique_ptr<host::ToolTip> m_toolTip;
    host::FontObject m_pageFont;
    std::map<std::pair<unsigned, int>, host::IconHandle> m_icons;  // by bitmap and image
    unsigned m_toolTipFlags = 0;  // tooltip groups coloured, pages built (page_tooltips.cpp)
};

namespace tarvo::bar {

// The plug-in's one bar: made on first need in the main frame and registered with the palette
// registry; null when it cannot be made.
CTarvoDlgBar* MainDialogBar();
// The bar when it exists, without making it.
CTarvoDlgBar* ExistingMainDialogBar();

}  // namespace tarvo::bar
