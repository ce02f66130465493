// The maintenance routines: standard layers, program layer states, the program's linetypes,
// empty anonymous groups and the link conversion of drawings of the older product.
#include "tarvo/common/maintenance.h"
#include "tarvo/annotation/anno_modify_dialog.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/app/setup/maintenance_commands.h"
#include "tarvo/app/setup/setup_state.h"
#include "tarvo_fixture.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

namespace tarvo::testing {
namespace {

// Builds small drawings, runs a maintenance routine or command on them and reads the outcome back
// from the symbol tables, extended data, transcript, counters or modified flag. The fixture's
// helpers work on the host's working database, so a test calls NewDrawing before using them. They
// pass object ids around and keep records open only within a call, so the code under test finds
// them closed. This struct holds a layer's three flags, both as the state to set up and as the
// state expected afterwards.
struct MaintenanceLayerState {
    bool frozen = false;
    bool off = false;
    bool locked = false;
    bool operator==(const MaintenanceLayerState&) const = default;
};

class MaintenanceTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // The linetype test counts on the contents of the real data file. It is copied because
        // that test also deletes it.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "Kxce.lin",
                      SystemDir() / "Kxce.lin");
    }
    // The new drawing becomes the working one, which is what Db() gives the other helpers.
    host::Document& NewDrawing()
    {
        auto doc = host::DocumentManager::Get().New();
        EXPECT_TRUE(doc);
        return **doc;
    }
    static host::Database& Db() { return *host::WorkingDatabase(); }

    // The name must not be in the table yet. Layer 0 exists in a new drawing, so a test that needs
    // it locked has to open the existing record instead.
    static void AddLayer(const std::wstring& name, MaintenanceLayerState state)
    {
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto added = table->Add(std::make_unique<host::LayerRecord>(name));
        ASSERT_TRUE(added);
        auto layer = host::OpenForWrite<host::LayerRecord>(*added);
        (void)layer->SetFrozen(state.frozen);
        (void)layer->SetOff(state.off);
        (void)layer->SetLocked(state.locked);
    }
    // A layer that does not exist gives nullopt, so it cannot be mistaken for one with all flags
    // off.
    static std::optional<MaintenanceLayerState> StateOf(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        auto id = table->GetId(name);
        if (!id)
            return std::nullopt;
        auto layer = host::OpenForRead<host::LayerRecord>(*id);
        return MaintenanceLayerState{layer->IsFrozen(), layer->IsOff(), layer->IsLocked()};
    }
    // The count includes the linetypes a new drawing already has, so tests compare it with an
    // earlier count.
    static int LinetypeCount()
    {
        return static_cast<int>(
            host::OpenForRead<host::LinetypeTable>(Db().LinetypeTableId())->Records().size());
    }
    // Both kinds of group are constructed alike; only the key tells an anonymous one, such as
    // "*A1", from a named one, such as "RTGR1".
    static host::ObjectId AddGroup(const std::wstring& key, bool withMember)
    {
        host::ObjectId member;
        if (withMember) {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            member = *space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
        }
        auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
        auto added = groups->SetAt(key, std::make_unique<host::Group>(L"", true));
        EXPECT_TRUE(added);
        // Closes the dictionary before the group is opened for writing or its id is handed back.
        groups = {};
        if (withMember) {
            EXPECT_EQ(host::OpenForWrite<host::Group>(*added)->Append(member), host::Status::Ok);
        }
        return *added;
    }
    // A linked equipment reference (block "KK..." ) or another linked part.
    static host::ObjectId AddPart(const std::wstring& block, const std::wstring& link)
    {
        host::ObjectId definition;
        {
            // The inner block closes the table before model space is opened. A definition that is
            // already there is reused, so several parts may share a block name.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto existing = table->GetId(block);
            definition =
                existing ? *existing : *table->Add(std::make_unique<host::BlockRecord>(block));
        }
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        const host::ObjectId id = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d{0, 0, 0}, definition));
        // The reference has to be closed before its extended data is written, because the writer
        // gets only the id and opens the object itself.
        space = {};
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link, L"1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Gives the first string of KX_LINK, the link text. The part must have that record, as those
    // made by AddPart do.
    static std::wstring LinkOf(host::ObjectId id)
    {
        return hostutil::XDataStrings(id, L"KX_LINK")->front();
    }
};

TEST_F(MaintenanceTest, StandardLayersAreMadeAndFrozenOnlyWhenNew)
{
    NewDrawing();
    AddLayer(KXHIDE_LAYER, {});                      // thawed by the user: stays thawed
    AddLayer(KXBASIS_LAYER, {.frozen = true});       // always thawed
    AddLayer(KXCENTERLINE_LAYER, {.frozen = true});  // not one to touch: stays frozen
    MakeLayerCommand();
    struct Case {
        const std::wstring* layer;
        bool frozen;
    };
    // KXHIDE_LAYER and KXSUBHIDE_LAYER show the rule. The first was already there, thawed, and
    // stays thawed; the second is made by the command and so comes out frozen.
    const Case cases[] = {
        {&KXCONECT_LAYER, false},      {&KXLENGTH_LAYER, true},    {&KXHIDE_LAYER, false},
        {&KXSHELTER_LAYER, true},      {&KXPRIMARY_LAYER, true},   {&KXCENTERLINE_LAYER, true},
        {&KXANNO_LAYER, false},        {&KXANNOSIZE_LAYER, false}, {&KXANNOFL_LAYER, false},
        {&KXANNOVARIOUS_LAYER, false}, {&KXUNDRAW_LAYER, true},    {&STANDPIPE_LAYER, true},
        {&KXSNAP_LAYER, true},         {&KXARRANGE_LAYER, true},   {&KXSERVICESPACE_LAYER, true},
        {&KXBASIS_LAYER, false},       {&KXSLENDER_LAYER, false},  {&KXMAINTE_LAYER, false},
        {&KXOTHERS_LAYER, false},      {&KXSUBHIDE_LAYER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(*c.layer));
        const auto state = StateOf(*c.layer);
        // The state is dereferenced next, so a layer that was not made has to end the test here.
        ASSERT_TRUE(state);
        EXPECT_EQ(state->frozen, c.frozen);
    }
}

TEST_F(MaintenanceTest, ProgramLayersAreResetByTheOption)
{
    struct Case {
        const char* what;
        const char* option;
        const wchar_t* layer;
        MaintenanceLayerState before;
        MaintenanceLayerState after;
    };
    const MaintenanceLayerState hiddenLocked{.frozen = true, .off = true, .locked = true};
    // With the option on, a frozen, off and locked program layer loses all three flags; without it
    // only the lock goes, leaving frozen and off. The value "1,ON" is enough here, whereas
    // KxceComn_IsOptionOn wants ON at the start.
    const Case cases[] = {
        {"a program layer is thawed and turned on",
         "OPEN_INIT_LAYER=ON",
         L"_KX_配線サイズ",
         hiddenLocked,
         {}},
        {"a layer of the frozen list is frozen",
         "OPEN_INIT_LAYER=ON",
         L"_KX_HIDE",
         {},
         {.frozen = true}},
        {"layer 0 is unlocked", "OPEN_INIT_LAYER=ON", L"0", {.locked = true}, {}},
        {"3D layers are left alone", "OPEN_INIT_LAYER=ON", L"_KX_3D_DUCT", hiddenLocked,
         hiddenLocked},
        {"other layers are left alone", "OPEN_INIT_LAYER=ON", L"WALL", hiddenLocked, hiddenLocked},
        {"the option contains ON", "OPEN_INIT_LAYER=1,ON", L"_KX_配線サイズ", hiddenLocked, {}},
        {"without the option layers are only unlocked",
         "",
         L"_KX_配線サイズ",
         hiddenLocked,
         {.frozen = true, .off = true}},
        {"without the option the frozen list is not applied",
         "OPEN_INIT_LAYER=OFF",
         L"_KX_HIDE",
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs a drawing of its own, or AddLayer would meet the layer left by an earlier
        // row.
        host::DocumentManager::Get().CloseAll();
        UseSettingsText("", c.option);
        NewDrawing();
        // A new drawing already has layer 0, so it is locked in place rather than added.
        if (std::wstring_view(c.layer) == L"0") {
            auto layer = host::OpenForWrite<host::LayerRecord>(
                *host::OpenForRead<host::LayerTable>(Db().LayerTableId())->GetId(L"0"));
            (void)layer->SetLocked(true);
        } else {
            AddLayer(c.layer, c.before);
        }
        ResetProgramLayers();
        EXPECT_EQ(StateOf(c.layer), c.after);
    }
}

TEST_F(MaintenanceTest, ResettingLayersRegeneratesWhenSomethingChangedOrTheUcsIsNotWorld)
{
    UseSettingsText("", "OPEN_INIT_LAYER=ON");
    host::Document& doc = NewDrawing();
    ASSERT_EQ(host::GetVarInt(L"WORLDUCS"), 1);
    ResetProgramLayers();  // nothing to change
    EXPECT_EQ(doc.Counters().regens, 0);
    // A thawed layer of the frozen list gives the next reset one thing to change, and with it one
    // regeneration.
    AddLayer(L"_KX_HIDE", {});
    ResetProgramLayers();
    EXPECT_EQ(doc.Counters().regens, 1);

    // Another UCS: the world one is made current and the drawing regenerated, changes or not.
    ASSERT_EQ(host::SetCurrentUcs(host::Matrix3d::Translation(host::Vector3d(5.0, 0.0, 0.0))),
              host::Status::Ok);
    ASSERT_EQ(host::GetVarInt(L"WORLDUCS"), 0);
    // The call before has already frozen _KX_HIDE, so no layer changes now and the second
    // regeneration comes from the UCS alone.
    ResetProgramLayers();
    EXPECT_EQ(host::GetVarInt(L"WORLDUCS"), 1);
    EXPECT_EQ(doc.Counters().regens, 2);
}

TEST_F(MaintenanceTest, LinetypesAreLoadedOnlyWhenTheNamedOneIsMissing)
{
    UseSettingsText("");
    NewDrawing();
    const int before = LinetypeCount();
    // Asking for one missing linetype loads the whole file, so the count grows by ten and not by
    // one.
    EnsureLinetype(L"DASH-DOTX2(01)");
    const int loaded = LinetypeCount();
    EXPECT_EQ(loaded, before + 10);  // every linetype of the program's file
    EXPECT_TRUE(
        host::OpenForRead<host::LinetypeTable>(Db().LinetypeTableId())->Has(L"DASH-DOTX2(01)"));

    // Present: nothing is loaded, even with the file gone.
    fs::remove(SystemDir() / "Kxce.lin");
    // With the file deleted, an attempt to load could not pass unnoticed: it would add a line to
    // the transcript, as the missing name below does.
    EnsureLinetype(L"DASH-DOTX2(01)");
    EXPECT_EQ(LinetypeCount(), loaded);
    // Missing, and no file: nothing is loaded, and the file that lacked it is named once.
    host::Transcript::Get().Clear();
    // Asked for twice on purpose: both calls fail to find the name, but only the first may report
    // it.
    EnsureLinetype(L"NO-SUCH");
    EnsureLinetype(L"NO-SUCH");
    EXPECT_EQ(LinetypeCount(), loaded);
    std::vector<std::wstring> said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"Kxce.lin: no linetype NO-SUCH (FileNotFound)") != std::wstring::npos)
            said.push_back(line);
    EXPECT_EQ(said.size(), 1u);
}

TEST_F(MaintenanceTest, OnlyEmptyAnonymousGroupsArePurged)
{
    NewDrawing();
    const host::ObjectId emptyAnonymous = AddGroup(L"*A1", false);
    const host::ObjectId fullAnonymous = AddGroup(L"*A2", true);
    const host::ObjectId emptyNamed = AddGroup(L"RTGR1", false);
    // A group has to be both empty and anonymous to go, so each of the two survivors lacks one of
    // these.
    GroupPurgeCommand();
    // A purged group can no longer be opened through its old id, which is how the test tells that
    // it is gone.
    EXPECT_FALSE(host::OpenForRead<host::Group>(emptyAnonymous));
    EXPECT_TRUE(host::OpenForRead<host::Group>(fullAnonymous));
    EXPECT_TRUE(host::OpenForRead<host::Group>(emptyNamed));
    EXPECT_EQ(host::Transcript::Get().Text(), L"");
}

TEST_F(MaintenanceTest, OlderDrawingsHaveTheirEquipmentLinksConverted)
{
    struct Case {
        const char* what;
        bool convertAll;
        // The first equipment part decides for the whole drawing: if no row matches its link, the
        // drawing counts as converted and the rest is left alone unless convertAll is set.
        bool firstNeedsNothing;  // the first equipment part matches no row
        bool restConverted;
        bool message;
    };
    const Case cases[] = {
        {"an older drawing is converted", false, false, true, true},
        {"the first part needs nothing: nothing else is converted", false, true, false, false},
        {"converting all goes on past it", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::DocumentManager::Get().CloseAll();
        host::Transcript::Get().Clear();
        UseSettingsText("");
        WriteBytes(SystemDir() / "KxToQz.csv",
                   "# old fragment|new fragment\n"
                   "korvex/機器|TARVO\\機器\n"
                   "ignored|three|fields\n"
                   "空調|空調設備\n");
        NewDrawing();
        const host::ObjectId first =
            AddPart(L"KK-FIRST", c.firstNeedsNothing ? L"TARVO\\機器\\FAN" : L"Korvex/機器/FAN");
        const host::ObjectId pipe = AddPart(L"RT-PIPE", L"KORVEX/機器/PIPE");
        // Upper-cased, this link matches "korvex/機器" whatever the case of the table's text, and
        // that row alone is applied. The 空調 row would match too, but is not reached, so the result
        // has 空調 and not 空調設備. The remaining slashes come out as backslashes.
        const host::ObjectId second = AddPart(L"KK-SECOND", L"Korvex/機器/空調/AHU");
        // Its link contains the first field of the three-field row, so it would change if that row
        // were used.
        const host::ObjectId threeFields = AddPart(L"KK-THIRD", L"ignored/x");
        ConvertOlderDrawing(c.convertAll);
        EXPECT_EQ(LinkOf(pipe), L"KORVEX/機器/PIPE");  // not equipment
        EXPECT_EQ(LinkOf(threeFields), L"ignored/x");  // only two-field rows count
        if (!c.firstNeedsNothing) {
            EXPECT_EQ(LinkOf(first), L"TARVO\\機器\\FAN");
        }
        // The first matching row replaces every occurrence; the text is upper-cased first.
        EXPECT_EQ(LinkOf(second),
                  c.restConverted ? L"TARVO\\機器\\空調\\AHU" : L"Korvex/機器/空調/AHU");
        // The progress meter ran over the four linked parts.
        EXPECT_NE(host::Transcript::Get().Text().find(L"progress \"機器調整中…\" 0..4"),
                  std::wstring::npos);
        // The closing message appears only when links were really converted; the progress text
        // above is there in every row.
        EXPECT_EQ(
            host::Transcript::Get().Text().find(L"Korvex To Tarvo Convert") != std::wstring::npos,
            c.message);
    }
}

TEST_F(MaintenanceTest, WithoutTheTableNothingIsConverted)
{
    UseSettingsText("");
    NewDrawing();
    const host::ObjectId part = AddPart(L"KK-FIRST", L"Korvex/機器/FAN");
    // Without KxToQz.csv the command stops before the progress meter, so even that leaves no text.
    ToQzCommand();
    EXPECT_EQ(LinkOf(part), L"Korvex/機器/FAN");
    EXPECT_EQ(host::Transcript::Get().Text(), L"");
}

TEST_F(MaintenanceTest, DrawingErasePopsTheHeldModificationState)
{
    host::Document& doc = NewDrawing();
    // The state pushed next must be "not modified", so that popping it can be told from the change
    // made by AddLayer.
    doc.GetDatabase().ClearModified();
    doc.PushDbmod();
    AddLayer(L"CHANGED", {});
    ASSERT_TRUE(doc.GetDatabase().IsModified());
    // The command takes the document to pop from this shared state and clears it afterwards. That
    // is why the second call finds nothing to do and does not pop a state that was never pushed.
    DrawingSetupState().heldDocument = &doc;
    DrawingEraseCommand();
    EXPECT_FALSE(doc.GetDatabase().IsModified());
    EXPECT_EQ(DrawingSetupState().heldDocument, nullptr);
    DrawingEraseCommand();  // nothing held: nothing happens
    EXPECT_FALSE(doc.GetDatabase().IsModified());
}

TEST_F(MaintenanceTest, DrawManagerInitStartsTheLoadedViewAddIns)
{
    struct Case {
        const char* what;
        bool drawManager;
        const char* option;
        std::wstring lines;  // the annotation add-in's
        bool realTime;       // the 3D view's real-time flag, read through kx3DRealTime
    };
    // The first row has to stay first: it expects no annotation-modify dialog, and the loop never
    // destroys the one that the later rows make. The last row switches off only the 3D view; the
    // annotation add-in is still called.
    const Case cases[] = {
        {"not a design-manager installation: nothing", false, "", L"", false},
        {"both add-ins are called", true, "", L"AinAnnoDialog\n", true},
        {"3D switched off", true, "DRAWING_MANAGER=ON,3D=OFF", L"AinAnnoDialog\n", false},
    };
    // Both add-ins are loaded here because the command calls only modules that are already loaded
    // and does not load them itself.
    auto annotation = host::LoadModule(KX_ANNOTATION_ADDIN_PATH);
    auto view3d = host::LoadModule(KX_3DVIEW_ADDIN_PATH);
    ASSERT_TRUE(annotation);
    ASSERT_TRUE(view3d);
    // These pointers are valid only while the 3D module stays loaded, so they are used inside the
    // loop and not after the modules are unloaded.
    const auto realTime = host::FindExportAs<bool (*)()>(*view3d, "kx3DRealTime");
    const auto setRealTime = host::FindExportAs<void (*)(bool)>(*view3d, "setkx3DRealTime");
    ASSERT_NE(realTime, nullptr);
    ASSERT_NE(setRealTime, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag lives in the module and keeps its value from row to row. Cleared here, it can
        // be true afterwards only if the command set it.
        setRealTime(false);
        UseSettingsText("", c.option);
        // The presence of this file marks a design-manager installation; an empty one is enough.
        fs::remove(SystemDir() / "DrawManager.csv");
        if (c.drawManager)
            WriteBytes(SystemDir() / "DrawManager.csv", "");
        host::Transcript::Get().Clear();
        DrawManagerInitCommand();
        // The scene has no connect-shape drawings, which the palette says as it opens; the
        // add-ins' lines are what is looked at here.
        std::wstring lines;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (!line.ends_with(L"no connect shape is offered"))
                lines += line + L"\n";
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(realTime(), c.realTime);
        EXPECT_EQ(AnnoModifyDialog() != nullptr, c.drawManager)
            << "the annotation-modify dialog is made hidden with the views";
    }
    (void)host::UnloadModule(*annotation);
    (void)host::UnloadModule(*view3d);
    // Not loaded: nothing is called.
    UseSettingsText("");
    // The installation counts as a design-manager one again, so the silence that follows comes
    // from the unloaded add-ins and not from a missing file.
    WriteBytes(SystemDir() / "DrawManager.csv", "");
    host::Transcript::Get().Clear();
    DrawManagerInitCommand();
    EXPECT_EQ(host::Transcript::Get().Text(), L"");
}

}  // namespace
}  // namespace tarvo::testing
