/*
 * Builds the command table at compile time and lends it out as a span, which the application
 * object uses both to register the commands and to take them back. The names matter beyond this
 * table: KX_OUTPUTIMAGE types KX_MAKEIMAGE and KX_BGPLOT into the command line, so a renamed row
 * must be renamed there too.
 */
#include "AddIn/KXPlotImage/app/command_table.h"

#include "AddIn/KXPlotImage/app/variable_commands.h"
#include "AddIn/KXPlotImage/app/wire_info_command.h"
#include "AddIn/KXPlotImage/legend/wire_legend_command.h"
#include "AddIn/KXPlotImage/pickup/output_command.h"
#include "AddIn/KXPlotImage/plot/layout_plot.h"
#include "AddIn/KXPlotImage/plot/plot_image_command.h"
#include "AddIn/KXPlotImage/ui/legend_settings_window.h"

namespace kxplot {

namespace {

using host::CommandFlags;
constexpr CommandFlags kNoHistory = CommandFlags::NoHistory;
constexpr CommandFlags kTransparentNoHistory = CommandFlags::Transparent | CommandFlags::NoHistory;

// The row's own order differs from these parameters: the local name goes last, after the body and
// two slots that stay null and 0.
constexpr CommandRow Row(const wchar_t* globalName, const wchar_t* localName, CommandFlags flags,
                         void (*run)())
{
    return {kCommandGroup, globalName, flags, run, nullptr, 0, localName};
}

// The local names of the two FILEDIA commands swap I and D; users and scripts type them so.
constexpr CommandRow kRows[] = {
    Row(L"KX_PLOTIMAGE", L"KX_PLOTIMAGE", CommandFlags::Transparent, PlotImageCommand),
    Row(L"KX_OUTPUTIMAGE", L"KX_OUTPUTIMAGE", kTransparentNoHistory, OutputImageCommand),
    Row(L"KX_MAKEIMAGE", L"KX_MAKEIMAGE", kTransparentNoHistory, MakeImageCommand),
    Row(L"KX_OUTPUTPICKUP", L"KX_OUTPUTPICKUP", kTransparentNoHistory, OutputPickupCommand),
    Row(L"KX_FILEDIA0", L"KX_FILEIDA0", kNoHistory, FileDialogOffCommand),
    Row(L"KX_FILEDIA1", L"KX_FILEIDA1", kNoHistory, FileDialogBackCommand),
    Row(L"KX_BGPLOT", L"KX_BGPLOT", kNoHistory, BackgroundPlotBackCommand),
    Row(L"KX_CONFWIREINFO", L"KX_CONFWIREINFO", kNoHistory, ConfirmWireInfoCommand),
    Row(L"KX_DRAWHANREI", L"KX_DRAWHANREI", kNoHistory, DrawLegendCommand),
    Row(L"KX_WIREHANREI", L"KX_WIREHANREI", CommandFlags::Modal, WireLegendCommand),
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    // The table has static storage, so the span stays valid for as long as the module is loaded.
    return kRows;
}

}  // namespace kxplot
