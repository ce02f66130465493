#include "AddIn/KXTA/ui/beam_info_dialog.h"

#include "AddIn/KXTA/records/main_plugin_queries.h"

#include "host/base/format.h"
#include "host/editor/document_view.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/label.h"

#include <cwchar>

namespace {

namespace beam_ids = kxta::beam_dialog;

constexpr double kDefaultFloorHeight = 4000.0;

double FieldNumber(const std::wstring& text)
{
    return std::wcstod(text.c_str(), nullptr);  // no number reads as 0
}

}  // namespace

host::DialogTemplate BeamInfoDialogTemplate()
{
    using namespace host::style;
    struct Row {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        int x, y, width, height;
        unsigned style;
    };
    const Row rows[] = {
        {beam_ids::kLevelLabel, L"Static", L"階高", 9, 16, 30, 12, kLabelRight},
        {beam_ids::kLevel, L"Edit", L"", 43, 13, 49, 15, kBorder | kEditAutoHScroll | kTabStop},
        {-1, L"Static", L"mm", 96, 19, 22, 11, kLabelLeft},
        {-1, L"Static", L"梁成", 9, 36, 30, 13, kLabelRight},
        {beam_ids::kDepth, L"Edit", L"", 43, 34, 49, 14, kBorder | kEditAutoHScroll | kTabStop},
        {-1, L"Static", L"mm", 96, 39, 22, 11, kLabelLeft},
        {-1, L"Static", L"梁幅", 9, 55, 30, 13, kLabelRight},
        {beam_ids::kWidth, L"Edit", L"", 43, 53, 49, 14, kBorder | kEditAutoHScroll | kTabStop},
        {-1, L"Static", L"mm", 96, 59, 22, 11, kLabelLeft},
        {host::kIdOk, L"Button", L"OK", 13, 74, 46, 17, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 71, 74, 46, 17, kTabStop},
    };
    host::DialogTemplate t{.id = beam_ids::kResource,
                           .caption = L"梁情報入力",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 130, 98}};
    for (const Row& r : rows)
        t.items.push_back(
            {r.id, r.className, r.text, {r.x, r.y, r.x + r.width, r.y + r.height}, r.style});
    return t;
}

cKXta_BeamInfoDlg::cKXta_BeamInfoDlg(host::Window* parent)
    : host::Dialog(BeamInfoDialogTemplate(), parent)
{
}

bool cKXta_BeamInfoDlg::GetBeamInfo(double& width, double& depth, double& level) const
{
    width = m_width;
    depth = m_depth;
    level = m_level;
    return true;
}

void cKXta_BeamInfoDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(beam_ids::kLevel, m_levelField);
    exchange.Control(beam_ids::kDepth, m_depthField);
    exchange.Control(beam_ids::kWidth, m_widthField);
}

bool cKXta_BeamInfoDlg::OnInit()
{
    host::Dialog::OnInit();
    PlaceOnActiveView();
    if (m_mode == beam_ids::kObjectMode) {
        (void)Item(beam_ids::kWidth).SetText(host::Format(L"%.0lf", m_width));
        (void)Item(beam_ids::kDepth).SetText(host::Format(L"%.0lf", m_depth));
        (void)Item(beam_ids::kLevelLabel).SetText(L"梁上端高");
        (void)Item(beam_ids::kLevel).SetText(host::Format(L"%.0lf", m_level));
        return true;
    }
    kxta::FloorInfo floor;
    const double floorHeight = kxta::GetFloorInfo(floor) ? floor.height : kDefaultFloorHeight;
    (void)Item(beam_ids::kWidth).SetText(L"350");
    (void)Item(beam_ids::kDepth).SetText(L"700");
    (void)Item(beam_ids::kLevelLabel).SetText(L"階高");
    (void)Item(beam_ids::kLevel).SetText(host::Format(L"%.0f", floorHeight));
    return true;
}

void cKXta_BeamInfoDlg::OnAccept()
{
    m_width = FieldNumber(Item(beam_ids::kWidth).Text());
    m_depth = FieldNumber(Item(beam_ids::kDepth).Text());
    m_level = FieldNumber(Item(beam_ids::kLevel).Text());
    End(host::kIdOk);
}

void cKXta_BeamInfoDlg::PlaceOnActiveView()
{
    const std::vector<host::WindowHandle> views = host::MdiChildWindows();
    if (views.empty())
        return;
    const host::RectPx view = views.front().ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    (void)Handle().Place({view.left, view.top, view.left + own.right - own.left,
                          view.top + own.bottom - own.top});
}
