// The sample plant drawing, drawn by the route palettes and the design manager (examples/plant.scr),
// opened with the host and every plan part of it dispatched through the sample settings: each
// reaches exactly one conversion, the one its kind names, and leaves its 3D parameters; nothing
// stays open.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/parts/part_record.h"
#include "AddIn/kx3dview/settings/env3d.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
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
                                      L"library fitting",      L"straight piece",
                                      L"rectangular duct"};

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

struct PlantOutcome {
    int parts = 0;
    std::map<std::wstring, int> takenBy;  // the taking conversion, "" for none
};

// Dispatches every plan part of the drawing, checking each against the conversion expected of
// its kind (link field 0) and that nothing is left open; what took how many.
PlantOutcome DispatchPlant(host::Database& db,
                           const std::vector<std::pair<host::ObjectId, std::wstring>>& parts,
                           const std::map<std::wstring, std::wstring>& takerOfKind)
{
    PlantOutcome outcome;
    for (const auto& [id, link] : parts) {
        const std::wstring kind = link.substr(0, link.find(L'|'));
        const std::wstring handle = HandleTextOf(id);
        SCOPED_TRACE(host::ToUtf8(handle + L" " + link));
        Ckx2dparts part(&db, handle);
        EXPECT_TRUE(part.load());
        host::StringList tries;
        const bool taken = part.dispatch(&tries);
        const auto expected = takerOfKind.find(kind);
        const std::wstring taker = expected != takerOfKind.end() ? expected->second : L"";
        EXPECT_EQ(tries, taker.empty() ? kPlantTries : TriedUpTo(taker));
        EXPECT_EQ(taken, !taker.empty());
        if (taken) {
            // The equipment parameters fill the parameters only; the others also name the shape.
            if (taker != L"equipment parameters")
                EXPECT_FALSE(part.shapeName.empty());
            EXPECT_FALSE(part.shapeParameters.empty());
        }
        ++outcome.parts;
        ++outcome.takenBy[taken ? taker : L""];
        EXPECT_TRUE(host::OpenForWrite<host::BlockReference>(id));
    }
    return outcome;
}

// Under the sample settings: the duct pieces and the duct elbow are taken by the rectangular
// duct conversion (the library fitting is refused: the settings name a fitting by SBNM and its
// version by SVER, and the duct route writes neither), the pump P100 by its parameters; the
// pipes and the rack pieces are refused by every conversion, since the settings read a round
// part's size from SR01 (the pipe route writes S120) and a rack piece's definition from SDNM
// (the rack route writes no 2D name).
TEST_F(PlantDrawingTest, EveryPartIsTriedInOrderAndTheDuctsAndThePumpConvert)
{
    const auto parts = PlanParts();
    const PlantOutcome outcome =
        DispatchPlant(Db(), parts, {{L"2", L"rectangular duct"}, {L"0", L"equipment parameters"}});
    // The drawing holds what the plant job draws: 8 pipe parts, 3 duct parts, 12 rack parts and
    // the pump.
    EXPECT_EQ(outcome.parts, 24);
    EXPECT_EQ(outcome.takenBy, (std::map<std::wstring, int>{
                                   {L"", 20}, {L"rectangular duct", 3}, {L"equipment parameters", 1}}));
}

// With the size read from S120, the attribute the pipe route writes it in, the straight pipe
// pieces reach the straight-piece conversion and take the SGP 15A outside diameter; the elbows
// (program parts of no rule's size) and the riser (whose link names its size where the material
// stands) stay refused.
TEST_F(PlantDrawingTest, WithTheSizeWhereThePipeRouteWritesItTheStraightPipesConvert)
{
    Env().rParam = L"S120";
    std::vector<std::pair<host::ObjectId, std::wstring>> pipes;
    for (const auto& part : PlanParts()) {
        if (part.second.starts_with(L"1|"))
            pipes.push_back(part);
    }
    ASSERT_EQ(pipes.size(), 8u);
    int straight = 0;
    for (const auto& [id, link] : pipes) {
        Ckx2dparts part(&Db(), HandleTextOf(id));
        ASSERT_TRUE(part.load());
        host::StringList tries;
        if (!part.dispatch(&tries))
            continue;
        EXPECT_EQ(tries, TriedUpTo(L"straight piece"));
        EXPECT_EQ(part.shapeName, L"直管/chokkan_01.kxx");
        EXPECT_EQ(part.shapeParameters[L"W1"], L"21.7");
        ++straight;
    }
    EXPECT_EQ(straight, 4);
}

}  // namespace
}  // namespace kx3d
