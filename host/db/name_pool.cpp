// The shared pool of entity record names.
#include "host/db/detail/name_pool.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace host::detail {

const std::wstring& InternName(std::wstring_view name)
{
    // Entities come in runs on the same layer: the last name answers most calls without a lock.
    thread_local const std::wstring* last = nullptr;
    if (last != nullptr && *last == name)
        return *last;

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
    last = it->second.get();
    return *last;
}

}  // namespace host::detail
