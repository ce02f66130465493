// The route-attribute tool's cases: the frame's host root with the real Tarvo.arx loaded on
// demand, the tool's data files written into the system folder C:\kx\System, route pieces built
// into the document's drawing, and helpers that read back message boxes and KX_ATTR records.
#pragma once

#include "AddIn/KX_SWTool/range/set_attr_entities.h"
#include "AddIn/KX_SWTool/ui/set_attr_command.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <optional>

namespace kxswtool_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Gives the tool's cases a drawing to build in, a system folder to fill and an input queue to
// feed, on top of the frame's host root. Set-up runs the frame first and then ties a route builder
// to the working database; tear-down goes the other way round. A case writes its data files and
// places its parts, queues picks and texts, runs a command and reads back boxes, files and
// records. The dialog and the queue outlive a single command, so they are cleared between cases.
class SwToolFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // The builder needs the working database, which is ready once the frame's set-up has run.
        m_builder.emplace(*host::WorkingDatabase());
    }
    void TearDown() override
    {
        // The tool keeps its dialog between commands. It is dropped while the host still stands,
        // so the next case starts without one.
        kxswtool::DropSetAttrDialog();
        // Input that a command did not take would otherwise be read by the next case.
        host::InputQueue::Get().Clear();
        // The builder works on the frame's database and so has to go before the frame is torn
        // down.
        m_builder.reset();
        FrameFixture::TearDown();
    }

    std::filesystem::path SystemFolder() const { return Folder() / "drive-c" / "kx" / "System"; }
    // Writes a data file of the system folder in CP932 with CR LF line ends.
    void WriteSystemFile(const std::wstring& name, const std::wstring& lines) const
    {
        std::wstring text;
        // Lines are given with a bare \n, so "abc\n" is stored as abc, CR, LF. A \r already in the
        // text would end up doubled.
        for (wchar_t c : lines)
            text += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
        ASSERT_EQ(host::WriteTextFile(SystemFolder() / host::ToPath(name), text,
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
    }
    void CopyFixture(const std::wstring& name, const std::wstring& as) const
    {
        std::filesystem::copy_file(std::filesystem::path(KX_SOURCE_ROOT) / "AddIn" / "KX_SWTool" /
                                       "tests" / "data" / host::ToPath(name),
                                   SystemFolder() / host::ToPath(as),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The sample data files of data/System.
    void CopySampleFiles() const
    {
        // Overwriting lets a case call this again to restore a file it has replaced.
        for (const wchar_t* name : {L"SWIDタイトル.CSV", L"SWAttrValue.CSV", L"SWFormat.CSV"})
            std::filesystem::copy_file(
                std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / host::ToPath(name),
                SystemFolder() / host::ToPath(name),
                std::filesystem::copy_options::overwrite_existing);
    }
    std::string ReadSystemFile(const std::wstring& name) const
    {
        auto bytes = host::ReadFileBytes(SystemFolder() / host::ToPath(name));
        // A missing file reads as an empty text, so this cannot tell an absent file from an empty
        // one.
        return bytes ? *bytes : std::string();
    }
    void SetMainSetting(const wchar_t* key, const wchar_t* value) const
    {
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", key, value));
    }

    kxcomn_test::RouteDrawingBuilder& Builder() { return *m_builder; }

    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        // Gives the boxes in the order shown since the transcript was last cleared.
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app = L"KX_ATTR")
    {
        host::StringList items;
        (void)ApiComn_extractAttributesArrayID(id, app, &items, false);
        return items;
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        // The entity must exist and be open to reading, as the result of the open is used
        // unchecked.
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
    static void QueuePick(host::ObjectId id)
    {
        // The pick names its entity by handle, so it does not depend on the view or on blocks
        // lying over one another.
        host::InputQueue::Get().Push(host::PickByHandle{{HandleOf(id)}});
    }
    static void QueueText(const std::wstring& text)
    {
        host::InputQueue::Get().Push(host::TypedText{text});
    }

private:
    // Optional because the fixture object is constructed before there is a database to give the
    // builder.
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

}  // namespace kxswtool_test
