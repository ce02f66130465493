// Shared by the window tests of this library: a fixture that leaves no window, posted message,
// queued input, transcript line or hook record behind, and a plain window class to build on.
#pragma once

#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace hostutil_test {

inline constexpr const wchar_t* kPlainClass = L"HostUtilPlain";

inline host::LResult PlainProcedure(host::WindowHandle window, host::MessageId id,
                                    host::WParam wParam, host::LParam lParam)
{
    return host::DefaultProcedure(window, id, wParam, lParam);
}

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::RegisterWindowClass({.name = kPlainClass, .proc = &PlainProcedure});
        Reset();
    }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        host::DestroyAllWindows();
        host::PumpUntilIdle();
        host::TakeQuit();
        host::PumpUntilIdle();
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        host::MoveCursorTo({0, 0});
        host::SetHeldModifiers({});
    }

    static host::WindowHandle MakeTop(const wchar_t* text, host::RectPx rect)
    {
        return host::NewWindow({.className = kPlainClass,
                                .text = text,
                                .style = host::style::kPopup | host::style::kVisible,
                                .rect = rect});
    }
    static host::WindowHandle MakeChild(host::WindowHandle parent, const wchar_t* text,
                                        host::RectPx rect)
    {
        return host::NewWindow({.className = kPlainClass,
                                .text = text,
                                .style = host::style::kChild | host::style::kVisible,
                                .rect = rect,
                                .parent = parent,
                                .id = 100});
    }

    // Lets the host clock move through the input queue, as a script's wait does, and runs the
    // pump until nothing is due.
    static void Wait(std::uint64_t ms)
    {
        host::InputQueue::Get().Push(host::ClockAdvance{ms});
        host::PumpUntilIdle();
    }

    static std::filesystem::path OutputDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) /
                         (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
};

}  // namespace hostutil_test
