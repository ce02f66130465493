// The main dialog bar: a strip docked along the top of the main window that shows one page at a
// time, a row of small controls copying the settings of the route kind being drawn. All pages
// share one pool of controls: those of the bar's template, all hidden until a page shows them,
// and buttons and labels the page builders create once and afterwards only move, re-title, show
// and hide.
#pragma once

#include "tarvo/app/bar/flow_layout.h"

#include "host/ui/control_bar.h"
#include "host/ui/geometry_px.h"

#include <map>
#include <memory>
#include <string>

namespace host {
class Canvas;
class FrameWindow;
}  // namespace host

namespace tarvo::bar {

constexpr int kDialogBarTemplateId = 11002;

// Page names: the captions the command and notification code compares against.
inline constexpr wchar_t kSectionPageName[] = L"断面作図";
inline constexpr wchar_t kWiringPageName[] = L"配線作図";

// The ids of the controls a page builder creates at run time; the template holds the others.
bool IsRunTimeControl(int id);

}  // namespace tarvo::bar

class CTarvoDlgBarContent;

class CTarvoDlgBar : public host::DialogBar {
public:
    CTarvoDlgBar();
    ~CTarvoDlgBar() override;

    // Makes the bar with its template in frame and docks it along the top; false when it cannot
    // be made. Its page is the section page's name, every control hidden.
    bool CreateInFrame(host::FrameWindow& frame);
    // The window that holds the page controls (the bar's content); null before creation.
    host::WindowHandle PageWindow() const;
    // The page control of the id; null when there is none (yet).
    host::WindowHandle Control(int id) const;

    const std::wstring& PageName() const { return m_pageName; }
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

    // On the cable-rack page only: enables or disables its height, view, width and height combos.
    void EnableRackCombos(bool enable);

    // The page's push buttons (bar_buttons.cpp): a click of one of them; true when the id is a
    // bar button, whatever the click did.
    bool OnButtonClicked(int id);
    // "経路": the route-kind menu. "OP": the current page's option dialog.
    void OnRouteKindMenu();
    void OnOptions();

    // The equipment page's colour swatch: its colour, and its painting in the given state.
    void SetSwatchColor(host::Rgb color);
    host::Rgb SwatchColor() const { return m_swatchColor; }
    void PaintSwatch(host::Canvas& canvas, bool pressed, bool focused) const;

    // Makes the run-time control of the id (a push button, a label or the owner-drawn swatch)
    // with the caption at rect, or, when it exists, re-titles and moves it; hidden either way.
    host::WindowHandle CreateOrMoveControl(int id, const std::wstring& caption,
                                           const host::RectPx& rect);
    // The default page: only the route-kind button and the section group.
    void ShowSectionPage();
    // Hides every page control and the route-kind button.
    void HidePages();
    // The route pages (pages.cpp). Each hides the last page, lays out its own controls, makes or
    // moves the run-time ones, titles them and shows what the page shows.
    void ShowDuctPage(bool circular);
    void ShowBusDuctPage();
    void ShowCableRackPage();
    void ShowConduitPage();
    void ShowBoxRoutePage();
    void ShowEquipmentPage(int mode);
    void ShowPipePage(bool conduitPipe);
    void ShowWiringPage();
    // Set by the conduit and pipe pages; read by the option-button choice.
    const std::wstring& PageSubTitle() const { return m_pageSubTitle; }

    // Messages the page window gets from its controls; the answer or -1 for "not handled".
    host::LResult OnPageMessage(host::Message& m, bool& handled);

private:
    std::unique_ptr<CTarvoDlgBarContent> m_content;
    std::wstring m_pageName = tarvo::bar::kSectionPageName;
    std::wstring m_pageSubTitle;
    int m_wrapWidthPx = tarvo::bar::kDefaultWrapWidthPx;
    int m_equipmentMode = 0;
    tarvo::bar::ControlPlaces m_places;
    std::map<int, host::WindowHandle> m_runTime;  // created once, kept until the bar goes
    host::Rgb m_swatchColor{192, 192, 192};
};

namespace tarvo::bar {

// The plug-in's one bar: made on first need in the main frame and registered with the palette
// registry; null when it cannot be made.
CTarvoDlgBar* MainDialogBar();
// The bar when it exists, without making it.
CTarvoDlgBar* ExistingMainDialogBar();

}  // namespace tarvo::bar
