// The tab switch LAYOUT_CONTROL (what a click on a layout tab runs, so editor reactors see the
// switch as a command; a layout opens in its paper space), MSPACE and PSPACE between a floating
// viewport's model space and the layout's paper space.
#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/layout_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/prompts.h"

namespace host::commands {

namespace {

constexpr wchar_t kModelTabRefusal[] = L"** Command not allowed in Model Tab **";

void RunLayoutControl()
{
    PromptOptions options;
    options.prompt = L"Enter layout name: ";
    options.allowSpaces = true;
    const auto answer = PromptString(options);
    if (Ended(answer.status) || answer.value.empty())
        return;
    const Status s = SetCurrentLayout(answer.value);
    if (s == Status::KeyNotFound)
        Print(Format(L"Layout \"%s\" not found.", answer.value));
    else if (s == Status::Ok)
        (void)EnterPaperSpace();  // a layout opens on its sheet; on the model tab nothing
}

void RunModelSpace()
{
    const Status s = EnterFloatingModelSpace();
    if (s == Status::NotApplicable)
        Print(kModelTabRefusal);
    else if (s == Status::KeyNotFound)
        Print(L"There are no active model space viewports.");
}

void RunPaperSpace()
{
    if (EnterPaperSpace() == Status::NotApplicable)
        Print(kModelTabRefusal);
}

}  // namespace

void AddLayoutCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"LAYOUT_CONTROL", CommandFlags::Modal, RunLayoutControl);
    AddHostCommand(stack, L"MSPACE", CommandFlags::Modal, RunModelSpace);
    AddHostCommand(stack, L"PSPACE", CommandFlags::Modal, RunPaperSpace);
}

}  // namespace host::commands
