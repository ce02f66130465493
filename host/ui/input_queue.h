// The host's user input: scripts and tests fill it, prompts, dialogs and UI loops take from its
// front. An empty queue is an answer too (cancel), so nothing waits for a user who is not there.
// Key-down and key-up events (KeyTransition) never wait at the front: the moment the inputs
// before one are taken, it goes to the held keys (key_state.h), so a held key is down for the
// inputs after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/export.h"
#include "host/ui/input_events.h"

namespace host {

class HOST_API InputQueue {
public:
    // The host's one input queue.
    static InputQueue& Get();

    InputQueue(const InputQueue&) = delete;
    InputQueue& operator=(const InputQueue&) = delete;

    // Marks the events one caller queues, so that it can take back those left untaken
    // (DropOwnedBy) without touching anyone else's. 0 is nobody's.
    using Owner = std::uint64_t;

    // Adds at the back; where names the script line (or test) it came from.
    void Push(InputEvent event, SourceLine where = {});
    // Puts events at the front, in their order, each from where and owned by owner.
    void PushFront(std::vector<InputEvent> events, const SourceLine& where, Owner owner = 0);
    // A token no events have carried before; never 0.
    Owner NewOwner() { return ++m_lastOwner; }
    // Removes the events owner queued that are still there, keeping the order of the rest.
    // Returns how many went.
    std::size_t DropOwnedBy(Owner owner);
    // The front event, or null when the queue is empty. Valid until the queue changes.
    const InputEvent* Peek() const;
    // Where the front event came from; null when the queue is empty.
    const SourceLine* PeekWhere() const;
    // Who queued the front event; 0 when nobody owns it or the queue is empty.
    Owner PeekOwner() const;
    // Removes and returns the front event; nullopt when the queue is empty. Key events queued
    // before it have applied by then; those behind it apply when the queue is next looked at.
    std::optional<InputEvent> Take();
    void Clear();
    bool IsEmpty() const;
    std::size_t Size() const;
    // Where each event still queued came from, front first; for "input left over" reports.
    std::vector<SourceLine> Unconsumed() const;
    // A prompt or drag found the queue empty and cancelled: its prompt text, kept until taken,
    // so that a script that ends while something still asks can say so. A drag that asks
    // nothing (a palette following the cursor between its commands) is not noted.
    void NoteRanOut(std::wstring prompt)
    {
        if (prompt.find_first_not_of(L" \t\r\n") != std::wstring::npos)
            m_ranOutAt = std::move(prompt);
    }
    std::optional<std::wstring> TakeRanOut() { return std::exchange(m_ranOutAt, std::nullopt); }

private:
    InputQueue() = default;
    // Applies and removes the key events at the front. Looking at the queue settles it, so the
    // queue's state is mutable behind its const look-ups.
    void SettleFront() const;
    struct Entry {
        InputEvent event;
        SourceLine where;
        Owner owner = 0;
    };
    mutable std::deque<Entry> m_entries;
    Owner m_lastOwner = 0;  // only grows, so an old token never names new events
    std::optional<std::wstring> m_ranOutAt;
};

}  // namespace host
