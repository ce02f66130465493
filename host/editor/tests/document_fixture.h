// An editor for each test: one new drawing open, a reactor that writes down what it hears, and a
// "TEST" command group removed afterwards. Every test program resets the host before and after
// each case (tools/testing), so no drawing, input, transcript line or system variable of another
// case is left.
#pragma once

#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/editor_reactors.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace host::testing {

// Writes each callback as "start:NAME", "end:NAME", "cancel:NAME", "fail:NAME", "unknown:NAME",
// "willchange:NAME", "changed:NAME:1", "beginsave", "savecomplete", "beginclose", "pickfirst".
class RecordingEditorReactor : public EditorReactor {
public:
    std::vector<std::wstring> heard;
    void OnCommandWillStart(std::wstring_view n) override { Note(L"start:", n); }
    void OnCommandEnded(std::wstring_view n) override { Note(L"end:", n); }
    void OnCommandCancelled(std::wstring_view n) override { Note(L"cancel:", n); }
    void OnCommandFailed(std::wstring_view n) override { Note(L"fail:", n); }
    void OnUnknownCommand(std::wstring_view n) override { Note(L"unknown:", n); }
    void OnSysVarWillChange(std::wstring_view n) override { Note(L"willchange:", n); }
    void OnSysVarChanged(std::wstring_view n, bool ok) override
    {
        heard.push_back(L"changed:" + std::wstring(n) + (ok ? L":1" : L":0"));
    }
    void OnBeginSave(Database&, std::wstring_view) override { heard.push_back(L"beginsave"); }
    void OnSaveComplete(Database&, std::wstring_view path) override
    {
        heard.push_back(path.empty() ? L"savefailed" : L"savecomplete");
    }
    void OnBeginClose(Database&) override { heard.push_back(L"beginclose"); }
    void OnPickFirstModified() override { heard.push_back(L"pickfirst"); }

private:
    void Note(const wchar_t* what, std::wstring_view name)
    {
        heard.push_back(what + std::wstring(name));
    }
};

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Commands belong to whoever added them and outlive the reset.
        (void)CommandStack::Get().RemoveGroup(L"TEST");
        auto doc = DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        AddEditorReactor(&reactor);
    }
    void TearDown() override
    {
        RemoveEditorReactor(&reactor);
        DocumentManager::Get().CloseAll();
        (void)CommandStack::Get().RemoveGroup(L"TEST");
    }

    Document& Doc() { return *m_doc; }

    void AddCommand(const wchar_t* name, std::function<void()> run,
                    CommandFlags flags = CommandFlags::Modal, const wchar_t* localName = L"")
    {
        ASSERT_EQ(CommandStack::Get().Add(L"TEST", name, localName, flags, std::move(run)),
                  Status::Ok)
            << ToUtf8(name);
    }

    bool TranscriptHas(std::wstring_view line) const
    {
        for (const auto& l : Transcript::Get().Lines())
            if (l == line)
                return true;
        return false;
    }

    RecordingEditorReactor reactor;
    Document* m_doc = nullptr;
};

}  // namespace host::testing
