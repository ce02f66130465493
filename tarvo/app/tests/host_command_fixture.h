// A route drawing with the plug-in's editor and database reactors watching the host's commands,
// and helpers that type commands and answers as a script would.
#pragma once

#include "route_drawing_fixture.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_loop.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/host_commands/host_commands.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <initializer_list>
#include <string>

namespace tarvo::testing {

class HostCommandWatchTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        host::RegisterHostCommands();
        ASSERT_EQ(host::SetVarInt(L"FILEDIA", 0), host::Status::Normal);
        ShellObjects& shell = Shell();
        shell.editorReactor = std::make_unique<CKXEditorReactor>();
        Editor().copyLikeCommands = {L"COPY", L"DROPGEOM", L"ARRAY", L"MIRROR", L"ROTATE"};
        Editor().shapeEditCommands = {L"STRETCH", L"EXTEND", L"TRIM"};
        Editor().enabled = true;
        host::AddEditorReactor(shell.editorReactor.get());
        shell.databaseReactor = std::make_unique<CKXDatabaseReactor>();
        shell.databaseReactor->wiringEraseAll = true;
        Db().AddReactor(shell.databaseReactor.get());
    }

    CKXEditorReactor& Editor() { return *Shell().editorReactor; }

    // Each word is typed as one answer; "\n" is Enter, "#H" picks the object of handle H.
    static void Type(std::initializer_list<std::wstring> words)
    {
        for (const std::wstring& w : words) {
            if (w == L"\n")
                host::InputQueue::Get().Push(host::EnterKey{});
            else if (w.starts_with(L"#"))
                host::InputQueue::Get().Push(host::PickByHandle{{w.substr(1)}});
            else
                host::InputQueue::Get().Push(host::TypedText{w});
        }
    }
    static std::wstring Pick(host::ObjectId id) { return L"#" + id.GetHandle().ToText(); }

    // Runs what is queued; every input must be taken without a problem.
    static void RunQueued()
    {
        for (const auto& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << "prompt problem: " << host::ToUtf8(step.problem);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }

    // Block references of model space, not erased, in drawing order.
    host::ObjectIdList References()
    {
        host::ObjectIdList ids;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id))
                ids.push_back(id);
        return ids;
    }
    static host::ObjectId DefinitionOf(host::ObjectId reference)
    {
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        return opened ? opened->BlockRecordId() : host::ObjectId{};
    }
    static std::wstring NameOf(host::ObjectId definition)
    {
        auto opened = host::OpenForRead<host::BlockRecord>(definition);
        return opened ? opened->Name() : std::wstring();
    }
};

}  // namespace tarvo::testing
