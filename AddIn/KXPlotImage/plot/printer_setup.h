// The host's printer folders of the current profile and the plotter configurations and plot
// style tables the plot settings name, copied from the system folder when the host lacks them.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace kxplot {

struct PrinterFolders {
    std::wstring config;      // PrinterConfigDir, with a trailing "\"
    std::wstring description; // PrinterDescDir
    std::wstring styles;      // PrinterStyleSheetDir
};

// The three folders from the host's registry branch of the current user (release from ACADVER,
// its CurVer, the default value of its Profiles key, that profile's General key); a folder that
// begins "%USERPROFILE%" has those 13 characters replaced by the user's profile folder. nullopt
// when a read fails.
std::optional<PrinterFolders> ReadPrinterFolders();

// A folder text as the registry gives it, with its trailing "\" and the profile folder put in.
std::wstring ExpandPrinterFolder(const std::wstring& folder, const std::wstring& userProfile);

// Makes sure the host has "<name>.pc3" and "<name>.pmp" of every format name, copying missing
// pairs from the system folder's "\Custom\Plotters\" (and its "PMP Files\"). A name that is not
// a bare file name has no source. False, with the message shown, when some are missing without a
// source or a copy failed.
bool SetUpPlotterConfigurations(const host::StringList& formatNames, const PrinterFolders& folders,
                                const std::wstring& systemFolder);

// The same for the plot style tables (the default names left out) from "\Custom\Plot Styles\",
// then every table looked for again.
bool SetUpPlotStyleTables(const host::StringList& styleNames, const PrinterFolders& folders,
                          const std::wstring& systemFolder);

}  // namespace kxplot
