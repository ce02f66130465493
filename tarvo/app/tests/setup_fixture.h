// An installation for the drawing set-up: the set-up template Kxce.dxf and the program's
// linetypes Kxce.lin in the system folder, the frame folder 図面枠 with A1 and A3, the main
// settings file naming it and the menu folder the set-up's menu palette reads, and helpers that
// count frames and the KX_INIT requests posted to the menu palette.
#pragma once

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/app/setup/drawing_setup.h"
#include "tarvo/common/windows/menu_palette.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/pump.h"

#include <string>

namespace tarvo::testing {

class SetupTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::copy_file(TestData() / "setup" / "Kxce.dxf", SystemDir() / "Kxce.dxf",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin",
                      SystemDir() / "Kxce.lin", fs::copy_options::overwrite_existing);
        fs::copy(TestData() / "setup" / "図面枠", FrameFolder(), fs::copy_options::recursive);
        UseSetupSettings();
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
    }
    void TearDown() override
    {
        DestroyMenuPalette();
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }

public:
    fs::path FrameFolder() const { return Installation() / "図面枠"; }
    // The main settings file with the frame and menu folders and these further lines.
    void UseSetupSettings(const std::string& environment = "", const std::string& options = "")
    {
        UseSettingsText("図面枠=C:\\kx\\図面枠\nﾒﾆｭｰ=C:\\kx\\Menu\n" + environment, options);
    }
    host::Document& NewDrawing()
    {
        auto doc = host::DocumentManager::Get().New();
        EXPECT_TRUE(doc);
        return **doc;
    }
    // Model-space references carrying the frame record, not erased.
    static host::ObjectIdList Frames(const host::Database& db)
    {
        host::ObjectIdList frames;
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = db.OpenForRead<host::Entity>(id);
            if (entity && hostutil::HasXData(*entity, L"KX_WAKU"))
                frames.push_back(id);
        }
        return frames;
    }
    static host::StringList Record(host::ObjectId frame, const wchar_t* app)
    {
        return hostutil::XDataStrings(frame, app).value_or(host::StringList{});
    }
    static bool HasRecord(const host::Database& db, const wchar_t* table, std::wstring_view name)
    {
        const host::ObjectId id =
            std::wstring_view(table) == L"LAYER"      ? db.LayerTableId()
            : std::wstring_view(table) == L"APPID"    ? db.RegAppTableId()
            : std::wstring_view(table) == L"LTYPE"    ? db.LinetypeTableId()
                                                      : db.BlockTableId();
        auto records = db.OpenForRead<host::SymbolTable>(id);
        return records && records->Has(name);
    }
    // Runs the set-up and answers how many KX_INIT requests reached the menu palette.
    static int SetUpCountingKxInit()
    {
        RunDrawingSetup();
        return DeliverKxInitRequests();
    }
    static int DeliverKxInitRequests()
    {
        int posts = 0;
        CKxMenu* palette = MenuPalette();
        if (palette != nullptr)
            palette->RegisterCallback(kKxMenuDocument, [&posts](host::WParam) { ++posts; });
        while (host::DispatchPosted()) {
        }
        if (palette != nullptr)
            palette->RegisterCallback(kKxMenuDocument, {});
        return posts;
    }
};

}  // namespace tarvo::testing
