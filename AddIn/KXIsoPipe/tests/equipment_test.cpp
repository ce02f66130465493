// Equipment in the isometric model: a box body from the mounting height up by the part height
// with the symbol lifted, no body and no lift without attributes, a 3D model made earlier
// standing in for the symbol, and the models asked of the main plug-in and the real 3D view
// only with ",KK3D", the view's real-time flag on during the request and as it was after.
#include "AddIn/KXIsoPipe/convert/equipment.h"

#include "AddIn/KXIsoPipe/convert/conversion_ids.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <fstream>

namespace {

using host::ObjectId;

// What the 3D view's rebuild reported through its change callback.
struct RebuildLog {
    // Counts the reports of mode 0 only, which makes it the number of rebuilds asked for.
    int calls = 0;
    // The flag as it stood at the moment of the report, since by the time the test looks it has
    // been put back.
    bool realTimeDuring = false;
    host::StringList handles;
    // The view's own query for the flag, set by the test before each request. While it is null,
    // OnRebuild records the flag as off.
    bool (*realTime)() = nullptr;
};

// The view calls back through a plain function pointer that carries no test object, so the log has
// to be reachable from a free function. Being static it outlasts the test, and must be reset
// between cases and in TearDown.
RebuildLog& Log()
{
    static RebuildLog log;
    return log;
}

// The rebuild's first report (mode 0) hands over the handles it is about to build.
void OnRebuild(int mode, const void* items)
{
    // Only a report of mode 0 may be read as a string list, so the mode is checked before the
    // cast.
    if (mode != 0)
        return;
    RebuildLog& log = Log();
    ++log.calls;
    log.realTimeDuring = log.realTime != nullptr && log.realTime();
    log.handles = *static_cast<const host::StringList*>(items);
}

// Tests place a pump, list it in the shared equipIds and call MakeEquipment3D. They then look at
// the symbol's height, the solids in model space and the two lists a piece can end up in:
// isoObjIds when its symbol stays, `replaced` when a model takes its place.
class IsoEquipment : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        // Points the add-in's settings at the file into which the tests write their ISO option.
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        kxisopipe::Conversion().Clear();
        m_builder.emplace();  // after the fixture's document, so its drawing is the working one
    }
    void TearDown() override
    {
        // The shared ids refer to the builder's drawing, so they are cleared before that drawing
        // goes.
        kxisopipe::Conversion().Clear();
        m_builder.reset();
        // Only some tests load the view. It is unloaded here so that the next test starts without
        // it.
        if (host::FindPlugIn(L"kx3dview.arx"))
            (void)host::UnloadPlugIn(L"kx3dview.arx");
        // The log may still hold a pointer to a function of the view, which must not be called
        // once the view is unloaded.
        Log() = {};
        FrameFixture::TearDown();
    }
    // The main plug-in with the 3D view named for its refreshes in the add-in list beside the
    // system folder, and the drawing made again so that it is the working one.
    void LoadMainPlugIn(bool withView)
    {
        namespace fs = std::filesystem;
        // The copies below do not overwrite and fail on files already there, so this method can
        // run only once for each test folder.
        const fs::path system = Folder() / "drive-c" / "kx" / "System";
        const fs::path addins = system / "Addin";
        fs::create_directories(addins);
        // The 3D view starts with its settings and part tables.
        const fs::path sample = fs::path(KX_SOURCE_ROOT) / "data" / "System";
        fs::copy_file(sample / "kx3denv.xml", system / "kx3denv.xml");
        fs::copy(sample / "KX3D", system / "KX3D", fs::copy_options::recursive);
        // The stream is a temporary that closes at the end of the statement, so the list is
        // complete on disk before the main plug-in starts.
        std::ofstream(addins / "QZMEAEEEE2017.ain", std::ios::binary)
            << "kx3dview.arx|KX3DVIEW|KX3D_AddModDel\n";
        ASSERT_NO_FATAL_FAILURE(LoadTarvo());
        // Without the view the add-in list still names it, but no module is loaded to answer a
        // request for models.
        if (withView) {
            auto view = host::LoadPlugIn(KX_3DVIEW_MODULE_PATH);
            ASSERT_TRUE(view) << host::ToUtf8(view.error().message);
        }
        // The earlier drawing goes away here together with its ids, so tests load the plug-in
        // first and place their pumps afterwards.
        m_builder.reset();
        m_builder.emplace();
    }
    // Finds an export by name in the view once it is loaded. The caller checks the pointers before
    // using them.
    template <class Fn>
    static Fn ViewExport(const char* name)
    {
        return host::FindLoadedExportAs<Fn>(L"Kx3dView.arx", name);
    }
    // The symbol is a single line from corner to corner of a 400 by 300 rectangle, placed at
    // (1000, 1000, 0). The body is therefore expected from x = 1000 to 1400 and up to y = 1300.
    ObjectId Pump(std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-PUMP";
        spec.codeLayerLines = {{L"1", {400, 300, 0}}};
        spec.at = {1000, 1000, 0};
        spec.attributes = std::move(attributes);
        return m_builder->Place(spec);
    }
    // Returns the extents of the solids in model space. A solid that can give no extents is left
    // out.
    std::vector<host::Extents3d> Solids()
    {
        std::vector<host::Extents3d> found;
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (auto solid = host::OpenForRead<host::Solid3d>(id))
                if (auto box = solid->GeomExtents())
                    found.push_back(*box);
        return found;
    }
    // Returns -1 when the id does not open as a block reference, a height that none of the tests
    // expects.
    static double Z(ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position().z : -1;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoEquipment, ABoxStandsOnTheMountingHeightAndTheSymbolIsLifted)
{
    // S401 gives the mounting height and SSH0 the part height, so the box runs from 1000 to 1000 +
    // 500 = 1500.
    const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_TRUE(replaced.empty());
    EXPECT_NEAR(Z(pump), 1000, 1e-9);
    // A piece that keeps its symbol goes on into isoObjIds, and `replaced` stays empty.
    EXPECT_EQ(kxisopipe::Conversion().isoObjIds, host::ObjectIdList{pump});
    const auto solids = Solids();
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_NEAR(solids[0].Min().z, 1000, 1e-6);
    EXPECT_NEAR(solids[0].Max().z, 1500, 1e-6);
    EXPECT_NEAR(solids[0].Min().x, 1000, 1e-6);
    EXPECT_NEAR(solids[0].Max().x, 1400, 1e-6);
    EXPECT_NEAR(solids[0].Max().y, 1300, 1e-6);
}

TEST_F(IsoEquipment, WithoutHeightsThereIsNoBodyAndTheSymbolStaysAtZero)
{
    // Without attributes both heights count as 0. The pump must still reach isoObjIds, because a
    // missing body does not drop the piece.
    const ObjectId pump = Pump({});
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_NEAR(Z(pump), 0, 1e-9);
    EXPECT_TRUE(Solids().empty()) << "a height of 0 extrudes nothing";
    EXPECT_EQ(kxisopipe::Conversion().isoObjIds, host::ObjectIdList{pump});
}

TEST_F(IsoEquipment, AModelMadeEarlierStandsInForTheSymbol)
{
    // These are the attributes that give a box and a lift in the first test, so their absence here
    // is due to the model alone.
    const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
    host::Database& db = m_builder->Db();
    ObjectId layer;
    {
        // Each step has its own scope, so the table or block it opened for writing is closed
        // before the next step and before MakeEquipment3D needs it.
        auto layers = db.OpenForWrite<host::LayerTable>(db.LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(L"KX3D");
        (void)record->SetOff(true);
        layer = layers->Add(std::move(record)).ValueOr(ObjectId{});
    }
    ObjectId model;
    {
        // The model is tied to its pump by name alone: a fixed prefix followed by the handle of
        // the pump's reference.
        auto blocks = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        model = blocks
                    ->Add(std::make_unique<host::BlockRecord>(L"_KX_3D" +
                                                              kxisopipe::IdHandleText(pump)))
                    .ValueOr(ObjectId{});
    }
    {
        // The block gets a line so that it is not empty, and a reference to it stands in model
        // space on the KX3D layer.
        auto block = host::OpenForWrite<host::BlockRecord>(model);
        ASSERT_TRUE(block);
        (void)block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 1, 1}));
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto reference =
            std::make_unique<host::BlockReference>(host::Point3d{1000, 1000, 0}, model);
        (void)reference->SetLayer(L"KX3D");
        ASSERT_TRUE(space->AppendEntity(std::move(reference)));
    }
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    // The reverse of a piece that keeps its symbol: the pump is listed in `replaced` and is
    // missing from isoObjIds.
    EXPECT_EQ(replaced, host::ObjectIdList{pump});
    EXPECT_NEAR(Z(pump), 0, 1e-9) << "not lifted";
    EXPECT_TRUE(kxisopipe::Conversion().isoObjIds.empty());
    EXPECT_TRUE(Solids().empty());
    auto block = host::OpenForRead<host::BlockRecord>(model);
    // The block was made under a full name and its layer switched off, so both changes are the
    // work of MakeEquipment3D.
    EXPECT_TRUE(block->IsAnonymous());
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(layer)->IsOff());
}

TEST_F(IsoEquipment, TheModelsAreAskedForOnlyWithKk3dAndTheRealTimeFlagIsOnMeanwhile)
{
    struct Case {
        const char* what;
        const wchar_t* option;
        bool realTimeBefore;
        bool asked;
    };
    // The flag starts off in one of the asking cases and on in the other. A version that simply
    // switched it off afterwards would pass the first and fail the second.
    const Case cases[] = {
        {"asked with the flag off: on during the request, off again after", L",KK3D", false, true},
        {"asked with the flag on: it stays on", L",AUTO,KK3D", true, true},
        {"no KK3D: nothing is asked, the flag is left alone", L",AUTO", true, false},
    };
    // The plug-ins are loaded once for all the cases, since loading prepares folders that must not
    // exist yet.
    ASSERT_NO_FATAL_FAILURE(LoadMainPlugIn(true));
    const auto realTime = ViewExport<bool (*)()>("kx3DRealTime");
    const auto setRealTime = ViewExport<void (*)(bool)>("setkx3DRealTime");
    using Callback = void (*)(int, const void*);
    const auto setReactor = ViewExport<Callback (*)(Callback)>("setkx3DReactor");
    ASSERT_TRUE(realTime && setRealTime && setReactor);
    (void)setReactor(&OnRebuild);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", c.option));
        // The whole log is replaced first and the query set after it, because the reset also
        // clears the pointer.
        Log() = {};
        Log().realTime = realTime;
        setRealTime(c.realTimeBefore);
        kxisopipe::Conversion().Clear();
        // The drawing is not renewed between cases, so earlier pumps and their boxes are still in
        // it. Only the new pump is listed in equipIds, and the solids are not counted here.
        const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
        kxisopipe::Conversion().equipIds = {pump};
        host::ObjectIdList replaced;
        kxisopipe::MakeEquipment3D(replaced);
        EXPECT_EQ(Log().calls, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(Log().realTimeDuring);
            // The request names the new pump's handle and nothing else.
            EXPECT_EQ(Log().handles, host::StringList{kxisopipe::IdHandleText(pump)});
        }
        // The flag has to end as it began, whether or not anything was asked.
        EXPECT_EQ(realTime(), c.realTimeBefore);
        // A pump the parts library has no model of keeps its symbol and gets its box.
        EXPECT_TRUE(replaced.empty());
        EXPECT_NEAR(Z(pump), 1000, 1e-9);
        auto reference = host::OpenForRead<host::BlockReference>(pump);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        EXPECT_FALSE(block->EntityIds().empty()) << "the symbol's block is whole";
    }
    (void)setReactor(nullptr);
}

// The option asks for models and the main plug-in is there, but no view is loaded to build them.
// The pump must then be treated as one without a model: lifted, boxed and not listed as replaced.
TEST_F(IsoEquipment, WithoutTheThreeDViewTheModelRequestStillLeavesEachPieceItsBox)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L",KK3D"));
    ASSERT_NO_FATAL_FAILURE(LoadMainPlugIn(false));
    const ObjectId pump = Pump({{L"S401", L"1000"}, {L"SSH0", L"500"}});
    kxisopipe::Conversion().equipIds = {pump};
    host::ObjectIdList replaced;
    kxisopipe::MakeEquipment3D(replaced);
    EXPECT_TRUE(replaced.empty());
    EXPECT_EQ(Solids().size(), 1u);
    EXPECT_NEAR(Z(pump), 1000, 1e-9);
}

}  // namespace
