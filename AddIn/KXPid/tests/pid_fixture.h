// The P&ID add-in's cases beside the real Tarvo.arx: a host root with copies of the shipped P&ID
// definition files and the sample workbook, PIDSW.INI naming that workbook, kx_Pid run with
// queued answers, and the palette's dialog worked through its controls.
#pragma once

#include "AddIn/KXPid/app/pid_commands.h"
#include "AddIn/KXPid/definitions/pid_definition.h"
#include "AddIn/KXPid/palette/pid_dialog.h"
#include "AddIn/KXPid/palette/pid_palette.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/input_queue.h"

#include <variant>

namespace kxpid_test {

namespace fs = std::filesystem;

inline const fs::path kSampleBook =
    fs::path(KX_SOURCE_ROOT) / "AddIn" / "KXPid" / "tests" / "data" / "pid.xlsx";

class PidFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        kxpid::PidState::Reset();
        const fs::path pid = Folder() / "drive-c" / "kx" / "System" / "PID";
        fs::create_directories(pid);
        for (const auto& entry :
             fs::directory_iterator(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "PID"))
            fs::copy_file(entry.path(), pid / entry.path().filename());
        fs::copy_file(kSampleBook, Folder() / "drive-c" / "kx" / "pid.xlsx");
        ASSERT_TRUE(
            host::WriteProfileString(pid / "PIDSW.INI", L"PID", L"EXCEL", L"C:\\kx\\pid.xlsx"));
        LoadTarvo();
    }
    void TearDown() override
    {
        kxpid::UnloadPid();
        if (host::FindPlugIn(L"KXPid.arx"))
            (void)host::UnloadPlugIn(L"KXPid.arx");
        FrameFixture::TearDown();
    }
    // Runs kx_Pid with the answers queued; the texts of the message boxes it showed.
    std::vector<std::wstring> RunPid(std::vector<int> answers = {})
    {
        host::Transcript::Get().Clear();
        for (int answer : answers)
            host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        kxpid::PidPalette_Command();
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    kxpid::CPidDialog& Dialog()
    {
        kxpid::CPidDialog* dialog = kxpid::PidDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Act(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        EXPECT_TRUE(
            Dialog().ApplyAction({.controlId = id, .verb = verb, .value = std::move(value)}));
    }
};

}  // namespace kxpid_test
