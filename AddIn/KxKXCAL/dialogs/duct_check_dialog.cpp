// The duct check dialog: its template, the six value fields, and the placement of the lines.
#include "AddIn/KxKXCAL/dialogs/duct_check_dialog.h"

#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/dialogs/duct_check_text_jig.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/ui/view_corner.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/frame_window.h"

namespace {

namespace ids = kxcal::duct_ids;

// The fields in the order of DuctCheckValues, with the format each is shown in.
struct DuctCheckField {
    int id;
    // A pointer to member lets ShowValues and ReadValues run over one table, so a field cannot be
    // shown from one value and read back into another.
    double DuctCheckValues::*value;
    const wchar_t* format;
};
// The position in this table matters: entry i stands beside labels[i] and units[i] in
// DuctCheckTemplate and is bound to m_fields[i]. A new or moved entry needs the same change in
// those arrays and in the loops that count to 6.
constexpr DuctCheckField kDuctCheckFields[6] = {
    {ids::kCheckAirflow, &DuctCheckValues::airVolume, L"%g"},
    {ids::kCheckVelocity, &DuctCheckValues::velocity, L"%g"},
    {ids::kCheckUnitLoss, &DuctCheckValues::unitLoss, L"%g"},
    {ids::kCheckPressureLoss, &DuctCheckValues::pressureLoss, L"%g"},
    {ids::kCheckTextHeight, &DuctCheckValues::textHeight, L"%.1f"},
    {ids::kCheckTextWidth, &DuctCheckValues::textWidth, L"%.1f"},
};

// The placed lines: the labels keep their full-width spaces.
struct DuctCheckLine {
    const wchar_t* label;
    double DuctCheckValues::*value;
    const wchar_t* unit;
};
// Only these four values become lines. Text height and width set the size of the placed text and
// are not written out.
constexpr DuctCheckLine kDuctCheckLines[4] = {
    {L"風量　　", &DuctCheckValues::airVolume, L"m3/h"},
    {L"風速　　", &DuctCheckValues::velocity, L"m/s"},
    {L"単位圧損　　", &DuctCheckValues::unitLoss, L"Pa/m"},
    {L"圧損", &DuctCheckValues::pressureLoss, L"Pa"},
};

// The rows are built in a loop from kDuctCheckFields, so each edit field gets the id that
// ShowValues and ReadValues later look up.
host::DialogTemplate DuctCheckTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ids::kCheckResource,
                           .caption = L"ダクト属性",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 150, 138}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    const wchar_t* labels[6] = {L"風量", L"風速", L"単位圧損", L"圧損", L"文字高さ", L"文字幅"};
    const wchar_t* units[6] = {L"[m3/h]", L"[m/s]", L"[Pa/m]", L"[Pa]", L"", L""};
    for (int i = 0; i < 6; ++i) {
        // Rows are 17 units apart: row 0 starts at 7 and row 5 at 7 + 85 = 92. The last field
        // therefore ends at 105, just above the buttons at 112; a seventh row would run into them.
        const int top = 7 + 17 * i;
        t.items.push_back({-1, L"Static", labels[i], {8, top + 2, 48, top + 12}, 0});
        t.items.push_back({kDuctCheckFields[i].id, L"Edit", L"", {50, top, 106, top + 13}, edit});
        // Text height and width have an empty unit, so they get no third item in their row.
        if (*units[i] != L'\0')
            t.items.push_back({-1, L"Static", units[i], {110, top + 2, 146, top + 12}, 0});
    }
    t.items.push_back(
        {host::kIdOk, L"Button", L"配置", {22, 112, 72, 126}, kTabStop | kButtonDefaultPush});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {78, 112, 128, 126}, kTabStop | kButtonPush});
    return t;
}

}  // namespace

cKCda_CheckInfoDlg::cKCda_CheckInfoDlg(host::Window* parent)
    : host::Dialog(DuctCheckTemplate(), parent)
{
}

cKCda_CheckInfoDlg::~cKCda_CheckInfoDlg() = default;

void cKCda_CheckInfoDlg::SetValues(const DuctCheckValues& values)
{
    m_values = values;
}

void cKCda_CheckInfoDlg::GetValues(DuctCheckValues& values) const
{
    values = m_values;
}

// Writes from m_values into the controls, so it needs the dialog window to exist; SetValues alone
// does not refresh a dialog that is already open.
void cKCda_CheckInfoDlg::ShowValues()
{
    for (const DuctCheckField& field : kDuctCheckFields)
        (void)Item(field.id).SetText(host::Format(field.format, m_values.*field.value));
}

// What comes back has the precision of the shown text: a text height of 2.54 appears as "2.5" and
// is read as 2.5, even if the user did not touch the field.
void cKCda_CheckInfoDlg::ReadValues()
{
    for (const DuctCheckField& field : kDuctCheckFields) {
        const std::wstring text = Item(field.id).Text();
        // The test for empty text keeps a cleared field from overwriting its value.
        if (!text.empty())
            m_values.*field.value = host::WtoF(text.c_str());
    }
}

bool cKCda_CheckInfoDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    for (int i = 0; i < 6; ++i)
        (void)m_fields[i].Bind(Item(kDuctCheckFields[i].id));
    CalComn_PlaceAtViewCorner(Handle());
    // The values given to SetValues before the dialog was run reach the fields here, once the
    // controls exist.
    ShowValues();
    return true;
}

void cKCda_CheckInfoDlg::OnAccept()
{
    // The fields must be read before End, while their controls can still be asked for their text.
    ReadValues();
    End(host::kIdOk);
}

namespace kxcal {

std::vector<std::wstring> DuctCheckLines(const DuctCheckValues& values)
{
    std::vector<std::wstring> lines;
    for (const DuctCheckLine& line : kDuctCheckLines)
        lines.push_back(host::Format(L"%s %g %s", std::wstring(line.label), values.*line.value,
                                     std::wstring(line.unit)));
    return lines;
}

// The caller's values are written only after 配置. On any other ending they stay untouched, nothing
// is printed and no block is made.
bool ShowDuctCheckAndPlace(DuctCheckValues& values)
{
    cKCda_CheckInfoDlg dialog(&host::MainFrame());
    dialog.SetValues(values);
    if (dialog.RunModal() != host::kIdOk)
        return false;
    // Comes before the lines are built, so that both the line texts and the text size use what the
    // user typed.
    dialog.GetValues(values);
    host::Print(LoadText(res::kPlaceTablePrompt));
    cChkDuctTextJig jig;
    // Returns false also when the text block could not be made; by then values already holds the
    // edited numbers.
    return jig.run(DuctCheckLines(values), values.textHeight, values.textWidth);
}

}  // namespace kxcal
