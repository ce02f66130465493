// The sample plant drawing, drawn by the route palettes and the design manager
// (tools/testing/jobs/plant.scr), opened with the host and every plan part of it dispatched
// through the sample settings: each reaches exactly one conversion, the one its kind names, and
// leaves its 3D shape and the sizes of its own records; nothing stays open.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

class PlantDrawingTest : public ::testing::Test {
public:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        const fs::path data(KX_SAMPLE_DATA_DIR);
        ASSERT_TRUE(ReadEnvFile({host::PathToText(data / "System"), host::PathToText(data / "Parts")},
                                Env()));
        // The drawing is read from a copy: nothing of the sample is written.
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "plant" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::copy_file(data / "Drawings" / "plant.dxf", m_folder / "plant.dxf");
        auto doc = host::DocumentManager::Get().Open(m_folder / "plant.dxf");
        ASSERT_TRUE(doc) << host::ToUtf8(doc.error().message);
        m_doc = *doc;
        m_lock.emplace(*m_doc);
    }
    void TearDown() override
    {
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }

    // Model space's plan parts (references with a link record), each with its link record.
    std::vector<std::pair<host::ObjectId, std::wstring>> PlanParts()
    {
        std::vector<std::pair<host::ObjectId, std::wstring>> parts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        EXPECT_TRUE(space);
        if (!space)
            return parts;
        for (const host::ObjectId id : space->EntityIds()) {
            host::StringList link;
            if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) == hostutil::XDataRead::Found &&
                !link.empty())
                parts.emplace_back(id, link.front());
        }
        return parts;
    }

    fs::path m_folder;
    host::Document* m_doc = nullptr;
    std::optional<host::DocumentLock> m_lock;
};

// Every try of a part with a height, in the dispatch's order; a part is tried up to the one that
// takes it.
const host::StringList kPlantTries = {L"part drawing",         L"cable rack",
                                      L"pipe category",        L"equipment figure",
                                      L"equipment parameters", L"parametric row",
                                      L"library fitting",      L"pipe riser",
                                      L"straight piece",       L"rectangular duct",
                                      L"pipe fitting",         L"equipment box"};

host::StringList TriedUpTo(const std::wstring& taker)
{
    host::StringList tries;
    for (const std::wstring& name : kPlantTries) {
        tries.push_back(name == taker ? name + L" accepted" : name);
        if (name == taker)
            break;
    }
    return tries;
}

// What the conversion a plan part's kind names writes: the taking conversion, the shape and the
// sizes (shape parameters, exact texts) that come from the part's own records.
struct PlantExpectation {
    std::wstring taker;
    std::wstring shape;
    std::map<std::wstring, std::wstring> sizes;
};

// The conversion of each kind of part the plant job draws, told apart by the link kind (field 0)
// and, for route parts, by the fitting code ("複線PG") a fitting carries and a straight piece lacks.
PlantExpectation ExpectedOf(const Ckx2dparts& part)
{
    const std::wstring kind = part.linkFields.empty() ? L"" : part.linkFields.front();
    const bool fitting = part.hasParameter(L"複線PG");
    if (kind == L"0")  // the pump P100: its parameters, its attributes, and the box of its plan
        return {L"equipment parameters",
                L"equipment_box.kxx",
                {{L"S011", L"P100"}, {L"S401", L"600.000000"}, {L"BoxWidth", L"600.000000"},
                 {L"BoxDepth", L"400.000000"}, {L"BoxHeight", L"400.000000"}}};
    if (kind == L"1" && fitting)  // the steel pipe's elbows, SGP 15A; the one of the drop upright
        return {L"library fitting",
                part.linkFields.size() > 5 && part.linkFields[5] == L"06"
                    ? L"pipe_elbow_upright.kxx"
                    : L"pipe_elbow.kxx",
                {{L"D1", L"21.700000"}, {L"D2", L"21.700000"}, {L"R2", L"100.000000"}}};
    if (kind == L"1" && part.isPipeRiser())  // the riser, 15A, from the bottom setting to the top
        return {L"pipe riser", L"pipe_riser.kxx", {{L"D1", L"21.700000"}, {L"L1", L"3000.000000"}}};
    if (kind == L"1")  // the pipe pieces, their material in their link: SGP 15A
        return {L"straight piece", L"直管/chokkan_01.kxx", {{L"W1", L"21.7"}}};
    if (kind == L"2" && fitting)  // the duct elbow LJD120, 400 x 300
        return {L"library fitting",
                L"tugite_ds_08.kxx",
                {{L"W1", L"400.000000"}, {L"H1", L"300.000000"}, {L"R2", L"200.000000"}}};
    if (kind == L"2")  // the duct pieces, 400 x 300
        return {L"rectangular duct", L"角/kaku_01.kxx", {{L"W1", L"400"}, {L"H1", L"300"}}};
    if (kind == L"4" && part.linkFields.size() > 3 && part.linkFields[3] == L"LRDF0")
        // the rack's straight pieces and its riser, 300 x 100
        return {L"cable rack",
                L"rack_straight.kxx",
                {{L"W", L"300.000000"}, {L"H", L"100.000000"}}};
    if (kind == L"4")  // the rack's bends, sized from SSP1
        return {L"cable rack",
                L"rack_bend.kxx",
                {{L"W1", L"300.000000"}, {L"H1", L"100.000000"}, {L"W2", L"300.000000"}}};
    return {};
}

double ParameterNumber(const Ckx2dparts& part, const wchar_t* key)
{
    const auto found = part.shapeParameters.find(key);
    return found == part.shapeParameters.end() ? -1.0 : host::WtoF(found->second);
}

// Under the sample settings every plan part of the drawing reaches the conversion its kind names,
// tried in the dispatch's order up to it, and takes its sizes from its own records; nothing
// stays open.
TEST_F(PlantDrawingTest, EveryPartConvertsByTheConversionItsKindNamesWithItsSizes)
{
    std::map<std::wstring, int> takenBy;
    int parts = 0;
    for (const auto& [id, link] : PlanParts()) {
        const std::wstring handle = HandleTextOf(id);
        SCOPED_TRACE(host::ToUtf8(handle + L" " + link));
        Ckx2dparts part(&Db(), handle);
        ASSERT_TRUE(part.load());
        const PlantExpectation expected = ExpectedOf(part);
        ASSERT_FALSE(expected.taker.empty());
        host::StringList tries;
        EXPECT_TRUE(part.dispatch(&tries));
        EXPECT_EQ(tries, TriedUpTo(expected.taker));
        EXPECT_EQ(part.shapeName, expected.shape);
        for (const auto& [key, value] : expected.sizes)
            EXPECT_EQ(part.shapeParameters[key], value) << host::ToUtf8(key);
        ++parts;
        ++takenBy[expected.taker];
        EXPECT_TRUE(host::OpenForWrite<host::BlockReference>(id));
    }
    // The drawing holds what the plant job draws: 8 pipe parts (4 pieces, 3 elbows, the riser),
    // 3 duct parts, 12 rack parts and the pump.
    EXPECT_EQ(parts, 24);
    EXPECT_EQ(takenBy, (std::map<std::wstring, int>{{L"straight piece", 4},
                                                    {L"pipe riser", 1},
                                                    {L"library fitting", 4},
                                                    {L"rectangular duct", 2},
                                                    {L"cable rack", 12},
                                                    {L"equipment parameters", 1}}));
}

// The lengths the route conversions give: a pipe piece runs level between its connection points;
// the riser, whose single-line symbol of the sample library holds its two connection points at
// the ends of its 300 long plan mark, stands vertical at its insertion point from the vertical
// pieces' bottom to the floor height (the top setting: the plan read here has no frame), as it
// has no length; the rack riser stands between its partners, 943.38 apart, less the two bends
// of radius 58.5; a rack bend turns by its SSP2 angle.
TEST_F(PlantDrawingTest, TheRouteConversionsGiveLengthsFromTheDrawing)
{
    int levelPipes = 0;
    int pipeRisers = 0;
    int rackRisers = 0;
    int slopeBends = 0;
    for (const auto& [id, link] : PlanParts()) {
        SCOPED_TRACE(host::ToUtf8(link));
        Ckx2dparts part(&Db(), HandleTextOf(id));
        ASSERT_TRUE(part.load());
        ASSERT_TRUE(part.dispatch());
        const std::wstring kind = part.linkFields.front();
        if (kind == L"1" && part.isPipeRiser()) {
            ++pipeRisers;
            EXPECT_EQ(part.shapeName, L"pipe_riser.kxx");
            EXPECT_NEAR(part.position.z, Env().vertPipeBottomHeight, 1e-9);
            EXPECT_NEAR(ParameterNumber(part, L"L1"),
                        Env().vertPipeTopHeight - Env().vertPipeBottomHeight, 1e-6);
            continue;
        }
        if (kind == L"1" && !part.hasParameter(L"複線PG")) {
            ASSERT_EQ(part.connections.size(), 2u);
            const host::Point3d a = part.connections[0].worldPoint;
            const host::Point3d b = part.connections[1].worldPoint;
            ++levelPipes;
            EXPECT_NEAR(ParameterNumber(part, L"L1"), std::hypot(b.x - a.x, b.y - a.y), 1e-6);
            EXPECT_EQ(part.tilt, 0.0);
        }
        if (kind == L"4" && part.linkFields[2] == L"3" && part.linkFields[3] == L"LRDF0") {
            ++rackRisers;
            EXPECT_NEAR(ParameterNumber(part, L"L"), 943.38 - 2 * 58.5, 1e-6);
            EXPECT_NEAR(part.tilt, -std::numbers::pi / 2, 1e-12);
        }
        if (kind == L"4" && part.linkFields[3] == L"LJDF30") {
            ++slopeBends;
            EXPECT_EQ(part.shapeParameters[L"TH"], L"30.000000");
        }
    }
    EXPECT_EQ(levelPipes, 4);
    EXPECT_EQ(pipeRisers, 1);
    EXPECT_EQ(rackRisers, 1);
    EXPECT_EQ(slopeBends, 1);
}

}  // namespace
}  // namespace kx3d
