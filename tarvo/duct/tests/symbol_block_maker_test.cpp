// The symbol-block steps every plan symbol maker shares: the fresh name, the definition, the
// reference in no database, its scale and rotation, the arm ends in drawing coordinates, and a
// drawing left as it was on failure.
#include "tarvo/duct/symbols/symbol_block_maker.h"

#include "hostutil/blocks_core.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/symbols/symbol_entities.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace tarvo::testing {
namespace {

using duct::symbols::MakeSymbolBlock;
using duct::symbols::SymbolBlockRequest;
using host::Point3d;

class SymbolBlockMaker : public SymbolBlockTest {
protected:
    // The number the host gives its next anonymous block.
    static int NextCounter()
    {
        // The name search itself uses up a number, so the next definition gets the number read
        // here plus one: a first candidate of PROBE-12 gives 13. The 6 skips the five letters of
        // the prefix and the separator, so prefix and offset must change together.
        const hostutil::BlockNameSearch probe = hostutil::SearchFreeBlockName(L"PROBE", 4);
        return std::stoi(probe.firstCandidate.substr(6)) + 1;
    }
};

// A fill that draws one connection point at (100, 0) and puts it into the arm end.
duct::symbols::SymbolFill OnePoint(Point3d& armEnd, double rotationDeg)
{
    // The arm end is captured by reference, so the caller's point must outlive the returned fill;
    // the angle is captured by value.
    return [&armEnd, rotationDeg](host::BlockRecord& record) {
        duct::AppendConnectPoint(record, Point3d(100, 0, 0));
        armEnd = Point3d(100, 0, 0);
        return rotationDeg;
    };
}

TEST_F(SymbolBlockMaker, MakesAFreshDefinitionAndAReferenceInNoDatabase)
{
    // Taken before the first call, so that the count below shows one definition added per call and
    // none shared between the two.
    const std::size_t before = Definitions();
    // The start value is arbitrary and must not show in the result. The fill overwrites it on both
    // calls, so the second call does not add its move to that of the first.
    Point3d armEnd(5, 5, 5);
    SymbolBlockRequest request;
    request.prefix = L"RBX";
    request.insertion = Point3d(1000, 2000, 300);
    // The array holds pointers: the maker writes its results through them into armEnd itself,
    // although the array is const.
    const std::array ends{&armEnd};
    request.armEnds = ends;
    std::unique_ptr<host::BlockReference> first, second;
    ASSERT_EQ(MakeSymbolBlock(first, request, OnePoint(armEnd, 0.0)), 0);
    ASSERT_EQ(MakeSymbolBlock(second, request, OnePoint(armEnd, 0.0)), 0);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(Definitions(), before + 2);

    const std::wstring firstName = NameOf(*first);
    const std::wstring secondName = NameOf(*second);
    EXPECT_NE(firstName, secondName);
    for (const std::wstring& name : {firstName, secondName}) {
        SCOPED_TRACE(host::ToUtf8(name));
        // Fatal on purpose: without the four characters of the prefix the substr and stoi below
        // would have no number to read and could throw.
        ASSERT_TRUE(name.starts_with(L"RBX-"));
        EXPECT_GT(std::stoi(name.substr(4)), 0);
    }
    // The definition is already in the drawing while the reference to it is not, so the block
    // record can be opened by its id even though the reference has a null id of its own.
    EXPECT_EQ(first->GetDatabase(), nullptr);
    EXPECT_TRUE(first->Id().IsNull());
    EXPECT_TRUE(Near(first->Position(), Point3d(1000, 2000, 300)));
    EXPECT_DOUBLE_EQ(first->Normal().z, 1.0);
    EXPECT_DOUBLE_EQ(first->RotationRad(), 0.0);
    auto record = host::OpenForRead<host::BlockRecord>(first->BlockRecordId());
    // With the origin at zero, block coordinates are plain offsets from the insertion point, which
    // is what the arm-end sums in these tests rest on.
    EXPECT_TRUE(Near(record->Origin(), Point3d()));
    EXPECT_EQ(record->EntityIds().size(), 1u);
    // The arm end moved by x and y only: z stays as the geometry gave it.
    EXPECT_TRUE(Near(armEnd, Point3d(1100, 2000, 0)));
}

TEST_F(SymbolBlockMaker, TakesTheFirstFreeCounterNameWhenThePlainOneIsTaken)
{
    // Nothing between this line and the maker's call may use up another number, or the maker would
    // ask for a different name and find it free.
    const std::wstring taken = L"RBS-" + std::to_wstring(NextCounter());
    {
        // The scope closes the block table before the maker runs, since the maker has to add its
        // own definition to the same table.
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(table->Add(std::make_unique<host::BlockRecord>(taken)));
    }
    // Cleared so that the message found below can only come from the maker's call.
    host::Transcript::Get().Clear();
    Point3d armEnd;
    SymbolBlockRequest request;
    request.prefix = L"RBS";
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(MakeSymbolBlock(reference, request, OnePoint(armEnd, 0.0)), 0);
    // The suffix is appended to the taken name rather than replacing its number: if RBS-13 is
    // taken, the result is RBS-130001.
    EXPECT_EQ(NameOf(*reference), taken + L"0001");
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾌﾞﾛｯｸが重複しています"), std::wstring::npos);
}

TEST_F(SymbolBlockMaker, ScalesByTheDisplayFactorOnlyWhereAsked)
{
    // The fill always gives (100, 0) and the insertion is (10, 20). Scaling by 2 gives 100 * 2 +
    // 10 = 210 in x, moving alone gives 110. A factor of 0 counts as 1, so it does not collapse
    // the arm onto the insertion point.
    struct Case {
        const char* what;
        bool scaled;
        double factor;
        double expectedScale;
        Point3d expectedEnd;
    };
    const Case cases[] = {
        {"single-line at factor 2", true, 2.0, 2.0, Point3d(210, 20, 0)},
        {"single-line at factor 0: moved only", true, 0.0, 1.0, Point3d(110, 20, 0)},
        {"double-line at factor 2", false, 2.0, 1.0, Point3d(110, 20, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseDisplayFactor(c.factor);
        Point3d armEnd;
        SymbolBlockRequest request;
        request.prefix = L"RBL";
        request.insertion = Point3d(10, 20, 0);
        request.scaleByDisplayFactor = c.scaled;
        const std::array ends{&armEnd};
        request.armEnds = ends;
        std::unique_ptr<host::BlockReference> reference;
        ASSERT_EQ(MakeSymbolBlock(reference, request, OnePoint(armEnd, 0.0)), 0);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, c.expectedScale);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sy, c.expectedScale);
        EXPECT_DOUBLE_EQ(reference->ScaleFactors().sz, c.expectedScale);
        EXPECT_TRUE(Near(armEnd, c.expectedEnd));
    }
}

TEST_F(SymbolBlockMaker, RoundsTheRotationToThreeDecimalsBeforeSettingIt)
{
    Point3d armEnd;
    SymbolBlockRequest request;
    request.prefix = L"RBL";
    std::unique_ptr<host::BlockReference> reference;
    // 359.9996 rounds up to 360 and is kept as a full turn, not folded to 0. Unrounded, the angle
    // would be about 7e-6 radians off, far more than the tolerance of 1e-12.
    ASSERT_EQ(MakeSymbolBlock(reference, request, OnePoint(armEnd, 359.9996)), 0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(360.0), 1e-12);
    ASSERT_EQ(MakeSymbolBlock(reference, request, OnePoint(armEnd, 45.00049)), 0);
    EXPECT_NEAR(reference->RotationRad(), host::DegToRad(45.0), 1e-12);
}

TEST_F(SymbolBlockMaker, TurnsOnlyArmEndsAwayFromTheInsertionPoint)
{
    // The arm end is turned about the insertion point (100, 50), so a quarter turn takes an offset
    // of (200, 0) to (0, 200) and the end to (100, 250). The first two cases only bracket the
    // distance limit between 0.005 and 0.02; they do not fix its exact value.
    struct Case {
        const char* what;
        Point3d inBlock;
        Point3d expected;
    };
    const Case cases[] = {
        {"0.005 away: stays", Point3d(0.005, 0, 0), Point3d(100.005, 50, 0)},
        {"0.02 away: turned by 90", Point3d(0.02, 0, 0), Point3d(100, 50.02, 0)},
        {"at the leg end: turned", Point3d(200, 0, 0), Point3d(100, 250, 0)},
    };
    for (const bool turn : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (turn ? "" : ", turning not asked"));
            Point3d armEnd;
            SymbolBlockRequest request;
            request.prefix = L"RBSLU";
            request.insertion = Point3d(100, 50, 0);
            request.turnArmEnds = turn;
            const std::array ends{&armEnd};
            request.armEnds = ends;
            std::unique_ptr<host::BlockReference> reference;
            ASSERT_EQ(MakeSymbolBlock(reference, request,
                                      [&](host::BlockRecord&) {
                                          armEnd = c.inBlock;
                                          return 90.0;
                                      }),
                      0);
            // The expected end when turning is off, whatever the distance: the 200 case ends at
            // (300, 50), although the fill still returns 90 degrees.
            const Point3d moved(c.inBlock.x + 100, c.inBlock.y + 50, 0);
            EXPECT_TRUE(Near(armEnd, turn ? c.expected : moved, 1e-9));
        }
    }
}

TEST_F(SymbolBlockMaker, ArmEndsTheGeometryLeavesAloneComeBackAsTheInsertionPoint)
{
    UseDisplayFactor(3.0);
    // Values that would show if they survived: a 7 in x would end at 7 * 3 + 30 = 51. Expecting
    // (30, 40, 0) means that the maker zeroes the arm ends before the fill runs, and that the
    // insertion's z of 5 stays out of them.
    Point3d first(7, 7, 7), second(-4, 9, 2);
    SymbolBlockRequest request;
    request.prefix = L"RB90LD";
    request.insertion = Point3d(30, 40, 5);
    request.scaleByDisplayFactor = true;
    const std::array ends{&first, &second};
    request.armEnds = ends;
    std::unique_ptr<host::BlockReference> reference;
    ASSERT_EQ(MakeSymbolBlock(reference, request, [](host::BlockRecord&) { return 0.0; }), 0);
    EXPECT_TRUE(Near(first, Point3d(30, 40, 0)));
    EXPECT_TRUE(Near(second, Point3d(30, 40, 0)));
}

TEST_F(SymbolBlockMaker, AFailedReferenceLeavesNoDefinitionBehind)
{
    const std::size_t before = Definitions();
    Point3d armEnd(1, 2, 3);
    SymbolBlockRequest request;
    request.prefix = L"RBC";
    const std::array ends{&armEnd};
    request.armEnds = ends;
    std::unique_ptr<host::BlockReference> reference;
    // A definition that is gone by the time the reference is made cannot be referenced.
    const int made = MakeSymbolBlock(reference, request, [](host::BlockRecord& record) {
        duct::AppendConnectPoint(record, Point3d(1, 0, 0));
        // Erased while the maker still has the record open for the fill, so the failure comes
        // after the drawing step and before a reference exists.
        EXPECT_EQ(record.Erase(), host::Status::Ok);
        return 0.0;
    });
    EXPECT_EQ(made, -1);
    EXPECT_FALSE(reference);
    EXPECT_EQ(Definitions(), before);
}

TEST_F(SymbolBlockMaker, AFillThatThrowsLeavesNoDefinitionBehind)
{
    const std::size_t before = Definitions();
    SymbolBlockRequest request;
    request.prefix = L"RBT";
    std::unique_ptr<host::BlockReference> reference;
    // The lambda names its return type because a body that only throws would be deduced as void
    // and would not fit a fill that returns an angle.
    EXPECT_THROW((void)MakeSymbolBlock(reference, request,
                                       [](host::BlockRecord& record) -> double {
                                           duct::AppendConnectPoint(record, Point3d(1, 0, 0));
                                           throw std::runtime_error("fill failed");
                                       }),
                 std::runtime_error);
    EXPECT_FALSE(reference);
    EXPECT_EQ(Definitions(), before);
    // The definition was closed on the way out: the next symbol is made as usual.
    Point3d armEnd;
    ASSERT_EQ(MakeSymbolBlock(reference, request, OnePoint(armEnd, 0.0)), 0);
    EXPECT_EQ(Definitions(), before + 1);
}

TEST_F(SymbolBlockMaker, WithoutADrawingNothingIsMade)
{
    host::DocumentManager::Get().CloseAll();
    // Checks the precondition, so that the -1 below is known to come from the missing drawing.
    ASSERT_EQ(host::WorkingDatabase(), nullptr);
    Point3d armEnd(1, 2, 3);
    SymbolBlockRequest request;
    request.prefix = L"RBL";
    const std::array ends{&armEnd};
    request.armEnds = ends;
    bool filled = false;
    std::unique_ptr<host::BlockReference> reference;
    EXPECT_EQ(MakeSymbolBlock(reference, request,
                              [&](host::BlockRecord&) {
                                  filled = true;
                                  return 0.0;
                              }),
              -1);
    EXPECT_FALSE(reference);
    EXPECT_FALSE(filled);
    // Unlike in a normal run, where the arm ends are zeroed first, they keep their values here:
    // the check for a drawing has to come before the arm ends are touched.
    EXPECT_TRUE(Near(armEnd, Point3d(1, 2, 3)));
}

}  // namespace
}  // namespace tarvo::testing
