// Shared by the drag tests: a drawing with a view, an event log that the owner window, the
// notify window, the callbacks and the class-wide functions all write to in the order things
// happen. Every test program resets HostUtil and the host before and after each case
// (tools/testing): the class-wide drag state, windows, input and drawings start clean.
#pragma once

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/window_handle.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hostutil_drag_test {

inline std::vector<std::string>& Log()
{
    static std::vector<std::string> log;
    return log;
}

inline std::string MessageName(host::MessageId id)
{
    static const char* const names[] = {"MOVE", "CANCEL", "ACCEPT", "LOCATE", "FOCUS",
                                        "UNDO", "START",  "FREE",   "OPTION", "WINMSG",
                                        "DRAW", "END",    "SAMPLE"};
    return id >= 0x1400 && id <= 0x140C ? names[id - 0x1400] : "?";
}

// A window that logs the drag messages it gets as "<tag> <NAME> <wParam>" and answers them
// through its reply functions (0 when none is set).
class RecordingWindow : public host::Window {
public:
    explicit RecordingWindow(std::string tag) : m_tag(std::move(tag))
    {
        Create(
            {.text = L"drag recorder", .style = host::style::kPopup, .rect = {900, 900, 950, 950}});
    }
    ~RecordingWindow() override;

    std::map<host::MessageId, std::function<host::LResult(dragdata&, host::WParam)>> replies;
    // Messages not logged (drawing and window-message traffic by default).
    std::set<host::MessageId> quiet{DRAGMSG_WINMSG, DRAGMSG_DRAW};

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id < DRAGMSG_MOVE || m.id > DRAGMSG_SAMPLE)
            return Default(m);
        auto& data = *reinterpret_cast<dragdata*>(m.lParam);
        if (quiet.count(m.id) == 0)
            Log().push_back(
                m_tag + " " + MessageName(m.id) + " " +
                std::to_string(static_cast<long long>(static_cast<std::intptr_t>(m.wParam))));
        auto it = replies.find(m.id);
        return it != replies.end() ? it->second(data, m.wParam) : 0;
    }

private:
    std::string m_tag;
};
inline RecordingWindow::~RecordingWindow() = default;

// Callback forms that log like the windows do.
inline int LogAccept(dragdata*)
{
    Log().push_back("cb accept");
    return 0;
}
inline int LogCancel(dragdata*)
{
    Log().push_back("cb cancel");
    return 0;
}
inline void LogMove(dragdata*)
{
    Log().push_back("cb move");
}
inline void LogUndo(dragdata*)
{
    Log().push_back("cb undo");
}
inline void LogStart(dragdata*)
{
    Log().push_back("cb start");
}
inline void LogClassMove(dragdata*)
{
    Log().push_back("class move");
}
inline void LogClassOk(dragdata*)
{
    Log().push_back("class ok");
}
inline void LogClassCancel(dragdata*)
{
    Log().push_back("class cancel");
}
inline void LogClassPrevious(dragdata*)
{
    Log().push_back("class previous");
}

class DragTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Log().clear();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }

    host::Document& Doc() { return *m_doc; }
    host::Database& Db() { return m_doc->GetDatabase(); }

    static void Push(host::InputEvent e) { host::InputQueue::Get().Push(std::move(e)); }
    static void Move(double x, double y) { Push(host::CursorMove{{x, y, 0}}); }
    static void Click(double x, double y) { Push(host::PickAtPoint{{x, y, 0}}); }
    static void Type(const wchar_t* text) { Push(host::TypedText{text}); }
    static void Enter() { Push(host::EnterKey{}); }
    static void Esc() { Push(host::EscapeKey{}); }

    // A preview line the drag owns.
    static host::Entity* PreviewLine()
    {
        return new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
    }

    host::ObjectId AddLine(host::Point3d a, host::Point3d b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        auto id = space->AppendEntity(std::make_unique<host::Line>(a, b));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }

    static std::filesystem::path OutputDir()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "hostutil_drag" /
                         (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    host::Document* m_doc = nullptr;
};

}  // namespace hostutil_drag_test
