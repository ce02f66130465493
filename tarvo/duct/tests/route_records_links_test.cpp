// The hand-overs of single route objects: the even connection of a route's last pair, a piece
// handed to the route opening with its visible size, the erase of an object's linked
// counterpart and the move of a block reference.
#include "tarvo/duct/piece/route_piece_links.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// What the registered even connection was given.
struct EvenConnectCall {
    host::ObjectId equipment;
    host::ObjectId piece;
    int mode = 0;
    double pitch = 0.0;
    int flag = 0;
};
std::vector<EvenConnectCall>& EvenConnectCalls()
{
    static std::vector<EvenConnectCall> calls;
    return calls;
}
bool RecordEvenConnect(host::ObjectId equipment, host::ObjectId piece, int mode, double pitch,
                       int flag)
{
    EvenConnectCalls().push_back({equipment, piece, mode, pitch, flag});
    return true;
}

// What the registered route opening was given.
struct SplitCall {
    host::ObjectId piece;
    host::ObjectId part;
    const SecPlanRecord* record = nullptr;
    int mode = 0;
    int flag = -1;
    double size = 0.0;
};
std::vector<SplitCall>& SplitCalls()
{
    static std::vector<SplitCall> calls;
    return calls;
}
int RecordSplit(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& ids,
                const SecPlanRecord* record, int mode, int flag, double size)
{
    SplitCalls().push_back({piece, part, record, mode, flag, size});
    ids.push_back(piece);
    return 7;
}

using Attrs = std::vector<std::pair<std::wstring, std::wstring>>;

class RouteRecordsLinksTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        DuctPaletteTest::SetUp();
        EvenConnectCalls().clear();
        SplitCalls().clear();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        builder = std::make_unique<kxcomn_test::RouteDrawingBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        builder.reset();
        CSecCtrl::Clear();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }

    host::Document* doc = nullptr;
    std::unique_ptr<kxcomn_test::RouteDrawingBuilder> builder;
};

TEST_F(RouteRecordsLinksTest, ThePitchComesFromTheRatioText)
{
    struct Case {
        const wchar_t* text;
        bool ormund;
        double pitch;
        int resetIndex;
    };
    const Case cases[] = {
        {L"均等", false, 0.0, -1},      {L"1:2:1", false, -1.0, -1}, {L"150", false, 150.0, -1},
        {L"12.5", true, 12.5, -1},      {L"0", false, 0.0, 0},       {L"0", true, -1.0, 1},
        {L"-20", false, 0.0, 0},        {L"abc", true, -1.0, 1},     {L"", false, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text) + (c.ormund ? " Ormund" : ""));
        int reset = 99;
        EXPECT_DOUBLE_EQ(duct::EvenConnectPitch(c.text, c.ormund, reset), c.pitch);
        EXPECT_EQ(reset, c.resetIndex);
    }
}

TEST_F(RouteRecordsLinksTest, TheLastPairOfEquipmentAndAPieceIsEvenlyConnected)
{
    duct::SetEvenConnectRoutine(&RecordEvenConnect);
    const host::ObjectId equipment = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId other = builder->Piece(L"RT-002", {1000, 0, 0}, {2000, 0, 0}, 2);
    Fill(ids::kEqualWidthList, {L"均等", L"1:2:1"});
    (void)Control(ids::kEqualConnectCheck).SetText(L"均等接続");
    struct Case {
        const char* what;
        host::ObjectIdList objects;
        bool checked;
        const wchar_t* ratio;
        bool ormund;
        bool called;
        double pitch;
        int chosenAfter;  // the ratio list's choice after the call
    };
    const Case cases[] = {
        {"equipment then piece, 1:2:1", {equipment, piece}, true, L"1:2:1", false, true, -1.0, -1},
        {"piece then equipment, equal", {piece, equipment}, true, L"均等", false, true, 0.0, -1},
        {"a spacing", {equipment, piece}, true, L"300", false, true, 300.0, -1},
        {"0 for the Ormund customer", {equipment, piece}, true, L"0", true, true, -1.0, 1},
        {"0 for any other customer", {equipment, piece}, true, L"0", false, true, 0.0, 0},
        {"switch not checked", {equipment, piece}, false, L"1:2:1", false, false, 0.0, -1},
        {"two pieces", {piece, other}, true, L"1:2:1", false, false, 0.0, -1},
        {"three objects", {equipment, piece, other}, true, L"1:2:1", false, false, 0.0, -1},
        {"one object", {equipment}, true, L"1:2:1", false, false, 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EvenConnectCalls().clear();
        Choose(ids::kEqualWidthList, -1);
        SetText(ids::kEqualWidthList, c.ratio);
        SetChecked(ids::kEqualConnectCheck, c.checked);
        Settings().ormundCustomer = c.ormund;

        DuctCore_EvenConnectLastPair(nullptr, c.objects, &Palette());

        ASSERT_EQ(EvenConnectCalls().size(), c.called ? 1u : 0u);
        EXPECT_EQ(Chosen(ids::kEqualWidthList), c.chosenAfter);
        if (!c.called)
            continue;
        const EvenConnectCall& call = EvenConnectCalls().front();
        EXPECT_EQ(call.equipment, equipment);
        EXPECT_EQ(call.piece, piece);
        EXPECT_EQ(call.mode, 0);
        EXPECT_DOUBLE_EQ(call.pitch, c.pitch);
        EXPECT_EQ(call.flag, 0);
    }
}

TEST_F(RouteRecordsLinksTest, WithoutAnEvenConnectionEngineNothingIsConnected)
{
    const host::ObjectId equipment = builder->PartAt(L"KK-001", {0, 0, 0}, {{0, 0, 0}}, 0);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    EXPECT_FALSE(DuctCore_EvenConnect(equipment, piece, 0, -1.0, 0));
    duct::SetEvenConnectRoutine(&RecordEvenConnect);
    EXPECT_TRUE(DuctCore_EvenConnect(equipment, piece, 1, 25.0, 0));
    ASSERT_EQ(EvenConnectCalls().size(), 1u);
    EXPECT_DOUBLE_EQ(EvenConnectCalls().front().pitch, 25.0);
    EXPECT_EQ(EvenConnectCalls().front().mode, 1);
    duct::ResetRouteEngineHandovers();
    EXPECT_FALSE(DuctCore_EvenConnect(equipment, piece, 0, -1.0, 0)) << "the reset takes it back";
    EXPECT_EQ(EvenConnectCalls().size(), 1u);
}

TEST_F(RouteRecordsLinksTest, APieceIsHandedOverWithTheSizeSeenAcrossItsRun)
{
    duct::SetSplitRouteRoutine(&RecordSplit);
    const host::ObjectId part = builder->PartAt(L"RBT-001", {0, 500, 0}, {{0, 500, 0}}, 2);
    const Attrs rectangular{{L"S016", L"KAKU"}, {L"S120", L"250"}, {L"S121", L"400"},
                            {L"S122", L"300"}};
    struct Case {
        const char* what;
        Attrs attributes;
        host::Point3d end;            // from the origin
        std::optional<host::StringList> plane;  // the KX_PLANE record
        double size;
    };
    const Case cases[] = {
        {"round: its diameter", {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S122", L"300"}},
         {0, 1000, 0}, host::StringList{L"1A", L"B"}, 250.0},
        {"shape from S041", {{L"S041", L"KAKU"}, {L"S120", L"250"}, {L"S122", L"300"}},
         {1000, 0, 0}, std::nullopt, 300.0},
        {"rectangular along x: its height", rectangular, {1000, 0, 0},
         host::StringList{L"1A", L"B"}, 300.0},
        {"rectangular at 90, side B: its width", rectangular, {0, 1000, 0},
         host::StringList{L"1A", L"B"}, 400.0},
        {"rectangular at 270, side D: its width", rectangular, {0, -1000, 0},
         host::StringList{L"1A", L"D"}, 400.0},
        {"rectangular at 90, side C: its height", rectangular, {0, 1000, 0},
         host::StringList{L"1A", L"C"}, 300.0},
        {"rectangular at 90, side A: its height", rectangular, {0, 1000, 0},
         host::StringList{L"1A", L"A"}, 300.0},
        {"rectangular at 90 without a side: its width", rectangular, {0, 1000, 0},
         host::StringList{L"1A"}, 400.0},
        {"rectangular nearly at 90 rounds to it", rectangular, {2, 1000, 0},
         host::StringList{L"1A", L"B"}, 400.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SplitCalls().clear();
        const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, c.end, 2, c.attributes);
        if (c.plane) {
            ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE", *c.plane),
                      hostutil::XDataWrite::Written);
        }
        host::ObjectIdList ids;
        const SecPlanRecord section{};
        const SecPlanRecord* record = &section;
        EXPECT_EQ(DuctCore_SplitPieceForPart(5, piece, part, ids, record, 3), 0);
        ASSERT_EQ(SplitCalls().size(), 1u);
        const SplitCall& call = SplitCalls().front();
        EXPECT_EQ(call.piece, piece);
        EXPECT_EQ(call.part, part);
        EXPECT_EQ(call.record, record);
        EXPECT_EQ(call.mode, 3);
        EXPECT_EQ(call.flag, 0);
        EXPECT_DOUBLE_EQ(call.size, c.size);
        EXPECT_EQ(ids, host::ObjectIdList{piece}) << "the id list is the opening's to fill";
    }
}

TEST_F(RouteRecordsLinksTest, WithoutARouteOpeningTheHandOverChangesNothing)
{
    const host::ObjectId part = builder->PartAt(L"RBT-001", {0, 500, 0}, {{0, 500, 0}}, 2);
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    host::ObjectIdList ids;
    EXPECT_EQ(SplitRouteAroundPart(piece, part, ids, nullptr, 0, 0, 300.0), -1);
    EXPECT_EQ(DuctCore_SplitPieceForPart(0, piece, part, ids, nullptr, 0), 0);
    EXPECT_TRUE(ids.empty());
}

TEST_F(RouteRecordsLinksTest, TheLinkedCounterpartIsErasedOnlyWithALinkedDocument)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId counterpart = builder->Piece(L"RT-002", {0, 500, 0}, {1000, 500, 0}, 2);
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_PLANE",
                                          {counterpart.GetHandle().ToText(), L"A"}),
              hostutil::XDataWrite::Written);
    auto alive = [](host::ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); };

    EXPECT_EQ(DuctCore_EraseLinkedPlanObject(piece), -1);
    EXPECT_TRUE(alive(counterpart)) << "no linked document: nothing erased";

    host::Document* section = *host::DocumentManager::Get().New();
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    CSecCtrl::RegisterPlan({doc, {L"A"}, {section}});
    EXPECT_EQ(DuctCore_EraseLinkedPlanObject(piece), -1);
    EXPECT_FALSE(alive(counterpart)) << "the object the link names in the current document";
    EXPECT_TRUE(alive(piece));
    EXPECT_EQ(DuctCore_EraseLinkedPlanObject(counterpart), -1) << "an erased object: nothing";
}

TEST_F(RouteRecordsLinksTest, OnlyABlockReferenceIsMoved)
{
    const host::ObjectId piece = builder->Piece(L"RT-001", {100, 200, 0}, {1100, 200, 0}, 2);
    const host::Point3d before = host::OpenForRead<host::BlockReference>(piece)->Position();
    EXPECT_EQ(DuctCore_MoveBlockReference(piece, {30, -40, 5}), 0);
    const host::Point3d after = host::OpenForRead<host::BlockReference>(piece)->Position();
    EXPECT_NEAR(after.x - before.x, 30.0, 1e-9);
    EXPECT_NEAR(after.y - before.y, -40.0, 1e-9);
    EXPECT_NEAR(after.z - before.z, 5.0, 1e-9);

    host::ObjectId line;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                 host::Point3d(10, 0, 0)));
    }
    EXPECT_EQ(DuctCore_MoveBlockReference(line, {30, 0, 0}), -1);
    EXPECT_DOUBLE_EQ(host::OpenForRead<host::Line>(line)->StartPoint().value().x, 0.0) << "left alone";
    EXPECT_EQ(DuctCore_MoveBlockReference(host::ObjectId(), {1, 0, 0}), -1);
}

}  // namespace
}  // namespace tarvo::testing
