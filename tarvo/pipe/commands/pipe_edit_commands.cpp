// The pipe edit commands of the command line.
#include "tarvo/pipe/commands/pipe_edit_commands.h"

#include "tarvo/pipe/common/route_part_picks.h"
#include "tarvo/pipe/edit/pipe_height_change.h"
#include "tarvo/pipe/edit/pipe_size_change.h"

#include "tarvo/common/resources.h"

#include "host/base/format.h"
#include "host/base/status.h"
#include "host/editor/prompts.h"

#include <optional>

namespace {

// Runs the two edit commands as a fixed dialogue: the number is asked for first, then the
// selection sets, and only then is the edit routine called. An early return at a required answer
// therefore leaves that routine uncalled.
std::optional<double> AskEditNumber(unsigned promptId)
{
    host::PromptOptions options;
    options.prompt = tarvo::LoadText(promptId);
    const host::Answer<double> answer = host::PromptReal(options);
    // Any status but Normal counts as no answer, so a number entered as 0 still reaches the
    // command.
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

int AskEditSet(unsigned promptId, host::ObjectIdList& ids)
{
    const std::wstring prompt = tarvo::LoadText(promptId);
    return PipeComn_SelectPartSet(prompt.c_str(), ids);
}

}  // namespace

void PipeComn_CmdHeightChange()
{
    const std::optional<double> height = AskEditNumber(tarvo::res::kHeightValuePrompt);
    if (!height)
        return;
    host::ObjectIdList located, parents, branches;
    // A -1 for the located set skips the parent prompt too, as || stops there.
    if (AskEditSet(tarvo::res::kLocateSetPrompt, located) == -1 ||
        AskEditSet(tarvo::res::kParentSetPrompt, parents) == -1)
        return;
    (void)AskEditSet(tarvo::res::kBranchSetPrompt, branches);  // an empty branch set is valid
    PipeComn_PipeHeightChange(*height, located, {}, &parents, &branches);
}

void PipeComn_CmdSizeChange()
{
    const std::optional<double> size = AskEditNumber(tarvo::res::kSizeValuePrompt);
    if (!size)
        return;
    host::ObjectIdList parents, branches;
    // Emptiness is tested as well because parents.front() is read below.
    if (AskEditSet(tarvo::res::kParentSetPrompt, parents) == -1 || parents.empty())
        return;
    (void)AskEditSet(tarvo::res::kBranchSetPrompt, branches);
    // Fifteen significant digits without trailing zeros: 50.0 becomes "50" and 0.1 stays "0.1".
    const std::wstring text = host::Format(L"%.*g", 15, *size);
    PipeComn_PipeSizeChange(text, {parents.front()}, {}, parents, branches, 1);
}
