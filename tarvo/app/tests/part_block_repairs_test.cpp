// Part-block repair after MIRROR, SCALE or ROTATE, un-mirrored texts, layer unlocking for an edit,
// erasing a block with its neighbours' hidden lines, and system scripts.
#include "tarvo/routeedit/edit/part_block_repairs.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/section/section_control.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/db/undo_records.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_loop.h"
#include "host/editor/expressions.h"
#include "host/editor/host_commands/host_commands.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Pins UnmirrorText: the result is 1 when a text was changed and 0 for an entity it leaves alone.
// A changed text loses both mirror flags, swaps left and right justification, and keeps its
// position.
TEST(UnmirrorText, ReadsForwardsAndSwapsLeftAndRight)
{
    struct Case {
        const char* what;
        host::TextHorzMode mode, expectedMode;
        Point3d alignment, expectedAlignment;
    };
    // The position is (10, 20, 0) in every row, so a differing alignment point shows which of the
    // two points was kept. In the last row the alignment point is the origin, and the position is
    // expected in its place.
    const Case cases[] = {
        {"left becomes right", host::TextHorzMode::Left, host::TextHorzMode::Right,
         {10, 20, 0}, {10, 20, 0}},
        {"right becomes left", host::TextHorzMode::Right, host::TextHorzMode::Left,
         {30, 20, 0}, {30, 20, 0}},
        {"centre stays", host::TextHorzMode::Center, host::TextHorzMode::Center,
         {15, 20, 0}, {15, 20, 0}},
        {"alignment at the origin takes the position", host::TextHorzMode::Left,
         host::TextHorzMode::Right, {0, 0, 0}, {10, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The half turn given here matters for the rotation check. Mirrored in X and in Y, the
        // text is expected to end up level, so the repair has to account for another half turn:
        // 180 + 180 = 360 degrees, which is the same direction as 0.
        host::Text text({10, 20, 0}, L"P-1", 2.5, std::numbers::pi);
        ASSERT_EQ(text.SetHorizontalMode(c.mode), host::Status::Ok);
        ASSERT_EQ(text.SetAlignmentPoint(c.alignment), host::Status::Ok);
        ASSERT_EQ(text.SetMirroredInX(true), host::Status::Ok);
        ASSERT_EQ(text.SetMirroredInY(true), host::Status::Ok);
        EXPECT_EQ(UnmirrorText(text), 1);
        EXPECT_FALSE(text.IsMirroredInX());
        EXPECT_FALSE(text.IsMirroredInY());
        // Taking the remainder by a full turn accepts 0, 2π or -2π alike, so the test does not fix
        // which of these equal angles is stored.
        EXPECT_NEAR(std::remainder(text.RotationRad(), 2 * std::numbers::pi), 0, 1e-12);
        EXPECT_EQ(text.HorizontalMode(), c.expectedMode);
        EXPECT_TRUE(text.AlignmentPoint().IsEqualTo(c.expectedAlignment));
        EXPECT_TRUE(text.Position().IsEqualTo({10, 20, 0}));
    }
    host::Line line({0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(UnmirrorText(line), 0);
    // The attribute can carry a mirror flag as a text does. The 0 result together with the flag
    // still being set shows that it is neither changed nor reported as changed.
    host::Attribute attribute({0, 0, 0}, L"V", L"TAG", 2.5);
    ASSERT_EQ(attribute.SetMirroredInX(true), host::Status::Ok);
    EXPECT_EQ(UnmirrorText(attribute), 0) << "attributes are no single-line texts";
    EXPECT_TRUE(attribute.IsMirroredInX());
}

// Shared ground for the repair and erase tests. A part's visible geometry is sampled before and
// after a call, so a test can tell a change in how the part is stored from a change in how it
// looks.
class PartBlockRepairsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("");  // the mirror table comes with the system folder's fixtures
    }
    // Places a two-ended part at (100, 100) with a line, a text, a link record holding the code,
    // and version data on its block definition. The scale is set after placing, as MIRROR or SCALE
    // would leave it. The line ends at (20, 6), off the X axis, so a mirrored or turned picture
    // differs from the original.
    host::ObjectId Symbol(const std::wstring& name, const std::wstring& code,
                          const host::Scale3d& scale, double rotationDeg,
                          const std::wstring& jointScale = L"1/2")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {20, 0, 0}};
        spec.codeLayerLines = {{L"1", {20, 6, 0}}};
        spec.texts = {{L"1", {2, 3, 0}, L"V"}};
        spec.at = {100, 100, 0};
        spec.rotationDeg = rotationDeg;
        spec.linkRecord = L"1|P|0|0|0|" + code + L"|1|";
        // The number after the slash decides whether the repair may rewrite the link record: with
        // the default 1/2 the code is replaced, with 1/-1 it stays.
        spec.attributes = {{L"SSCL", jointScale}};
        const host::ObjectId id = builder->Place(spec);
        EXPECT_EQ(host::OpenForWrite<host::BlockReference>(id)->SetScaleFactors(scale),
                  host::Status::Ok);
        const host::ObjectId block = host::OpenForRead<host::BlockReference>(id)->BlockRecordId();
        // This goes on the block definition, not on the reference. The mirror test reads it back
        // to see VsNo rise from 1 to 2 while R2:20 stays.
        EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", {L"R2:20", L"VsNo:1"}),
                  hostutil::XDataWrite::Written);
        return id;
    }
    // Explodes the reference without erasing it and returns line ends and point positions in
    // drawing coordinates, in explode order. Texts are left out, because un-mirroring changes them
    // on purpose. A part with one connection mark and one line gives 1 + 2 = 3 points.
    static std::vector<Point3d> Look(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        std::vector<std::unique_ptr<host::Entity>> parts;
        EXPECT_EQ(reference->Explode(parts), host::Status::Ok);
        std::vector<Point3d> points;
        for (const auto& part : parts)
            if (auto* line = host::Cast<host::Line>(part.get())) {
                points.push_back(*line->StartPoint());
                points.push_back(*line->EndPoint());
            } else if (auto* mark = host::Cast<host::PointEntity>(part.get())) {
                points.push_back(mark->Position());
            }
        return points;
    }
    // Compares the samples index by index, so the members must also keep their order. The
    // tolerance absorbs rounding from moving a rotation or scale into the members.
    static void ExpectSameLook(const std::vector<Point3d>& before,
                               const std::vector<Point3d>& after)
    {
        // Equal sizes are required before the loop, which indexes both vectors with the same
        // counter. A failure leaves this helper and not the calling test.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(after[i].IsEqualTo(before[i], host::Tolerance{1e-6, 1e-6}))
                << i << ": " << after[i].x << "," << after[i].y;
    }
    // Returns the ids held by the definition, not by the reference. Equal lists before and after a
    // repair mean that the members were edited in place and not replaced by new entities.
    static host::ObjectIdList Members(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds();
    }
    static double RotationDeg(host::ObjectId id)
    {
        return host::OpenForRead<host::BlockReference>(id)->RotationRad() * 180 /
               std::numbers::pi;
    }
    // Writes the drawing as DXF and reads it back, so a repair that leaves the database in a state
    // the reader rejects fails here even when the in-memory checks pass.
    void SaveDrawing(const char* name)
    {
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / name));
        auto back = host::dxf::Read(Root() / name);
        ASSERT_TRUE(back) << host::ToUtf8(back.error().message);
    }
};

// A route piece has no direction of its own, so its rotation is moved into its members: the
// reference goes from 90 to 0 degrees while the picture and the member ids stay the same. Result 0
// means repaired, 1 means there was nothing to do.
TEST_F(PartBlockRepairsTest, TurnedRoutePieceEndsUnturnedWithTheSameMembers)
{
    const host::ObjectId piece = Symbol(L"RT-001", L"", {1, 1, 1}, 90);
    const auto look = Look(piece);
    const auto members = Members(piece);
    ASSERT_EQ(NormaliseMirroredPartBlock(piece), 0);
    EXPECT_EQ(RotationDeg(piece), 0);
    ExpectSameLook(look, Look(piece));
    EXPECT_EQ(Members(piece), members);
    SaveDrawing("turned_route_piece.dxf");

    // Angles near zero fall under a tolerance. The piece is left as it is, with its 0.4 degrees
    // still on the reference and not rounded away.
    const host::ObjectId slightly = Symbol(L"RT-002", L"", {1, 1, 1}, 0.4);
    EXPECT_EQ(NormaliseMirroredPartBlock(slightly), 1) << "0.4 degrees counts as 0";
    EXPECT_NEAR(RotationDeg(slightly), 0.4, 1e-9);
}

// Follows a mirrored symbol through the whole repair. The scale goes from -1 to 1, the rotation
// from 30 to 30 + 90 = 120 degrees, the code from V01 to V02, and the members are rewritten so
// that the sampled points do not move.
TEST_F(PartBlockRepairsTest, MirroredSymbolTakesItsMirrorRow)
{
    // 鏡像.csv: "V01|V02|90|1": V01 mirrored becomes V02, turned by 90 degrees more.
    const host::ObjectId valve = Symbol(L"RBV-001", L"V01", {-1, 1, 1}, 30);
    const auto look = Look(valve);
    ASSERT_EQ(NormaliseMirroredPartBlock(valve), 0);
    auto reference = host::OpenForRead<host::BlockReference>(valve);
    EXPECT_EQ(reference->ScaleFactors().sx, 1);
    EXPECT_EQ(reference->ScaleFactors().sy, 1);
    reference.Close();
    EXPECT_NEAR(RotationDeg(valve), 120, 1e-9);
    ExpectSameLook(look, Look(valve));
    // Besides the new code, the record loses its last field: "V01|1|" becomes "V02|". Code that
    // reads this record must cope with both lengths.
    EXPECT_EQ(hostutil::XDataStrings(valve, kxcomn::kLinkApp)->front(), L"1|P|0|0|0|V02|");
    const host::ObjectId block = host::OpenForRead<host::BlockReference>(valve)->BlockRecordId();
    EXPECT_EQ(*hostutil::XDataStrings(block, L"KX_PROG_PARTS"),
              (host::StringList{L"R2:20", L"VsNo:2"}));
    // The open as Text yields nothing for members of other types, which skips the line and the
    // marks. The text was placed with default justification and must end up right-justified, the
    // same swap that UnmirrorText makes.
    for (host::ObjectId id : Members(valve))
        if (auto text = host::OpenForRead<host::Text>(id)) {
            EXPECT_FALSE(text->IsMirroredInX()) << "reads forwards again";
            EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Right);
        }
    SaveDrawing("mirrored_symbol.dxf");
}

// The same symbol and code as in the mirror test, but with -1 after the slash. The result is still
// 0, so a caller cannot conclude from it that the code was exchanged.
TEST_F(PartBlockRepairsTest, JointNumberMinusOneKeepsTheLinkRecord)
{
    const host::ObjectId valve = Symbol(L"RBV-001", L"V01", {-1, 1, 1}, 0, L"1/-1");
    ASSERT_EQ(NormaliseMirroredPartBlock(valve), 0);
    EXPECT_EQ(hostutil::XDataStrings(valve, kxcomn::kLinkApp)->front(), L"1|P|0|0|0|V01|1|")
        << "untouched";
}

// Separates the two refusals. 1 is for a part of a handled kind that needs or finds no repair, -1
// for a part or id the repair does not deal with.
TEST_F(PartBlockRepairsTest, PartsOutsideTheRepairAreNotHandled)
{
    struct Case {
        const char* what;
        host::ObjectId id;
        int result;
    };
    kxcomn_test::PartSpec pump;
    pump.name = L"KK-001";
    pump.connectMarks = {{0, 0, 0}};
    pump.linkKind = 1;
    kxcomn_test::PartSpec duct;
    duct.name = L"RBL-D01";
    duct.connectMarks = {{0, 0, 0}};
    duct.linkKind = 2;
    // The parts are placed while this table is built, before the first call. The fourth row is
    // turned by 45 degrees but not mirrored and gives 1: turning alone is repaired for route
    // pieces, not for symbols.
    const Case cases[] = {
        {"inactive row", Symbol(L"RBV-002", L"V03", {-1, 1, 1}, 0), 1},
        {"no row for the code", Symbol(L"RBV-003", L"V99", {-1, 1, 1}, 0), 1},
        {"symbol not mirrored", Symbol(L"RBV-004", L"V01", {1, 1, 1}, 45), 1},
        {"equipment", builder->Place(pump), -1},
        {"slope symbol (kind 7)", Symbol(L"RBSX-01", L"V01", {-1, 1, 1}, 0), -1},
        {"duct symbol", builder->Place(duct), -1},
        {"null", host::ObjectId{}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NormaliseMirroredPartBlock(c.id), c.result);
    }
}

// UnlockEntityLayer and RelockLayers work as a pair through the id list. The first adds a layer it
// had to unlock, the second locks the layers in that list, so a layer that was open beforehand
// does not end up locked.
TEST_F(PartBlockRepairsTest, LockedLayerIsUnlockedWithoutAnUndoStepAndRelocked)
{
    host::ObjectId locked;
    {
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        locked = *layers->Add(std::make_unique<host::LayerRecord>(L"LOCKED"));
    }
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-001";
    spec.connectMarks = {{0, 0, 0}};
    spec.layer = L"LOCKED";
    const host::ObjectId onLocked = builder->Place(spec);
    // The layer is locked after the part has been placed on it, since a locked layer refuses
    // opening its entities for writing, as the check two lines below confirms.
    ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(locked)->SetLocked(true), host::Status::Ok);
    const host::ObjectId free = builder->Piece(L"RT-001", {0, 0, 0}, {5, 0, 0}, 1);
    ASSERT_EQ(host::OpenForWrite(onLocked).status(), host::Status::OnLockedLayer);

    // Counted after the set-up, whose own edits may leave undo records, so that the comparison at
    // the end covers just the unlocking and relocking.
    const std::uint64_t undoRecords = host::UndoRecordCount(Db());
    host::ObjectIdList layers;
    EXPECT_EQ(UnlockEntityLayer(free, layers), 0);
    EXPECT_TRUE(layers.empty()) << "an unlocked layer adds nothing";
    EXPECT_EQ(UnlockEntityLayer(onLocked, layers), 0);
    EXPECT_EQ(layers, host::ObjectIdList{locked});
    EXPECT_FALSE(host::OpenForRead<host::LayerRecord>(locked)->IsLocked());
    EXPECT_TRUE(host::OpenForWrite(onLocked)) << "the edit can go on";
    RelockLayers(layers);
    EXPECT_TRUE(host::OpenForRead<host::LayerRecord>(locked)->IsLocked());
    EXPECT_EQ(host::UndoRecordCount(Db()), undoRecords) << "unlock and relock leave no undo step";
    EXPECT_EQ(UnlockEntityLayer(host::ObjectId{}, layers), -1);
}

// Adds nothing to the base class. It gives the erase tests a suite name of their own with the same
// set-up and helpers.
class EraseBlockTest : public PartBlockRepairsTest {};

// Covers two rules of erasing: a definition goes with its last reference, and a neighbour gets its
// hidden lines undone only if it had been cut.
TEST_F(EraseBlockTest, ASharedAnonymousDefinitionSurvivesUntilItsLastReference)
{
    // Two references to one anonymous definition, as -ARRAY leaves them.
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-ARRAY";
    spec.connectMarks = {{0, 0, 0}};
    spec.codeLayerLines = {{L"1", {10, 10, 0}}};
    spec.at = {0, 0, 0};
    spec.linkKind = 0;
    const host::ObjectId first = builder->Place(spec);
    const host::ObjectId definition = host::OpenForRead<host::BlockReference>(first)->BlockRecordId();
    host::ObjectId second;
    {
        // The second reference is added directly at x 50, clear of the neighbours, which lie
        // between x 2 and 8. The scope closes the model space before more parts are placed in it.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        second = *space->AppendEntity(
            std::make_unique<host::BlockReference>(Point3d{50, 0, 0}, definition));
    }
    kxcomn_test::PartSpec piece;
    piece.name = L"RT-001";
    piece.connectMarks = {{0, 0, 0}, {6, 0, 0}};
    piece.codeLayerLines = {{L"1", {6, 0, 0}}};
    piece.layer = L"1";  // its line lies on its own layer: the part that gets cut
    piece.at = {2, 2, 0};
    piece.linkKind = 1;
    piece.attributes = {{L"S401", L"2500"}};
    // Lies from (2, 2) to (8, 2), inside the 10 by 10 extent of the part to be erased, so it
    // counts as a neighbour. RT-003 crosses it at (5, 2) with the larger S401, 2800 against 2500,
    // and ends at y 3.5, short of the cut neighbour at y 5.
    const host::ObjectId neighbour = builder->Place(piece);
    // A higher piece crossing the uncut neighbour only.
    (void)builder->Piece(L"RT-003", {5, -5, 0}, {5, 3.5, 0}, 1, {{L"S401", L"2800"}});
    // A neighbour cut under the erased part: its piece on "1", its original set aside.
    ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_RECOVER"));
    kxcomn_test::PartSpec cutSpec;
    cutSpec.name = L"RT-002";
    cutSpec.connectMarks = {{0, 0, 0}, {6, 0, 0}};
    cutSpec.codeLayerLines = {{L"1", {2, 0, 0}}, {L"_KX_RECOVER", {6, 0, 0}}};
    cutSpec.at = {2, 5, 0};
    cutSpec.linkKind = 1;
    const host::ObjectId cutNeighbour = builder->Place(cutSpec);
    // Layer names of the part's lines, sorted so that comparisons do not depend on member order.
    // Connection marks are points and do not appear.
    const auto layersOf = [](host::ObjectId part) {
        std::vector<std::wstring> layers;
        for (const host::ObjectId id : Members(part))
            if (auto line = host::OpenForRead<host::Line>(id))
                layers.push_back(line->Layer());
        std::sort(layers.begin(), layers.end());
        return layers;
    };
    // An original line set aside on _KX_RECOVER is taken as the sign that a part is cut.
    const auto isCut = [&](host::ObjectId part) {
        const auto layers = layersOf(part);
        return std::find(layers.begin(), layers.end(), L"_KX_RECOVER") != layers.end();
    };
    const auto uncutLayers = layersOf(neighbour);
    Settings().autoHide = true;

    ClearPendingCalls();
    EraseBlockAndRedrawNeighbours(first);
    EXPECT_TRUE(first.IsErased());
    EXPECT_FALSE(definition.IsErased()) << "the other reference still uses it";
    EXPECT_EQ(Look(second).size(), 3u) << "and still shows it";
    EXPECT_EQ(layersOf(neighbour), uncutLayers)
        << "an uncut neighbour has nothing to undo, so its hidden lines are not recomputed";
    // Before the erase the layers were "1" and _KX_RECOVER. Now the recovered line is on "0" and
    // no line is left on _KX_RECOVER.
    EXPECT_EQ(layersOf(cutNeighbour), (std::vector<std::wstring>{L"0", L"1"}))
        << "the cut neighbour's original is back on the part's layer, and nothing covers it";
    // Shows that the unchanged layers checked above mean something. The erased part is already
    // gone, so the cut found now comes from RT-003.
    ASSERT_EQ(KxceComn_AutoHideEntity(neighbour), 0);
    EXPECT_TRUE(isCut(neighbour)) << "recomputing the uncut neighbour would have cut it";
    Settings().autoHide = false;
    SaveDrawing("erase_shared_definition.dxf");

    EraseBlockAndRedrawNeighbours(second);
    EXPECT_TRUE(definition.IsErased()) << "gone with its last reference";
}

// The simpler paths: a plain entity is just erased, a named definition goes with its sole
// reference, and a drawing registered as a section refuses the erase.
TEST_F(EraseBlockTest, NamedBlocksPlainEntitiesAndSectionDrawings)
{
    host::ObjectId named;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        named = *table->Add(std::make_unique<host::BlockRecord>(L"KK-NAMED"));
    }
    host::ObjectId reference, line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        reference = *space->AppendEntity(
            std::make_unique<host::BlockReference>(Point3d{0, 0, 0}, named));
        line = *space->AppendEntity(std::make_unique<host::Line>(Point3d{}, Point3d{1, 1, 0}));
    }
    EraseBlockAndRedrawNeighbours(line);
    EXPECT_TRUE(line.IsErased());
    EraseBlockAndRedrawNeighbours(reference);
    EXPECT_TRUE(reference.IsErased());
    EXPECT_TRUE(named.IsErased()) << "a named block goes once unreferenced";

    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {5, 0, 0}, 1);
    host::Document* plan = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    // Registers the test's own drawing as a section of the newly adopted plan, then makes it
    // current, so the erase below runs inside a section drawing.
    CSecCtrl::RegisterPlan({plan, {L"A"}, {doc}});
    ASSERT_TRUE(host::DocumentManager::Get().SetCurrent(*doc, false, false) == host::Status::Ok);
    EraseBlockAndRedrawNeighbours(piece);
    EXPECT_FALSE(piece.IsErased()) << "nothing is erased in a section drawing";
    // The registrations are static and would outlive this test, leaving later ones with a section
    // entry for a drawing that no longer concerns them.
    CSecCtrl::Clear();
}

// RunSystemScript queues one expression and draws nothing itself; the command prompt executes it
// later. The file name must reach that expression as data, whatever characters it contains.
TEST_F(PartBlockRepairsTest, SystemScriptRunsAsAFileWhateverItsName)
{
    host::RegisterHostCommands();
    // A quote and a parenthesis in the name: as expression text they would end the string and
    // start code of their own.
    const std::string name = "draw \") (command \"ERASE\" \"ALL\".scr";
    // The script draws one line from (0, 0) to (10, 0). Its empty last line ends the LINE command,
    // so the prompt can become idle.
    WriteBytes(SystemDir() / name, "_LINE\n0,0\n10,0\n\n");
    RunSystemScript(host::FromUtf8(name));
    const auto queued = host::QueuedExpressions(*doc);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_NE(queued[0].find(L"C:/kx/System/"), std::wstring::npos) << host::ToUtf8(queued[0]);
    const auto problems = host::RunCommandPromptUntilIdle();
    EXPECT_TRUE(problems.empty());
    int lines = 0;
    for (host::ObjectId id : host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id)) {
            ++lines;
            EXPECT_TRUE(line->End().IsEqualTo({10, 0, 0}));
        }
    EXPECT_EQ(lines, 1) << "the script drew its line and erased nothing";

    // A script file that does not exist queues nothing, so the prompt never meets an expression
    // for it.
    RunSystemScript(L"missing.scr");
    EXPECT_TRUE(host::QueuedExpressions(*doc).empty());
    UseSettingsText("", "", L"other.ini");
    WriteBytes(Root() / "Windows" / "other.ini", "[ｵﾌﾟｼｮﾝ]\n");
    // The script file still exists under this name. The empty queue therefore comes from the
    // settings, which no longer name a system folder.
    RunSystemScript(host::FromUtf8(name));
    EXPECT_TRUE(host::QueuedExpressions(*doc).empty()) << "no system folder: nothing";
}

}  // namespace
}  // namespace tarvo::testing
