// The equipment-number palette's cases beside the real Tarvo.arx: the sample tables of the folder
// 機器番号設定 copied into the case's system folder, the palette made and destroyed per case, and
// equipment items (KX_LINK kind 0) with a KX_ATTR record to pick.
#pragma once

#include "AddIn/KxAinKikiNo/app/kikino_texts.h"
#include "AddIn/KxAinKikiNo/palette/kikino_palette.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/ui/input_queue.h"

#include <memory>

namespace kikino_test {

namespace fs = std::filesystem;

class KikiNoFixture : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        const fs::path tables = Folder() / "drive-c" / "kx" / "System" / fs::u8path("機器番号設定");
        fs::create_directories(tables);
        for (const auto& entry : fs::directory_iterator(fs::path(KX_SOURCE_ROOT) / "data" /
                                                        "System" / fs::u8path("機器番号設定")))
            if (entry.is_regular_file())  // the panel-number lists' Custom folder is not theirs
                fs::copy_file(entry.path(), tables / entry.path().filename());
        // The add-in's texts, as its load registers them in its module.
        (void)host::RegisterStringTable(host::ThisModule(), kikino::KikiNoTexts());
        LoadTarvo();
    }
    void TearDown() override
    {
        kikino::DestroyKikiNoPalette();
        FrameFixture::TearDown();
    }
    kikino::CAinKikiNo& Palette()
    {
        if (kikino::KikiNoPalette() == nullptr)
            EXPECT_TRUE(kikino::ShowKikiNoPalette());
        kikino::CAinKikiNo* palette = kikino::KikiNoPalette();
        EXPECT_NE(palette, nullptr);
        return *palette;
    }
    void Act(int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value = {})
    {
        EXPECT_TRUE(
            Palette().ApplyAction({.controlId = id, .verb = verb, .value = std::move(value)}));
    }
    std::wstring Shown(int id) { return Palette().Item(id).Text(); }
    // The items of a combo box of the palette, in order.
    std::vector<std::wstring> Items(int id)
    {
        const host::WindowHandle combo = Palette().Item(id);
        std::vector<std::wstring> items;
        const int count = static_cast<int>(host::Send(combo, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text));
            items.emplace_back(text);
        }
        return items;
    }
    // An equipment item in model space with the record.
    static host::ObjectId Equipment(const host::StringList& record)
    {
        host::Database& db = *host::WorkingDatabase();
        auto line = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
        line->SetDatabaseDefaults(db);
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto id = space->AppendEntity(std::move(line));
        EXPECT_TRUE(id);
        space.Close();
        EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {L"0|KK|0|", L"link"}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(ApiComn_appendAttributesArray(*id, L"KX_ATTR", &record, false), 0);
        return *id;
    }
    static host::StringList Record(host::ObjectId item)
    {
        host::StringList record;
        (void)ApiComn_extractAttributesArrayID(item, L"KX_ATTR", &record, false);
        return record;
    }
    static void QueuePick(host::ObjectId item)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{item.GetHandle().ToText()}});
    }
};

}  // namespace kikino_test
