// The rack scenes of the drag and route tests, built with the route drawing builder and read back
// from their saved DXF.
#include "rack_route_scenes.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvo::rack::testing {

namespace {

using SceneAttributes = std::vector<std::pair<std::wstring, std::wstring>>;
using SceneParts = std::map<std::wstring, host::ObjectId>;

// Shared by the straight pieces: 300 wide (S121), 100 high (S122), at level 2500 (S401). The
// static list is built on the first call and handed out by reference; the builders below work on
// copies.
const SceneAttributes& RackSceneSize()
{
    static const SceneAttributes size{{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"2500"}};
    return size;
}

// An SSP text holds width and height for two ports, so SSP1 and SSP2 together cover the four ports
// of a cross. Bends and tees use the same list and have fewer connection marks than it has sizes.
const SceneAttributes& RackScenePorts()
{
    static const SceneAttributes ports{
        {L"SSP1", L"300 100 300 100"}, {L"SSP2", L"300 100 300 100"}, {L"S401", L"2500"}};
    return ports;
}

// Fills the map with ids of the builder's own drawing. They mean nothing in the drawing read back
// later, which is why OpenRackScene turns them into handles.
void BuildRackScene(RackScene scene, kxcomn_test::RouteDrawingBuilder& builder, SceneParts& parts)
{
    // The attributes come in by value, so a shared static list is copied at the call and the move
    // empties just that copy.
    const auto piece = [&](const wchar_t* name, host::Point3d a, host::Point3d b,
                           SceneAttributes attributes) {
        parts[name] = builder.Piece(name, a, b, 4, std::move(attributes));
    };
    // The marks are given in drawing coordinates, not relative to the insertion point: a bend at
    // (5000,0) has its first mark at (4700,0).
    const auto part = [&](const wchar_t* name, host::Point3d at, std::vector<host::Point3d> marks,
                          SceneAttributes attributes) {
        parts[name] = builder.PartAt(name, at, marks, 4, std::move(attributes));
    };
    switch (scene) {
        case RackScene::Equipment:
            part(L"KK-001", {0, 0, 0}, {{0, 0, 0}},
                 {{L"SPP1", L"R,強電,幹線設備,K1,1,$S401,E"}, {L"S401", L"1000"}});
            break;
        case RackScene::Pieces:
            piece(L"RTM-001", {0, 0, 0}, {5000, 0, 0}, RackSceneSize());
            piece(L"RTM-002", {5000, 0, 0}, {5000, 4000, 0}, RackSceneSize());
            break;
        case RackScene::Bends:
            // Ends at 4700, on the bend's first mark, so that the two parts meet there and not at
            // the bend's centre.
            piece(L"RTM-001", {0, 0, 0}, {4700, 0, 0}, RackSceneSize());
            part(L"RBL-001", {5000, 0, 0}, {{4700, 0, 0}, {5000, 300, 0}}, RackScenePorts());
            piece(L"RTM-002", {5000, 300, 0}, {5000, 4000, 0}, RackSceneSize());
            break;
        case RackScene::Tee:
            part(L"RBT-001", {5000, 0, 0}, {{4700, 0, 0}, {5300, 0, 0}, {5000, 300, 0}},
                 RackScenePorts());
            break;
        case RackScene::Cross:
            piece(L"RTM-001", {0, 0, 0}, {4800, 0, 0}, RackSceneSize());
            part(L"RBC-001", {5000, 0, 0},
                 {{4800, 0, 0}, {5200, 0, 0}, {5000, 200, 0}, {5000, -200, 0}}, RackScenePorts());
            break;
        case RackScene::RiserSection:
            // S304 is the height from S401 to the other end, so this riser goes down from 1000 to
            // 700.
            part(L"RBS-001", {5000, 0, 0}, {{5000, 0, 0}},
                 {{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"1000"}, {L"S304", L"-300"}});
            break;
        case RackScene::FortyFiveBend:
            piece(L"RTM-001", {0, 0, 0}, {4700, 0, 0}, RackSceneSize());
            // The second mark lies 300 from the centre like the first, at 45 degrees: 300 x
            // 0.70711 = 212.13.
            part(L"RB45L-001", {5000, 0, 0}, {{4700, 0, 0}, {5212.13, 212.13, 0}},
                 RackScenePorts());
            break;
        case RackScene::SlopedPiece:
            piece(L"RTM-001", {0, 0, 0}, {5000, 0, 0},
                  {{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"2500"}, {L"S402", L"0.5"}});
            break;
        case RackScene::StackedRisers: {
            kxcomn_test::PartSpec riser;
            riser.name = L"RBS-001";
            riser.at = {500, 500, 0};
            // In a part spec the marks are relative to the insertion point, so zero here means
            // (500,500) in the drawing.
            riser.connectMarks = {{0, 0, 0}};
            riser.linkKind = 4;
            // Both risers start at 1000; the first ends at 2200 and the second, placed from the
            // same spec with new attributes, at 2500.
            riser.attributes = {{L"S401", L"1000"}, {L"S304", L"1200"}};
            parts[L"RBS-001"] = builder.Place(riser);
            riser.name = L"RBS-002";
            riser.attributes = {{L"S401", L"1000"}, {L"S304", L"1500"}};
            parts[L"RBS-002"] = builder.Place(riser);
            parts[L"group"] = builder.Group(L"*", {parts[L"RBS-001"], parts[L"RBS-002"]});
            break;
        }
    }
}

}  // namespace

// The name becomes the DXF's file name, so two scenes sharing one would overwrite each other in
// the same folder. The switch has no default, which lets a compiler warn about a new scene without
// a name.
std::string RackSceneName(RackScene scene)
{
    switch (scene) {
        case RackScene::Equipment:
            return "rack-equipment";
        case RackScene::Pieces:
            return "rack-pieces";
        case RackScene::Bends:
            return "rack-bends";
        case RackScene::Tee:
            return "rack-tee";
        case RackScene::Cross:
            return "rack-cross";
        case RackScene::RiserSection:
            return "rack-riser-section";
        case RackScene::FortyFiveBend:
            return "rack-bend-45";
        case RackScene::SlopedPiece:
            return "rack-sloped-piece";
        case RackScene::StackedRisers:
            return "rack-stacked-risers";
    }
    return "rack-scene";
}

// Parts are carried from the built drawing to the reopened one by handle: name to id, id to
// handle, and after reading handle to the new id. Handles are stored in the DXF, ids are not.
RackSceneDrawing OpenRackScene(RackScene scene, const std::filesystem::path& folder)
{
    RackSceneDrawing opened;
    opened.file = folder / (RackSceneName(scene) + ".dxf");
    std::map<std::wstring, host::Handle> handles;
    {
        // Kept because building may change the working database. It is put back before the early
        // return for a failed write, so both ways out of the block restore it.
        host::Database* const working = host::WorkingDatabase();
        kxcomn_test::RouteDrawingBuilder builder;
        SceneParts built;
        BuildRackScene(scene, builder, built);
        for (const auto& [name, id] : built)
            handles[name] = id.GetHandle();
        std::filesystem::create_directories(folder);
        const auto written = host::dxf::Write(builder.Db(), opened.file);
        // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns
        // a value; the explicit returns do the stopping.
        EXPECT_TRUE(written) << opened.file;
        host::SetWorkingDatabase(working);
        if (!written)
            return opened;
    }
    auto read = host::dxf::Read(opened.file);
    EXPECT_TRUE(read) << opened.file;
    if (!read)
        return opened;
    // A warning fails the test, but the scene is still opened so that later checks can report too.
    EXPECT_TRUE(read->warnings.empty())
        << host::ToUtf8(host::dxf::ReadWarningsLine(read->warnings));
    auto& manager = host::DocumentManager::Get();
    opened.document = manager.Adopt(std::move(read->db));
    if (opened.document == nullptr)
        return opened;
    (void)manager.SetCurrent(*opened.document);
    host::SetWorkingDatabase(&opened.document->GetDatabase());
    // A name whose handle is not found is left out of the map, and Part() then gives a null id for
    // it.
    for (const auto& [name, handle] : handles)
        if (auto id = opened.document->GetDatabase().IdFromHandle(handle))
            opened.parts[name] = *id;
    return opened;
}

}  // namespace tarvo::rack::testing
