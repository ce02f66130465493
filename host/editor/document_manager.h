// The open documents: which is current and which is active, opening, creating, saving and
// closing drawings, document locks, and the reactors that hear about all of it.
#pragma once

#include "host/base/modules.h"
#include "host/base/result.h"
#include "host/editor/document.h"
#include "host/export.h"

#include <cassert>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Hears documents come, go, become current and change lock. Not owned by the manager.
class HOST_API DocumentManagerReactor {
public:
    virtual ~DocumentManagerReactor();
    // Before the new document is listed or current; its drawing is read already.
    virtual void OnCreateStarted(Document& doc);
    virtual void OnCreated(Document& doc);
    virtual void OnToBeDestroyed(Document& doc);
    virtual void OnBecameCurrent(Document& doc);
    virtual void OnToBeActivated(Document& doc);
    virtual void OnToBeDeactivated(Document& doc);
    virtual void OnActivated(Document& doc);
    virtual void OnActivationModified(bool enabled);
    virtual void OnLockModeChanged(Document& doc, LockMode oldMode, LockMode newMode,
                                   std::wstring_view globalCommand);
};

class HOST_API DocumentManager {
public:
    static DocumentManager& Get();
    DocumentManager(const DocumentManager&) = delete;
    DocumentManager& operator=(const DocumentManager&) = delete;
    ~DocumentManager();

    // The document commands and prompts work in; null when none is open.
    Document* Current() const;
    // The document whose window is in front; differs from Current only after
    // SetCurrent(doc, activate = false).
    Document* MdiActive() const;
    // The document that owns the database; null when none does.
    Document* Of(const Database& db) const;
    // In the order opened.
    std::vector<Document*> All() const;

    // Reads a drawing (host::dxf) into a new document that becomes current and active; the
    // reader's error (file, line, field) when it cannot be read. Editor reactors hear
    // OnEndDwgOpen, OnDxfInComplete and OnInitialDwgOpenComplete, in that order.
    Result<Document*> Open(const std::filesystem::path& path);
    // A new unnamed drawing from a template drawing, or the default drawing for an empty path;
    // editor reactors hear OnInitialDwgOpenComplete.
    Result<Document*> New(const std::filesystem::path& templatePath = {});
    // Adopts a database made elsewhere (the app's first drawing) as a new current document.
    Document* Adopt(Database db);

    // Saves to the document's own file (Refused for an unnamed drawing) or to path, atomically
    // (host::dxf); SaveAs names the document after path. Editor reactors hear OnBeginSave and
    // OnSaveComplete. Answers the bytes written, or the writer's error naming the path and the
    // reason ("a.dxf: read-only").
    Result<std::size_t> Save(Document& doc);
    Result<std::size_t> SaveAs(Document& doc, const std::filesystem::path& path);
    // A copy of the drawing as it stands written to path: the document keeps its name and its
    // modified flag, and no reactor hears of it.
    Result<std::size_t> SaveCopy(const Document& doc, const std::filesystem::path& path) const;
    // Closes the document. A modified drawing without discard asks "Save changes" (yes saves,
    // no discards, cancel keeps it open: Cancel). Refused while a command runs in it. The next
    // open document becomes current and active. A save that fails keeps it open with the
    // save's status, its message in reason when given.
    Status Close(Document& doc, bool discard = false, std::wstring* reason = nullptr);
    // Closes every document without saving; for shutting down.
    void CloseAll();

    // Brings the document to the front and makes it current. Refused while activation is
    // disabled (unless it is active already) or for a document not open here.
    Status Activate(Document& doc);
    // Makes the document current (its drawing becomes the working database); activate brings it to
    // the front too; lock takes a write lock.
    Status SetCurrent(Document& doc, bool activate = true, bool lock = false);
    Status DisableActivation();
    Status EnableActivation();
    bool IsActivationEnabled() const;

    // Locks for work from outside a command (palettes, timers). Locks nest; each Lock needs an
    // Unlock. Unlock without a lock: NotApplicable.
    Status Lock(Document& doc, LockMode mode = LockMode::Write,
                std::wstring_view globalCommand = {});
    Status Unlock(Document& doc);

    void AddReactor(DocumentManagerReactor* reactor);
    void RemoveReactor(DocumentManagerReactor* reactor);
    // Removes the reactors whose class the module defines (one about to be unloaded); how many.
    std::size_t RemoveReactorsOf(ModuleHandle module);

    // For the command loop: takes and gives back the automatic lock of a running command.
    void PushLock(Document& doc, LockMode mode, std::wstring_view globalCommand);
    void PopLock(Document& doc, std::wstring_view globalCommand);

private:
    DocumentManager();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Whether the database may be changed now: Ok when no document owns it or its document holds a
// writing lock (a command runs, or Lock was called); LockViolation otherwise.
HOST_API Status CheckWriteAccess(const Database& db);

// Locks a document for the scope; status() tells whether the lock was taken.
class HOST_API DocumentLock {
public:
    explicit DocumentLock(Document& doc, LockMode mode = LockMode::Write,
                          std::wstring_view globalCommand = {});
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;
    Status status() const { return m_status; }

private:
    Document& m_doc;
    Status m_status;
};

// Data kept per open document, created on first use and freed when the document closes.
template <class T>
class PerDocument {
public:
    PerDocument() : m_key(Document::NewSlotKey()) {}
    T& Get(Document& doc)
    {
        if (void* found = doc.FindSlot(m_key))
            return *static_cast<T*>(found);
        auto value = std::make_shared<T>();
        T& result = *value;
        doc.SetSlot(m_key, std::move(value));
        return result;
    }
    // For the current document; there must be one.
    T& Current()
    {
        Document* doc = DocumentManager::Get().Current();
        assert(doc != nullptr && "no current document");
        return Get(*doc);
    }

private:
    int m_key;
};

}  // namespace host
