// A route part placed on a route symbol of a section whose plan object is a route symbol too:
// kept beside the symbol the plan part joins the symbol's route where the section shows it;
// replacing the symbol, the plan symbol goes and the plan pipes are rebuilt to meet the plan
// part, the section symbol's empty marker goes with it. The palette takes this path on section
// symbols only with the option to draw parts on sections.
#include "tarvo/equipment/engine/section_placement.h"
#include "tarvo/equipment/engine/route_insertion.h"
#include "tarvo/equipment/engine/section_symbol_marker.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/equipment/engine/tests/piece_note_texts.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/equipment/kiki_dialog.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

class SectionSymbolPlacementTest : public LinkedDrawingsTest {
protected:
    // A plan pipe run 0 to 2000 with a valve symbol at 1000 (ends 950 and 1050) and its section
    // on plane A at height 1000, the two symbols and the pieces beside them linked both ways.
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        BuildRuns(kPipeKind);
    }
    void UseDucts()
    {
        routeKind = kDuctKind;
        BuildRuns(kDuctKind);
    }
    // The runs of the route kind (ducts rectangular 400 x 300), the first ones erased.
    void BuildRuns(int kind)
    {
        const EditLocks locks(*this);
        for (Run* old : {&planRun, &sectionRun})
            for (const host::ObjectId id :
                 {old->left, old->symbol, old->right, old->ends[0], old->ends[1]})
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->Erase();
        const std::vector<std::pair<std::wstring, std::wstring>> records =
            kind == kDuctKind
                ? std::vector<std::pair<std::wstring, std::wstring>>{{L"S401", L"1000"},
                                                                      {L"S016", L"KAKU"},
                                                                      {L"S121", L"400"},
                                                                      {L"S122", L"300"}}
                : std::vector<std::pair<std::wstring, std::wstring>>{{L"S401", L"1000"},
                                                                      {L"S120", L"50"}};
        const auto run = [kind, &records](kxcomn_test::RouteDrawingBuilder& parts, double y,
                                          Run& out, const wchar_t* symbolName) {
            out.left = parts.Piece(L"RT-01", {0, y, 0}, {950, y, 0}, kind, records);
            out.symbol = parts.PartAt(symbolName, {1000, y, 0}, {{950, y, 0}, {1050, y, 0}},
                                      kind, records);
            out.right = parts.Piece(L"RT-02", {1050, y, 0}, {2000, y, 0}, kind, records);
            // The run ends at an elbow on either side.
            out.ends[0] = parts.PartAt(L"RBL-01", {0, y, 0}, {{0, y, 0}}, kind);
            out.ends[1] = parts.PartAt(L"RBL-02", {2000, y, 0}, {{2000, y, 0}}, kind);
            out.group =
                parts.Group(L"*", {out.ends[0], out.left, out.symbol, out.right, out.ends[1]});
        };
        run(*planParts, 0, planRun, L"RBV-P01");
        run(*partsA, 1000, sectionRun, L"RBV-S01");
        const host::StringList extras{L"A"};
        for (auto [planSide, sectionSide] :
             {std::pair{planRun.symbol, sectionRun.symbol}, std::pair{planRun.left, sectionRun.left},
              std::pair{planRun.right, sectionRun.right}}) {
            ASSERT_EQ(KxceComn_SetPlane(planSide, sectionSide, nullptr, kPlaneLinkApp), 0);
            ASSERT_EQ(KxceComn_SetPlane(sectionSide, planSide, &extras, kPlaneLinkApp), 0);
        }
    }

    struct Run {
        host::ObjectId left, symbol, right, group;
        host::ObjectId ends[2];
    };

    host::ObjectId ValveAt(kxcomn_test::RouteDrawingBuilder& parts, Point3d at,
                           double halfLength) const
    {
        return parts.PartAt(L"RBV-V01", at,
                            {{at.x - halfLength, at.y, 0}, {at.x + halfLength, at.y, 0}},
                            routeKind, {{L"S401", L"1000"}, {L"S120", L"50"}});
    }

    // The route-symbol steps the palette runs first in the section, then the section placement.
    equipment::SectionPlacementResult PlaceOnSymbol(host::ObjectId sectionPart, bool replace)
    {
        const host::DocumentLock lock(*sectionA);
        equipment::RouteInsertionRequest symbolSteps;
        symbolSteps.located = sectionRun.symbol;
        symbolSteps.part = sectionPart;
        symbolSteps.locatedKind = equipment::kLocatedRouteSymbol;
        symbolSteps.partContact = !replace;
        symbolSteps.inSectionDrawing = true;
        sectionChanged = equipment::InsertPartIntoRoute(symbolSteps).changed;
        if (replace)
            EXPECT_TRUE(equipment::RestoreAsEmptyMarker(sectionRun.symbol));
        equipment::SectionPlacementRequest request;
        request.sectionPiece = sectionRun.symbol;
        request.locatedKind = replace ? equipment::kLocatedSectionSymbolReplaced
                                      : equipment::kLocatedSectionSymbolKept;
        request.sectionPart = sectionPart;
        request.viewCode = L"03";
        request.ductFitting = ductFitting;
        request.makePlanPart = [this](const equipment::PlanPartSpec& spec) {
            madeAt = spec.position;
            return ValveAt(*planParts, spec.position, 40);
        };
        return equipment::PlaceRoutePartOnSection(request);
    }

    host::ObjectId SectionValve(Point3d at, double halfLength, double rotationDeg = 0)
    {
        const host::DocumentLock lock(*sectionA);
        const host::ObjectId valve = ValveAt(*partsA, at, halfLength);
        if (rotationDeg != 0)
            if (auto reference = host::OpenForWrite<host::BlockReference>(valve))
                (void)reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        return valve;
    }

    static Point3d PositionOf(host::ObjectId id)
    {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        return reference ? reference->Position() : Point3d{};
    }

    Run planRun, sectionRun;
    int routeKind = kPipeKind;
    bool ductFitting = false;
    Point3d madeAt;
    host::ObjectIdList sectionChanged;  // the section pieces the symbol steps rebuilt
};

TEST_F(SectionSymbolPlacementTest, APartReplacingTheSectionSymbolReplacesThePlanSymbolToo)
{
    MakeCurrent(*sectionA);
    const host::ObjectId sectionValve = SectionValve({1000, 1000, 0}, 40);

    const equipment::SectionPlacementResult result = PlaceOnSymbol(sectionValve, true);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_LT(madeAt.DistanceTo({1000, 0, 0}), 1e-9) << "made where the plan symbol stood";
    EXPECT_TRUE(IsErased(planRun.symbol));
    ASSERT_EQ(result.planPieces.size(), 2u);
    bool left = false, right = false;
    for (const host::ObjectId piece : result.planPieces) {
        left = left || (EndsAt(piece, {0, 0, 0}) && EndsAt(piece, {960, 0, 0}));
        right = right || (EndsAt(piece, {1040, 0, 0}) && EndsAt(piece, {2000, 0, 0}));
    }
    EXPECT_TRUE(left && right) << "both plan pipes meet the plan part";
    EXPECT_TRUE(InGroup(result.planPart, planRun.group));
    EXPECT_TRUE(result.sectionPieces.empty()) << "the section was rebuilt by the symbol steps";
    ASSERT_EQ(sectionChanged.size(), 2u);
    EXPECT_TRUE(EndsAt(sectionChanged[0], {960, 1000, 0}) ||
                EndsAt(sectionChanged[1], {960, 1000, 0}));
    EXPECT_TRUE(IsErased(sectionRun.symbol)) << "the empty marker goes at the end";
    EXPECT_EQ(PlaneHandleOf(result.planPart), KxceComn_GetHandleStringById(sectionValve));
    EXPECT_EQ(PlaneHandleOf(sectionValve), KxceComn_GetHandleStringById(result.planPart));
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
}

// A duct damper replacing the section symbol: the plan ducts rebuilt to meet the plan damper
// are linked both ways with the section ducts their old pieces were linked with.
TEST_F(SectionSymbolPlacementTest, ADuctsRebuiltPlanPiecesAreLinkedWithTheSectionDuctsOfTheOldOnes)
{
    UseDucts();
    ductFitting = true;
    {
        const EditLocks locks(*this);
        ASSERT_EQ(DuctCore_SetEntityAttr(planRun.symbol, L"S401", L"1250"), 0);
        ASSERT_EQ(DuctCore_SetEntityAttr(planRun.symbol, L"SELD", L"30"), 0);
    }
    MakeCurrent(*sectionA);
    const host::ObjectId sectionDamper = SectionValve({1000, 1000, 0}, 40);
    {
        const host::DocumentLock lock(*sectionA);
        ASSERT_EQ(hostutil::WriteXDataStrings(sectionDamper, L"KX_DUCTPARA",
                                              {L"W1:400", L"VsNo:05"}),
                  hostutil::XDataWrite::Written);
    }

    const equipment::SectionPlacementResult result = PlaceOnSymbol(sectionDamper, true);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_TRUE(IsErased(planRun.symbol));
    ASSERT_EQ(result.planPieces.size(), 2u);
    ASSERT_EQ(sectionChanged.size(), 2u);
    const host::DocumentLock planLock(*plan);
    const host::DocumentLock sectionLock(*sectionA);
    for (const host::ObjectId piece : result.planPieces) {
        const bool left = EndsAt(piece, {0, 0, 0});
        // The section duct on the same side: the one rebuilt from the left or right section duct.
        const host::ObjectId partner =
            EndsAt(sectionChanged[0], {0, 1000, 0}) == left ? sectionChanged[0] : sectionChanged[1];
        EXPECT_TRUE(EndsAt(piece, left ? Point3d{960, 0, 0} : Point3d{1040, 0, 0}));
        EXPECT_EQ(PlaneHandleOf(piece), KxceComn_GetHandleStringById(partner));
        EXPECT_EQ(PlaneHandleOf(partner), KxceComn_GetHandleStringById(piece));
        const host::StringList record = Record(piece, kPlaneLinkApp);
        ASSERT_GE(record.size(), 2u);
        EXPECT_EQ(record[1], L"A");
    }
    EXPECT_TRUE(InGroup(result.planPart, planRun.group));
    // The plan damper: the section damper's parameters in its plan view and turn, the plan
    // symbol's level and elevation.
    EXPECT_EQ(Record(result.planPart, L"KX_DUCTPARA"),
              (host::StringList{L"W1:400", L"VsNo:03", L"複線角度:0"}));
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"1250");
    EXPECT_EQ(host::WtoF(Attribute(result.planPart, L"SELV")), 1280);
}

// The plan ducts rebuilt to meet the plan damper that replaced the plan symbol keep their size
// notes, once each and where they were written.
TEST_F(SectionSymbolPlacementTest, ThePlanDuctsRebuiltAtTheReplacedSymbolKeepTheirSizeNotes)
{
    UseDucts();
    ductFitting = true;
    std::vector<NoteOnPiece> leftNote, rightNote;
    {
        const EditLocks locks(*this);
        ASSERT_TRUE(host::FindOrAddLayer(plan->GetDatabase(), KXANNOSIZE_LAYER));
        leftNote = WriteSizeNote(planRun.left, 475);
        rightNote = WriteSizeNote(planRun.right, 1525);
    }
    ASSERT_EQ(leftNote.size(), 3u);
    ASSERT_EQ(rightNote.size(), 3u);
    MakeCurrent(*sectionA);
    const host::ObjectId sectionDamper = SectionValve({1000, 1000, 0}, 40);

    const equipment::SectionPlacementResult result = PlaceOnSymbol(sectionDamper, true);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.planPieces.size(), 2u);
    const host::DocumentLock planLock(*plan);
    {
        SCOPED_TRACE("the piece before the damper");
        ExpectNoteKeptOnceOn(result.planPieces, {0, 0, 0}, leftNote);
    }
    {
        SCOPED_TRACE("the piece after the damper");
        ExpectNoteKeptOnceOn(result.planPieces, {2000, 0, 0}, rightNote);
    }
}

TEST_F(SectionSymbolPlacementTest, APartKeptBesideTheSectionSymbolJoinsThePlanRouteAtItsSectionX)
{
    MakeCurrent(*sectionA);
    // The valve meets the symbol's second end (1050) and stands at section x 1100.
    const host::ObjectId sectionValve = SectionValve({1100, 1000, 0}, 50);

    const equipment::SectionPlacementResult result = PlaceOnSymbol(sectionValve, false);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    EXPECT_LT(madeAt.DistanceTo({950, 0, 0}), 1e-9) << "made at the symbol's first point";
    EXPECT_LT(PositionOf(result.planPart).DistanceTo({1100, 0, 0}), 1e-9)
        << "moved to the symbol's second point, its x the section x";
    EXPECT_FALSE(IsErased(planRun.symbol));
    EXPECT_FALSE(IsErased(planRun.left));
    EXPECT_FALSE(IsErased(planRun.right));
    EXPECT_TRUE(result.planPieces.empty());
    EXPECT_TRUE(InGroup(result.planPart, planRun.group));
    EXPECT_FALSE(IsErased(sectionRun.symbol)) << "a kept symbol stays";
    EXPECT_EQ(PlaneHandleOf(sectionValve), KxceComn_GetHandleStringById(result.planPart));
}

// The plan symbol's slope angle goes to a plan part that lies along the section symbol (turned
// 0 or 180), not to one across it.
TEST_F(SectionSymbolPlacementTest, OnlyAPartAlongTheSymbolTakesThePlanSymbolsSlopeAngle)
{
    const struct {
        double rotationDeg;
        bool parallel;
    } cases[] = {{0, true}, {180, true}, {90, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotationDeg);
        {
            const EditLocks locks(*this);
            ASSERT_EQ(DuctCore_SetEntityAttr(planRun.symbol, L"$3SA", L"2.5"), 0);
        }
        MakeCurrent(*sectionA);
        const host::ObjectId sectionValve = SectionValve({1100, 1000, 0}, 50, c.rotationDeg);

        const equipment::SectionPlacementResult result = PlaceOnSymbol(sectionValve, false);

        ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
        EXPECT_EQ(result.parallel, c.parallel);
        const host::DocumentLock lock(*plan);
        EXPECT_EQ(Attribute(result.planPart, L"$3SA"), c.parallel ? L"2.5" : L"");
        MakeCurrent(*plan);
    }
}

// Every reference in the drawing's model space.
std::size_t ReferencesIn(host::Database& db)
{
    std::size_t count = 0;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            ++count;
    return count;
}

// The palette's point on a section valve symbol, the plan part having no drawing for its view:
// with parts drawn on sections the placement is made in the plan too (so the missing view is
// reported and the placement undone to its mark, the symbol back); without the option the
// symbol is replaced in the section only.
TEST_F(SectionSymbolPlacementTest, ThePalettesPointOnASectionSymbolGoesToThePlanOnlyWithTheOption)
{
    for (const bool drawOnSections : {true, false}) {
        SCOPED_TRACE(drawOnSections);
        UseOptions(drawOnSections ? "PARTSDRAW_SECTION=ON" : "PARTSDRAW_SECTION=OFF");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        MakeCurrent(*sectionA);
        const host::DocumentLock lock(*sectionA);
        const host::ObjectId sample = ValveAt(*partsA, {5000, 5000, 0}, 40);
        host::ObjectId valveBlock;
        if (auto reference = host::OpenForRead<host::BlockReference>(sample))
            valveBlock = reference->BlockRecordId();
        ASSERT_FALSE(valveBlock.IsNull());
        const std::size_t partsBefore = ReferencesIn(sectionA->GetDatabase());

        CKikiDlg palette(KikiPartRecord{}, nullptr, 1, 0);
        ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
        palette.m_partRecord.drawing = L"no-such-folder/RBV-01.dxf";
        CDrag drag;
        ASSERT_EQ(drag.Append(new host::BlockReference(Point3d{1000, 1000, 0}, valveBlock)), 1);
        palette.m_drag = &drag;
        palette.m_contactKind = equipment::kLocatedRouteSymbol;
        dragdata data;
        data.point = {1000, 1000, 0};
        data.locate.ids = {sectionRun.symbol};
        host::Transcript::Get().Clear();

        (void)palette.OnDragAccept(data);

        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (drawOnSections) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes.front().text.rfind(L"視方向:", 0), 0u);
            EXPECT_FALSE(IsErased(sectionRun.symbol)) << "undone back to the mark";
            EXPECT_EQ(ReferencesIn(sectionA->GetDatabase()), partsBefore);
            EXPECT_TRUE(palette.m_handlers.placedParts.empty());
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(IsErased(sectionRun.symbol)) << "replaced in the section";
            EXPECT_EQ(palette.m_handlers.placedParts.size(), 1u);
        }
        EXPECT_FALSE(IsErased(planRun.symbol));
        EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
        EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
    }
    KxComn_SetIniFile(L"");
}

}  // namespace
}  // namespace tarvo::testing
