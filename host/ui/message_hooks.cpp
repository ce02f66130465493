// Get-message hooks: a chain, newest first, that sees every message the pump takes out; and the
// window-message filters, which watch the messages taken out of the queue before the hooks.
#include <algorithm>
#include <vector>

#include "host/base/process_state.h"
#include "host/ui/detail/window_registry.h"
#include "host/ui/message_filters.h"
#include "host/ui/pump.h"

namespace host {

namespace {

struct InstalledHook {
    HookId id = 0;
    GetMessageHook hook = nullptr;
};

struct HookChain {
    std::vector<InstalledHook> hooks;  // newest first
    HookId nextId = 1;
};

HookChain& Chain()
{
    static HookChain chain;
    return chain;
}

// One installed filter: one of the kinds, the others null.
struct InstalledFilter {
    WindowMessageFilter watch = nullptr;
    ConsumingMessageFilter consume = nullptr;
    RewritingMessageFilter rewrite = nullptr;
    bool operator==(const InstalledFilter&) const = default;
    const void* Address() const
    {
        return watch != nullptr     ? reinterpret_cast<const void*>(watch)
               : consume != nullptr ? reinterpret_cast<const void*>(consume)
                                    : reinterpret_cast<const void*>(rewrite);
    }
};

std::vector<InstalledFilter>& Filters()
{
    static std::vector<InstalledFilter> filters;
    return filters;
}

Status AddFilter(const InstalledFilter& filter)
{
    if (filter.Address() == nullptr)
        return Status::InvalidInput;
    auto& filters = Filters();
    if (std::find(filters.begin(), filters.end(), filter) != filters.end())
        return Status::DuplicateKey;
    filters.push_back(filter);
    return Status::Ok;
}

Status RemoveFilter(const InstalledFilter& filter)
{
    auto& filters = Filters();
    const auto it = std::find(filters.begin(), filters.end(), filter);
    if (it == filters.end())
        return Status::KeyNotFound;
    filters.erase(it);
    return Status::Ok;
}

}  // namespace

Status AddWindowMessageFilter(WindowMessageFilter filter)
{
    return AddFilter({filter, nullptr});
}

Status AddWindowMessageFilter(ConsumingMessageFilter filter)
{
    return AddFilter({nullptr, filter});
}

Status AddWindowMessageFilter(RewritingMessageFilter filter)
{
    return AddFilter({nullptr, nullptr, filter});
}

Status AddWindowMessageFilter(std::nullptr_t)
{
    return Status::InvalidInput;
}

Status RemoveWindowMessageFilter(WindowMessageFilter filter)
{
    return RemoveFilter({filter, nullptr});
}

Status RemoveWindowMessageFilter(ConsumingMessageFilter filter)
{
    return RemoveFilter({nullptr, filter});
}

Status RemoveWindowMessageFilter(RewritingMessageFilter filter)
{
    return RemoveFilter({nullptr, nullptr, filter});
}

std::size_t RemoveWindowMessageFiltersOf(ModuleHandle module)
{
    if (!module)
        return 0;
    return std::erase_if(Filters(), [&](const InstalledFilter& filter) {
        return ModuleOfAddress(filter.Address()) == module;
    });
}

HookId AddGetMessageHook(GetMessageHook hook)
{
    if (hook == nullptr)
        return 0;
    HookChain& chain = Chain();
    const HookId id = chain.nextId++;
    chain.hooks.insert(chain.hooks.begin(), InstalledHook{id, hook});
    return id;
}

bool RemoveHook(HookId hook)
{
    auto& hooks = Chain().hooks;
    const auto it = std::find_if(hooks.begin(), hooks.end(),
                                 [hook](const InstalledHook& h) { return h.id == hook; });
    if (it == hooks.end())
        return false;
    hooks.erase(it);
    return true;
}

LResult CallNextHook(HookId current, int code, WParam removeFlag, Message* message)
{
    const auto& hooks = Chain().hooks;
    const auto it = std::find_if(hooks.begin(), hooks.end(),
                                 [current](const InstalledHook& h) { return h.id == current; });
    if (it == hooks.end() || it + 1 == hooks.end())
        return 0;
    // Copied out first: the next hook may install or remove hooks.
    const GetMessageHook next = (it + 1)->hook;
    return next(code, removeFlag, message);
}

namespace detail {

bool RunGetMessageHooks(WParam removeFlag, Message& message)
{
    if (removeFlag == kMessageRemoved) {
        // A copy: a filter may remove itself or others.
        for (const InstalledFilter& filter : std::vector<InstalledFilter>(Filters())) {
            if (filter.watch != nullptr)
                filter.watch(message);
            else if (filter.rewrite != nullptr)
                filter.rewrite(message);
            else if (filter.consume(message))
                return true;
        }
    }
    const auto& hooks = Chain().hooks;
    if (hooks.empty())
        return false;
    const GetMessageHook first = hooks.front().hook;
    first(kHookAction, removeFlag, &message);
    return false;
}

}  // namespace detail

}  // namespace host

void host::state::ResetMessageHooks()
{
    Chain().hooks.clear();  // ids go on counting: an old id never names a new hook
    Filters().clear();
}
