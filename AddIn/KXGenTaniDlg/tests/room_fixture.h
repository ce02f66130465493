// A drawing with rooms: the custom-object module's stand-in loaded, a proxy table naming its kind
// function, the room tables of one building usage, stand-in rooms and imported outlines, and an
// external reference whose drawing is written beside the working one.
#pragma once

#include "gentani_test_support.h"

#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"

#include "hostutil/xdata_core.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/entities/mtext.h"

#include <fstream>

namespace gentani_test {

class RoomDrawingTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        const fs::path system = Folder() / "System";
        const fs::path tables = system / "計算データ" / "室別諸元表（原単位表）";
        fs::create_directories(tables);
        std::ofstream(tables / "用途項目テーブル.csv") << "01|事務所\n02|学校\n";
        std::ofstream(tables / "事務所.csv") << "01|事務室|照明|一般|10|器具|機器\\照明\\LT-A\n"
                                                "02|会議室|照明|一般|0|器具|機器\\照明\\LT-A\n";
        std::ofstream(system / "KxProxy.txt")
            << "# proxy list\nGHO|kxtest_hook.arx|TestHeightHook\nGKD|KXCustomOBJ.dbx\n"
               "GKD|notloaded.dbx|customObjApi_GetObjectKind\n"
               "GKD|KXCustomOBJ.dbx|customObjApi_GetObjectKind\nEND\n";
        const fs::path ini = Folder() / "Main.ini";
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system)));
        ASSERT_TRUE(host::WriteProfileString(ini, L"環境設定", L"ﾌﾟﾛｷｼ", L"KxProxy.txt"));
        gentani::MainSettingsFile() = host::PathToText(ini);
        Db().SetFileName(host::PathToText(Folder() / "office.dxf"));
        LoadStandIn();
    }
    void TearDown() override
    {
        UnloadStandIn();
        DrawingTest::TearDown();
    }
    void LoadStandIn()
    {
        if (m_module)
            return;
        auto loaded = host::LoadModule(KX_CUSTOM_OBJECT_MODULE_PATH);
        ASSERT_TRUE(loaded);
        m_module = *loaded;
    }
    void UnloadStandIn()
    {
        gentani::ResetCustomObjectModule();
        if (m_module)
            (void)host::UnloadModule(m_module);
        m_module = {};
    }

    // A stand-in room: a closed outline with KXTEST_ROOM (name, ceiling level).
    static std::unique_ptr<host::Polyline> RoomOutline(const std::vector<XY>& points)
    {
        return Outline(points);
    }
    host::ObjectId AddRoom(const std::wstring& name, const std::vector<XY>& points,
                           const std::wstring& ceiling = L"2700")
    {
        const host::ObjectId id = AddToModelSpace(Outline(points));
        Write(id, L"KXTEST_ROOM", {name, ceiling});
        return id;
    }
    static std::vector<XY> Rectangle(const XY& at, double width, double depth)
    {
        return {at, {at[0] + width, at[1]}, {at[0] + width, at[1] + depth}, {at[0], at[1] + depth}};
    }
    // An imported outline: REVIT data of count values, the sixth the room name.
    host::ObjectId AddImported(const std::wstring& name, const std::vector<XY>& points,
                               int count = 6, const wchar_t* layer = L"R部屋領域")
    {
        auto outline = Outline(points);
        EXPECT_EQ(outline->SetLayer(layer), host::Status::Ok);
        const host::ObjectId id = AddToModelSpace(std::move(outline));
        Write(id, L"REVIT", RevitValues(name, count));
        return id;
    }
    static host::StringList RevitValues(const std::wstring& name, int count)
    {
        host::StringList values;
        for (int i = 0; i < count; ++i)
            values.push_back(i == 5 ? name : L"v" + std::to_wstring(i));
        return values;
    }
    host::ObjectId AddCeilingText(const std::wstring& contents, const XY& at,
                                  const wchar_t* layer = L"A71")
    {
        auto text = std::make_unique<host::MText>();
        EXPECT_EQ(text->SetContents(contents), host::Status::Ok);
        EXPECT_EQ(text->SetLocation(At(at)), host::Status::Ok);
        EXPECT_EQ(text->SetLayer(layer), host::Status::Ok);
        const host::ObjectId id = AddToModelSpace(std::move(text));
        Write(id, L"REVIT", {L"text"});
        return id;
    }
    // Writes the drawing "room_xref.dxf" beside the working drawing, holding one stand-in room
    // and one imported outline, and attaches it at the point turned by rotationRad.
    host::ObjectId AttachRoomXref(const XY& at, double rotationRad)
    {
        host::Database xref = host::Database::CreateDefault();
        {
            auto space = host::OpenForWrite<host::BlockRecord>(xref.ModelSpaceId());
            auto room = Outline(Rectangle({0, 0}, 4000, 3000));
            const host::ObjectId roomId = space->AppendEntity(std::move(room)).value();
            space.Close();
            EXPECT_EQ(hostutil::WriteXDataStrings(roomId, L"KXTEST_ROOM", {L"倉庫", L"2400"}),
                      hostutil::XDataWrite::Written);
        }
        {
            auto space = host::OpenForWrite<host::BlockRecord>(xref.ModelSpaceId());
            auto imported = Outline(Rectangle({5000, 0}, 2000, 2000));
            (void)imported->SetLayer(L"R部屋領域");
            const host::ObjectId id = space->AppendEntity(std::move(imported)).value();
            auto text = std::make_unique<host::MText>();
            (void)text->SetContents(L"CH2500");
            (void)text->SetLocation(At({5500, 500}));
            (void)text->SetLayer(L"a71");
            const host::ObjectId textId = space->AppendEntity(std::move(text)).value();
            space.Close();
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"REVIT", RevitValues(L"外部室", 6)),
                      hostutil::XDataWrite::Written);
            EXPECT_EQ(hostutil::WriteXDataStrings(textId, L"REVIT", {L"t"}),
                      hostutil::XDataWrite::Written);
        }
        EXPECT_EQ(host::dxf::Write(xref, Folder() / "room_xref.dxf").status(), host::Status::Ok);
        auto block = std::make_unique<host::BlockRecord>(L"ROOMXREF");
        EXPECT_EQ(block->SetPathName(L"room_xref.dwg"), host::Status::Ok);
        EXPECT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
        host::ObjectId blockId;
        {
            auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
            blockId = table->Add(std::move(block)).value();
        }
        return AddReference(blockId, at, rotationRad);
    }

    // The stand-in as loaded, for the records it keeps of the calls made to it.
    host::ModuleHandle StandInModule() const { return m_module; }

private:
    host::ModuleHandle m_module{};
};

}  // namespace gentani_test
