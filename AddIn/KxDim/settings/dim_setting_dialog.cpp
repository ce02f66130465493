#include "AddIn/KxDim/settings/dim_setting_dialog.h"

#include "AddIn/KxDim/settings/arrow_kinds.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"

namespace {

namespace ids = kxdim::setting_ids;
using namespace host::style;

constexpr const wchar_t* kPlacements[] = {L"中心", L"上側", L"外側", L"JIS", L"下側"};

void Label(host::DialogTemplate& t, const wchar_t* text, host::RectPx at)
{
    t.items.push_back({-1, L"Static", text, at});
}

void NumberRow(host::DialogTemplate& t, int id, const wchar_t* label, int top)
{
    Label(t, label, {126, top + 2, 196, top + 12});
    t.items.push_back({id, L"Edit", L"", {198, top, 250, top + 12}, kBorder | kTabStop});
}

void FillList(host::WindowHandle combo, std::span<const wchar_t* const> texts)
{
    (void)host::Send(combo, host::msg::kComboResetContent);
    for (const wchar_t* text : texts)
        (void)host::Send(combo, host::msg::kComboAddString, 0, host::LParamFromPointer(text));
}

// Selects the stored colour; a colour the list lacks leaves it without a selection.
void ShowColor(host::ColorComboBox& combo, int colorIndex)
{
    combo.FillColors();
    (void)combo.SelectColorIndex(colorIndex);
}

}  // namespace

host::DialogTemplate DimSettingTemplate()
{
    host::DialogTemplate t{.id = ids::kResource,
                           .caption = L"寸法線設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 258, 236}};
    // The picture on the left that explains the distances.
    t.items.push_back({-1, L"Static", L"", {6, 6, 118, 200}, kBorder});
    Label(t, L"矢印タイプ", {126, 8, 196, 18});
    t.items.push_back({ids::kArrowType,
                       L"ComboBox",
                       L"",
                       {198, 6, 250, 120},
                       kComboDropList | kVScroll | kTabStop});
    NumberRow(t, ids::kArrowSize, L"矢印サイズ", 22);
    NumberRow(t, ids::kTextHeight, L"文字高さ", 36);
    NumberRow(t, ids::kWidthFactor, L"文字縦横比", 50);
    NumberRow(t, ids::kTextGap, L"文字はなれ量", 64);
    NumberRow(t, ids::kStackGap, L"重ね寸法はなれ量", 78);
    Label(t, L"補助線長さ", {126, 94, 196, 104});
    t.items.push_back(
        {ids::kExtensionLength, L"Edit", L"", {198, 92, 250, 104}, kBorder | kTabStop});
    NumberRow(t, ids::kExtensionGap, L"補助線はなれ量", 106);
    t.items.push_back({ids::kFixedExtension,
                       L"Button",
                       L"補助線長さを固定",
                       {126, 122, 250, 132},
                       kButtonAutoCheckBox | kTabStop});
    Label(t, L"文字方向", {126, 138, 196, 148});
    t.items.push_back({ids::kTextPlacement,
                       L"ComboBox",
                       L"",
                       {198, 136, 250, 200},
                       kComboDropList | kVScroll | kTabStop});
    const unsigned colorStyle =
        kComboDropList | kComboOwnerDrawFixed | kComboHasStrings | kVScroll | kTabStop;
    Label(t, L"寸法線", {132, 166, 176, 176});
    t.items.push_back({ids::kLineColor, L"ComboBox", L"", {178, 164, 250, 260}, colorStyle});
    Label(t, L"補助線", {132, 180, 176, 190});
    t.items.push_back({ids::kExtensionColor, L"ComboBox", L"", {178, 178, 250, 274}, colorStyle});
    Label(t, L"文字", {132, 194, 176, 204});
    t.items.push_back({ids::kTextColor, L"ComboBox", L"", {178, 192, 250, 288}, colorStyle});
    t.items.push_back({-1, L"Button", L"色設定", {126, 154, 254, 210}, kButtonGroupBox});
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"OK",
                       {140, 216, 194, 230},
                       kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {198, 216, 252, 230}, kTabStop});
    return t;
}

CDimSetting::CDimSetting(const kxdim::DimSettings& settings, host::Window* parent)
    : host::Dialog(DimSettingTemplate(), parent), m_settings(settings)
{
}

CDimSetting::~CDimSetting() = default;

void CDimSetting::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(ids::kLineColor, m_lineColor);
    exchange.Control(ids::kExtensionColor, m_extensionColor);
    exchange.Control(ids::kTextColor, m_textColor);
    exchange.ComboIndex(ids::kArrowType, m_settings.arrowType);
    exchange.Real(ids::kArrowSize, m_settings.arrowSize);
    exchange.Real(ids::kTextHeight, m_settings.textHeight);
    exchange.Real(ids::kWidthFactor, m_settings.widthFactor);
    exchange.Real(ids::kTextGap, m_settings.textGap);
    exchange.Real(ids::kStackGap, m_settings.stackGap);
    exchange.Real(ids::kExtensionLength, m_settings.extensionLength);
    exchange.Real(ids::kExtensionGap, m_settings.extensionGap);
    exchange.Check(ids::kFixedExtension, m_settings.fixedExtension);
    exchange.ComboIndex(ids::kTextPlacement, m_settings.textPlacement);
}

bool CDimSetting::OnInit()
{
    // The lists are filled before the first exchange selects their stored positions.
    FillList(Item(ids::kArrowType), kxdim::ArrowListTexts());
    FillList(Item(ids::kTextPlacement), kPlacements);
    const bool result = host::Dialog::OnInit();
    ShowColor(m_lineColor, m_settings.lineColor);
    ShowColor(m_extensionColor, m_settings.extensionColor);
    ShowColor(m_textColor, m_settings.textColor);
    return result;
}

void CDimSetting::OnAccept()
{
    if (!TransferData(true))
        return;
    // A colour list without a selection keeps the stored colour.
    const auto take = [](const host::ColorComboBox& combo, int& colorIndex) {
        if (const int selected = combo.SelectedColorIndex(); selected >= 0)
            colorIndex = selected;
    };
    take(m_lineColor, m_settings.lineColor);
    take(m_extensionColor, m_settings.extensionColor);
    take(m_textColor, m_settings.textColor);
    End(host::kIdOk);
}

namespace kxdim {

void DimConfig_Command()
{
    const DimSettings settings = LoadDimSettings(ConfigDefaults());
    CDimSetting dialog(settings, &host::MainFrame());
    if (dialog.RunModal() == host::kIdOk)
        (void)WriteDimSettings(dialog.Settings());
}

}  // namespace kxdim
