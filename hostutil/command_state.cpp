// The command-state watcher and the one current watcher of the C functions.
#include "hostutil/command_state.h"
#include "hostutil/command_state_core.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/command_loop.h"
#include "host/ui/pump.h"

#include <memory>
#include <string>
#include <string_view>

namespace {

// Module-wide: the watcher begun through the C functions.
CCommState* g_current = nullptr;

// The watcher may be destroyed by the continuation, so the function is copied out before the
// call and nothing of the watcher is touched afterwards.
void RunContinuation(CommStateFunc f)
{
    if (f != nullptr)
        f();
}

void EndCurrent()
{
    if (g_current == nullptr)
        return;
    std::unique_ptr<CCommState> watcher(g_current);
    g_current = nullptr;
    host::RemoveEditorReactor(watcher.get());
}

}  // namespace

void CCommState::SetCommName(const wchar_t* name)
{
    m_commandName = name == nullptr ? std::wstring() : std::wstring(name);
}

bool CCommState::Watches(std::wstring_view globalName) const
{
    return !m_commandName.empty() && host::EqualCaseless(m_commandName, globalName);
}

void CCommState::OnCommandWillStart(std::wstring_view globalName)
{
    m_active = 1;
    if (Watches(globalName))
        RunContinuation(m_start);
}

void CCommState::OnCommandEnded(std::wstring_view globalName)
{
    m_active = 0;
    if (Watches(globalName))
        RunContinuation(m_normalEnd);
}

void CCommState::OnCommandCancelled(std::wstring_view globalName)
{
    m_active = 0;
    if (Watches(globalName))
        RunContinuation(m_cancel);
}

void CCommState::OnCommandFailed(std::wstring_view globalName)
{
    if (Watches(globalName))
        RunContinuation(m_error);
}

void CCommState::OnLispWillStart(std::wstring_view)
{
    m_active = 1;
}

void CCommState::OnLispEnded()
{
    m_active = 0;
}

void CCommState::OnLispCancelled()
{
    m_active = 0;
}

void CCommState::OnEndDwgOpen(std::wstring_view)
{
    m_active = 0;
}

namespace hostutil {

void BeginCommandWatch(std::wstring_view commandName, const CommandContinuations& continuations)
{
    // An earlier watch left running would stay attached with no way to end it.
    EndCurrent();
    auto watcher = std::make_unique<CCommState>();
    watcher->SetCommName(std::wstring(commandName).c_str());
    watcher->SetStartFunc(continuations.start);
    watcher->SetNormFunc(continuations.normalEnd);
    watcher->SetCanFunc(continuations.cancel);
    watcher->SetNoneFunc(continuations.none);
    watcher->SetErrorFunc(continuations.error);
    g_current = watcher.release();
    host::AddEditorReactor(g_current);
}

void EndCommandWatch()
{
    EndCurrent();
}

void WaitWhileCommandWatched()
{
    while (g_current != nullptr) {
        const bool delivered = host::PumpOne();
        const bool stepped = !host::StepCommandPrompt().idle;
        if (!delivered && !stepped)
            break;
    }
}

}  // namespace hostutil

extern "C" HOSTUTIL_API void ApiComn_CommandStateBegin(const wchar_t* commandName,
                                                       CommStateFunc normalEnd,
                                                       CommStateFunc cancel, CommStateFunc error,
                                                       CommStateFunc none, CommStateFunc start)
{
    (void)host::Guarded(0, [&] {
        // A null name watches no command.
        hostutil::BeginCommandWatch(
            commandName != nullptr ? std::wstring_view(commandName) : std::wstring_view(),
            {normalEnd, cancel, error, none, start});
        return 0;
    });
}

extern "C" HOSTUTIL_API void ApiComn_CommandStateEnd()
{
    (void)host::Guarded(0, [] {
        hostutil::EndCommandWatch();
        return 0;
    });
}

extern "C" HOSTUTIL_API void ApiComn_CommandWait()
{
    (void)host::Guarded(0, [] {
        hostutil::WaitWhileCommandWatched();
        return 0;
    });
}
