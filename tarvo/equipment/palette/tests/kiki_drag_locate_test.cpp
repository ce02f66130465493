// The palette's located-entity test: which route pieces, symbols, parts, lines and arcs a
// placement attaches to, by palette kind and operation, and what it keeps of them.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

namespace tarvo::testing {
namespace {

// Each test gets its own palette and calls its handlers directly, with no drag running. The plan
// pointer stays null unless MakeSectionDrawing runs. In the results checked below, 0 means the
// entity is taken and 1 that it is refused, while m_contactKind tells what it was taken as.
class KikiDragLocateTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test works on a palette
        // that was not created.
        ASSERT_TRUE(palette.Create({.text = L"KikiDlg"}));
    }
    void TearDown() override
    {
        // The registered plan is held by CSecCtrl and not by the fixture, so it is withdrawn here,
        // before the base class takes down the drawings.
        if (plan != nullptr)
            (void)CSecCtrl::RemoveDocument(plan);
        PartBlocksTest::TearDown();
    }
    // Hands one entity to OnDragLocate in a record of its own. The record is gone on return, so a
    // test that needs what the handler writes back passes a drag or builds the record itself, as
    // the riser test does.
    host::LResult Offer(host::ObjectId id, CDrag* drag = nullptr)
    {
        dragdata record;
        record.drag = drag;
        record.locate.id = id;
        record.locate.ids = {id};
        return palette.OnDragLocate(record);
    }
    host::ObjectId AddLine(host::Point3d a, host::Point3d b)
    {
        return Add(std::make_unique<host::Line>(a, b));
    }
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        // The write handle closes when the function returns, so the model space is free again
        // before the palette opens the entity.
        auto model = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = model->AppendEntity(std::move(entity));
        // This is EXPECT because an ASSERT cannot be used in a function that returns a value. A
        // failed append yields a null id.
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    // Makes the test's drawing the section drawing of another plan.
    void MakeSectionDrawing()
    {
        auto other = host::DocumentManager::Get().New();
        ASSERT_TRUE(other);
        // The pointer is stored before the remaining steps, so TearDown withdraws the plan even if
        // a later assertion stops this helper.
        plan = *other;
        SecPlanRecord record;
        record.plan = plan;
        record.sectionNames = {L"A"};
        record.sections = {doc};
        CSecCtrl::RegisterPlan(record);
        // The current document and the working database are two settings, and both are put on the
        // section drawing, whatever creating the second document left there.
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
    }

    CKikiDlg palette;
    host::Document* plan = nullptr;
};

// The kind given to the builder decides: mode 1 takes the piece built as 1 and refuses the one
// built as 2. RT-SEC1 is also built as 1, so its name is what turns the result from 2 into 4.
TEST_F(KikiDragLocateTest, RoutePiecesAreTakenByThePalettesRouteKindAndSectionPieces)
{
    const host::ObjectId pipe = builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1);
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 50, 0}, {100, 50, 0}, 2);
    const host::ObjectId section = builder->Piece(L"RT-SEC1", {0, 90, 0}, {100, 90, 0}, 1);
    const host::ObjectId equipment = builder->PartAt(L"KK-0001", {300, 0, 0}, {}, std::nullopt);
    const host::ObjectId line = AddLine({0, 200, 0}, {10, 200, 0});
    struct Case {
        const char* name;
        int kind;
        host::ObjectId offered;
        host::LResult result;
        int located;
        bool rebuild;
    };
    const Case cases[] = {
        {"a pipe-side palette refuses a duct segment", 1, duct, 1, 0, false},
        {"and takes a pipe segment as a route piece", 1, pipe, 0, 2, true},
        {"a \"SEC\" piece in a plan is a section piece, without rebuild", 1, section, 0, 4, false},
        {"equipment is taken as equipment", 1, equipment, 0, 1, false},
        {"a route-part palette takes no line", 1, line, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        palette.m_mode = c.kind;
        // All rows share one palette. Without these two resets the section piece, which must leave
        // rebuildPreview false, would start with the true left by the pipe row before it.
        palette.m_contactKind = 0;
        palette.m_locate.rebuildPreview = false;
        EXPECT_EQ(Offer(c.offered), c.result);
        EXPECT_EQ(palette.m_contactKind, c.located);
        EXPECT_EQ(palette.m_locate.rebuildPreview, c.rebuild);
    }
}

// The two shapes and the two ducts are tried in all four pairings, so a check that looked at one
// side alone would fail. A match gives contact 2 with a rebuild, and a mismatch leaves both fields
// as they were reset.
TEST_F(KikiDragLocateTest, ADuctFittingPartTakesADuctPieceOfItsOwnShape)
{
    // The ducts differ in which attribute is present as well as in its value: S016 holds KAKU on
    // this one, S041 holds MARU on the other.
    const host::ObjectId rectangular =
        builder->Piece(L"RT-D01", {0, 0, 0}, {100, 0, 0}, 2, {{L"S016", L"KAKU"}});
    const host::ObjectId round =
        builder->Piece(L"RT-D02", {0, 50, 0}, {100, 50, 0}, 2, {{L"S041", L"MARU"}});
    struct Case {
        const char* name;
        int partShape;  // the parts dialog's shape flag: 1 rectangular, 0 round
        host::ObjectId offered;
        host::LResult result;
        int located;
    };
    const Case cases[] = {
        {"a rectangular fitting on a rectangular duct", 1, rectangular, 0, 2},
        {"a round fitting on a round duct", 0, round, 0, 2},
        {"a rectangular fitting refuses a round duct", 1, round, 1, 0},
        {"a round fitting refuses a rectangular duct", 0, rectangular, 1, 0},
    };
    palette.m_mode = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The shape flag belongs to the parts dialog and not to the palette, so it is set anew for
        // each row.
        DuctParts_SetRectShape(c.partShape);
        palette.m_contactKind = 0;
        palette.m_locate.rebuildPreview = false;
        EXPECT_EQ(Offer(c.offered), c.result);
        EXPECT_EQ(palette.m_contactKind, c.located);
        EXPECT_EQ(palette.m_locate.rebuildPreview, c.located == 2);
    }
    // The flag outlives the fixture, so the test leaves it at rectangular for whatever runs next
    // in the process.
    DuctParts_SetRectShape(1);
}

// The two pieces both run along X and differ in S402, which makes the first one sloped. The level
// piece is taken as contact 4 with a rebuild, whereas a section piece offered in a plan is taken
// without one.
TEST_F(KikiDragLocateTest, ASlopedSectionPieceAlongTheAxesIsRefusedEvenWithTheOptionOn)
{
    UseSettingsText("区切り記号=|", "PARTS_SLOPE_SECTION=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    // An ASSERT inside a helper returns from the helper alone. This wrapper stops the test as
    // well, so it does not go on without a registered plan.
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    palette.m_mode = 1;
    const host::ObjectId alongX =
        builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 1, {{L"S402", L"5"}});
    const host::ObjectId level = builder->Piece(L"RT-002", {0, 50, 0}, {100, 50, 0}, 1);
    EXPECT_EQ(Offer(alongX), 1);
    EXPECT_EQ(palette.m_contactKind, 0);
    // A refused piece must leave no link to a plan piece behind, since the same palette is offered
    // the next piece straight away.
    EXPECT_TRUE(palette.m_locate.planeHandle.empty());
    EXPECT_EQ(Offer(level), 0) << "a level piece of a section drawing";
    EXPECT_EQ(palette.m_contactKind, 4);
    EXPECT_TRUE(palette.m_locate.rebuildPreview);
    // The path is set through a free function and would outlast the fixture, so it is replaced
    // before the test ends.
    KxComn_SetIniFile(L"");
}

// The section piece runs to (100, 30), along neither axis, so the refusal of the test above does
// not apply and the linked plan piece decides. RT-101 runs along Y and RT-102 at 45 degrees.
TEST_F(KikiDragLocateTest, ASlopedSectionPieceIsKeptOnlyWhenItsPlanPieceRunsAlongAnAxis)
{
    UseSettingsText("区切り記号=|", "PARTS_SLOPE_SECTION=ON");
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    ASSERT_NO_FATAL_FAILURE(MakeSectionDrawing());
    host::ObjectId planAlongY, planDiagonal;
    {
        // The plan is not the current document here, so it is locked while pieces are written to
        // it. Lock and builder both end with this block, before the palette follows a link into
        // the plan.
        const host::DocumentLock lock(*plan);
        kxcomn_test::RouteDrawingBuilder planBuilder(plan->GetDatabase());
        planAlongY = planBuilder.Piece(L"RT-101", {0, 0, 0}, {0, 100, 0}, 1);
        planDiagonal = planBuilder.Piece(L"RT-102", {0, 0, 0}, {70, 70, 0}, 1);
    }
    palette.m_mode = 1;
    // Each row gets a new section piece, so the link of one row cannot reach the next. With a null
    // plan piece no KX_PLANE data is written at all.
    const auto sloped = [&](host::ObjectId planPiece, const wchar_t* planeKind) {
        const host::ObjectId piece =
            builder->Piece(L"RT-001", {0, 0, 0}, {100, 30, 0}, 1, {{L"S402", L"5"}});
        if (!planPiece.IsNull()) {
            // The link is a string list: the plan piece's handle first, then the plane kind if
            // there is one. The \"F\" row therefore writes two strings and the others one.
            host::StringList plane{planPiece.GetHandle().ToText()};
            if (planeKind != nullptr)
                plane.push_back(planeKind);
            EXPECT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", plane),
                      hostutil::XDataWrite::Written);
        }
        return piece;
    };
    struct Case {
        const char* name;
        host::ObjectId planPiece;
        const wchar_t* planeKind;
        host::LResult result;
        int located;
    };
    const Case cases[] = {
        {"a plan piece along the Y axis keeps it", planAlongY, nullptr, 0, 4},
        {"a diagonal plan piece refuses it", planDiagonal, nullptr, 1, 0},
        {"on an \"F\" plane the plan angle is used and any plan piece keeps it", planDiagonal,
         L"F", 0, 4},
        {"no plan piece refuses it", host::ObjectId(), nullptr, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        palette.m_contactKind = 0;
        EXPECT_EQ(Offer(sloped(c.planPiece, c.planeKind)), c.result);
        EXPECT_EQ(palette.m_contactKind, c.located);
    }
    KxComn_SetIniFile(L"");
}

// Under this setting the return value does not tell whether the list changed. With one copy, the
// crossing line is refused twice with 1, but the first time the list keeps {first} and the second
// time it becomes {crossing}; singlePicks counts 1, then 2.
TEST_F(KikiDragLocateTest, TheOrmundVariantTakesASingleCopysGuideLineOnePickAtATime)
{
    Settings().ormundCustomer = true;
    palette.m_mode = 0;
    palette.m_operation = 2;  // "接触"
    palette.m_locate.locateCount = 2;
    const host::ObjectId first = AddLine({0, 0, 0}, {10, 0, 0});
    const host::ObjectId crossing = AddLine({5, -5, 0}, {5, 5, 0});
    EXPECT_EQ(Offer(first), 0);
    EXPECT_EQ(Offer(crossing), 1) << "a second line is refused for one copy without offset";
    EXPECT_EQ(palette.m_locate.singlePicks, 1);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{first}));
    EXPECT_EQ(Offer(crossing), 1);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{crossing})) << "the list starts again";
    EXPECT_EQ(palette.m_locate.singlePicks, 2);

    palette.m_countFront = 2;  // two copies take the crossing as usual
    EXPECT_EQ(Offer(first), 0);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{crossing, first}));
    // With a limit of one line the new pick replaces the list, here {crossing, first} by {first},
    // and the count of single picks goes back to 0.
    palette.m_countFront = 1;
    palette.m_locate.locateCount = 1;
    EXPECT_EQ(Offer(first), 0);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{first}));
    EXPECT_EQ(palette.m_locate.singlePicks, 0);
    Settings().ormundCustomer = false;
}

// The height comes from the duct's attributes. With S122 half of it is added to S401, 2000 + 400 /
// 2 = 2200. With S123 the S401 value is taken as it stands, so 2500 stays 2500 and the 300 adds
// nothing.
TEST_F(KikiDragLocateTest, TheRvmVariantPutsASideAirTerminalAtTheDuctsMiddleHeight)
{
    Settings().rvmCustomer = true;
    palette.m_mode = 0;
    palette.m_operation = 0;  // "単独"
    palette.m_update.airTerminal.on = true;
    palette.m_update.airTerminal.sidePlacement = true;
    const host::ObjectId duct = builder->Piece(L"RT-D01", {0, 0, 0}, {100, 0, 0}, 2,
                                               {{L"S401", L"2000"}, {L"S122", L"400"}});
    const host::ObjectId round = builder->Piece(L"RT-D02", {0, 50, 0}, {100, 50, 0}, 2,
                                                {{L"S401", L"2500"}, {L"S123", L"300"}});
    const host::ObjectId bare = builder->Piece(L"RT-D03", {0, 90, 0}, {100, 90, 0}, 2,
                                               {{L"S401", L"1000"}});
    palette.m_height = 0;
    EXPECT_EQ(Offer(duct), 0);
    EXPECT_DOUBLE_EQ(palette.m_height, 2200);
    EXPECT_EQ(Offer(round), 0);
    EXPECT_DOUBLE_EQ(palette.m_height, 2500);
    EXPECT_EQ(Offer(bare), 0);
    EXPECT_DOUBLE_EQ(palette.m_height, 2500) << "without S122 or S123 the height stays";
    Settings().rvmCustomer = false;
    // The height is cleared so that an update made with the setting off would show as 2200 instead
    // of hiding behind the 2500 left above.
    palette.m_height = 0;
    EXPECT_EQ(Offer(duct), 0);
    EXPECT_DOUBLE_EQ(palette.m_height, 0) << "only the RVM variant";
}

// Without the customer setting a second line is accepted at once, provided it crosses the first.
// The lines y = 0 and x = 5 meet at (5, 0), while y = 20 never meets y = 0 and so becomes the
// first line of a new pair.
TEST_F(KikiDragLocateTest, TwoCrossingGuideLinesMeetAndParallelOnesStartAgain)
{
    palette.m_mode = 0;
    palette.m_operation = 2;  // "接触"
    palette.m_locate.locateCount = 2;
    const host::ObjectId first = AddLine({0, 0, 0}, {10, 0, 0});
    const host::ObjectId crossing = AddLine({5, -5, 0}, {5, 5, 0});
    const host::ObjectId parallel = AddLine({0, 20, 0}, {10, 20, 0});
    EXPECT_EQ(Offer(first), 0);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{first}));
    EXPECT_EQ(Offer(crossing), 0);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{first, crossing}));
    host::Point3d met;
    ASSERT_TRUE(CKikiDlg::IntersectPickedPair(palette.m_locate.lines, met));
    EXPECT_TRUE(met.IsEqualTo({5, 0, 0}));

    // The list already holds two lines, so it is cut back to one by hand to make the parallel line
    // the second pick.
    palette.m_locate.lines = {first};
    EXPECT_EQ(Offer(parallel), 0);
    EXPECT_EQ(palette.m_locate.lines, (host::ObjectIdList{parallel})) << "the list restarts";
    EXPECT_FALSE(CKikiDlg::IntersectPickedPair({first, parallel}, met));
    // A list with fewer than two lines is a valid argument and gives false, so callers need not
    // check its length first.
    EXPECT_FALSE(CKikiDlg::IntersectPickedPair({first}, met));

    // A circle is a curve guide: the line list goes; in "単独" it is refused.
    const host::ObjectId circle = Add(
        std::make_unique<host::Circle>(host::Point3d{0, 0, 0}, host::Vector3d::kZAxis, 5));
    EXPECT_EQ(Offer(circle), 0);
    EXPECT_TRUE(palette.m_locate.lines.empty());
    EXPECT_EQ(palette.m_locate.curves, (host::ObjectIdList{circle}));
    EXPECT_EQ(palette.m_locate.lineOrCurve, 1);
    // The operation alone changes here: the same circle that was just taken as a guide is now
    // refused.
    palette.m_operation = 0;
    EXPECT_EQ(Offer(circle), 1);
}

// twoPartStage is the number of parts held: a gives 1, b gives 2, and c finds the pair full, so it
// is stored at index 0 and the stage is 1 again. The stored point must follow the part, hence the
// check for (200, 0, 0).
TEST_F(KikiDragLocateTest, TheThirdPartBetweenTwoPartsStartsThePairAgain)
{
    palette.m_mode = 0;
    palette.m_operation = 5;  // "2部品間"
    palette.m_locate.locateCount = 2;
    const host::ObjectId a = builder->PartAt(L"KK-0001", {0, 0, 0}, {}, std::nullopt);
    const host::ObjectId b = builder->PartAt(L"KK-0002", {100, 0, 0}, {}, std::nullopt);
    const host::ObjectId c = builder->PartAt(L"KK-0003", {200, 0, 0}, {}, std::nullopt);
    EXPECT_EQ(Offer(a), 0);
    EXPECT_EQ(palette.m_locate.twoPartStage, 1);
    EXPECT_EQ(Offer(b), 0);
    EXPECT_EQ(palette.m_locate.twoPartStage, 2);
    EXPECT_EQ(palette.m_locate.twoParts[1], b);
    EXPECT_EQ(Offer(c), 0);
    EXPECT_EQ(palette.m_locate.twoPartStage, 1);
    EXPECT_EQ(palette.m_locate.twoParts[0], c);
    EXPECT_TRUE(palette.m_locate.twoPartPoints[0].IsEqualTo({200, 0, 0}));
    EXPECT_EQ(Offer(AddLine({0, 0, 0}, {1, 0, 0})), 1) << "no line between two parts";
}

TEST_F(KikiDragLocateTest, ALockedProgramPartIsRefusedAndTheLocatedListCleared)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-0001";
    spec.linkKind = 0;
    spec.attributes = {{L"S401", L"100"}};
    spec.layer = L"ロック";
    const host::ObjectId part = builder->Place(spec);
    {
        // The part is placed first and its layer locked afterwards. The lookup is dereferenced
        // unchecked, so the layer must exist by now. The block closes the layer and its table
        // before the palette reads them.
        auto table = host::OpenForRead<host::SymbolTable>(Db().LayerTableId());
        auto layer = host::OpenForWrite<host::LayerRecord>(*table->GetId(L"ロック"));
        ASSERT_TRUE(layer);
        (void)layer->SetLocked(true);
    }
    palette.m_mode = 0;
    CDrag drag;
    // The drag's own list is filled with two entries so that clearing it can be seen. It is
    // separate from the list in the record that Offer builds. The result -1 sets this case apart
    // from an ordinary refusal, which is 1.
    drag.Data().locate.ids = {part, part};
    EXPECT_EQ(Offer(part, &drag), -1);
    EXPECT_TRUE(drag.Data().locate.ids.empty());
}

// For the first row the height is the riser's S401 plus half of S304, 2000 + 800 / 2 = 2400. Each
// row draws its own symbol and riser at the same place, so the group is what ties this symbol to
// this riser.
TEST_F(KikiDragLocateTest, ARiserNextToTheSymbolGivesItsHeightIn3D)
{
    struct Case {
        const wchar_t* run;
        double height;
    };
    const Case cases[] = {{L"800", 2400}, {L"-", 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.run));
        const host::ObjectId symbol =
            builder->PartAt(L"RBL-001", {0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1);
        const host::ObjectId riser = builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 1,
                                                     {{L"S401", L"2000"}, {L"S304", std::wstring(c.run)}});
        builder->Group(L"*", {symbol, riser});
        palette.m_mode = 1;
        // The request is used up by one locate, which leaves -1, so it is set again in every row.
        // The height is reset for the same reason: a value from the first row must not pass for a
        // result of the second.
        palette.m_work.riserCentreState = 1;
        palette.m_height = 0;
        CDrag drag;
        drag.Set3DMode(1);
        // The record is built here and not by Offer because the handler rewrites its located id
        // from the symbol to the riser, and the test has to read that afterwards.
        dragdata record;
        record.drag = &drag;
        record.locate.id = symbol;
        record.locate.ids = {symbol};
        EXPECT_EQ(palette.OnDragLocate(record), 0);
        EXPECT_EQ(palette.m_contactKind, 3);
        EXPECT_EQ(palette.m_locate.riserPart, riser);
        EXPECT_EQ(record.locate.id, riser) << "the riser centre locates the riser";
        EXPECT_EQ(palette.m_locate.firstLocated, symbol);
        EXPECT_DOUBLE_EQ(palette.m_height, c.height);
        EXPECT_EQ(palette.m_work.riserCentreState, -1) << "asked once";
    }
}

}  // namespace
}  // namespace tarvo::testing
