// Fitting parameters written back by the calculation are the ones Tarvo.arx draws from: a fitting
// the main plug-in made is given the sizes of its pieces, then rebuilt through Tarvo.arx, and the
// rebuilt block is the one Tarvo.arx makes for a fitting of those sizes from the start.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"

#include <fstream>
#include <memory>
#include <optional>

namespace {

using MakePartsFn = int (*)(const wchar_t*, const wchar_t*, int, const wchar_t*, const void*,
                            host::Point3d, double, const std::vector<double>*, const wchar_t*,
                            host::ObjectId*) noexcept;
using RebuildFn = int (*)(host::BlockReference**, host::Point3d, host::ObjectId) noexcept;

namespace fs = std::filesystem;

// Tarvo.arx loaded as the host loads it, in a host root of the test's own whose installation
// holds the sample duct fittings and whose settings file names it: the fitting exports find their
// attribute tables there.
class FittingRegenerationTest : public kxcal_test::CalDrawingFixture {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "fitting_regeneration" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Windows");
        m_oldRoot = host::HostRoot();
        host::SetHostRoot(m_root);
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        const fs::path kx = m_root / "drive-c" / "kx";
        fs::create_directories(kx / "System");
        fs::create_directories(kx / "Parts" / fs::u8path("経路部品"));
        fs::copy(data / "Parts" / fs::u8path("経路部品/ダクト継手"),
                 kx / "Parts" / fs::u8path("経路部品/ダクト継手"), fs::copy_options::recursive);
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            fs::copy(data / "Parts" / fs::u8path(table), kx / "Parts" / fs::u8path(table));
        const fs::path settings = m_root / "Windows" / "QZMEAEEEE2017.ini";
        ASSERT_TRUE(host::WriteProfileString(settings, L"環境設定", L"ｼｽﾃﾑ", L"C:\\kx\\System"));
        ASSERT_TRUE(host::WriteProfileString(settings, L"環境設定", L"標準部品", L"C:\\kx\\Parts"));
        KxComn_SetIniFile(host::PathToText(settings).c_str());
        // The hand-over file names the settings file Tarvo.arx reads when it loads.
        fs::create_directories(m_root / "Temp");
        fs::permissions(m_root / "Temp", fs::perms::owner_all);
        std::ofstream(m_root / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\n";
        CalDrawingFixture::SetUp();
        auto tarvo = host::LoadPlugIn(KX_TARVO_MODULE_PATH);
        ASSERT_TRUE(tarvo) << host::ToUtf8(tarvo.error().message);
    }
    void TearDown() override
    {
        if (host::FindPlugIn(L"Tarvo.arx"))
            (void)host::UnloadPlugIn(L"Tarvo.arx");
        CalDrawingFixture::TearDown();
        KxComn_SetIniFile(L"");
        host::SetHostRoot(m_oldRoot);
    }
    template <typename Fn>
    Fn Export(const char* name)
    {
        const auto fn = host::FindLoadedExportAs<Fn>(L"Tarvo.arx", name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    // A fitting Tarvo.arx makes from the code's shape parameters; null when it made none.
    host::ObjectId Made(const wchar_t* code, const std::vector<double>& sizes, host::Point3d at)
    {
        host::ObjectId id;
        EXPECT_EQ(Export<MakePartsFn>("KXAddinMakeDuctParts")(code, L"1", 0, L"1", nullptr, at, 0.0,
                                                              &sizes, L"0", &id),
                  0);
        return id;
    }
    // The block of Tarvo.arx's rebuild of the fitting (its reference, never added, deleted
    // again); its result into result.
    std::optional<host::ObjectId> Rebuilt(host::ObjectId fitting, int& result)
    {
        host::BlockReference* made = nullptr;
        result = Export<RebuildFn>("KXAddinMakeDuct")(&made, {0, 0, 0}, fitting);
        const std::unique_ptr<host::BlockReference> reference(made);
        if (reference == nullptr)
            return std::nullopt;
        return reference->ReferencedBlockId();
    }
    static std::wstring BlockName(host::ObjectId block)
    {
        return host::OpenForRead<host::BlockRecord>(block)->Name();
    }
    // The connection marks of the block, in block coordinates, in drawing order.
    static std::vector<host::Point3d> ConnectPoints(host::ObjectId block)
    {
        std::vector<host::Point3d> points;
        for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(block)->EntityIds()) {
            auto point = host::OpenForRead<host::PointEntity>(id);
            if (point && point->Layer() == KXCONECT_LAYER)
                points.push_back(point->Position());
        }
        return points;
    }
    static host::StringList Para(host::ObjectId id)
    {
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, L"KX_DUCTPARA", texts);
        return texts;
    }

private:
    fs::path m_root, m_oldRoot;
};

TEST_F(FittingRegenerationTest, AWrittenBackElbowIsRebuiltAsTheElbowOfItsNewSizes)
{
    // A round elbow as Tarvo.arx makes it: D1, D2, L1, L2, B, R2, A2.
    const std::vector<double> unsized = {300, 300, 100, 100, 0, 300, 90};
    const host::ObjectId elbow = Made(L"LJD420_90", unsized, {0, 0, 0});
    ASSERT_FALSE(elbow.IsNull());
    const host::StringList before = Para(elbow);

    cKXCAL_ComFunc calc(3);
    ASSERT_TRUE(calc.WriteDuctFittingParams(elbow, 1, 2, {{200, 0}, {150, 0}}));
    host::StringList expected = before;
    for (std::wstring& item : expected) {
        if (item.starts_with(L"D1:") || item.starts_with(L"R2:"))
            item = item.substr(0, 3) + L"200.000000";
        else if (item.starts_with(L"D2:"))
            item = L"D2:150.000000";
    }
    EXPECT_EQ(Para(elbow), expected) << "the other items are Tarvo.arx's as it wrote them";

    int result = -9;
    const std::optional<host::ObjectId> rebuilt = Rebuilt(elbow, result);
    ASSERT_EQ(result, 0);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(BlockName(*rebuilt), L"LJD420_200x150x100x100x0x200x90");
    // The elbow Tarvo.arx makes for those sizes from the start has the same connection points.
    const host::ObjectId fresh = Made(L"LJD420_90", {200, 150, 100, 100, 0, 200, 90}, {0, 0, 0});
    ASSERT_FALSE(fresh.IsNull());
    const auto points = ConnectPoints(*rebuilt);
    const auto freshPoints =
        ConnectPoints(host::OpenForRead<host::BlockReference>(fresh)->ReferencedBlockId());
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(points.size(), freshPoints.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(points[i].DistanceTo(freshPoints[i]), 1e-6) << i;
    const std::optional<host::ObjectId> other =
        Rebuilt(Made(L"LJD420_90", unsized, {0, 0, 0}), result);
    ASSERT_TRUE(other);
    const auto otherPoints = ConnectPoints(*other);
    ASSERT_EQ(otherPoints.size(), 2u);
    EXPECT_GT(otherPoints[1].DistanceTo(points[1]), 1.0) << "the unsized elbow is another shape";
}

TEST_F(FittingRegenerationTest, ARectangularElbowsListIsRebuiltOnlyWhenItHoldsEveryShapeItem)
{
    // The size record is read by position: a list of sizes, radius and angle alone puts the
    // radius where the straight lengths belong, and the generator refuses the shape.
    kxcomn_test::RouteDrawingBuilder builder(Db());
    const host::StringList head{L"角エルボ",      L"VsNo:1",    L"複線角度:0",
                                L"複線PG:LJD120", L"複線倍率:", L"W1:400",
                                L"H1:300",        L"W2:400",    L"H2:300"};
    struct Case {
        const char* what;
        host::StringList tail;
        int result;
        const wchar_t* block;
    };
    const Case cases[] = {
        {"sizes, radius and angle only", {L"R2:300", L"A2:90"}, 1, L""},
        {"every shape item",
         {L"L1:25", L"L2:25", L"R2:300", L"A2:90", L"B:0", L"-9:-99999", L"F1:25", L"F2:25"},
         0,
         L"LJD120_500x250x500x250x25x25x300x90x0x-99999x25x25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId elbow = builder.PartAt(
            L"RBL-LJD120", {0, 0, 0}, {{0, 0, 0}, {300, 300, 0}}, 2, {{L"S016", L"KAKU"}});
        host::StringList list = head;
        list.insert(list.end(), c.tail.begin(), c.tail.end());
        ASSERT_EQ(hostutil::WriteXDataStrings(elbow, L"KX_DUCTPARA", list),
                  hostutil::XDataWrite::Written);
        cKXCAL_ComFunc calc(3);
        ASSERT_TRUE(calc.WriteDuctFittingParams(elbow, 1, 1, {{500, 250}, {500, 250}}));
        int result = -9;
        const std::optional<host::ObjectId> rebuilt = Rebuilt(elbow, result);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(rebuilt ? BlockName(*rebuilt) : L"", c.block);
    }
}

}  // namespace
