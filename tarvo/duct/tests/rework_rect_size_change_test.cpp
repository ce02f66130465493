// The rectangular size change of a drawn piece: the fittings at its ends regenerated and the
// pieces around them refitted, the sizes written, the change list in both modes, a piece without
// fittings redrawn alone, one 3D refresh, the bus-duct flag given back, and the changed drawing
// saved, audited and pictured before and after.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/layer_names.h"
#include "rework_piece_fixture.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/section/size_anno_text.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/app/tests/leader_anno_fixture.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/rework/rect_size_change.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/standin/pending_calls.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/geom/point_vector.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;
using host::Point3d;

// How far a regeneration for the larger size moves each of a fitting's connection points away
// from its insertion point (a wider elbow has longer arms).
constexpr double kArmGrowth = 50.0;

// The bus-duct flag the engine held while the last fitting was regenerated.
int& BusDuctSeenByRegen()
{
    static int seen = -1;
    return seen;
}

// Stands in for the fitting generator: every connection mark of the block moves kArmGrowth
// farther from the block's origin, as the arms of the regenerated fitting would.
int GrowArms(host::ObjectId fitting, double /*scale*/, const host::StringList& /*para*/)
{
    BusDuctSeenByRegen() = duct::DuctEngine().attrDefaults.busDuct;
    host::ObjectId blockId;
    {
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        if (!reference)
            return -1;
        blockId = reference->BlockRecordId();
    }
    auto block = host::OpenForRead<host::BlockRecord>(blockId);
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForWrite<host::PointEntity>(id);
        if (!mark || !host::EqualCaseless(mark->Layer(), KXCONECT_LAYER))
            continue;
        const Point3d at = mark->Position();
        const double length = at.DistanceTo(Point3d());
        if (length < 0.05)
            continue;
        const double grow = (length + kArmGrowth) / length;
        (void)mark->SetPosition(Point3d(at.x * grow, at.y * grow, at.z * grow));
    }
    return 0;
}

// An elbow whose first leg lies along the x axis (angle 0).
host::StringList ElbowPara()
{
    return {L"角ｴﾙﾎﾞｰ", L"単線倍率:1", L"複線PG:LJD120", L"VsNo:1",        L"複線角度:0", L"W1:400",
            L"H1:300",  L"W2:400",     L"H2:300",        L"R2:200.000000", L"Z2:0"};
}

// The run: elbow A at (800,0) with ports (1000,0) and (800,200); the piece P from (1000,0) to
// (3000,0), its length points at the elbows' centres; elbow B at (3200,0) with ports (3000,0)
// and (3200,200); the pieces QA and QB rising from the elbows' second ports.
struct SampleRun {
    host::ObjectId elbowA, piece, elbowB, riseA, riseB;
};

class ReworkRectSizeChange : public ReworkPieceTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ReworkPieceTest::SetUp());
        UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program");
        fs::create_directories(AddinDir());
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, AddinDir() / "View3dTest.arx");
        WriteBytes(AddinDir() / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
        duct::RegisterFittingRebuilders(duct::FittingFamily::Duct,
                                        {&GrowArms, &GrowArms, nullptr, nullptr});
        BusDuctSeenByRegen() = -1;
        ClearPendingCalls();
    }

    fs::path AddinDir() const { return Installation() / "Program" / "Addin"; }

    host::ObjectId RunPiece(Point3d a, Point3d b, Point3d lengthA, Point3d lengthB,
                            const ReworkItems& items = PieceItems())
    {
        const host::ObjectId id = Piece(a, b, lengthA, lengthB, items);
        builder->SetLink(id, tarvo_test::RectangularDuctLink());
        return id;
    }

    // With centrePort, elbow A has a third port at its centre, where symbols stand.
    SampleRun BuildRun(const ReworkItems& pieceItems = PieceItems(), bool centrePort = false)
    {
        SampleRun run;
        std::vector<Point3d> portsA{{1000, 0, 0}, {800, 200, 0}};
        if (centrePort)
            portsA.push_back({800, 0, 0});
        run.elbowA = builder->Fitting(L"RBL-E01", {800, 0, 0}, portsA, ElbowPara(), 400, 300, 2500);
        run.elbowB = builder->Fitting(L"RBL-E02", {3200, 0, 0}, {{3000, 0, 0}, {3200, 200, 0}},
                                      ElbowPara(), 400, 300, 2500);
        for (const host::ObjectId elbow : {run.elbowA, run.elbowB}) {
            builder->AddBlockLine(elbow, {200, 0, 0}, {0, 0, 0});
            builder->AddBlockLine(elbow, {0, 0, 0}, {0, 200, 0});
        }
        run.piece = RunPiece({1000, 0, 0}, {3000, 0, 0}, {800, 0, 0}, {3200.6, 0, 0}, pieceItems);
        run.riseA = RunPiece({800, 200, 0}, {800, 1500, 0}, {800, 0, 0}, {800, 1500, 0});
        run.riseB = RunPiece({3200, 200, 0}, {3200, 1500, 0}, {3200, 0, 0}, {3200, 1500, 0});
        return run;
    }

    // Lines of the test add-in's refresh calls since the transcript was last cleared.
    static int Refreshes()
    {
        int count = 0;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            count += line.find(L"TestRefresh3D") != std::wstring::npos;
        return count;
    }

    static void ExpectPortsMeet(host::ObjectId piece, host::ObjectId fitting)
    {
        int met = 0;
        for (const Point3d& end : Marks(piece, KXCONECT_LAYER))
            for (const Point3d& port : Marks(fitting, KXCONECT_LAYER))
                met += end.DistanceTo(port) <= 0.05;
        EXPECT_EQ(met, 1) << "one end of the piece lies on a port of the fitting";
    }

    // The path quoted for the shell (the test folders' names hold blanks).
    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    static std::string ReadText(const fs::path& path)
    {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(ReworkRectSizeChange, BothFittingsAreRegeneratedAndThePiecesMeetThem)
{
    ReworkItems items = PieceItems();
    items.emplace_back(L"$BD1", L"1");
    const SampleRun run = BuildRun(items);
    duct::DuctEngine().attrDefaults.busDuct = 7;  // any value the change must give back
    host::ObjectIdList change{run.piece, run.elbowA, run.elbowB};
    host::Transcript::Get().Clear();

    ASSERT_EQ(
        DuctCore_ChangeRectSize(300, 250.5, {run.piece}, {}, change, {run.riseA, run.riseB}, 0), 0);

    EXPECT_EQ(Attr(run.piece, L"S121"), L"300");
    EXPECT_EQ(Attr(run.piece, L"S122"), L"250.5");
    for (const host::ObjectId elbow : {run.elbowA, run.elbowB}) {
        SCOPED_TRACE(elbow == run.elbowA ? "elbow A" : "elbow B");
        EXPECT_EQ(Attr(elbow, L"S121"), L"300");
        EXPECT_EQ(host::WtoI(Attr(elbow, L"S122")), 250) << "leg sizes are whole numbers";
        // Met on its first leg: the elbow's radius follows the new width (half of it, at least
        // 200); the leg offset of the rising piece (centre 2650) from the new centre 2625.
        std::wstring radius;
        std::wstring offset;
        (void)DuctCore_GetPartParaValue(elbow, L"R2:", radius);
        (void)DuctCore_GetPartParaValue(elbow, L"Z2:", offset);
        EXPECT_EQ(radius, L"200.000000");
        EXPECT_EQ(offset, L"25");
    }
    // The piece and the rising pieces were refitted to the grown arms.
    ExpectPortsMeet(run.piece, run.elbowA);
    ExpectPortsMeet(run.piece, run.elbowB);
    ExpectPortsMeet(run.riseA, run.elbowA);
    ExpectPortsMeet(run.riseB, run.elbowB);
    const std::vector<Point3d> ends = Marks(run.piece, KXCONECT_LAYER);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_TRUE(SamePoint(ends[0], {1000 + kArmGrowth, 0, 0}, 0.05));
    EXPECT_TRUE(SamePoint(ends[1], {3000 - kArmGrowth, 0, 0}, 0.05));
    // The length points now run 800 to 3200; S304 keeps the old 2400.6, rounded.
    EXPECT_EQ(Attr(run.piece, L"S304"), L"2401");

    EXPECT_EQ(BusDuctSeenByRegen(), 1) << "the fittings are rebuilt with the piece's $BD1";
    EXPECT_EQ(duct::DuctEngine().attrDefaults.busDuct, 7);
    EXPECT_EQ(Refreshes(), 1) << host::ToUtf8(host::Transcript::Get().Text());
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    EXPECT_EQ(change, (host::ObjectIdList{run.piece})) << "list mode leaves the changed piece";
}

TEST_F(ReworkRectSizeChange, TheChangeListDependsOnTheMode)
{
    struct Case {
        const char* what;
        int perPart;
        bool keepsList;
    };
    const Case cases[] = {{"list mode", 0, false}, {"per-part mode", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SampleRun run = BuildRun();
        const host::ObjectIdList passed{run.piece, run.elbowA, run.elbowB};
        host::ObjectIdList change = passed;
        ASSERT_EQ(
            DuctCore_ChangeRectSize(500, 300, {run.piece}, {}, change, {run.riseA}, c.perPart), 0);
        EXPECT_EQ(change, c.keepsList ? passed : host::ObjectIdList{run.piece});
        EXPECT_EQ(Attr(run.elbowA, L"S121"), L"500");
        std::wstring stored;
        (void)DuctCore_GetPartParaValue(run.elbowA, L"W1:", stored);
        // Both modes store the regenerated list.
        EXPECT_EQ(stored, L"500");
    }
}

TEST_F(ReworkRectSizeChange, PerPartModeRegeneratesTheGroupMembersOnThePiece)
{
    // A junction sitting in the middle of a piece, both in one route group; its second port lies
    // towards the piece's far end.
    const host::ObjectId piece = RunPiece({0, 0, 0}, {4000, 0, 0}, {0, 0, 0}, {4000, 0, 0});
    const host::ObjectId junction =
        builder->Fitting(L"RBTH-001", {2000, 0, 0}, {{1800, 0, 0}, {2200, 0, 0}, {2000, 200, 0}},
                         {L"角分岐", L"単線倍率:1", L"複線PG:LJD141", L"VsNo:1", L"複線角度:0",
                          L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"W4:600", L"H4:300"},
                         400, 300, 2500);
    (void)builder->Group(L"RTGR00001", {piece, junction});
    const auto stored = [&](const wchar_t* key) {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(junction, key, value);
        return value;
    };
    struct Case {
        const char* what;
        int perPart;
        const wchar_t *w1, *h1, *w2, *h2, *w4;
    };
    const Case cases[] = {
        {"list mode leaves the member alone", 0, L"400", L"300", L"400", L"300", L"600"},
        // From the near end the first leg takes the size; from the far end, which lies nearest
        // the second port, the second leg, and W4 grows by the width change (600 - 400 + 300).
        {"per-part mode regenerates it from both ends", 1, L"300", L"250", L"300", L"250", L"500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList change{piece};
        ASSERT_EQ(DuctCore_ChangeRectSize(300, 250.5, {piece}, {}, change, {}, c.perPart), 0);
        EXPECT_EQ(change, (host::ObjectIdList{piece}));
        EXPECT_EQ(stored(L"W1:"), c.w1);
        EXPECT_EQ(stored(L"H1:"), c.h1);
        EXPECT_EQ(stored(L"W2:"), c.w2);
        EXPECT_EQ(stored(L"H2:"), c.h2);
        EXPECT_EQ(stored(L"W4:"), c.w4);
    }
}

// The tap tee as the palette draws it: its points run end, branch, run end, the branch second;
// its list the tap tee's own (the branch W2, H2; W4 the branch plus the collar). The branch piece
// changed to 300 x 200 gives the tee's branch that size.
TEST_F(ReworkRectSizeChange, ABranchPieceResizedGivesThePalettesTapTeeItsSize)
{
    struct Case {
        const char* what;
        int perPart;
        bool teeListed;  // the tee in the change list
    };
    const Case cases[] = {{"list mode, the tee listed", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = 10000.0 * static_cast<double>(&c - cases);
        const host::ObjectId west =
            RunPiece({0, y, 0}, {2950, y, 0}, {0, y, 0}, {3000, y, 0});
        const host::ObjectId east =
            RunPiece({3050, y, 0}, {6000, y, 0}, {3000, y, 0}, {6000, y, 0});
        const host::ObjectId branch =
            RunPiece({3000, y - 425, 0}, {3000, y - 3000, 0}, {3000, y, 0}, {3000, y - 3000, 0});
        const host::ObjectId tee = builder->Fitting(
            L"RBTH-32", {3000, y, 0}, {{2950, y, 0}, {3000, y - 425, 0}, {3050, y, 0}},
            {L"角ﾁｰｽﾞ", L"単線PG:Cheese", L"単線倍率:1.000000", L"直付二又:直付",
             L"ARM1:180.000000", L"ARM2:0.000000", L"ARM3:270.000000", L"複線PG:LJD141",
             L"VsNo:1", L"複線角度:0.000000", L"W1:400.000000", L"H1:300.000000",
             L"W2:400.000000", L"H2:300.000000", L"Z2:0", L"W3:0.000000", L"H3:0.000000",
             L"W4:550.000000", L"H4:300.000000", L"S4:0", L"Z4:0", L"L2:225.000000",
             L"L4:25.000000"},
            400, 300, 2500);
        (void)builder->Group(c.perPart != 0 ? L"RTGR00033" : L"RTGR00032",
                             {west, tee, east, branch});
        const auto stored = [&](const wchar_t* key) {
            std::wstring value;
            (void)DuctCore_GetPartParaValue(tee, key, value);
            return host::WtoF(value);
        };
        host::ObjectIdList change =
            c.teeListed ? host::ObjectIdList{branch, tee} : host::ObjectIdList{branch};
        ASSERT_EQ(DuctCore_ChangeRectSize(300, 200, {branch}, {}, change, {}, c.perPart), 0);
        EXPECT_EQ(Attr(branch, L"S121"), L"300");
        EXPECT_DOUBLE_EQ(stored(L"W2:"), 300.0);
        EXPECT_DOUBLE_EQ(stored(L"H2:"), 200.0);
        EXPECT_DOUBLE_EQ(stored(L"W4:"), 450.0);
        EXPECT_DOUBLE_EQ(stored(L"H4:"), 200.0);
        // The run keeps its size.
        EXPECT_DOUBLE_EQ(stored(L"W1:"), 400.0);
        EXPECT_DOUBLE_EQ(stored(L"H1:"), 300.0);
    }
}

TEST_F(ReworkRectSizeChange, LeaderAnnotationsOfTheChangedPiecesAreRemade)
{
    const SampleRun run = BuildRun();
    const LeaderAnnotation anno =
        MakeLeaderAnnotation(Db(), {run.piece, run.elbowA}, L"OLD,OLD", {false, false}, 1);
    host::ObjectIdList change{run.piece, run.elbowA, run.elbowB};
    ASSERT_EQ(DuctCore_ChangeRectSize(600, 200, {run.piece}, {}, change, {run.riseA}, 0), 0);
    // The piece's item is its new size text; the elbow, no route piece, keeps its item.
    const std::wstring item = KxceComn_MakeSizeAnnoText(run.piece, nullptr);
    EXPECT_NE(item.find(L"600"), std::wstring::npos) << host::ToUtf8(item);
    EXPECT_EQ(ContentsOf(anno.text), item + L",OLD");
}

TEST_F(ReworkRectSizeChange, ASinglePartChosenAloneChangesByItselfWhenPlacedAlone)
{
    struct Case {
        const char* what;
        int placed;
        const wchar_t* width;
    };
    const Case cases[] = {{"placed by itself", 1, L"600"}, {"not placed by itself", 0, L"400"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = builder->Fitting(
            L"RBS-001", {0, 8000, 0}, {{0, 8000, 0}},
            {L"W1:400", L"H1:300", L"単線倍率:1", L"単独配置:" + std::to_wstring(c.placed)}, 400,
            300, 2500);
        WriteItems(part, {{L"S016", L"KAKU"},
                          {L"S121", L"400"},
                          {L"S122", L"300"},
                          {L"S401", L"2500"},
                          {L"$PCI", L"3"}});
        ASSERT_EQ(host::OpenForWrite<host::BlockReference>(part)->SetColorIndex(5),
                  host::Status::Ok);
        host::ObjectIdList change{part};
        host::Transcript::Get().Clear();

        ASSERT_EQ(DuctCore_ChangeRectSize(600, 200, {part}, {}, change, {}, 0), 0);

        EXPECT_EQ(Attr(part, L"S121"), c.width);
        std::wstring width;
        (void)DuctCore_GetPartParaValue(part, L"W1:", width);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(host::OpenForRead<host::BlockReference>(part)->ColorIndex(), 5)
            << "its pending colour does not replace its own";
        EXPECT_EQ(change, (host::ObjectIdList{part}));
        EXPECT_EQ(Refreshes(), 1);
    }
}

TEST_F(ReworkRectSizeChange, AnEmptyPieceListChangesNothing)
{
    const SampleRun run = BuildRun();
    host::ObjectIdList change{run.piece};
    duct::DuctEngine().symbolLength = 0.0;
    host::Transcript::Get().Clear();
    EXPECT_EQ(DuctCore_ChangeRectSize(500, 300, {}, {}, change, {}, 0), 1);
    EXPECT_EQ(change, (host::ObjectIdList{run.piece}));
    EXPECT_EQ(Attr(run.piece, L"S121"), L"400");
    EXPECT_DOUBLE_EQ(duct::DuctEngine().symbolLength, 200.0) << "the symbol length is reset";
    EXPECT_EQ(Refreshes(), 0);
}

TEST_F(ReworkRectSizeChange, APieceWithoutFittingsIsRedrawnAlone)
{
    struct Case {
        const char* what;
        int lengthMarksErased;
        bool keepSymbols;
        bool redrawn;
    };
    const Case cases[] = {{"with its length points", 0, false, true},
                          {"route symbols kept", 0, true, true},
                          {"one length point", 1, false, false},
                          {"no length points", 2, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPendingCalls();
        annotation::RouteSigns().keepRouteSigns = c.keepSymbols;
        const host::ObjectId piece =
            RunPiece({0, 5000, 0}, {2000, 5000, 0}, {0, 5000, 0}, {2000, 5000, 0});
        ASSERT_NO_FATAL_FAILURE(EraseMarks(piece, KXLENGTH_LAYER, c.lengthMarksErased));
        const host::Handle handle = piece.GetHandle();
        host::ObjectId oldBlock;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            ASSERT_TRUE(reference);
            oldBlock = reference->BlockRecordId();
        }
        const auto before = host::OpenForRead<host::BlockRecord>(oldBlock)->EntityIds();
        host::ObjectIdList change{piece};
        host::Transcript::Get().Clear();

        ASSERT_EQ(DuctCore_ChangeRectSize(600, 200, {piece}, {}, change, {}, 0), 0);

        // The records take the new size either way.
        EXPECT_EQ(Attr(piece, L"S121"), L"600");
        EXPECT_EQ(Attr(piece, L"S122"), L"200");
        const std::vector<Point3d> ends = Marks(piece, KXCONECT_LAYER);
        ASSERT_EQ(ends.size(), 2u);
        EXPECT_TRUE(SamePoint(ends[0], {0, 5000, 0}, 1e-6));
        EXPECT_TRUE(SamePoint(ends[1], {2000, 5000, 0}, 1e-6));
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            ASSERT_TRUE(reference);
            block = reference->BlockRecordId();
        }
        const auto after = host::OpenForRead<host::BlockRecord>(block)->EntityIds();
        if (c.redrawn) {
            EXPECT_EQ(Marks(piece, KXLENGTH_LAYER).size(), 2u);
            EXPECT_NE(after, before) << "the block was drawn again";
        } else {
            EXPECT_EQ(block, oldBlock);
            EXPECT_EQ(after, before) << "too few length points: the geometry stays";
        }
        EXPECT_EQ(piece.GetHandle(), handle) << "the piece keeps its identity";
        EXPECT_EQ(Refreshes(), 1);
    }
}

// What a change called from inside a drag sample answered, and the piece it was called for.
struct RectChangeInDrag {
    host::ObjectId piece;
    int result = 0;
};
RectChangeInDrag& RectInDrag()
{
    static RectChangeInDrag inDrag;
    return inDrag;
}

int RectChangeOnAccept(dragdata* /*data*/)
{
    host::ObjectIdList change{RectInDrag().piece};
    RectInDrag().result = DuctCore_ChangeRectSize(600, 200, {RectInDrag().piece}, {}, change, {}, 0);
    return 0;
}

TEST_F(ReworkRectSizeChange, InsideADragSampleTheChangeIsRefused)
{
    const host::ObjectId piece =
        RunPiece({0, 5000, 0}, {2000, 5000, 0}, {0, 5000, 0}, {2000, 5000, 0});
    RectInDrag() = {piece, 0};
    host::InputQueue::Get().Push(host::PickAtPoint{{1, 1, 0}});
    CDrag drag;
    drag.Append(new host::Line(Point3d(0, 0, 0), Point3d(10, 0, 0)));
    ASSERT_EQ(drag.Dynamic(L"P", &RectChangeOnAccept, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(RectInDrag().result, -1);
    EXPECT_EQ(Attr(piece, L"S121"), L"400") << "nothing changed";
    EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
}

// The changed drawing is saved, audited by ezdxf with no block definition left that nothing
// refers to, and pictured before and after the change.
TEST_F(ReworkRectSizeChange, TheChangedDrawingAuditsCleanWithoutOrphanBlocks)
{
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    const SampleRun run = BuildRun();
    const host::ObjectId alone =
        RunPiece({0, 3000, 0}, {2000, 3000, 0}, {0, 3000, 0}, {2000, 3000, 0});
    const fs::path folder = Root() / "saved";
    fs::create_directories(folder);
    const fs::path beforeDxf = folder / "rect_size_change_before.dxf";
    const fs::path afterDxf = folder / "rect_size_change_after.dxf";
    const fs::path beforePng = Root() / "rect_size_change_before.png";
    const fs::path afterPng = Root() / "rect_size_change_after.png";
    host::DrawingPicture picture;
    picture.size = {800, 600};
    ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, beforePng)));
    ASSERT_TRUE(host::dxf::Write(Db(), beforeDxf));

    host::ObjectIdList change{run.piece, run.elbowA, run.elbowB};
    ASSERT_EQ(DuctCore_ChangeRectSize(600, 400, {run.piece}, {}, change, {run.riseA, run.riseB}, 0),
              0);
    host::ObjectIdList lone{alone};
    ASSERT_EQ(DuctCore_ChangeRectSize(600, 400, {alone}, {}, lone, {}, 0), 0);
    ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, afterPng)));
    EXPECT_GT(fs::file_size(beforePng), 0u);
    EXPECT_GT(fs::file_size(afterPng), 0u);
    ASSERT_TRUE(host::dxf::Write(Db(), afterDxf));

    const std::string audit = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                              "/tools/audit_dxf.py " + Quoted(folder) + " > " +
                              Quoted(Root() / "audit.txt") + " 2>&1";
    EXPECT_EQ(std::system(audit.c_str()), 0) << ReadText(Root() / "audit.txt");
    // No named block definition that nothing inserts (in model space or in another block) is
    // left by the change: the drawing may start with some, the change adds none.
    const std::string orphans =
        "/usr/bin/python3 -c \""
        "import ezdxf,sys\n"
        "def left(path):\n"
        "    doc=ezdxf.readfile(path)\n"
        "    used={e.dxf.name for b in doc.blocks for e in b if e.dxftype()=='INSERT'}\n"
        "    return {b.name for b in doc.blocks if not b.name.startswith('*') and "
        "b.name not in used}\n"
        "new=left(sys.argv[2])-left(sys.argv[1])\n"
        "print(' '.join(sorted(new)))\n"
        "sys.exit(1 if new else 0)\" " +
        Quoted(beforeDxf) + " " + Quoted(afterDxf) + " > " + Quoted(Root() / "orphans.txt") +
        " 2>&1";
    EXPECT_EQ(std::system(orphans.c_str()), 0) << ReadText(Root() / "orphans.txt");
}

TEST_F(ReworkRectSizeChange, RisersAtAFittingsCentreTakeTheirPendingColourAndAreRecordedForTheView)
{
    const SampleRun run = BuildRun(PieceItems(), true);
    // Single parts at elbow A's centre (level 2500): one rising from it, one rising to it, one
    // standing elsewhere in height; each with a pending colour.
    const auto singlePart = [&](const wchar_t* name, const wchar_t* level, const wchar_t* extent) {
        return builder->PartAt(name, {800, 0, 0}, {{800, 0, 0}}, 2,
                               {{L"S401", level}, {L"S304", extent}, {L"$PCI", L"3"}});
    };
    const host::ObjectId up = singlePart(L"RBS-UP", L"2500", L"300");
    const host::ObjectId down = singlePart(L"RBS-DN", L"2200", L"300");
    const host::ObjectId apart = singlePart(L"RBS-AP", L"3000", L"300");
    host::ObjectIdList change{run.piece, run.elbowA, run.elbowB};
    host::Transcript::Get().Clear();

    ASSERT_EQ(DuctCore_ChangeRectSize(500, 300, {run.piece}, {}, change,
                                      {run.riseA, run.riseB, up, down, apart}, 0),
              0);

    std::wstring refresh;
    for (const std::wstring& line : host::Transcript::Get().Lines()) {
        if (line.find(L"TestRefresh3D") != std::wstring::npos)
            refresh = line;
    }
    const auto recorded = [&](host::ObjectId id) {
        const std::wstring handle = L" " + id.GetHandle().ToText() + L"/";
        int count = 0;
        for (std::size_t at = refresh.find(handle); at != std::wstring::npos;
             at = refresh.find(handle, at + 1))
            ++count;
        return count;
    };
    struct Case {
        const char* name;
        host::ObjectId part;
        int records;  // a riser is recorded as a riser and again with the single parts
    };
    const Case cases[] = {{"the riser going up", up, 2},
                          {"the riser going down", down, 2},
                          {"a single part at neither end", apart, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(recorded(c.part), c.records) << host::ToUtf8(refresh);
        EXPECT_TRUE(Attr(c.part, L"$PCI").empty());
        auto entity = host::OpenForRead<host::Entity>(c.part);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->ColorIndex(), 3);
    }
    EXPECT_EQ(Refreshes(), 1);
}

TEST_F(ReworkRectSizeChange, LegOffsetsAreWrittenFromTheLevelReadWithTheSetDecimals)
{
    struct Case {
        int decimals;
        const wchar_t* offset;  // Z2 of both elbows: rising pieces' centre 2650 less the new one
    };
    // 2750.4 reads as 2750 at 0 decimals: the new centre is 2750 + 300 / 2.
    const Case cases[] = {{0, L"-250"}, {2, L"-250.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        duct::DuctOptions().realDecimals = c.decimals;
        ReworkItems items = PieceItems();
        for (auto& [key, value] : items) {
            if (key == L"S401")
                value = L"2750.4";
        }
        const SampleRun run = BuildRun(items);
        host::ObjectIdList change{run.piece, run.elbowA, run.elbowB};
        ASSERT_EQ(DuctCore_ChangeRectSize(500, 300, {run.piece}, {}, change,
                                          {run.riseA, run.riseB}, 0),
                  0);
        for (const host::ObjectId elbow : {run.elbowA, run.elbowB}) {
            std::wstring offset;
            (void)DuctCore_GetPartParaValue(elbow, L"Z2:", offset);
            EXPECT_EQ(offset, c.offset);
        }
        EXPECT_EQ(Attr(run.piece, L"S401"), L"2750.4") << "the piece's own level text stays";
        // The next case builds its run in the same place.
        for (const host::ObjectId id : {run.elbowA, run.piece, run.elbowB, run.riseA, run.riseB}) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            ASSERT_TRUE(entity);
            ASSERT_EQ(entity->Erase(), host::Status::Ok);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
