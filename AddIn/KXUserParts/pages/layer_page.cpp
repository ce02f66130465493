/*
 * Lets the user press one of five code layers and colour each of them, then applies both when the
 * page ends. The row number links a box, its swatch and a code layer, while the pressed flags and
 * colours are indexed by code layer minus one, so CodeLayerOfRow stands between the two. OnInit
 * loads the colours before it paints the swatches; later clicks arrive in OnMessage, which changes
 * this state and saves colour changes at once. The layers themselves are touched at the end, when
 * Finish passes the flags and colours on.
 */
#include "AddIn/KXUserParts/pages/layer_page.h"

#include "AddIn/KXUserParts/app/module_state.h"
#include "AddIn/KXUserParts/layers/layer_visibility.h"
#include "AddIn/shared/language_texts.h"

#include "host/base/resources.h"
#include "host/ui/aci_colors.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace layer_ids = kxup::layer_page;

namespace {

// Must agree with the box labels, the swatch array and the ids: 20402 + 5 is already kHiddenBox
// and 20410 + 5 is kHiddenSwatch, so a sixth row would need new ids.
constexpr int kRows = 5;

// Code layer of box row 0 to 4.
int CodeLayerOfRow(int row)
{
    // Row 3 gives layer 6, for example, whose flag and colour then sit at index 5. The row must be
    // 0 to 4.
    return kxup::kCheckedCodeLayers[row];
}

}  // namespace

host::DialogTemplate LayerPageTemplate()
{
    using namespace host::style;
    const wchar_t* const boxes[] = {L" 1  簡略図形ﾚｲﾔｰ ", L" 2  詳細図形ﾚｲﾔｰ ",
                                    L" 3  基準線ﾚｲﾔｰ    ", L" 6  原点ﾚｲﾔｰ       ",
                                    L"11  接続点ﾚｲﾔｰ     "};
    // Automatic check boxes, not radio buttons: a second click releases the pressed box, so the
    // state with none pressed can be reached again. The price is that OnBox has to release the
    // others itself.
    constexpr unsigned kBox = kTabStop | kButtonAutoCheckBox | kButtonPushLike;
    host::DialogTemplate t{.id = layer_ids::kResource,
                           .caption = L"レイヤー確認",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 186, 176}};
    for (int row = 0; row < kRows; ++row) {
        // Rows are 18 units apart, so row 4 starts at 16 + 4 * 18 = 88 and ends at 102, above the
        // buttons at 112.
        const int y = 16 + row * 18;
        t.items.push_back(
            {layer_ids::kFirstBox + row, L"Button", boxes[row], {14, y, 124, y + 14}, kBox});
        t.items.push_back({layer_ids::kFirstSwatch + row,
                           L"Button",
                           L"",
                           {132, y, 168, y + 14},
                           kTabStop | kButtonOwnerDraw});
    }
    // Kept in the resource but never shown.
    t.items.push_back(
        {layer_ids::kHiddenBox, L"Button", L"13  隠線ﾚｲﾔｰ        ", {14, 106, 124, 120}, kBox});
    // This pair spans 106 to 120 and the two buttons below start at 112, so they would overlap if
    // OnInit did not hide the pair.
    t.items.push_back(
        {layer_ids::kHiddenSwatch, L"Button", L"", {132, 106, 168, 120}, kButtonOwnerDraw});
    t.items.push_back({layer_ids::kCheck, L"Button", L"確認", {14, 112, 84, 126}, kTabStop});
    t.items.push_back(
        {layer_ids::kDefaultColours, L"Button", L"ﾃﾞﾌｫﾙﾄ色", {98, 112, 168, 126}, kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"次へ", {7, 150, 59, 164}, kButtonDefaultPush | kTabStop});
    t.items.push_back({layer_ids::kBack, L"Button", L"戻る", {67, 150, 119, 164}, kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {127, 150, 179, 164}, kTabStop});
    // The group box last, drawn under the controls it frames.
    t.items.push_back(
        {layer_ids::kGroup, L"Button", L"ﾚｲﾔｰ確認", {7, 4, 179, 136}, kButtonGroupBox});
    return t;
}

// The swatches start grey (0xC0C0C0), CKikiColorButton's own first colour.
CUserPartsdlg5::CUserPartsdlg5() : host::Dialog(LayerPageTemplate()) {}

CUserPartsdlg5::~CUserPartsdlg5() = default;

int CUserPartsdlg5::DoModal()
{
    // Held until RunModal returns, so that the add-in's resources stay selected for as long as the
    // page is open.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    return RunModal();
}

void CUserPartsdlg5::ShowAllLayers()
{
    // The kxup:: is needed: without it the name would find this member function and call itself
    // without end.
    kxup::ShowAllLayers();
}

bool CUserPartsdlg5::OnInit()
{
    // The base call comes first because it binds the swatches through ExchangeData;
    // RepaintSwatches needs them bound to their controls.
    host::Dialog::OnInit();
    (void)Item(layer_ids::kHiddenBox).Show(host::ShowCommand::Hide);
    (void)Item(layer_ids::kHiddenSwatch).Show(host::ShowCommand::Hide);
    // The page object can be run again, and the boxes of a new window start released, so flags
    // left from the last showing must go.
    m_pressed.fill(0);
    LoadColours();
    RepaintSwatches();
    return true;
}

void CUserPartsdlg5::ExchangeData(host::DataExchange& exchange)
{
    for (int row = 0; row < kRows; ++row)
        exchange.Control(layer_ids::kFirstSwatch + row, m_swatches[row]);
}

// A missing, unreadable or empty file gives the defaults, written at once; without a user-parts
// folder the defaults are used and nothing is written.
void CUserPartsdlg5::LoadColours()
{
    if (const std::optional<std::wstring> path = kxup::LayerColourFilePath()) {
        // The path is kept even when the read below fails, so SaveColours writes the defaults to
        // that same file.
        m_colourFile = *path;
        if (const std::optional<kxup::LayerColours> read = kxup::ReadLayerColours(m_colourFile)) {
            m_colours = *read;
            return;
        }
    }
    m_colours = kxup::DefaultLayerColours();
    SaveColours();
}

void CUserPartsdlg5::SaveColours()
{
    // The path is looked up again while none is known, so a folder that appears while the page is
    // open is used from the next save on.
    if (m_colourFile.empty())
        m_colourFile = kxup::LayerColourFilePath().value_or(std::wstring());
    if (!m_colourFile.empty())
        (void)kxup::WriteLayerColours(m_colourFile, m_colours);
}

void CUserPartsdlg5::RepaintSwatches()
{
    // The file and m_colours hold colour indexes; the swatch takes RGB, so each index is converted
    // here.
    for (int row = 0; row < kRows; ++row)
        m_swatches[row].SetColor(host::AciToRgb(m_colours.indexes[CodeLayerOfRow(row) - 1]));
}

void CUserPartsdlg5::OnBox(int row)
{
    // All flags are cleared first, so at most one is set afterwards, and none when the click
    // released the box.
    m_pressed.fill(0);
    // The box has already toggled itself when the click is reported, so this reads the new state.
    const auto state =
        host::Send(Item(layer_ids::kFirstBox + row), host::msg::kButtonGetCheck, 0, 0);
    m_pressed[CodeLayerOfRow(row) - 1] = state == host::kChecked ? 1 : 0;
    if (state != host::kChecked)
        return;
    // Setting a check by message reports no click, so releasing the other boxes does not lead back
    // into this method.
    for (int other = 0; other < kRows; ++other)
        if (other != row)
            (void)host::Send(Item(layer_ids::kFirstBox + other), host::msg::kButtonSetCheck,
                             host::kUnchecked, 0);
}

void CUserPartsdlg5::OnSwatch(int row)
{
    const int layer = CodeLayerOfRow(row);
    // A cancelled colour choice gives no value and leaves the old index; the steps below then
    // store and paint the same colour again.
    if (const std::optional<int> chosen = host::PickColorIndex(m_colours.indexes[layer - 1], false))
        m_colours.indexes[layer - 1] = *chosen;
    m_colours.Set(layer, m_colours.indexes[layer - 1]);
    SaveColours();
    m_swatches[row].SetColor(host::AciToRgb(m_colours.indexes[layer - 1]));
}

void CUserPartsdlg5::Finish(int code)
{
    // Applied before End, while the page still runs, and with every end code, so cancelling sets
    // the layers as well.
    kxup::ApplyLayerChoices(m_pressed, m_colours);
    End(code);
}

void CUserPartsdlg5::OnAccept()
{
    Finish(layer_ids::kEndNext);
}

void CUserPartsdlg5::OnDismiss()
{
    Finish(layer_ids::kEndCancel);
}

host::LResult CUserPartsdlg5::OnMessage(host::Message& m)
{
    // The high word is the notification; the swatches and boxes can send others, which go on to
    // the base dialog.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // The ranges are half open: 20402 to 20406 here and 20410 to 20414 below, which leaves out
        // the hidden pair.
        if (id >= layer_ids::kFirstBox && id < layer_ids::kFirstBox + kRows) {
            OnBox(id - layer_ids::kFirstBox);
            return 0;
        }
        if (id >= layer_ids::kFirstSwatch && id < layer_ids::kFirstSwatch + kRows) {
            OnSwatch(id - layer_ids::kFirstSwatch);
            return 0;
        }
        switch (id) {
            case layer_ids::kCheck:
                Finish(layer_ids::kEndCheck);
                return 0;
            case layer_ids::kBack:
                Finish(layer_ids::kEndBack);
                return 0;
            case layer_ids::kDefaultColours:
                // Overwrites the saved colours at once and keeps the page open; the pressed box
                // stays as it is.
                m_colours = kxup::DefaultLayerColours();
                SaveColours();
                RepaintSwatches();
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
