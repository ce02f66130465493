// The catch-basin options dialog, its template and its runner for the main dialog bar.
#include "tarvo/rack/box/masu_option_dialog.h"

#include "tarvo/common/windows/option_dialog_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "kxcomn/ui/icon_combo_box.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/icon.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace masu_ids = tarvo::rack::box::masu_option;
namespace masu_palette_ids = tarvo::rack::box::view_ids;
namespace masu_ctl = tarvo::duct::controls;

// Where the connect-shape list is made, in pixels, and the room around its pictures.
constexpr host::RectPx kMasuShapeListPx{190, 30, 258, 432};
constexpr int kMasuShapeRowExtraPx = 8;

}  // namespace

namespace tarvo::rack::box {

host::DialogTemplate MasuOptionTemplate()
{
    using namespace host::style;
    using namespace masu_option;
    const unsigned push = kTabStop;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"ｵﾌﾟｼｮﾝ";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 186, 70};
    t.items = {
        {kRouteAngleButton, L"Button", L"経路角度", {11, 14, 51, 28}, push},
        {kRouteAngle, L"Edit", L"", {54, 15, 84, 27}, edit},
        {kPitAngleButton, L"Button", L"桝角度", {11, 32, 51, 46}, push},
        {kPitAngle, L"Edit", L"", {54, 33, 84, 45}, edit},
        {kDetailsButton, L"Button", L"桝詳細", {90, 32, 124, 46}, push},
        {kLineSwitch, L"Button", L"単複", {90, 15, 124, 27}, kButtonAutoCheckBox | kTabStop},
        {host::kIdOk, L"Button", L"OK", {130, 50, 178, 64}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {130, 50, 178, 64}, push},
        // The frame last: lowest in the order, so that the controls inside stay above it.
        {kFrame, L"Button", L"桝ｵﾌﾟｼｮﾝ", {5, 3, 181, 48}, kButtonGroupBox},
    };
    return t;
}

void InstallMasuOptionDialog()
{
    bar::RegisterOptionDialog<bar::MasuOptionValues>([](int, bar::MasuOptionValues& values) {
        // Every value of the dialog comes from the palette: without it there is nothing to offer.
        (void)ShowBoxViewIfClosed();
        const CBoxView* palette = BoxPaletteWindow();
        if (palette == nullptr)
            return host::kIdCancel;
        CMasuOption dialog(*palette, &host::MainFrame());
        const int result = dialog.RunModal();
        values.text270 = dialog.m_routeAngle;
        values.text271 = dialog.m_pitAngle;
        values.check352 = dialog.m_lineMode;
        values.combo356 = dialog.m_shapeIndex;
        return result;
    });
}

}  // namespace tarvo::rack::box

CMasuOption::CMasuOption(const CBoxView& palette, host::Window* parent)
    : host::Dialog(tarvo::rack::box::MasuOptionTemplate(), parent), m_palette(palette)
{
}

CMasuOption::~CMasuOption()
{
    m_shapeList.reset();
    for (const std::uintptr_t icon : m_shapeIcons)
        (void)host::DestroyIcon(icon);
}

bool CMasuOption::OnInit()
{
    (void)host::Dialog::OnInit();
    masu_ctl::Show(Item(host::kIdCancel), false);
    const host::WindowHandle routeAngle = m_palette.Item(masu_palette_ids::kRouteAngle);
    const host::WindowHandle pitAngle = m_palette.Item(masu_palette_ids::kPitAngle);
    if (routeAngle.Exists())
        Item(masu_ids::kRouteAngle).SetText(routeAngle.Text());
    if (pitAngle.Exists())
        Item(masu_ids::kPitAngle).SetText(pitAngle.Text());
    if (routeAngle.Exists() && pitAngle.Exists()) {
        const bool doubleLine = masu_ctl::IsChecked(m_palette.Item(masu_palette_ids::kLineSwitch));
        masu_ctl::SetCheck(Item(masu_ids::kLineSwitch), doubleLine);
        m_lineMode = doubleLine ? 1 : 0;
    }
    m_shapeList = std::make_unique<CIconComboBox>();
    const unsigned style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                           host::style::kComboDropList | host::style::kVScroll;
    if (!m_shapeList->Create(style, kMasuShapeListPx, Handle(), masu_ids::kShapeList,
                             {masu_palette_ids::kShapeIconPx, masu_palette_ids::kShapeIconPx})) {
        m_shapeList.reset();
        return true;
    }
    (void)tarvo::rack::box::FillShapeIcons(*m_shapeList, m_shapeIcons);
    (void)host::Send(m_shapeList->Handle(), masu_palette_ids::kComboSetItemHeight,
                     masu_palette_ids::kSelectionField,
                     masu_palette_ids::kShapeIconPx + kMasuShapeRowExtraPx);
    const host::WindowHandle paletteShapes = m_palette.Item(masu_palette_ids::kShapeList);
    if (paletteShapes.Exists()) {
        const int row = masu_ctl::Selection(paletteShapes);
        if (row >= 0)
            masu_ctl::Select(m_shapeList->Handle(), row);
        if (!paletteShapes.IsEnabled())
            masu_ctl::Enable(m_shapeList->Handle(), false);
    }
    return true;
}

void CMasuOption::OnAccept()
{
    m_routeAngle = Item(masu_ids::kRouteAngle).Text();
    m_pitAngle = Item(masu_ids::kPitAngle).Text();
    m_lineMode = masu_ctl::IsChecked(Item(masu_ids::kLineSwitch)) ? 1 : 0;
    m_shapeIndex = m_shapeList ? masu_ctl::Selection(m_shapeList->Handle()) : -1;
    End(host::kIdOk);
}

host::LResult CMasuOption::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        static_cast<int>(host::HighWord(m.wParam)) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case masu_ids::kRouteAngleButton:
                End(masu_ids::kRouteAnglePick);
                return 0;
            case masu_ids::kPitAngleButton:
                End(masu_ids::kPitAnglePick);
                return 0;
            case masu_ids::kDetailsButton:
                End(masu_ids::kPitDetails);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
