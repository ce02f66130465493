// The 3D layer manager's list, presets, applying and deleting on drawings built in code, the
// follow-up command lists and the 3D layer selection's choice.
#include "AddIn/kx3dview/layers/layer_manager.h"

#include "AddIn/kx3dview/blocks/part_blocks.h"
#include "AddIn/kx3dview/interfere/interference_check.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/db/entities/opaque_entity.h"
#include "host/solid/solid_model.h"

#include <gtest/gtest.h>

namespace kx3d {
namespace {

// The fixture's drawing has the layers "_KX3D_CENTER" and "_KX3D_CONNECT" of the 3D settings,
// which the manager lists as ordinary names beginning with "_".
class LayerManager : public testing_parts::PartFixture {
public:
    void Layer(const std::wstring& name, bool off = false)
    {
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(name);
        (void)record->SetOff(off);
        ASSERT_TRUE(table->Add(std::move(record), {}, host::NameSource::File));
    }
    host::ObjectId OnLayer(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        EXPECT_EQ(entity->SetLayer(layer), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return *id;
    }
    host::ObjectId SolidOn(const std::wstring& layer)
    {
        return OnLayer(std::make_unique<host::Solid3d>(*host::SolidModel::Box(10, 10, 10)), layer);
    }
    host::ObjectId LineOn(const std::wstring& layer)
    {
        return OnLayer(std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}), layer);
    }
    // Lines on layers named "...STEEL..." are structural members.
    static AecKindOf SteelByLayer()
    {
        return [](host::ObjectId id) {
            auto entity = host::OpenForRead<host::Entity>(id);
            return entity && entity->Layer().find(L"STEEL") != std::wstring::npos ? 1 : 0;
        };
    }
    static host::StringList Names(const std::vector<ManagedLayer>& layers)
    {
        host::StringList names;
        for (const ManagedLayer& layer : layers)
            names.push_back(layer.name);
        return names;
    }
    const ManagedLayer& Entry(const std::vector<ManagedLayer>& layers, const std::wstring& name)
    {
        for (const ManagedLayer& layer : layers)
            if (layer.name == name)
                return layer;
        ADD_FAILURE() << "no entry";
        return layers.front();
    }
    bool IsOff(const std::wstring& name)
    {
        return LayerRecordByName(name, host::OpenMode::Read, Db())->IsOff();
    }
};

TEST_F(LayerManager, ListsModelAndUnderscoreNamesFirstThenDigitsAndLettersThenTheRest)
{
    for (const wchar_t* name : {L"配管", L"b2", L"_KX_3D管", L"1F", L"x|y", L"|x", L"_ABC",
                                L"_KX_CONNECT", L"Abc", L"_KX_3DA_保温材"})
        Layer(name);
    const auto layers = BuildManagedLayers(Db(), {});
    EXPECT_EQ(Names(layers), (host::StringList{L"_ABC", L"_KX3D_CENTER", L"_KX3D_CONNECT", L"_KX_3DA_保温材", L"_KX_3D管", L"|x", L"0",
                                               L"1F", L"Abc", L"b2", L"配管"}));
    EXPECT_EQ(Entry(layers, L"_KX_3DA_保温材").insulation, 1);
    EXPECT_EQ(Entry(layers, L"_KX_3D管").model, 1);
    EXPECT_EQ(Entry(layers, L"_KX_3D管").insulation, 0);
    EXPECT_EQ(Entry(layers, L"_ABC").model, 0);
    EXPECT_EQ(ManagedLayerKey(L"abc"), L"~ABC");
    EXPECT_EQ(ManagedLayerKey(L"配管"), L"配管");
}

TEST_F(LayerManager, PresetsFollowTheCheckBoxes)
{
    Layer(L"_KX_3DPIPE");
    Layer(L"_KX_3DPIPE_保温材");
    Layer(L"_KX_3DSTEEL");
    Layer(L"PLAN");
    Layer(L"SOLIDS");
    LineOn(L"_KX_3DSTEEL");
    SolidOn(L"SOLIDS");
    auto layers = BuildManagedLayers(Db(), SteelByLayer());
    EXPECT_EQ(Entry(layers, L"_KX_3DSTEEL").steel, 1);
    EXPECT_EQ(Entry(layers, L"SOLIDS").element, 1);

    struct Case {
        int mode;
        LayerPresetChoice choice;
        // _KX_3DPIPE, _KX_3DPIPE_保温材, _KX_3DSTEEL, PLAN, SOLIDS
        std::vector<int> marks;
    };
    const Case cases[] = {
        {0, {true, false, true, true}, {0, 0, 1, 1, 1}},
        {0, {true, false, false, false}, {0, 0, 0, 1, 0}},
        {1, {false, true, true, true}, {0, 1, 1, 0, 1}},
        {1, {true, false, true, false}, {1, 0, 1, 0, 0}},
        {1, {true, true, false, true}, {1, 1, 0, 0, 1}},
        {2, {false, false, true, true}, {0, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
        ApplyLayerPreset(layers, c.mode, c.choice);
        std::vector<int> marks;
        for (const wchar_t* name :
             {L"_KX_3DPIPE", L"_KX_3DPIPE_保温材", L"_KX_3DSTEEL", L"PLAN", L"SOLIDS"})
            marks.push_back(Entry(layers, name).on);
        EXPECT_EQ(marks, c.marks);
    }
}

TEST_F(LayerManager, ApplyingSwitchesProgramLayersByWhatIsShown)
{
    Layer(L"_KX_3DPIPE", true);
    Layer(L"_KX_CONNECT");
    Layer(L"PLAN");
    Layer(L"OTHER");
    auto layers = BuildManagedLayers(Db(), {});
    for (ManagedLayer& layer : layers)
        layer.on = layer.name == L"_KX_3DPIPE" ? 1 : 0;
    EXPECT_EQ(ApplyManagedLayers(Db(), layers), 1);
    EXPECT_FALSE(IsOff(L"_KX_3DPIPE"));
    EXPECT_TRUE(IsOff(L"_KX_CONNECT"));
    EXPECT_TRUE(IsOff(L"PLAN"));

    for (ManagedLayer& layer : layers)
        layer.on = layer.name == L"PLAN" ? 1 : 0;
    EXPECT_EQ(ApplyManagedLayers(Db(), layers), 0);
    EXPECT_TRUE(IsOff(L"_KX_3DPIPE"));
    EXPECT_FALSE(IsOff(L"_KX_CONNECT"));
    EXPECT_FALSE(IsOff(L"PLAN"));
    EXPECT_TRUE(IsOff(L"OTHER"));
}

TEST_F(LayerManager, DeletingPurgesUnreferencedModelLayersEvenWithoutModelEntities)
{
    Layer(L"_KX_3DEMPTY");
    Layer(L"PLAN_EMPTY");
    auto layers = BuildManagedLayers(Db(), {});
    DeleteModelLayers(Db(), layers);
    EXPECT_FALSE(LayerRecordByName(L"_KX_3DEMPTY", host::OpenMode::Read, Db()));
    EXPECT_TRUE(LayerRecordByName(L"PLAN_EMPTY", host::OpenMode::Read, Db()));
    EXPECT_EQ(Names(layers), (host::StringList{L"_KX3D_CENTER", L"_KX3D_CONNECT", L"0", L"PLAN_EMPTY"}));
}

TEST_F(LayerManager, DeletingErasesOnFrozenLockedLayersAndSetsThemBack)
{
    Layer(L"_KX_3DPIPE");
    const host::ObjectId solid = SolidOn(L"_KX_3DPIPE");
    const host::ObjectId line = LineOn(L"_KX_3DPIPE");  // stays, and keeps the layer in use
    ASSERT_EQ(setLayerFrozenLocked(L"_KX_3DPIPE", true, true), 0);
    auto layers = BuildManagedLayers(Db(), {});
    DeleteModelLayers(Db(), layers);
    auto erased = host::OpenForRead<host::Entity>(solid, true);
    ASSERT_TRUE(erased);
    EXPECT_TRUE(erased->IsErased());
    auto kept = host::OpenForRead<host::Entity>(line);
    ASSERT_TRUE(kept);
    bool frozen = false;
    bool locked = false;
    ASSERT_EQ(GetLayerState(L"_KX_3DPIPE", frozen, locked), 0);
    EXPECT_TRUE(frozen);
    EXPECT_TRUE(locked);
}

TEST(LayerFollowUpCommands, SplitAtCommasWithoutQuotes)
{
    ResetLayerManager();
    EXPECT_EQ(FollowUpCommandsOf(L"a,b"), (host::StringList{L"a", L"b"}));
    EXPECT_EQ(FollowUpCommandsOf(L"\"SHADEMODE\",\"_2D\""), (host::StringList{L"SHADEMODE", L"_2D"}));
    EXPECT_TRUE(FollowUpCommandsOf(L"").empty());
    FillLayerFollowUps(L"p", L"a,b");
    EXPECT_EQ(LayerFollowUpLists().model, (host::StringList{L"a", L"b"}));
    FillLayerFollowUps(L"p", L"");
    EXPECT_TRUE(LayerFollowUpLists().model.empty());
    EXPECT_EQ(LayerFollowUpLists().plan, (host::StringList{L"p"}));
    ResetLayerManager();
    EXPECT_TRUE(LayerFollowUpLists().plan.empty());
}

TEST(LayerSelectionChoice, AllNoneAndEmpty)
{
    const host::StringList rows{L"_KX_3DA", L"_KX_3DB"};
    const ChosenLayers all = ChooseLayers(rows, {true, true});
    EXPECT_EQ(all.names, rows);
    EXPECT_TRUE(all.all);
    const ChosenLayers none = ChooseLayers(rows, {false, false});
    EXPECT_TRUE(none.names.empty());
    EXPECT_FALSE(none.all);
    const ChosenLayers some = ChooseLayers(rows, {false, true});
    EXPECT_EQ(some.names, (host::StringList{L"_KX_3DB"}));
    EXPECT_FALSE(some.all);
    EXPECT_TRUE(ChooseLayers({}, {}).all);
}

TEST_F(LayerManager, TheSelectionListsModelLayersCaseSensitively)
{
    Layer(L"_KX_3DB");
    Layer(L"_kx_3dlower");
    Layer(L"_KX_3DA");
    Layer(L"PLAN");
    EXPECT_EQ(ModelLayerRows(Db()), (host::StringList{L"_KX_3DA", L"_KX_3DB"}));
}

}  // namespace
}  // namespace kx3d
