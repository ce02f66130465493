#include "AddIn/KXPlotImage/ui/plot_image_dialog.h"

#include "AddIn/KXPlotImage/app/variable_commands.h"
#include "AddIn/KXPlotImage/legend/legend_state.h"
#include "AddIn/KXPlotImage/legend/legend_survey.h"
#include "AddIn/KXPlotImage/legend/legend_texts.h"
#include "AddIn/KXPlotImage/pickup/output_command.h"
#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/page_setup_check.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"
#include "AddIn/KXPlotImage/ui/layout_list_dialog.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_centring.h"

#include <iterator>

namespace kxplot {

namespace ids = plot_dialog;

namespace plot_image_dialog_local {

constexpr int kChoiceControls[] = {ids::kFormatLabel, ids::kPaperLabel, ids::kFormat,
                                   ids::kPaper,       ids::kStyle,      ids::kStyleSwitch};

struct KnownFormat {
    const wchar_t* word;
    const wchar_t* extension;
    const wchar_t* description;
};
constexpr KnownFormat kKnownFormats[] = {
    {L"TIFF", L"TIF", L"TIFF Files (*.tif)"},
    {L"JPEG", L"JPG", L"JPG Files (*.jpg)"},
    {L"BMP", L"BMP", L"BMP Files (*.bmp)"},
    {L"DWF", L"DWF", L"DWF Files (*.dwf)"},
};

const KnownFormat* KnownFormatOf(const std::wstring& name)
{
    for (const KnownFormat& format : kKnownFormats)
        if (name.find(format.word) != std::wstring::npos)
            return &format;
    return nullptr;
}

bool BeginsWithDefaultName(const std::wstring& name)
{
    return name.starts_with(L"default") || name.starts_with(L"ﾃﾞﾌｫﾙﾄ") ||
           name.starts_with(L"デフォルト");
}

void FillCombo(host::WindowHandle combo, const host::StringList& items, bool leaveOutDefaults)
{
    bool added = false;
    for (const std::wstring& item : items) {
        if (leaveOutDefaults && BeginsWithDefaultName(item))
            continue;
        host::Send(combo, host::msg::kComboAddString, 0, reinterpret_cast<host::LParam>(item.c_str()));
        added = true;
    }
    if (added)
        host::Send(combo, host::msg::kComboSetCurSel, 0);
}

int SelectedIndex(host::WindowHandle combo)
{
    return static_cast<int>(host::Send(combo, host::msg::kComboGetCurSel));
}

// The text of the selected entry; empty without a selection.
std::wstring SelectedText(host::WindowHandle combo)
{
    const int index = SelectedIndex(combo);
    if (index < 0)
        return {};
    const auto length = host::Send(combo, host::msg::kComboGetItemTextLength, index);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    host::Send(combo, host::msg::kComboGetItemText, index, reinterpret_cast<host::LParam>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Step 4 of the OK: one element per legend without a duplicate mark, named by its legend text.
void RebuildLegendElements()
{
    WireLegendState& legend = LegendState();
    legend.legendElements.clear();
    for (const LegendEntry& entry : legend.legendEntries) {
        if (entry.duplicate != 0)
            continue;
        LegendElement element;
        element.kindText = entry.kindText;
        element.wireName = entry.wireName;
        element.legendName = entry.legendName;
        element.rawLegendText = entry.rawLegendText;
        legend.legendElements.push_back(std::move(element));
    }
}

// Steps 1 to 4: the legends of the check-target drawings. False, with the warning shown, when
// the drawing has wiring, no legend was found and the pick-up would leave that wiring out: the
// legends name wire specs for the pick-up only, so a plot without it, or a pick-up that writes
// wiring without a spec (配線仕様未設定処理フラグ=1), goes on.
bool CollectLegends(host::Window& dialog, bool pickup)
{
    WireLegendState& legend = LegendState();
    legend.legendEntries.clear();
    legend.legendTexts.clear();
    legend.wireKinds.clear();
    if (Pickup().wiringPresent)
        for (std::size_t i = 0; i < legend.legendTargetDrawings.size(); ++i)
            (void)CollectLegendData(static_cast<int>(i),
                                    host::Format(L"%s\\%s", legend.drawingFolder,
                                                 legend.legendTargetDrawings[i]));
    if (!legend.legendEntries.empty()) {
        (void)ReadLegendTexts();
    } else if (Pickup().wiringPresent && pickup && Pickup().settings.wiringNoSpecFlag != 1) {
        (void)host::ShowMessageBox(dialog.Handle(), L"凡例要素が定義されていません。　", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return false;
    }
    RebuildLegendElements();
    ReleaseSurveyedDrawings();
    return true;
}

}  // namespace plot_image_dialog_local
using namespace plot_image_dialog_local;

ImageFileChoice ChooseImageFile(bool defaultSettings, const std::wstring& deviceName,
                                const host::StringList& formatNames,
                                const host::StringList& formatExtensions, int formatIndex,
                                const std::wstring& drawingPath, bool modelTab,
                                const std::wstring& currentTab)
{
    ImageFileChoice choice;
    if (defaultSettings) {
        if (const KnownFormat* known = KnownFormatOf(deviceName)) {
            choice.extension = known->extension;
            choice.filter = host::Format(L"%s|*.%s||", known->description,
                                         host::ToLowerAscii(known->extension));
        } else {
            choice.filter = host::Format(L"%s|*.*||", deviceName);
        }
    } else {
        for (std::size_t i = 0; i < formatNames.size() && i < formatExtensions.size(); ++i) {
            const KnownFormat* known = KnownFormatOf(formatNames[i]);
            choice.filter = host::Format(L"%s%s|*.%s|", choice.filter,
                                         known != nullptr ? known->description : L"",
                                         formatExtensions[i]);
        }
        choice.filter = host::Format(L"%s|", choice.filter);
        if (formatIndex >= 0 && static_cast<std::size_t>(formatIndex) < formatExtensions.size()) {
            choice.extension = formatExtensions[static_cast<std::size_t>(formatIndex)];
            choice.filterIndex = formatIndex + 1;
        }
    }
    const std::size_t dot = drawingPath.find_last_of(L'.');
    const std::wstring base = dot == std::wstring::npos ? drawingPath : drawingPath.substr(0, dot);
    if (!modelTab)
        choice.proposal = choice.extension.empty() ? base : host::Format(L"%s.%s", base, choice.extension);
    else
        choice.proposal = choice.extension.empty()
                              ? host::Format(L"%s-%s", base, currentTab)
                              : host::Format(L"%s-%s.%s", base, currentTab, choice.extension);
    return choice;
}

PlotImageDlg::PlotImageDlg(host::Window* parent)
    : host::Dialog(PlotImageDialogTemplate(), parent), m_pickup(!PlotImage().modelTab)
{
}

bool PlotImageDlg::Checked(int id) const
{
    return host::Send(Item(id), host::msg::kButtonGetCheck) == 1;
}

void PlotImageDlg::ReadControls()
{
    m_defaultSettings = Checked(ids::kDefaultSettings);
    m_styleSwitch = Checked(ids::kStyleSwitch);
    m_pickup = Checked(ids::kPickup);
}

void PlotImageDlg::EnableChoices(bool on)
{
    for (int id : kChoiceControls)
        (void)Item(id).Enable(on);
}

bool PlotImageDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    const PlotImageState& state = PlotImage();
    FillCombo(Item(ids::kFormat), state.formatNames, false);
    FillCombo(Item(ids::kPaper), state.paperSizes, false);
    FillCombo(Item(ids::kStyle), state.plotStyles, state.pageSetupState == kNoPaperSize);
    host::Send(Item(ids::kDefaultSettings), host::msg::kButtonSetCheck, m_defaultSettings ? 1 : 0);
    host::Send(Item(ids::kStyleSwitch), host::msg::kButtonSetCheck, m_styleSwitch ? 1 : 0);
    host::Send(Item(ids::kPickup), host::msg::kButtonSetCheck, m_pickup ? 1 : 0);
    (void)Item(ids::kDefaultSettings).Enable(state.pageSetupState == kPageSetupUsable);
    EnableChoices(true);
    (void)Item(ids::kPickup).Enable(!state.modelTab);
    (void)host::CentreWindowOver(Handle(), Handle().Parent());
    return true;
}

void PlotImageDlg::OnDefaultSettings()
{
    ReadControls();
    if (m_defaultSettings && PlotImage().pageSetupState > kNoDevice) {
        // The page setup cannot be used as it is: say why and take the tick back.
        (void)host::ShowMessageBox(Handle(), PageSetupStateMessage(PlotImage()), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        host::Send(Item(ids::kDefaultSettings), host::msg::kButtonSetCheck, 0);
        m_defaultSettings = false;
        return;
    }
    EnableChoices(!m_defaultSettings);
}

void PlotImageDlg::OnStyleSwitch()
{
    ReadControls();
    (void)Item(ids::kStyle).Enable(m_styleSwitch);
}

void PlotImageDlg::OnAccept()
{
    ReadControls();
    PlotImageState& state = PlotImage();
    if (state.modelTab) {
        (void)Plot();
        return;
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    state.offeredLayouts.clear();
    if (doc != nullptr)
        for (const std::wstring& name : host::LayoutNames(doc->GetDatabase()))
            if (!host::EqualCaseless(name, L"model"))
                state.offeredLayouts.push_back(name);
    if (state.offeredLayouts.empty()) {
        End(host::kIdOk);
        host::Print(L"\nレイアウトタブが設定されていません。\n");
        return;
    }
    CLayoutList layouts(this);
    if (layouts.RunModal() == host::kIdOk)
        (void)Plot();
}

bool PlotImageDlg::Plot()
{
    ReadControls();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return false;
    {
        host::DocumentLock lock(*doc);
        if (!CollectLegends(*this, m_pickup))
            return false;
    }
    PlotImageState& state = PlotImage();
    state.chosenFormat = SelectedText(Item(ids::kFormat));
    state.chosenPaper = SelectedText(Item(ids::kPaper));
    state.chosenStyle = SelectedText(Item(ids::kStyle));
    state.defaultSettings = m_defaultSettings;
    state.plotStyleTable = m_styleSwitch;
    PickupState& pickup = Pickup();
    const ImageFileChoice file =
        ChooseImageFile(m_defaultSettings, state.deviceName, state.formatNames,
                        state.formatExtensions, SelectedIndex(Item(ids::kFormat)),
                        pickup.outputPath, state.modelTab, state.currentTab);
    host::FileDialogSpec spec;
    spec.save = true;
    spec.file = file.proposal;
    spec.extension = file.extension;
    spec.filter = file.filter;
    spec.overwritePrompt = true;
    int filter = file.filterIndex;
    const auto chosen = host::RunFileDialog(spec, filter);
    if (!chosen || chosen->empty() || chosen->front().empty())
        return false;
    pickup.outputPath = chosen->front();
    if (m_pickup)
        OutputPickupCommand();
    OutputImageCommand();
    End(host::kIdOk);
    return true;
}

host::LResult PlotImageDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
        case ids::kDefaultSettings:
            OnDefaultSettings();
            return 0;
        case ids::kStyleSwitch:
            OnStyleSwitch();
            return 0;
        case ids::kPickup:
            ReadControls();
            return 0;
        default:
            break;
        }
    }
    return host::Dialog::OnMessage(m);
}

int RunPlotImageDialog(bool& pickupChecked)
{
    // The dialog's texts are the add-in's own resources while it is up.
    const host::ModuleHandle previous = host::SetCurrentResourceModule(host::ThisModule());
    PlotImageDlg dialog(&host::MainFrame());
    const int result = dialog.RunModal();
    pickupChecked = dialog.PickupChecked();
    (void)host::SetCurrentResourceModule(previous);
    return result;
}

}  // namespace kxplot
