// A watcher that continues work when a named host command starts, ends, is cancelled or fails.
// It hears the editor's notifications; one watcher at a time is managed through the C functions
// and stays attached, firing on every run of the command, until it is ended.
//
// These exports are the firewall for other modules; code inside the suite calls the C++
// functions of hostutil/command_state_core.h.
#pragma once

#include "hostutil/export.h"

#include "host/editor/editor_reactors.h"

#include <cstdint>
#include <string>

// A continuation: no arguments, no result.
using CommStateFunc = void (*)();

class HOSTUTIL_API CCommState : public host::EditorReactor {
public:
    CCommState() = default;
    CCommState(const CCommState&) = default;
    CCommState& operator=(const CCommState&) = default;
    ~CCommState() override = default;

    // The global name of the watched command, compared ignoring case; empty watches none.
    void SetCommName(const wchar_t* name);
    void SetStartFunc(CommStateFunc f) { m_start = f; }
    void SetNormFunc(CommStateFunc f) { m_normalEnd = f; }
    void SetCanFunc(CommStateFunc f) { m_cancel = f; }
    // Kept for callers that set it; no notification calls it.
    void SetNoneFunc(CommStateFunc f) { m_none = f; }
    void SetErrorFunc(CommStateFunc f) { m_error = f; }
    // 1 from the start of any command or expression until it ends, is cancelled or a drawing
    // open ends; else 0. A failed command leaves it as it was.
    std::int32_t isActive() const { return m_active; }

    // Continuations run after active has been updated; they may end the watch (which destroys
    // this watcher) and send further commands.
    void OnCommandWillStart(std::wstring_view globalName) override;
    void OnCommandEnded(std::wstring_view globalName) override;
    void OnCommandCancelled(std::wstring_view globalName) override;
    void OnCommandFailed(std::wstring_view globalName) override;
    void OnLispWillStart(std::wstring_view firstLine) override;
    void OnLispEnded() override;
    void OnLispCancelled() override;
    void OnEndDwgOpen(std::wstring_view path) override;

private:
    bool Watches(std::wstring_view globalName) const;

    std::int32_t m_active = 0;
    std::wstring m_commandName;
    CommStateFunc m_start = nullptr;
    CommStateFunc m_normalEnd = nullptr;
    CommStateFunc m_cancel = nullptr;
    CommStateFunc m_none = nullptr;
    CommStateFunc m_error = nullptr;
};

extern "C" {

// Ends the current watch, if any, then creates a watcher for the command with those
// continuations (each may be null; note the order, the start function last), attaches it to the
// editor and makes it the current watcher.
HOSTUTIL_API void ApiComn_CommandStateBegin(const wchar_t* commandName, CommStateFunc normalEnd,
                                            CommStateFunc cancel, CommStateFunc error,
                                            CommStateFunc none, CommStateFunc start);

// Detaches and destroys the current watcher; nothing when there is none.
HOSTUTIL_API void ApiComn_CommandStateEnd();

// Lets the host deliver its messages and run queued command text until no watcher is current,
// or until the host has nothing left to do (then nothing could end the watch, and it returns
// rather than wait for ever).
HOSTUTIL_API void ApiComn_CommandWait();

}  // extern "C"
