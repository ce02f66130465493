// The load data written with Tarvo.arx's own answers: the real main plug-in loaded into this
// process, a piece of equipment and the wiring pieces of its route group built as the route
// tests build them, and 自動設定's work through the exports, found by name.
#include "AddIn/KxKXDSR/records/load_writing.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/process_state.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace kxdsr {
namespace {

namespace fs = std::filesystem;

class MainPlugInLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Windows");
        fs::create_directories(m_folder / "Temp");
        host::SetHostRoot(m_folder);
        const fs::path main = m_folder / "Windows" / "QZMEAEEEE2017.ini";
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System"));
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        const fs::path kx = m_folder / "drive-c" / "kx";
        fs::create_directories(kx / "System");
        fs::create_directories(kx / "Parts");
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy_file(
                fs::path(kx::testing::TestPath("KX_SAMPLE_DATA_DIR")) / "Parts" / fs::u8path(table),
                kx / "Parts" / fs::u8path(table));
        KxComn_SetIniFile(host::PathToText(main).c_str());
        std::ofstream(m_folder / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\n";
        kxaddin::ResetFrameState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        auto tarvo = host::LoadPlugIn(kx::testing::TestPath("KX_TARVO_MODULE_PATH"));
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>((*doc)->GetDatabase());
    }
    void TearDown() override
    {
        m_builder.reset();
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::DocumentManager::Get().CloseAll();
        KxComn_SetIniFile(L"");
        kxaddin::ResetFrameState();
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }
    std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        std::wstring value;
        (void)MainPlugInQueries().attData(part, id, value);
        return value;
    }

    fs::path m_folder;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(MainPlugInLinksTest, AllSetWritesTheEquipmentAndTheWiringOfItsRouteGroup)
{
    const host::ObjectId panel =
        m_builder->PartAt(L"KK-01", {0, 0, 0}, {{1000, 0, 0}}, 0,
                          {{L"S001", L"M-1"}, {L"SNAM", L"旧"}, {L"S206", L"0"}});
    const host::ObjectId wire =
        m_builder->Piece(L"RT-001", {1000, 0, 0}, {3000, 0, 0}, 3, {{L"S002", L"旧配線"}});
    const host::ObjectId apart =
        m_builder->Piece(L"RT-009", {8000, 0, 0}, {9000, 0, 0}, 3, {{L"S002", L"別"}});
    (void)m_builder->Group(L"*", {panel, wire});
    EXPECT_EQ(LinkKind(MainPlugInQueries(), panel), 0);
    EXPECT_EQ(LinkKind(MainPlugInQueries(), wire), 3);

    EXPECT_EQ(ApplyRowsToAll({{L"M-1", L"ポンプ", L"3.7", L"CV5.5-3C"}}, MainPlugInQueries()), 1);
    EXPECT_EQ(Value(panel, L"SNAM"), L"ポンプ");
    EXPECT_EQ(Value(panel, L"S206"), L"3.7");
    EXPECT_EQ(Value(wire, L"S002"), L"CV5.5-3C");
    EXPECT_EQ(Value(apart, L"S002"), L"別");  // in no route group with the panel
}

}  // namespace
}  // namespace kxdsr
