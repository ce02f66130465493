// Imported duct objects rebuilt by the real main plug-in loaded into the test program: the
// straight duct and the elbow become program pieces with their links and parameters, objects
// the rebuild does not know make nothing.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"

#include "AddIn/KXIfc/values/parameter_list.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "hostutil/process_state.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/process_state.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/modules.h"
#include "host/base/process_state.h"
#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using host::StringList;

class IfcDuctRebuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_duct_rebuild" / info->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "Windows");
        host::SetHostRoot(m_folder);
        CopySampleParts();
        const fs::path main = m_folder / "Windows" / "QZMEAEEEE2017.ini";
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System"));
        ASSERT_TRUE(host::WriteProfileString(main, L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        KxComn_SetIniFile(host::PathToText(main).c_str());
        // The hand-over file names the settings file the plug-in reads when it loads.
        fs::create_directories(m_folder / "Temp");
        fs::permissions(m_folder / "Temp", fs::perms::owner_all);
        {
            std::ofstream handOver(m_folder / "Temp" / "Kx_Edition.ekx", std::ios::binary);
            handOver << "QZMEAEEEE2017.ini\n";
        }
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
        m_tarvo = *tarvo;
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        host::DocumentManager::Get().CloseAll();
        KxComn_SetIniFile(L"");
        kxcomn::ResetProcessState();
        hostutil::ResetProcessState();
        host::ResetProcessState();
    }

    // The property list the import keeps for an object: its placement, its pattern and its
    // fitting set.
    static StringList Object(int large, int small, const StringList& placement,
                             const StringList& fitting)
    {
        StringList list{L"Pset_BE-Bridge_Common"};
        list.insert(list.end(), placement.begin(), placement.end());
        list.insert(list.end(), {L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number",
                                 std::to_wstring(large), L"small_pattern_number",
                                 std::to_wstring(small), L"use", L"1",
                                 L"Pset_BE-Bridge_DuctRectangleFitting"});
        list.insert(list.end(), fitting.begin(), fitting.end());
        return list;
    }

    // The sample duct tables and fittings the main plug-in builds from, in the drawing's
    // installation folder.
    void CopySampleParts() const
    {
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path parts = m_folder / "drive-c" / "kx";
        for (const char* folder : {"Parts/経路/ダクト/角ダクト/給気ダクト",
                                   "Parts/経路/ダクト/丸ダクト/給気ダクト", "Parts/経路部品/ダクト継手"}) {
            fs::create_directories(parts / fs::u8path(folder));
            fs::copy(data / fs::u8path(folder), parts / fs::u8path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy(data / "Parts" / fs::u8path(table), parts / "Parts" / fs::u8path(table),
                     fs::copy_options::overwrite_existing);
        fs::create_directories(parts / "System");
        // The sample library has no damper, offset or beam-wrap tables: the reducer's columns
        // stand for them.
        const fs::path rect = parts / "Parts" / fs::u8path("経路部品/ダクト継手/角ダクト継手");
        for (const char* damper : {"ダンパ(FVD).csv", "ダンパ.csv", "Ｓ形（水平）.csv", "梁巻（高さ違い）.csv"})
            fs::copy_file(rect / fs::u8path("拡大縮小.csv"), rect / fs::u8path(damper),
                          fs::copy_options::overwrite_existing);
    }

    fs::path m_folder;
    host::ModuleHandle m_tarvo{};
    host::Document* m_doc = nullptr;
};

TEST_F(IfcDuctRebuild, StraightDuctBecomesADuctPiece)
{
    const StringList list = Object(3, 1,
                                   {L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                                    L"2000,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter",
                                    L"0,0,1"},
                                   {L"wa", L"400", L"ha", L"300", L"spal", L"1"});
    const host::ObjectId id = kxifc::RebuildDuctObject(list);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::AttrText(id, L"S016"), L"KAKU");
    EXPECT_EQ(kxifc::AttrText(id, L"S121"), L"400");
    EXPECT_EQ(kxifc::AttrText(id, L"S122"), L"300");
    EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"2000");
    // Measured at its bottom: the connection points lie on the duct's axis.
    EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"2850");
}

TEST_F(IfcDuctRebuild, ElbowBecomesAFittingWithItsParameters)
{
    const StringList list = Object(1, 1,
                                   {L"setting_basis_point", L"500,0,3000", L"connecting_point_1",
                                    L"0,0,3000", L"connecting_point_2", L"500,500,3000",
                                    L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"},
                                   {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300",
                                    L"la", L"100", L"lb", L"100", L"ra", L"90"});
    const host::ObjectId id = kxifc::RebuildDuctObject(list);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LJD120");
}

TEST_F(IfcDuctRebuild, ObjectsTheRebuildDoesNotKnowMakeNothing)
{
    const StringList placement{L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                               L"2000,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"};
    EXPECT_TRUE(kxifc::RebuildDuctObject(Object(9, 1, placement, {L"wa", L"400"})).IsNull());
    EXPECT_TRUE(kxifc::RebuildDuctObject(Object(17, 1, placement, {L"da", L"200"})).IsNull());
    EXPECT_TRUE(kxifc::RebuildDuctObject({L"Pset_BE-Bridge_Common"}).IsNull());
}

}  // namespace

namespace {

TEST_F(IfcDuctRebuild, DamperIsMadeAlongItsConnectionPoints)
{
    const StringList level{L"connecting_point_1", L"0,0,3000", L"connecting_point_2",
                           L"600,0,3000", L"main_vecter", L"1,0,0", L"sub_vecter", L"0,1,0"};
    const host::ObjectId id = kxifc::RebuildDuctObject(
        Object(6, 1, level, {L"wa", L"400", L"ha", L"300", L"fg", L"3"}));
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(kxifc::RouteKind(id), 2);
    EXPECT_EQ(kxifc::FittingCode(id), L"LMDP001");
    // A straight fitting takes the projected length of its connection points.
    std::wstring length;
    EXPECT_EQ(kxifc::ValueOfKeyInParameterList(kxifc::DuctParaItems(id), L"L2:", length), 0);
    EXPECT_EQ(length.substr(0, 5), L"600.0");
    EXPECT_EQ(kxifc::GetDuctParaVsNo(id), 1);
}

TEST_F(IfcDuctRebuild, VerticalStraightDuctTurnsByItsSubVector)
{
    struct Case {
        const wchar_t* spal;
        const wchar_t* sub;
        double degrees;  // the stand symbol's turn
    };
    const Case cases[] = {
        {L"1", L"0,1,0", 90},   // along its sub vector
        {L"0", L"0,1,0", 180},  // across it
        {L"1", L"-1,0,0", 180},
    };
    for (const Case& c : cases) {
        const StringList list = Object(3, 1,
                                       {L"connecting_point_1", L"0,0,1000", L"connecting_point_2",
                                        L"0,0,4000", L"main_vecter", L"0,0,1", L"sub_vecter",
                                        c.sub},
                                       {L"wa", L"400", L"ha", L"300", L"spal", c.spal});
        const host::ObjectId id = kxifc::RebuildDuctObject(list);
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(kxifc::AttrText(id, L"S304"), L"3000");
        EXPECT_EQ(kxifc::AttrText(id, L"S401"), L"1000");
        auto reference = host::OpenForRead<host::BlockReference>(id);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->RotationRad() * 180.0 / 3.14159265358979323846, c.degrees, 1e-6)
            << host::ToUtf8(c.spal) << " " << host::ToUtf8(c.sub);
    }
}

}  // namespace
