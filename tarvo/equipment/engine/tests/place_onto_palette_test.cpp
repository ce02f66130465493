// The palette's accepted point on a located pipe piece: with the operation "単独" the placed
// equipment is connected into the piece, which is cut at it; with "接触" the piece is left as it
// was; a route part of the pipe palette placed on the piece of its own route cuts it too, and
// placed on a riser splits it at its middle, or at the palette height when the drag is in 3D.
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "tarvo/common/windows/command_menu.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_drag_rules.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/ui/frame_window.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

namespace rules = equipment::drag_rules;

// Every reference in model space.
host::ObjectIdList PartsOf(host::Database& db)
{
    // The ids are gathered into a list first, so callers can open and erase the parts without
    // walking the model space they are changing.
    host::ObjectIdList parts;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            parts.push_back(id);
    return parts;
}

// The tests fill in the palette's fields and the drag data themselves and call its drag handlers
// directly, with no cursor and no search for the piece under it.
class PlaceOntoPaletteTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // The palette dragging one preview at the origin, as the placement drag has it; a route part
    // has its two connection points at the ends of its line.
    void StartDrag(CKikiDlg& palette, CDrag& drag, const wchar_t* blockName, bool ports)
    {
        ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
        std::vector<std::unique_ptr<host::Entity>> members =
            List(On<host::Line>(L"0", host::Point3d{-50, 0, 0}, host::Point3d{50, 0, 0}));
        if (ports)
            for (const double x : {-50.0, 50.0})
                members.push_back(
                    On<host::PointEntity>(KXCONECT_LAYER.c_str(), host::Point3d{x, 0, 0}));
        const host::ObjectId block = MakeBlock(blockName, std::move(members));
        ASSERT_EQ(drag.Append(new host::BlockReference(host::Point3d{0, 0, 0}, block)), 1);
        // The palette keeps only a pointer to the test's drag. The drag is declared after the
        // palette and so is destroyed before it, which is why each test sets m_drag back to null
        // before it ends.
        palette.m_drag = &drag;
    }
};

TEST_F(PlaceOntoPaletteTest, EquipmentPlacedAloneOnAPipeCutsItAndByContactLeavesIt)
{
    // The mode goes to the palette's constructor and also decides whether the preview gets
    // connection points (mode 1 only); cut says whether the original piece must be gone
    // afterwards.
    struct Case {
        const char* what;
        int mode;
        int operation;
        int contactKind;
        const wchar_t* block;
        bool cut;
        bool throughHole = false;
    };
    // Apart from their block names, the two variable parts differ only in throughHole, and the
    // equipment and batch move pairs only in the operation, so a wrong result points at the one
    // field that decides.
    const Case cases[] = {
        {"equipment, 単独", 0, rules::kOperationSingle, 0, L"KKPUMP1", true},
        {"equipment, 接触", 0, rules::kOperationContact, 0, L"KKPUMP2", false},
        {"a part of a batch move, 単独", 7, rules::kOperationSingle, 0, L"KKPUMP3", true},
        {"a part of a batch move, 接触", 7, rules::kOperationContact, 0, L"KKPUMP4", false},
        {"a variable part, 単独", 5, rules::kOperationSingle, 0, L"KKHOLE1", true},
        // A through-hole cuts only wiring routes.
        {"a through-hole, 単独", 5, rules::kOperationSingle, 0, L"KKHOLE2", false, true},
        {"a pipe route part on its route", 1, rules::kOperationSingle, 2, L"RBVALVE1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The piece runs 2000 through the origin and the part is dropped at its middle, clear of
        // both ends.
        const host::ObjectId piece = builder->Piece(L"RT-P01", {-1000, 0, 0}, {1000, 0, 0},
                                                    kPipeKind, {{L"S401", L"1000"}});
        const host::ObjectId group = builder->Group(L"*", {piece});
        CKikiDlg palette(KikiPartRecord{}, nullptr, c.mode, 0);
        CDrag drag;
        StartDrag(palette, drag, c.block, c.mode == 1);
        palette.m_operation = c.operation;
        palette.m_contactKind = c.contactKind;
        palette.m_update.throughHole = c.throughHole;
        dragdata data;
        data.point = {0, 0, 0};
        data.locate.ids = {piece};

        (void)palette.OnDragAccept(data);

        // The next line takes front(), so an empty list must end the test here.
        ASSERT_EQ(palette.m_handlers.placedParts.size(), 1u);
        const host::ObjectId part = palette.m_handlers.placedParts.front();
        // A cut replaces the piece: the original is erased and the part joins its route group.
        // Otherwise the piece must still reach from -1000 to 1000.
        EXPECT_EQ(IsErased(piece), c.cut);
        if (c.cut)
            EXPECT_TRUE(InGroup(part, group));
        else
            EXPECT_TRUE(EndsAt(piece, {-1000, 0, 0}) && EndsAt(piece, {1000, 0, 0}));
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
        // Each pass builds at the same place, so every part is erased, including the pieces the
        // cut made, whose ids the test does not hold.
        for (const host::ObjectId id : PartsOf(Db()))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(PlaceOntoPaletteTest, APipeRoutePartOnARiserSplitsItAtThePaletteHeightIn3D)
{
    for (const bool in3D : {false, true}) {
        SCOPED_TRACE(in3D ? "3D drag" : "plan drag");
        const host::Point3d at{0, 0, 0};
        // In plan the riser is a single point, so the drop point alone cannot say where to split
        // it.
        const host::ObjectId riser = builder->PartAt(L"RBS-S01", at, {at}, kPipeKind,
                                                     {{L"S401", L"1000"}, {L"S304", L"3000"}});
        (void)builder->Group(L"*", {riser});
        CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
        CDrag drag;
        StartDrag(palette, drag, in3D ? L"RBVALVE3" : L"RBVALVE4", true);
        drag.Set3DMode(in3D ? 1 : 0);
        // The height is set in both passes, but only the 3D drag uses it. With S401 at 1000 and
        // S304 at 3000, a split at 2000 leaves S304 at 2000 - 1000 = 1000; the plan drag halves it
        // to 1500.
        palette.m_height = 2000;
        palette.m_partName = L"RB";
        palette.m_operation = rules::kOperationSingle;
        palette.m_contactKind = 3;
        dragdata data;
        data.point = at;
        data.locate.ids = {riser};

        (void)palette.OnDragAccept(data);

        EXPECT_EQ(Attribute(riser, L"S304"), in3D ? L"1000" : L"1500");
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
        for (const host::ObjectId id : PartsOf(Db()))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(PlaceOntoPaletteTest, APartOnARouteSymbolPutsTheRiserCentreEntryBackWhileItIsOffered)
{
    for (const int riserCentre : {-1, 0, 1}) {
        SCOPED_TRACE(riserCentre);
        // The command menu is cleared first, so a menu found after the accept can only have been
        // set during this pass.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        const host::Point3d at{0, 0, 0};
        const host::ObjectId riser = builder->PartAt(L"RBS-S01", at, {at}, kPipeKind,
                                                     {{L"S401", L"1000"}, {L"S304", L"3000"}});
        (void)builder->Group(L"*", {riser});
        CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
        CDrag drag;
        StartDrag(palette, drag, riserCentre == -1 ? L"RBVALVE5" : riserCentre == 0 ? L"RBVALVE6"
                                                                                   : L"RBVALVE7",
                  true);
        palette.m_partName = L"RB";
        palette.m_operation = rules::kOperationSingle;
        palette.m_contactKind = 3;
        // With -1 the entry is not on offer and the menu must stay empty; 0 and 1 both count as
        // offered and bring the menu back.
        palette.m_work.riserCentreState = riserCentre;
        dragdata data;
        data.point = at;
        data.locate.ids = {riser};

        (void)palette.OnDragAccept(data);

        EXPECT_EQ(KxGetCmdMenu() != nullptr, riserCentre != -1);
        EXPECT_EQ(Attribute(riser, L"S304"), L"1500") << "the riser is split as before";
        // The menu set by the accept is taken away before the palette window is destroyed and
        // before the next pass starts.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
        for (const host::ObjectId id : PartsOf(Db()))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
}

TEST_F(PlaceOntoPaletteTest, APartTakingARouteSymbolsPlaceIsNamedAsTheSymbolOfTheView)
{
    struct Case {
        int view;
        const wchar_t* block;
        const wchar_t* named;
    };
    // Only the front of the name changes and the number stays: in view 5 RBL9-0001 becomes
    // RBSLU-0001, in view 3 RBL9-0002 becomes RBSLD-0002.
    const Case cases[] = {
        {5, L"RBL9-0001", L"RBSLU-0001"},
        {3, L"RBL9-0002", L"RBSLD-0002"},
        {1, L"RBL9-0003", L"RBL9-0003"},  // the plan view keeps the plan symbol's name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const host::Point3d at{0, 0, 0};
        // The symbol has one connection point, at its own position, and the part is dropped
        // exactly on it.
        const host::ObjectId end = builder->PartAt(L"RBE-S01", at, {at}, kPipeKind,
                                                   {{L"S401", L"1000"}});
        (void)builder->Group(L"*", {end});
        CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
        CDrag drag;
        StartDrag(palette, drag, c.block, true);
        palette.m_partName = L"RB";
        palette.m_operation = rules::kOperationSingle;
        palette.m_contactKind = 3;
        // The view number lives in the shared placement settings, not in the palette, so it is set
        // for each case and put back to 1 after the loop.
        equipment::KikiPlacement().currentViewNumber = c.view;
        dragdata data;
        data.point = at;
        data.locate.ids = {end};

        (void)palette.OnDragAccept(data);

        ASSERT_EQ(palette.m_handlers.placedParts.size(), 1u);
        EXPECT_EQ(duct::PartNameOf(palette.m_handlers.placedParts.front()), c.named);
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
        for (const host::ObjectId id : PartsOf(Db()))
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                (void)entity->Erase();
    }
    equipment::KikiPlacement().currentViewNumber = 1;
}

TEST_F(PlaceOntoPaletteTest, TheNextCopysPreviewStartsWhereTheLastOneWasPlaced)
{
    const host::ObjectId source = Insert(MakeBlock(
        L"KKPUMP9", List(On<host::Line>(L"0", host::Point3d{-50, 0, 0}, host::Point3d{50, 0, 0}))));
    equipment::KikiPlacement().copySource = source;
    CKikiDlg palette(KikiPartRecord{}, nullptr, 0, 0);
    CDrag drag;
    StartDrag(palette, drag, L"KKPUMP8", false);
    palette.m_work.placementType = 1;  // a copy of the source part
    palette.m_operation = rules::kOperationSingle;
    palette.m_angle = 30;
    dragdata data;
    data.drag = &drag;
    data.point = {300, 200, 0};
    // The first move counts the copies, the next lays them out at the cursor.
    (void)palette.OnDragUpdate(0, data);
    (void)palette.OnDragUpdate(0, data);
    auto* followed = host::Cast<host::BlockReference>(drag.At(0));
    ASSERT_NE(followed, nullptr);
    // The position is copied now because the accept puts a new preview in this one's place;
    // afterwards followed is only compared as an address and not read.
    const host::Point3d shownAt = followed->Position();
    // If the preview had stayed at the origin, a new one starting there would pass the position
    // check below without proving anything.
    ASSERT_GT(shownAt.DistanceTo(host::Point3d::kOrigin), 1.0) << "the preview followed the cursor";

    (void)palette.OnDragAccept(data);

    ASSERT_EQ(palette.m_handlers.placedParts.size(), 1u);
    // The new preview replaces the old one instead of joining it, so the drag still holds one
    // entity.
    ASSERT_EQ(drag.Length(), 1);
    auto* next = host::Cast<host::BlockReference>(drag.At(0));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, followed);
    EXPECT_LT(next->Position().DistanceTo(shownAt), 1e-9)
        << next->Position().x << "," << next->Position().y;
    // The palette's angle is in degrees and the reference's in radians: 30 becomes about 0.5236,
    // and the fresh preview must already carry it.
    EXPECT_NEAR(next->RotationRad(), 30 * std::numbers::pi / 180.0, 1e-12);
    palette.m_drag = nullptr;
    (void)palette.DestroyWindow();
    // The copy source is shared between tests as well; it is emptied so that a later palette does
    // not find this part as its source.
    equipment::KikiPlacement().copySource = {};
}

}  // namespace
}  // namespace tarvo::testing
