#include "tarvo/app/bar/dialog_bar.h"

#include "tarvo/common/windows/design_manager.h"
#include "tarvo/ui/designmgr/bar_menu.h"
#include "tarvo/app/bar/mirroring.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/color_swatch.h"
#include "tarvo/app/bar/line_type_swatch.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/routines/line_types.h"

#include "host/base/modules.h"
#include "host/base/text.h"

#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/controls_ranges.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/module_image_list.h"
#include "host/ui/paint_scope.h"
#include "host/ui/tool_tip.h"
#include "host/ui/message.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvo::bar {

namespace {

// The pipe palette's command-end continuations post these; the bar takes them and does nothing.
constexpr host::MessageId kFirstContinuation = 0x510;
constexpr host::MessageId kLastContinuation = 0x515;
// Draw actions besides drawing the whole item: a selection and a focus change.
constexpr unsigned kDrawActionsOfTheSwatch = host::kOwnerDrawEntire | 0x2 | 0x4;

constexpr int kRouteKindButtonId = 13003;
constexpr host::RectPx kRouteKindButtonRect{0, 2, 32, 20};

constexpr std::array kRunTimeButtons{12013, 12014, 12015, 12016, 12017, 12018, 12019,
                                     12020, 12021, 12022, 12023, 12026, 12027, 12028,
                                     12029, 12030, 12038, 12039, 12040, 12046, 12056,
                                     12057};
constexpr std::array kRunTimeLabels{12002, 12003, 12004, 12007, 12008, 12012, 12025, 12031,
                                    12032, 12033, 12034, 12037, 12045, 12047, 12048, 12049,
                                    12050, 12051, 12052, 12053, 12054, 12055, 12058, 12209};
// The run-time controls whose pointers the hide-all looks up and hides.
constexpr std::array kHiddenRunTime{12002, 12003, 12004, 12007, 12008, 12012, 12013, 12014,
                                    12016, 12018, 12022, 12023, 12025, 12026, 12027, 12031,
                                    12032, 12033, 12034, 12037, 12040, 12045, 12046, 12047,
                                    12048, 12049, 12050, 12051, 12052, 12053, 12054, 12055,
                                    12056, 12057, 12058, 12059};
// Template controls the hide-all hides besides those of 12100 to 12299.
constexpr std::array kHiddenTemplate{13000, 13001, 13002, 12024, 12170, 12171, 12207, 12208};
// Buttons that show an icon instead of their caption.
constexpr std::array kIconButtons{12013, 12026, 12027};
// Template controls that take the page font besides the run-time ones: the title label, the
// route-kind button and the check boxes.
constexpr std::array kPageFontTemplate{12201, 13003, 12125, 12126, 12128, 12135, 12137, 12206};
constexpr int kLineTypeSwatchId = 12024;

bool Contains(const auto& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

host::DialogItem Item(int id, const wchar_t* className, unsigned style, const wchar_t* text = L"")
{
    return {id, className, text, {0, 0, 20, 10}, style, 0};
}

}  // namespace

// Template 11002: every control a page shows from the template; the pages place them.
host::DialogTemplate BarTemplate()
{
    host::DialogTemplate t;
    t.id = kDialogBarTemplateId;
    t.fontFace = L"ＭＳ ゴシック";
    t.fontPt = 9;
    t.style = host::style::kChild;
    t.rectDlu = {0, 0, 2071, 15};
    const unsigned combo = host::style::kComboDropDown | host::style::kVScroll;
    const unsigned list = host::style::kComboDropList | host::style::kVScroll;
    for (int id : {12102, 12103, 12104, 12105, 12108, 12111, 12121, 12122, 12123, 12145, 12168,
                   12172, 13000})
        t.items.push_back(Item(id, L"ComboBox", combo));
    for (int id : {12106, 12107, 12110, 12115, 12117, 12119, 12120, 12134, 12143, 12149, 12156,
                   12157, 12158, 12159, 12160, 12161, 12162, 12163, 12165})
        t.items.push_back(Item(id, L"ComboBox", list));
    // The spec-fixed pipe material only shows, it is never typed.
    t.items.push_back(Item(12142, L"Edit", host::style::kBorder | host::style::kEditReadOnly));
    for (int id : {12138, 12144, 12146, 12147, 12148, 12150, 12151, 12152, 12153, 12164,
                   12166, 12167, 12169, 12170, 12171})
        t.items.push_back(Item(id, L"Edit", host::style::kBorder));
    t.items.push_back(Item(12125, L"Button", host::style::kButtonAutoCheckBox, L"単"));
    t.items.push_back(Item(12126, L"Button", host::style::kButtonAutoCheckBox, L"Ｒ"));
    t.items.push_back(Item(12128, L"Button", host::style::kButtonAutoCheckBox, L"実"));
    t.items.push_back(Item(12135, L"Button", host::style::kButtonAutoCheckBox, L"優"));
    t.items.push_back(Item(12137, L"Button", host::style::kButtonAutoCheckBox, L"有"));
    // The only two-letter check box: its box and both letters.
    host::DialogItem contact = Item(12206, L"Button", host::style::kButtonAutoCheckBox, L"接触");
    contact.rectDlu.right = 30;
    t.items.push_back(contact);
    t.items.push_back(Item(12101, L"Static", host::style::kLabelSunken));  // the separator
    t.items.push_back(Item(12201, L"Static", host::style::kLabelLeft));
    t.items.push_back(Item(12207, L"Static", host::style::kLabelLeft, L"上高:"));
    t.items.push_back(Item(12208, L"Static", host::style::kLabelLeft, L"下高:"));
    // The line-type swatch: the bar draws the dashes into it.
    t.items.push_back(
        Item(12024, L"Static", host::style::kLabelOwnerDraw | host::style::kLabelSunken));
    t.items.push_back(Item(12154, L"SpinButton", 0));
    t.items.push_back(Item(12155, L"SpinButton", 0));
    t.items.push_back(Item(12140, L"Button", host::style::kButtonPush, L"OP"));
    t.items.push_back(Item(13001, L"Button", host::style::kButtonPush));
    t.items.push_back(Item(13002, L"Button", host::style::kButtonPush));
    t.items.push_back(Item(kRouteKindButtonId, L"Button", host::style::kButtonPush, L"経路"));
    return t;
}

bool IsRunTimeControl(int id)
{
    return id == kColorSwatchId || Contains(kRunTimeButtons, id) || Contains(kRunTimeLabels, id);
}

}  // namespace tarvo::bar


// The window that holds the page controls: the bar's content, made from the template. Its
// controls send their requests here, and it hands them to the bar.
class CTarvoDlgBarContent : public host::Dialog {
public:
    explicit CTarvoDlgBarContent(CTarvoDlgBar& bar) : host::Dialog(tarvo::bar::BarTemplate()), m_bar(bar) {}
    ~CTarvoDlgBarContent() override = default;

    bool OnInit() override
    {
        m_bar.HideAllControls();
        return true;
    }
    // The bar has no OK or Cancel: Enter and Escape leave it standing.
    void OnAccept() override {}
    void OnDismiss() override {}

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kPaint) {
            const host::LResult answer = host::Dialog::OnMessage(m);
            m_bar.OnPagePainted();
            return answer;
        }
        bool handled = false;
        const host::LResult answer = m_bar.OnPageMessage(m, handled);
        return handled ? answer : host::Dialog::OnMessage(m);
    }

private:
    CTarvoDlgBar& m_bar;
};

CTarvoDlgBar::CTarvoDlgBar() = default;

CTarvoDlgBar::~CTarvoDlgBar()
{
    for (auto& [id, window] : m_runTime) {
        if (window.Exists())
            window.Destroy();
    }
    if (m_content && m_content->Handle().Exists())
        m_content->Handle().Destroy();
    for (const auto& [key, icon] : m_icons)
        host::DestroyIcon(icon);
}

bool CTarvoDlgBar::CreateInFrame(host::FrameWindow& frame)
{
    if (Handle().Exists())
        return true;
    m_content = std::make_unique<CTarvoDlgBarContent>(*this);
    m_pageName = tarvo::bar::kSectionPageName;
    if (!CreateWithDialog(frame, *m_content, L"", tarvo::bar::kDialogBarTemplateId)) {
        m_content.reset();
        return false;
    }
    SetDockSides(host::dock_side::kTop);
    frame.AllowDocking(frame.DockingSides() | host::dock_side::kTop);
    frame.DockBar(*this, host::DockSide::Top);
    frame.ShowBar(*this, true, false);
    return true;
}

host::WindowHandle CTarvoDlgBar::PageWindow() const
{
    return m_content ? m_content->Handle() : host::WindowHandle{};
}

host::WindowHandle CTarvoDlgBar::Control(int id) const
{
    const auto it = m_runTime.find(id);
    if (it != m_runTime.end())
        return it->second.Exists() ? it->second : host::WindowHandle{};
    const host::WindowHandle page = PageWindow();
    return page.Exists() ? page.Child(id) : host::WindowHandle{};
}

void CTarvoDlgBar::HideAllControls()
{
    const host::WindowHandle page = PageWindow();
    if (!page.Exists())
        return;
    // A control's own visible style: while the bar itself is still hidden (at its creation) no
    // control counts as visible on screen.
    for (const host::WindowHandle child : page.Children()) {
        const int id = child.Id();
        if (id >= 12100 && id <= 12299 && (child.Style() & host::style::kVisible) != 0)
            child.Show(host::ShowCommand::Hide);
    }
    for (int id : tarvo::bar::kHiddenRunTime) {
        if (const host::WindowHandle control = Control(id); control.Exists())
            control.Show(host::ShowCommand::Hide);
    }
    for (int id : tarvo::bar::kHiddenTemplate) {
        if (const host::WindowHandle control = Control(id); control.Exists())
            control.Show(host::ShowCommand::Hide);
    }
}

void CTarvoDlgBar::LayoutPage(int type, int flag)
{
    tarvo::bar::LayoutRequest request;
    request.type = type;
    request.flag = flag;
    request.wrapWidthPx = m_wrapWidthPx;
    request.equipmentMode = m_equipmentMode;
    request.busDuct = m_pageName == L"ﾊﾞｽﾀﾞｸﾄ作図";
    for (const auto& [id, rect] : tarvo::bar::LayoutControls(request))
        m_places[id] = rect;
}

void CTarvoDlgBar::ShowEquipmentControls(int action)
{
    const auto show = [this](int id, bool visible) {
        if (const host::WindowHandle control = Control(id); control.Exists())
            control.Show(visible ? host::ShowCommand::Show : host::ShowCommand::Hide);
    };
    const auto showAll = [&](std::initializer_list<int> ids, bool visible) {
        for (int id : ids)
            show(id, visible);
    };
    const int mode = m_equipmentMode;
    showAll({tarvo::bar::kColorSwatchId, 12101}, true);
    showAll({13001, 13000, 13002, 12140}, false);
    // Without a floor the floor controls stay hidden; floors come with the project settings.
    const bool floor = false;
    showAll({12003, 12110}, floor);
    show(12149, mode == 0);
    showAll({12037, 12144, 12046, 12164}, true);
    if (mode == 2) {
        showAll({12207, 12208, 12170, 12171}, true);
    } else {
        showAll({12014, 12146}, true);
        showAll({12004, 12147}, floor);
        showAll({12207, 12208, 12170, 12171}, false);
    }
    showAll({12040, 12056, 12057, 12058, 12169}, true);
    show(12206, mode == 1);
    const std::initializer_list<int> group{12051, 12148, 12150, 12052, 12151,
                                           12152, 12053, 12153, 12154, 12155};
    if (mode != 0) {
        showAll(group, false);
        showAll({12056, 12057}, false);
    } else if (action == 1) {
        showAll({12148, 12150, 12053, 12153, 12154}, true);
        showAll({12051, 12052, 12151, 12152, 12155}, false);
    } else if (action == 2 || action == 3) {
        showAll({12051, 12148, 12150, 12052, 12151, 12152, 12154, 12155}, true);
        showAll({12053, 12153}, false);
    } else {
        showAll(group, false);
    }
}

void CTarvoDlgBar::EnableRackCombos(bool enable)
{
    if (m_pageName != L"ｹｰﾌﾞﾙﾗｯｸ作図")
        return;
    for (int id : {12102, 13000, 12104, 12105}) {
        if (const host::WindowHandle combo = Control(id); combo.Exists())
            combo.Enable(enable);
    }
}

void CTarvoDlgBar::SetSwatchColor(host::Rgb color)
{
    m_swatchColor = color;
    if (const host::WindowHandle swatch = Control(tarvo::bar::kColorSwatchId); swatch.Exists())
        swatch.Invalidate();
}

void CTarvoDlgBar::PaintSwatch(host::Canvas& canvas, bool pressed, bool focused) const
{
    const host::WindowHandle swatch = Control(tarvo::bar::kColorSwatchId);
    if (!swatch.Exists())
        return;
    tarvo::bar::PaintColorSwatch(canvas, swatch.ClientRect(), m_swatchColor, pressed, focused);
}

host::WindowHandle CTarvoDlgBar::CreateOrMoveControl(int id, const std::wstring& caption,
                                                     const host::RectPx& rect)
{
    const host::WindowHandle page = PageWindow();
    if (!page.Exists())
        return {};
    host::WindowHandle control = Control(id);
    if (control.Exists() && m_runTime.contains(id)) {
        control.SetText(caption);
        control.Place(rect);
        control.Show(host::ShowCommand::Hide);
        return control;
    }
    host::WindowSpec spec;
    spec.text = caption;
    spec.rect = rect;
    spec.parent = page;
    spec.id = id;
    spec.style = host::style::kChild | host::style::kVisible;
    if (id == tarvo::bar::kColorSwatchId) {
        spec.className = std::wstring(host::kButtonClass);
        spec.style |= host::style::kButtonOwnerDraw;
        m_swatchColor = host::Rgb{192, 192, 192};
    } else if (tarvo::bar::Contains(tarvo::bar::kRunTimeButtons, id)) {
        spec.className = std::wstring(host::kButtonClass);
        spec.style |= host::style::kButtonPush;
        if (tarvo::bar::Contains(tarvo::bar::kIconButtons, id))
            spec.style |= host::style::kButtonIcon;
    } else {
        spec.className = std::wstring(host::kStaticClass);
    }
    control = host::NewWindow(spec);
    if (!control.Exists())
        return {};
    control.Show(host::ShowCommand::Hide);
    host::SetWindowFont(control, m_pageFont.Handle());
    m_runTime[id] = control;
    return control;
}

void CTarvoDlgBar::ApplyPageFont()
{
    if (m_pageFont.Handle() == host::kNoFont) {
        const host::FontSpec* barFont = host::FontObjectSpec(host::WindowFont(PageWindow()));
        m_pageFont.CreatePointFont(90, barFont != nullptr ? barFont->faceName : std::wstring());
    }
    for (int id : tarvo::bar::kPageFontTemplate) {
        if (const host::WindowHandle control = Control(id); control.Exists())
            host::SetWindowFont(control, m_pageFont.Handle());
    }
}

void CTarvoDlgBar::SetButtonIcon(int id, unsigned bitmapId, int index)
{
    const host::WindowHandle button = Control(id);
    if (!button.Exists())
        return;
    host::IconHandle& icon = m_icons[{bitmapId, index}];
    if (icon == host::kNoIcon) {
        tarvo::bar::RegisterBarBitmaps();
        host::ImageList images;
        if (host::LoadModuleImageList(images, host::ThisModule(), bitmapId,
                                      tarvo::bar::kBarImagePx, host::Rgb{255, 255, 255}) > 0)
            icon = images.ExtractIcon(index);
    }
    (void)host::Send(button, host::msg::kButtonSetImage, host::kImageIcon,
                     static_cast<host::LParam>(icon));
}

void CTarvoDlgBar::OnPagePainted()
{
    if (host::EqualCaseless(m_pageName, tarvo::bar::kWiringPageName))
        DrawLineTypeSwatch(this, tarvo::bar::kLineTypeSwatchId, m_lineTypeName);
    const host::WindowHandle swatch = Control(tarvo::bar::kColorSwatchId);
    if (host::Canvas* canvas = swatch.Exists() ? host::BackingCanvas(swatch) : nullptr) {
        const int level = canvas->PushState();
        PaintSwatch(*canvas, false, false);
        canvas->PopState(level);
    }
}

void CTarvoDlgBar::ShowSectionPage()
{
    if (!PageWindow().Exists())
        return;
    m_pageName = tarvo::bar::kSectionPageName;
    m_wrapWidthPx = tarvo::bar::kDefaultWrapWidthPx;
    tarvo::DoubleClicks().lastObject = {};
    HideAllControls();
    LayoutPage(tarvo::bar::layout_type::kPipe, 0);
    ApplyPageFont();
    if (const host::WindowHandle kind = Control(tarvo::bar::kRouteKindButtonId); kind.Exists()) {
        kind.SetText(L"経路");
        kind.Place(tarvo::bar::kRouteKindButtonRect);
        kind.Show(host::ShowCommand::Show);
    }
    const host::WindowHandle section = CreateOrMoveControl(12016, L"断面", m_places.at(12016));
    const host::WindowHandle rebuild = CreateOrMoveControl(12018, L"再構", m_places.at(12018));
    const host::WindowHandle view = Control(13000);
    if (view.Exists())
        view.Place(m_places.at(13000));
    for (const host::WindowHandle control : {section, view, rebuild}) {
        if (control.Exists() && !control.IsVisible())
            control.Show(host::ShowCommand::Show);
    }
    tarvo::bar::CopyPaletteIntoPage(*this);
    AddPageToolTips();
}

void CTarvoDlgBar::HidePages()
{
    HideAllControls();
    if (const host::WindowHandle kind = Control(tarvo::bar::kRouteKindButtonId); kind.Exists())
        kind.Show(host::ShowCommand::Hide);
}

host::LResult CTarvoDlgBar::OnPageMessage(host::Message& m, bool& handled)
{
    handled = true;
    if (m.id >= tarvo::bar::kFirstContinuation && m.id <= tarvo::bar::kLastContinuation)
        return 1;
    if (m.id == host::msg::kControlColorButton) {
        const auto* record = host::PointerFromParam<const host::ControlColorRecord>(m.lParam);
        if (record != nullptr && record->controlId == tarvo::bar::kColorSwatchId && m.wParam != 0)
            PaintSwatch(*host::PointerFromParam<host::Canvas>(m.wParam), false, false);
        return 0;  // the control keeps its own colours
    }
    if (m.id == host::msg::kContextMenu) {
        // The bar's menu belongs to the design manager: without its palette there is none.
        if (CKFrameWnd* frame = DesignManagerFrame(); frame != nullptr && frame->Handle().Exists())
            tarvo::ui::ShowDialogBarMenu(frame->Handle(), host::PointFromLParam(m.lParam));
        return 0;
    }
    if (m.id == host::msg::kCommand)
        OnCommand(m.wParam, m.lParam);  // then on to the button handlers
    if (m.id == host::msg::kDrawItem) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        if (record != nullptr && record->controlId == tarvo::bar::kLineTypeSwatchId &&
            record->canvas != nullptr) {
            if (host::EqualCaseless(m_pageName, tarvo::bar::kWiringPageName))
                DrawLineTypePreview(record->rect, *record->canvas, m_lineTypeName);
            return 1;
        }
        if (record != nullptr && record->controlId == tarvo::bar::kColorSwatchId &&
            (record->action & tarvo::bar::kDrawActionsOfTheSwatch) != 0 && record->canvas != nullptr) {
            PaintSwatch(*record->canvas, (record->state & host::kOwnerDrawSelected) != 0,
                        (record->state & host::kOwnerDrawFocus) != 0);
            return 1;
        }
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        OnButtonClicked(static_cast<int>(host::LowWord(m.wParam))))
        return 0;
    handled = false;
    return 0;
}

namespace tarvo::bar {

CTarvoDlgBar* ExistingMainDialogBar()
{
    return dynamic_cast<CTarvoDlgBar*>(FindPalette(PaletteKind::MainDialogBar));
}

CTarvoDlgBar* MainDialogBar()
{
    if (CTarvoDlgBar* bar = ExistingMainDialogBar(); bar != nullptr && bar->Handle().Exists())
        return bar;
    auto bar = std::make_unique<CTarvoDlgBar>();
    if (!bar->CreateInFrame(host::MainFrame()))
        return nullptr;
    CTarvoDlgBar* made = bar.get();
    PaletteCalls calls;
    calls.showSectionPage = [made] { made->ShowSectionPage(); };
    calls.hidePages = [made] { made->HidePages(); };
    calls.showCableRackPage = [made] { made->ShowCableRackPage(); };
    RegisterPalette(PaletteKind::MainDialogBar, std::move(bar), std::move(calls));
    return made;
}

}  // namespace tarvo::bar

void CTarvoDlgBar::OnPaletteCommand(tarvo::bar::MirroredPalette palette, host::WParam wParam)
{
    using tarvo::bar::MirroredPalette;
    switch (palette) {
        case MirroredPalette::CableRack:
            tarvo::bar::OnRackPaletteCommand(this, wParam);
            break;
        case MirroredPalette::Conduit:
            tarvo::bar::OnConduitPaletteCommand(this, wParam);
            break;
        case MirroredPalette::Duct:
            tarvo::bar::OnDuctPaletteCommand(this, wParam);
            break;
        case MirroredPalette::BoxRoute:
            tarvo::bar::OnBoxPaletteCommand(this, wParam);
            break;
        case MirroredPalette::Equipment:
            tarvo::bar::OnEquipmentPaletteCommand(this, wParam);
            break;
        case MirroredPalette::Pipe:
            ::OnPipePaletteCommand(this, wParam);
            break;
        case MirroredPalette::Wiring:
            ::OnWiringPaletteCommand(this, wParam);
            break;
    }
}
