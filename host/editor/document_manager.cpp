// The document manager: the open documents, current and active ones, locks and reactors.
#include "host/editor/document_manager.h"

#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/db/write_access.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/view.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <algorithm>
#include <system_error>

namespace host {

namespace {

// A document is named by its full path: a command that moves the current folder later (a folder
// tree, a file dialog) must not make its name lead elsewhere.
std::filesystem::path FullPath(const std::filesystem::path& path)
{
    // Keeps the list of open documents and decides which is current, which is active and how each
    // is locked. Open and New build a database and pass it to Adopt, which makes the document,
    // lists it and activates it; Close undoes this and brings another document forward. Making a
    // document current also makes its drawing the working database. Locks form one stack across
    // all documents, and each document's recorded mode follows its innermost entry. Reactors are
    // told of the steps along the way, and the order of those calls matters, since handlers may
    // look at the manager's state.
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(path, ec);
    // If the path cannot be made absolute, the given one is used unchanged.
    return ec ? path : full;
}

}  // namespace

DocumentManagerReactor::~DocumentManagerReactor()
{
    // Unregistering here keeps Fire from calling a destroyed object; the manager itself is never
    // destroyed, so this works during exit as well.
    DocumentManager::Get().RemoveReactor(this);
}
void DocumentManagerReactor::OnCreateStarted(Document&) {}
void DocumentManagerReactor::OnCreated(Document&) {}
void DocumentManagerReactor::OnToBeDestroyed(Document&) {}
void DocumentManagerReactor::OnBecameCurrent(Document&) {}
void DocumentManagerReactor::OnToBeActivated(Document&) {}
void DocumentManagerReactor::OnToBeDeactivated(Document&) {}
void DocumentManagerReactor::OnActivated(Document&) {}
void DocumentManagerReactor::OnActivationModified(bool) {}
void DocumentManagerReactor::OnLockModeChanged(Document&, LockMode, LockMode, std::wstring_view) {}

struct DocumentManager::Impl {
    std::vector<std::unique_ptr<Document>> documents;
    // The two can differ: SetCurrent without activation moves current and leaves active where it
    // was. Both are plain pointers into documents, so Close must reset them before it frees the
    // document.
    Document* current = nullptr;
    Document* active = nullptr;
    bool activationEnabled = true;
    int nextSerial = 1;
    // Not owned; a reactor takes itself out when it is destroyed.
    std::vector<DocumentManagerReactor*> reactors;

    template <class F>
    void Fire(F&& f)
    {
        // Handlers may add or remove reactors while this runs. The loop walks a copy, so its
        // iterators stay valid, and checks each pointer against the live list, so one removed by
        // an earlier handler is skipped. One added during the walk is first called at the next
        // event.
        const auto snapshot = reactors;
        for (auto* reactor : snapshot)
            if (std::find(reactors.begin(), reactors.end(), reactor) != reactors.end())
                f(*reactor);
    }
    // The current document's drawing is the working database.
    void MakeCurrent(Document* doc)
    {
        // Pointer and working database change together before the event, so a handler of
        // OnBecameCurrent finds both in place. For null no event is fired.
        current = doc;
        SetWorkingDatabase(doc != nullptr ? &doc->GetDatabase() : nullptr);
        if (doc != nullptr)
            Fire([&](DocumentManagerReactor& r) { r.OnBecameCurrent(*doc); });
    }
    bool Owns(const Document& doc) const
    {
        return std::any_of(documents.begin(), documents.end(),
                           [&](const auto& d) { return d.get() == &doc; });
    }
    // Lock modes taken on each document, innermost last.
    std::vector<std::pair<Document*, LockMode>> locks;
    LockMode TopLock(const Document& doc) const
    {
        // Searched from the end because the innermost lock decides; entries of other documents may
        // lie in between.
        for (auto it = locks.rbegin(); it != locks.rend(); ++it)
            if (it->first == &doc)
                return it->second;
        return LockMode::NotLocked;
    }
};

DocumentManager& DocumentManager::Get()
{
    // Never destroyed: documents still open at exit must not outlive the database registry
    // they are freed into, which static destruction cannot promise. CloseAll frees them.
    static DocumentManager* manager = new DocumentManager;
    return *manager;
}

namespace {
// The editor works on the current drawing, so it may always be written; any other open drawing
// needs a document lock that allows writing. Drawings that are no document are free.
Status DocumentWriteRule(const Database& db)
{
    const DocumentManager& manager = DocumentManager::Get();
    const Document* doc = manager.Of(db);
    if (doc == nullptr || doc == manager.Current() || AllowsWrite(doc->CurrentLock()))
        return Status::Ok;
    return Status::LockViolation;
}
}  // namespace

DocumentManager::DocumentManager() : m_impl(std::make_unique<Impl>())
{
    // Hands the database layer the rule above, so its write checks can take documents into account
    // without knowing the manager.
    SetWriteAccessRule(&DocumentWriteRule);
}
DocumentManager::~DocumentManager() = default;

Document* DocumentManager::Current() const
{
    return m_impl->current;
}
Document* DocumentManager::MdiActive() const
{
    return m_impl->active;
}

Document* DocumentManager::Of(const Database& db) const
{
    // Compares addresses, so a copy of a document's database does not count as that document's.
    for (const auto& doc : m_impl->documents)
        if (&doc->GetDatabase() == &db)
            return doc.get();
    return nullptr;
}

std::vector<Document*> DocumentManager::All() const
{
    std::vector<Document*> all;
    for (const auto& doc : m_impl->documents)
        all.push_back(doc.get());
    return all;
}

Document* DocumentManager::Adopt(Database db)
{
    // The constructor is private and open to this class as a friend, which std::make_unique could
    // not use. The serial moves on with each document and is not given out again after a close.
    auto* doc = new Document(std::make_unique<Database>(std::move(db)), m_impl->nextSerial++);
    // At this event the document is not yet listed, so Of and All do not find it; at OnCreated
    // they do, but it is not active yet.
    m_impl->Fire([&](DocumentManagerReactor& r) { r.OnCreateStarted(*doc); });
    m_impl->documents.emplace_back(doc);
    m_impl->Fire([&](DocumentManagerReactor& r) { r.OnCreated(*doc); });
    // A new document always comes to the front, whatever the activation setting.
    const bool enabled = m_impl->activationEnabled;
    // The flag is set directly rather than through EnableActivation, so reactors get no
    // OnActivationModified for this brief change.
    m_impl->activationEnabled = true;
    (void)Activate(*doc);
    m_impl->activationEnabled = enabled;
    return doc;
}

Result<Document*> DocumentManager::Open(const std::filesystem::path& given)
{
    const std::filesystem::path path = FullPath(given);
    auto read = dxf::Read(path);
    // A failed read returns before any document exists, so the open documents stay as they were.
    if (!read)
        return read.error();
    dxf::LogReadWarnings(read->warnings);
    Database& db = read->db;
    if (db.FileName().empty())
        db.SetFileName(PathToText(path));
    Document* doc = Adopt(std::move(db));
    const auto name = PathToText(path);
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnEndDwgOpen(name); });
    // The database was moved into the document, so handlers get the document's own, not the
    // emptied local one.
    Database& opened = doc->GetDatabase();
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnDxfInComplete(opened); });
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnInitialDwgOpenComplete(opened); });
    return doc;
}

Result<Document*> DocumentManager::New(const std::filesystem::path& templatePath)
{
    Document* doc = nullptr;
    if (templatePath.empty()) {
        doc = Adopt(Database::CreateDefault());
    } else {
        auto read = dxf::Read(templatePath);
        if (!read)
            return read.error();
        dxf::LogReadWarnings(read->warnings);
        Database& db = read->db;
        db.SetFileName({});  // a drawing made from a template has no file of its own yet
        // Without this the new drawing could count as changed, and Close would ask to save it
        // untouched.
        db.ClearModified();
        doc = Adopt(std::move(db));
    }
    Database& made = doc->GetDatabase();
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnInitialDwgOpenComplete(made); });
    return doc;
}

Result<std::size_t> DocumentManager::Save(Document& doc)
{
    const auto name = doc.FileName();
    // Title supplies a name for the message even here: an unnamed drawing with serial 3 is
    // reported as "Drawing3.dwg".
    if (name.empty())
        return Error{Status::Refused, doc.Title() + L": the drawing has no file name yet"};
    return SaveAs(doc, ToPath(name));  // through UTF-8: the locale may not know the name's letters
}

Result<std::size_t> DocumentManager::SaveAs(Document& doc, const std::filesystem::path& given)
{
    const std::filesystem::path path = FullPath(given);
    auto& db = doc.GetDatabase();
    const auto name = PathToText(path);
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnBeginSave(db, name); });
    // Must come before the write, so that the file holds the view as it is now.
    StoreDocumentViewInHeader(doc);
    auto saved = dxf::Write(db, path);
    // Name and modified mark change only after a successful write; after a failure the drawing
    // keeps its old name and still counts as changed.
    if (saved) {
        doc.SetFileName(name);
        db.ClearModified();
    }
    // An empty name tells the handlers of OnSaveComplete that the save failed.
    const std::wstring written = saved ? name : std::wstring();
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnSaveComplete(db, written); });
    return saved;
}

Result<std::size_t> DocumentManager::SaveCopy(const Document& doc,
                                              const std::filesystem::path& path) const
{
    // The document keeps its name and its modified mark, and no save events are fired.
    return dxf::Write(doc.GetDatabase(), path);
}

Status DocumentManager::Close(Document& doc, bool discard, std::wstring* reason)
{
    if (!m_impl->Owns(doc))
        return Status::InvalidInput;
    // A document with a running command is refused, since that command still works on it.
    if (!doc.Frames().empty())
        return Status::Refused;
    if (!discard && doc.GetDatabase().IsModified()) {
        const int answer =
            ShowMessageBox(WindowHandle{}, L"Save changes to " + doc.Title() + L"?", L"hostcad",
                           MessageBoxButtons::YesNoCancel, MessageBoxIcon::Warning);
        if (answer == kIdCancel)
            return Status::Cancel;
        if (answer == kIdYes) {
            // A failed save stops the close, so the changes are not lost. Answering Yes for a
            // drawing without a file name ends here, because Save refuses it. An answer of No
            // falls through and closes without saving.
            if (const auto saved = Save(doc); !saved) {
                if (reason != nullptr)
                    *reason = saved.error().message;
                return saved.status();
            }
        }
    }
    // Set before the events, so text that a handler sends to this document is refused.
    doc.SetClosing();
    detail::ForEachEditorReactor([&](EditorReactor& r) { r.OnBeginClose(doc.GetDatabase()); });
    m_impl->Fire([&](DocumentManagerReactor& r) { r.OnToBeDestroyed(doc); });
    auto& locks = m_impl->locks;
    // The stack holds plain pointers, so this document's entries must go before it is freed. They
    // are erased directly, not popped, and no OnLockModeChanged is fired for them.
    locks.erase(
        std::remove_if(locks.begin(), locks.end(), [&](const auto& l) { return l.first == &doc; }),
        locks.end());
    auto& docs = m_impl->documents;
    const auto it =
        std::find_if(docs.begin(), docs.end(), [&](const auto& d) { return d.get() == &doc; });
    // Ownership moves to a local first: the document leaves the list but lives on until the
    // pointers to it are cleared.
    std::unique_ptr<Document> closing = std::move(*it);
    docs.erase(it);
    const bool wasCurrent = m_impl->current == &doc;
    if (m_impl->active == &doc)
        m_impl->active = nullptr;
    // Clears the working database as well, before the drawing behind it is freed.
    if (wasCurrent)
        m_impl->MakeCurrent(nullptr);
    closing.reset();
    // The document opened last among those left comes forward, even while activation is disabled.
    // Closing one that is neither current nor active changes nothing here.
    if ((wasCurrent || m_impl->active == nullptr) && !docs.empty()) {
        const bool enabled = m_impl->activationEnabled;
        m_impl->activationEnabled = true;
        (void)Activate(*docs.back());
        m_impl->activationEnabled = enabled;
    }
    return Status::Ok;
}

void DocumentManager::CloseAll()
{
    while (!m_impl->documents.empty()) {
        Document& doc = *m_impl->documents.back();
        // Close refuses a document with frames, and this loop ends only when each call removes
        // one, so the frames are cleared first. Passing true for discard avoids a question for
        // each changed drawing.
        doc.Frames().clear();
        (void)Close(doc, true);
    }
}

Status DocumentManager::Activate(Document& doc)
{
    if (!m_impl->Owns(doc))
        return Status::InvalidInput;
    if (m_impl->active == &doc) {
        // The document is already in front, so only current may need to follow. This comes before
        // the activation check and so works while activation is disabled. Passing false for
        // activate keeps SetCurrent from calling back into Activate.
        if (m_impl->current != &doc)
            return SetCurrent(doc, false, false);
        return Status::Ok;
    }
    if (!m_impl->activationEnabled)
        return Status::Refused;
    // Reactors see a fixed order: the old document's OnToBeDeactivated, then OnToBeActivated,
    // OnBecameCurrent and OnActivated for the new one. During the first two, MdiActive still
    // returns the old document.
    if (Document* old = m_impl->active)
        m_impl->Fire([&](DocumentManagerReactor& r) { r.OnToBeDeactivated(*old); });
    m_impl->Fire([&](DocumentManagerReactor& r) { r.OnToBeActivated(doc); });
    m_impl->active = &doc;
    // Skipped when the document was made current earlier without activation, so OnBecameCurrent is
    // not fired twice for one change.
    if (m_impl->current != &doc)
        m_impl->MakeCurrent(&doc);
    m_impl->Fire([&](DocumentManagerReactor& r) { r.OnActivated(doc); });
    return Status::Ok;
}

Status DocumentManager::SetCurrent(Document& doc, bool activate, bool lock)
{
    if (!m_impl->Owns(doc))
        return Status::InvalidInput;
    if (activate) {
        // A refused activation returns here, before any lock is taken.
        if (const auto status = Activate(doc); status != Status::Ok)
            return status;
    } else if (m_impl->current != &doc) {
        m_impl->MakeCurrent(&doc);
    }
    return lock ? Lock(doc) : Status::Ok;
}

Status DocumentManager::DisableActivation()
{
    // A plain flag, not a count: a second call does nothing and fires no event, and one
    // EnableActivation undoes any number of calls.
    if (m_impl->activationEnabled) {
        m_impl->activationEnabled = false;
        m_impl->Fire([](DocumentManagerReactor& r) { r.OnActivationModified(false); });
    }
    return Status::Ok;
}

Status DocumentManager::EnableActivation()
{
    if (!m_impl->activationEnabled) {
        m_impl->activationEnabled = true;
        m_impl->Fire([](DocumentManagerReactor& r) { r.OnActivationModified(true); });
    }
    return Status::Ok;
}

bool DocumentManager::IsActivationEnabled() const
{
    return m_impl->activationEnabled;
}

Status DocumentManager::Lock(Document& doc, LockMode mode, std::wstring_view globalCommand)
{
    // NotLocked is what TopLock reports when the stack has no entry, so neither it nor None may be
    // pushed as a lock.
    if (!m_impl->Owns(doc) || mode == LockMode::None || mode == LockMode::NotLocked)
        return Status::InvalidInput;
    PushLock(doc, mode, globalCommand);
    return Status::Ok;
}

Status DocumentManager::Unlock(Document& doc)
{
    const auto& locks = m_impl->locks;
    // PopLock does nothing when it finds no entry, so the check here is what lets the caller learn
    // of an unmatched unlock.
    if (std::none_of(locks.begin(), locks.end(), [&](const auto& l) { return l.first == &doc; }))
        return Status::NotApplicable;
    PopLock(doc, {});
    return Status::Ok;
}

void DocumentManager::PushLock(Document& doc, LockMode mode, std::wstring_view globalCommand)
{
    // Read before the push, since afterwards TopLock would return the new mode. Taking Write
    // inside Write adds an entry but fires no event.
    const LockMode old = m_impl->TopLock(doc);
    m_impl->locks.emplace_back(&doc, mode);
    doc.SetLockMode(mode);
    if (old != mode)
        m_impl->Fire(
            [&](DocumentManagerReactor& r) { r.OnLockModeChanged(doc, old, mode, globalCommand); });
}

void DocumentManager::PopLock(Document& doc, std::wstring_view globalCommand)
{
    auto& locks = m_impl->locks;
    for (auto it = locks.rbegin(); it != locks.rend(); ++it) {
        if (it->first != &doc)
            continue;
        const LockMode old = it->second;
        // A reverse iterator's base lies one past its element, so next(it).base() points at the
        // element itself. With entries A:Read, A:Write, B:Write, popping A skips B, erases A:Write
        // and leaves A at Read, reported as Write to Read. The erase invalidates the iterators,
        // hence the return below.
        locks.erase(std::next(it).base());
        const LockMode now = m_impl->TopLock(doc);
        doc.SetLockMode(now);
        if (old != now)
            m_impl->Fire([&](DocumentManagerReactor& r) {
                r.OnLockModeChanged(doc, old, now, globalCommand);
            });
        return;
    }
}

void DocumentManager::AddReactor(DocumentManagerReactor* reactor)
{
    auto& list = m_impl->reactors;
    // Null and repeated pointers are ignored, so a reactor registered twice is called once and
    // needs one removal.
    if (reactor != nullptr && std::find(list.begin(), list.end(), reactor) == list.end())
        list.push_back(reactor);
}

void DocumentManager::RemoveReactor(DocumentManagerReactor* reactor)
{
    auto& list = m_impl->reactors;
    list.erase(std::remove(list.begin(), list.end(), reactor), list.end());
}

std::size_t DocumentManager::RemoveReactorsOf(ModuleHandle module)
{
    // A null handle removes nothing.
    if (!module)
        return 0;
    // Drops the reactors whose class belongs to the module, so that no event calls into its code
    // once it is unloaded.
    return std::erase_if(m_impl->reactors,
                         [&](DocumentManagerReactor* r) { return ModuleOfClass(*r) == module; });
}

Status CheckWriteAccess(const Database& db)
{
    const Document* doc = DocumentManager::Get().Of(db);
    // Goes by the lock alone: unlike DocumentWriteRule, it makes no exception for the current
    // document. A database that belongs to no document passes.
    if (doc == nullptr || AllowsWrite(doc->CurrentLock()))
        return Status::Ok;
    return Status::LockViolation;
}

DocumentLock::DocumentLock(Document& doc, LockMode mode, std::wstring_view globalCommand)
    : m_doc(doc), m_status(DocumentManager::Get().Lock(doc, mode, globalCommand))
{
}

DocumentLock::~DocumentLock()
{
    // Only a lock that was really taken is given back. Unlock pops the document's innermost entry,
    // so nested locks on one document must end in reverse order.
    if (m_status == Status::Ok)
        (void)DocumentManager::Get().Unlock(m_doc);
}

}  // namespace host
