// The build context and the shared 3D routines: records on objects, layer look-ups and the
// preparation of a block drawing, the separate 3D document's open test, the transparent
// material, the shape kind of a part, extrusions of closed curves, and the late look-up of the
// 3D route editing add-in's export.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/context/layer_routines.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/record_routines.h"
#include "AddIn/kx3dview/context/separate_document.h"
#include "AddIn/kx3dview/context/shared_3d_routines.h"
#include "AddIn/kx3dview/context/view_routines.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/material.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/view_records.h"
#include "host/editor/plugin.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/solid/solid_model.h"
#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace kx3d {
namespace {

// Gives a test one new document, locked for writing, with the add-in's process state reset. The
// helpers rely on that lock and on m_doc being open. A test that loops over cases can call
// TearDown and then SetUp to begin again with an empty drawing.
class ContextRoutinesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Documents left open by an earlier test are closed first, so that the document made below
        // is the sole one.
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
        auto made = host::DocumentManager::Get().New();
        ASSERT_TRUE(made);
        m_doc = *made;
        // Held for the whole test, so the helpers and the routines under test can open objects for
        // writing without taking a lock themselves.
        m_lock.emplace(*m_doc);
    }
    void TearDown() override
    {
        // The lock refers to the document, so it has to be given back before CloseAll destroys
        // that document.
        m_lock.reset();
        host::DocumentManager::Get().CloseAll();
        ResetProcessState();
    }
    host::Database& Db() { return m_doc->GetDatabase(); }
    // Adds the entity to the given block's definition, or to model space when the block id is
    // null. The container is open for writing until the return, so callers must not hold it open
    // themselves.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, host::ObjectId block = {})
    {
        auto space =
            host::OpenForWrite<host::BlockRecord>(block.IsNull() ? Db().ModelSpaceId() : block);
        auto id = space->AppendEntity(std::move(entity));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    // Adds an empty block definition and returns its id, or a null id after a recorded test
    // failure.
    host::ObjectId AddBlock(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto id = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }

    host::Document* m_doc = nullptr;
    // Optional because the lock can be made only once SetUp has a document.
    std::optional<host::DocumentLock> m_lock;
};

std::unique_ptr<host::Line> ALine()
{
    return std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
}

// Two ways of writing are covered: SetRecordOnObject opens the object by its id and answers a
// number, 0 for success and 1 for a null id, while SetRecordOnEntity works on an entity the caller
// has opened and answers a host status.
TEST_F(ContextRoutinesTest, ARecordIsWrittenByIdAndOnAnOpenEntity)
{
    const host::ObjectId line = Append(ALine());
    EXPECT_EQ(SetRecordOnObject(line, L"KX_TEST3D", {L"a", L"b"}, true), 0);
    EXPECT_EQ(hostutil::XDataStrings(line, L"KX_TEST3D"), (host::StringList{L"a", L"b"}));
    {
        // The scope closes the entity before the record is read back by id.
        auto entity = host::OpenForWrite<host::Entity>(line);
        EXPECT_EQ(SetRecordOnEntity(*entity, L"KX_OTHER3D", {L"c"}), host::Status::Ok);
    }
    EXPECT_EQ(hostutil::XDataStrings(line, L"KX_OTHER3D"), (host::StringList{L"c"}));
    {
        // Opened for reading this time: the routine must report the wrong open mode instead of
        // raising it to writing.
        auto entity = host::OpenForRead<host::Entity>(line);
        EXPECT_EQ(SetRecordOnEntity(*entity, L"KX_OTHER3D", {L"d"}), host::Status::NotOpenForWrite);
    }
    // An empty array: a record of the application name alone, so the object holds no texts of
    // it; the application is registered.
    EXPECT_EQ(SetRecordOnObject(line, L"KX_EMPTY3D", {}, false), 0);
    EXPECT_FALSE(hostutil::HasXData(line, L"KX_EMPTY3D"));
    // Checked apart from the record, because the registration stays behind even though no texts
    // are found on the line.
    EXPECT_TRUE(host::OpenForRead<host::RegAppTable>(Db().RegAppTableId())->Has(L"KX_EMPTY3D"));
    EXPECT_EQ(SetRecordOnObject(host::ObjectId{}, L"KX_TEST3D", {L"a"}, false), 1);

    auto entity = host::OpenForRead<host::Entity>(line);
    EXPECT_EQ(HandleText(*entity), entity->GetHandle().ToText());
    EXPECT_EQ(HandleTextOfId(line), entity->GetHandle().ToText());
    // A null id gives an empty text and not a failure.
    EXPECT_EQ(HandleTextOfId(host::ObjectId{}), L"");
}

// KEEP and DROP are both unused by any entity, so what decides their fate is the list passed to
// EraseLayersNotListed.
TEST_F(ContextRoutinesTest, LayersOfTheContextDrawingAreListedColouredAndErasedWhenNotListed)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"KEEP"));
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DROP"));
    {
        // The scope closes the layer before the context's routines open it again.
        auto layer = LayerRecordByName(L"KEEP", host::OpenMode::Write, Db());
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetColor(host::Color::FromIndex(3)), host::Status::Ok);
    }
    // An unknown name gives an empty result, which is tested before any use.
    EXPECT_FALSE(LayerRecordByName(L"NONE", host::OpenMode::Read, Db()));
    C3dPartContext context(&Db());
    host::Color colour;
    ASSERT_TRUE(LayerColour(context, L"KEEP", colour));
    EXPECT_EQ(colour.Index(), 3);
    EXPECT_FALSE(LayerColour(context, L"NONE", colour));

    host::StringList names;
    ASSERT_TRUE(ListLayers(context, names));
    EXPECT_NE(std::find(names.begin(), names.end(), L"DROP"), names.end());
    // Layer "0" is listed along with KEEP, so the call asks for neither of them to be erased.
    ASSERT_TRUE(EraseLayersNotListed(context, {L"0", L"KEEP"}));
    // Emptied so that the second search cannot find DROP left over from the first listing.
    names.clear();
    ASSERT_TRUE(ListLayers(context, names));
    EXPECT_EQ(std::find(names.begin(), names.end(), L"DROP"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), L"KEEP"), names.end());
    {
        auto layer = LayerRecordByName(L"KEEP", host::OpenMode::Read, Db());
        EXPECT_EQ(SymbolName(&*layer), L"KEEP");
    }
    EXPECT_EQ(SymbolName(nullptr), L"");
    // A context without a database is refused, whereas a null record above simply has an empty
    // name.
    EXPECT_FALSE(ListLayers(C3dPartContext(nullptr), names));
}

// Moving an entity to layer "0" would change the look of one that takes its colour from its layer.
// The test draws one line without a colour of its own and one with colour 5, both on RED, and adds
// a reference that must not be listed.
TEST_F(ContextRoutinesTest, PreparingABlockDrawingColoursEntitiesAndListsOnlyNamedBlocksLayers)
{
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"RED"));
    {
        auto layer = LayerRecordByName(L"RED", host::OpenMode::Write, Db());
        ASSERT_EQ(layer->SetColor(host::Color::FromIndex(1)), host::Status::Ok);
    }
    auto line = ALine();
    ASSERT_EQ(line->SetLayer(L"RED"), host::Status::Ok);
    const host::ObjectId drawn = Append(std::move(line));
    auto blue = ALine();
    ASSERT_EQ(blue->SetLayer(L"RED"), host::Status::Ok);
    ASSERT_EQ(blue->SetColorIndex(5), host::Status::Ok);
    const host::ObjectId coloured = Append(std::move(blue));
    // Only an anonymous block, referenced on RED.
    const host::ObjectId anonymous = AddBlock(L"*U1");
    Append(ALine(), anonymous);
    auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, anonymous);
    ASSERT_EQ(reference->SetLayer(L"RED"), host::Status::Ok);
    Append(std::move(reference));

    host::StringList names;
    PrepareBlockDrawing(Db(), names);
    // RED is used by two lines and by the anonymous block's reference, yet it is not listed, since
    // none of these is a reference to a named block.
    EXPECT_TRUE(names.empty());
    auto a = host::OpenForRead<host::Entity>(drawn);
    EXPECT_EQ(a->Layer(), L"0");
    // This line was given no colour of its own, so it now carries 1, the colour RED had.
    EXPECT_EQ(a->ColorIndex(), 1);
    auto b = host::OpenForRead<host::Entity>(coloured);
    EXPECT_EQ(b->Layer(), L"0");
    // Its own colour 5 wins over the layer's 1.
    EXPECT_EQ(b->ColorIndex(), 5);
}

// The layers the named blocks' references use are listed as they were before every entity is
// moved to "0": a reference in model space, one nested in another block's definition, and none
// for an anonymous block's reference. Each layer once.
TEST_F(ContextRoutinesTest, PreparingABlockDrawingListsTheLayersItsReferencesUsedBeforeTheMove)
{
    // One block reference to place. The rows are handled in order, and a block named for the first
    // time, as the content or as the container, is created on the spot.
    struct Reference {
        const wchar_t* block;
        const wchar_t* inside;  // the block whose definition holds it; null: model space
        const wchar_t* layer;
    };
    struct Case {
        const char* what;
        std::vector<Reference> references;
        host::StringList names;  // sorted
    };
    const Case cases[] = {
        {"a reference on a layer", {{L"VALVE", nullptr, L"PIPE"}}, {L"PIPE"}},
        {"two references on one layer are listed once",
         {{L"VALVE", nullptr, L"PIPE"}, {L"VALVE", nullptr, L"PIPE"}},
         {L"PIPE"}},
        {"a nested one",
         {{L"INNER", L"OUTER", L"NESTED"}, {L"OUTER", nullptr, L"PLACED"}},
         {L"NESTED", L"PLACED"}},
        {"an anonymous one", {{L"*U1", nullptr, L"ANON"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new drawing for every case, so that blocks and layers of the previous case cannot add
        // names to this one's list.
        TearDown();
        SetUp();
        std::map<std::wstring, host::ObjectId> blocks;
        // Returns the block of that name and creates it, with one line inside, on first use. For
        // the two VALVE references the second call finds the first one's id, so one definition is
        // placed twice.
        const auto block = [&](const wchar_t* name) {
            auto [it, added] = blocks.try_emplace(name);
            if (added) {
                it->second = AddBlock(name);
                Append(ALine(), it->second);
            }
            return it->second;
        };
        std::vector<host::ObjectId> placed;
        for (const Reference& r : c.references) {
            const host::ObjectId of = block(r.block);
            // In the nested case the first row creates OUTER as a container, and the second row
            // then places that same OUTER in model space.
            const host::ObjectId in = r.inside != nullptr ? block(r.inside) : host::ObjectId{};
            ASSERT_TRUE(host::FindOrAddLayer(Db(), r.layer));
            auto reference = std::make_unique<host::BlockReference>(host::Point3d{}, of);
            // The layer is set before the reference is appended, and it exists already because
            // FindOrAddLayer ran just above; the order matters, as the name must resolve in the
            // drawing.
            ASSERT_EQ(reference->SetLayer(r.layer), host::Status::Ok);
            placed.push_back(Append(std::move(reference), in));
        }
        host::StringList names;
        PrepareBlockDrawing(Db(), names);
        // The order in which names are found is not part of what is tested, so they are sorted to
        // match the expected lists.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.names);
        for (const host::ObjectId id : placed)
            EXPECT_EQ(host::OpenForRead<host::Entity>(id)->Layer(), L"0") << "moved all the same";
    }
}

// The fixture's document stands for the plan drawing and a second one for the 3D drawing. The
// remembered document must be recognised by more than the fact that some document is open.
TEST_F(ContextRoutinesTest, TheSeparateDocumentIsOpenUntilItIsClosedAndStaysClosed)
{
    EXPECT_FALSE(IsSeparate3dDocumentOpen());
    auto model = host::DocumentManager::Get().New();
    ASSERT_TRUE(model);
    RememberSeparate3dDocument(*model);
    EXPECT_TRUE(IsSeparate3dDocumentOpen());
    EXPECT_EQ(OpenSeparate3dDocument(), *model);
    ASSERT_EQ(host::DocumentManager::Get().Close(**model, true), host::Status::Ok);
    // The closing is noticed without any further call to RememberSeparate3dDocument.
    EXPECT_FALSE(IsSeparate3dDocumentOpen());
    // A new document in its place is not the remembered one.
    auto another = host::DocumentManager::Get().New();
    ASSERT_TRUE(another);
    EXPECT_FALSE(IsSeparate3dDocumentOpen());
    EXPECT_EQ(OpenSeparate3dDocument(), nullptr);
    // Two documents open at the same time must have different identities.
    EXPECT_NE(PlanDocumentIdentity(**another), PlanDocumentIdentity(*m_doc));
}

// EnsureTransparentMaterial answers 1 when a material of that name is there afterwards, whether
// new or found, and 0 when the values are out of range.
TEST_F(ContextRoutinesTest, ASecondTransparentMaterialOfANameKeepsTheFirst)
{
    const std::wstring name = TransparentMaterialName(255, 128, 0);
    // Each colour part is written with three digits, so 0 becomes 000. Without the padding
    // different colours could share one name.
    EXPECT_EQ(name, L"mat255128000");
    EXPECT_EQ(EnsureTransparentMaterial(name, 0.7, 255, 128, 0), 1);
    // Asks for another opacity and colour under the same name. The answer is still 1, but the
    // checks below find the values of the first call.
    EXPECT_EQ(EnsureTransparentMaterial(name, 0.2, 0, 0, 255), 1);
    auto id = host::FindMaterial(Db(), name);
    ASSERT_TRUE(id);
    auto material = host::OpenForRead<host::Material>(*id);
    // The colour is packed as red, green, blue: 255 is FF, 128 is 80 and 0 is 00, which makes
    // 0xFF8000.
    EXPECT_EQ(material->Diffuse(),
              (host::MaterialColor{host::MaterialColorMethod::Override, 1.0, 0xFF8000}));
    EXPECT_DOUBLE_EQ(material->Opacity(), 0.7);
    material.Close();
    // A colour part of 300 is above 255, and in the next call an opacity of 1.5 is above 1; both
    // are refused.
    EXPECT_EQ(EnsureTransparentMaterial(L"mat300000000", 0.5, 300, 0, 0), 0);
    EXPECT_EQ(EnsureTransparentMaterial(L"matbad", 1.5, 1, 2, 3), 0);
    // The refusal must also leave no half-made material behind.
    EXPECT_FALSE(host::FindMaterial(Db(), L"matbad"));
}

// The kind is 0 for maru and 1 for kaku, in upper or lower case, and -1 for anything else. S016
// decides when it has a value; when it is empty or absent, S041 is consulted.
TEST_F(ContextRoutinesTest, ShapeKindOfPartTable)
{
    struct Case {
        host::StringList attributes;
        int kind;
    } const cases[] = {
        {{L"S016|maru|"}, 0},
        {{L"S016|KAKU|"}, 1},
        {{L"S016||", L"S041|KAKU|"}, 1},
        {{L"S041|Maru|"}, 0},
        {{L"S016||", L"S041||"}, -1},
        {{L"S016|oval|"}, -1},
        {{L"S120|1|"}, -1},
    };
    for (const Case& c : cases) {
        const host::ObjectId part = Append(ALine());
        // The attributes are texts of the form name, bar, value, bar, stored under KX_ATTR. A
        // fresh line is used for each case, so no earlier attributes remain.
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_ATTR", c.attributes),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(ShapeKindOfPart(part), c.kind) << c.attributes.front();
    }
    // A null id gives the same -1 as a part without a known shape.
    EXPECT_EQ(ShapeKindOfPart(host::ObjectId{}), -1);
}

// Quotes go wherever they stand, including doubled ones and those inside the text; the blank and
// the underscore stay.
TEST(SharedRoutines, RemoveDoubleQuotesLeavesEveryOtherCharacter)
{
    std::wstring text = L"\"KX\"_3D \"\"a\"";
    RemoveDoubleQuotes(text);
    EXPECT_EQ(text, L"KX_3D a");
    std::wstring none = L"plain";
    RemoveDoubleQuotes(none);
    EXPECT_EQ(none, L"plain");
}

TEST(SharedRoutines, ClosedCurvesExtrudeAndAnOpenSetDoesNot)
{
    // Both polylines get the same four corners and differ only in the closed flag, so that flag
    // alone explains why one extrudes and the other does not.
    host::Polyline square, open;
    const host::Point2d corners[] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(square.AddVertexAt(i, corners[i]), host::Status::Ok);
        ASSERT_EQ(open.AddVertexAt(i, corners[i]), host::Status::Ok);
    }
    ASSERT_EQ(square.SetClosed(true), host::Status::Ok);

    std::unique_ptr<host::Solid3d> solid;
    ASSERT_TRUE(ExtrudeCurve(square, 5, solid));
    ASSERT_NE(solid, nullptr);
    ASSERT_NE(solid->Model(), nullptr);
    // The base is 10 by 20, so a height of 5 gives 200 * 5 = 1000.
    EXPECT_NEAR(solid->Model()->Volume(), 1000.0, 1e-6);
    // AsSolid hands back the same object and not a copy.
    EXPECT_EQ(AsSolid(solid.get()), solid.get());

    host::Circle disc(host::Point3d(0, 0, 0), host::Vector3d(0, 0, 1), 2);
    std::unique_ptr<host::Solid3d> cylinder;
    ASSERT_TRUE(ExtrudeCurves({&disc, &square}, 10, cylinder));
    // The disc of radius 2 has area 4 pi, which a height of 10 turns into 40 pi, about 125.66. The
    // square would add far more (200 * 10 = 2000), so the solid is that of the first curve in the
    // list alone.
    EXPECT_NEAR(cylinder->Model()->Volume(), 40 * 3.14159265358979, 1e-6);

    std::unique_ptr<host::Solid3d> none;
    // One open curve makes the whole set fail, even though the square before it is closed.
    EXPECT_FALSE(ExtrudeCurves({&square, &open}, 5, none));
    EXPECT_FALSE(ExtrudeCurve(open, 5, none));
    // A height of zero is refused although the curve is closed, and so is an empty list below.
    EXPECT_FALSE(ExtrudeCurve(square, 0, none));
    EXPECT_FALSE(ExtrudeCurves({}, 5, none));
    // Four refusals in a row have left the out pointer null.
    EXPECT_EQ(none, nullptr);
    host::Line line(host::Point3d(0, 0, 0), host::Point3d(1, 1, 0));
    EXPECT_EQ(AsSolid(&line), nullptr);
}

// Contexts made before the 3D route editing add-in loads look its export up; the first made after
// finds it, and later ones no longer look.
TEST_F(ContextRoutinesTest, KxShowDisp3DIsFoundOnceItsModuleLoadsAndNotLookedUpAgain)
{
    { C3dPartContext first(&Db()); }
    C3dPartContext second(&Db());
    EXPECT_EQ(FoundShowDisp3d(), nullptr);
    // SetUp reset the process state, so the count covers just the two contexts made here, both
    // without success.
    EXPECT_EQ(ShowDisp3dLookUps(), 2);
    // With no export found the answer is false, the same as with an export that answers 0.
    EXPECT_FALSE(ShowDisp3dKeepsLayerOn());

    // The path is supplied by the build as a macro, and it is printed when loading fails.
    auto module = host::LoadModule(KX_DRAG3D_STUB_PATH);
    ASSERT_TRUE(module) << KX_DRAG3D_STUB_PATH;
    {
        C3dPartContext third(&Db());
        EXPECT_NE(FoundShowDisp3d(), nullptr);
        // The third context still had to look, because the earlier failures were not remembered as
        // final.
        EXPECT_EQ(ShowDisp3dLookUps(), 3);
        C3dPartContext fourth(&Db());
        // The count stays at 3, since the fourth context uses what the third one found.
        EXPECT_EQ(ShowDisp3dLookUps(), 3);
        // A new context holds the database it was given, with an empty block name and a null last
        // result.
        EXPECT_EQ(fourth.database, &Db());
        EXPECT_TRUE(fourth.blockName.empty());
        EXPECT_TRUE(fourth.lastResult.IsNull());
    }
    // The add-in's KxShowDisp3D answers 0: a layer that would be switched off stays off.
    EXPECT_FALSE(ShowDisp3dKeepsLayerOn());
    // The found function lies inside the module, so it is forgotten before unloading; a pointer
    // kept past that would lead into code that is gone.
    ResetShowDisp3d();
    ASSERT_EQ(host::UnloadModule(*module), host::Status::Ok);
}

// The real 3D route editing add-in, loaded as the product loads it, answers the look-up: its
// KxShowDisp3D does nothing and answers 0.
TEST_F(ContextRoutinesTest, KxShowDisp3DOfTheRealEditingAddInIsFound)
{
    // Loaded through the host's plug-in loader and not as a bare module, and later unloaded by its
    // file name for the same reason.
    auto loaded = host::LoadPlugIn(KX_DRAG3D_MODULE_PATH);
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    {
        C3dPartContext context(&Db());
        ASSERT_NE(FoundShowDisp3d(), nullptr);
        // Calls the real function through the found pointer, which shows that the address can be
        // used and not merely that it is not null.
        EXPECT_EQ(FoundShowDisp3d()(), 0);
    }
    EXPECT_FALSE(ShowDisp3dKeepsLayerOn());
    // Reset before the unload here too, as the pointer leads into the plug-in.
    ResetShowDisp3d();
    ASSERT_EQ(host::UnloadPlugIn(L"KXDrag3D.arx"), host::Status::Ok);
}

// The record's centre is a point in the plane across the view direction, not a world point, so the
// world centre has to be transformed before it is stored.
TEST_F(ContextRoutinesTest, AViewRecordTakesTheCurrentViewDirectionAndTheCentreSeenAlongIt)
{
    host::ViewParams view = host::CurrentView();
    view.direction = host::Vector3d(-1, -1, 1);
    ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    host::ViewRecord record(L"KX3D");
    const host::Point3d centre(1000, 2000, 300);
    ASSERT_TRUE(SetViewFromViewDirection(record, centre));
    const host::Vector3d direction = record.View().direction;
    // Ratios are compared because a direction may be stored with another length: (-1, -1, 1) has x
    // / z = -1 at any positive scale.
    EXPECT_NEAR(direction.x / direction.z, -1, 1e-12);
    EXPECT_NEAR(direction.y / direction.z, -1, 1e-12);
    // Works out the expected centre independently, by taking the world point into the plane across
    // the recorded direction; its x and y are the view's centre.
    const host::Point3d seen = host::Matrix3d::WorldToPlane(direction) * centre;
    EXPECT_NEAR(record.View().center.x, seen.x, 1e-9);
    EXPECT_NEAR(record.View().center.y, seen.y, 1e-9);
    // Seen from the plan the centre is the point itself.
    view.direction = host::Vector3d(0, 0, 1);
    ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
    // The same record is used again, so the values of the slanted view must be overwritten.
    // Looking straight down, x and y stay 1000 and 2000 and the height 300 drops out.
    ASSERT_TRUE(SetViewFromViewDirection(record, centre));
    EXPECT_NEAR(record.View().center.x, 1000, 1e-9);
    EXPECT_NEAR(record.View().center.y, 2000, 1e-9);
}

}  // namespace
}  // namespace kx3d
