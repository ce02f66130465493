// The reactors and double-click objects the shell creates, in the state they start in: the
// editor reactor with its watched command lists, the document, database and entity reactors,
// the replace reactor and the double-click editing objects. What they do when the host calls
// them grows with the plug-in; here they are created, registered and removed.
#pragma once

#include "tarvo/common/entity_reactor_data.h"

#include "kxcomn/data/route/replace_reactors.h"

#include "host/base/text.h"
#include "host/db/reactors.h"
#include "host/editor/document_manager.h"
#include "host/editor/double_click.h"
#include "host/editor/editor_reactors.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// Watches the host's commands: which one runs, the program objects the database reactor collects
// while it runs, and their repair when it ends (editor_reactor.cpp); the clean-up before a save
// and the history file after it; the annotation scale followed when CANNOSCALE changes.
class CKXEditorReactor : public host::EditorReactor {
public:
    CKXEditorReactor();
    ~CKXEditorReactor() override;
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnCommandFailed(std::wstring_view globalName) override;
    void OnSysVarChanged(std::wstring_view name, bool success) override;
    // Elevations are brought up to date before a drawing is written; SAVE, SAVEAS and QSAVE
    // also erase the unreferenced temporary element blocks.
    void OnBeginSave(host::Database& db, std::wstring_view path) override;
    // The history list is written beside the saved drawing (SAVE, SAVEAS, QSAVE only).
    void OnSaveComplete(host::Database& db, std::wstring_view path) override;
    // The history list of the opened drawing is read.
    void OnEndDwgOpen(std::wstring_view path) override;

    // The running command's global name without its leading characters outside "0" to "z"
    // (prefixes such as "'" and "-"); empty between commands.
    const std::wstring& CommandName() const { return m_commandName; }
    void ClearCommandName();
    // Takes name as the running command's, as the set-up does for the palettes it opens.
    void SetCommandName(std::wstring name);
    // Whether the host's IFC import command is running.
    bool IsIfcImportRunning() const { return m_ifcImportRunning; }
    const std::wstring& LastPluginCommand() const { return m_lastPluginCommand; }
    int SaveInProgress() const { return m_saveInProgress; }

    // Appends id unless it is there.
    static void AppendOnce(host::ObjectIdList& list, host::ObjectId id);
    // Appends the text to annotatedObjects unless it is there, looked up in a set: a command
    // that writes thousands of tags (a sleeve check over a drawing pasted over itself) took
    // time growing with the square of their count searching the list.
    void NoteAnnotated(host::ObjectId id);

    host::StringList copyLikeCommands;
    host::StringList shapeEditCommands;
    bool enabled = false;

    // Filled by the database reactor while a command runs; see editor_reactor.cpp.
    host::ObjectIdList copiedBlocks;      // program blocks appended by a copy-like command
    host::ObjectIdList erasedWiring;      // wiring parts erased by ERASE
    host::ObjectIdList mirroredParts;     // program blocks mirrored or turned, once each
    host::ObjectIdList wiringLinkCopies;  // copies whose KX_KKWIRING data must go
    host::ObjectIdList evenConnectDucts;  // erased duct pieces whose even connection is redone
    host::ObjectIdList annotatedObjects;  // "_KX_" texts appended or changed, once each
    host::ObjectIdList supportGroups;     // groups of erased duct supports, once each
    host::ObjectIdList phnErasedParts;    // erased parts with $PHN "1", once each
    host::ObjectIdList editedParts;       // plan parts a host edit changed (host_edit_model3d.h)

private:
    // The command end; cancelled runs it for a cancelled copy, whose blocks still need their
    // own definitions.
    void EndCommand(std::wstring_view globalName);
    void ApplyAnnotationScales();
    void ForgetNameUnlessNested();

    std::wstring m_commandName;
    std::wstring m_lastPluginCommand;
    std::unordered_set<host::ObjectId> m_annotated;  // what annotatedObjects holds
    int m_saveInProgress = 0;
    bool m_ifcImportRunning = false;
};

// Watches the document manager: documents made current, activated and destroyed, and a drag
// handed over from one document to another (document_activation.cpp).
class CKXDocReactor : public host::DocumentManagerReactor {
public:
    CKXDocReactor();
    ~CKXDocReactor() override;
    void OnBecameCurrent(host::Document& doc) override;
    void OnToBeDestroyed(host::Document& doc) override;
    void OnToBeDeactivated(host::Document& doc) override;
    void OnActivated(host::Document& doc) override;

    host::Document* dragDocument = nullptr;   // where the drag ran when another was activated
    host::Document* otherDocument = nullptr;  // the document activated during that drag
    // 0 idle; 1 the drag's document lost the activation; 2 back in the drag's document; 3 on to
    // the other document; 4 the drag's document must be reactivated.
    int switchState = 0;
    std::wstring pendingCommand;  // restarted in the other document, with a trailing blank
    bool wasDragging = false;     // the host was dragging when the last document was deactivated
};

// Attached to the working database of every loaded drawing; collects program objects during host
// commands.
class CKXDatabaseReactor : public host::DatabaseReactor {
public:
    CKXDatabaseReactor();
    ~CKXDatabaseReactor() override;
    // Each keeps the selection data of the object's drawing in step first.
    void OnObjectAppended(const host::Database& db, const host::DbObject& object) override;
    void OnObjectModified(const host::Database& db, const host::DbObject& object) override;
    void OnObjectErased(const host::Database& db, const host::DbObject& object,
                        bool erased) override;
    // Set by the add-in export that erases all wiring at once.
    bool wiringEraseAll = false;
};

// Attached object by object to program objects, each with callbacks (see entity_reactor_data.h);
// tells an object's callbacks what the host reports about it, and lets them write their pending
// values when a command ends.
class CKXEntityReactor : public host::ObjectReactor {
public:
    CKXEntityReactor();
    // Removes itself from every object it is attached to that still exists.
    ~CKXEntityReactor() override;

    void OnErased(const host::DbObject& object, bool erasing) override;
    void OnModified(const host::DbObject& object) override;
    void OnModifiedXData(const host::DbObject& object) override;
    void OnClosed(host::ObjectId id) override;
    void OnModifiedGraphics(const host::DbObject& object) override;

    // Calls the callbacks of the object's entry with the event, when the switch is on and the
    // object carries KX_ATTR data; the switch is off while they run, so a callback that changes
    // its object is not told about its own change. object may be null: id names it then.
    void Dispatch(int event, const host::DbObject* object, int flag, host::ObjectId id);
    // Lets every callback with a pending value (a non-empty slot) write it: event -1 with the id
    // of the entry's object in the working database. Entries of other databases and entries
    // whose handle names no live object there are skipped. Runs whatever the switch says.
    void RunPendingWork();

    // The entry of the handle in the database; null when there is none.
    KxReactorData* FindEntry(std::wstring_view handle, const host::Database* database);
    // Notes that the reactor is among the object's reactors (the host keeps it once).
    void NoteAttached(host::ObjectId id);
    bool IsAttached(host::ObjectId id) const;

    std::vector<KxReactorData> entries;  // in the order objects were first registered
    bool enabled = true;

private:
    std::vector<host::ObjectId> m_attached;  // sorted
};

// Hears the route rules replace route lines, and carries a replaced piece's annotations, derived
// attributes (S225, S390) and S390 watch over to the pieces that now stand for it.
class CBReplaceReactor : public CReplaceReactor {
public:
    CBReplaceReactor();
    ~CBReplaceReactor() override;
    void terminated(host::ObjectId line, host::ObjectIdList replacements) override;
};

// Double-click editing of program objects; one serves the double-click message filter, another
// the dimension class.
class CKXDbDoubleClickEdit : public host::DoubleClickHandler {
public:
    CKXDbDoubleClickEdit();
    ~CKXDbDoubleClickEdit() override;
    // The dispatch (double_click_edit.cpp): opens the palette and command that fit the object.
    void StartEdit(host::Entity& entity, const host::Point3d& pick) override;
    void FinishEdit() override;

    // The dimensions' handler this one replaced; it edits the dimensions that measure no route
    // piece. Null for the filter's instance.
    std::shared_ptr<host::DoubleClickHandler> previousDimensionEdit;
};
