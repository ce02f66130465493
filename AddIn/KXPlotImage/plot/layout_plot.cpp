/*
 * Plots a layout, or each chosen layout in turn, to a raster file through the host's publish
 * engine. MakeImageCommand picks the targets; for each one PlotLayout takes the page-setup copy
 * from the plot-image state and has EditPageSetupCopy set device, paper, scale, origin and style.
 * The order matters, because paper names belong to the device and the scale is worked out from the
 * pixels of the paper. The copy in the state serves one plot, so it must be filled again, by the
 * page-setup check or CopyNamedLayout, before the next.
 */
#include "AddIn/KXPlotImage/plot/layout_plot.h"

#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/plot/plot_image_state.h"

#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/layout_manager.h"
#include "host/editor/plot_devices.h"
#include "host/editor/plot_publish.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"

#include <iterator>

namespace kxplot {

namespace layout_plot_local {

// A raster paper known by its exact pixel size, long side first, and the dots per millimetre that
// go with it.
struct PaperDots {
    int width, height;
    double dotsPerMm;
};
// Each factor is dpi / 25.4: 300 / 25.4 = 11.811, and 9933 / 11.811 gives the 841 mm of an A1
// sheet. The sides are whole numbers because DotsPerMm truncates before it compares.
constexpr PaperDots kPaperDots[] = {
    {331, 233, 0.3937007874015748},   {1655, 1169, 1.968503937007874},
    {3311, 2338, 3.937007874015748},  {6622, 4677, 7.874015748031496},
    {9933, 7015, 11.811023622047244}, {19866, 14031, 23.62204724409449},
};
constexpr double kOtherPaperDotsPerMm = 15.748031496062993;  // 400 dpi

void WarnLayoutPlot(const std::wstring& text)
{
    (void)host::ShowMessageBox({}, text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Warning);
}

// A refusal: the message, and the page-setup copy gone so that no half-edited copy is kept.
int Refuse(const wchar_t* message)
{
    // Null refuses without a box, for a cancelled pick-up or when the caller has already printed
    // its own text.
    if (message != nullptr)
        WarnLayoutPlot(message);
    PlotImage().pageSetup.reset();
    return -1;
}

// Reads the medium now set in the settings, so the result is right only after SetPaper has changed
// the copy.
double PaperDotsPerMm(const host::PlotSettings& settings)
{
    const host::SizePx pixels = host::PlotMediaPixels(settings);
    return DotsPerMm(pixels.cx, pixels.cy);
}

// Settings take canonical names but paperName is a displayed one, so each canonical name of the
// copy's device is translated until one matches exactly. The first match decides: if it cannot be
// set, the result is false and no other name is tried.
bool SetPaper(host::PlotSettings& copy, const std::wstring& paperName)
{
    for (const std::wstring& canonical : host::CanonicalMediaNames(copy))
        if (host::LocaleMediaName(copy, canonical) == paperName)
            return host::SetCanonicalMediaName(copy, canonical) == host::Status::Ok;
    return false;
}

// The model tab without the pick-up: the area the plot settings name (印刷領域: 1 the current
// view, 2 the drawing extents, 3 the limits) fitted to the medium and centred on it.
void FitModelArea(const host::Database& db, const PlotImageState& state, host::PlotSettings& copy)
{
    copy.plotType = ModelPlotType(state.plotArea);
    if (copy.plotType == host::PlotType::Window) {
        // The window is the view's centre, moved by its target, plus and minus half its size:
        // centre 100, target 0 and width 40 give 80 to 120 in x.
        const host::ViewParams view = host::CurrentView();
        const double x = view.center.x + view.target.x, y = view.center.y + view.target.y;
        copy.windowMinX = x - view.width / 2;
        copy.windowMinY = y - view.height / 2;
        copy.windowMaxX = x + view.width / 2;
        copy.windowMaxY = y + view.height / 2;
    }
    const double fitted = host::FittedPlotScale(db, state.plotLayout, copy);
    // Written as a negation so that a NaN is caught along with zero and negative values. The
    // changed plot type needs a fit of its own, which is asked for below.
    if (!(fitted > 0.0))
        copy.plotType = host::PlotType::Extents;  // a view or limits round nothing: the drawing
    copy.useStandardScale = false;
    copy.customNumerator = fitted > 0.0 ? fitted : host::FittedPlotScale(db, state.plotLayout, copy);
    copy.customDenominator = 1.0;
    copy.centred = true;
    copy.originX = copy.originY = 0.0;
}

// Steps 3.3 and 3.4: scale and origin for the model tab or a layout tab.
void PlaceOnMedia(const host::Database& db, PlotImageState& state, host::PlotSettings& copy,
                  const host::PlotSettings& layoutOwn)
{
    // The model tab is finished in its own branch and returns early, so the line weight setting
    // and the fitting below apply to layout tabs only.
    const PickupState& pickup = Pickup();
    const PickupSettings& offsets = pickup.settings;
    if (state.modelTab) {
        if (state.pickupFlag) {
            double scale = 1.0;
            (void)KxComn_GetScale(&scale);
            // Keeps the division below away from zero and from tiny scales; such a drawing is
            // plotted as 1:1.
            if (scale < 0.1)
                scale = 1.0;
            const double dots = PaperDotsPerMm(copy);
            copy.useStandardScale = false;
            copy.plotType = host::PlotType::Layout;
            // Pixels per drawing unit: at 300 dpi and scale 100 this is 11.811 / 100 = 0.118, so
            // 100 drawing units fill one millimetre of paper.
            copy.customNumerator = dots / scale;
            copy.customDenominator = 1.0;
            // The offsets are multiplied by dots per millimetre because the origin is wanted in
            // pixels here: 10 at 300 dpi becomes 118.11.
            copy.originX = offsets.offsetX * dots;
            copy.originY = offsets.offsetYStored * dots;
        } else {
            FitModelArea(db, state, copy);
        }
        return;
    }
    copy.plotType = host::PlotType::Layout;
    // Only switches scaling on; a layout whose page setup already has it keeps it when the setting
    // is off.
    if (state.scaleLineweights)
        copy.scaleLineweights = true;
    if (state.pickupFlag) {
        const double dots = PaperDotsPerMm(copy);
        copy.useStandardScale = false;
        // No drawing scale here: one unit of the layout becomes one millimetre of paper.
        copy.customNumerator = dots;
        copy.customDenominator = 1.0;
        // In image mode the layout's own origin and lower left margin are used, as they were
        // before device and paper were replaced: origin 5 and margin 3 at 300 dpi give 8 * 11.811
        // = 94.5 pixels.
        if (pickup.imageMode) {
            copy.originX = (layoutOwn.originX + layoutOwn.leftMargin) * dots;
            copy.originY = (layoutOwn.originY + layoutOwn.bottomMargin) * dots;
        } else {
            copy.originX = offsets.offsetX * dots;
            copy.originY = offsets.offsetYStored * dots;
        }
    } else {
        // Saved first because ScaleToFit works on the copy itself, and this value is written back
        // below.
        const double denominator = copy.customDenominator;
        (void)host::ScaleToFit(db, state.plotLayout, copy);
        const double ratio = copy.customNumerator / copy.customDenominator;
        copy.useStandardScale = false;
        copy.customNumerator = ratio;
        copy.customDenominator = denominator;
        copy.centred = true;
    }
}

}  // namespace layout_plot_local
using namespace layout_plot_local;

const wchar_t* EditPageSetupCopy(const host::Database& db, PlotImageState& state,
                                 host::PlotSettings& copy, const std::wstring& formatName,
                                 const std::wstring& paperName)
{
    // Taken before any edit, since PlaceOnMedia needs the layout's own origin and margins after
    // the device and paper have changed.
    const host::PlotSettings layoutOwn = copy;
    if (host::SetPlotConfiguration(copy, host::Format(L"%s.pc3", formatName)) != host::Status::Ok)
        return L"指定したラスター形式が設定できませんでした。　";
    if (!SetPaper(copy, paperName))
        return L"指定した用紙サイズを設定できませんでした。　";
    PlaceOnMedia(db, state, copy, layoutOwn);
    copy.rotation = 0;
    // A default style name changes nothing, so the copy keeps the table its page setup came with.
    if (!state.plotStyleTable) {
        if (host::SetCurrentStyleSheet(copy, L"") != host::Status::Ok)
            return L"印刷スタイルテーブルを無効に設定できませんでした。　";
    } else if (!IsDefaultStyleName(state.chosenStyle)) {
        if (host::SetCurrentStyleSheet(copy, state.chosenStyle) != host::Status::Ok)
            return L"指定した印刷スタイルテーブルを設定できませんでした。　";
    }
    return nullptr;
}

namespace layout_plot_local {

// Step 2: the named layout made current and its page setup copied.
void CopyNamedLayout(PlotImageState& state, const std::wstring& layoutName)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    // An unknown name causes no switch; the layout that is current then supplies the page setup.
    if (doc != nullptr && !host::FindLayout(doc->GetDatabase(), layoutName).IsNull())
        (void)host::SetCurrentLayout(layoutName);
    state.plotLayout = host::CurrentLayoutId();
    auto layout = host::OpenForRead<host::Layout>(state.plotLayout);
    // When the layout cannot be opened the state is left as it was. After an earlier plot that
    // means no copy, and PlotLayout refuses.
    if (layout)
        state.pageSetup = layout->Plot();
}

}  // namespace layout_plot_local

host::PlotType ModelPlotType(int plotArea)
{
    switch (plotArea) {
        case 1: return host::PlotType::Window;
        case 3: return host::PlotType::Limits;
        default: return host::PlotType::Extents;
    }
}

double DotsPerMm(double widthPx, double heightPx)
{
    // 9933.07 x 7015.75 becomes 9933 x 7015 and finds 300 dpi; the added 0.01 lifts a value such
    // as 9932.995 to its whole number. Both sides must match in this order.
    const int width = static_cast<int>(widthPx + 0.01), height = static_cast<int>(heightPx + 0.01);
    for (const PaperDots& paper : kPaperDots)
        if (paper.width == width && paper.height == height)
            return paper.dotsPerMm;
    return kOtherPaperDotsPerMm;
}

std::optional<std::wstring> LayoutImagePath(const std::wstring& outputPath,
                                            const std::wstring& layoutName)
{
    // The name becomes part of a file name, where a separator, a colon or ".." would turn it into
    // a different path.
    if (layoutName.find_first_of(L"\\/:") != std::wstring::npos ||
        layoutName.find(L"..") != std::wstring::npos) {
        host::Print(host::Format(
            L"\nレイアウト名 ( %s ) はファイル名に使えないため、画像を出力しません。\n", layoutName));
        return std::nullopt;
    }
    const std::size_t dot = outputPath.find_last_of(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return host::Format(L"%s-%s", outputPath, layoutName);
    // "C:\out\plan.tif" with layout "A-1" gives "C:\out\plan-A-1.tif".
    return host::Format(L"%s-%s%s", outputPath.substr(0, dot), layoutName, outputPath.substr(dot));
}

int PlotLayout(const std::wstring& formatName, const std::wstring& paperName,
               const std::wstring& imagePath, const std::wstring& layoutName)
{
    PickupState& pickup = Pickup();
    PlotImageState& state = PlotImage();
    if (pickup.cancelled) {
        // The flag is used up by this refusal, so one cancel stops one call.
        pickup.cancelled = false;
        return Refuse(nullptr);
    }
    if (pickup.imageMode && !state.modelTab && !layoutName.empty())
        CopyNamedLayout(state, layoutName);
    host::Document* doc = host::DocumentManager::Get().Current();
    // The copy is missing when no page-setup check has run, and also when an earlier plot has used
    // it up.
    if (!state.pageSetup || doc == nullptr) {
        host::Print(L"\n画像出力の印刷設定がありません。先に KX_PLOTIMAGE を実行して下さい。\n");
        return Refuse(nullptr);
    }
    host::PlotSettings copy = *state.pageSetup;
    // With the default settings the page setup goes to the engine unchanged, and the chosen format
    // and paper are ignored.
    if (!state.defaultSettings)
        if (const wchar_t* refusal =
                EditPageSetupCopy(doc->GetDatabase(), state, copy, formatName, paperName))
            return Refuse(refusal);
    host::PlotRequest request{state.plotLayout, copy, host::NormalizePath(imagePath),
                              doc->FileName(),
                              {L"印刷ジョブの進行状況",
                               host::Format(L"次のシートを処理しています。  %s  ", state.currentTab),
                               L"進行状況"}};
    std::wstring reason;
    // An engine failure is reported but still ends like a plot: the copy is dropped and the result
    // is 0.
    if (host::PlotToFile(doc->GetDatabase(), request, &reason) != host::Status::Ok) {
        (void)host::ShowMessageBox({}, L"印刷処理が正常に起動できません。　", L"");
        host::Print(L"\n" + reason + L"\n");
    }
    state.pageSetup.reset();
    return 0;
}

void MakeImageCommand()
{
    const PickupState& pickup = Pickup();
    const PlotImageState& state = PlotImage();
    // The layout list counts only in image mode on a layout tab; otherwise there is a single plot,
    // straight to the output path.
    if (!pickup.imageMode || state.modelTab) {
        (void)PlotLayout(state.chosenFormat, state.chosenPaper, pickup.outputPath, L"");
        return;
    }
    // Copied so that the loop does not run over a list inside the state that PlotLayout works on.
    const host::StringList layouts = state.chosenLayouts;
    // A layout whose name is refused is skipped and the others still get their turn.
    for (const std::wstring& layout : layouts)
        if (const auto path = LayoutImagePath(pickup.outputPath, layout))
            (void)PlotLayout(state.chosenFormat, state.chosenPaper, *path, layout);
}

}  // namespace kxplot
