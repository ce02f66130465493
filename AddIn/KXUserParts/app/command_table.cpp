#include "AddIn/KXUserParts/app/command_table.h"

#include "AddIn/KXUserParts/wizard/wizard_commands.h"

#include "host/editor/command_stack.h"

namespace kxup {

namespace {

constexpr CommandRow kCommands[] = {
    {L"KX_USERPARTS", OpenWizardCommand},
    {L"KX_JOBUSER", StartIndividualJobCommand},
    {L"KX_USERPARTSE", AttributesConfirmedCommand},
    {L"KX_USERPARTSR", AttributesBackCommand},
    {L"KX_USERPARTSR2", PointsAgainCommand},
    {L"KX_JOBMAKER", MakerJobCommand<0>},
    {L"KX_JOBMAKER03", MakerJobCommand<3>},
    {L"KX_JOBMAKER04", MakerJobCommand<4>},
    {L"KX_JOBMAKER05", MakerJobCommand<5>},
    {L"KX_JOBMAKER06", MakerJobCommand<6>},
    {L"KX_JOBMAKER07", MakerJobCommand<7>},
};

}  // namespace

std::span<const CommandRow> CommandRows()
{
    return kCommands;
}

bool RegisterCommands()
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const CommandRow& row : kCommands)
        if (commands.Add(kCommandGroup, row.name, row.name, host::CommandFlags::Modal, row.run) !=
            host::Status::Ok)
            return false;
    return true;
}

void UnregisterCommands()
{
    (void)host::CommandStack::Get().RemoveGroup(kCommandGroup);
}

std::vector<std::string> StandInListing()
{
    return {};  // every command has its body
}

}  // namespace kxup
