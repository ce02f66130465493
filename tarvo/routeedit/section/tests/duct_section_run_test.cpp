// The duct and equipment section runs through the entries the section commands call, with the
// builders the plug-in's reset registers: on a plan built here (a duct along the view, one into
// it, two fittings, a riser and a pump) every piece is a "<source>SEC-<n>" reference with its
// records, linked both ways and gathered into one anonymous unselectable group.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/duct/tests/duct_route_builder.h"

#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/duct_section_state.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/block_extents.h"
#include "hostutil/blocks_core.h"
#include "tarvo/common/section/plan_links.h"
#include "host/geom/matrix.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/group.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace tarvo::testing {
namespace {

// Draws sections from a small plan and reads the result back out of the drawing's own records. The
// fixture places the plan parts and the files the builders look up, Run passes the parts to the
// duct entry, and PieceOf follows a part's KX_PLANE record to the piece made for it. The pending
// group, the plan registry and the section states live outside the fixture, so tests clear them
// where a leftover would change a later run. The pair list in work also lasts across runs until it
// is cleared. The index test stands apart and needs no drawing.
host::StringList Xd(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

// The records link objects by handle text, so this gives the form to compare with. An id that
// cannot be opened gives empty text.
std::wstring HandleOf(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : L"";
}

// Empty text also comes back for an object that is not a block reference, so a prefix check on the
// name then fails instead of crashing.
std::wstring BlockOf(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    return reference ? reference->BlockName() : L"";
}

// An erased object may still be reachable through its id, so opening it is not proof enough and
// the erased flag is asked as well.
bool Exists(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object && !object->IsErased();
}

// The block names of the working drawing that begin with prefix.
std::vector<std::wstring> BlocksNamed(host::Database& db, const std::wstring& prefix)
{
    std::vector<std::wstring> names;
    auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
    if (!table)
        return names;
    for (host::ObjectId id : table->Records()) {
        auto record = host::OpenForRead<host::BlockRecord>(id);
        if (record && record->Name().starts_with(prefix))
            names.push_back(record->Name());
    }
    return names;
}

TEST(SectionResultIndexTest, TheIndexFindsTheFirstPairOfASourceAsTheScanDoes)
{
    // These ids are made up and belong to no drawing; the index just compares them.
    const host::ObjectId a = host::ObjectId::Make(1, 11);
    const host::ObjectId b = host::ObjectId::Make(1, 12);
    const host::ObjectId c = host::ObjectId::Make(1, 13);
    const host::ObjectId p1 = host::ObjectId::Make(1, 21);
    const host::ObjectId p2 = host::ObjectId::Make(1, 22);
    const host::ObjectId p3 = host::ObjectId::Make(1, 23);
    // Source a is listed twice, with p1 and then p3, so the index must keep the first pair when it
    // is built from existing lists.
    host::ObjectIdList sources{a, b, a};
    host::ObjectIdList sections{p1, p2, p3};
    section::duct::SectionResultIndex index(sources, sections);
    // c is new, while b already has p2. The second pair for b is appended but must not replace the
    // first in the look-up.
    index.Add(c, p3);
    index.Add(b, p1);
    // The plain search the index must agree with: the first match from the front, or a null id
    // when there is none.
    const auto scan = [&](host::ObjectId source) {
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (sources[i] == source)
                return sections[i];
        return host::ObjectId();
    };
    // The three starting pairs plus two added ones. The index writes through to the caller's own
    // lists, even for a source already known.
    EXPECT_EQ(sources.size(), 5u);
    EXPECT_EQ(sections.size(), 5u);
    // Id 99 was never added, so this also compares the answers for an unknown source.
    for (host::ObjectId source : {a, b, c, host::ObjectId::Make(1, 99)})
        EXPECT_EQ(index.Find(source), scan(source));
    EXPECT_EQ(index.Find(a), p1);
    EXPECT_EQ(index.Find(b), p2);
}

// Plan and files for the run tests. At view angle 0 the parts cover the different outcomes: a
// band, a cut symbol, a turned fitting, a fitting without a piece, a riser and a piece of
// equipment.
class DuctSectionRunTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up would merely return from it; this check stops here
        // too, before the drawing is used.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // The settings name the view table file. Without this entry the runs draw nothing, as a
        // later test shows.
        UseSettingsText("ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt");
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("視方向.txt"),
                      SystemDir() / fs::u8path("視方向.txt"));
        // Each row gives a model, a view angle and the representation to place, here 03. The row
        // for 330 serves the view at -30 degrees; 180 has no row.
        WriteBytes(SystemDir() / "断面連動.csv",
                   "PUMP-A|0|0|03|0|0\nPUMP-A|90|0|03|0|0\nPUMP-A|270|0|03|0|0\nPUMP-A|330|0|03|0|0\n");
        const fs::path pumps = fs::u8path("機器/ポンプ");
        fs::create_directories(Installation() / "Parts" / pumps);
        // The drawing of representation 03, which the rows above call for. It must lie in the
        // folder that the pump's link record names.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / pumps / "PUMP-A-03.dxf",
                      Installation() / "Parts" / pumps / "PUMP-A-03.dxf");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"DUCT"));
        // The pending group id outlives a test, and one left from an earlier drawing would mean
        // nothing in this one.
        ClearPendingSectionId();
        builder.emplace(Db());
        along = builder->DuctPiece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 400, 400, 2500);
        // Runs along y, at a right angle to view 0, so it becomes a cut symbol. Its unequal sides
        // let a test check the symbol's size.
        into = builder->DuctPiece(L"RT-002", {3000, 0, 0}, {3000, 1000, 0}, 400, 300, 2500);
        // VsNo 3 with direction 90 leads to view 4 in the table. The A2 of 90 lies on an axis, so
        // the direction rule lets the fitting through.
        elbow = builder->Fitting(L"RBL-001", {2000, 0, 0}, {{1800, 0, 0}, {2000, 200, 0}},
                                 {L"角エルボ", L"VsNo:3", L"複線PG:LJD120", L"複線角度:90",
                                  L"W1:400", L"H1:300", L"W2:300", L"H2:250", L"L1:100", L"L2:120",
                                  L"R1:300", L"A2:90", L"B:50", L"OR:560", L"F1:30", L"F2:30"},
                                 400, 300, 2500);
        // Representations start at 1, so VsNo 0 has no entry in the view table and this tee must
        // be passed over.
        tee = builder->Fitting(L"RBT-001", {4000, 0, 0}, {{3800, 0, 0}, {4200, 0, 0}},
                               {L"角T管", L"VsNo:0", L"複線PG:LJD110", L"複線角度:0"}, 400, 300,
                               2500);
        // Starts at 500 and rises 2500, so it spans 500 to 3000 when no range cuts it.
        riser = builder->PartAt(L"RBS-001", {5000, 0, 0}, {{5000, 0, 0}}, 2,
                                {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"},
                                 {L"S401", L"500"}, {L"S304", L"2500"}});
        kxcomn_test::PartSpec pump;
        pump.name = L"KK-001";
        pump.at = {6000, 0, 0};
        pump.connectMarks = {{0, 0, 0}};
        // The last two fields are the folder of the part drawings and the plan's own
        // representation, 01; the section piece uses 03 instead.
        pump.linkRecord = L"0|x|0|PUMP-A|機器\\ポンプ\\|01";
        pump.attributes = {{L"S401", L"500"}, {L"SSNM", L"PUMP-A"}, {L"SDNM", L"PUMP-A"}};
        pumpId = builder->Place(pump);
    }

    void TearDown() override
    {
        // The builder was made on this drawing's database, so it goes before the base class takes
        // the drawing down.
        builder.reset();
        HideDrawingTest::TearDown();
    }

    // One run of the duct entry over every plan part at view angle 0.
    SectionDrawing Run(double upper = 0.0, double lower = 0.0, int angle = 0)
    {
        SectionDrawing drawing;
        drawing.objects = {pumpId, elbow, tee, along, into, riser};
        drawing.base = host::Point3d(0, 0, 0);
        drawing.origin = host::Point3d(0, 0, 0);
        drawing.angleDeg = angle;
        // Both limits at 0 stand for no range, not for a range of no height.
        drawing.upperWindow = upper;
        drawing.lowerWindow = lower;
        // The pairs go into the fixture's work, so a test that repeats a run and needs a fresh
        // list must clear it in between.
        DrawDuctSection(drawing, work);
        return drawing;
    }

    // The plan part each plan part's KX_PLANE names, when it names a piece that exists.
    host::ObjectId PieceOf(host::ObjectId part)
    {
        const host::StringList plane = Xd(part, L"KX_PLANE");
        if (plane.empty())
            return {};
        // The link can outlast its piece: a fitting erased for lying outside the range is still
        // named here. Such a stale handle gives a null id, so a test that needs to tell the cases
        // apart reads the record itself.
        const host::ObjectId id = IdOfHandleText(Db(), plane.front());
        return Exists(id) ? id : host::ObjectId();
    }

    // Optional because it needs the open drawing, which exists only after the base set-up.
    std::optional<tarvo_test::DuctRouteBuilder> builder;
    SectionWork work;
    host::ObjectId along, into, elbow, tee, riser, pumpId;
};

TEST_F(DuctSectionRunTest, EveryPartGetsALinkedPieceWithItsRecordsInOneGroup)
{
    const SectionDrawing drawing = Run();
    // Band and fitting pieces take their source's name, but the cut symbol is named RBS- and the
    // riser RTM-, whatever the plan part is called. The tee is left out because it gets no piece.
    const std::map<std::wstring, host::ObjectId> sources = {
        {L"RT-001SEC-", along}, {L"RBS-", into}, {L"RBL-001SEC-", elbow},
        {L"RTM-", riser},       {L"KK-001", pumpId}};
    const host::ObjectId group = PendingSectionId();
    ASSERT_FALSE(group.IsNull());
    auto opened = host::OpenForRead<host::Group>(group);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->IsSelectable());
    EXPECT_TRUE(opened->IsAnonymous());
    for (const auto& [prefix, source] : sources) {
        SCOPED_TRACE(host::ToUtf8(prefix));
        const host::ObjectId piece = PieceOf(source);
        ASSERT_FALSE(piece.IsNull());
        EXPECT_TRUE(opened->Has(piece));
        if (source == pumpId)
            continue;  // the section core writes the equipment piece's own records
        const std::wstring block = BlockOf(piece);
        EXPECT_TRUE(block.starts_with(prefix)) << host::ToUtf8(block);
        EXPECT_NE(block.find(L"SEC-"), std::wstring::npos) << host::ToUtf8(block);
        EXPECT_EQ(Xd(piece, L"KX_REPORT"), host::StringList{L"0"});
        EXPECT_EQ(Xd(piece, L"KX_ATTR"), Xd(source, L"KX_ATTR"));
        ASSERT_FALSE(Xd(piece, L"KX_LINK").empty());
        const host::StringList plane = Xd(piece, L"KX_PLANE");
        // KX_PLANE on a piece points back: first the handle of its plan part, then the letter of
        // the view, "A" for angle 0.
        ASSERT_EQ(plane.size(), 2u);
        EXPECT_EQ(plane[0], HandleOf(source));
        EXPECT_EQ(plane[1], L"A");
        EXPECT_FALSE(Xd(piece, L"KX_PORIGIN").empty());
    }
    // The into-view duct is a cut symbol marked so in its list; the elbow's list and link carry
    // its section representation (VsNo 3 seen at 90 is 4 in the table).
    // Its outline is drawn twice, the second time in ByBlock, at the duct's size (400 by 300).
    {
        const auto members = hostutil::BlockEntityIds(BlockOf(PieceOf(into)));
        ASSERT_TRUE(members);
        int byBlock = 0;
        host::Extents3d outline;
        for (host::ObjectId id : *members)
            if (auto line = host::OpenForRead<host::Line>(id)) {
                // Colour index 0 is ByBlock. The rectangle's second drawing should add exactly
                // four such lines.
                byBlock += line->ColorIndex() == 0 ? 1 : 0;
                outline.AddPoint(line->Start());
                outline.AddPoint(line->End());
            }
        EXPECT_EQ(byBlock, 4);
        // Width plus height, 400 + 300 = 700, holds whether the symbol stands upright or lies on
        // its side.
        EXPECT_NEAR(outline.Max().x - outline.Min().x + outline.Max().y - outline.Min().y, 700.0,
                    1e-6);
    }
    const host::StringList cutPara = Xd(PieceOf(into), L"KX_DUCTPARA");
    EXPECT_NE(std::find(cutPara.begin(), cutPara.end(), L"断面:奥行ﾀﾞｸﾄ"), cutPara.end());
    const host::StringList elbowPara = Xd(PieceOf(elbow), L"KX_DUCTPARA");
    EXPECT_NE(std::find(elbowPara.begin(), elbowPara.end(), L"VsNo:4"), elbowPara.end());
    // Index 5 is the sixth field of the link record, the representation as two digits; it has to
    // agree with the VsNo:4 in the list.
    EXPECT_EQ(host::Split(Xd(PieceOf(elbow), L"KX_LINK").front(), L"|")[5], L"04");
    // The plan position of the piece's two ends as x and y pairs, so the section can be traced
    // back to where it was taken.
    EXPECT_EQ(Xd(PieceOf(along), L"KX_PORIGIN"),
              (host::StringList{L"0.000000", L"0.000000", L"1000.000000", L"0.000000"}));
    // Fittings and equipment are paired in the result, duct pieces and risers are not.
    EXPECT_EQ(work.sources.size(), 2u);
    EXPECT_NE(std::find(work.sources.begin(), work.sources.end(), elbow), work.sources.end());
    EXPECT_NE(std::find(work.sources.begin(), work.sources.end(), pumpId), work.sources.end());
    EXPECT_TRUE(drawing.extents[0].IsValid());
    EXPECT_TRUE(drawing.extents[1].IsValid());
    // A fitting whose VsNo is 0 makes no piece and leaves no block behind.
    EXPECT_TRUE(Xd(tee, L"KX_PLANE").empty());
    EXPECT_FALSE(hostutil::BlockExists(L"RBT-001SEC-0001"));
}

TEST_F(DuctSectionRunTest, APieceThatCannotBeAddedLeavesNoBlockBehind)
{
    {
        // Model space held open: the pieces' blocks are made, but no reference can be added.
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        SectionDrawing drawing;
        drawing.objects = {elbow, along, riser};
        DrawDuctSection(drawing, work);
    }
    // No KX_PLANE may be written for a piece that never reached the drawing, or the part would
    // point to nothing.
    for (host::ObjectId part : {elbow, along, riser})
        EXPECT_TRUE(Xd(part, L"KX_PLANE").empty());
    // The fitting and the riser make their blocks under these names before placing them, so a
    // leftover definition would show up here.
    EXPECT_TRUE(BlocksNamed(Db(), L"RBL-001SEC").empty());
    EXPECT_TRUE(BlocksNamed(Db(), L"RTM-").empty());
    EXPECT_TRUE(work.sources.empty());
    // Once the drawing takes references again the same run makes the pieces.
    SectionDrawing drawing;
    // Model space was released at the end of the block above. The same parts must now succeed,
    // which shows the failed run left nothing that blocks a new one.
    drawing.objects = {elbow, along, riser};
    DrawDuctSection(drawing, work);
    for (host::ObjectId part : {elbow, along, riser})
        EXPECT_FALSE(PieceOf(part).IsNull());
}

TEST_F(DuctSectionRunTest, TheAlongDuctIsABandAtItsMiddleHeight)
{
    Run();
    host::Extents3d band;
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(PieceOf(along), band, host::Matrix3d::Identity(), 0), 0);
    // S401 2500 plus half of the 400 height is 2700. Taking the mean of bottom and top keeps the
    // check independent of how deep the band is drawn.
    EXPECT_NEAR((band.Min().y + band.Max().y) / 2.0, 2700.0, 1.0);
    EXPECT_NEAR(band.Min().x, 0.0, 1.0);
    EXPECT_NEAR(band.Max().x, 1000.0, 1.0);
    host::Extents3d riserBand;
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(PieceOf(riser), riserBand, host::Matrix3d::Identity(), 0), 0);
    // From S401 500 up by S304 2500 to 3000; no range is set, so nothing is clipped.
    EXPECT_NEAR(riserBand.Min().y, 500.0, 1.0);
    EXPECT_NEAR(riserBand.Max().y, 3000.0, 1.0);
}

TEST_F(DuctSectionRunTest, ARangeSkipsEquipmentAndErasesFittingsOutsideIt)
{
    struct Case {
        double upper;
        double lower;
        bool equipment;
        bool fittingKept;
    };
    // With 1000 to 2000 the pump at 500 lies below and the elbow at 2500 above. The pump then gets
    // no piece at all, while the elbow's piece is made and erased again. The first two rows both
    // leave everything in.
    const Case cases[] = {{0, 0, true, true},
                          {10'000'000, -10'000'000, true, true},
                          {2000, 1000, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upper);
        // Clears the links of the previous case, so a piece found afterwards must come from this
        // run.
        for (host::ObjectId part : {pumpId, elbow, along, into, riser})
            (void)hostutil::WriteXDataStrings(part, L"KX_PLANE", {});
        work.Clear();
        ClearPendingSectionId();
        Run(c.upper, c.lower);
        EXPECT_EQ(!PieceOf(pumpId).IsNull(), c.equipment);
        // The record is read directly because PieceOf gives a null id both for no link and for an
        // erased piece; the link must be there in either case.
        const host::StringList plane = Xd(elbow, L"KX_PLANE");
        ASSERT_FALSE(plane.empty());
        EXPECT_EQ(Exists(IdOfHandleText(Db(), plane.front())), c.fittingKept);
        EXPECT_FALSE(PieceOf(riser).IsNull());  // risers stay
        EXPECT_FALSE(PieceOf(into).IsNull());   // so do cut duct pieces
    }
    // The riser of S401 500 and S304 2500 is clipped to 1000 to 2000.
    host::Extents3d riserBand;
    // Looks at the piece from the last case, the one with the narrow range.
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(PieceOf(riser), riserBand, host::Matrix3d::Identity(), 0), 0);
    EXPECT_NEAR(riserBand.Min().y, 1000.0, 1.0);
    EXPECT_NEAR(riserBand.Max().y, 2000.0, 1.0);
    // The duct along the view at 2500 lies outside: no piece.
    EXPECT_TRUE(PieceOf(along).IsNull());
}

TEST_F(DuctSectionRunTest, PiecesJoinThePendingGroupUntilItIsCleared)
{
    Run();
    const host::ObjectId first = PendingSectionId();
    Run();
    // Nothing cleared the id between the two runs, so the second run's pieces go into the same
    // group.
    EXPECT_EQ(PendingSectionId(), first);
    ClearPendingSectionId();
    Run();
    EXPECT_NE(PendingSectionId(), first);
    EXPECT_FALSE(PendingSectionId().IsNull());
}

TEST_F(DuctSectionRunTest, ASecondRunInAKnownPlanRemakesDuctAndEquipmentPieces)
{
    SecPlanRecord record;
    record.plan = m_doc;
    CSecCtrl::RegisterPlan(record);
    // A second drawing to act as the section of this plan; it is registered below under the letter
    // "A", the one a run at angle 0 uses.
    auto section = host::DocumentManager::Get().New();
    ASSERT_TRUE(section);
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_doc, nullptr));
    const SecSection added{L"A", *section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_doc, &added));
    // The parts are in the plan drawing, so it is made current again before the run.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*m_doc), host::Status::Ok);
    Run();
    const host::ObjectId duct = PieceOf(along);
    const host::ObjectId pump = PieceOf(pumpId);
    ASSERT_FALSE(duct.IsNull());
    ASSERT_FALSE(pump.IsNull());
    Run();
    // Known as a plan with a section, the drawing gets its old pieces erased and new ones linked,
    // so no duplicates pile up.
    EXPECT_FALSE(Exists(duct));
    EXPECT_FALSE(Exists(pump));
    EXPECT_FALSE(PieceOf(along).IsNull());
    EXPECT_FALSE(PieceOf(pumpId).IsNull());
    // The registry is static and would otherwise carry this plan over into later tests.
    CSecCtrl::Clear();
}

TEST_F(DuctSectionRunTest, WithoutTheViewTableNothingIsDrawn)
{
    // Takes away just the setting; the table file and the equipment list stay on disk.
    UseSettingsText("");
    const SectionDrawing drawing = Run();
    EXPECT_TRUE(PendingSectionId().IsNull());
    for (host::ObjectId part : {pumpId, elbow, along, into, riser})
        EXPECT_TRUE(Xd(part, L"KX_PLANE").empty());
    EXPECT_FALSE(drawing.extents[0].IsValid());
    SectionDrawing equipment;
    equipment.objects = {pumpId};
    // The equipment entry is tried by itself as well: it depends on the view table even though the
    // pump's representation comes from the equipment list.
    DrawEquipmentSection(equipment, work);
    EXPECT_TRUE(Xd(pumpId, L"KX_PLANE").empty());
}

TEST_F(DuctSectionRunTest, EquipmentIsTurnedIntoTheViewForItsPieceAndRestored)
{
    struct Case {
        int angle;
        const wchar_t* letter;
    };
    // -30 is an arbitrary view and gets "F"; its list row is the one for 330, since -30 + 360 =
    // 330.
    const Case cases[] = {{90, L"D"}, {270, L"B"}, {-30, L"F"}, {0, L"A"}};
    for (const Case& c : cases) {
        // An item with an existing piece is skipped, so the link is cleared to make every angle
        // draw anew.
        SCOPED_TRACE(c.angle);
        (void)hostutil::WriteXDataStrings(pumpId, L"KX_PLANE", {});
        SectionDrawing drawing;
        drawing.objects = {pumpId, along};
        drawing.angleDeg = c.angle;
        drawing.upperWindow = 10'000'000;
        drawing.lowerWindow = -10'000'000;
        DrawEquipmentSection(drawing, work);
        EXPECT_EQ(section::duct::DuctSections().equipmentLetter, c.letter);
        const host::ObjectId piece = PieceOf(pumpId);
        ASSERT_FALSE(piece.IsNull());
        EXPECT_TRUE(PieceOf(along).IsNull());  // the equipment run sections equipment only
        auto pump = host::OpenForRead<host::BlockReference>(pumpId);
        ASSERT_TRUE(pump);
        // The plan pump is turned during the run, so its position and rotation must be back at the
        // placed values afterwards.
        EXPECT_NEAR(pump->Position().DistanceTo({6000, 0, 0}), 0.0, 1e-6);
        EXPECT_NEAR(pump->RotationRad(), 0.0, 1e-9);
        // Equipment pieces from this entry are gathered in a group of their own, held apart from
        // the pending section group.
        auto made = host::OpenForRead<host::Group>(section::duct::DuctSections().equipmentGroup);
        ASSERT_TRUE(made);
        EXPECT_TRUE(made->Has(piece));
        // An item whose piece still exists is skipped on the next run.
        DrawEquipmentSection(drawing, work);
        EXPECT_EQ(PieceOf(pumpId), piece);
    }
}

TEST_F(DuctSectionRunTest, TheDuctEngineReachesTheBuilderByLetter)
{
    // The view is given by letter: "D" stands for 90 degrees, which puts a duct along x at a right
    // angle to it.
    tarvo::duct::MakeDuctSectionFromPlan({along}, L"D", 0.0);
    // Seen from "D" the piece along x runs into the view: a cut symbol.
    const host::ObjectId piece = PieceOf(along);
    ASSERT_FALSE(piece.IsNull());
    EXPECT_TRUE(BlockOf(piece).starts_with(L"RBS-")) << host::ToUtf8(BlockOf(piece));
    EXPECT_NE(BlockOf(piece).find(L"SEC-"), std::wstring::npos);
    EXPECT_EQ(Xd(piece, L"KX_PLANE")[1], L"D");
    // This entry takes no work argument and fills the shared one, so the pairs are cleared here
    // for the tests that follow.
    Sections().work.Clear();
}

}  // namespace
}  // namespace tarvo::testing
