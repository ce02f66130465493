// The host's input queue.
#include "host/ui/input_queue.h"

#include "host/ui/key_state.h"

#include <algorithm>
#include <utility>

namespace host {

// Keeps the input in one deque of entries, each with its source line and owner. Looking at the
// queue first runs SettleFront, which passes leading key events on to the held keys, so callers
// are never handed one. Push, PushFront and DropOwnedBy settle afterwards, since they can bring a
// key event to the front.
InputQueue& InputQueue::Get()
{
    static InputQueue queue;
    return queue;
}

void InputQueue::Push(InputEvent event, SourceLine where)
{
    m_entries.push_back(Entry{std::move(event), std::move(where)});
    SettleFront();
}

void InputQueue::PushFront(std::vector<InputEvent> events, const SourceLine& where, Owner owner)
{
    // Pushing in reverse keeps the order: for A, B it pushes B, then A in front of it.
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        m_entries.push_front(Entry{std::move(*it), where, owner});
    SettleFront();
}

std::size_t InputQueue::DropOwnedBy(Owner owner)
{
    const auto gone = std::remove_if(m_entries.begin(), m_entries.end(),
                                     [owner](const Entry& e) { return e.owner == owner; });
    // Counted before the erase, which invalidates gone.
    const auto count = static_cast<std::size_t>(m_entries.end() - gone);
    m_entries.erase(gone, m_entries.end());
    SettleFront();
    return count;
}

const InputEvent* InputQueue::Peek() const
{
    SettleFront();
    return m_entries.empty() ? nullptr : &m_entries.front().event;
}

const SourceLine* InputQueue::PeekWhere() const
{
    SettleFront();
    return m_entries.empty() ? nullptr : &m_entries.front().where;
}

InputQueue::Owner InputQueue::PeekOwner() const
{
    SettleFront();
    return m_entries.empty() ? 0 : m_entries.front().owner;
}

std::optional<InputEvent> InputQueue::Take()
{
    SettleFront();
    if (m_entries.empty())
        return std::nullopt;
    // Moved out first, because pop_front destroys the entry.
    InputEvent event = std::move(m_entries.front().event);
    m_entries.pop_front();
    // The key events behind it apply when the queue is next looked at, not now: the taken
    // event's handler still sees the keys as they were when it came.
    return event;
}

bool InputQueue::IsEmpty() const
{
    SettleFront();
    return m_entries.empty();
}

std::size_t InputQueue::Size() const
{
    SettleFront();
    return m_entries.size();
}

void InputQueue::SettleFront() const
{
    while (!m_entries.empty()) {
        const auto* key = std::get_if<KeyTransition>(&m_entries.front().event);
        if (key == nullptr)
            return;
        // key points into the front entry, so it has to be applied before the pop.
        ApplyKeyTransition(*key);
        m_entries.pop_front();
    }
}

void InputQueue::Clear()
{
    // Key events still queued are dropped without being applied. The ran-out prompt and the owner
    // counter stay.
    m_entries.clear();
}

std::vector<SourceLine> InputQueue::Unconsumed() const
{
    SettleFront();
    std::vector<SourceLine> lines;
    lines.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        lines.push_back(entry.where);
    return lines;
}

}  // namespace host
