// The plug-in's shell inside the host: context menus, reactors, the side database, the attribute
// parameter rows and the double-click message filter, created after the commands are registered
// and removed when the plug-in unloads; and what happens when a drawing loads or closes.
#pragma once

#include "tarvo/common/shell_switches.h"

#include "host/base/text.h"

#include <memory>
#include <vector>

namespace host {
class Database;
class Document;
struct Message;
}  // namespace host

class CKXContextMenu;
class CKXDefaultMenu;
class CKXEditorReactor;
class CKXDocReactor;
class CKXDatabaseReactor;
class CKXEntityReactor;
class CBReplaceReactor;
class CKXDbDoubleClickEdit;

namespace tarvo {

// The objects the shell holds from its set-up to the unload; main thread only.
struct ShellObjects {
    void* appId = nullptr;
    std::unique_ptr<CKXContextMenu> objectMenu;
    std::vector<std::unique_ptr<CKXDefaultMenu>> defaultMenus;
    std::unique_ptr<CKXEditorReactor> editorReactor;
    std::unique_ptr<CKXDocReactor> docReactor;
    std::unique_ptr<CKXEntityReactor> entityReactor;
    std::unique_ptr<CBReplaceReactor> replaceReactor;
    std::vector<host::StringList> attributeParameterRows;
    std::unique_ptr<CKXDatabaseReactor> databaseReactor;
    std::unique_ptr<CKXDbDoubleClickEdit> filterDoubleClick;  // for the message filter
    std::shared_ptr<CKXDbDoubleClickEdit> dimensionDoubleClick;
    bool messageFilterInstalled = false;
};

ShellObjects& Shell();

// The shell set-up after the command registration, with its progress lines "loadTessal 0..." to
// "loadTessal 6...". Nothing here can refuse the load.
void SetUpShell(void* appId);
// The unload: prints the farewell text and removes and deletes what the shell set up.
void UnloadPlugIn();
// The unload without its farewell line.
void ShutDownShell();
// Removes the double-click message filter from the host's window-message filters.
void RemoveDoubleClickFilter();

// The double-click message filter installed by the shell; true when it takes the message, so
// that the host's own double-click editing does not see it.
bool DoubleClickMessageFilter(const host::Message& message);

}  // namespace tarvo
