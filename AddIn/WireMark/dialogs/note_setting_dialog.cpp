/*
 * Edits the stored legend settings in a modal dialog. The values pass from the ini section into
 * the public members as text, from there into the controls, and on OK back through the members
 * into a LegendSettings of numbers and switches. That struct is checked and written before the
 * dialog ends, so a refused or failed OK leaves the user's input on screen. ExchangeData is the
 * single link between members and controls.
 */
#include "AddIn/WireMark/dialogs/note_setting_dialog.h"

#include "AddIn/WireMark/placement/legend_settings.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

using namespace host::style;

host::DialogTemplate NoteSettingTemplate()
{
    using namespace note_setting;
    host::DialogTemplate t{.id = kResource,
                           .caption = L"凡例の設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 243, 75}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    t.items.push_back({-1, L"Static", L"経路の長さ", {7, 9, 47, 17}});
    // This control has the same number as the template, 213. They do not collide, because one
    // identifies the dialog and the other a child within it.
    t.items.push_back({kRouteLength, L"Edit", L"", {49, 7, 89, 19}, edit});
    t.items.push_back({-1, L"Static", L"文字高さ", {97, 9, 131, 17}});
    t.items.push_back({kTextHeight, L"Edit", L"", {133, 7, 165, 19}, edit});
    t.items.push_back({-1, L"Static", L"文字幅", {171, 9, 199, 17}});
    t.items.push_back({kTextWidth, L"Edit", L"", {201, 7, 235, 19}, edit});
    t.items.push_back({-1, L"Static", L"行間隔", {7, 25, 47, 33}});
    t.items.push_back({kLineSpacing, L"Edit", L"", {49, 23, 89, 35}, edit});
    t.items.push_back({-1, L"Static", L"付加文字列", {97, 25, 139, 33}});
    t.items.push_back({kHeader, L"Edit", L"", {141, 23, 235, 35}, edit});
    t.items.push_back({kWithPatternName,
                       L"Button",
                       L"パターン名も記入する。",
                       {7, 40, 120, 50},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({kUsedOnly,
                       L"Button",
                       L"使用している条数およびサイズのみ記入する。",
                       {7, 53, 180, 63},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {186, 40, 235, 52}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {186, 56, 235, 68}, kButtonPush | kTabStop});
    return t;
}

CNoteSetting::CNoteSetting(host::Window* parent) : host::Dialog(NoteSettingTemplate(), parent) {}

CNoteSetting::~CNoteSetting() = default;

bool CNoteSetting::OnInit()
{
    // Nothing in this method moves the members into the controls itself, so they must all be
    // filled before the base class is called at the end. The numbers stay text here and are
    // converted only on OK.
    const wiremark::LegendSettingTexts texts = wiremark::ReadLegendSettingTexts();
    m_routeLength = texts.routeLength;
    m_textHeight = texts.textHeight;
    m_textWidth = texts.textWidth;
    m_lineSpacing = texts.lineSpacing;
    m_header = texts.header;
    // Reduces the stored number to the 0 or 1 of a check box: "2" checks it just as "1" does.
    m_withPatternName = host::WtoI(texts.withPatternName) != 0 ? 1 : 0;
    m_usedOnly = host::WtoI(texts.usedOnly) != 0 ? 1 : 0;
    // The dialog opens at the top-left corner of the window it belongs to.
    if (const host::WindowHandle parent = Handle().Owner(); parent.Exists()) {
        // Only the position takes effect: kNoSize makes the two zeros ignored, and kNoZOrder does
        // the same for the empty handle. Without an owner window the dialog stays where it was
        // created.
        const host::RectPx frame = parent.ScreenRect();
        (void)Handle().PlaceEx({}, {frame.left, frame.top, 0, 0},
                               host::place::kNoSize | host::place::kNoZOrder);
    }
    return host::Dialog::OnInit();
}

void CNoteSetting::OnAccept()
{
    // Has to come first, since everything below reads the members and not the controls. If the
    // transfer fails, the dialog stays open.
    if (!TransferData(true))
        return;
    wiremark::LegendSettings settings;
    settings.routeLength = host::WtoF(m_routeLength);
    settings.textHeight = host::WtoF(m_textHeight);
    settings.textWidth = host::WtoF(m_textWidth);
    settings.lineSpacing = host::WtoF(m_lineSpacing);
    // Spacing alone may be 0. A text that is no number converts to 0, so it is refused in the
    // first three boxes but passes as a spacing of 0.
    if (settings.routeLength <= 0 || settings.textHeight <= 0 || settings.textWidth <= 0 ||
        settings.lineSpacing < 0) {
        (void)host::ShowMessageBox(Handle(), L"入力値が不正です。", L"凡例の設定");
        return;
    }
    settings.header = m_header;
    settings.withPatternName = m_withPatternName != 0;
    settings.usedOnly = m_usedOnly != 0;
    // End is reached only after a successful write, so OK as the dialog's result means the section
    // is stored.
    if (!wiremark::WriteLegendSettings(settings)) {
        (void)host::ShowMessageBox(Handle(), L"凡例の設定を保存できませんでした。", L"凡例の設定",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    End(host::kIdOk);
}

// Serves both directions, so each control is named once. A new setting needs its line here as well
// as its reading in OnInit and its copy in OnAccept.
void CNoteSetting::ExchangeData(host::DataExchange& exchange)
{
    using namespace note_setting;
    exchange.Text(kRouteLength, m_routeLength);
    exchange.Text(kTextHeight, m_textHeight);
    exchange.Text(kTextWidth, m_textWidth);
    exchange.Text(kLineSpacing, m_lineSpacing);
    exchange.Text(kHeader, m_header);
    exchange.Check(kWithPatternName, m_withPatternName);
    exchange.Check(kUsedOnly, m_usedOnly);
}

host::LResult CNoteSetting::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}
