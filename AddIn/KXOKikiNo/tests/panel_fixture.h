// The panel-number add-in's cases: a host root of the case's own whose system folder holds the
// sample lists of 機器番号設定\Custom and a KxConfig.ini with the symbol's text size, the frame's
// kept settings path naming the main settings file, and equipment parts to pick. The dialog and
// the follow-up are reset after each case.
#pragma once

#include "AddIn/KXOKikiNo/app/panel_commands.h"
#include "AddIn/KXOKikiNo/ui/main_dialog.h"
#include "AddIn/KXOKikiNo/ui/panel_dialog_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <memory>
#include <optional>

namespace okikino_test {

namespace fs = std::filesystem;

// Set up and torn down around the frame fixture, which supplies Folder() and MainFile(). Commands
// run inside the call that starts them, so a case queues its picks, moves and keys before it calls
// the command that consumes them.
class PanelFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        // First, because the folder and the main settings file used below come from the base.
        FrameFixture::SetUp();
        // u8path reads the literals as UTF-8 whatever the narrow code page is, which the Japanese
        // folder name needs.
        const fs::path custom =
            SystemFolder() / fs::u8path("機器番号設定") / fs::u8path("Custom");
        fs::create_directories(custom);
        // The lists are copied, not read in place, so a case can overwrite or remove one without
        // changing the source tree.
        for (const auto& entry :
             fs::directory_iterator(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                    fs::u8path("機器番号設定") / fs::u8path("Custom")))
            fs::copy_file(entry.path(), custom / entry.path().filename());
        // Both values differ from the 3 and 1.0 given for missing keys, so a case can tell a value
        // read from the file from a fallback.
        WriteConfig(L"3.5", L"0.8");
        // The add-in derives its system folder from this path; with the path empty, the folder is
        // empty too.
        kxaddin::State().settingsFile = host::PathToText(MainFile());
    }
    void TearDown() override
    {
        // The add-in goes first, then the messages still queued are run, and the frame is taken
        // down last.
        okikino::OKikiNo_Unload();
        host::PumpUntilIdle();
        FrameFixture::TearDown();
    }
    // drive-c plays the C: drive: the add-in sees this folder as C:\kx\System\.
    fs::path SystemFolder() const { return Folder() / "drive-c" / "kx" / "System"; }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    fs::path CustomFile(const char* name) const
    {
        return SystemFolder() / fs::u8path("機器番号設定") / fs::u8path("Custom") / fs::u8path(name);
    }
    // Null: the key is removed.
    void WriteConfig(const wchar_t* height, const wchar_t* width) const
    {
        // An empty text is still a value, so the key is written empty, which is a different case
        // from null: an empty width key reads as 0.8, a missing one as 1.0. A null pointer must
        // not reach wstring_view, hence the explicit empty optional.
        const auto value = [](const wchar_t* text) {
            return text == nullptr ? std::optional<std::wstring_view>() : std::wstring_view(text);
        };
        // A failed ASSERT_TRUE leaves only this helper; the calling case goes on.
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"機器番号設定", L"文字高さ", value(height)));
        ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"機器番号設定", L"縦横比", value(width)));
    }
    // Opens the dialog on first use and returns the same one while it stays open.
    CMainDlg& Dialog()
    {
        if (okikino::MainDialog() == nullptr)
            okikino::OKikiNo_CmdDialog();
        CMainDlg* dialog = okikino::MainDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Act(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        EXPECT_TRUE(
            Dialog().ApplyAction({.controlId = id, .verb = verb, .value = std::move(value)}));
    }
    // An equipment part (KX_LINK kind 0) in model space, with the KX_ATTR record when given.
    static host::ObjectId Equipment(const std::optional<host::StringList>& record,
                                    const wchar_t* link = L"0|KK|0|")
    {
        host::Database& db = *host::WorkingDatabase();
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
        line->SetDatabaseDefaults(db);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(line));
        EXPECT_TRUE(id);
        // The block is closed before the records are written, since those writes open the new
        // entity through its id.
        space.Close();
        EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {link, L"link"}),
                  hostutil::XDataWrite::Written);
        // Without a record the part carries only its KX_LINK data, which gives a part that has no
        // attributes.
        if (record)
            EXPECT_EQ(ApiComn_appendAttributesArray(*id, L"KX_ATTR", &*record, false), 0);
        return *id;
    }
    // The result code is dropped: the list starts empty, so a case sees a failed read as missing
    // rows.
    static host::StringList Record(host::ObjectId part)
    {
        host::StringList record;
        (void)ApiComn_extractAttributesArrayID(part, L"KX_ATTR", &record, false);
        return record;
    }
    static void QueuePick(host::ObjectId part)
    {
        // Picked by handle, not by position, so parts lying on the same spot cannot be confused.
        host::InputQueue::Get().Push(host::PickByHandle{{part.GetHandle().ToText()}});
    }
    // The command strings posted to the document but not yet run, joined without a separator;
    // cases search the result for a command name.
    static std::wstring Pending()
    {
        std::wstring text;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            text += pending.text;
        return text;
    }
    static void ClearPending() { host::DocumentManager::Get().Current()->PendingStrings().clear(); }
    static std::vector<host::ObjectId> ModelSpace()
    {
        host::Database& db = *host::WorkingDatabase();
        return host::OpenForRead<host::BlockRecord>(db.ModelSpaceId())->EntityIds();
    }
    // The block definitions whose name begins with "tmp", and how many of them nothing references.
    static std::vector<std::wstring> SymbolBlocks()
    {
        host::Database& db = *host::WorkingDatabase();
        std::vector<std::wstring> names;
        // Erased definitions are skipped, so a block erased together with its symbol no longer
        // counts. A block that was made anonymous has lost the prefix and drops out as well.
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockTable>(db.BlockTableId())->Records())
            if (auto block = host::OpenForRead<host::BlockRecord>(id);
                block && !block->IsErased() && block->Name().starts_with(L"tmp"))
                names.push_back(block->Name());
        return names;
    }
};

}  // namespace okikino_test
