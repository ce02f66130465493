/*
 * Tracks how far the host's "view" command has come, so that the import chain can ask for it.
 * StartViewWatch registers a reactor with the editor; the host's start and end notices then set
 * the state of the matching entry, and ViewWatchState reads it back. One static pointer owns the
 * reactor, and its being empty means that nothing is watched.
 */
#include "AddIn/KXIfc/import/import_watch.h"

#include "host/base/text.h"
#include "host/editor/editor_reactors.h"

#include <memory>
#include <string>
#include <vector>

namespace kxifc {

namespace import_watch_detail {

class CommandsWatch final : public host::EditorReactor {
public:
    CommandsWatch() { m_watched.push_back({L"view", 0}); }
    void OnCommandWillStart(std::wstring_view name) override { Note(name, 1); }
    void OnCommandEnded(std::wstring_view name) override { Note(name, 2); }

    int StateOf(std::wstring_view name) const
    {
        for (const Watched& w : m_watched)
            if (host::EqualCaseless(w.name, name))
                return w.state;
        return -1;
    }

private:
    struct Watched {
        std::wstring name;
        int state;
    };
    // Dashes are dropped before the caseless comparison: "-VIEW" becomes "VIEW" and matches
    // "view". A command started again goes from 2 back to 1.
    void Note(std::wstring_view hostName, int state)
    {
        std::wstring name(hostName);
        std::erase(name, L'-');
        for (Watched& w : m_watched)
            if (host::EqualCaseless(w.name, name))
                w.state = state;
    }
    std::vector<Watched> m_watched;
};

std::unique_ptr<CommandsWatch>& TheWatch()
{
    static std::unique_ptr<CommandsWatch> watch;
    return watch;
}

}  // namespace import_watch_detail

void StartViewWatch()
{
    auto& watch = import_watch_detail::TheWatch();
    if (watch)
        return;
    watch = std::make_unique<import_watch_detail::CommandsWatch>();
    host::AddEditorReactor(watch.get());
}

void RemoveViewWatch()
{
    auto& watch = import_watch_detail::TheWatch();
    if (!watch)
        return;
    // The editor was given the raw pointer, so the reactor is detached before it is deleted.
    host::RemoveEditorReactor(watch.get());
    watch.reset();
}

int ViewWatchState()
{
    const auto& watch = import_watch_detail::TheWatch();
    return watch ? watch->StateOf(L"view") : -1;
}

}  // namespace kxifc
