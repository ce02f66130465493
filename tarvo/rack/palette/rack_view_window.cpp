// The cable-rack palette window: its creation with the category and division lists, the start
// state of its controls, the data exchange, keys that never close it and its message map.
#include "tarvo/rack/rack_palette_view.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_document_switch.h"
#include "tarvo/rack/palette/rack_view_drag.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/palette/route_palette_frame.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/j_combo_box.h"
#include "tarvo/common/routines/flex_part_list.h"
#include "tarvo/ui/palette_tooltip.h"

#include "host/base/modules.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <utility>

namespace {

namespace ids = tarvo::rack::view_ids;
namespace ctl = tarvo::duct::controls;
namespace rack_palette = tarvo::rack::palette;

constexpr int kButtonIconPx = 16;

// The icon buttons and their images in bitmap 608.
constexpr std::pair<int, int> kButtonImages[] = {{ids::kDrawButton, 0},
                                                 {ids::kStandButton, 1},
                                                 {ids::kSlopeUpButton, 4},
                                                 {ids::kSlopeDownButton, 5}};

constexpr tarvo::ui::PaletteTip kRackTips[] = {{ids::kDrawButton, L"経路作図"},
                                 {ids::kShapeButton, L"部品形状変更"},
                                 {ids::kStandButton, L"竪配置"},
                                 {ids::kSlopeUpButton, L"上り勾配"},
                                 {ids::kSlopeDownButton, L"下り勾配"},
                                 {ids::kRiserList, L"機器竪管"},
                                 {ids::kAnnotationButton, L"注記設定"}};

constexpr const wchar_t* kDirectionArrows[] = {L"↑", L"←", L"↓", L"→"};

std::unique_ptr<CJComboBox> MakeRackKindList(host::WindowHandle parent, int id, host::RectPx rect)
{
    host::WindowSpec spec;
    spec.className = std::wstring(host::kComboBoxClass);
    spec.style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                 host::style::kComboDropList | host::style::kVScroll |
                 host::style::kComboOwnerDrawFixed | host::style::kComboHasStrings;
    spec.rect = rect;
    spec.parent = parent;
    spec.id = id;
    const host::WindowHandle window = host::NewWindow(spec);
    auto list = std::make_unique<CJComboBox>();
    if (window.IsNull() || !list->Bind(window))
        return nullptr;
    list->FormatList(1, 0, 0, 61440, 0);
    (void)host::Send(window, ids::kComboSetItemHeight, ids::kSelectionField, ids::kListRowPx);
    return list;
}

// A list's text both ways; towards the list an item equal to the text is selected, and an
// editable list without one shows the text as typed.
void ExchangeListText(host::DataExchange& exchange, host::WindowHandle list, std::wstring& text)
{
    if (list.IsNull())
        return;
    if (exchange.Saving()) {
        text = list.Text();
        return;
    }
    const int found = ctl::FindExact(list, text);
    if (found >= 0)
        ctl::Select(list, found);
    else
        list.SetText(text);
}

void SendCommandToSelf(const CCRackView& palette, int controlId, int notification)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(notification)),
                     palette.Item(controlId).AsLParam());
}

}  // namespace

host::LResult CCRackView::OnCreateWindow(host::Message& m)
{
    if (Default(m) == -1)
        return -1;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());
    m_categoryList = MakeRackKindList(Handle(), ids::kCategoryList, {5, 5, 138, 400});
    m_divisionList = MakeRackKindList(Handle(), ids::kDivisionList, {144, 5, 334, 400});
    rack_palette::FillCategories(*this);
    // The riser parts' pop-up list: a hidden child that reports its choice to 607.
    auto parts = std::make_unique<CMyListCtrl>();
    if (parts->CreateList(Handle(), ids::kPartImageList, {0, 0, 400, 60})) {
        parts->SetNotifyId(ids::kShapeButton);
        m_partList = std::move(parts);
    }
    return 0;
}

bool CCRackView::OnInit()
{
    using namespace tarvo;
    for (const host::DialogItem& item : Template().items)
        if (item.id > 0 && (item.style & host::style::kVisible) == 0)
            ctl::Show(Item(item.id), false);
    // The engine's level list is the palette's own control from now on.
    auto level = std::make_unique<host::ComboBox>();
    if (level->Bind(Item(ids::kLevelList)))
        m_levelList = std::move(level);
    partTablePath = rack_palette::InitialPartTablePath(ReadSetting(L"環境設定", L"標準部品"));

    if (m_toolTip)
        tarvo::ui::AddPaletteTips(*m_toolTip, *this, kRackTips);
    if (m_buttonIcons.empty()) {
        bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(),
                                                    bar::kCableRackRouteBitmap, kButtonIconPx,
                                                    host::Rgb{255, 255, 255});
        for (int index = 0; index < count; ++index)
            m_buttonIcons.push_back(strip.ExtractIcon(index));
    }
    for (const auto& [id, index] : kButtonImages)
        if (static_cast<std::size_t>(index) < m_buttonIcons.size() && !Item(id).IsNull())
            (void)host::Send(Item(id), host::msg::kButtonSetImage, host::kImageIcon,
                             static_cast<host::LParam>(m_buttonIcons[static_cast<std::size_t>(index)]));

    for (const wchar_t* text : {L"親桁", L"子桁"})
        (void)ctl::Add(Item(ids::kGirderStyleList), text);
    for (const wchar_t* text : {L"水平", L"外直角曲がり"})
        (void)ctl::Add(Item(ids::kBendStyleList), text);
    for (const wchar_t* text : {L"無", L"有"})
        (void)ctl::Add(Item(ids::kRiserList), text);
    ctl::Select(Item(ids::kRiserList), 0);

    rack_palette::FillSizeLists(*this);
    (void)TransferData(false);
    for (const wchar_t* arrow : kDirectionArrows)
        (void)ctl::Add(Item(ids::kDirectionList), arrow);
    ctl::Select(Item(ids::kDirectionList), 0);
    Item(ids::kBaseLineSpacing).SetText(L"500");

    panelHeight = Handle().ClientRect().Height();
    rack_palette::LoadKindTables(*this);
    rack_palette::FillKindList(*this);
    rack_palette::SetRackSlopeAngleText(*this, 45);
    rack_palette::EnableSlopeControls(*this, false);
    const std::wstring slopeRoutes = ReadOption(L"CABLERACK_SLOPEROUTE");
    if (slopeRoutes != L"ON" && slopeRoutes != L"on") {
        for (const int id : {ids::kSlopeUpButton, ids::kSlopeDownButton, ids::kSlopeAngle,
                             ids::kRiserList, ids::kRiserLabel})
            ctl::Show(Item(id), false);
    } else {
        ctl::Select(Item(ids::kRiserList), 1);
    }
    rack_palette::ApplySystemMode(*this);

    // The section panel starts hidden: the palette ends at the top of button 235.
    const host::RectPx client = Handle().ClientRect();
    const host::RectPx section = Item(ids::kSectionButton).PlacedRect();
    host::RectPx placed = Handle().PlacedRect();
    placed.bottom = placed.top + std::min(section.top, client.Height());
    (void)Handle().Place(placed);

    SendCommandToSelf(*this, ids::kCategoryList, host::notify::kComboSelChange);
    (void)host::Send(Handle(), ids::kRefresh, 0, 0);
    return true;
}

void CCRackView::OnAccept() {}

void CCRackView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

bool CCRackView::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    if (tarvo::rack::PassRouteKeyToControl(m))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

void CCRackView::ExchangeData(host::DataExchange& exchange)
{
    ExchangeListText(exchange, Item(ids::kGirderStyleList), girderKindText);
    ExchangeListText(exchange, Item(ids::kBendStyleList), bendKindText);
    ExchangeListText(exchange, Item(ids::kWidthList), widthText);
    ExchangeListText(exchange, Item(ids::kHeightList), heightText);
    ExchangeListText(exchange, Item(ids::kLevelList), currentHeightText);
    if (!exchange.Saving())
        return;
    girderStyleChoice = std::max(ctl::Selection(Item(ids::kGirderStyleList)), 0);
    bendStyleChoice = std::max(ctl::Selection(Item(ids::kBendStyleList)), 0);
    categoryText = rack_palette::SelectedCategory(*this);
    divisionText = rack_palette::SelectedDivision(*this);
}

host::LResult CCRackView::OnMessage(host::Message& m)
{
    if (host::LResult result = 0; rack_palette::HandleRackDragMessage(*this, m, result))
        return result;
    switch (m.id) {
        case host::msg::kCreate:
            return OnCreateWindow(m);
        case ids::kRefresh:
            rack_palette::RefreshRackPalette(*this, m.lParam == 1);
            return 0;
        case ids::kDocumentActivated:
            rack_palette::OnRackDocumentActivated(*this, m.wParam);
            return 0;
        case ids::kProjectChanged:
            rack_palette::RefreshRackPalette(*this, false);
            return 0;
        case ids::kKeepPalette:
            return 1;
        case ids::kPartChosen:
            rack_palette::OnRiserPartChosen(*this, m.wParam);
            return 0;
        case ids::kPartListClosed:
            rack_palette::OnRiserPartsClosed(*this);
            return 0;
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int notification = static_cast<int>(host::HighWord(m.wParam));
            (void)TransferData(true);
            (void)rack_palette::HandleRackCommand(*this, id, notification);
            const host::LResult result = host::Dialog::OnMessage(m);
            // The main dialog bar's cable-rack page follows the palette's lists.
            if (notification == host::notify::kComboSelChange ||
                notification == host::notify::kComboKillFocus)
                if (auto* bar = tarvo::bar::ExistingMainBar())
                    bar->OnPaletteCommand(tarvo::bar::MirroredPalette::CableRack, m.wParam);
            return result;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
