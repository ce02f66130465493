// OPEN, NEW, SAVE, QSAVE, SAVEAS and CLOSE. File names come from the file dialog when FILEDIA is
// 1 (answered from the input queue) and are typed at a prompt when it is 0. With SDI 1 a new
// drawing replaces the current one: the old document closes when the command has returned to
// the prompt (a document cannot close under its own running command).
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document_manager.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <algorithm>

namespace host::commands {

namespace {

constexpr wchar_t kDrawingFilter[] = L"Drawing (*.dwg;*.dxf)|*.dwg;*.dxf||";

// A file name from the dialog or the prompt; nullopt when none was given (a cancelled dialog
// or an Esc marks the command cancelled). proposed answers Enter at the prompt.
std::optional<std::wstring> AskFileName(bool save, const std::wstring& prompt,
                                        const std::wstring& title, const std::wstring& proposed)
{
    if (GetVarInt(L"FILEDIA") == 1) {
        FileDialogSpec spec;
        spec.save = save;
        spec.title = title;
        spec.file = proposed;
        spec.extension = L"dwg";
        spec.filter = kDrawingFilter;
        spec.mustExist = !save;
        spec.overwritePrompt = save;
        auto chosen = RunFileDialog(spec);
        if (!chosen || chosen->empty()) {
            MarkCommandCancelled();
            return std::nullopt;
        }
        return chosen->front();
    }
    PromptOptions options;
    options.prompt = prompt;
    options.allowSpaces = true;
    auto typed = PromptString(options);
    if (Ended(typed.status))
        return std::nullopt;
    std::wstring name = Trim(typed.value);
    if (name.size() >= 2 && name.front() == L'"' && name.back() == L'"')
        name = name.substr(1, name.size() - 2);
    if (name.empty())
        name = proposed;
    if (name.empty())
        return std::nullopt;
    return name;
}

// With SDI 1 the drawing that was current when the command started gives way to the new one:
// it is brought back, closed (asking to save changes) and the new one made current again, at
// the prompt.
void ReplaceWhenIdle(Document* old, Document& replacement)
{
    if (old == nullptr || GetVarInt(L"SDI") != 1)
        return;
    const auto all = DocumentManager::Get().All();
    const auto at = std::find(all.begin(), all.end(), old);
    if (at == all.end())
        return;
    DocumentAction bringBack{DocumentVerb::Activate};
    bringBack.index = static_cast<int>(at - all.begin()) + 1;
    DocumentAction close{DocumentVerb::Close};
    DocumentAction activate{DocumentVerb::Activate};
    activate.path = replacement.FileName().empty() ? replacement.Title() : replacement.FileName();
    PushInputFront({bringBack, close, activate});
}

void RunOpen()
{
    Document* old = DocumentManager::Get().Current();
    auto name = AskFileName(false, L"Drawing to open: ", L"Open a drawing", {});
    if (!name)
        return;
    auto opened = DocumentManager::Get().Open(NormalizePath(*name));
    if (!opened) {
        Print(opened.error().message);
        MarkCommandFailed();
        return;
    }
    ReplaceWhenIdle(old, **opened);
}

void RunNew()
{
    Document* old = DocumentManager::Get().Current();
    std::filesystem::path templatePath;
    if (GetVarInt(L"FILEDIA") == 1) {
        auto name = AskFileName(false, {}, L"Template for the new drawing", {});
        if (!name)
            return;
        templatePath = NormalizePath(*name);
    } else {
        PromptOptions options;
        options.prompt = L"Template drawing (. for none) <.>: ";
        options.allowSpaces = true;
        auto typed = PromptString(options);
        if (Ended(typed.status))
            return;
        const std::wstring name = Trim(typed.value);
        if (!name.empty() && name != L".")
            templatePath = NormalizePath(name);
    }
    auto made = DocumentManager::Get().New(templatePath);
    if (!made) {
        Print(made.error().message);
        MarkCommandFailed();
        return;
    }
    ReplaceWhenIdle(old, **made);
}

// A save that failed says why; a script running the command stops there, since what follows
// would read a file that was not written.
void FailSave(const std::wstring& what, const std::wstring& reason)
{
    Print(reason.empty() ? what + L"." : what + L": " + reason);
    FailCommandWithProblem(reason.empty() ? what : what + L": " + reason);
}

// Where a name given to SAVEAS is written: a bare file name goes beside the open drawing, as a
// user working on a drawing expects; a new drawing's, or a name with a folder, is taken as given
// (a relative one from the working folder).
std::filesystem::path SaveTarget(const Document& doc, const std::wstring& name)
{
    const PathParts parts = SplitPath(name);
    if (!parts.drive.empty() || !parts.folder.empty() || doc.FileName().empty())
        return NormalizePath(name);
    const std::filesystem::path folder = NormalizePath(doc.FileName()).parent_path();
    return folder.empty() ? NormalizePath(name) : NormalizePath(PathToText(folder / ToPath(name)));
}

void SaveAs(Document& doc)
{
    const std::wstring proposed = doc.FileName().empty() ? doc.Title() : doc.FileName();
    auto name = AskFileName(true, Format(L"Save as <%s>: ", proposed), L"Save Drawing As",
                            proposed);
    if (!name)
        return;
    if (auto saved = DocumentManager::Get().SaveAs(doc, SaveTarget(doc, *name)); !saved)
        FailSave(Format(L"The drawing could not be saved as %s", *name), saved.error().message);
}

Document* CurrentOrFail()
{
    Document* doc = DocumentManager::Get().Current();
    if (doc == nullptr) {
        Print(L"No drawing is open.");
        MarkCommandFailed();
    }
    return doc;
}

void RunSaveAs()
{
    if (Document* doc = CurrentOrFail())
        SaveAs(*doc);
}

// A named drawing is saved to its file; an unnamed one is asked a name.
void RunSave()
{
    Document* doc = CurrentOrFail();
    if (doc == nullptr)
        return;
    if (doc->FileName().empty()) {
        SaveAs(*doc);
        return;
    }
    if (auto saved = DocumentManager::Get().Save(*doc); !saved)
        FailSave(Format(L"The drawing could not be saved to %s", doc->FileName()),
                 saved.error().message);
}

// The document closes at the prompt, once this command has returned.
void RunClose()
{
    if (CurrentOrFail() != nullptr)
        PushInputFront({DocumentAction{DocumentVerb::Close}});
}

}  // namespace

void AddFileCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"OPEN", CommandFlags::Session, RunOpen);
    AddHostCommand(stack, L"NEW", CommandFlags::Session, RunNew);
    AddHostCommand(stack, L"SAVE", CommandFlags::Modal, RunSave);
    AddHostCommand(stack, L"QSAVE", CommandFlags::Modal, RunSave);
    AddHostCommand(stack, L"SAVEAS", CommandFlags::Modal, RunSaveAs);
    AddHostCommand(stack, L"CLOSE", CommandFlags::Modal, RunClose);
}

}  // namespace host::commands
