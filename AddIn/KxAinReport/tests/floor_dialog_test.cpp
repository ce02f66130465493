// The floor dialog 208 of a take-off run: the floor name and height it starts from, its switches
// read from and written to section REPORT of KxConfig.ini, the three boxes of the customer
// オルムンド, and a height that is no number keeping it open.
#include "AddIn/KxAinReport/ui/floor_dialog.h"

#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/transcript.h"

#include <memory>

namespace kxreport {
namespace {

// Each test puts its starting state in TakeOffWork(), KxConfig.ini or main.ini first and then
// calls Open(), since the checks look at what the dialog shows right after it is created.
class FloorDialogTest : public testing::TakeOffFixture {
protected:
    void SetUp() override
    {
        TakeOffFixture::SetUp();
        LoadMainStub();
        // Message boxes are counted per test, so anything recorded while the fixture was set up
        // has to go first.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // Left to the fixture's destructor, the dialog would outlive the base TearDown(), which
        // runs earlier.
        m_dialog.reset();
        TakeOffFixture::TearDown();
    }
    void Customer(const char* name)
    {
        // The section is appended, so whatever main.ini already holds stays. The stream is a
        // temporary that closes at the end of the statement, so the name is on disk before a
        // following Open().
        std::ofstream(m_root / "main.ini", std::ios::app) << "[CUSTOM]\nCUSTOMNAME=" << name << "\n";
    }
    fs::path Settings() const { return m_root / "ok" / "System" / "KxConfig.ini"; }
    void Open()
    {
        // The new dialog is built before the assignment destroys an old one. Tests that open twice
        // therefore reset m_dialog first, so that two dialogs never exist together.
        m_dialog = std::make_unique<CAinFloor>(nullptr);
        // A failed ASSERT leaves only Open(); the calling test records the failure and runs on.
        ASSERT_TRUE(m_dialog->CreateModeless());
    }
    bool Checked(int id) const
    {
        return host::Send(m_dialog->Item(id), host::msg::kButtonGetCheck) == 1;
    }
    std::unique_ptr<CAinFloor> m_dialog;
};

// Runs parallel to kSwitchKeys: index i names the box here and its key in section REPORT there. A
// new switch needs an entry at the same position in both.
constexpr int kSwitchIds[] = {floor_dialog::kExternalReferences, floor_dialog::kJoints,
                              floor_dialog::kValves, floor_dialog::kProtectiveTubes,
                              floor_dialog::kAdditions, floor_dialog::kExtraLengths};
constexpr const wchar_t* kSwitchKeys[] = {L"XREF", L"JOINT", L"BEN", L"HOGO", L"KASAN", L"YOCHOU"};

TEST_F(FloorDialogTest, WithoutFloorDataItShowsUndefinedAnd4000)
{
    Open();
    EXPECT_EQ(m_dialog->Item(floor_dialog::kFloorName).Text(), L"未定義");
    // Compared as a number, so the test does not depend on how many decimals the box shows.
    EXPECT_DOUBLE_EQ(host::WtoF(m_dialog->Item(floor_dialog::kFloorHeight).Text()), 4000);

    m_dialog.reset();
    TakeOffWork().floorName = L"3F";
    TakeOffWork().floorHeightText = L"3600";
    Open();
    EXPECT_EQ(m_dialog->Item(floor_dialog::kFloorName).Text(), L"3F");
    EXPECT_DOUBLE_EQ(host::WtoF(m_dialog->Item(floor_dialog::kFloorHeight).Text()), 3600);
}

TEST_F(FloorDialogTest, TheSwitchesComeFromKxConfigAndGoBackWithTheFloorOnOk)
{
    // A mixed pattern, so that a box tied to the wrong key is likely to show up.
    const bool stored[] = {true, false, true, true, false, true};
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i)
        ASSERT_TRUE(host::WriteProfileString(Settings(), L"REPORT", kSwitchKeys[i],
                                             stored[i] ? L"1" : L"0"));
    Open();
    for (std::size_t i = 0; i < std::size(kSwitchIds); ++i)
        EXPECT_EQ(Checked(kSwitchIds[i]), stored[i]) << host::ToUtf8(kSwitchKeys[i]);

    ASSERT_TRUE(m_dialog->Item(floor_dialog::kFloorName).SetText(L"2F"));
    ASSERT_TRUE(m_dialog->Item(floor_dialog::kFloorHeight).SetText(L"3800"));
    (void)host::Send(m_dialog->Item(floor_dialog::kJoints), host::msg::kButtonSetCheck, 1);
    (void)host::Send(m_dialog->Item(floor_dialog::kExtraLengths), host::msg::kButtonSetCheck, 0);
    m_dialog->OnAccept();
    const TakeOffWorkRecord& work = TakeOffWork();
    EXPECT_EQ(work.floorName, L"2F");
    // The height is stored reformatted with six decimals, not as typed: "3800" becomes
    // "3800.000000".
    EXPECT_EQ(work.floorHeightText, L"3800.000000");
    EXPECT_EQ(work.externalReferences, 1);
    EXPECT_EQ(work.joints, 1);
    EXPECT_EQ(work.extraLengths, 0);
    // The stored row 1,0,1,1,0,1 with JOINT switched on and YOCHOU switched off; the four
    // untouched switches are written back as they were.
    const wchar_t* written[] = {L"1", L"1", L"1", L"1", L"0", L"0"};
    // The default "?" tells a key that was never written from one written as "0".
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i)
        EXPECT_EQ(host::ReadProfileString(Settings(), L"REPORT", kSwitchKeys[i], L"?"),
                  written[i]) << host::ToUtf8(kSwitchKeys[i]);
}

TEST_F(FloorDialogTest, UnreadableSettingsLeaveEverySwitchUnchecked)
{
    fs::create_directories(Settings());  // a folder where the file should be
    Open();
    for (const int id : kSwitchIds)
        EXPECT_FALSE(Checked(id)) << id;
}

TEST_F(FloorDialogTest, AHeightThatIsNoNumberKeepsTheDialogOpen)
{
    Open();
    // The text starts with a digit, so a conversion that stops at the first bad character would
    // accept it as 4. The whole text has to be a number.
    ASSERT_TRUE(m_dialog->Item(floor_dialog::kFloorHeight).SetText(L"4 m"));
    m_dialog->OnAccept();
    EXPECT_TRUE(m_dialog->Handle().Exists());
    // The record keeps its empty starting value: a refused height is not stored, not even in part.
    EXPECT_EQ(TakeOffWork().floorHeightText, L"");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
}

TEST_F(FloorDialogTest, OrmundShowsThreeMoreBoxesWithValvesAndAdditionsTradingPlaces)
{
    Open();
    // Sizes of the plain layout are taken before the customer is set, as the second half compares
    // against them.
    const int plainHeight = m_dialog->Handle().ScreenRect().Height();
    const host::RectPx valves = m_dialog->Item(floor_dialog::kValves).PlacedRect();
    const host::RectPx additions = m_dialog->Item(floor_dialog::kAdditions).PlacedRect();
    for (const int id : {floor_dialog::kProtectiveTubes, floor_dialog::kAdditions,
                         floor_dialog::kExtraLengths})
        EXPECT_FALSE(m_dialog->Item(id).IsVisible()) << id;
    // Hidden boxes still have a placed rectangle. OK sits 6 below the top of the hidden first
    // extra box, so it moves up into the space those boxes leave.
    EXPECT_EQ(m_dialog->Item(host::kIdOk).PlacedRect().top,
              m_dialog->Item(floor_dialog::kProtectiveTubes).PlacedRect().top + 6);
    EXPECT_FALSE(TakeOffWork().extraBoxes);

    m_dialog.reset();
    Customer("オルムンド");
    Open();
    for (const int id : {floor_dialog::kProtectiveTubes, floor_dialog::kAdditions,
                         floor_dialog::kExtraLengths})
        EXPECT_TRUE(m_dialog->Item(id).IsVisible()) << id;
    EXPECT_EQ(m_dialog->Handle().ScreenRect().Height() - plainHeight, floor_dialog::kExtraRowsGap);
    // Only the tops are compared, each with the place the other box had in the plain layout.
    EXPECT_EQ(m_dialog->Item(floor_dialog::kValves).PlacedRect().top, additions.top);
    EXPECT_EQ(m_dialog->Item(floor_dialog::kAdditions).PlacedRect().top, valves.top);
    EXPECT_TRUE(TakeOffWork().extraBoxes);
}

}  // namespace
}  // namespace kxreport
