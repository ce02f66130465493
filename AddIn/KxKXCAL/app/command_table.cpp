/*
 * Ties each KX_CAL_ command name to the function that runs it and adds the commands to, or takes
 * them from, the host. The table is built at compile time, and registration, removal and the view
 * given to other code all use that one array, so a command is added or dropped by editing a single
 * row. Registration goes one row at a time, while removal hands over the whole table.
 */
#include "AddIn/KxKXCAL/app/command_table.h"

#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_check.h"
#include "AddIn/KxKXCAL/commands/area_layers.h"
#include "AddIn/KxKXCAL/commands/direct_runs.h"
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"
#include "AddIn/KxKXCAL/commands/pipe_calculator.h"

#include <source_location>

namespace kxcal {

namespace {

using host::CommandFlags;
// Flags 3: transparent and using the pick set.
constexpr CommandFlags kUser = CommandFlags::Transparent | CommandFlags::UsePickSet;
// The add-in's internal commands: the same, and not kept in the command history.
constexpr CommandFlags kInternal = kUser | CommandFlags::NoHistory;


// A row of the group; the default argument takes the line of the row that calls it.
constexpr CommandRow Row(const wchar_t* name, CommandFlags flags, void (*run)(), const char* owner,
                         std::source_location at = std::source_location::current())
{
    // The default argument is evaluated where Row is called, so the number is that of the table
    // row. Calling current() in this body would give every row the same line.
    return {kCommandGroup, name, flags, run, owner, at.line()};
}

// The array order is the registration order. A null owner marks a row with a real body; commands
// that the add-in sends itself take kInternal, which keeps them out of the history.
constexpr CommandRow kRows[] = {
    Row(L"KX_CAL_KYUUSUI", kUser, RunWaterSupply, nullptr),
    Row(L"KX_CAL_HAISUI", kUser, RunDrainage, nullptr),
    Row(L"KX_CAL_CADDAKUCHURETA", kUser, RunDuctCalculator, nullptr),
    Row(L"KX_CAL_CADHAIKANCAL", kUser, RunPipeCalculator, nullptr),
    Row(L"KX_CAL_BUILMULTI", kUser, RunBuildingMultiCommand, nullptr),
    Row(L"KX_CAL_KANKI", kUser, RunVentilationWithAreaLayers, nullptr),
    Row(L"KX_CAL_CAPACHECK", kUser, RunCapacityCheckCommand, nullptr),
    Row(L"KX_CAL_REMOVECAPA", kUser, RunRemoveCapacityCommand, nullptr),
    Row(L"KX_CAL_LAYERON", kUser, RunLayersOn, nullptr),
    Row(L"KX_CAL_LAYEROFF", kUser, RunLayersOff, nullptr),
    Row(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG", kInternal, ShowDuctCalculatorDialog, nullptr),
    Row(L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE", kInternal, EndDuctCalculatorDialogPre, nullptr),
    Row(L"KX_CAL_CADDAKUCHURETA_ENDDIALOG", kInternal, EndDuctCalculatorDialog, nullptr),
    Row(L"KX_CAL_KYUUSUI_SHOWDIALOG", kInternal, ShowWaterSupplyDialog, nullptr),
    Row(L"KX_CAL_KYUUSUI_ENDDIALOG", kInternal, EndWaterSupplyDialog, nullptr),
    Row(L"KX_CAL_HAISUI_SHOWDIALOG", kInternal, ShowDrainageDialog, nullptr),
    Row(L"KX_CAL_HAISUI_ENDDIALOG", kInternal, EndDrainageDialog, nullptr),
    Row(L"KX_CAL_CADDAKUCHURETA_DIRECT", kInternal, RunDuctCalculatorDirect, nullptr),
    Row(L"KX_CAL_KYUUSUI_DIRECT", kInternal, RunWaterSupplyDirect, nullptr),
    Row(L"KX_CAL_HAISUI_DIRECT", kInternal, RunDrainageDirect, nullptr),
    Row(L"KX_CAL_BUILMULTI_DIRECT", kInternal, RunBuildingMultiDirect, nullptr),
    Row(L"KX_CAL_CADHAIKANCAL_DIRECT", kInternal, RunPipeCalculatorDirect, nullptr),
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    // The span views a constant with static storage, so it stays valid after the call.
    return kRows;
}

int RegisterCommands()
{
    // Row by row, so that a name the host refuses leaves the rows after it registered.
    int added = 0;
    for (const CommandRow& row : kRows)
        if (kxaddin::AddCommandRows({&row, 1}))
            ++added;
    // Equal to CommandRows().size() when the host accepted every name; a smaller number does not
    // tell which one was refused.
    return added;
}

void UnregisterCommands()
{
    // Takes the full table, including rows that may have been refused at registration.
    kxaddin::RemoveCommandRows(kRows);
}

}  // namespace kxcal
