#include "AddIn/KXUserParts/app/command_table.h"

#include "AddIn/KXUserParts/wizard/active_wizard.h"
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

constexpr const char kWizardOwner[] = "Registration wizard and individual registration";
constexpr const char kBatchOwner[] = "Batch registration of maker parts";

constexpr PendingCommand kPending[] = {
    {"KX_USERPARTS", kWizardOwner, std::source_location::current().line()},
    {"KX_JOBUSER", kWizardOwner, std::source_location::current().line()},
    {"KX_USERPARTSE", kWizardOwner, std::source_location::current().line()},
    {"KX_USERPARTSR", kWizardOwner, std::source_location::current().line()},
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

// The point-element step again, on the wizard "KX_USERPARTS" made (nothing without one).
void ContinuePointStep()
{
    (void)ContinueAtPointStep();
}

constexpr CommandRow kCommands[] = {
    {L"KX_USERPARTS", Pending<0>},          {L"KX_JOBUSER", Pending<1>},
    {L"KX_USERPARTSE", Pending<2>},         {L"KX_USERPARTSR", Pending<3>},
    {L"KX_USERPARTSR2", ContinuePointStep}, {L"KX_JOBMAKER", Pending<4>},
    {L"KX_JOBMAKER03", Pending<5>},         {L"KX_JOBMAKER04", Pending<6>},
    {L"KX_JOBMAKER05", Pending<7>},         {L"KX_JOBMAKER06", Pending<8>},
    {L"KX_JOBMAKER07", Pending<9>},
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
