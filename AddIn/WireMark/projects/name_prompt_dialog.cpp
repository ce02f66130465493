/*
 * Shows a one-field name prompt whose window is built from a template in code. The setters only
 * store the caption and prompt; OnInit puts them into the window, so both must be set before the
 * dialog is run. The field's text reaches m_name through ExchangeData, and Name() returns it from
 * there.
 */
#include "AddIn/WireMark/projects/name_prompt_dialog.h"

#include "AddIn/WireMark/projects/parent_corner.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

namespace {

host::DialogTemplate NamePromptTemplate()
{
    using namespace host::style;
    using namespace wiremark::name_prompt;
    host::DialogTemplate t{.id = kResource,
                           .caption = L"",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 187, 63}};
    // Rectangles are left, top, right, bottom in dialog units, so the prompt is 173 wide; its text
    // stays empty until OnInit.
    t.items.push_back({kPrompt, L"Static", L"", {7, 7, 180, 17}});
    t.items.push_back(
        {kName, L"Edit", L"", {7, 20, 180, 32}, kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {75, 42, 125, 56}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {130, 42, 180, 56}, kButtonPush | kTabStop});
    return t;
}

}  // namespace

CNewDlg::CNewDlg(host::Window* parent) : host::Dialog(NamePromptTemplate(), parent) {}

CNewDlg::~CNewDlg() = default;

bool CNewDlg::OnInit()
{
    (void)Handle().SetText(m_caption);
    (void)Item(wiremark::name_prompt::kPrompt).SetText(m_prompt);
    wiremark::PlaceAtParentCorner(*this);
    return host::Dialog::OnInit();
}

void CNewDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(wiremark::name_prompt::kName, m_name);
}

host::LResult CNewDlg::OnMessage(host::Message& m)
{
    // Answered with 1 here, so the base class does not see this message.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}
