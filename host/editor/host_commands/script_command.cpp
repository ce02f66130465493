// SCRIPT: runs a command script, a text file whose words are typed at the command line as they
// stand. A blank or a line break ends a word, a second one in a row is an Enter, "a b" in quotes
// is one word, as with text sent to the command line. The file name is asked on the command line
// (one answer, blanks included), so a caller hands it over as a single token and never as part of
// a command text.
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/ui/input_queue.h"

namespace host::commands {

namespace {

// The file's input events line by line, each line named as its source, so that a problem in the
// script names the script's line.
std::vector<std::pair<SourceLine, std::vector<InputEvent>>> ScriptLines(
    const std::wstring& fileName, std::wstring text)
{
    ReplaceAll(text, L"\r\n", L"\n");
    StringList lines = Split(text, L"\n");
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();  // the break that ends the last line starts no line of its own
    std::vector<std::pair<SourceLine, std::vector<InputEvent>>> result;
    for (std::size_t i = 0; i < lines.size(); ++i)
        result.emplace_back(SourceLine{fileName, static_cast<int>(i) + 1},
                            SplitSentText(lines[i] + L"\n"));
    return result;
}

void RunScript()
{
    const auto found = AskExistingFile(L"Script file: ", L"Script file");
    if (!found)
        return;
    auto text = ReadTextFile(*found);
    if (!text) {
        Print(Format(L"Cannot read the script: %s", text.error().message));
        MarkCommandFailed();
        return;
    }
    // Queued at the front, after this command returns; last line first so they end in order.
    auto lines = ScriptLines(PathToText(found->filename()), std::move(text->text));
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        InputQueue::Get().PushFront(std::move(it->second), it->first);
}

}  // namespace

void AddScriptCommand(CommandStack& stack)
{
    AddHostCommand(stack, L"SCRIPT", CommandFlags::Transparent, RunScript);
}

}  // namespace host::commands
