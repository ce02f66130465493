#include "AddIn/KXUserParts/app/command_table.h"

#include "AddIn/KXUserParts/wizard/wizard_commands.h"
#include "hostutil/stand_in_line.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"

#include <cstring>
#include <source_location>

namespace kxup {

namespace {

// A command whose body the add-in does not hold yet; until then it says so.
struct PendingCommand {
    const char* name;
    const char* owner;
    unsigned line;
};

constexpr const char kBatchOwner[] = "Batch registration of maker parts";

constexpr PendingCommand kPending[] = {
    {"KX_JOBMAKER", kBatchOwner, std::source_location::current().line()},
    {"KX_JOBMAKER03", kBatchOwner, std::source_location::current().line()},
    {"KX_JOBMAKER04", kBatchOwner, std::source_location::current().line()},
    {"KX_JOBMAKER05", kBatchOwner, std::source_location::current().line()},
    {"KX_JOBMAKER06", kBatchOwner, std::source_location::current().line()},
    {"KX_JOBMAKER07", kBatchOwner, std::source_location::current().line()},
};

template <std::size_t N>
void Pending()
{
    const char* name = kPending[N].name;
    host::PrintF(L"\n%s is not available yet.", std::wstring(name, name + std::strlen(name)));
}

constexpr CommandRow kCommands[] = {
    {L"KX_USERPARTS", OpenWizardCommand},
    {L"KX_JOBUSER", StartIndividualJobCommand},
    {L"KX_USERPARTSE", AttributesConfirmedCommand},
    {L"KX_USERPARTSR", AttributesBackCommand},
    {L"KX_USERPARTSR2", PointsAgainCommand},
    {L"KX_JOBMAKER", Pending<0>},
    {L"KX_JOBMAKER03", Pending<1>},         {L"KX_JOBMAKER04", Pending<2>},
    {L"KX_JOBMAKER05", Pending<3>},         {L"KX_JOBMAKER06", Pending<4>},
    {L"KX_JOBMAKER07", Pending<5>},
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
    std::vector<std::string> lines;
    for (const PendingCommand& pending : kPending)
        lines.push_back(hostutil::StandInLine(
            "command", pending.name,
            "AddIn/KXUserParts/app/command_table.cpp:" + std::to_string(pending.line),
            pending.owner));
    return lines;
}

}  // namespace kxup
