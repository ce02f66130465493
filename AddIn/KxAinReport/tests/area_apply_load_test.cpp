// 区画情報設定 (KX_AIN_REPORT_AREA_PROCOFAREA) as hostcad runs it after Tarvo.arx on the sample
// take-off floor: the route pieces through an area cut at its outline by the main plug-in's
// rebuilds, each piece with its own length and the ones inside with the area's attribute; the
// height band, overlapping areas, locked layers, a drawing without areas and one UNDO.
#include "AddIn/KxAinReport/tests/report_hostcad_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include <map>

namespace {

namespace fs = std::filesystem;
using kxreport::test::AreaLoadTest;

constexpr char kApplyFloor[] = "data/Drawings/takeoff_area_floor.dxf";
// Room 事務室 of the sample's plan: its label's circle, in drawing coordinates.
constexpr char kApplyTraceOffice[] = "KX_AIN_REPORT_AREA_CREATE\n@pick -1000,13150\n";

struct SavedPiece {
    double x = 0;          // the reference's position
    std::wstring length;   // S304
    std::wstring area;     // S966
};

class AreaApplyLoadTest : public AreaLoadTest {
protected:
    // The parts of a saved drawing by the y of their position, each row in x order.
    std::map<double, std::vector<SavedPiece>> PartsOf(const char* name)
    {
        std::map<double, std::vector<SavedPiece>> rows;
        auto read = host::dxf::Read(m_root / name);
        EXPECT_TRUE(read) << name;
        if (!read)
            return rows;
        m_db = std::make_unique<host::Database>(std::move(read->db));
        host::ObjectIdList ids = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())->EntityIds();
        for (host::ObjectId id : ids) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
                continue;
            const host::Point3d at = reference->Position();
            reference.Close();
            CAttributeData attributes;
            rows[std::round(at.y)].push_back(
                {at.x, attributes.GetValueAttID(id, L"S304"), attributes.GetValueAttID(id, L"S966")});
        }
        for (auto& [y, row] : rows)
            std::sort(row.begin(), row.end(),
                      [](const SavedPiece& a, const SavedPiece& b) { return a.x < b.x; });
        return rows;
    }
    // The row's pieces as "x:length:area" texts.
    static std::vector<std::wstring> Row(const std::vector<SavedPiece>& row)
    {
        std::vector<std::wstring> texts;
        for (const SavedPiece& p : row)
            texts.push_back(std::to_wstring(static_cast<long>(std::lround(p.x))) + L":" + p.length +
                            L":" + p.area);
        return texts;
    }
    using Texts = std::vector<std::wstring>;
};

TEST_F(AreaApplyLoadTest, RunsThroughTheTracedRoomAreCutThereAndThePiecesInsideTakeItsAttribute)
{
    const auto run = Run(std::string("@open \"") + kApplyFloor + "\"\n" + kApplyTraceOffice +
                         "KX_AIN_REPORT_AREA_PROCOFAREA\n@save \"" + Saved("applied.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto rows = PartsOf("applied.dxf");
    // Square duct, pipe and wiring run through 事務室 (x -3000 to 1000): three pieces each.
    for (double y : {12000.0, 14800.0, 15750.0}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(Row(rows[y]), (Texts{L"-5000:2000.000000:", L"-3000:4000.000000:事務室",
                                       L"1000:2000.000000:"}))
            << run.out;
    }
    // The round duct ends on the wall x = 1000: cut only where it enters.
    EXPECT_EQ(Row(rows[13500]), (Texts{L"-5000:2000.000000:", L"-3000:4000.000000:事務室"}));
    // The pump lies inside but below the band of 事務室 (from 1000 up); the turned duct outside.
    EXPECT_EQ(Row(rows[14200]), (Texts{L"-2500::"}));
    EXPECT_EQ(Row(rows[2000]), (Texts{L"9000:3000:"}));
}

TEST_F(AreaApplyLoadTest, WhereAreasOverlapTheOneWithTheSmallestKuioWins)
{
    // 事務室 (KUIO 1) traced first, then 会議室 (KUIO 2, no band) drawn over the whole run: in
    // the order found 会議室 would be applied last.
    const auto run = Run(std::string("@open \"") + kApplyFloor + "\"\nKX_AIN_REPORT_AREA\n" +
                         kApplyTraceOffice +
                         "@ui #202 211 select 1\nKX_AIN_REPORT_AREA_CREATE\n\n-6000,11000\n4000,17000\n"
                         "KX_AIN_REPORT_AREA_PROCOFAREA\n@save \"" +
                         Saved("overlap.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(AreasOf("overlap.dxf").size(), 2u) << run.out;
    auto rows = PartsOf("overlap.dxf");
    EXPECT_EQ(Row(rows[12000]), (Texts{L"-5000:2000.000000:会議室", L"-3000:4000.000000:事務室",
                                       L"1000:2000.000000:会議室"}))
        << run.out;
    EXPECT_EQ(Row(rows[14200]), (Texts{L"-2500::会議室"})) << "no band: the pump is in 会議室";
}

TEST_F(AreaApplyLoadTest, APartAboveTheBandIsNeitherCutNorGivenTheAttribute)
{
    // 倉庫 reaches up to 3000: the wiring at 3200 stays whole, the duct at 2700 is cut.
    const auto run = Run(std::string("@open \"") + kApplyFloor +
                         "\"\nKX_AIN_REPORT_AREA\n@ui #202 211 select 3\n"
                         "KX_AIN_REPORT_AREA_CREATE\n\n-3000,11000\n1000,16000\n"
                         "KX_AIN_REPORT_AREA_PROCOFAREA\n@save \"" +
                         Saved("band.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto rows = PartsOf("band.dxf");
    EXPECT_EQ(Row(rows[15750]), (Texts{L"-5000:8000:"})) << run.out;
    EXPECT_EQ(Row(rows[12000]), (Texts{L"-5000:2000.000000:", L"-3000:4000.000000:倉庫",
                                       L"1000:2000.000000:"}));
}

TEST_F(AreaApplyLoadTest, EntitiesOnALockedLayerAreSkippedWithOneMessageForTheLayer)
{
    // A copy of the sample with its layer DUCT locked, beside its plan.
    {
        auto read = host::dxf::Read(fs::path(KX_SOURCE_ROOT) / kApplyFloor);
        ASSERT_TRUE(read);
        host::Database db = std::move(read->db);
        {
            auto layers = db.OpenForRead<host::LayerTable>(db.LayerTableId());
            const auto duct = layers->GetId(L"DUCT");
            ASSERT_TRUE(duct);
            layers.Close();
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(*duct)->SetLocked(true), host::Status::Ok);
        }
        ASSERT_TRUE(host::dxf::Write(db, m_root / "locked.dxf"));
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "takeoff_area_plan.dxf",
                      m_root / "takeoff_area_plan.dxf");
    }
    const auto run = Run("@open \"" + Saved("locked.dxf") + "\"\n" + kApplyTraceOffice +
                         "KX_AIN_REPORT_AREA_PROCOFAREA\n@save \"" + Saved("locked-out.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string message = "画層 DUCT がﾛｯｸされています";
    const std::size_t first = run.out.find(message);
    EXPECT_NE(first, std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(message, first + 1), std::string::npos) << "once: " << run.out;
    auto rows = PartsOf("locked-out.dxf");
    EXPECT_EQ(Row(rows[12000]), (Texts{L"-5000:8000:"}));
    EXPECT_EQ(rows[14800].size(), 3u) << "the pipe is cut";
}

TEST_F(AreaApplyLoadTest, WithoutAreasMessage148AndOneUndoPutsTheRunsBack)
{
    auto run = Run("KX_AIN_REPORT_AREA_PROCOFAREA\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("message box \"\" (error): 区画がありません"), std::string::npos) << run.out;

    run = Run(std::string("@open \"") + kApplyFloor + "\"\n" + kApplyTraceOffice +
              "KX_AIN_REPORT_AREA_PROCOFAREA\nU\n@save \"" + Saved("undone.dxf") + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    auto rows = PartsOf("undone.dxf");
    EXPECT_EQ(Row(rows[12000]), (Texts{L"-5000:8000:"})) << run.out;
    EXPECT_EQ(Row(rows[14800]), (Texts{L"-5000:8000:"}));
    EXPECT_EQ(AreasOf("undone.dxf").size(), 1u) << "the area drawn before stays";
}

}  // namespace
