// A visible top-level window for the add-in's control tests, destroyed with the case.
#pragma once

#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxtool_test {

// Records the commands its children send.
class ControlParent : public host::Window {
public:
    ~ControlParent() override;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand)
            commands.push_back(static_cast<int>(host::LowWord(m.wParam)));
        return Default(m);
    }
    std::vector<int> commands;
};
inline ControlParent::~ControlParent() = default;

// A child control of class className with id, style bits added to child and visible.
inline host::WindowHandle MakeChild(const ControlParent& parent, const wchar_t* className, int id,
                                    unsigned style, host::RectPx rect)
{
    return host::NewWindow({std::wstring(className), L"",
                            host::style::kChild | host::style::kVisible | style, 0, rect,
                            parent.Handle(), id, 0});
}

}  // namespace kxtool_test
