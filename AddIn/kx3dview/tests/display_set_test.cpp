// The display set of the 3D display window over a fixture drawing: which references it shows,
// that collecting again adds nothing, erased sources losing their copies, external references
// copied into the side database by their file's suffix, hidden layers left out without copying
// again, the extents of the copies and the position test of the 3D layer names.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/display/display_set.h"
#include "AddIn/kx3dview/display/graphics_view.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/display_fixture.h"

#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using namespace display_fixture;

// Checks CdispEntity against one small plan drawing that is rebuilt for every test: two references
// on 3D layers, one on a plan layer and two external ones. Each test that uses the fixture makes
// its own scene over the shared view, model and drawing, fills it with resetAndBuild and then
// changes one thing. What the scene recorded is read from its entries, and what is displayed is
// read from the view, so the two can be compared. The scene is local to the test body and so is
// destroyed before the fixture members it points to.
class DisplaySetTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // Env() is reached without an object and outlives the fixture, so the 3D layer name is set
        // only after the reset, and TearDown resets again.
        ResetProcessState();
        Env().layers3d = {L"_KX_3D"};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One directory per test name, so that remove_all clears this test's own files and not
        // those of another.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "display-set" / info->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
        WriteExternalDrawing(m_root / "sub.dxf");
        WriteExternalDrawing(m_root / "other.dxf");
        m_db.SetFileName(host::PathToText(m_root / "plan.dxf"));

        const host::ObjectId duct = AddBlock(m_db, L"_KX_3D1A");
        AddToBlock(duct, BoxAt(0, 0, 0, 1000, 400, 300));
        AddToBlock(duct, BoxAt(1000, 0, 0, 500, 400, 300));
        const host::ObjectId pipe = AddBlock(m_db, L"_KX_3D2B");
        AddToBlock(pipe, CylinderAt(0, 0, 0, 50, 2000));
        m_ductRef = Reference(m_db, duct, L"_KX_3D_DUCT", {0, 0, 1000});
        m_pipeRef = Reference(m_db, pipe, L"_KX_3D_PIPE", {3000, 0, 0});
        // The same block as m_ductRef, so only the layer of the reference can explain why one is
        // shown and the other is not.
        m_planRef = Reference(m_db, duct, L"DUCT");
        // The stored path ends in .DWG while the file on disk is sub.dxf. OTHER has the same
        // contents but a stored path ending in .dxf, so the two differ in the suffix and not in
        // what they hold.
        m_dwgXref = XrefReference(m_db, L"SUB", L"sub.DWG");
        m_dxfXref = XrefReference(m_db, L"OTHER", L"other.dxf");
    }
    void TearDown() override { ResetProcessState(); }

    // False covers three cases: no entry for the source, a copy missing from the view, or an entry
    // without copies. A false result alone therefore does not prove that the entry is gone.
    bool ShowsCopiesOf(const CdispEntity& scene, host::ObjectId source) const
    {
        const int at = scene.indexOf(source);
        if (at < 0)
            return false;
        for (const auto& copy : scene.entries()[at].copies)
            if (!m_view->Holds(copy.get()))
                return false;
        // With no copies the loop above checks nothing, so an empty entry has to be refused here.
        return !scene.entries()[at].copies.empty();
    }

    static bool SideLayerOff(const CdispEntity& scene, const std::wstring& name)
    {
        const host::Database& side = scene.sideDatabase();
        auto layers = side.OpenForRead<host::LayerTable>(side.LayerTableId());
        auto id = layers->GetId(name);
        // A missing layer fails the test here; the false returned below would otherwise satisfy an
        // EXPECT_FALSE by accident.
        EXPECT_TRUE(id) << "no side layer " << testing::PrintToString(name);
        if (!id)
            return false;
        auto layer = host::OpenForRead<host::LayerRecord>(*id);
        return layer && layer->IsOff();
    }

protected:
    fs::path m_root;
    host::Database m_db = host::Database::CreateDefault();
    GraphicsView m_viewObject;
    GraphicsModel m_modelObject;
    GraphicsView* m_view = &m_viewObject;
    GraphicsModel* m_model = &m_modelObject;
    host::Database* m_drawing = &m_db;
    host::ObjectId m_ductRef, m_pipeRef, m_planRef, m_dwgXref, m_dxfXref;
};

TEST_F(DisplaySetTest, ShowsReferencesOnThe3dLayersAndNotThePlanOnes)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    EXPECT_TRUE(ShowsCopiesOf(scene, m_ductRef));
    // One copy for each of the two boxes in the block, not one for the reference as a whole.
    EXPECT_EQ(scene.entries()[scene.indexOf(m_ductRef)].copies.size(), 2u);
    EXPECT_TRUE(ShowsCopiesOf(scene, m_pipeRef));
    EXPECT_EQ(scene.indexOf(m_planRef), -1);
    EXPECT_TRUE(scene.pending().empty());
    // The copies are on the set's own layer, in no drawing; the drawing keeps its model space.
    for (const auto& copy : scene.entries()[scene.indexOf(m_ductRef)].copies) {
        EXPECT_EQ(copy->Layer(), kDisplayLayerName);
        EXPECT_EQ(copy->GetDatabase(), nullptr);
    }
    const host::StringList present = scene.layers3d();
    EXPECT_NE(std::find(present.begin(), present.end(), L"_KX_3D_DUCT"), present.end());
    // Exactly once, although the external drawing has a layer of this name too.
    EXPECT_EQ(std::count(present.begin(), present.end(), L"_KX_3D_PIPE"), 1);
    EXPECT_EQ(std::count(present.begin(), present.end(), L"DUCT"), 0);
}

TEST_F(DisplaySetTest, CollectingTwiceAddsNoSecondEntry)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    const std::size_t entries = scene.entries().size();
    const std::size_t drawables = m_view->DrawableCount();
    scene.rebuild();
    // Only the external reference to a ".dxf" file waits again: it is never copied.
    scene.collect();
    // The whole list is compared, so this also shows that sources which already have an entry are
    // not queued again.
    EXPECT_EQ(scene.pending(), host::ObjectIdList{m_dxfXref});
    scene.build();
    EXPECT_EQ(scene.entries().size(), entries);
    EXPECT_EQ(m_view->DrawableCount(), drawables);
}

TEST_F(DisplaySetTest, AnErasedSourceLosesItsCopiesAtTheNextRefresh)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    const std::size_t drawables = m_view->DrawableCount();
    {
        // The reference is open for writing only within these braces, so it is closed before the
        // refresh looks at the drawing.
        auto reference = host::OpenForWrite<host::BlockReference>(m_ductRef);
        ASSERT_EQ(reference->Erase(), host::Status::Ok);
    }
    scene.refreshShown();
    EXPECT_EQ(scene.indexOf(m_ductRef), -1);
    // The duct block holds two boxes, so two drawables go and the others stay.
    EXPECT_EQ(m_view->DrawableCount(), drawables - 2);
    EXPECT_TRUE(ShowsCopiesOf(scene, m_pipeRef));
}

TEST_F(DisplaySetTest, ExternalReferencesAreCopiedOnlyFromDrawingFiles)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    const int dwg = scene.indexOf(m_dwgXref);
    ASSERT_GE(dwg, 0);
    // Unlike the duct, an external drawing is shown through a single copy, a block reference,
    // although its block holds two boxes.
    ASSERT_EQ(scene.entries()[dwg].copies.size(), 1u);
    const auto* copy =
        host::Cast<host::BlockReference>(scene.entries()[dwg].copies.front().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(m_view->Holds(copy));
    auto block = host::OpenForRead<host::BlockRecord>(copy->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_EQ(block->Name(), L"SUB");
    EXPECT_EQ(block->GetDatabase(), &scene.sideDatabase());
    // The box on "PLAN" is copied as well; it is kept from showing by switching its side layer
    // off, not by leaving it out of the block.
    EXPECT_EQ(block->EntityIds().size(), 2u);
    EXPECT_EQ(scene.indexOf(m_dxfXref), -1);
}

TEST_F(DisplaySetTest, HiddenLayersAreLeftOutAndSwitchedOffWithoutCopyingAgain)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    // The addresses of the copies are kept, in entry order, to tell the same objects from equal
    // new ones.
    std::vector<const host::Entity*> before;
    for (const auto& entry : scene.entries())
        for (const auto& copy : entry.copies)
            before.push_back(copy.get());

    scene.hiddenLayers() = {L"_kx_3d_pipe"};  // compared without case
    // The view is emptied first, so whatever it holds afterwards was put there by
    // applyLayerVisibility.
    m_view->EraseAll();
    scene.applyLayerVisibility();
    EXPECT_FALSE(ShowsCopiesOf(scene, m_pipeRef));
    EXPECT_TRUE(ShowsCopiesOf(scene, m_ductRef));
    EXPECT_TRUE(ShowsCopiesOf(scene, m_dwgXref));  // shown, its pipe layer switched off
    EXPECT_TRUE(SideLayerOff(scene, L"_KX_3D_PIPE"));
    // "PLAN" is not in hiddenLayers; it is off although only the pipe layer was named.
    EXPECT_TRUE(SideLayerOff(scene, L"PLAN"));
    EXPECT_FALSE(SideLayerOff(scene, L"0"));
    EXPECT_FALSE(SideLayerOff(scene, kDisplayLayerName));

    std::vector<const host::Entity*> after;
    for (const auto& entry : scene.entries())
        for (const auto& copy : entry.copies)
            after.push_back(copy.get());
    // Equal addresses in equal order: hiding the pipe neither dropped its entry nor made a copy
    // anew.
    EXPECT_EQ(after, before);

    scene.hiddenLayers().clear();
    m_view->EraseAll();
    scene.applyLayerVisibility();
    EXPECT_TRUE(ShowsCopiesOf(scene, m_pipeRef));
    EXPECT_FALSE(SideLayerOff(scene, L"_KX_3D_PIPE"));
}

TEST_F(DisplaySetTest, RecomputedExtentsAreTheUnionOfTheCopies)
{
    CdispEntity scene(m_view, m_model, m_drawing);
    scene.resetAndBuild();
    scene.recomputeExtents();
    const host::Extents3d& box = scene.extents();
    ASSERT_TRUE(box.IsValid());
    // Duct boxes from (0, 0, 1000) to (1500, 400, 1300); the pipe about (3000, 0) from z 0 to
    // 2000 with radius 50; the external drawing's box from the origin to 300.
    EXPECT_NEAR(box.Min().x, 0, 1e-6);
    // The pipe gives the low y (0 - 50), the high x (3000 + 50) and the high z; the duct boxes
    // give the high y of 400.
    EXPECT_NEAR(box.Min().y, -50, 1e-6);
    EXPECT_NEAR(box.Min().z, 0, 1e-6);
    EXPECT_NEAR(box.Max().x, 3050, 1e-6);
    EXPECT_NEAR(box.Max().y, 400, 1e-6);
    EXPECT_NEAR(box.Max().z, 2000, 1e-6);
}

TEST(DisplaySetLayerNames, A3dLayerNameCountsOnlyAtItsFirstOccurrence)
{
    ResetProcessState();
    // The first name is a prefix of the second, so a layer name can match the shorter one without
    // matching the longer.
    Env().layers3d = {L"_KX_3D", L"_KX_3D配管"};
    struct Case {
        const wchar_t* name;
        std::size_t position;
        bool expected;
    };
    // In "X_KX_3D_KX_3D" the 3D name starts at 1 and again at 7, and only 1 counts. "SUB|" takes
    // four characters, so the match there is at 4 and not at 0. The last two cases contain no 3D
    // name, and position 0 must not pass for a match.
    const Case cases[] = {
        {L"_KX_3D_DUCT", 0, true},      {L"SUB|_KX_3D_DUCT", 4, true},
        {L"SUB|_KX_3D_DUCT", 0, false}, {L"_KX_3D_KX_3D", 0, true},
        {L"X_KX_3D_KX_3D", 7, false},   {L"X_KX_3D_KX_3D", 1, true},
        {L"DUCT", 0, false},            {L"", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position);
        EXPECT_EQ(CdispEntity::has3dLayerAt(c.name, c.position), c.expected);
    }
    // This test has no fixture and so no TearDown; it clears the layer names itself.
    ResetProcessState();
}

}  // namespace
}  // namespace kx3d
