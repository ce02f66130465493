// The host's plotters: plotter configurations (".pc3") and plot style tables (".ctb", ".stb") in
// the printer folders of the current user's profile, and the checks a page setup goes through
// when its device, media or style table is set (the plot settings validator).
//
// A plotter configuration is a small text file of our own (UTF-8, "#" comment lines):
//   format = TIFF                 TIFF, JPEG, BMP, DWF, or PAPER for a printer
//   plot-to-file = 2              2: plots only to a file; 1: to paper
//   compression = CCITT-G4        TIFF only: LZW (colour, the default) or CCITT-G4 (bilevel)
//   media = <canonical> | <displayed name> | <width> | <height>   pixels (mm for paper)
//   picture = PNG                 also writes the plotted pixels as <file>.png beside the file
// The device "なし" (none) is built in: it has no media and plots nowhere.
#pragma once

#include "host/base/result.h"
#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/plot_settings.h"
#include "host/export.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

inline constexpr wchar_t kNoPlotDevice[] = L"なし";

enum class RasterFormat { None, Tiff, Jpeg, Bmp, Dwf, Paper };
enum class TiffCompression { Lzw, CcittG4 };

struct PlotMedia {
    std::wstring canonicalName;
    std::wstring localeName;  // as the plot dialog shows it
    double width = 0.0, height = 0.0;
};

struct PlotterConfiguration {
    std::wstring deviceName;  // "<name>.pc3", or kNoPlotDevice
    RasterFormat format = RasterFormat::None;
    int plotToFile = 0;  // 2: file only
    TiffCompression compression = TiffCompression::Lzw;
    bool pngBeside = false;  // picture = PNG
    std::vector<PlotMedia> media;
};

// The current user's profile folder: "C:\Users\kx", a folder under the host root.
HOST_API std::wstring UserProfileFolder();

// The host's registry key of its release: "Software\Host\Hostcad\R" + the first four characters
// of ACADVER.
HOST_API std::wstring ReleaseKeyPath();

// Makes the profile keys of the printer folders when they are missing (current user): the
// release's CurVer, its current profile and that profile's PrinterConfigDir, PrinterDescDir and
// PrinterStyleSheetDir under "%USERPROFILE%". Keys that exist are left as they are.
HOST_API Status EnsurePrinterProfileKeys();

// The current profile's printer folder of value name (PrinterConfigDir, ...), "%USERPROFILE%"
// expanded; nullopt when a key or the value is missing.
HOST_API std::optional<std::wstring> PrinterFolder(std::wstring_view valueName);

// The configuration of a device: "<name>.pc3" in the PrinterConfigDir folder, or "なし".
// FileNotFound when there is no such file; InvalidInput naming file, line and field for a faulty
// one.
HOST_API Result<PlotterConfiguration> ReadPlotterConfiguration(std::wstring_view deviceName);

// "なし" and the ".pc3" files of the PrinterConfigDir folder, in name order.
HOST_API StringList PlotDeviceList();
// The ".ctb" and ".stb" files of the PrinterStyleSheetDir folder, in name order.
HOST_API StringList PlotStyleSheetList();

// The validator. Setting a device that has no configuration fails and leaves the settings as
// they were; a device whose media do not include the settings' media takes its first medium.
HOST_API Status SetPlotConfiguration(PlotSettings& settings, std::wstring_view deviceName);
HOST_API StringList CanonicalMediaNames(const PlotSettings& settings);
// The displayed name of a canonical media name of the settings' device; empty when unknown.
HOST_API std::wstring LocaleMediaName(const PlotSettings& settings, std::wstring_view canonical);
// InvalidInput when the device does not offer it (a device without media takes any name).
HOST_API Status SetCanonicalMediaName(PlotSettings& settings, std::wstring_view canonical);
// An empty name sets none; another must be one of PlotStyleSheetList (any case).
HOST_API Status SetCurrentStyleSheet(PlotSettings& settings, std::wstring_view name);

}  // namespace host
