#include "AddIn/KXEC/ui/table_settings_dialog.h"

#include "AddIn/shared/view_corner.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <string>
#include <utility>

namespace {

namespace sid = kxec::settings_ids;

host::DialogTemplate SettingsTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = sid::kResource,
                           .caption = L"容量集計表設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 108, 85}};
    const std::pair<const wchar_t*, host::RectPx> labels[] = {
        {L"文字高さ", {7, 6, 45, 17}}, {L"文字幅", {7, 25, 47, 38}}, {L"行間隔", {7, 45, 43, 57}}};
    for (const auto& [caption, rect] : labels)
        t.items.push_back({-1, std::wstring(host::kStaticClass), caption, rect});
    const std::pair<int, int> fields[] = {
        {sid::kTextHeight, 3}, {sid::kTextWidth, 23}, {sid::kLineSpacing, 43}};
    for (const auto& [id, top] : fields)
        t.items.push_back({id,
                           std::wstring(host::kEditClass),
                           L"",
                           {49, top, 94, top + 16},
                           kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back({host::kIdOk,
                       std::wstring(host::kButtonClass),
                       L"OK",
                       {7, 66, 49, 81},
                       kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, std::wstring(host::kButtonClass), L"ｷｬﾝｾﾙ", {54, 66, 95, 81}, kTabStop});
    return t;
}

}  // namespace

cKXTA_SetUpText::cKXTA_SetUpText(host::Window* parent) : host::Dialog(SettingsTemplate(), parent) {}

cKXTA_SetUpText::~cKXTA_SetUpText() = default;

bool cKXTA_SetUpText::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)m_height.Bind(Item(sid::kTextHeight));
    (void)m_width.Bind(Item(sid::kTextWidth));
    (void)m_spacing.Bind(Item(sid::kLineSpacing));
    (void)Item(sid::kTextHeight).SetText(host::Format(L"%.1f", m_settings.textHeight));
    (void)Item(sid::kTextWidth).SetText(host::Format(L"%.1f", m_settings.textWidth));
    (void)Item(sid::kLineSpacing).SetText(host::Format(L"%.1f", m_settings.lineSpacing));
    kxaddin::MoveToViewCorner(Handle());
    return true;
}

void cKXTA_SetUpText::OnAccept()
{
    m_settings = {host::WtoF(Item(sid::kTextHeight).Text()), host::WtoF(Item(sid::kTextWidth).Text()),
                  host::WtoF(Item(sid::kLineSpacing).Text())};
    End(host::kIdOk);
}
