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

// The local names of the two FILEDIA commands swap I and D; users and scripts type them so.
constexpr CommandRow kRows[] = {
    {L"KX_PLOTIMAGE", L"KX_PLOTIMAGE", CommandFlags::Transparent, PlotImageCommand},
    {L"KX_OUTPUTIMAGE", L"KX_OUTPUTIMAGE", kTransparentNoHistory, OutputImageCommand},
    {L"KX_MAKEIMAGE", L"KX_MAKEIMAGE", kTransparentNoHistory, MakeImageCommand},
    {L"KX_OUTPUTPICKUP", L"KX_OUTPUTPICKUP", kTransparentNoHistory, OutputPickupCommand},
    {L"KX_FILEDIA0", L"KX_FILEIDA0", kNoHistory, FileDialogOffCommand},
    {L"KX_FILEDIA1", L"KX_FILEIDA1", kNoHistory, FileDialogBackCommand},
    {L"KX_BGPLOT", L"KX_BGPLOT", kNoHistory, BackgroundPlotBackCommand},
    {L"KX_CONFWIREINFO", L"KX_CONFWIREINFO", kNoHistory, ConfirmWireInfoCommand},
    {L"KX_DRAWHANREI", L"KX_DRAWHANREI", kNoHistory, DrawLegendCommand},
    {L"KX_WIREHANREI", L"KX_WIREHANREI", CommandFlags::Modal, WireLegendCommand},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kRows;
}

bool RegisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kRows) {
        if (commands.Add(kCommandGroup, row.globalName, row.localName, row.flags, row.run) !=
            host::Status::Ok)
            return false;
    }
    return true;
}

void UnregisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kRows)
        (void)commands.Remove(kCommandGroup, row.globalName);
}

}  // namespace kxplot
