// The shared pool of entity record names.
#include "host/db/detail/name_pool.h"

#include <array>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace host::detail {

const std::wstring& InternName(std::wstring_view name)
{
    // Entities come in runs on the same few layers, often in turn: the last few names answer
    // most calls without a lock.
    constexpr std::size_t kRecent = 8;
    thread_local std::array<const std::wstring*, kRecent> recent{};
    thread_local std::size_t next = 0;
    for (const std::wstring* known : recent) {
        if (known != nullptr && known->size() == name.size() &&
            (name.empty() || known->front() == name.front()) && *known == name)
            return *known;
    }

    static std::mutex mutex;
    // Keys view the owned strings, whose characters never move. Never destroyed, so entities
    // freed during static destruction still have their names.
    static auto* names = new std::unordered_map<std::wstring_view, std::unique_ptr<const std::wstring>>;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = names->find(name);
    if (it == names->end()) {
        auto owned = std::make_unique<const std::wstring>(name);
        const std::wstring_view key = *owned;
        it = names->emplace(key, std::move(owned)).first;
    }
    const std::wstring* found = it->second.get();
    recent[next] = found;
    next = (next + 1) % kRecent;
    return *found;
}

}  // namespace host::detail
