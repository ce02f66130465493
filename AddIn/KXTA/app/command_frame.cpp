/*
 * Runs a command body under a write lock and inside one undo group, and can refuse to start while
 * a referenced drawing is open. The refusal compares two lists, the reference paths of the current
 * drawing and the file names of the open documents, and shows its message at the first match.
 */
#include "AddIn/KXTA/app/command_frame.h"

#include "AddIn/KXTA/app/strings.h"

#include "host/db/xref_graph.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

namespace kxta {

void RunInCommandFrame(bool checkXref, const std::function<void()>& body)
{
    // Checked before anything else, so a refusal leaves neither a lock nor an open undo group
    // behind.
    if (checkXref && KxTa_IsXrefOpen())
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // Held until the function returns, so the tokens that open and close the undo group also run
    // under the lock.
    const host::DocumentLock lock(*doc, host::LockMode::Write);
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    // The group is closed after the body, so a body that stops early by returning still ends up
    // inside one undo step.
    body();
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
}

int KxTa_ListXrefPaths(std::vector<std::wstring>& paths)
{
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return -1;
    const auto graph = host::XrefGraph(doc->GetDatabase());
    if (!graph)
        return -1;
    // Counts what this call appends: a graph of three nodes gives 2, whatever the list held
    // before.
    int count = 0;
    for (std::size_t i = 1; i < graph->size(); ++i) {  // node 0 is the drawing itself
        paths.push_back((*graph)[i].path);
        ++count;
    }
    return count;
}

bool KxTa_ListOpenDrawings(std::vector<std::wstring>& files)
{
    for (const host::Document* doc : host::DocumentManager::Get().All())
        files.push_back(doc->FileName());
    return !files.empty();
}

bool KxTa_IsXrefOpen()
{
    std::vector<std::wstring> references;
    // No references (0) and an unreadable graph or no document (-1) are treated alike: the command
    // may go on.
    if (KxTa_ListXrefPaths(references) <= 0)
        return false;
    std::vector<std::wstring> open;
    (void)KxTa_ListOpenDrawings(open);
    for (const std::wstring& reference : references) {
        for (const std::wstring& file : open) {
            if (reference == file) {  // exact: another spelling of the path passes
                (void)host::ShowMessageBox(host::MainWindow(), LoadText(res::kXrefOpen),
                                           LoadText(res::kModuleName), host::MessageBoxButtons::Ok,
                                           host::MessageBoxIcon::Error);
                return true;
            }
        }
    }
    return false;
}

}  // namespace kxta
