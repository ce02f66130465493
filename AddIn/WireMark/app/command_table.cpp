/*
 * Holds the table that ties each command name to its function and enters it into the host's
 * command stack. Registration walks the table in order and stops at the first refusal, and removal
 * works on the whole group by name. A new command therefore needs only a new row.
 */
#include "AddIn/WireMark/app/command_table.h"

#include "AddIn/WireMark/commands/auto_update_command.h"
#include "AddIn/WireMark/commands/legend_commands.h"
#include "AddIn/WireMark/commands/note_edit_commands.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/palette/main_dialog.h"
#include "AddIn/WireMark/stamp/stamp_commands.h"
#include "AddIn/WireMark/stamp/stamp_palette.h"

#include "host/editor/command_line.h"

#include <functional>

namespace wiremark {

namespace {

// Transparent lets a command run while another is active, and UsePickSet hands it the objects
// selected beforehand. Every row is registered with both.
constexpr host::CommandFlags kTransparentPickSet =
    host::CommandFlags::Transparent | host::CommandFlags::UsePickSet;

// The two palette commands keep their names: the main plug-in's editor reactor knows them as
// single-window commands.
constexpr CommandRow kWireToolCommands[] = {
    {L"KX_WIRETOOL", L"WIRETOOL", nullptr, &WireToolCommand},
    {L"KX_WIRETOOL2", L"WIRETOOL2", nullptr, &WireTool2Command},
    {L"KXWT_WRITETEXT", L"KXWT_WRITETEXT", nullptr, &WriteTextCommand},
    {L"KXWT_DELETETEXT", L"KXWT_DELETETEXT", nullptr, &DeleteTextCommand},
    {L"KXWT_DELETEJOSU", L"KXWT_DELETEJOSU", nullptr, &DeleteMarkCommand},
    {L"KXWT_CHANGEPLUS", L"KXWT_CHANGEPLUS", nullptr, &StepUpCommand},
    {L"KXWT_CHANGEMINUS", L"KXWT_CHANGEMINUS", nullptr, &StepDownCommand},
    {L"KXWT_DRAWJOSU", L"KXWT_DRAWJOSU", nullptr, &DrawJosuCommand},
    {L"KXWT_JOSULOCATE", L"KXWT_JOSULOCATE", nullptr, &JosuLocateCommand},
    {L"KXWT_DRAWSIZE", L"KXWT_DRAWSIZE", nullptr, &DrawSizeCommand},
    {L"KXWT_DRAWNOTE", L"KXWT_DRAWNOTE", nullptr, &DrawNoteCommand},
    {L"KXWT_AUTOUPDATE", L"KXWT_AUTOUPDATE", nullptr, &AutoUpdateCommand},
    {L"KXWT_DELJOSU", L"KXWT_DELJOSU", nullptr, &DeleteJosuCommand},
    {L"KXWT_GETNOTE", L"KXWT_GETNOTE", nullptr, &GetNoteCommand},
    {L"KXWT_JOSUMOVE", L"KXWT_JOSUMOVE", nullptr, &JosuMoveCommand},
    {L"KXWT_CHANGESCALE", L"KXWT_CHANGESCALE", nullptr, &ChangeScaleCommand},
    {L"KXWT_CHANGESCALE2", L"KXWT_CHANGESCALE2", nullptr, &ChangeScale2Command},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    // The span points at a constant array with static lifetime, so callers may keep it.
    return kWireToolCommands;
}

std::wstring NotAvailableLine(const wchar_t* globalName)
{
    return std::wstring(globalName) + L" is not available yet";
}

bool RegisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kWireToolCommands) {
        std::function<void()> run = row.run;
        // A row with a null body gets one that prints its notice. The text is captured by value
        // because the command runs long after this loop has ended.
        if (!run)
            run = [line = NotAvailableLine(row.globalName)] { host::Print(L"\n" + line); };
        // On a failure the rows added earlier stay registered; UnregisterCommands clears them, as
        // they share the group.
        if (commands.Add(kCommandGroup, row.globalName, row.localName, kTransparentPickSet,
                         std::move(run)) != host::Status::Ok)
            return false;
    }
    return true;
}

void UnregisterCommands()
{
    (void)host::CommandStack::Get().RemoveGroup(kCommandGroup);
}

}  // namespace wiremark
