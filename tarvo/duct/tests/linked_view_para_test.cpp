// The lists of plan symbols seen in a new view: the duct engine's family writers, the flexible-duct
// engine's, and the view block drawn by the engine whose view blocks are in use.
#include "fake_fitting_generators.h"
#include "linked_documents_fixture.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/duct/linked/plan_counterparts.h"
#include "tarvo/flexduct/linked/section_mirror_flex.h"
#include "tarvo/duct/linked/section_mirror_view_block.h"

#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// Feeds fixed parameter lists to the duct and the flexible writers and compares the lists they
// write for view 4, where the order of the items counts as much as their values. The first three
// functions supply the source lists that the writer tests share. The later tests go on to real
// documents with fake generators, whose recorded calls show which engine drew a block. Those
// generators and the view-block engine are state outside the test, so they have to be put back
// after use.
const host::StringList& ReducerList()
{
    static const host::StringList list{L"角ﾚｼﾞｭｰｻｰ", L"単線PG:Reducer",    L"ARM1:30",
                                       L"VsNo:1",    L"複線角度:0.000000", L"W1:400"};
    return list;
}

// The A2 item is the one that varies: 90 for the right-angled and round rows, 45 for the bent
// ones. The list is built anew for each call because it depends on the argument, while the reducer
// and tee lists are static and returned by reference.
host::StringList ElbowList(int a2)
{
    return {L"角ｴﾙﾎﾞｰ", L"単線PG:Elbow", L"A2:" + std::to_wstring(a2), L"ARM1:0",
            L"ARM2:90", L"VsNo:1",       L"複線角度:0.000000",         L"W1:300"};
}

// The three arms differ (0, 90 and 180), yet every expected tee has one value in all three, so an
// arm copied straight from the source would show up.
const host::StringList& TeeList()
{
    static const host::StringList list{
        L"角ﾁｰｽﾞ", L"単線PG:Cheese",      L"ARM1:0", L"ARM2:90", L"ARM3:180",
        L"VsNo:1", L"複線角度:90.000000", L"W1:500"};
    return list;
}

TEST(ViewParaWriters, EachFamilyWritesItsRiserCounterpartForTheView)
{
    struct Case {
        const char* name;
        int fittingNo;
        host::StringList source;
        int side;
        double firstSlope, secondSlope;
        host::StringList expected;  // view 4 at insertion angle 270
    };
    // The expected lists show which items are rewritten and which are carried over. In the first
    // row ARM1:30 comes back as ARM1:30.000000, VsNo:1 becomes VsNo:4 and the angle becomes
    // 270.000000, while W1:400 passes unchanged to the end. The two bent elbows share source and
    // side but not number and first slope: 0.5 gives UPDOWN:0 with SWINGNO:1, and 0 gives UPDOWN:1
    // with SWINGNO:0.
    const Case cases[] = {
        {"rectangular reducer: a hopper keeping its arm",
         1,
         ReducerList(),
         2,
         0,
         0,
         {L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:30.000000", L"VsNo:4", L"複線角度:270.000000",
          L"W1:400"}},
        {"round reducer",
         40,
         ReducerList(),
         2,
         0,
         0,
         {L"丸ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"ARM1:30.000000", L"VsNo:4", L"複線角度:270.000000",
          L"W1:400"}},
        {"right-angled elbow from plan view 1: a falling riser elbow",
         15,
         ElbowList(90),
         1,
         0,
         0,
         {L"角立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"A2:90", L"ARM2:0.0", L"ARM1:90.000000", L"UPDOWN:1",
          L"SWHTYPE:1", L"VsNo:4", L"複線角度:270.000000", L"W1:300"}},
        {"round elbow",
         42,
         ElbowList(90),
         1,
         0,
         0,
         {L"丸立ｴﾙﾎﾞｰ", L"単線PG:SDElbow", L"A2:90", L"ARM2:0.0", L"ARM1:90.000000", L"UPDOWN:1",
          L"SWHTYPE:1", L"VsNo:4", L"複線角度:270.000000", L"W1:300"}},
        {"bent elbow, rising piece before and level after",
         30,
         ElbowList(45),
         1,
         0.5,
         0,
         {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM2:180.000000", L"ARM1:90.000000",
          L"UPDOWN:0", L"SWHTYPE:1", L"SWINGNO:1", L"VsNo:4", L"複線角度:270.000000", L"W1:300"}},
        {"bent elbow between level pieces",
         33,
         ElbowList(45),
         1,
         0,
         0,
         {L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM2:180.000000", L"ARM1:90.000000",
          L"UPDOWN:1", L"SWHTYPE:1", L"SWINGNO:0", L"VsNo:4", L"複線角度:270.000000", L"W1:300"}},
        {"LJD140 tee: its kind number turns the arms the other way in view 4",
         20,
         TeeList(),
         1,
         0,
         0,
         {L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", L"ARM1:180.000000", L"ARM2:180.000000",
          L"ARM3:180.000000", L"UPDOWN:1", L"SWHTYPE:0", L"VsNo:4", L"複線角度:270.000000",
          L"W1:500"}},
        {"LJD141 tee on side 2",
         21,
         TeeList(),
         2,
         0,
         0,
         {L"角立ﾁｰｽﾞ", L"単線PG:SDCheese", L"ARM1:90.000000", L"ARM2:90.000000", L"ARM3:90.000000",
          L"UPDOWN:1", L"SWHTYPE:0", L"VsNo:4", L"複線角度:270.000000", L"W1:500"}},
        {"round tee",
         44,
         TeeList(),
         1,
         0,
         0,
         {L"丸立ﾁｰｽﾞ", L"単線PG:SDCheese", L"ARM1:0.000000", L"ARM2:0.000000", L"ARM3:0.000000",
          L"UPDOWN:1", L"SWHTYPE:0", L"VsNo:4", L"複線角度:270.000000", L"W1:500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old item is in no expected list, so a writer that appended instead of replacing the
        // contents would fail.
        host::StringList out{L"left over"};
        DuctCore_RewriteParaForView(c.side, c.fittingNo, 1, 0.0, 4, 270.0, c.firstSlope,
                                    c.secondSlope, c.source, out);
        EXPECT_EQ(out, c.expected);
    }
}

TEST(ViewParaWriters, AFittingOfNoFamilyKeepsTheOutputList)
{
    // These numbers lie next to ones that do write a list: 16 follows 15, 41 sits between 40 and
    // 42, and 45 follows 44. A family test widened into a range would be caught here.
    for (int fittingNo : {0, 16, 41, 45}) {
        SCOPED_TRACE(fittingNo);
        host::StringList out{L"untouched"};
        DuctCore_RewriteParaForView(1, fittingNo, 1, 0.0, 4, 270.0, 0, 0, TeeList(), out);
        EXPECT_EQ(out, host::StringList{L"untouched"});
        // The same list goes on to the flexible writer, which takes no 0.0 argument before the
        // view number.
        duct::RewriteFlexParaForView(1, fittingNo, 1, 4, 270.0, 0, 0, TeeList(), out);
        EXPECT_EQ(out, host::StringList{L"untouched"});
    }
}

TEST(ViewParaWriters, TheFlexibleEngineWritesItsOwnSectionViewLists)
{
    // Its hopper leaves the arm out; its elbows and tees follow the same rows.
    host::StringList out;
    // One output list serves the whole test, so each call must also clear what the call before it
    // wrote. Here six source items become five, because ARM1 is dropped.
    duct::RewriteFlexParaForView(2, 1, 1, 4, 270.0, 0, 0, ReducerList(), out);
    EXPECT_EQ(out, (host::StringList{L"角ﾎｯﾊﾟｰ", L"単線PG:Hopper", L"VsNo:4",
                                     L"複線角度:270.000000", L"W1:400"}));
    duct::RewriteFlexParaForView(2, 40, 1, 4, 270.0, 0, 0, ReducerList(), out);
    EXPECT_EQ(out.front(), L"丸ﾎｯﾊﾟｰ");

    // This is the list the duct engine writes for number 30 with the same slopes.
    duct::RewriteFlexParaForView(1, 30, 1, 4, 270.0, 0.5, 0, ElbowList(45), out);
    EXPECT_EQ(out, (host::StringList{L"角45ｴﾙﾎﾞｰ", L"単線PG:S4Elbow", L"A2:45", L"ARM2:180.000000",
                                     L"ARM1:90.000000", L"UPDOWN:0", L"SWHTYPE:1", L"SWINGNO:1",
                                     L"VsNo:4", L"複線角度:270.000000", L"W1:300"}));

    duct::RewriteFlexParaForView(1, 20, 1, 4, 270.0, 0, 0, TeeList(), out);
    // The size is asserted first because reading the third item of a shorter list would be
    // undefined.
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[2], L"ARM1:180.000000") << "part kind code 20 in view 4 turns the other way";
    // Number 46 gives the flexible engine's round tee, with its arms at 0 as in the duct engine's
    // row for 44.
    duct::RewriteFlexParaForView(1, 46, 1, 4, 270.0, 0, 0, TeeList(), out);
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0], L"丸立ﾁｰｽﾞ");
    EXPECT_EQ(out[2], L"ARM1:0.000000");
}

class ViewBlockEngineTest : public LinkedDocumentsTest {
protected:
    void SetUp() override
    {
        LinkedDocumentsTest::SetUp();
        UseViewDirections();
        fake = tarvo_test::FakeFittingGenerators::Install();
    }
    // The generators and the file cache are not members of the fixture, so they would outlast it;
    // both are reset before the base class takes the documents down.
    void TearDown() override
    {
        duct::SetFittingGenerators(nullptr);
        host::ClearFileCache();
        LinkedDocumentsTest::TearDown();
    }

    // A block table that cannot be opened also gives false, so a negative answer means most beside
    // a positive one from the same table.
    bool HasPlanBlock(const std::wstring& name)
    {
        auto table = host::OpenForRead<host::BlockTable>(plan->GetDatabase().BlockTableId());
        return table && table->GetId(name).HasValue();
    }

    std::shared_ptr<tarvo_test::FakeFittingGenerators> fake;
};

TEST_F(ViewBlockEngineTest, TheFlexibleViewBlocksDrawWithTheFlexibleDispatchWhileTheyLive)
{
    // The flexible dispatch matches codes in any case; the duct dispatch only as written.
    const host::StringList list{L"角立ﾁｰｽﾞ", L"複線PG:ljd140", L"VsNo:4", L"W1:400", L"H1:300"};
    RunIn(*plan, [&] {
        // The lower-case code finds no generator in the duct dispatch, so the call fails before
        // anything is drawn and the fake records nothing.
        EXPECT_FALSE(duct::MakeFittingViewBlock(L"RBSTR-0001", list, 0.0, 4, false));
        EXPECT_TRUE(fake->calls.empty());
        {
            // The object's lifetime selects the engine: constructing it switches to the flexible
            // one and destroying it restores the earlier choice.
            const duct::FlexibleViewBlocks flexible;
            {
                // Ends at once, inside the outer scope. If its end always went back to the duct
                // engine, the next call would fail on the lower-case code.
                const duct::FlexibleViewBlocks nested;
            }
            EXPECT_TRUE(duct::MakeFittingViewBlock(L"RBSTR-0001", list, 0.0, 4, false))
                << "a nested scope gives back the state it found";
        }
        // A second name is used so that the block table can show this failed call apart from the
        // successful one.
        EXPECT_FALSE(duct::MakeFittingViewBlock(L"RBSTR-0002", list, 0.0, 4, false))
            << "the duct engine's blocks again";
    });
    // Three attempts leave one call, the one made inside the outer scope.
    ASSERT_EQ(fake->calls.size(), 1u);
    // The expected name is built from the upper-case code, although the list holds it in lower
    // case.
    EXPECT_EQ(fake->calls[0].name,
              duct::DispatchGeneratorName(duct::FittingEngine::Flexible, L"LJD140"));
    EXPECT_EQ(fake->calls[0].type, 4);
    EXPECT_TRUE(HasPlanBlock(L"RBSTR-0001"));
    EXPECT_FALSE(HasPlanBlock(L"RBSTR-0002"));
}

TEST_F(ViewBlockEngineTest, TheFlexiblePlanCounterpartOfASectionHopperIsWrittenByItsEngine)
{
    host::ObjectId ductHopper, flexHopper;
    {
        // Both hoppers get the same parameter list, so any difference between their plan symbols
        // comes from the engine that made them.
        const BuildLocks locks(*this);
        const host::StringList para{L"角ﾚｼﾞｭｰｻｰ", L"単線PG:Reducer", L"ARM1:30",
                                    L"VsNo:2",    L"複線角度:90",    L"複線PG:LJD110",
                                    L"材質:0",    L"W1:400",         L"H1:300"};
        ductHopper =
            sectionDuct->Fitting(L"RBHP-S01", {0, 2500, 0}, {{0, 2500, 0}}, para, 400, 300, 2500);
        flexHopper = sectionDuct->Fitting(L"RBHP-S02", {500, 2500, 0}, {{500, 2500, 0}}, para, 400,
                                          300, 2500);
    }
    host::ObjectId ductSymbol, flexSymbol;
    // The calls run in the plan, but the link is written on the section part, so the section stays
    // locked as well.
    const host::DocumentLock sectionCommand(*section);
    RunIn(*plan, [&] {
        DuctCore_CopyPartToPlane(ductHopper, {}, {}, L"B", {100, 200, 0}, &ductSymbol);
        KDuctCore_MakePlanCounterpart(flexHopper, {}, {}, L"B", L"T", {600, 200, 0}, &flexSymbol);
    });
    ASSERT_FALSE(ductSymbol.IsNull());
    ASSERT_FALSE(flexSymbol.IsNull());
    const host::StringList ductPara = Record(ductSymbol, L"KX_DUCTPARA");
    const host::StringList flexPara = Record(flexSymbol, L"KX_DUCTPARA");
    ASSERT_FALSE(flexPara.empty());
    EXPECT_EQ(flexPara[0], L"角ﾎｯﾊﾟｰ");
    EXPECT_EQ(ductPara[0], L"角ﾎｯﾊﾟｰ");
    // Matches the key alone, since the writer may format the number differently from the source's
    // ARM1:30.
    const auto hasArm = [](const host::StringList& list) {
        for (const std::wstring& item : list)
            if (item.starts_with(L"ARM1:"))
                return true;
        return false;
    };
    EXPECT_TRUE(hasArm(ductPara)) << "the duct engine's hopper keeps its arm";
    EXPECT_FALSE(hasArm(flexPara)) << "the flexible engine's hopper leaves it out";
    // The fake records calls in the order they are made: the duct copy first, then the flexible
    // counterpart.
    ASSERT_EQ(fake->calls.size(), 2u);
    EXPECT_EQ(fake->calls[0].name,
              duct::DispatchGeneratorName(duct::FittingEngine::Duct, L"LJD110"));
    EXPECT_EQ(fake->calls[1].name,
              duct::DispatchGeneratorName(duct::FittingEngine::Flexible, L"LJD110"));
    const host::StringList link = Record(flexHopper, L"KX_PLANE");
    ASSERT_FALSE(link.empty());
    EXPECT_EQ(link[0], HandleOf(flexSymbol));
}

TEST_F(ViewBlockEngineTest, ASectionBendWithARepresentationButNoProgramCodeGetsNoPlanSymbol)
{
    // Its view is found (VsNo 2 at 90 degrees), but no shape program draws it: neither engine
    // makes a symbol, a block or a link.
    host::ObjectId bend;
    {
        const BuildLocks locks(*this);
        bend = sectionDuct->Fitting(L"RBL-S01", {0, 2500, 0}, {{0, 2500, 0}},
                                    {L"角ｴﾙﾎﾞｰ", L"VsNo:2", L"複線角度:90", L"A2:90", L"材質:0"},
                                    400, 300, 2500);
    }
    // Counts blocks whose names start with RBSL. The total is compared before and after the calls,
    // so blocks already in the plan do no harm.
    const auto symbolBlocks = [&] {
        std::size_t count = 0;
        auto table = host::OpenForRead<host::BlockTable>(plan->GetDatabase().BlockTableId());
        if (!table)
            return count;
        for (host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id))
                if (record->Name().starts_with(L"RBSL"))
                    ++count;
        return count;
    };
    const std::size_t blocksBefore = symbolBlocks();
    host::ObjectId ductMade, flexMade;
    const host::DocumentLock sectionCommand(*section);
    RunIn(*plan, [&] {
        DuctCore_CopyPartToPlane(bend, {}, {}, L"B", {100, 200, 0}, &ductMade);
        KDuctCore_MakePlanCounterpart(bend, {}, {}, L"B", L"T", {100, 200, 0}, &flexMade);
    });
    // Both ids start out null and must still be null, which shows that neither call handed back a
    // symbol.
    EXPECT_TRUE(ductMade.IsNull());
    EXPECT_TRUE(flexMade.IsNull());
    EXPECT_EQ(symbolBlocks(), blocksBefore);
    EXPECT_TRUE(Record(bend, L"KX_PLANE").empty());
    EXPECT_TRUE(fake->calls.empty());
}

}  // namespace
}  // namespace tarvo::testing
