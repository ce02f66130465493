/*
 * Copies the current layout's plot settings into the plot-image state and grades whether they can
 * be plotted unchanged. CheckPageSetup tries device and paper on the copy, looks the names up in
 * the host's lists and keeps the first problem as the page-setup state, which
 * PageSetupStateMessage turns into text with the names saved here. A problem does not make the
 * check return false: the copy is stored all the same, for the plot to edit.
 */
#include "AddIn/KXPlotImage/plot/page_setup_check.h"

#include "host/base/format.h"
#include "host/db/layout.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/editor/plot_devices.h"

#include <algorithm>

namespace kxplot {

namespace page_setup_check_local {

bool HoldsExactly(const host::StringList& list, const std::wstring& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Used for plot style tables, whose names may differ in case from the list; device and paper must
// match exactly.
bool HoldsCaseless(const host::StringList& list, const std::wstring& name)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::wstring& item) { return host::EqualCaseless(item, name); });
}

}  // namespace page_setup_check_local
using namespace page_setup_check_local;

bool CheckPageSetup(const host::Database& db, PlotImageState& state)
{
    (void)db;
    // Reset before the layout is opened, so that a failed check leaves no copy of an earlier
    // layout behind.
    state.pageSetupState = kPageSetupUsable;
    state.pageSetup.reset();
    state.plotLayout = host::CurrentLayoutId();
    auto layout = host::OpenForRead<host::Layout>(state.plotLayout);
    if (!layout)
        return false;
    host::PlotSettings copy = layout->Plot();
    layout.Close();
    // Saved before the trial settings below can alter the copy; the checks and the messages use
    // these names.
    state.deviceName = copy.deviceName;
    state.mediaName = copy.mediaName;
    state.styleName = copy.styleSheet;
    state.matchedDevice.clear();
    state.matchedMedia.clear();
    state.matchedStyle.clear();

    if (host::SetPlotConfiguration(copy, state.deviceName) != host::Status::Ok)
        state.pageSetupState = kNoDevice;
    if (state.pageSetupState == kPageSetupUsable &&
        host::SetCanonicalMediaName(copy, state.mediaName) != host::Status::Ok)
        state.pageSetupState = kNoPaperSize;
    if (state.pageSetupState == kPageSetupUsable) {
        // A name that is not found leaves its matched field empty, which the last checks read as
        // undefined or missing.
        if (HoldsExactly(host::PlotDeviceList(), state.deviceName))
            state.matchedDevice = state.deviceName;
        if (HoldsExactly(host::CanonicalMediaNames(copy), state.mediaName))
            state.matchedMedia = state.mediaName;
        if (HoldsCaseless(host::PlotStyleSheetList(), state.styleName))
            state.matchedStyle = state.styleName;
        // A device outside the list is not read here; it falls to the undefined check below.
        if (!state.matchedDevice.empty()) {
            const auto config = host::ReadPlotterConfiguration(state.matchedDevice);
            if (!config)
                state.pageSetupState = kDeviceNotFound;
            else if (config->plotToFile != 2)
                state.pageSetupState =
                    state.deviceName.starts_with(host::kNoPlotDevice) ? kNoDevice : kDeviceNotToFile;
        }
    }
    if (state.pageSetupState == kPageSetupUsable) {
        // Device and paper go before the style, so a missing table is reported only when both are
        // known.
        if (state.matchedDevice.empty() || state.matchedMedia.empty())
            state.pageSetupState = kDeviceOrPaperUndefined;
        else if (state.matchedStyle.empty())
            state.pageSetupState = kStyleTableMissing;
    }
    state.pageSetup = copy;
    return true;
}

std::wstring PageSetupStateMessage(const PlotImageState& state)
{
    switch (state.pageSetupState) {
    case kNoPaperSize:
        return L"設定されている印刷サイズを取得できませんでした。　";
    case kDeviceNotToFile:
        return host::Format(L"ページ設定に指定されているデバイス (%s) はファイルに出力できません。　",
                            state.deviceName);
    case kDeviceNotFound:
        return host::Format(L"ページ設定に指定されているデバイス (%s) が取得できませんでした。　",
                            state.deviceName);
    case kDeviceOrPaperUndefined:
        return L"ページ設定に指定されているデバイス名又は印刷サイズが未定義です。　";
    case kStyleTableMissing:
        return host::Format(
            L"ページ設定に指定されている印刷スタイルテーブル (%s) がセットアップされていません。　",
            state.styleName);
    default:
        return {};
    }
}

}  // namespace kxplot
