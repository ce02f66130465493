// The reactors and double-click objects the shell creates, in the state they start in: the
// editor reactor with its watched command lists, the document, database and entity reactors,
// the replace reactor and the double-click editing objects. What they do when the host calls
// them grows with the plug-in; here they are created, registered and removed.
#pragma once

#include "kxcomn/data/route/replace_reactors.h"

#include "host/base/text.h"
#include "host/db/reactors.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/editor_reactors.h"

#include <string>

// Watches the host's commands: which one runs, and the lists of copy-like and shape-editing
// commands after which program objects are repaired.
class CKXEditorReactor : public host::EditorReactor {
public:
    CKXEditorReactor();
    ~CKXEditorReactor() override;
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnCommandFailed(std::wstring_view globalName) override;

    // The running command's global name; empty between commands.
    const std::wstring& CommandName() const { return m_commandName; }
    // Whether the host's IFC import command is running.
    bool IsIfcImportRunning() const;

    host::StringList copyLikeCommands;
    host::StringList shapeEditCommands;
    bool enabled = false;

private:
    std::wstring m_commandName;
};

// Watches the document manager: documents made current and destroyed.
class CKXDocReactor : public host::DocumentManagerReactor {
public:
    CKXDocReactor();
    ~CKXDocReactor() override;
    void OnBecameCurrent(host::Document& doc) override;
    void OnToBeDestroyed(host::Document& doc) override;
};

// Attached to the working database of every loaded drawing; collects program objects during host
// commands.
class CKXDatabaseReactor : public host::DatabaseReactor {
public:
    CKXDatabaseReactor();
    ~CKXDatabaseReactor() override;
    // Set by the add-in export that erases all wiring at once.
    bool wiringEraseAll = false;
};

// Attached object by object to program objects.
class CKXEntityReactor : public host::ObjectReactor {
public:
    CKXEntityReactor();
    ~CKXEntityReactor() override;
    bool enabled = true;
};

// Hears the route rules replace route lines.
class CBReplaceReactor : public CReplaceReactor {
public:
    CBReplaceReactor();
    ~CBReplaceReactor() override;
};

// Double-click editing of program objects; one serves the double-click message filter, another
// the dimension class.
class CKXDbDoubleClickEdit : public host::DoubleClickHandler {
public:
    CKXDbDoubleClickEdit();
    ~CKXDbDoubleClickEdit() override;
    void StartEdit(host::Entity& entity, const host::Point3d& pick) override;
    void FinishEdit() override;
};
