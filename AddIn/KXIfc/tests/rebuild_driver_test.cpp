// The import's rebuild driver: the kind tried first that gives an object wins and the others are
// not offered it, a kind switched off makes nothing, connection points are read from the common
// set only and need three numbers, the category step needs both lists of equal length, and the
// elapsed time is printed unpadded. The main plug-in's steps around the rebuild, played by a
// module under its name: the selection data prepared (switched off with SSGetDisable) and reset,
// the 3D models made when there are no boxes.
#include "AddIn/KXIfc/import/rebuild_driver.h"

#include "AddIn/KXIfc/tests/import_fixture.h"

#include "host/base/modules.h"
#include "host/db/database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxifc {
namespace {

// Each list names the kinds that give an object for it: "D", "P", "E".
host::StringList Offering(const std::wstring& kinds)
{
    // IdIf reads the kinds back by position, as the third item. Offering(L"PE") describes an
    // object that the pipe or equipment rebuild can make, but not the duct one.
    return {L"Pset_BE-Bridge_Common", L"gives", kinds};
}

// The slot records which rebuild answered: 1 for duct, 2 for pipe, 3 for equipment. A kind not in
// the list gives a null id, on which the driver goes on to the next kind.
host::ObjectId IdIf(const host::StringList& list, wchar_t kind, std::uint32_t slot)
{
    return list[2].find(kind) != std::wstring::npos ? host::ObjectId::Make(1, slot)
                                                    : host::ObjectId{};
}

TEST(RebuildDriver, EachObjectGetsTheFirstKindSwitchedOnThatMakesIt)
{
    struct Case {
        const char* what;
        KindSwitches switches;
        std::vector<std::wstring> objects;
        std::wstring expected;  // per object: the kind that made it, "-" for none
        std::wstring offered;   // the rebuilds called, in order
    };
    // Empty braces leave the switches at their defaults, which must mean all kinds on for the
    // first four rows to hold. In "duct off" the first object is offered to P and E and neither
    // makes it; the second goes to P, which does. The calls therefore read "PEP" and the result
    // "-P".
    const std::vector<Case> cases = {
        {"duct wins, no other kind offered", {}, {L"DPE"}, L"D", L"D"},
        {"pipe after a duct that made nothing", {}, {L"PE"}, L"P", L"DP"},
        {"equipment last", {}, {L"E"}, L"E", L"DPE"},
        {"nothing made", {}, {L""}, L"-", L"DPE"},
        {"all off", {false, false, false}, {L"DPE", L"P", L"E"}, L"---", L""},
        {"duct off", {false, true, true}, {L"D", L"DP"}, L"-P", L"PEP"},
        {"pipe off", {true, false, true}, {L"P", L"PE"}, L"-E", L"DEDE"},
        {"equipment off", {true, true, false}, {L"E", L"D"}, L"-D", L"DPD"},
    };
    for (const Case& c : cases) {
        std::vector<host::StringList> lists;
        for (const std::wstring& kinds : c.objects)
            lists.push_back(Offering(kinds));
        // One string runs through all objects of a case, so it shows the order of the calls and
        // also where the driver stopped for each object.
        std::wstring offered;
        int before = 0;
        KindRebuilds rebuilds;
        rebuilds.duct = [&](const host::StringList& l) { offered += L'D'; return IdIf(l, L'D', 1); };
        rebuilds.pipe = [&](const host::StringList& l) { offered += L'P'; return IdIf(l, L'P', 2); };
        rebuilds.equipment = [&](const host::StringList& l) {
            offered += L'E';
            return IdIf(l, L'E', 3);
        };
        rebuilds.beforeEach = [&] { ++before; };
        const host::ObjectIdList ids = RebuildEachObject(lists, c.switches, rebuilds);
        // An object that nothing made still takes its place as a null id, which keeps ids and
        // lists aligned by index.
        ASSERT_EQ(ids.size(), lists.size()) << c.what;
        std::wstring made;
        for (const host::ObjectId& id : ids)
            made += id.IsNull() ? L'-' : std::wstring(L"?DPE")[id.Slot()];
        EXPECT_EQ(made, c.expected) << c.what;
        EXPECT_EQ(offered, c.offered) << c.what;
        // The hook runs once per object, not once per rebuild: with all kinds off it is still
        // expected three times for three objects.
        EXPECT_EQ(before, static_cast<int>(lists.size())) << c.what;
    }
}

TEST(RebuildDriver, ConnectionPointsComeFromTheCommonSetWithThreeNumbers)
{
    struct Case {
        const char* what;
        host::StringList list;
        std::vector<host::Point3d> expected;
    };
    // After a set name the list runs in pairs of name and value. Points come back in list order,
    // not by the number in their name. Names match in any case, and a fourth number is ignored:
    // "4,5,6,7" gives (4, 5, 6). In the row about a value not read as a name, connecting_point_2
    // is used up as the value of connecting_point_1, which leaves "4,5,6" in the place of a name.
    const std::vector<Case> cases = {
        {"four points in order",
         {L"Pset_BE-Bridge_Common", L"connecting_point_2", L"4,5,6", L"connecting_point_1",
          L"1,2,3", L"CONNECTING_POINT_3", L"7,8,9", L"connecting_point_4", L"-1.5, 0, 2e3"},
         {{4, 5, 6}, {1, 2, 3}, {7, 8, 9}, {-1.5, 0, 2000}}},
        {"a two-number third point adds none",
         {L"Pset_BE-Bridge_Common", L"connecting_point_1", L"1,2,3", L"connecting_point_3", L"7,8",
          L"connecting_point_2", L"4,5,6"},
         {{1, 2, 3}, {4, 5, 6}}},
        {"a malformed number adds none",
         {L"pset_be-bridge_common", L"connecting_point_1", L"1,x,3", L"connecting_point_2",
          L"4,5,6,7"},
         {{4, 5, 6}}},
        {"another set closes the region",
         {L"Pset_BE-Bridge_Common", L"connecting_point_1", L"1,2,3", L"Pset_BE-Bridge_DuctCommon",
          L"connecting_point_2", L"4,5,6"},
         {{1, 2, 3}}},
        {"outside the common set",
         {L"Pset_BE-Bridge_PipeCommon", L"connecting_point_1", L"1,2,3"}, {}},
        {"the value is not read as a name",
         {L"Pset_BE-Bridge_Common", L"connecting_point_1", L"connecting_point_2", L"4,5,6"}, {}},
        {"a name without a value", {L"Pset_BE-Bridge_Common", L"connecting_point_1"}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<host::Point3d> points = ConnectionPointsOf(c.list);
        ASSERT_EQ(points.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_DOUBLE_EQ(points[i].x, c.expected[i].x) << c.what;
            EXPECT_DOUBLE_EQ(points[i].y, c.expected[i].y) << c.what;
            EXPECT_DOUBLE_EQ(points[i].z, c.expected[i].z) << c.what;
        }
    }
}

TEST(RebuildDriver, TheCategoryStepNeedsBothListsOfEqualLength)
{
    const host::ObjectIdList two{host::ObjectId::Make(1, 1), host::ObjectId::Make(1, 2)};
    const host::ObjectIdList none;
    const std::vector<std::wstring> twoCodes{L"A", L"B"};
    const std::vector<std::wstring> oneCode{L"A"};
    EXPECT_TRUE(CategoryStepRuns(&two, &twoCodes));
    EXPECT_FALSE(CategoryStepRuns(&two, &oneCode));
    // An empty list is still a valid pointer, so this pair is refused by its lengths, 0 against 1.
    // The null pairs below have to be refused before any length is read.
    EXPECT_FALSE(CategoryStepRuns(&none, &oneCode));
    EXPECT_FALSE(CategoryStepRuns(nullptr, nullptr));
    EXPECT_FALSE(CategoryStepRuns(&two, nullptr));
}

TEST(RebuildDriver, TheElapsedTimeIsPrintedUnpaddedOnANewLine)
{
    struct Case {
        ImportStartTime start, now;
        const wchar_t* expected;
    };
    // The difference borrows across the fields: 10:59:58 to 11:0:1 is 3 seconds. A start later
    // than now counts as the day before: 23:59:0 is 86340 s and 0:1:0 is 60 s, so -86280 + 86400 =
    // 120 s, printed as 0:2:0.
    const std::vector<Case> cases = {
        {{10, 0, 0}, {11, 2, 3}, L"\nIFC ImportTime...1:2:3"},
        {{10, 59, 58}, {11, 0, 1}, L"\nIFC ImportTime...0:0:3"},
        {{23, 59, 0}, {0, 1, 0}, L"\nIFC ImportTime...0:2:0"},  // past midnight
        {{8, 0, 0}, {8, 0, 0}, L"\nIFC ImportTime...0:0:0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ElapsedTimeLine(c.start, c.now), c.expected);
}

TEST(RebuildDriver, TheCountSaysWhatTheRebuildMadeOfTheObjectsTakenForIt)
{
    struct Case {
        std::size_t rebuilt, taken;
        const wchar_t* expected;
    };
    // Equal counts give the short wording; otherwise the remainder is taken minus rebuilt, 5 - 4 =
    // 1. With 0 taken the line is empty, although the counts are equal there too.
    const Case cases[] = {
        {5398, 5398, L"\n5398 IFC objects rebuilt as parts"},
        {4, 5, L"\n4 of 5 IFC objects rebuilt as parts; 1 made no part"},
        {0, 3, L"\n0 of 3 IFC objects rebuilt as parts; 3 made no part"},
        {0, 0, L""},  // everything went to the host import, which counts it itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(RebuildCountLine(c.rebuilt, c.taken), c.expected) << c.taken;
}

// The module loaded here records the calls it receives. It is loaded before the working database
// is set, and TearDown undoes both in reverse order before the base fixture goes.
class RebuildDriverSteps : public kxifc_test::ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        auto loaded = host::LoadModule(KX_IFC_MAIN_DOUBLE_PATH);
        ASSERT_TRUE(loaded);
        mainDouble = *loaded;
        // The pointer leads into the loaded module, so it is valid only until UnloadModule. Taking
        // the log also empties it; SetUp takes it once so that earlier entries do not reach the
        // first case.
        takeLog =
            host::FindExportAs<const wchar_t* (*)() noexcept>(mainDouble, "MainDoubleTakeCallLog");
        ASSERT_NE(takeLog, nullptr);
        (void)takeLog();
        host::SetWorkingDatabase(&db);
    }
    void TearDown() override
    {
        // The working database is a member of this fixture, so the host must let go of it before
        // the member is destroyed.
        host::SetWorkingDatabase(nullptr);
        (void)host::UnloadModule(mainDouble);
        ImportFixture::TearDown();
    }
    host::ModuleHandle mainDouble{};
    const wchar_t* (*takeLog)() noexcept = nullptr;
    host::Database db = host::Database::CreateDefault();
};

TEST_F(RebuildDriverSteps, TheSelectionDataIsPreparedAndTheModelsMadeWithoutBoxes)
{
    struct Case {
        const wchar_t* option;
        bool boxes;
        const wchar_t* calls;
    };
    // The option is a list of words separated by blanks. SSGetDisable replaces the KXDbReactor
    // call with RADUvezDisable at the start and RADUvezReset at the end. In both rows with a box
    // the KXAddinMakeModel call drops out.
    const Case cases[] = {
        {L"", false, L"KXDbReactor KXAddinMakeModel(0,2,1)"},
        {L"SSGetDisable", false, L"RADUvezDisable KXAddinMakeModel(0,2,1) RADUvezReset"},
        {L"LayerOther SSGetDisable", true, L"RADUvezDisable RADUvezReset"},
        {L"ssgetdisable", true, L"KXDbReactor"},  // the words are case-sensitive
    };
    for (const Case& c : cases) {
        // The import lists are shared between cases, so the reset has to come before this case's
        // options and box are put in.
        kxifc::ResetImportState();
        UseOptions({{L"IFC", c.option}});
        if (c.boxes)  // a record the box step cannot make into a solid: only the branch counts
            kxifc::ImportLists().boxList.push_back({L"x"});
        kxifc::RunImportRebuild(nullptr, nullptr);
        EXPECT_EQ(std::wstring(takeLog()), c.calls) << c.option;
    }
}

}  // namespace
}  // namespace kxifc
