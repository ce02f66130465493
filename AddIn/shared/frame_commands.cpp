#include "AddIn/shared/frame_commands.h"

#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "hostutil/stand_in_line.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <functional>

namespace kxaddin {

namespace {

// A row whose body is built later says so, by its dialog's caption when it has one, and does
// nothing else.
void StandIn(const FrameCommand& row)
{
    const std::wstring name = row.name;
    if (row.captionId == 0) {
        host::PrintF(L"\n%s is not available yet\n", name);
        return;
    }
    host::PrintF(L"\n%s (%s) is not available yet\n", FrameText(row.captionId), name);
}

// The add-ins that refuse to load without Tarvo.arx refuse each command once it has unloaded,
// rather than call into a module that is gone.
std::function<void()> GuardedBody(const AddInPolicy& policy, const FrameCommand& row)
{
    std::function<void()> body = row.run != nullptr
                                     ? std::function<void()>(row.run)
                                     : std::function<void()>([&row] { StandIn(row); });
    if (policy.binding != MainBinding::Required)
        return body;
    return [body = std::move(body), name = row.name] {
        if (!MainPlugIn()) {
            host::PrintF(L"\n%s: %s is not loaded.\n", std::wstring(name),
                         std::wstring(kMainModule));
            return;
        }
        body();
    };
}

}  // namespace

bool RegisterCommands(const AddInPolicy& policy)
{
    host::CommandStack& commands = host::CommandStack::Get();
    for (const FrameCommand& row : policy.commands) {
        if (row.wanted != nullptr && !row.wanted())
            continue;
        const wchar_t* localName = row.localName != nullptr ? row.localName : row.name;
        if (commands.Add(row.group, row.name, localName, HostFlagsOf(row.flagWord) | row.hostFlags,
                         GuardedBody(policy, row)) != host::Status::Ok)
            return false;
    }
    return true;
}

void UnregisterCommands(const AddInPolicy& policy)
{
    // Row by row: a group another module registers into too keeps that module's commands.
    host::CommandStack& commands = host::CommandStack::Get();
    for (const FrameCommand& row : policy.commands)
        (void)commands.Remove(row.group, row.name);  // a row left out at the load: KeyNotFound
}

std::vector<std::string> StandInLines(const AddInPolicy& policy)
{
    std::vector<std::string> lines;
    for (const FrameCommand& row : policy.commands)
        if (row.run == nullptr)
            lines.push_back(hostutil::StandInLine("command", host::ToUtf8(row.name),
                                                  policy.commandFile, row.owner));
    for (const FrameStandIn& part : policy.standIns)
        lines.push_back(hostutil::StandInLine(part.kind, part.name, part.file, part.owner));
    return lines;
}

}  // namespace kxaddin
