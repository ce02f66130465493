/*
 * Keeps the add-in's commands in one constant table that ties each global name to its function,
 * and hands it out as a read-only span. A new command needs a row here and a body declared in one
 * of the included headers.
 */
#include "AddIn/KxAinReport/app/command_table.h"

#include "AddIn/KxAinReport/app/later_commands.h"
#include "AddIn/KxAinReport/area/area_commands.h"
#include "AddIn/KxAinReport/area/auto_area_commands.h"
#include "AddIn/KxAinReport/check/check_commands.h"
#include "AddIn/KxAinReport/takeoff/takeoff_run.h"

namespace kxreport {

namespace {

constexpr host::CommandFlags kPickFirst = host::CommandFlags::UsePickSet;

constexpr CommandRow kRows[] = {
    {kCommandGroup, L"KX_AIN_REPORT_PARTSCHECK", kPickFirst, PartsCheckCommand},
    {kCommandGroup, L"KX_AIN_REPORT_INFOCHECK", kPickFirst, InfoCheckCommand},
    {kCommandGroup, L"KX_AIN_REPORT_AREA", kPickFirst, AreaDialogCommand},
    {kCommandGroup, L"KX_AIN_REPORT_AREA_CREATE", kPickFirst, AreaCreateCommand},
    {kCommandGroup, L"KX_AIN_REPORT_AREA_PROCOFAREA", kPickFirst, AreaInformationCommand},
    {kCommandGroup, L"KX_AIN_REPORT_REPORT", kPickFirst, ReportCommand},
    {kCommandGroup, L"KX_AIN_REPORT_AUTOAREA", kPickFirst, AutoAreaCommand},
    {kCommandGroup, L"KX_AIN_REPORT_AUTOAREA_GO", kPickFirst, AutoAreaGoCommand},
};

}  // namespace

// The span refers to an array that lives as long as the module, so nothing is copied, and its
// length follows the number of rows.
std::span<const CommandRow> CommandRows()
{
    return kRows;
}

}  // namespace kxreport
