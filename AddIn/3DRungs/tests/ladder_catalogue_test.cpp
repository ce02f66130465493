// The ladder's steel catalogues read in their order numbers, and the section sizes of member
// names, one table, the pipe's taken from its catalogue.
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/3DRungs/settings/member_size.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using steel3d::test::SteelTest;

// Writes real .odr files into the test folder and loads them through LoadLadderCatalogues, so both
// tests see the lists as parsed from disk. The lists and the settings are shared by the whole
// process, which is why they are reset before and after each test.
class LadderCatalogueTest : public SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        rungs::ResetLadderCatalogues();
        rungs::ResetLadderSettings();
        const fs::path folder = Folder() / "鋼材";
        steel3d::Steel3D_State().catalogueFolder = Text(folder);
        // Out of order, a repeated number (the first wins) and a number beyond the record count.
        WriteFile(folder / "丸鋼" / "丸鋼.odr", L"RBφ19|2\r\nRBφ16|1\r\nRBφ22|2\r\nRBφ25|9\r\n");
        // A pipe row carries its diameter between the name and the order number; the other kinds
        // have only name and number.
        WriteFile(folder / "パイプ" / "パイプ.odr", L"φ27.2|27.2|2\r\nP34|34.0|1\r\n");
        WriteFile(folder / "平鋼" / "平鋼.odr", L"FB50x6|1\r\n");
        // No angle catalogue: its list stays empty.
        rungs::LoadLadderCatalogues();
    }
    void TearDown() override
    {
        rungs::ResetLadderCatalogues();
        rungs::ResetLadderSettings();
        SteelTest::TearDown();
    }
};

TEST_F(LadderCatalogueTest, EachKindsNamesComeInTheirOrderNumbers)
{
    const rungs::LadderCatalogues& lists = rungs::LadderCatalogueLists();
    // Of the four rows RBφ16 takes place 1 and RBφ19 place 2. RBφ22 finds 2 taken and 9 lies
    // beyond the four records, so neither is listed and no blank stands in for them.
    EXPECT_EQ(lists.rodNames, (host::StringList{L"RBφ16", L"RBφ19"}));
    EXPECT_EQ(lists.pipeNames, (host::StringList{L"P34", L"φ27.2"}));
    // Diameters run parallel to pipeNames, so one index serves both. They keep the file's text,
    // "34.0" and not "34".
    EXPECT_EQ(lists.pipeDiameters, (host::StringList{L"34.0", L"27.2"}));
    EXPECT_EQ(lists.flatBarNames, (host::StringList{L"FB50x6"}));
    EXPECT_TRUE(lists.angleNames.empty());
    // Compared by address: a known kind gives its own list even when that is empty, so null means
    // an unknown kind only.
    EXPECT_EQ(rungs::LadderCatalogueOfKind(L"Ｌ形鋼"), &lists.angleNames);
    EXPECT_EQ(rungs::LadderCatalogueOfKind(L"Ｈ形鋼"), nullptr);
}

struct SizeCase {
    const wchar_t* name;
    int result;
    double size1, size2;  // what the pair holds afterwards (kept at 7 and 8 on failure)
};

TEST_F(LadderCatalogueTest, MemberNamesGiveTheirSectionSizesByForm)
{
    // An angle's second size is its second leg, not its thickness: L65x65x6 gives 65 and 65, and
    // L65x6 gives 65 and 0. P34 has its 34 from the catalogue's "34.0", while P99 has no row there
    // and fails.
    const SizeCase cases[] = {
        {L"FB50x6", 0, 50, 6},    {L"FB50x", 0, 50, 0},      {L"L65x65x6", 0, 65, 65},
        {L"L65x6", 0, 65, 0},     {L"RBφ16", 0, 16, 0},      {L"φ16", 0, 16, 0},
        {L"P34", 0, 34, 0},       {L"φ27.2", 0, 27.2, 0},    {L"H200", -1, 7, 8},
        {L"FBx6", -1, 7, 8},      {L"RB16", -1, 7, 8},       {L"P99", -1, 7, 8},
        {L"Lx65", -1, 7, 8},      {L"Aφ16", -1, 7, 8},       {L"RBφ0.5", -1, 7, 8},
        {L"", -1, 7, 8},
    };
    for (const SizeCase& c : cases) {
        for (int role = 1; role <= 3; ++role) {
            SCOPED_TRACE(host::ToUtf8(c.name) + " role " + std::to_string(role));
            rungs::LadderSettings& s = rungs::Ladder();
            rungs::LadderSteel& steel = role == 1 ? s.side : role == 2 ? s.support : s.cage;
            steel.member = c.name;
            // Set again for every role, since a successful parse overwrites the pair and a failed
            // one has to show it untouched.
            steel.size1 = 7;
            steel.size2 = 8;
            EXPECT_EQ(rungs::ParseMemberSize(role), c.result);
            EXPECT_DOUBLE_EQ(steel.size1, c.size1);
            EXPECT_DOUBLE_EQ(steel.size2, c.size2);
        }
    }
    EXPECT_EQ(rungs::ParseMemberSize(4), -1);
}

}  // namespace
