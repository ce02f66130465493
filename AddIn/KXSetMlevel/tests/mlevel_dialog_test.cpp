// The depth-study dialog as a user works it: point picks by text or position with their marks,
// the level lists, the calculation and its question, "ﾚﾍﾞﾙ設定" over a selection, and closing.
#include "AddIn/KXSetMlevel/dialog/mlevel_dialog.h"

#include "AddIn/KXSetMlevel/app/mlevel_command.h"
#include "AddIn/KXSetMlevel/dialog/mlevel_template.h"
#include "AddIn/KXSetMlevel/tests/mlevel_fixture.h"

#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

namespace mid = kxmlevel::mlevel_ids;
using kxmlevel_test::MlevelFixture;

// Opens a new modeless dialog on a new drawing for each test and works it by window messages. A
// user's answers must be queued before the click that asks for them.
class MlevelDialog : public MlevelFixture {
protected:
    void SetUp() override
    {
        // The base makes the drawing and clears the shared points first, so the dialog starts with
        // none given.
        MlevelFixture::SetUp();
        m_dialog = std::make_unique<Mlevel>(&host::MainFrame());
        // Whatever opening the dialog sent to the drawing is dropped next, so a test finds only
        // what its own steps send.
        ASSERT_TRUE(m_dialog->CreateModeless(&host::MainFrame()));
        (void)TakeSent();
    }
    void TearDown() override
    {
        // The dialog goes before the base closes the drawings it works on.
        m_dialog.reset();
        kxmlevel::FreeMlevelDialog();
        MlevelFixture::TearDown();
    }
    void Click(int id)
    {
        (void)host::Send(m_dialog->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    // How many entries the level list holds.
    int Count(int id)
    {
        return static_cast<int>(host::Send(m_dialog->Item(id), host::msg::kComboGetCount));
    }
    // Types text into a level list's field and leaves it.
    void TypeIntoList(int id, const wchar_t* text)
    {
        (void)m_dialog->Item(id).SetText(text);
        (void)host::Send(
            m_dialog->Handle(), host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(id), host::notify::kComboKillFocus));
    }
    std::wstring SelectedText(int id)
    {
        const host::WindowHandle list = m_dialog->Item(id);
        const auto selected = host::Send(list, host::msg::kComboGetCurSel);
        // A list without a selection gives a negative index, reported here as an empty text.
        if (selected < 0)
            return L"";
        // Sized to the text without its ending zero, which falls on the string's own terminator.
        std::wstring text(
            static_cast<std::size_t>(host::Send(list, host::msg::kComboGetItemTextLength,
                                                static_cast<host::WParam>(selected))),
            L'\0');
        (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(selected),
                         host::LParamFromPointer(text.data()));
        return text;
    }
    bool CalculateEnabled() { return m_dialog->Item(mid::kCalculate).IsEnabled(); }
    // A, B and C at (0,0) 100, (1000,0) 200, (0,1000) 300, given as positions with typed levels.
    void GivePlane()
    {
        // These lie on the plane 100 + 0.1x + 0.2y, by which the levels expected below can be
        // checked: (500,500) gives 100 + 50 + 100 = 250.
        const struct {
            int list, button;
            const wchar_t *level, *at;
        } points[] = {{mid::kListA, mid::kPointA, L"100", L"0,0"},
                      {mid::kListB, mid::kPointB, L"200", L"1000,0"},
                      {mid::kListC, mid::kPointC, L"300", L"0,1000"}};
        for (const auto& point : points) {
            // The level is typed before the pick, because a point given as a position takes its
            // level from the list.
            TypeIntoList(point.list, point.level);
            QueueTyped(point.at);
            Click(point.button);
        }
    }
    host::ObjectId PitAt(double x, double y)
    {
        // SM01 makes it a pit, and the old depth of 600 means that a written SSH0 reads 600 plus
        // the level.
        return Pit({x, y, 0}, {{L"SM01", L"1"}, {L"SM05", L"0"}, {L"SSH0", L"600"}});
    }

    std::unique_ptr<Mlevel> m_dialog;
};

TEST_F(MlevelDialog, ALevelTextGivesItsNumberAndTheListItsIntegerPart)
{
    const host::ObjectId text = LevelText({500, 700, 0}, L"1250.5");
    // One click takes both entries: the keyword switches the mode, then the pick answers the
    // prompt that follows.
    QueueTyped(L"T");
    QueuePick(text);
    Click(mid::kPointA);
    const auto& a = kxmlevel::GroundPoints().points[kxmlevel::kPointA];
    EXPECT_EQ(a.set, 1);
    // The point keeps the fraction; only the list and the mark show it cut to 1250.
    EXPECT_EQ(a.level, 1250.5);
    EXPECT_EQ(a.x, 500);
    EXPECT_EQ(a.y, 700);
    EXPECT_EQ(SelectedText(mid::kListA), L"1250");
    EXPECT_EQ(MarkTexts(), std::vector<std::wstring>{L"A 1250"});
}

TEST_F(MlevelDialog, TextsThatDoNotBeginWithANumberAndEmptyListsGiveLevelZero)
{
    QueueTyped(L"T");
    // The text holds a number, but not at its start, so it counts as 0 and the point is still
    // given.
    QueuePick(LevelText({0, 0, 0}, L"GL=1250"));
    Click(mid::kPointA);
    EXPECT_EQ(kxmlevel::GroundPoints().points[kxmlevel::kPointA].level, 0);
    // The first click left text mode on, so the keyword must come before the typed position.
    QueueTyped(L"P");
    QueueTyped(L"300,400");
    Click(mid::kPointB);
    const auto& b = kxmlevel::GroundPoints().points[kxmlevel::kPointB];
    EXPECT_EQ(b.set, 1);
    EXPECT_EQ(b.level, 0);
    EXPECT_EQ(b.x, 300);
}

TEST_F(MlevelDialog, TextModeRefusesALineAndStaysForTheNextPointUntilP)
{
    const host::ObjectId line =
        Add(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0}));
    QueueTyped(L"T");
    // The line is refused and the prompt repeats, so the next queued pick still belongs to this
    // click.
    QueuePick(line);
    QueuePick(LevelText({0, 0, 0}, L"1200"));
    Click(mid::kPointA);
    EXPECT_NE(Printed().find(L"文字を選択して下さい"), std::wstring::npos);
    EXPECT_EQ(kxmlevel::GroundPoints().points[kxmlevel::kPointA].level, 1200);
    // B asks for a text at once; "P" switches back to positions.
    QueuePick(LevelText({1000, 0, 0}, L"1300"));
    Click(mid::kPointB);
    EXPECT_EQ(kxmlevel::GroundPoints().points[kxmlevel::kPointB].level, 1300);
    QueueTyped(L"P");
    QueueTyped(L"0,1000");
    Click(mid::kPointC);
    EXPECT_EQ(kxmlevel::GroundPoints().points[kxmlevel::kPointC].y, 1000);
    // The flag lives in the shared state, not in the click, and "P" has turned it off for later
    // picks as well.
    EXPECT_FALSE(kxmlevel::GroundPoints().textPickMode);
}

TEST_F(MlevelDialog, APickedLevelSelectsTheFirstEntryItBeginsForBAndShowsItsOwnForA)
{
    // Each list gets the single entry 125, which begins with the 12 picked below.
    TypeIntoList(mid::kListA, L"125");
    TypeIntoList(mid::kListB, L"125");
    QueueTyped(L"T");
    QueuePick(LevelText({0, 0, 0}, L"12"));
    Click(mid::kPointA);
    QueuePick(LevelText({1000, 0, 0}, L"12"));
    Click(mid::kPointB);
    const auto& points = kxmlevel::GroundPoints().points;
    EXPECT_EQ(points[kxmlevel::kPointA].level, 12);
    // B takes the level of the entry selected in its list, while A keeps the picked 12 although
    // its list shows 125.
    EXPECT_EQ(points[kxmlevel::kPointB].level, 125);
    EXPECT_EQ(SelectedText(mid::kListA), L"125");
    EXPECT_EQ(SelectedText(mid::kListB), L"125");
    const auto texts = MarkTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"A 12"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"B 125"), texts.end());
}

TEST_F(MlevelDialog, LeavingAListSelectsByPrefixAppendsOrLeavesItForZero)
{
    TypeIntoList(mid::kListA, L"125");
    // The entry 125 begins with 12, so it is selected and nothing is added; no entry begins with
    // 12.5, so that one is appended.
    TypeIntoList(mid::kListA, L"12");
    EXPECT_EQ(Count(mid::kListA), 1);
    EXPECT_EQ(SelectedText(mid::kListA), L"125");
    TypeIntoList(mid::kListA, L"12.5");
    EXPECT_EQ(Count(mid::kListA), 2);
    EXPECT_EQ(SelectedText(mid::kListA), L"12.5");
    // Zero neither selects nor appends, so the earlier selection stays.
    TypeIntoList(mid::kListA, L"0");
    EXPECT_EQ(Count(mid::kListA), 2);
    EXPECT_EQ(SelectedText(mid::kListA), L"12.5");
}

TEST_F(MlevelDialog, MarksCircleAndLabelEachPointAndJoinThemOnTheRedLayer)
{
    EXPECT_FALSE(CalculateEnabled());
    GivePlane();
    EXPECT_TRUE(CalculateEnabled());
    const auto marks = Marks();
    EXPECT_EQ(
        std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.kind == L"CIRCLE"; }), 3);
    // These are totals after three picks, so marks left over from an earlier pick would make them
    // larger.
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& m) { return m.kind == L"LINE"; }),
              3);
    EXPECT_EQ(MarkTexts(), (std::vector<std::wstring>{L"A 100", L"B 200", L"C 300"}));
    auto space = host::OpenForRead<host::BlockRecord>(Doc().GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity->Layer() != kxmlevel::kMarkLayer)
            continue;
        // 256 is ByLayer: the red comes from the layer's colour 1, checked at the end.
        EXPECT_EQ(entity->ColorIndex(), 256);
        if (const auto* circle = host::Cast<host::Circle>(entity.get()))
            EXPECT_EQ(circle->Radius(), 150);
        if (const auto* text = host::Cast<host::Text>(entity.get())) {
            EXPECT_EQ(text->Height(), 300);
            EXPECT_EQ(text->WidthFactor(), 0.8);
            if (text->TextString() == L"B 200") {
                // B stands at (1000,0), so its text is at the same x and 225 higher.
                EXPECT_EQ(text->Position().x, 1000);
                EXPECT_EQ(text->Position().y, 225);
            }
        }
    }
    auto layers = host::OpenForRead<host::LayerTable>(Doc().GetDatabase().LayerTableId());
    const auto layerId = layers->GetId(kxmlevel::kMarkLayer);
    ASSERT_TRUE(layerId);
    auto layer = host::OpenForRead<host::LayerRecord>(*layerId);
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->GetColor().Index(), 1);
}

TEST_F(MlevelDialog, CalculateWritesThePlanesLevelAfterTheQuestion)
{
    GivePlane();
    const host::ObjectId yes = PitAt(500, 500), enter = PitAt(2000, 0);
    // Three pits share one place, which is no problem because picks go by handle. The plane gives
    // 100 there, hence 700 when written and 600 when not.
    const host::ObjectId no = PitAt(0, 0), esc = PitAt(0, 0), again = PitAt(0, 0);
    // The other two rows are (500,500) with level 250, so 600 + 250 = 850, and (2000,0), outside
    // the triangle, with level 300, so 900.
    const struct {
        const char* says;
        host::ObjectId pit;
        std::vector<host::InputEvent> answers;
        const wchar_t* depth;
    } cases[] = {
        {"Y writes", yes, {host::TypedText{L"Y"}}, L"850"},
        {"Enter counts as Y", enter, {host::EnterKey{}}, L"900"},
        {"N writes nothing", no, {host::TypedText{L"N"}}, L"600"},
        {"Esc writes nothing", esc, {host::EscapeKey{}}, L"600"},
        {"X asks again", again, {host::TypedText{L"X"}, host::TypedText{L"Y"}}, L"700"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.says);
        // The pit is asked for first and the question comes after it, so the answers are queued
        // behind the pick.
        QueuePick(row.pit);
        for (const auto& answer : row.answers)
            Queue(answer);
        Click(mid::kCalculate);
        EXPECT_EQ(Value(row.pit, L"SSH0"), row.depth);
    }
    EXPECT_EQ(Value(yes, L"SM05"), L"250");
    // The field holds the level of the last row, the pit at (0,0), not the 250 of the first.
    EXPECT_EQ(m_dialog->Item(mid::kPitLevel).Text(), L"100");
}

TEST_F(MlevelDialog, ACalculatedLevelIsShownAndWrittenAsItsIntegerPart)
{
    GivePlane();
    const host::ObjectId pit = PitAt(508, 0);  // the plane gives 150.8 there
    QueuePick(pit);
    QueueTyped(L"Y");
    Click(mid::kCalculate);
    EXPECT_NEAR(m_dialog->PitLevel(), 150, 1e-9) << "the field is read back before writing";
    EXPECT_EQ(m_dialog->Item(mid::kPitLevel).Text(), L"150");
    EXPECT_EQ(Value(pit, L"SM05"), L"150");
    // 600 + 150.8 would also be cut to 750, so it is the field's value above that tells the two
    // apart.
    EXPECT_EQ(Value(pit, L"SSH0"), L"750");
}

TEST_F(MlevelDialog, CalculateOnANonPitOrOnALineOfPointsSaysSo)
{
    // It has link kind 0 and a depth but no SM01, so it is not a pit. The plane gives 100 at its
    // place, and the field keeps that level for the second half of the test.
    const host::ObjectId plain = Pit({0, 0, 0}, {{L"SSH0", L"600"}});
    GivePlane();
    QueuePick(plain);
    QueueTyped(L"Y");
    Click(mid::kCalculate);
    EXPECT_EQ(Value(plain, L"SSH0"), L"600");
    EXPECT_NE(Printed().find(L"桝が選択されていません"), std::wstring::npos);
    EXPECT_EQ(Printed().find(L"桝レベルを設定しました"), std::wstring::npos);

    // C on the line through A and B: the field keeps the level it held.
    TypeIntoList(mid::kListC, L"300");
    // With C at (2000,0) the doubled area is 1000 * 0 - 0 * 2000 = 0, so there is no plane.
    QueueTyped(L"2000,0");
    Click(mid::kPointC);
    const host::ObjectId pit = PitAt(500, 500);
    QueuePick(pit);
    QueueTyped(L"Y");
    Click(mid::kCalculate);
    EXPECT_NE(Printed().find(L"3点が一直線上にあるためレベルを計算できません"), std::wstring::npos);
    EXPECT_EQ(Value(pit, L"SM05"), L"100");  // the level of the last calculation
}

TEST_F(MlevelDialog, ThreePointsClearsAndRunsThePicksAndTheCalculation)
{
    GivePlane();
    const host::ObjectId pit = PitAt(500, 500);
    // Only positions are queued: the lists still hold the levels typed by GivePlane, so (500,500)
    // gives 250 again.
    QueueTyped(L"0,0");
    QueueTyped(L"1000,0");
    QueueTyped(L"0,1000");
    QueuePick(pit);
    QueueTyped(L"Y");
    Click(mid::kThreePoints);
    EXPECT_EQ(Value(pit, L"SM05"), L"250");
    EXPECT_NE(Printed().find(L"桝レベルを設定しました"), std::wstring::npos);

    // Esc at B stops before C.
    QueueTyped(L"0,0");
    Queue(host::EscapeKey{});
    Click(mid::kThreePoints);
    const auto& points = kxmlevel::GroundPoints().points;
    EXPECT_EQ(points[kxmlevel::kPointA].set, 1);
    // B and C were set by the run before, so their 0 shows that the button clears all three before
    // it asks for A.
    EXPECT_EQ(points[kxmlevel::kPointB].set, 0);
    EXPECT_EQ(points[kxmlevel::kPointC].set, 0);
    EXPECT_FALSE(CalculateEnabled());
}

TEST_F(MlevelDialog, SettingTheLevelWritesEveryPitSelectedAndSaysSoOnlyWhenOneWasWritten)
{
    (void)m_dialog->Item(mid::kPitLevel).SetText(L"1250");
    // Without SM01 it is not a pit, so the selection is not empty and still writes nothing.
    const host::ObjectId plain = Pit({0, 0, 0}, {{L"SSH0", L"600"}});
    Queue(host::PickByHandle{{plain.GetHandle().ToText()}});
    Queue(host::EnterKey{});
    Click(host::kIdOk);
    EXPECT_NE(Printed().find(L"桝が選択されていません"), std::wstring::npos);
    // The printed text gathers from the start of the test, so this absence must be checked before
    // the second selection prints the message.
    EXPECT_EQ(Printed().find(L"桝レベルを設定しました"), std::wstring::npos);

    const host::ObjectId a = PitAt(0, 0), b = PitAt(3000, 0);
    QueuePick(a);
    QueuePick(b);
    Queue(host::EnterKey{});
    Click(host::kIdOk);
    EXPECT_EQ(Value(a, L"SM05"), L"1250");
    // The typed level is used as it stands, with no points given: 600 + 1250 = 1850.
    EXPECT_EQ(Value(b, L"SSH0"), L"1850");
    EXPECT_NE(Printed().find(L"桝レベルを設定しました"), std::wstring::npos);
    // The button carries the OK id, yet the dialog must stay open after it.
    EXPECT_TRUE(m_dialog->Handle().Exists());
}

TEST_F(MlevelDialog, ClosingErasesEveryMarkTheUsersLinesTooAndBringsThePitToolBack)
{
    GivePlane();
    // The erase goes by layer and type alone, so this line cannot be told from a mark.
    auto own = std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{5, 5, 0});
    (void)own->SetLayer(kxmlevel::kMarkLayer);
    (void)Add(std::move(own));
    (void)TakeSent();
    // What was sent earlier has just been dropped, so the command found below comes from closing.
    Click(host::kIdCancel);
    EXPECT_TRUE(Marks().empty());
    EXPECT_FALSE(m_dialog->Handle().Exists());
    const auto sent = TakeSent();
    // Position 0 means that the sent string begins with the command's name.
    EXPECT_NE(std::find_if(sent.begin(), sent.end(),
                           [](const std::wstring& s) { return s.find(L"KX_BOX_TOOL") == 0; }),
              sent.end());
}

// Here the command itself creates the dialog, so the teardown frees it through the module, again
// before the drawings close.
class MlevelCommand : public MlevelFixture {
protected:
    void TearDown() override
    {
        kxmlevel::FreeMlevelDialog();
        MlevelFixture::TearDown();
    }
};

TEST_F(MlevelCommand, ASecondCommandShowsTheOpenDialogAndAfterClosingANewOneOpens)
{
    kxmlevel::Mlevel_CmdSetMlevel();
    Mlevel* first = kxmlevel::OpenMlevelDialog();
    ASSERT_NE(first, nullptr);
    kxmlevel::Mlevel_CmdSetMlevel();
    // The same pointer shows that the second command made no new dialog.
    EXPECT_EQ(kxmlevel::OpenMlevelDialog(), first);
    (void)host::Send(first->Handle(), host::msg::kClose);
    // Closing takes effect within the sent message, so the pointer is null at once.
    EXPECT_EQ(kxmlevel::OpenMlevelDialog(), nullptr);
    kxmlevel::Mlevel_CmdSetMlevel();
    // Compared with null only: a new dialog may get the address of the first, so a difference from
    // it would not be certain.
    EXPECT_NE(kxmlevel::OpenMlevelDialog(), nullptr);
}

}  // namespace
