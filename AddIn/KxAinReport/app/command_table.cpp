#include "AddIn/KxAinReport/app/command_table.h"

#include "AddIn/KxAinReport/app/later_commands.h"
#include "AddIn/KxAinReport/area/area_commands.h"
#include "AddIn/KxAinReport/area/auto_area_commands.h"
#include "AddIn/KxAinReport/check/check_commands.h"
#include "AddIn/KxAinReport/takeoff/takeoff_run.h"

#include "host/editor/command_stack.h"

namespace kxreport {

namespace {

constexpr CommandRow kRows[] = {
    {L"KX_AIN_REPORT_PARTSCHECK", PartsCheckCommand},
    {L"KX_AIN_REPORT_INFOCHECK", InfoCheckCommand},
    {L"KX_AIN_REPORT_AREA", AreaDialogCommand},
    {L"KX_AIN_REPORT_AREA_CREATE", AreaCreateCommand},
    {L"KX_AIN_REPORT_AREA_PROCOFAREA", AreaInformationCommand},
    {L"KX_AIN_REPORT_REPORT", ReportCommand},
    {L"KX_AIN_REPORT_AUTOAREA", AutoAreaCommand},
    {L"KX_AIN_REPORT_AUTOAREA_GO", AutoAreaGoCommand},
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
        if (commands.Add(kCommandGroup, row.globalName, row.globalName,
                         host::CommandFlags::UsePickSet, row.run) != host::Status::Ok)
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

}  // namespace kxreport
