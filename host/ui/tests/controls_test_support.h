// Shared by the control tests: a fixture with a parent window that writes down every message,
// and helpers to make controls and read the notifications the parent got.
#pragma once

#include "host/ui/controls.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {

struct CommandSeen {
    int id = 0;
    int code = 0;
    friend bool operator==(const CommandSeen&, const CommandSeen&) = default;
};

class ControlsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        m_parent = MakeTop(style::kPopup | style::kVisible, {0, 0, 400, 300});
    }

    WindowHandle Make(std::wstring_view className, int id, unsigned controlStyle = 0,
                      std::wstring text = {}, RectPx rect = {10, 10, 150, 110})
    {
        return NewWindow({std::wstring(className), std::move(text),
                          style::kChild | style::kVisible | controlStyle, 0, rect, m_parent, id,
                          0});
    }

    // The commands the parent got, in order.
    std::vector<CommandSeen> Commands() const
    {
        std::vector<CommandSeen> seen;
        for (const LoggedMessage& m : MessageLog()) {
            if (m.window == m_parent && m.id == msg::kCommand)
                seen.push_back({static_cast<int>(LowWord(m.wParam)),
                                static_cast<int>(static_cast<std::int16_t>(HighWord(m.wParam)))});
        }
        return seen;
    }

    WindowHandle m_parent;
};

}  // namespace host::test
