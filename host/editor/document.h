// One open drawing as the editor sees it: its database, file name, lock, running commands
// (CMDACTIVE), text queued to run at its command prompt, pick-first set, per-document data, and
// counters that stand in for screen updates.
#pragma once

#include "host/base/status.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/ui/window_handle.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// How a document is locked. The values are ours; Write and Exclusive allow changes.
enum class LockMode : int {
    None = 0,
    AutoWrite = 1,  // taken for a command by the command loop
    NotLocked = 2,
    Write = 4,
    ProtectedAuto = 20,
    Read = 32,
    Exclusive = 64,
};
// True for the modes under which the drawing may be changed.
HOST_API bool AllowsWrite(LockMode mode);

// CMDACTIVE bits.
namespace cmdactive {
inline constexpr int kCommand = 1;
inline constexpr int kTransparent = 2;
inline constexpr int kScript = 4;
inline constexpr int kDialog = 8;
}  // namespace cmdactive

// How text sent to a document's command line runs.
struct SendOptions {
    bool activate = true;         // make the document current first when it is not
    bool wrapUpInactive = false;  // let it run in the document even while another is current
    bool echo = true;             // print the text as it runs
};

// Screen work the drawing asked for; nothing is drawn, the counts let tests see it happened.
struct GraphicsCounters {
    int flushes = 0;
    int queuedFlushes = 0;
    int displayUpdates = 0;
    int regens = 0;
    int redraws = 0;
};

// What a transient preview drew (jigs and similar), described for transcripts and tests.
struct PreviewRecord {
    std::wstring description{};
    ObjectId entity{};
};

class HOST_API Document {
public:
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    Database& GetDatabase();
    const Database& GetDatabase() const;
    // The drawing's file; empty for a drawing never saved.
    std::wstring FileName() const;
    // The file name without its folder, or "DrawingN.dwg" for an unnamed drawing.
    std::wstring Title() const;
    // The number the host gave the document when it made it: unique in the process, kept while
    // the document is open (its untitled name "Drawing<n>.dwg" shows it).
    int Serial() const;

    LockMode CurrentLock() const;
    // No command is running.
    bool IsQuiescent() const { return CommandActive() == 0; }
    // CMDACTIVE: cmdactive bits of the commands running in this document.
    int CommandActive() const;
    // Marks activity outside commands: cmdactive::kScript while a script runs, kDialog while a
    // modal dialog is up. Other bits are ignored.
    void SetActivity(int bits, bool on);
    // Global names of the running commands, outermost first.
    std::vector<std::wstring> ActiveCommands() const;

    // Queues text for this document's command prompt; it runs when the running command and its
    // caller have returned (a running jig takes it at once, see Jig::Run), as if typed: words
    // separated by blanks or line breaks are commands or answers (a quoted "a b" is one word),
    // and a line break or blank ends each. Text that starts with Esc (U+001B), or with "^C^C",
    // cancels the running command first. Refused for empty text, or when the document is not
    // current, activate is off and wrapUpInactive is off, or activation is disabled and the
    // document would have to become current.
    Status SendString(std::wstring_view text, SendOptions options = {});
    bool HasPendingStrings() const;

    // Brackets work that must not mark the drawing as changed: PopDbmod puts DBMOD back to what
    // it was at the matching PushDbmod, whatever was changed between. Pairs nest. NotApplicable
    // for a PopDbmod without a PushDbmod.
    void PushDbmod();
    Status PopDbmod();

    // Screen updates, counted.
    void QueueGraphicsFlush();
    void FlushGraphics();
    void UpdateDisplay();
    void Regen();
    void Redraw();
    GraphicsCounters Counters() const;

    // The pick-first set (objects selected before a command). Setting it tells editor reactors
    // through OnPickFirstModified when it changes.
    ObjectIdList PickFirst() const;
    void SetPickFirst(const ObjectIdList& ids);

    // The window the drawing is shown in (document_view.h): made with the document in the main
    // frame's view area, destroyed with it, and made again if the main frame was rebuilt.
    WindowHandle ViewHandle() const;

    const std::vector<PreviewRecord>& Previews() const;
    void AddPreview(PreviewRecord record);
    void ClearPreviews();

    // Per-document data slots (PerDocument<T>): keyed by a number from NewSlotKey; the document
    // owns what is stored and frees it when it closes.
    void* FindSlot(int key) const;
    void SetSlot(int key, std::shared_ptr<void> value);
    static int NewSlotKey();

    // Command-loop state, for the loop and the document manager.
    struct Frame {
        std::wstring globalName;
        int bits = 0;
        bool cancelled = false;
        bool failed = false;
    };
    struct PendingString {
        std::wstring text;
        SendOptions options;
    };
    std::vector<Frame>& Frames();
    std::deque<PendingString>& PendingStrings();
    void SetLockMode(LockMode mode);
    void SetFileName(std::wstring path);
    // Set while the document closes: it takes no more text and no new commands.
    bool IsClosing() const;
    void SetClosing();

private:
    friend class DocumentManager;
    Document(std::unique_ptr<Database> database, int serial);
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace host
