// Applying the selected layer sets to a drawing built here: layer states, entity colours, what
// is left alone, the command through the hand-over model, and the saved drawing as an
// independent reader sees it.
#include "AddIn/KxXrefCommands/apply/apply_layer_sets.h"

#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"

#include <cstdio>
#include <map>

namespace {

using kxxref::LayerSetModel;
using kxxref_test::XrefFixture;
namespace fs = std::filesystem;

// The three layer properties the tests compare in one go through the defaulted ==. Expected values
// are written in member order, so {true, 3, L"Dim"} means off, colour index 3 and plot style
// "Dim".
struct LayerState {
    bool off = false;
    int color = 0;
    std::wstring plotStyle;
    bool operator==(const LayerState&) const = default;
};

// The layer has to exist in the drawing, because its id is used to open the record.
LayerState StateOf(const host::Database& db, const wchar_t* name)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.LayerTableId());
    auto id = table->GetId(name);
    EXPECT_TRUE(id);
    auto layer = db.OpenForRead<host::LayerRecord>(*id);
    return {layer->IsOff(), layer->GetColor().Index(), layer->PlotStyleName()};
}

// Colour indexes of the entities of a block record, by layer, in order.
std::map<std::wstring, std::vector<int>> ColorsIn(const host::Database& db, host::ObjectId block)
{
    std::map<std::wstring, std::vector<int>> colors;
    auto record = db.OpenForRead<host::BlockRecord>(block);
    for (host::ObjectId id : record->EntityIds()) {
        auto entity = db.OpenForRead<host::Entity>(id);
        // This is the entity's own index, not the resolved colour: 256 means ByLayer, so an entity
        // that was never recoloured shows 256 whatever its layer's colour.
        colors[entity->Layer()].push_back(entity->ColorIndex());
    }
    return colors;
}

host::ObjectId BlockNamed(const host::Database& db, const wchar_t* name)
{
    auto table = db.OpenForRead<host::SymbolTable>(db.BlockTableId());
    return *table->GetId(name);
}

// The shared input: 壁 belongs to both selected sets, 建具 to one of them, and 通り芯 only to the set
// that is not selected. Colours come both as a name and as a number, and the flags cover a layer
// left on (WALL, 1) and one switched off (DOOR, 0).
LayerSetModel Model()
{
    LayerSetModel model;
    model.sets = {{.name = L"建築", .selected = true},
                  {.name = L"設備", .selected = true},
                  {.name = L"未選択", .selected = false}};
    model.groups = {
        {.setList = L"建築/設備", .name = L"壁", .colorName = L"red", .plotStyleName = L"Style1"},
        {.setList = L"設備", .name = L"建具", .colorName = L"3", .plotStyleName = L"Dim"},
        {.setList = L"未選択", .name = L"通り芯", .colorName = L"blue"},
    };
    model.entries = {{.groupName = L"壁", .layerName = L"WALL", .displayFlag = 1},
                     {.groupName = L"建具", .layerName = L"DOOR", .displayFlag = 0},
                     {.groupName = L"通り芯", .layerName = L"A-GRID", .displayFlag = 0}};
    return model;
}

class ApplyLayerSets : public XrefFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the test layers and entities are built into m_db,
        // so each test begins with a fresh drawing.
        XrefFixture::SetUp();
        kxxref_test::BuildLayerDrawing(m_db);
    }
    host::Database m_db = host::Database::CreateDefault();
};

// 壁 is applied once for each of its two sets within a single run, and the second run repeats that.
// State and entity colours are captured between the runs, so a value that accumulates or toggles
// would show as a difference.
TEST_F(ApplyLayerSets, AGroupInTwoSelectedSetsAppliedTwiceGivesTheSameResult)
{
    kxxref::ApplyLayerSets(m_db, Model());
    const LayerState wall = StateOf(m_db, L"WALL");
    const auto colors = ColorsIn(m_db, m_db.ModelSpaceId());
    kxxref::ApplyLayerSets(m_db, Model());
    EXPECT_EQ(StateOf(m_db, L"WALL"), wall);
    EXPECT_EQ(ColorsIn(m_db, m_db.ModelSpaceId()), colors);
    EXPECT_EQ(wall, (LayerState{false, 1, L"Style1"}));
}

TEST_F(ApplyLayerSets, FlagZeroSwitchesOffAndStillRecolours)
{
    kxxref::ApplyLayerSets(m_db, Model());
    EXPECT_EQ(StateOf(m_db, L"DOOR"), (LayerState{true, 3, L"Dim"}));
    // Two DOOR entities in model space and one in paper space must all take index 3, although the
    // layer itself is switched off.
    EXPECT_EQ(ColorsIn(m_db, m_db.ModelSpaceId())[L"DOOR"], (std::vector<int>{3, 3}));
    EXPECT_EQ(ColorsIn(m_db, m_db.PaperSpaceId())[L"DOOR"], (std::vector<int>{3}))
        << "every layout's entities are found";
}

TEST_F(ApplyLayerSets, AGroupInNoSelectedSetAndBlockContentsAreLeftAlone)
{
    const LayerState grid = StateOf(m_db, L"A-GRID");
    kxxref::ApplyLayerSets(m_db, Model());
    EXPECT_EQ(StateOf(m_db, L"A-GRID"), grid);
    // Still ByLayer: blue would have been written here as 5 if the group of the unselected set had
    // been applied.
    EXPECT_EQ(ColorsIn(m_db, m_db.ModelSpaceId())[L"A-GRID"], (std::vector<int>{256, 256, 256}));
    // Recolouring goes through the entities of the layouts; those inside the definition of FIXTURE
    // keep 256 even when their layer belongs to an applied group.
    const auto inBlock = ColorsIn(m_db, BlockNamed(m_db, L"FIXTURE"));
    for (const auto& [layer, colors] : inBlock)
        EXPECT_EQ(colors, (std::vector<int>{256})) << host::ToUtf8(layer);
}

TEST_F(ApplyLayerSets, TheLaterGroupWinsALayerBothHold)
{
    LayerSetModel model = Model();
    model.groups.push_back({.setList = L"建築", .name = L"後", .colorName = L"magenta"});
    // The lower-case "wall" has to match the layer WALL, so the entry also checks that layer names
    // are compared without case.
    model.entries.push_back({.groupName = L"後", .layerName = L"wall", .displayFlag = 0});
    kxxref::ApplyLayerSets(m_db, model);
    // 建築 applies 壁 then 後; 設備 applies 壁 again, which the sequence of sets decides last.
    EXPECT_EQ(StateOf(m_db, L"WALL"), (LayerState{false, 1, L"Style1"}));
    // With 設備 out, 建築 alone applies 壁 and then 後, so 後 has the last word: flag 0 switches the
    // layer off, magenta gives 6, and its missing plot style name replaces "Style1" with an empty
    // one.
    model.sets[1].selected = false;
    kxxref::ApplyLayerSets(m_db, model);
    EXPECT_EQ(StateOf(m_db, L"WALL"), (LayerState{true, 6, L""}));
    EXPECT_EQ(ColorsIn(m_db, m_db.ModelSpaceId())[L"WALL"], (std::vector<int>{6, 6}));
}

TEST_F(ApplyLayerSets, SingleLayerRoutinesAnswerAsTheCommandUsesThem)
{
    // The two routines answer differently for a layer that does not exist: recolouring returns
    // false, while applying a group returns true.
    EXPECT_FALSE(kxxref::RecolorLayerEntities(m_db, L"NO-SUCH", 1));
    EXPECT_TRUE(kxxref::RecolorLayerEntities(m_db, L"door", 4));
    EXPECT_EQ(ColorsIn(m_db, m_db.ModelSpaceId())[L"DOOR"], (std::vector<int>{4, 4}));
    EXPECT_TRUE(kxxref::ApplyGroupToLayer(m_db, L"NO-SUCH", {.colorName = L"red"}, 1));
    // Colour names are matched with their case: "Red" is not the "red" that gives 1 in Model(),
    // yet the call still returns true and the layer's colour is expected to be 7.
    EXPECT_TRUE(kxxref::ApplyGroupToLayer(m_db, L"DOOR", {.colorName = L"Red"}, 1));
    EXPECT_EQ(StateOf(m_db, L"DOOR").color, 7) << "index 0 is no layer colour";
}

TEST_F(ApplyLayerSets, TheCommandAppliesTheHandOverModelAndRegenerates)
{
    host::Document& doc = *host::DocumentManager::Get().Current();
    // The command works on the current document, not on m_db, so the test drawing has to be built
    // there as well.
    kxxref_test::BuildLayerDrawing(doc.GetDatabase());
    kxxref::HandOver().applyModel = Model();
    // The counter is compared with its value before the command, since the document may have been
    // regenerated earlier.
    const int regens = doc.Counters().regens;
    kxxref::XrefEntChange_Command();
    EXPECT_EQ(doc.Counters().regens, regens + 1);
    EXPECT_EQ(StateOf(doc.GetDatabase(), L"WALL"), (LayerState{false, 1, L"Style1"}));

    kxxref::HandOver().applyModel.sets.clear();
    // Green would turn WALL to 3 if any group were still applied, so the 1 expected below shows
    // that the empty set sequence changed nothing in the drawing.
    kxxref::HandOver().applyModel.groups[0].colorName = L"green";
    kxxref::XrefEntChange_Command();
    EXPECT_EQ(doc.Counters().regens, regens + 2) << "an empty set sequence only regenerates";
    EXPECT_EQ(StateOf(doc.GetDatabase(), L"WALL").color, 1);
}

TEST_F(ApplyLayerSets, TheSavedDrawingAuditsCleanWithTheLayerValues)
{
    kxxref::ApplyLayerSets(m_db, Model());
    const fs::path path = Folder() / "applied.dxf";
    ASSERT_TRUE(host::dxf::Write(m_db, path));
    // The script prints the errors of both the recovering load and the audit, then one line per
    // layer with name, colour, off state and whether a plot style handle is present. Its exit code
    // is 1 when either step found errors.
    const std::string script =
        "import sys\nfrom ezdxf import recover\n"
        "doc, auditor = recover.readfile(sys.argv[1])\naudit = doc.audit()\n"
        "for e in list(auditor.errors) + list(audit.errors): print(e)\n"
        "for name in ('WALL', 'DOOR', 'A-GRID'):\n"
        "    layer = doc.layers.get(name)\n"
        "    print(name, layer.color, layer.is_off(), layer.dxf.get('plotstyle_handle') is not "
        "None)\n"
        "sys.exit(1 if auditor.has_errors or audit.has_errors else 0)\n";
    const fs::path scriptFile = Folder() / "check.py";
    std::ofstream(scriptFile) << script;
    // Standard error is merged into the output, so a Python traceback appears in the message of a
    // failed assertion.
    const std::string command =
        "/usr/bin/python3 -B \"" + scriptFile.string() + "\" \"" + path.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Reads to the end of the output before pclose, which waits for the script and yields its exit
    // status.
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    ASSERT_EQ(pclose(pipe), 0) << output;
    // Matches the start of the layer's line, leaving the plot style column out; the style names
    // are compared by the read-back below.
    EXPECT_NE(output.find("WALL 1 False"), std::string::npos) << output;
    EXPECT_NE(output.find("DOOR 3 True"), std::string::npos) << output;
    // The layer of the unselected set must come through the save with its colour 7 and switched
    // on.
    EXPECT_NE(output.find("A-GRID 7 False"), std::string::npos) << output;
    // Reading the file back with the host's own reader checks that the plot style names survive
    // the round trip.
    auto read = host::dxf::Read(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(StateOf(read->db, L"WALL"), (LayerState{false, 1, L"Style1"}));
    EXPECT_EQ(StateOf(read->db, L"DOOR"), (LayerState{true, 3, L"Dim"}));
}

}  // namespace
