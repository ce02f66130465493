// Cutting a part under a cover on a drawing of two crossing single-line pipe pieces: the gap,
// the recover layer and its records, hidden pieces kept in the hidden line type, a second cut,
// and the parts that are never cut.
#include "tarvo/app/hide/hide_cutting.h"

#include "tarvo/app/hide/hide_model.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

struct Member {
    std::wstring layer;
    std::wstring linetype;
    host::LineWeight weight;
    host::Point3d start, end;
    std::optional<host::StringList> hideText, primary;
};

class HideCuttingTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
        for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_細線",
                                     L"_KX_HIDE", L"_KX_SUBHIDE", L"EQUIP"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        {
            auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(L"HIDE-DOTX1")));
        }
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        Settings().autoHideLinetype = L"HIDE-DOTX1";
        KxComn_SetScale(1.0);
    }
    host::Database& Db() { return m_doc->GetDatabase(); }

    // A single-line pipe piece "RT-P" at level from a to b: a line on PIPE, a fine line beside
    // it and its two connection points.
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, const wchar_t* level,
                         const wchar_t* pmsk = L"1", const wchar_t* link = L"1|0|0|0|01|0")
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            auto line = std::make_unique<host::Line>(a, b);
            (void)line->SetLayer(L"PIPE");
            (void)record->AppendEntity(std::move(line));
            auto fine = std::make_unique<host::Line>(a + host::Vector3d(0, 10, 0),
                                                     b + host::Vector3d(0, 10, 0));
            (void)fine->SetLayer(L"_KX_細線");
            (void)record->AppendEntity(std::move(fine));
            for (const wchar_t* layer : {L"_KX_CONNECT", L"_KX_LENGTH"})
                for (const host::Point3d& p : {a, b}) {
                    auto point = std::make_unique<host::PointEntity>(p);
                    (void)point->SetLayer(layer);
                    (void)record->AppendEntity(std::move(point));
                }
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-P"}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
        (void)reference->SetLayer(L"PIPE");
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KX_ATTR",
                      {L"PART", std::wstring(L"S401|") + level + L"|", std::wstring(L"PMSK|") + pmsk + L"|"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Equipment "KK-E" around (500, 0): its cover outline 200 wide, a second outline 300 wide,
    // and a connection point (at (500, 0) unless given).
    host::ObjectId Equipment(const wchar_t* name = L"KK-E", const wchar_t* link = L"0|0|0|0|01|0",
                             const host::Point3d& connection = {500, 0, 0})
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            for (const auto& [layer, half] : {std::pair{L"_KX_HIDE", 100.0},
                                              std::pair{L"_KX_SUBHIDE", 150.0}}) {
                auto outline = std::make_unique<host::Polyline>();
                const host::Point2d corners[] = {{500 - half, -half}, {500 + half, -half},
                                                 {500 + half, half}, {500 - half, half}};
                for (int i = 0; i < 4; ++i)
                    (void)outline->AddVertexAt(i, corners[i]);
                (void)outline->SetClosed(true);
                (void)outline->SetLayer(layer);
                (void)record->AppendEntity(std::move(outline));
            }
            auto point = std::make_unique<host::PointEntity>(connection);
            (void)point->SetLayer(L"_KX_CONNECT");
            (void)record->AppendEntity(std::move(point));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {name}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block);
        (void)reference->SetLayer(L"EQUIP");
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // The lines of a part's definition, in the order they are stored.
    std::vector<Member> Lines(host::ObjectId part)
    {
        std::vector<Member> lines;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line)
                continue;
            lines.push_back({line->Layer(), line->Linetype(), line->GetLineWeight(),
                             line->StartPoint().ValueOr(host::Point3d{}),
                             line->EndPoint().ValueOr(host::Point3d{}),
                             hostutil::XDataStrings(*line, kHideAttributesApp),
                             hostutil::XDataStrings(*line, kHidePrimaryApp)});
        }
        return lines;
    }
    static std::vector<Member> On(const std::vector<Member>& lines, const wchar_t* layer)
    {
        std::vector<Member> out;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                     [&](const Member& m) { return IsLayerName(m.layer, layer); });
        return out;
    }
    // The x ranges of lines, each from its smaller x.
    static std::vector<std::pair<double, double>> XRanges(const std::vector<Member>& lines)
    {
        std::vector<std::pair<double, double>> ranges;
        for (const Member& m : lines)
            ranges.emplace_back(std::min(m.start.x, m.end.x), std::max(m.start.x, m.end.x));
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
    static void ExpectRanges(const std::vector<Member>& lines,
                             const std::vector<std::pair<double, double>>& expected)
    {
        const auto ranges = XRanges(lines);
        ASSERT_EQ(ranges.size(), expected.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_NEAR(ranges[i].first, expected[i].first, 1e-6) << i;
            EXPECT_NEAR(ranges[i].second, expected[i].second, 1e-6) << i;
        }
    }

    host::Document* m_doc = nullptr;
};

TEST_F(HideCuttingTest, TheLowerPieceIsCutWithTheGapAndItsOriginalsGoToTheRecoverLayer)
{
    KxComn_SetScale(2.0);  // the gap is the single-line width × the global scale
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    std::vector<host::Point3d> cutPoints;
    EXPECT_EQ(KxceComn_HideUnderObject(upper, lower, &cutPoints, false), 0);

    const auto lines = Lines(lower);
    const auto recovered = On(lines, L"_KX_RECOVER");
    ASSERT_EQ(recovered.size(), 2u);
    ExpectRanges(recovered, {{0, 1000}, {0, 1000}});
    // Only the fine line records where it came from.
    int primaries = 0;
    for (const Member& m : recovered)
        if (m.primary) {
            EXPECT_EQ(*m.primary, host::StringList{L"_KX_細線"});
            ++primaries;
        }
    EXPECT_EQ(primaries, 1);
    ExpectRanges(On(lines, L"PIPE"), {{0, 400}, {600, 1000}});
    const auto fine = On(lines, L"_KX_細線");
    ExpectRanges(fine, {{0, 400}, {600, 1000}});
    for (const Member& m : fine)
        EXPECT_EQ(m.weight, host::LineWeight::W015);
    EXPECT_EQ(cutPoints.size(), 8u);  // two points per cut line end
}

TEST_F(HideCuttingTest, KeptHiddenPiecesAndASecondCutKeepOneSetOfOriginals)
{
    Settings().autoHideErase = 0;
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    auto body = On(Lines(lower), L"PIPE");
    ExpectRanges(body, {{0, 450}, {450, 550}, {550, 1000}});
    int hidden = 0;
    for (const Member& m : body) {
        if (!m.hideText)
            continue;
        ++hidden;
        EXPECT_EQ(*m.hideText, host::StringList{L"HIDE-DOTX1"});
        EXPECT_TRUE(IsLayerName(m.linetype, L"HIDE-DOTX1"));
        EXPECT_EQ(m.weight, host::LineWeight::W000);
    }
    EXPECT_EQ(hidden, 1);

    Settings().autoHideErase = 1;
    const host::ObjectId second = Piece({800, -500, 0}, {800, 500, 0}, L"2800");
    ASSERT_EQ(KxceComn_HideUnderObject(second, lower, nullptr, false), 0);
    const auto lines = Lines(lower);
    EXPECT_EQ(On(lines, L"_KX_RECOVER").size(), 2u);
    ExpectRanges(On(lines, L"PIPE"), {{0, 450}, {450, 550}, {550, 750}, {850, 1000}});
}

TEST_F(HideCuttingTest, ExemptLockedAndUntouchedPartsStayAsTheyAre)
{
    struct Case {
        const char* what;
        const wchar_t* pmsk;
        bool lockLayer;
        double coverX;
        int result;
    };
    const Case cases[] = {
        {"PMSK 0", L"0", false, 500, 0},
        {"locked layer", L"1", true, 500, 0},
        {"cover beyond the piece", L"1", false, 2000, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", c.pmsk);
        const host::ObjectId upper = Piece({c.coverX, -500, 0}, {c.coverX, 500, 0}, L"2800");
        const host::ObjectId pipeLayer = *host::FindOrAddLayer(Db(), L"PIPE");
        if (c.lockLayer)
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(true),
                      host::Status::Ok);
        EXPECT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), c.result);
        if (c.lockLayer)
            ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(pipeLayer)->SetLocked(false),
                      host::Status::Ok);
        const auto lines = Lines(lower);
        EXPECT_TRUE(On(lines, L"_KX_RECOVER").empty());
        ExpectRanges(On(lines, L"PIPE"), {{0, 1000}});
    }
}

TEST_F(HideCuttingTest, EquipmentCoversWithItsOutlineByWhetherTheRouteEndsAtIt)
{
    struct Case {
        const char* what;
        host::Point3d end;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        // Passing by: the second outline (350-650) and the single-line gap of 50.
        {"route passing by", {1000, 0, 0}, {{0, 300}, {700, 1000}}},
        // Ending at the equipment's connection point: the cover outline, no gap.
        {"route ending at it", {500, 0, 0}, {{0, 400}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId route = Piece({0, 0, 0}, c.end, L"2500");
        const host::ObjectId equipment = Equipment();
        KxceComn_HidePair(equipment, route, nullptr);
        ExpectRanges(On(Lines(route), L"PIPE"), c.kept);
    }
}

TEST_F(HideCuttingTest, WiringGoesUnderEquipmentAndUnderSymbolsByTheirJoint)
{
    constexpr const wchar_t* kWire = L"3|0|0|0|01|0";
    // A wire given as the upper part of a pair with equipment goes under it.
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2800", L"1", kWire);
    KxceComn_HidePair(wire, Equipment(), nullptr);
    ExpectRanges(On(Lines(wire), L"PIPE"), {{0, 300}, {700, 1000}});

    struct Case {
        const char* what;
        host::Point3d symbolConnection;
        std::vector<std::pair<double, double>> kept;
    };
    const Case cases[] = {
        // Joined at the wire's end: the symbol's cover outline and no gap.
        {"joined symbol", {1000, 0, 0}, {{0, 400}, {600, 1000}}},
        // Not joined: the single-line gap of 50 on each side.
        {"unjoined symbol", {500, 300, 0}, {{0, 350}, {650, 1000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId lowerWire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", kWire);
        const host::ObjectId symbol = Equipment(L"RBSW", kWire, c.symbolConnection);
        KxceComn_HidePair(symbol, lowerWire, nullptr);
        ExpectRanges(On(Lines(lowerWire), L"PIPE"), c.kept);
    }
}

TEST_F(HideCuttingTest, WiringIsNeverCutUnderACableRack)
{
    const host::ObjectId wire = Piece({0, 0, 0}, {1000, 0, 0}, L"2500", L"1", L"3|0|0|0|01|0");
    const host::ObjectId rack = Piece({500, -500, 0}, {500, 500, 0}, L"2800", L"1", L"4|0|0|0|01|0");
    KxceComn_HidePair(rack, wire, nullptr);
    ExpectRanges(On(Lines(wire), L"PIPE"), {{0, 1000}});
    // The same pieces as pipes are cut.
    const host::ObjectId pipe = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    KxceComn_HidePair(rack, pipe, nullptr);
    ExpectRanges(On(Lines(pipe), L"PIPE"), {{0, 450}, {550, 1000}});
}

TEST_F(HideCuttingTest, PartsShareAConnectionPointWithinOneUnit)
{
    const host::ObjectId a = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    const host::ObjectId b = Piece({1000.5, 0, 0}, {1000.5, 800, 0}, L"2500");
    const host::ObjectId c = Piece({500, -500, 0}, {500, 500, 0}, L"2500");
    EXPECT_EQ(KxceComn_ArePartsJoined(a, b, 1, 1), 1);
    EXPECT_EQ(KxceComn_ArePartsJoined(a, c, 1, 1), 0);
    EXPECT_EQ(KxceComn_HideUnderObject(host::ObjectId{}, a, nullptr, false), -1);
}

}  // namespace
}  // namespace tarvo::testing
