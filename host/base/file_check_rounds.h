// Rounds of file checks: while one command runs, a reader that looked at a file (its stamp, or
// whether it is there at all) may take what it saw for the rest of the command instead of
// looking again for every read. A run of a thousand parts reads the same settings, tables and
// part-drawing names thousands of times. Anything the host itself writes, moves or removes
// starts a new round, so a reader looks again after it; outside a command there is no round and
// every check looks. A change made behind the host's back while a command runs is seen from the
// next command on. The command loop begins and ends the rounds on the main thread; the round
// may be asked for on any thread.
#pragma once

#include "host/export.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace host {

// The round under way: 0 while no command runs (nothing may be taken from an earlier check).
HOST_API std::uint64_t FileCheckRound();
// A command begins and ends a round; a command inside another runs in the outer one's.
HOST_API void BeginFileCheckRound();
HOST_API void EndFileCheckRound();
// Files were written, moved or removed: what was seen of any file before is looked at again.
HOST_API void NoteFilesChanged();

// What a look-up at the files found, kept by key for the rest of the round under way: the first
// ask in a round looks, the others take what it found. Outside a round every ask looks. Rounds
// are never given out twice, so nothing of an earlier round is taken. Any thread.
template <class Value>
class KeptInRound {
public:
    template <class LookUp>
    Value Get(const std::wstring& key, LookUp lookUp)
    {
        const std::uint64_t round = FileCheckRound();
        if (round == 0)
            return lookUp();
        {
            std::lock_guard<std::mutex> hold(m_lock);
            if (m_round != round) {
                m_kept.clear();
                m_round = round;
            }
            if (const auto found = m_kept.find(key); found != m_kept.end())
                return found->second;
        }
        Value value = lookUp();
        std::lock_guard<std::mutex> hold(m_lock);
        if (m_round == round)
            m_kept.emplace(key, value);
        return value;
    }

    void Forget()
    {
        std::lock_guard<std::mutex> hold(m_lock);
        m_kept.clear();
        m_round = 0;
    }

private:
    std::mutex m_lock;
    std::uint64_t m_round = 0;
    std::unordered_map<std::wstring, Value> m_kept;
};

}  // namespace host
