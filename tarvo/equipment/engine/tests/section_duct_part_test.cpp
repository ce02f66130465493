// A duct fitting placed from the palette on a duct shown in a section drawing: the plan part is
// the parts dialog's fitting drawn in the plan view the section-route table gives, or, at a slant
// the table has no view for, in the view of the side it faces; the plan duct is cut at it.
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/linked_drawings_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/piece/detail/piece_drawing_steps.h"
#include "tarvo/duct/piece/detail/piece_rebuild_common.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/stand_symbol_support.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/equipment/engine/tests/placement_test_parts.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_fitting_code_block.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/equipment/engine/section_placement.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"
#include "kxcomn/data/attribute_data.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The model-space references of the drawing whose part name begins with the prefix.
host::ObjectIdList PartsNamed(host::Database& db, const wchar_t* prefix)
{
    host::ObjectIdList found;
    auto model = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id) &&
            duct::PartNameOf(id).starts_with(prefix))
            found.push_back(id);
    return found;
}

class SectionDuctPartTest : public LinkedDrawingsTest {
protected:
    void SetUp() override
    {
        LinkedDrawingsTest::SetUp();
        // A 400 x 300 damper 600 long, as the duct fitting parts dialog leaves it.
        duct::ResetDuctPartState();
        duct::DuctPartState& state = duct::PartState();
        state.programCode = L"LMDP001";
        state.representationType = 1;
        state.sizeTable = {{L"", L"P001", L"ダンパー"}, {L"W1", L"400", L"1"},
                           {L"H1", L"300", L"1"},       {L"W2", L"400", L"0"},
                           {L"H2", L"300", L"0"},       {L"L", L"600", L"1"},
                           {L"F1", L"40", L"0"},        {L"F2", L"50", L"0"}};
        const EditLocks locks(*this);
        const std::vector<std::pair<std::wstring, std::wstring>> records{
            {L"S401", L"1000"}, {L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}};
        planDuct = planParts->Piece(L"RT-P01", {0, 0, 0}, {3000, 0, 0}, kDuctKind, records);
        planGroup = planParts->Group(L"*", {planDuct});
        sectionDuct = partsA->Piece(L"RT-S01", {0, 1000, 0}, {3000, 1000, 0}, kDuctKind, records);
        (void)partsA->Group(L"*", {sectionDuct});
        const host::StringList extras{L"A"};
        ASSERT_EQ(KxceComn_SetPlane(planDuct, sectionDuct, nullptr, kPlaneLinkApp), 0);
        ASSERT_EQ(KxceComn_SetPlane(sectionDuct, planDuct, &extras, kPlaneLinkApp), 0);
    }
    void TearDown() override
    {
        duct::ResetDuctPartState();
        LinkedDrawingsTest::TearDown();
    }
    host::ObjectId planDuct, planGroup, sectionDuct;
};

TEST_F(SectionDuctPartTest, ADamperAtASlantIsDrawnInThePlanInTheViewOfTheSideItFaces)
{
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    MakeCurrent(*sectionA);
    const host::DocumentLock lock(*sectionA);
    CKikiDlg palette(KikiPartRecord{}, nullptr, 6, 0);
    ASSERT_TRUE(palette.CreateModeless(&host::MainFrame()));
    std::unique_ptr<host::Entity> preview;
    ASSERT_EQ(KikiDlg_MakeFittingCodeBlock(palette, preview), 0);
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    (void)reference->SetPosition({1500, 1000, 0});
    CDrag drag;
    ASSERT_EQ(drag.Append(preview.release()), 1);
    palette.m_drag = &drag;
    palette.m_contactKind = 4;
    palette.m_angle = 30;  // no table answer at 30 degrees: view type 1 faces "06", plan angle 180
    palette.m_view = 1;
    dragdata data;
    data.point = {1500, 1000, 0};
    data.locate.ids = {sectionDuct};
    host::Transcript::Get().Clear();

    (void)palette.OnDragAccept(data);

    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(duct::PartState().representationType, 1) << "the dialog's view is put back";
    EXPECT_EQ(host::DocumentManager::Get().Current(), sectionA);
    EXPECT_EQ(plan->CurrentLock(), host::LockMode::NotLocked);
    const host::DocumentLock planLock(*plan);
    const host::ObjectIdList planParts = PartsNamed(plan->GetDatabase(), L"RB");
    ASSERT_EQ(planParts.size(), 1u) << "the damper drawn in the plan";
    const host::ObjectId planDamper = planParts.front();
    if (auto made = host::OpenForRead<host::BlockReference>(planDamper)) {
        EXPECT_NEAR(made->RotationRad() * 180 / std::numbers::pi, 180, 1e-9);
        EXPECT_LT(made->Position().DistanceTo({1500, 0, 0}), 1e-6);
    }
    EXPECT_TRUE(IsErased(planDuct)) << "the plan duct is cut at the damper";
    EXPECT_TRUE(InGroup(planDamper, planGroup));
    // The section duct was cut at the damper's ends.
    const host::ObjectIdList sectionPieces = PartsNamed(sectionA->GetDatabase(), L"RT");
    ASSERT_EQ(sectionPieces.size(), 2u);
    for (const host::ObjectId piece : sectionPieces)
        EXPECT_TRUE(EndsAt(piece, {1200, 1000, 0}) || EndsAt(piece, {1800, 1000, 0}));
    EXPECT_EQ(duct::DuctEngine().route.SectionStart, 0) << "the duct rebuild's section mode back";
    EXPECT_EQ(duct::DuctEngine().route.SectionFlip, 0);
    palette.m_drag = nullptr;
    (void)palette.DestroyWindow();
    KxComn_SetIniFile(L"");
}

// The distance between the two side lines of a double-line duct piece.
double DrawnDuctWidth(host::ObjectId piece)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return -1.0;
    duct::PieceMarkers markers;
    {
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block || !duct::FindPieceMarkers(*block, markers))
            return -1.0;
    }
    auto first = host::OpenForRead<host::Line>(markers.lines[0]);
    auto second = host::OpenForRead<host::Line>(markers.lines[1]);
    if (!first || !second)
        return -1.0;
    const host::Vector3d along = (first->End() - first->Start()).Normal();
    const host::Vector3d across = second->Start() - first->Start();
    return std::abs(along.x * across.y - along.y * across.x);
}

// A section duct 500 wide and 300 high drawn in double lines from a to b with its parameters,
// standing for the builder's, a damper placed on its middle from the palette: the pieces the
// duct is cut into.
class DoubleLineSectionDuctTest : public SectionDuctPartTest {
protected:
    host::ObjectIdList PlaceDamperOn(Point3d a, Point3d b, const host::StringList& para)
    {
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        MakeCurrent(*sectionA);
        host::ObjectId doubleDuct;
        {
            const EditLocks locks(*this);
            std::unique_ptr<host::BlockReference> reference;
            EXPECT_EQ(DuctCore_CreatePieceBlock(reference), 0);
            if (!reference)
                return {};
            duct::DuctPieceRequest request;
            request.start = request.centreA = a;
            request.end = request.centreB = b;
            request.planWidth = 500;
            EXPECT_EQ(duct::DrawDuctPiece(*reference, request), 0);
            doubleDuct = duct::preview::AddSymbolToModelSpace(std::move(reference));
            EXPECT_EQ(hostutil::WriteXDataStrings(doubleDuct, L"KX_LINK", {L"2|P|0|", L"link"}),
                      hostutil::XDataWrite::Written);
            EXPECT_EQ(hostutil::WriteXDataStrings(
                          doubleDuct, kxcomn::kAttributeApp,
                          {L"4|RT-S02|1|", L"S401|1000|1|0|99|1|", L"S016|KAKU|1|0|99|1|",
                           L"S121|500|1|0|99|1|", L"S122|300|1|0|99|1|"}),
                      hostutil::XDataWrite::Written);
            EXPECT_EQ(hostutil::WriteXDataStrings(doubleDuct, L"KX_DUCTPARA", para),
                      hostutil::XDataWrite::Written);
            (void)partsA->Group(L"*", {doubleDuct});
            if (auto old = host::OpenForWrite<host::Entity>(sectionDuct))
                (void)old->Erase();
            const host::StringList extras{L"A"};
            EXPECT_EQ(KxceComn_SetPlane(doubleDuct, planDuct, &extras, kPlaneLinkApp), 0);
            EXPECT_EQ(KxceComn_SetPlane(planDuct, doubleDuct, nullptr, kPlaneLinkApp), 0);
        }
        const host::DocumentLock lock(*sectionA);
        CKikiDlg palette(KikiPartRecord{}, nullptr, 6, 0);
        EXPECT_TRUE(palette.CreateModeless(&host::MainFrame()));
        std::unique_ptr<host::Entity> preview;
        EXPECT_EQ(KikiDlg_MakeFittingCodeBlock(palette, preview), 0);
        auto* damper = host::Cast<host::BlockReference>(preview.get());
        if (damper == nullptr)
            return {};
        const Point3d middle{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
        const double angle = std::atan2(b.y - a.y, b.x - a.x);
        (void)damper->SetPosition(middle);
        (void)damper->SetRotationRad(angle);
        CDrag drag;
        EXPECT_EQ(drag.Append(preview.release()), 1);
        palette.m_drag = &drag;
        palette.m_contactKind = 4;
        palette.m_angle = angle * 180 / std::numbers::pi;
        palette.m_view = 3;
        dragdata data;
        data.point = middle;
        data.locate.ids = {doubleDuct};

        (void)palette.OnDragAccept(data);

        palette.m_drag = nullptr;
        (void)palette.DestroyWindow();
        KxComn_SetIniFile(L"");
        EXPECT_TRUE(IsErased(doubleDuct)) << "the section duct is cut at the damper";
        EXPECT_EQ(duct::DuctEngine().route.SectionStart, 0);
        EXPECT_EQ(duct::DuctEngine().route.SectionFlip, 0);
        return PartsNamed(sectionA->GetDatabase(), L"RT");
    }
};

// A level section duct seen from the side is drawn with its height (300) across.
TEST_F(DoubleLineSectionDuctTest, ALevelOneIsCutIntoPiecesDrawnWithItsHeightAcross)
{
    const host::ObjectIdList pieces = PlaceDamperOn({0, 1000, 0}, {3000, 1000, 0}, {L"材質:0"});
    ASSERT_EQ(pieces.size(), 2u);
    for (const host::ObjectId piece : pieces) {
        EXPECT_TRUE(duct::IsDoubleLinePiece(piece));
        EXPECT_NEAR(DrawnDuctWidth(piece), 300, 1e-6);
        EXPECT_TRUE(EndsAt(piece, {1200, 1000, 0}) || EndsAt(piece, {1800, 1000, 0}));
    }
}

// An upright section duct on plane A placed alone at a double-line angle of 0 has its width and
// height exchanged in the side view: its pieces are drawn with the width (500) across.
TEST_F(DoubleLineSectionDuctTest, AnUprightOneOnPlaneAPlacedAloneIsCutIntoPiecesDrawnWithItsWidth)
{
    const host::ObjectIdList pieces = PlaceDamperOn(
        {500, 0, 0}, {500, 3000, 0}, {L"材質:0", L"複線角度:0", L"単独配置:1"});
    ASSERT_EQ(pieces.size(), 2u);
    for (const host::ObjectId piece : pieces) {
        EXPECT_TRUE(duct::IsDoubleLinePiece(piece));
        EXPECT_NEAR(DrawnDuctWidth(piece), 500, 1e-6);
        EXPECT_TRUE(EndsAt(piece, {500, 1200, 0}) || EndsAt(piece, {500, 1800, 0}));
    }
}

// A damper placed on a level section duct: the plan damper takes the palette's categories with the
// plan duct's link fields 4 to 9, the plan duct's level, its view and turn as parameters; the two
// plan ducts take the section duct's end heights (no parts at its ends: 1000 less half of 300).
TEST_F(SectionDuctPartTest, ThePlanDamperTakesThePlanDuctsLinkAndLevelAndThePlanDuctsTheEndHeights)
{
    {
        const EditLocks locks(*this);
        ASSERT_EQ(hostutil::WriteXDataStrings(planDuct, L"KX_LINK",
                                              {L"2|角ダクト|一般|x|f4|f5|f6|f7|f8|f9|0|"}),
                  hostutil::XDataWrite::Written);
        ASSERT_EQ(DuctCore_SetEntityAttr(planDuct, L"S401", L"1100"), 0);
    }
    MakeCurrent(*sectionA);
    const host::DocumentLock lock(*sectionA);
    const host::ObjectId sectionDamper = partsA->PartAt(
        L"RBD-01", {1500, 1000, 0}, {{1200, 1000, 0}, {1800, 1000, 0}}, kDuctKind,
        {{L"S401", L"1000"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(sectionDamper, L"KX_DUCTPARA", {L"W1:400", L"H1:300"}),
              hostutil::XDataWrite::Written);
    equipment::SectionPlacementRequest request;
    request.sectionPiece = sectionDuct;
    request.sectionPart = sectionDamper;
    request.viewCode = L"03";
    request.planAngleDeg = 90;
    request.categories = {L"給気", L"角", L"一般"};
    request.viewType = 3;
    request.makePlanPart = [this](const equipment::PlanPartSpec& spec) {
        return planParts->PartAt(L"RBD-02", spec.position,
                                 {{spec.position.x - 300, 0, 0}, {spec.position.x + 300, 0, 0}},
                                 kDuctKind, {{L"S401", L"0"}});
    };

    const equipment::SectionPlacementResult result = equipment::PlaceRoutePartOnSection(request);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.planPieces.size(), 2u);
    const host::DocumentLock planLock(*plan);
    EXPECT_EQ(Record(result.planPart, L"KX_LINK"),
              (host::StringList{L"2|給気|角|一般|f4|f5|f6|f7|f8|f9|0|"}));
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"1100");
    EXPECT_EQ(Record(result.planPart, L"KX_DUCTPARA"),
              (host::StringList{L"W1:400", L"H1:300", L"VsNo:03", L"複線角度:90.000000"}));
    EXPECT_TRUE(InGroup(result.planPart, planGroup));
    for (const host::ObjectId piece : result.planPieces)
        EXPECT_EQ(Attribute(piece, L"S401"), L"850");
}

// On a sloped plan duct the plan damper sits at its section height less half its height (view
// type 5: 1000 - 300 / 2), with the duct's slope, the elevation moved by as much and its length
// along the slope; the plan ducts take the means of the end heights (an elbow at 1250 on the
// left, 1000 - 150 on the right) and the damper's.
TEST_F(SectionDuctPartTest, OnASlopedPlanDuctThePlanDamperSitsAtItsSectionHeightLessHalfItsSize)
{
    {
        const EditLocks locks(*this);
        ASSERT_EQ(DuctCore_SetEntityAttr(planDuct, L"S401", L"1100"), 0);
        ASSERT_EQ(DuctCore_SetEntityAttr(planDuct, L"S402", L"0.02"), 0);
        ASSERT_EQ(DuctCore_SetEntityAttr(planDuct, L"SELV", L"1130"), 0);
        const host::ObjectId elbow = partsA->PartAt(L"RBL-01", {0, 1000, 0}, {{0, 1000, 0}},
                                                    kDuctKind, {{L"S401", L"1250"}});
        std::wstring name;
        ASSERT_EQ(RootComn_AddGroupMember(RuleComn_getGroupID(sectionDuct, kDuctKind), elbow,
                                          name),
                  0);
    }
    MakeCurrent(*sectionA);
    const host::DocumentLock lock(*sectionA);
    const host::ObjectId sectionDamper = partsA->PartAt(
        L"RBD-01", {1500, 1000, 0}, {{1200, 1000, 0}, {1800, 1000, 0}}, kDuctKind,
        {{L"S401", L"1000"}});
    ASSERT_EQ(hostutil::WriteXDataStrings(sectionDamper, L"KX_DUCTPARA",
                                          {L"W1:400", L"H1:300", L"L2:600"}),
              hostutil::XDataWrite::Written);
    equipment::SectionPlacementRequest request;
    request.sectionPiece = sectionDuct;
    request.sectionPart = sectionDamper;
    request.viewCode = L"03";
    request.viewType = 5;
    request.makePlanPart = [this](const equipment::PlanPartSpec& spec) {
        return planParts->PartAt(L"RBD-02", spec.position,
                                 {{spec.position.x - 300, 0, 0}, {spec.position.x + 300, 0, 0}},
                                 kDuctKind, {{L"S401", L"0"}});
    };

    const equipment::SectionPlacementResult result = equipment::PlaceRoutePartOnSection(request);

    ASSERT_EQ(result.outcome, equipment::SectionPlacementOutcome::Placed);
    ASSERT_EQ(result.planPieces.size(), 2u);
    const host::DocumentLock planLock(*plan);
    EXPECT_EQ(Attribute(result.planPart, L"S401"), L"850");
    EXPECT_EQ(Attribute(result.planPart, L"S402"), L"0.02");
    EXPECT_EQ(Attribute(result.planPart, L"SELV"), L"880");
    EXPECT_EQ(Attribute(result.planPart, L"L304"), L"600");
    EXPECT_EQ(Record(result.planPart, L"KX_DUCTPARA"),
              (host::StringList{L"W1:400", L"H1:300", L"L2:600", L"VsNo:03",
                                L"複線角度:0.000000", L"LS:600", L"AS:0.000000", L"RV:0",
                                L"SVsNo:5"}));
    EXPECT_EQ(Attribute(result.planPieces[0], L"S401"), L"1050");
    EXPECT_EQ(Attribute(result.planPieces[1], L"S401"), L"850");
}

}  // namespace
}  // namespace tarvo::testing
