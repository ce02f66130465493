// Document state: the database it owns, lock, command frames, queued text, slots and counters.
#include "host/editor/document.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/document_view.h"
#include "host/editor/editor_reactors.h"

#include <filesystem>
#include <map>

namespace host {

// Keeps the state of one open drawing behind a single Impl, which also owns the database.
// SendString checks and strips text, marks running frames as cancelled where asked and queues the
// rest; frames and queue are handed out by reference, so the code that runs commands changes them
// directly. The lock is only a record here, written through SetLockMode from the document
// manager's lock stack. The view window's title comes from the database's file name, so the
// database must be in place before the title is asked for.
struct Document::Impl {
    std::unique_ptr<Database> database;
    int serial = 1;
    LockMode lock = LockMode::NotLocked;
    bool closing = false;
    // Script and dialog bits only; the bits of commands live in their frames.
    int activity = 0;
    std::vector<Frame> frames;
    std::deque<PendingString> pending;
    GraphicsCounters counters;
    ObjectIdList pickFirst;
    std::vector<PreviewRecord> previews;
    std::map<int, std::shared_ptr<void>> slots;
    WindowHandle view;
    int dbmodPushes = 0;  // PushDbmod calls not yet popped
};

bool AllowsWrite(LockMode mode)
{
    // Whole values are compared, not bits: AutoWrite (1) and Exclusive (64) do not contain Write
    // (4).
    return mode == LockMode::Write || mode == LockMode::AutoWrite ||
           mode == LockMode::ProtectedAuto || mode == LockMode::Exclusive;
}

Document::Document(std::unique_ptr<Database> database, int serial)
    : m_impl(std::make_unique<Impl>())
{
    m_impl->database = std::move(database);
    m_impl->serial = serial;
    // Title reads the database and the serial, so both are set before the window is made and
    // named.
    m_impl->view = CreateDrawingViewWindow();
    m_impl->view.SetText(Title());
}

Document::~Document()
{
    // Slots first: their contents may refer to the drawing.
    m_impl->slots.clear();
    // The database is freed later, with m_impl, so the window goes before the drawing it shows.
    m_impl->view.Destroy();
}

WindowHandle Document::ViewHandle() const
{
    if (!m_impl->view.Exists()) {
        m_impl->view = CreateDrawingViewWindow();
        m_impl->view.SetText(Title());
    }
    return m_impl->view;
}

Database& Document::GetDatabase()
{
    return *m_impl->database;
}
const Database& Document::GetDatabase() const
{
    return *m_impl->database;
}
std::wstring Document::FileName() const
{
    return m_impl->database->FileName();
}

int Document::Serial() const
{
    return m_impl->serial;
}

std::wstring Document::Title() const
{
    const auto name = FileName();
    if (name.empty())
        return Format(L"Drawing%d.dwg", m_impl->serial);
    return PathToText(ToPath(name).filename());
}

LockMode Document::CurrentLock() const
{
    return m_impl->lock;
}

int Document::CommandActive() const
{
    int bits = m_impl->activity;
    // A command (1) with a transparent one inside it (2) and a dialog up (8) gives 11.
    for (const auto& frame : m_impl->frames)
        bits |= frame.bits;
    return bits;
}

void Document::SetActivity(int bits, bool on)
{
    // The mask is 12, so passing 5 changes only the script bit (4).
    bits &= cmdactive::kScript | cmdactive::kDialog;
    m_impl->activity = on ? (m_impl->activity | bits) : (m_impl->activity & ~bits);
}

std::vector<std::wstring> Document::ActiveCommands() const
{
    std::vector<std::wstring> names;
    for (const auto& frame : m_impl->frames)
        names.push_back(frame.globalName);
    return names;
}

Status Document::SendString(std::wstring_view text, SendOptions options)
{
    if (text.empty() || m_impl->closing)
        return Status::Refused;
    auto& manager = DocumentManager::Get();
    const bool current = manager.Current() == this;
    // With activate off, wrapUpInactive lets text wait in a document that is not current, without
    // switching to it.
    if (!current && !options.activate && !options.wrapUpInactive)
        return Status::Refused;
    if (!current && options.activate && !manager.IsActivationEnabled())
        return Status::Refused;
    bool cancelFirst = false;
    if (text.front() == L'\x1b') {
        cancelFirst = true;
        // Every leading Esc is dropped, so two of them before "LINE " queue just "LINE ".
        while (!text.empty() && text.front() == L'\x1b')
            text.remove_prefix(1);
    } else if (text.substr(0, 4) == L"^C^C") {
        cancelFirst = true;
        text.remove_prefix(4);
    }
    if (cancelFirst) {
        // Cancelling only flags the frames, nested ones included; they stay in the list until the
        // code running them takes them off.
        for (auto& frame : m_impl->frames)
            frame.cancelled = true;
    }
    if (!current && options.activate) {
        // Activation comes before queueing, so a failure here leaves nothing in the queue.
        if (const auto status = manager.Activate(*this); status != Status::Ok)
            return status;
    }
    m_impl->pending.push_back(PendingString{std::wstring(text), options});
    return Status::Ok;
}

void Document::PushDbmod()
{
    m_impl->database->PushModified();
    ++m_impl->dbmodPushes;
}

Status Document::PopDbmod()
{
    // Counting the pushes keeps a stray pop from reaching the database's own stack.
    if (m_impl->dbmodPushes == 0)
        return Status::NotApplicable;
    --m_impl->dbmodPushes;
    m_impl->database->PopModified();
    return Status::Ok;
}

bool Document::HasPendingStrings() const
{
    return !m_impl->pending.empty();
}

void Document::QueueGraphicsFlush()
{
    ++m_impl->counters.queuedFlushes;
}
void Document::FlushGraphics()
{
    ++m_impl->counters.flushes;
}
void Document::UpdateDisplay()
{
    ++m_impl->counters.displayUpdates;
}
void Document::Regen()
{
    ++m_impl->counters.regens;
}
void Document::Redraw()
{
    ++m_impl->counters.redraws;
}
GraphicsCounters Document::Counters() const
{
    return m_impl->counters;
}

ObjectIdList Document::PickFirst() const
{
    return m_impl->pickFirst;
}

void Document::SetPickFirst(const ObjectIdList& ids)
{
    if (ids == m_impl->pickFirst)
        return;
    // Stored before the reactors run, so a handler that calls PickFirst sees the new set.
    m_impl->pickFirst = ids;
    detail::ForEachEditorReactor([](EditorReactor& r) { r.OnPickFirstModified(); });
}

const std::vector<PreviewRecord>& Document::Previews() const
{
    return m_impl->previews;
}
void Document::AddPreview(PreviewRecord record)
{
    m_impl->previews.push_back(std::move(record));
}
void Document::ClearPreviews()
{
    m_impl->previews.clear();
}

void* Document::FindSlot(int key) const
{
    const auto it = m_impl->slots.find(key);
    return it != m_impl->slots.end() ? it->second.get() : nullptr;
}

void Document::SetSlot(int key, std::shared_ptr<void> value)
{
    // A value already under the key is released here; shared_ptr<void> remembers how to delete its
    // real type.
    m_impl->slots[key] = std::move(value);
}

int Document::NewSlotKey()
{
    // Shared by all documents, so one key means the same slot in each; the first key is 1.
    static int next = 0;  // the slot registry: one key per PerDocument object
    return ++next;
}

std::vector<Document::Frame>& Document::Frames()
{
    return m_impl->frames;
}
std::deque<Document::PendingString>& Document::PendingStrings()
{
    return m_impl->pending;
}
void Document::SetFileName(std::wstring path)
{
    m_impl->database->SetFileName(std::move(path));
    // Title reads the name just stored, so the window is renamed last.
    m_impl->view.SetText(Title());
}
bool Document::IsClosing() const
{
    return m_impl->closing;
}
void Document::SetClosing()
{
    m_impl->closing = true;
}

void Document::SetLockMode(LockMode mode)
{
    m_impl->lock = mode;
}

}  // namespace host
