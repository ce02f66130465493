// The registry of the flexible-duct twins of the piece makers: a registered twin gets the
// arguments unchanged and its result comes back; without one the hand-over answers -1 and
// changes nothing; the process reset takes every registration back.
#include "tarvo/duct/piece/flexible_twins.h"

#include "tarvo/app/process_state.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/line.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// One twin call: which twin and what it was given.
struct TwinCall {
    // Set by the stub itself, so a hand-over that reached the wrong twin shows as a wrong label.
    std::string twin;
    host::ObjectId piece;
    host::Line* axis = nullptr;
    host::Point3d spanStart;
    host::Point3d spanEnd;
    // The pointer is kept, not the id behind it, so a test can check that the caller's own
    // variable was passed. It stays null for the two block twins, which have no such parameter.
    host::ObjectId* newId = nullptr;
    // Stays 0 for the two rebuild twins, which take no such argument.
    int flexibleArgument = 0;
    double* length = nullptr;
};
std::vector<TwinCall>& Calls()
{
    // The twins are plain functions without access to the fixture, so what they were given is
    // collected in this static; SetUp empties it for each test.
    static std::vector<TwinCall> calls;
    return calls;
}

// Each Result makes a separate function whose address can be registered. The tests use 5, to see a
// result come back, and 0, to tell a twin that answered 0 from the -1 of a missing one.
template <int Result>
int AlongLine(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
              host::ObjectId* newId, double* length)
{
    Calls().push_back({"along line", piece, axis, a, b, newId, 0, length});
    return Result;
}
// The one stub that writes through the length pointer, which lets a test see that the caller's
// variable is reached.
int FromLine(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
             host::ObjectId* newId, double* length)
{
    Calls().push_back({"from line", piece, axis, a, b, newId, 0, length});
    *length = 1234.0;
    return 3;
}
// Returns nothing, so the hand-over has to supply the answer: 0 when a twin ran, -1 when none is
// registered.
void PieceBlock(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
                int flexibleArgument, double* length)
{
    Calls().push_back({"piece block", piece, axis, a, b, nullptr, flexibleArgument, length});
}
void MarkBlock(host::ObjectId piece, host::Line* axis, host::Point3d a, host::Point3d b,
               int flexibleArgument, double* length)
{
    Calls().push_back({"mark block", piece, axis, a, b, nullptr, flexibleArgument, length});
}
// Answers true whatever it is given, so a false from DuctCore_EvenConnect after the reset means
// that this routine was no longer asked.
bool AnyEvenConnect(host::ObjectId, host::ObjectId, int, double, int)
{
    return true;
}
class FlexibleTwinsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        Calls().clear();
        // The $P0K value of 1 is what makes this a flexible-duct piece for IsFlexibleTwinPiece.
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 2,
                               {{L"$P0K", L"1"}, {L"S121", L"400"}});
    }

    // Every hand-over with the same arguments; the results in the order of the twins.
    std::vector<int> HandOverAll()
    {
        std::vector<int> results;
        results.push_back(duct::HandToRebuildAlongLineTwin(piece, &axis, a, b, &newId, &length));
        results.push_back(duct::HandToRebuildFromLineTwin(piece, &axis, a, b, &newId, &length));
        // 42 here and 43 in the next call differ, so a mix-up of the two block twins would show in
        // the recorded argument.
        results.push_back(duct::HandToReplacePieceBlockTwin(piece, &axis, a, b, 42, &length));
        results.push_back(duct::HandToReplaceRouteMarkBlockTwin(piece, &axis, a, b, 43, &length));
        return results;
    }

    host::ObjectId piece;
    host::Line axis{host::Point3d(0, 0, 0), host::Point3d(1500, 0, 0)};
    // Both span points lie inside the axis, 100 from its ends, so they cannot be confused with the
    // axis's own end points.
    host::Point3d a{100, 0, 0};
    host::Point3d b{1400, 0, 0};
    host::ObjectId newId;
    // No twin leaves -1 behind, so an unchanged -1 shows that nothing was written and 1234 that
    // FromLine ran.
    double length = -1.0;
};

TEST_F(FlexibleTwinsTest, WithoutTwinsEveryHandOverAnswersMinusOneAndChangesNothing)
{
    // The attribute strings are read before the hand-overs and compared afterwards; a piece
    // without any counts as an empty list.
    const host::StringList before =
        hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{});
    EXPECT_EQ(HandOverAll(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(newId.IsNull());
    EXPECT_DOUBLE_EQ(length, -1.0);
    EXPECT_EQ(hostutil::XDataStrings(piece, kxcomn::kAttributeApp).value_or(host::StringList{}),
              before);
}

TEST_F(FlexibleTwinsTest, ARegisteredTwinGetsTheArgumentsAndItsResultComesBack)
{
    duct::RegisterFlexibleTwins({&AlongLine<5>, &FromLine, &PieceBlock, &MarkBlock});
    // The first two results are the stubs' own return values; the two zeros stand for twins that
    // return nothing.
    EXPECT_EQ(HandOverAll(), (std::vector<int>{5, 3, 0, 0}));
    // Fatal on a mismatch, because the loop below uses the call index on two arrays of four.
    ASSERT_EQ(Calls().size(), 4u);
    const char* names[] = {"along line", "from line", "piece block", "mark block"};
    const int flexibleArguments[] = {0, 0, 42, 43};
    for (std::size_t i = 0; i < Calls().size(); ++i) {
        const TwinCall& call = Calls()[i];
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(call.twin, names[i]);
        EXPECT_EQ(call.piece, piece);
        EXPECT_EQ(call.axis, &axis);
        EXPECT_DOUBLE_EQ(call.spanStart.x, a.x);
        EXPECT_DOUBLE_EQ(call.spanEnd.x, b.x);
        // The addresses are compared, so a hand-over that passed a temporary copy would fail even
        // with an equal value.
        EXPECT_EQ(call.newId, i < 2 ? &newId : nullptr);
        EXPECT_EQ(call.flexibleArgument, flexibleArguments[i]);
        EXPECT_EQ(call.length, &length);
    }
    EXPECT_DOUBLE_EQ(length, 1234.0) << "what the twin wrote reaches the caller";
}

TEST_F(FlexibleTwinsTest, OnlyTheTwinsRegisteredAreCalled)
{
    // The slots not named here stay null and go on answering -1.
    duct::RegisterFlexibleTwins({.rebuildPieceAlongLine = &AlongLine<0>});
    EXPECT_EQ(HandOverAll(), (std::vector<int>{0, -1, -1, -1}));
    ASSERT_EQ(Calls().size(), 1u);
    // Registering replaces the whole set and does not merge: the first slot, filled a moment ago,
    // answers -1 again.
    duct::RegisterFlexibleTwins({.replaceRouteMarkBlock = &MarkBlock});
    Calls().clear();
    EXPECT_EQ(HandOverAll(), (std::vector<int>{-1, -1, -1, 0})) << "a new registration replaces";
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls().front().twin, "mark block");
}

TEST_F(FlexibleTwinsTest, AFlexibleDuctPieceIsOneWithP0KOne)
{
    const host::ObjectId duct = builder->Piece(L"RT-002", {0, 0, 0}, {1000, 0, 0}, 2);
    const host::ObjectId other = builder->Piece(L"RT-003", {0, 0, 0}, {1000, 0, 0}, 2, {{L"$P0K", L"0"}});
    EXPECT_TRUE(duct::IsFlexibleTwinPiece(piece));
    EXPECT_FALSE(duct::IsFlexibleTwinPiece(duct));
    EXPECT_FALSE(duct::IsFlexibleTwinPiece(other));
    // A null id is answered with false, like a piece without $P0K or with the value 0.
    EXPECT_FALSE(duct::IsFlexibleTwinPiece(host::ObjectId()));
}

TEST_F(FlexibleTwinsTest, TheProcessResetTakesTheRegistrationsBack)
{
    duct::RegisterFlexibleTwins({&AlongLine<5>, &FromLine, &PieceBlock, &MarkBlock});
    // This routine is registered separately from the twins; the reset has to take back both.
    duct::SetEvenConnectRoutine(&AnyEvenConnect);
    ResetProcessState();
    EXPECT_EQ(HandOverAll(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(DuctCore_EvenConnect(piece, piece, 0, 0.0, 0));
}

}  // namespace
}  // namespace tarvo::testing
