// The round size change end to end: runs of pieces become one piece of the new diameter, a
// reducer inside a run goes, fittings between changed pieces take the new size, and the change
// restores the bus-duct flag and resumes the 3D refreshes.
#include "tarvo/duct/rework/round_size_change.h"

#include "duct_run_fixture.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/routines/part_reads.h"

#include "hostutil/drag/drag.h"

#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/drawing_render.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using tarvo::testing::DuctRunTest;
using tarvo::testing::SamePoint;

// The helpers build parts with the records the size change reads and read the outcome back from
// the drawing. The tests lay their parts along the X axis so that the connection points of
// neighbours coincide.
class RoundSizeChangeTest : public DuctRunTest {
protected:
    static std::wstring Link() { return L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|"; }
    // A straight piece whose two ends are its connection points. The diameter is stored as text in
    // S120, so the tests compare strings such as "150" or "112.5" and not numbers.
    host::ObjectId RoundPiece(double from, double to, const wchar_t* diameter = L"200",
                              double y = 0)
    {
        const host::ObjectId piece =
            duct->Piece(L"RT-R01", {from, y, 0}, {to, y, 0}, 2,
                        {{L"S120", diameter}, {L"S401", L"2500"}, {L"S304", L"1000"}});
        duct->SetLink(piece, Link());
        return piece;
    }
    // A fitting with two ports 200 to either side of x. Placed at 1200 it reaches from 1000 to
    // 1400, so the pieces around it have to end at 1000 and start at 1400 to meet it.
    host::ObjectId Part(const wchar_t* name, double x, const host::StringList& para,
                        const wchar_t* sizes)
    {
        const host::ObjectId part = duct->PartAt(name, {x, 0, 0}, {{x - 200, 0, 0}, {x + 200, 0, 0}},
                                                 2, {{L"S401", L"2500"}, {L"SSP1", sizes}});
        duct->SetLink(part, Link());
        duct->SetDuctPara(part, para);
        return part;
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }
    // The key includes its colon, as in the list item "D1:200", for which "D1:" gives "200".
    static std::wstring Para(host::ObjectId id, const wchar_t* key)
    {
        std::wstring value;
        (void)DuctCore_GetPartParaValue(id, key, value);
        return value;
    }
    // A part counts as erased when it can no longer be opened for reading as an entity.
    static bool Gone(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    // Either end of the piece may match, so a merge that swaps start and end still passes. The
    // tolerance is 0.05.
    static bool HasEnd(host::ObjectId piece, const host::Point3d& end)
    {
        for (const host::Point3d& p : tarvo::ConnectPointsOf(piece)) {
            if (SamePoint(p, end, 0.05))
                return true;
        }
        return false;
    }
};

TEST_F(RoundSizeChangeTest, ThreePiecesBecomeOnePieceOfTheNewDiameterEndToEnd)
{
    const host::ObjectId a = RoundPiece(0, 1000);
    const host::ObjectId b = RoundPiece(1000, 2000);
    const host::ObjectId c = RoundPiece(2000, 3000);
    host::ObjectIdList change{a, b, c};
    // The arguments as these tests use them: the skip switch, the new diameter, the picked piece,
    // a list left empty throughout, the parts to change in route order, the parts around them that
    // are not to change, and the both-ends switch.
    EXPECT_EQ(DuctCore_ChangeRoundSize(0, 150, {a}, {}, change, {}, 0), 0);
    // The change list is input and output. After the merge it holds just the surviving piece, so
    // ids of b and c that a caller kept elsewhere now point to erased parts.
    EXPECT_EQ(change, host::ObjectIdList{a});
    EXPECT_EQ(Attr(a, L"S120"), L"150");
    EXPECT_TRUE(HasEnd(a, {0, 0, 0}));
    EXPECT_TRUE(HasEnd(a, {3000, 0, 0}));
    EXPECT_TRUE(Gone(b));
    EXPECT_TRUE(Gone(c));
}

TEST_F(RoundSizeChangeTest, AReducerBetweenTwoPiecesGoesAndThePiecesMerge)
{
    const host::ObjectId a = RoundPiece(0, 1000);
    // The reducer covers 1000 to 1400 between a 200 and a 150 piece. Once both sides are 125 there
    // is no step left to bridge, so the merged piece must also close this gap and run from 0 to
    // 2400.
    const host::ObjectId reducer = Part(L"RBHP-R01", 1200, {L"RBHP-R01"}, L"200x150");
    const host::ObjectId b = RoundPiece(1400, 2400, L"150");
    host::ObjectIdList change{a, reducer, b};
    (void)DuctCore_ChangeRoundSize(0, 125, {a}, {}, change, {}, 0);
    EXPECT_EQ(change, host::ObjectIdList{a});
    EXPECT_TRUE(Gone(reducer));
    EXPECT_TRUE(Gone(b));
    EXPECT_EQ(Attr(a, L"S120"), L"125");
    EXPECT_TRUE(HasEnd(a, {0, 0, 0}));
    EXPECT_TRUE(HasEnd(a, {2400, 0, 0}));
}

TEST_F(RoundSizeChangeTest, FittingsBetweenChangedPiecesTakeTheNewSize)
{
    struct Case {
        const char* name;
        const wchar_t* fittingName;
        double diameter;
        const wchar_t* sizeText;  // SSP1 afterwards
        const wchar_t* d1;        // D1 and D2 afterwards
        const wchar_t* r2;        // R2 afterwards
    };
    // The size text and the parameter list are checked apart because they can differ. At 112.5 the
    // text is cut to 112x112 while D1, D2 and R2 keep 112.5. The RBTD gets 150 in D1 and D2, yet
    // its size text stays 200x200 and its R2 stays 0.
    const Case cases[] = {
        {"a bend gets 150x150", L"RBL-R01", 150, L"150x150", L"150", L"150"},
        {"112.5 gives the bend a whole-number size text", L"RBL-R01", 112.5, L"112x112", L"112.5",
         L"112.5"},
        {"an RBTD takes the new size on both legs", L"RBTD-R01", 150, L"200x200", L"150", L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends where the first changed piece begins. It is passed as a part outside the change, so
        // the run has a 200 neighbour at its head.
        const host::ObjectId head = RoundPiece(-1000, 0);
        const host::ObjectId before = RoundPiece(0, 1000);
        const host::ObjectId fitting =
            Part(c.fittingName, 1200, {c.fittingName, L"D1:200", L"D2:200", L"R2:0"}, L"200x200");
        const host::ObjectId after = RoundPiece(1400, 2400);
        host::ObjectIdList change{before, fitting, after};
        (void)DuctCore_ChangeRoundSize(0, c.diameter, {before}, {}, change, {head}, 0);
        EXPECT_EQ(Attr(fitting, L"SSP1"), c.sizeText);
        EXPECT_EQ(Para(fitting, L"D1:"), c.d1);
        EXPECT_EQ(Para(fitting, L"D2:"), c.d1);
        EXPECT_EQ(Para(fitting, L"R2:"), c.r2);
        // Unlike a reducer, the fitting survives and stays in the change list.
        EXPECT_NE(std::find(change.begin(), change.end(), fitting), change.end());
        // The piece behind the fitting is not merged into the one before it, but it takes the same
        // new diameter, so d1 serves as the expected value here too.
        EXPECT_EQ(Attr(after, L"S120"), c.d1);
    }
}

TEST_F(RoundSizeChangeTest, ATeeInsideTheChangeSizesItsLegsFromThePieceBeforeIt)
{
    struct Case {
        const char* name;
        bool alongTheRun;  // the changed pieces run through the tee, else up its branch
        const wchar_t* legs;  // D1, D2, D3 afterwards, as SSP1 gives them
        const wchar_t* otherSize;  // S120 of the changed piece after the tee
    };
    // In the first case the 200 run meets 250: D1 and D3 widen to 250, and D2 takes the 150 of the
    // piece on the branch. In the second the change comes down the branch while the run pieces
    // outside it stay 200, so the tee keeps 200 on its three legs.
    const Case cases[] = {
        {"through the run: the branch keeps the smaller 150", true, L"250x150x250", L"250"},
        {"up the branch: the run's 200 caps the new size for the rest of the walk", false,
         L"200x200x200", L"250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId head = RoundPiece(-1000, 0);
        const host::ObjectId tee = duct->PartAt(
            L"RBT-R01", {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}, {1200, 200, 0}}, 2,
            {{L"S401", L"2500"}, {L"SSP1", L"200x200x200"}});
        duct->SetLink(tee, Link());
        duct->SetDuctPara(tee, {L"RBT-R01", L"D1:200", L"D2:200", L"D3:200"});
        const host::ObjectId left = RoundPiece(0, 1000);
        const host::ObjectId right = RoundPiece(1400, 2400);
        const host::ObjectId up = duct->Piece(L"RT-R01", {1200, 200, 0}, {1200, 1200, 0}, 2,
                                              {{L"S120", c.alongTheRun ? L"150" : L"200"},
                                               {L"S401", L"2500"}, {L"S304", L"1000"}});
        duct->SetLink(up, Link());
        // The order matters: the piece before the tee comes first and is the one the legs are
        // sized from. The pieces at the tee's other legs go into the second list when they are not
        // to change.
        host::ObjectIdList change = c.alongTheRun ? host::ObjectIdList{left, tee, right}
                                                  : host::ObjectIdList{up, tee};
        const host::ObjectIdList others = c.alongTheRun ? host::ObjectIdList{head, up}
                                                        : host::ObjectIdList{head, left, right};
        (void)DuctCore_ChangeRoundSize(0, 250, {change[0]}, {}, change, others, 0);
        EXPECT_EQ(Attr(tee, L"SSP1"), c.legs);
        // The index is applied after the call, so this reads the first entry of the list as the
        // call left it. It is 250 in both cases, even where the tee itself is held at 200.
        EXPECT_EQ(Attr(change[0], L"S120"), c.otherSize);
    }
}

TEST_F(RoundSizeChangeTest, TheBusDuctFlagIsRestoredAndRefreshesResumeOnEveryWayOut)
{
    const host::ObjectId a = RoundPiece(0, 1000);
    // The piece carries the bus-duct attribute while the engine default is set to 0 below. If the
    // change took the flag over from the piece and did not put it back, the default would differ
    // afterwards.
    ASSERT_EQ(DuctCore_SetEntityAttr(a, L"$BD1", L"1"), 0);
    // The skipping call has to come first: it must leave the piece at 200, and the second call
    // then changes it to 150. The other way round the skipping call would find 150 already there.
    for (const int skip : {1, 0}) {
        SCOPED_TRACE(skip);
        tarvo::duct::DuctEngine().attrDefaults.busDuct = 0;
        host::ObjectIdList change{a};
        EXPECT_EQ(DuctCore_ChangeRoundSize(skip, 150, {a}, {}, change, {}, 0), 0);
        EXPECT_EQ(tarvo::duct::DuctEngine().attrDefaults.busDuct, 0);
        // The suspend counter must be back at zero and the queued list empty on both ways out. A
        // counter left above zero would hold back the 3D refreshes of later commands.
        EXPECT_EQ(tarvo::Queue3D().gbl3DSuspend, 0);
        EXPECT_TRUE(tarvo::Queue3D().gbl3DParamList.empty());
        EXPECT_EQ(Attr(a, L"S120"), skip != 0 ? L"200" : L"150");
    }
}

// What ezdxf's audit of the file says: "errors N", then one line per block definition that no
// insert refers to ("orphan NAME"). Empty when ezdxf cannot run.
std::string AuditWithEzdxf(const std::filesystem::path& file)
{
    const std::filesystem::path out = file.parent_path() / "audit.txt";
    const std::filesystem::path script = file.parent_path() / "audit.py";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Python reads the script. Block names are compared in upper case, and layouts and names
    // starting with an asterisk are not reported as orphans.
    std::ofstream(script) << "import ezdxf,sys\n"
                             "doc=ezdxf.readfile(sys.argv[1])\n"
                             "a=doc.audit()\n"
                             "o=open(sys.argv[2],'w',encoding='utf-8')\n"
                             "o.write('errors %d\\n'%len(a.errors))\n"
                             "used=set()\n"
                             "for layout in [doc.modelspace()]+[b for b in doc.blocks]:\n"
                             "    for e in layout.query('INSERT'): used.add(e.dxf.name.upper())\n"
                             "for b in doc.blocks:\n"
                             "    n=b.name\n"
                             "    if n.startswith('*') or b.block_record.is_any_layout: continue\n"
                             "    if n.upper() not in used: o.write('orphan %s\\n'%n)\n";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + file.string() +
                                "' '" + out.string() + "' > /dev/null 2>&1";
    // A script that fails gives an empty string. That differs from "errors 0", so a failed audit
    // cannot pass for a good one.
    if (std::system(command.c_str()) != 0)
        return {};
    std::ifstream in(out);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(RoundSizeChangeTest, TheChangedDrawingSavesAndAuditsCleanWithPicturesBeforeAndAfter)
{
    // The tests that check for a newly drawn reducer install these tables first; the others in
    // this fixture do without them.
    InstallRoundFittingTables();
    // Below the sample run, clear of it in the pictures.
    constexpr double y = -3000;
    const host::ObjectId bend = duct->PartAt(L"RBL-R01", {-200, y, 0}, {{0, y, 0}, {-200, y + 200, 0}},
                                             2, {{L"S401", L"2500"}, {L"SSP1", L"200x200"}});
    duct->SetLink(bend, Link());
    duct->SetDuctPara(bend, {L"RBL-R01", L"D1:200", L"D2:200"});
    // The bend stands at the head of the list, so change[1] below, the picked piece, is the first
    // straight piece.
    host::ObjectIdList change{bend, RoundPiece(0, 1000, L"200", y),
                              RoundPiece(1000, 2000, L"200", y), RoundPiece(2000, 3000, L"200", y)};
    host::DrawingPicture picture;
    picture.window = host::Extents2d(host::Point2d(-600, y - 600), host::Point2d(3200, y + 600));
    ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, Root() / "round_before.png")));
    (void)DuctCore_ChangeRoundSize(0, 150, {change[1]}, {}, change, {}, 0);
    // This counts the reducers of the whole drawing, so it also relies on the sample run having
    // none. The bend keeps 200 and the run becomes 150, which takes exactly one reducer between
    // them.
    ASSERT_EQ(PartsOfCode(14).size(), 1u);  // the kept bend's reducer
    ASSERT_TRUE(host::Succeeded(host::RenderDrawing(Db(), picture, Root() / "round_after.png")));
    EXPECT_TRUE(std::filesystem::file_size(Root() / "round_after.png") > 0);

    const std::filesystem::path file = Root() / "round_after.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), file));
    // The skip comes after the drawing checks, so the reducer count, the pictures and the DXF
    // writing are tested even where ezdxf is absent.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "ezdxf is not installed";
    // The whole text is compared, so one "orphan" line fails the test as well as an error count
    // above zero. A block definition left behind by the replaced parts would show up here.
    EXPECT_EQ(AuditWithEzdxf(file), "errors 0\n");
}

// What the change answered when a drag's sample called it, and the piece it was handed.
struct SampledChange {
    host::ObjectId piece;
    int result = 0;
    bool called = false;
};
// The drag takes plain function pointers that cannot capture the test's locals, so the piece goes
// in and the result comes out through this global. The test sets it afresh before it starts the
// drag.
SampledChange g_sampled;

void ChangeWhileSampling(dragdata*)
{
    // A drag may sample more than once. Only the first sample calls the change, so a later one
    // cannot overwrite the recorded result. The flag is set before the call, so a nested sample
    // would return here too.
    if (g_sampled.called)
        return;
    g_sampled.called = true;
    host::ObjectIdList change{g_sampled.piece};
    g_sampled.result = DuctCore_ChangeRoundSize(0, 150, {g_sampled.piece}, {}, change, {}, 0);
}

int AcceptSample(dragdata*)
{
    return 0;
}

TEST_F(RoundSizeChangeTest, ADragSampleIsRefusedAndNothingChanges)
{
    const host::ObjectId a = RoundPiece(0, 1000);
    g_sampled = {a, 0, false};
    CDrag drag(1);
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    // Both events are queued before Dynamic starts, since nobody is there to move the cursor: the
    // move gives the drag a point to sample and the pick lets it end.
    host::InputQueue::Get().Push(host::CursorMove{{5, 5, 0}});
    host::InputQueue::Get().Push(host::PickAtPoint{{6, 6, 0}});
    (void)drag.Dynamic(L"P", &AcceptSample, nullptr, &ChangeWhileSampling, nullptr, nullptr,
                       nullptr);
    // Without a sample the piece would stay at 200 anyway, and the check for an unchanged size
    // would prove nothing.
    ASSERT_TRUE(g_sampled.called);
    EXPECT_EQ(g_sampled.result, -1);
    EXPECT_EQ(Attr(a, L"S120"), L"200");
    // The refusal must not leave the refreshes suspended, or the repeated change below would start
    // from a raised counter.
    EXPECT_EQ(tarvo::Queue3D().gbl3DSuspend, 0);
    // Idle again, the same change runs.
    host::ObjectIdList change{a};
    EXPECT_EQ(DuctCore_ChangeRoundSize(0, 150, {a}, {}, change, {}, 0), 0);
    EXPECT_EQ(Attr(a, L"S120"), L"150");
}

TEST_F(RoundSizeChangeTest, AReducerAfterAKeptBendBecomesOneForTheNewSizeWithAStubOfTheBendsSize)
{
    InstallRoundFittingTables();
    // bend 200 at the head, reducer 200x150, piece 150 resized to 125.
    const host::ObjectId bend = duct->PartAt(L"RBL-R01", {-200, 0, 0}, {{0, 0, 0}, {-200, 200, 0}},
                                             2, {{L"S401", L"2500"}, {L"SSP1", L"200x200"}});
    duct->SetLink(bend, Link());
    duct->SetDuctPara(bend, {L"RBL-R01", L"D1:200", L"D2:200"});
    // Centred at 200, the old reducer reaches from the bend's port at the origin to the start of
    // the piece at 400.
    const host::ObjectId reducer = Part(L"RBHP-R01", 200, {L"RBHP-R01"}, L"200x150");
    const host::ObjectId piece = RoundPiece(400, 2400, L"150");
    const host::ObjectIdList before = PartsOfCode(14);
    host::ObjectIdList change{bend, reducer, piece};
    (void)DuctCore_ChangeRoundSize(0, 125, {piece}, {}, change, {}, 0);
    EXPECT_TRUE(Gone(reducer));
    EXPECT_EQ(Para(bend, L"D1:"), L"200");  // the bend keeps its size
    const host::ObjectIdList reducers = PartsOfCode(14);
    // The old reducer is already known to be erased, so the one left is new. Its text 200x125
    // joins the bend's size to the new diameter.
    ASSERT_EQ(reducers.size(), 1u);
    EXPECT_EQ(Attr(reducers[0], L"SSP1"), L"200x125");
    // The resized piece ends where the old one did; a 200 stub runs from the bend to the reducer.
    EXPECT_EQ(Attr(piece, L"S120"), L"125");
    EXPECT_TRUE(HasEnd(piece, {2400, 0, 0}));
    const host::ObjectIdList pieces = PartsOfCode(1);
    // The sample run's straight pieces are in this list as well, so the stub is found by its end
    // at the bend's port and not by its position in the list.
    const auto stub = std::find_if(pieces.begin(), pieces.end(), [&](host::ObjectId id) {
        return id != piece && HasEnd(id, {0, 0, 0});
    });
    ASSERT_NE(stub, pieces.end());
    EXPECT_EQ(Attr(*stub, L"S120"), L"200");
    // The erased reducer leaves the change list, but the new reducer and the stub are not added. A
    // caller that needs them has to look them up in the drawing.
    EXPECT_EQ(change, (host::ObjectIdList{bend, piece}));
}

TEST_F(RoundSizeChangeTest, RiserTeesInsideTheChangeSizeTheirLegsFromWhatMeetsThem)
{
    enum class AtCentre { Nothing, SlopedBend, CandidatePiece };
    struct Case {
        const char* name;
        const wchar_t* teeName;
        double diameter;
        AtCentre centre;
        const wchar_t* centreSize;  // D1 of the sloped bend or S120 of the candidate piece
        const wchar_t* sizeText;    // SSP1 afterwards
        const wchar_t* d2;          // D2 afterwards
    };
    // A sloped bend at the centre affects D2 alone, which takes the smaller of its D1 and the new
    // size: 100 against 150 gives 100, 300 leaves 150. A candidate piece of 250 sets D1 and D3 and
    // leaves D2 at 150, while one of 100 brings the three legs down to 100. The RBSTR tee keeps D1
    // and D3 at 200, and its D2 follows the new size only downwards.
    const Case cases[] = {
        {"up: a sloped bend at the centre gives the riser side its smaller D1", L"RBSTU-R01", 150,
         AtCentre::SlopedBend, L"100", L"150x100x150", L"100"},
        {"down: a sloped bend wider than the new size leaves the new size", L"RBSTD-R01", 150,
         AtCentre::SlopedBend, L"300", L"150x150x150", L"150"},
        {"up: nothing at the centre, a wider candidate piece keeps the run legs", L"RBSTU-R01",
         150, AtCentre::CandidatePiece, L"250", L"250x150x250", L"150"},
        {"down: a narrower candidate piece sizes every leg", L"RBSTD-R01", 150,
         AtCentre::CandidatePiece, L"100", L"100x100x100", L"100"},
        {"up: nothing at all, the new size everywhere", L"RBSTU-R01", 150, AtCentre::Nothing, L"",
         L"150x150x150", L"150"},
        {"riser tee: a run narrower than D1 lowers D2 only", L"RBSTR-R01", 150, AtCentre::Nothing,
         L"", L"200x150x200", L"150"},
        {"riser tee: a run wider than D1 leaves it as it is", L"RBSTR-R01", 250, AtCentre::Nothing,
         L"", L"200x200x200", L"200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId head = RoundPiece(-1000, 0);
        const host::ObjectId before = RoundPiece(0, 1000);
        // Run legs west and east, the riser at the tee's centre.
        const host::ObjectId tee = duct->PartAt(
            c.teeName, {1200, 0, 0}, {{1000, 0, 0}, {1400, 0, 0}, {1200, 0, 0}}, 2,
            {{L"S401", L"2500"}, {L"SSP1", L"200x200x200"}});
        duct->SetLink(tee, Link());
        duct->SetDuctPara(tee, {c.teeName, L"D1:200", L"D2:200", L"D3:200"});
        const host::ObjectId after = RoundPiece(1400, 2400);
        host::ObjectIdList others{head};
        if (c.centre == AtCentre::SlopedBend) {
            const host::ObjectId bend =
                duct->PartAt(L"RBSLU-R01", {1200, 0, 0}, {{1200, 0, 0}, {1200, -200, 0}}, 2,
                             {{L"S401", L"2500"}, {L"SSP1", L"200x200"}});
            duct->SetLink(bend, Link());
            // Only D1 varies between the cases, while the bend's size text stays 200x200. An
            // expected 100 in the tee's D2 can therefore come from the parameter list alone.
            duct->SetDuctPara(bend, {L"RBSLU-R01", std::wstring(L"D1:") + c.centreSize});
            others.push_back(bend);
        } else if (c.centre == AtCentre::CandidatePiece) {
            // This piece starts at the tee's centre, where the third port lies, and runs away from
            // the line of the changed pieces.
            others.push_back(duct->Piece(L"RT-R01", {1200, 0, 0}, {1200, -1000, 0}, 2,
                                         {{L"S120", c.centreSize}, {L"S401", L"2500"}}));
        }
        host::ObjectIdList change{before, tee, after};
        (void)DuctCore_ChangeRoundSize(0, c.diameter, {before}, {}, change, others, 0);
        EXPECT_EQ(Attr(tee, L"SSP1"), c.sizeText);
        EXPECT_EQ(Para(tee, L"D2:"), c.d2);
        // The pieces must still end at the tee's run legs. The tee keeps them apart, so they are
        // neither merged nor moved.
        EXPECT_TRUE(HasEnd(before, {1000, 0, 0}));
        EXPECT_TRUE(HasEnd(after, {1400, 0, 0}));
    }
}

TEST_F(RoundSizeChangeTest, ARiserTeeAtTheHeadIsResizedOnlyBeforeASlopedBendOrAStandSymbol)
{
    struct Case {
        const char* name;
        const wchar_t* nextName;  // the part after the riser tee in the change list
        const wchar_t* sizeText;  // the riser tee's SSP1 afterwards
    };
    const Case cases[] = {
        {"a stand symbol follows: the walk resizes it", L"RBS-R01", L"150x150x150"},
        {"a sloped bend follows: the walk resizes it", L"RBSLD-R01", L"150x150x150"},
        {"a plain bend follows: left to the run end", L"RBL-R01", L"200x200x200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId tee = duct->PartAt(
            L"RBSTU-R01", {-200, 0, 0}, {{-400, 0, 0}, {0, 0, 0}, {-200, 0, 0}}, 2,
            {{L"S401", L"2500"}, {L"SSP1", L"200x200x200"}});
        duct->SetLink(tee, Link());
        duct->SetDuctPara(tee, {L"RBSTU-R01", L"D1:200", L"D2:200", L"D3:200"});
        // Placed at 5000, this part touches neither the tee nor the piece. What decides the
        // outcome is its name and its place right after the tee in the list, not a shared
        // connection point.
        const host::ObjectId next = Part(c.nextName, 5000, {c.nextName, L"D1:200"}, L"200x200");
        // The tee comes first and the picked straight piece last, at index 2, so the tee is the
        // head of the change.
        host::ObjectIdList change{tee, next, RoundPiece(0, 1000)};
        (void)DuctCore_ChangeRoundSize(0, 150, {change[2]}, {}, change, {}, 0);
        EXPECT_EQ(Attr(tee, L"SSP1"), c.sizeText);
    }
}

TEST_F(RoundSizeChangeTest, BothEndsModeLeavesTheTailFittingToTheRunEnd)
{
    InstallRoundFittingTables();
    struct Case {
        int bothEnds;
        const wchar_t* bendSize;              // SSP1 of the tail bend afterwards
        std::vector<std::wstring> reducers;   // SSP1 of the reducers afterwards
    };
    // With the switch off, the tail bend is resized with the piece to 150x150 and no reducer is
    // needed. With it on, the bend keeps 200x200 and a 200x150 reducer joins it to the piece.
    const Case cases[] = {{0, L"150x150", {}}, {1, L"200x200", {L"200x150"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bothEnds);
        const double y = 3000.0 * c.bothEnds;  // the cases apart
        const host::ObjectId piece = RoundPiece(0, 1000, L"200", y);
        const host::ObjectId bend = duct->PartAt(
            L"RBL-R01", {1200, y, 0}, {{1000, y, 0}, {1200, y + 200, 0}}, 2,
            {{L"S401", L"2500"}, {L"SSP1", L"200x200"}});
        duct->SetLink(bend, Link());
        duct->SetDuctPara(bend, {L"RBL-R01", L"D1:200", L"D2:200"});
        // Taken for each case because the drawing keeps the parts of the earlier one. Only
        // reducers missing from this list are compared with the expected ones.
        const host::ObjectIdList reducersBefore = PartsOfCode(14);
        host::ObjectIdList change{piece, bend};
        (void)DuctCore_ChangeRoundSize(0, 150, {piece}, {}, change, {}, c.bothEnds);
        EXPECT_EQ(Attr(bend, L"SSP1"), c.bendSize);
        std::vector<std::wstring> reducers;
        for (const host::ObjectId id : PartsOfCode(14)) {
            if (std::find(reducersBefore.begin(), reducersBefore.end(), id) == reducersBefore.end())
                reducers.push_back(Attr(id, L"SSP1"));
        }
        EXPECT_EQ(reducers, c.reducers);
        // The switch affects the fitting at the tail only; the piece itself becomes 150 in both
        // modes.
        EXPECT_EQ(Attr(piece, L"S120"), L"150");
    }
}

}  // namespace
