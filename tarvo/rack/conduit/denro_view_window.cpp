// The conduit palette window: its creation with the division and usage lists, the start state of
// its controls, keys that never close it and its message map.
#include "tarvo/rack/conduit/denro_view.h"

#include "tarvo/common/windows/bar_bitmaps.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/palette/pipe_route_table.h"
#include "tarvo/rack/conduit/denro_view_drag.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/palette/route_palette_frame.h"
#include "tarvo/ui/palette_tooltip.h"

#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/j_combo_box.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/icon.h"
#include "host/ui/image_list.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_image_list.h"
#include "host/ui/tool_tip.h"
#include "host/ui/windows.h"

#include <utility>

namespace {

namespace denro_ids = tarvo::rack::conduit::view_ids;
namespace denro_ctl = tarvo::duct::controls;
namespace denro = tarvo::rack::conduit;

constexpr int kDenroIconPx = 16;

constexpr tarvo::ui::PaletteTip kDenroTips[] = {{denro_ids::kDrawButton, L"経路作図"},
                                   {denro_ids::kPartsButton, L"経路部品配置"},
                                   {denro_ids::kDivisionList, L"区分"},
                                   {denro_ids::kUsageList, L"用途"},
                                   {denro_ids::kSizeList, L"口径"},
                                   {denro_ids::kHeightList, L"高さ"},
                                   {denro_ids::kMaterialList, L"管材"}};

std::unique_ptr<CJComboBox> MakeDenroKindList(host::WindowHandle parent, int id,
                                              host::RectPx rect)
{
    host::WindowSpec comboWindow;
    comboWindow.className = std::wstring(host::kComboBoxClass);
    comboWindow.style = host::style::kChild | host::style::kVisible | host::style::kTabStop |
                        host::style::kComboDropList | host::style::kVScroll |
                        host::style::kComboOwnerDrawFixed | host::style::kComboHasStrings;
    comboWindow.rect = rect;
    comboWindow.parent = parent;
    comboWindow.id = id;
    const host::WindowHandle window = host::NewWindow(comboWindow);
    auto list = std::make_unique<CJComboBox>();
    if (window.IsNull() || !list->Bind(window))
        return nullptr;
    list->FormatList(1, 0, 0, 61440, 0);
    (void)host::Send(window, denro_ids::kComboSetItemHeight, denro_ids::kSelectionField, denro_ids::kListRowPx);
    return list;
}

std::wstring DenroRowText(const CJComboBox* list)
{
    if (list == nullptr)
        return {};
    const int row = static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCurSel));
    std::wstring text;
    if (row >= 0)
        (void)list->GetLBText(row, text, 0);
    return text;
}

void SendDenroSelectionChange(const CDenroView& palette, int controlId)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(host::notify::kComboSelChange)),
                     palette.Item(controlId).AsLParam());
}

}  // namespace

CDenroView::CDenroView(host::DialogTemplate dialogTemplate, host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent)
{
}

CDenroView::~CDenroView()
{
    for (const std::uintptr_t icon : m_buttonIcons)
        (void)host::DestroyIcon(icon);
}

std::wstring CDenroView::SelectedDivision() const
{
    return DenroRowText(m_divisionList.get());
}

std::wstring CDenroView::SelectedUsage() const
{
    return DenroRowText(m_usageList.get());
}

int CDenroView::UpdateSavedSelections()
{
    const denro::DenroSelections now{SelectedUsage(), Item(denro_ids::kSizeList).Text(),
                                       Item(denro_ids::kHeightList).Text(),
                                       Item(denro_ids::kMaterialList).Text()};
    return denro::UpdateSavedSelections(saved, now);
}

int CDenroView::GetRouteMarkDrawing(std::wstring& path, const std::wstring& size) const
{
    const auto rows = tarvo::pipe::ReadTableRows(sizeTablePath, 0);
    if (!rows)
        return 1;
    const std::wstring wanted = size.empty() ? Item(denro_ids::kSizeList).Text() : size;
    const std::optional<std::wstring> found =
        denro::RouteMarkDrawingOf(*rows, wanted, tarvo::SystemFolder());
    if (!found)
        return 1;
    path = *found;
    return 0;
}

host::LResult CDenroView::OnCreateWindow(host::Message& m)
{
    if (Default(m) == -1)
        return -1;
    m_toolTip = std::make_unique<host::ToolTip>();
    (void)m_toolTip->Create(Handle());
    m_divisionList = MakeDenroKindList(Handle(), denro_ids::kDivisionList, {5, 3, 165, 400});
    m_usageList = MakeDenroKindList(Handle(), denro_ids::kUsageList, {170, 3, 330, 400});
    denro::FillDivisions(*this);
    return 0;
}

bool CDenroView::OnInit()
{
    using namespace tarvo;
    if (m_toolTip)
        tarvo::ui::AddPaletteTips(*m_toolTip, *this, kDenroTips);
    if (m_buttonIcons.empty()) {
        bar::RegisterBarBitmaps();
        host::ImageList strip;
        const int count = host::LoadModuleImageList(strip, host::ThisModule(),
                                                    bar::kPipeRouteBitmap, kDenroIconPx,
                                                    host::Rgb{255, 255, 255});
        if (count > 0)
            m_buttonIcons.push_back(strip.ExtractIcon(0));
    }
    if (!m_buttonIcons.empty())
        (void)host::Send(Item(denro_ids::kDrawButton), host::msg::kButtonSetImage,
                         host::kImageIcon, static_cast<host::LParam>(m_buttonIcons.front()));

    for (const int height : denro::DenroHeights())
        (void)denro_ctl::Add(Item(denro_ids::kHeightList), host::Format(L"%d", height));
    denro_ctl::Select(Item(denro_ids::kHeightList), 0);
    denro_ctl::Select(Item(denro_ids::kMaterialList), 0);
    SendDenroSelectionChange(*this, denro_ids::kDivisionList);
    saved = {SelectedUsage(), Item(denro_ids::kSizeList).Text(), Item(denro_ids::kHeightList).Text(),
             Item(denro_ids::kMaterialList).Text()};
    denro::ApplyDenroSystemMode(*this);
    return true;
}

void CDenroView::OnAccept() {}

void CDenroView::OnDismiss()
{
    KxComn_ShowWindow(Handle(), 0);
}

bool CDenroView::PreTranslate(host::Message& m)
{
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    if (tarvo::rack::PassRouteKeyToControl(m))
        return host::DeliverAsOrdinaryKey(m);
    return host::Dialog::PreTranslate(m);
}

void CDenroView::OnCommandMessage(int id, int notification)
{
    if (id == denro_ids::kHeightList && notification == host::notify::kComboKillFocus)
        denro::SettleDenroHeightText(*this);
    (void)TransferData(true);
    if (notification == host::notify::kComboSelChange) {
        denro::OnDenroComboChange(*this, id);
        return;
    }
    if (notification != host::notify::kButtonClicked)
        return;
    switch (id) {
        case denro_ids::kDrawButton:
            (void)ApiComn_sendCommand(L"KX_MAKE_DENRO", true, true, false);
            return;
        case denro_ids::kPartsButton:
            (void)ApiComn_sendCommand(L"KX_DENRO_PARTS", true, false, true);
            return;
        case denro_ids::kHeightPick:
            tarvo::PostActivateToDocument();
            // During a drag the pick runs inside it (keyword F, message 0x1407).
            if (m_pDrag != nullptr)
                CDrag::GoFreeFuncEx();
            else
                (void)ApiComn_sendCommand(L"KX_DENRO_HEIGHT", true, false, true);
            return;
        default:
            return;
    }
}

host::LResult CDenroView::OnMessage(host::Message& m)
{
    if (host::LResult answer = 0; denro::HandleDenroDragMessage(*this, m, answer))
        return answer;
    switch (m.id) {
        case host::msg::kCreate:
            return OnCreateWindow(m);
        case denro_ids::kDrawingSettings:
            denro::ApplyDenroDrawingSettings(*this);
            return 0;
        case denro_ids::kProjectChanged:
            denro::LoadUsageDefaults(*this);
            return 0;
        case denro_ids::kFocusLeft:
            (void)TransferData(true);
            return 0;
        case denro_ids::kKeepPalette:
            return 1;
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int notification = static_cast<int>(host::HighWord(m.wParam));
            OnCommandMessage(id, notification);
            const bool followBar = notification == host::notify::kComboSelChange &&
                                   (id == denro_ids::kDivisionList || id == denro_ids::kHeightList);
            const host::LResult result = host::Dialog::OnMessage(m);
            // The main dialog bar's conduit page follows the palette's lists.
            if (auto* bar = tarvo::bar::ExistingMainBar()) {
                if (followBar)
                    (void)TransferData(false);
                bar->OnPaletteCommand(tarvo::bar::MirroredPalette::Conduit, m.wParam);
            }
            return result;
        }
        default:
            break;
    }
    return host::Dialog::OnMessage(m);
}
