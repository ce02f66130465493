// The pit-list add-in's own code called in the test program beside the real Tarvo.arx, on a host
// root of the case's own: the main settings file names the system and standard-parts folders
// (the sample attribute parameter table) and the scale; the check colour file holds 3.
#pragma once

#include "AddIn/KxKXMSL/app/masu_commands.h"
#include "AddIn/KxKXMSL/app/masu_dialogs.h"
#include "AddIn/KxKXMSL/tests/pits_fixture.h"
#include "AddIn/KxKXMSL/ui/masu_dialog.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/editor/document.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace kxmsl_test {

class MasuFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"縮尺", L"1"));
        const fs::path custom = Folder() / "drive-c" / "kx" / "System" / "Custom";
        fs::create_directories(custom);
        std::ofstream(custom / fs::u8path("桝設定確認色.csv"), std::ios::binary) << "# colour\n3\n";
        LoadTarvo();
        m_drawing = std::make_unique<kxcomn_test::RouteDrawingBuilder>(Doc().GetDatabase());
    }
    void TearDown() override
    {
        kxmsl::FreeMasuDialogs();
        m_drawing.reset();
        FrameFixture::TearDown();
    }
    static host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    static void Queue(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // Picks the entities and ends the selection.
    static void QueuePicks(const host::ObjectIdList& ids)
    {
        for (const host::ObjectId id : ids)
            Queue(host::PickByHandle{{id.GetHandle().ToText()}});
        Queue(host::EnterKey{});
    }
    host::ObjectId Pit(const std::wstring& number, const std::wstring& kind, Items more = {},
                       host::Point3d at = {})
    {
        Items items = {{L"SM01", kind}, {L"S001", number}};
        items.insert(items.end(), more.begin(), more.end());
        return AddPit(*m_drawing, L"KK-" + number, items, at);
    }
    // Opens the pit list on the entities as KX_MSL_MASU does; the dialog made, or null.
    cKXMSL_Masudlg* OpenList(const host::ObjectIdList& ids)
    {
        QueuePicks(ids);
        kxmsl::MasuCommand();
        return kxmsl::CurrentMasuDialog();
    }
    static std::wstring Value(host::ObjectId pit, const wchar_t* id)
    {
        return CAttributeData().GetValueAttID(pit, id);
    }
    // The texts the commands sent to the drawing, in order.
    static std::vector<std::wstring> Sent()
    {
        std::vector<std::wstring> sent;
        for (const auto& pending : Doc().PendingStrings())
            sent.push_back(pending.text);
        return sent;
    }

    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_drawing;
};

}  // namespace kxmsl_test
