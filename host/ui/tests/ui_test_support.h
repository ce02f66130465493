// Shared by the windowing tests: a procedure that writes down every message it gets, and a fixture
// with an empty log of them. Every test program resets the host before and after each case
// (tools/testing), so no window, queued message, input or transcript line of another is left.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/dialogs.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

namespace host::test {

struct LoggedMessage {
    WindowHandle window;
    MessageId id = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    friend bool operator==(const LoggedMessage&, const LoggedMessage&) = default;
};

// Every message any "Recorder" window got, in order.
inline std::vector<LoggedMessage>& MessageLog()
{
    static std::vector<LoggedMessage> log;
    return log;
}

// The log without the messages a test is not about.
inline std::vector<LoggedMessage> LoggedWithout(std::initializer_list<MessageId> ignored)
{
    std::vector<LoggedMessage> kept;
    for (const LoggedMessage& m : MessageLog()) {
        if (std::find(ignored.begin(), ignored.end(), m.id) == ignored.end())
            kept.push_back(m);
    }
    return kept;
}

inline std::vector<MessageId> LoggedIdsFor(WindowHandle window)
{
    std::vector<MessageId> ids;
    for (const LoggedMessage& m : MessageLog()) {
        if (m.window == window)
            ids.push_back(m.id);
    }
    return ids;
}

inline LResult RecordingProc(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    MessageLog().push_back({window, id, wParam, lParam});
    return DefaultProcedure(window, id, wParam, lParam);
}

inline constexpr const wchar_t* kRecorderClass = L"Recorder";

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterWindowClass(
            {.name = kRecorderClass, .proc = &RecordingProc});  // false after the first test
        MessageLog().clear();
    }

    static WindowHandle MakeTop(unsigned windowStyle = style::kPopup, RectPx rect = {0, 0, 100, 80})
    {
        return NewWindow({kRecorderClass, L"top", windowStyle, 0, rect, {}, 0, 0});
    }
    static WindowHandle MakeChild(WindowHandle parent, int id,
                                  unsigned extraStyle = style::kVisible,
                                  RectPx rect = {0, 0, 20, 10})
    {
        return NewWindow(
            {kRecorderClass, L"child", style::kChild | extraStyle, 0, rect, parent, id, 0});
    }
};

}  // namespace host::test
