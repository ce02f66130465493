// One balloon: a circle 1.5 text heights across the radius in the plan, the leader from the part
// stopping on it at the category's angle from the part's axis (else towards the given centre),
// the number stored on the part or written there, every entity naming its part; numbering alone
// when the palette's 自動 is cleared; a multileader with LEADER; and layer settings with their
// states; KX_ISO_BALLOON drawing the chosen numbered parts' balloons, or nothing on a cancel.
#include "AddIn/KXIsoPipe/sheet/balloon.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/app/iso_texts.h"
#include "AddIn/KXIsoPipe/palette/palette_command.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/KXIsoPipe/shared/handle_text.h"
#include "AddIn/KXIsoPipe/sheet/balloon_command.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/profile.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/button.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"

#include <algorithm>
#include <cmath>

namespace {

using host::ObjectId;
using host::Point3d;

// Fixture around one drawing. The state's settings path is MainFile(), the same file the tests
// write ISO options to, so an option must be written before the call it should affect. Parts are
// placed through m_builder in the current document's database, and the tests then search that
// database for what was drawn.
class IsoBalloon : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the lines below need MainFile() and the current
        // document.
        FrameFixture::SetUp();
        kxaddin::State().settingsFile = host::PathToText(MainFile());
        // A fatal failure here ends SetUp before m_builder exists and the test body is skipped,
        // but TearDown still runs. Resetting the empty optional there does nothing.
        ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), kxisopipe::IsoTexts()),
                  host::Status::Ok);
        m_doc = host::DocumentManager::Get().Current();
        m_builder.emplace(m_doc->GetDatabase());
    }
    void TearDown() override
    {
        kxisopipe::ResetIsoState();
        // The queue is shared by the whole process, so a pick or key that a failed test left
        // behind would answer the next test's prompt.
        host::InputQueue::Get().Clear();
        // The builder was made on the document's database, so it goes before the base fixture
        // tears down.
        m_builder.reset();
        FrameFixture::TearDown();
    }
    // Joints are given relative to the insertion point. An empty list makes a part without an
    // axis, whose leader then follows the given centre.
    ObjectId Part(const wchar_t* name, const Point3d& at, std::vector<Point3d> joints)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = std::move(joints);
        return m_builder->Place(spec);
    }
    // Collects the model-space entities of type T by trying to open each one as T and keeping
    // those that open. The placed parts stand in the same space, but they are not circles, lines,
    // texts or multileaders and so drop out. If the space cannot be opened, the list is empty.
    template <class T>
    std::vector<ObjectId> Drawn()
    {
        std::vector<ObjectId> found;
        host::ObjectIdList members;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_builder->Db().ModelSpaceId()))
            members = space->EntityIds();
        for (ObjectId id : members)
            if (host::OpenForRead<T>(id))
                found.push_back(id);
        return found;
    }
    // Reads the first string stored on the entity under the application name. No data and a stored
    // empty string both come back as an empty text, so a comparison with L"" cannot tell them
    // apart.
    static std::wstring First(ObjectId id, const wchar_t* app)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, app, strings);
        return strings.empty() ? L"" : strings.front();
    }
    host::Document* m_doc = nullptr;
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

TEST_F(IsoBalloon, TheLeaderStopsOnTheCircleAndTheNumberIsWrittenOnThePart)
{
    // No joints: the leader points at the given centre, 1000 up the y axis.
    const ObjectId part = Part(L"RBL-01", {0, 0, 0}, {});
    kxisopipe::BalloonPlace place;
    place.leaderAngleRad = M_PI / 2;
    place.part = part;
    place.number = 4;
    place.centre = {0, 1000, 0};
    // Only the first layer name is given and the line's layer is left empty. The last argument,
    // false, means this is not the numbering mode.
    kxisopipe::DrawBalloon(place, {L"BALLOON"}, false);
    const auto circles = Drawn<host::Circle>();
    const auto lines = Drawn<host::Line>();
    const auto texts = Drawn<host::Text>();
    ASSERT_EQ(circles.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    auto circle = host::OpenForRead<host::Circle>(circles[0]);
    EXPECT_NEAR(circle->Radius(), 1.5 * 2.0, 1e-9) << "1.5 times the default text height";
    EXPECT_TRUE(circle->Center().IsEqualTo({0, 1000, 0}));
    EXPECT_EQ(circle->Layer(), L"BALLOON");
    auto line = host::OpenForRead<host::Line>(lines[0]);
    EXPECT_TRUE(line->Start().IsEqualTo({0, 0, 0}));
    // The radius is 1.5 * 2.0 = 3, so the leader from the origin towards (0, 1000) ends at 997,
    // short of the centre by one radius.
    EXPECT_TRUE(line->End().IsEqualTo({0, 1000 - 3.0, 0})) << "on the circle, the part's side";
    EXPECT_EQ(line->Layer(), L"BALLOON") << "the line layer falls back on the balloon's";
    EXPECT_EQ(host::OpenForRead<host::Text>(texts[0])->TextString(), L"4");
    EXPECT_EQ(First(part, L"KX_BALLOON"), L"4");
    // KX_ISOTABLE on the drawn entities leads back to the part by its handle text. The circle,
    // line and text are checked alike, so a balloon can be traced from whichever of them is found.
    for (ObjectId id : {circles[0], lines[0], texts[0]})
        EXPECT_EQ(First(id, L"KX_ISOTABLE"), kxisopipe::IdHandleText(part));
}

TEST_F(IsoBalloon, TheLeaderTurnsWithThePartsAxisAndAStoredNumberIsShown)
{
    // Joints along y: the category's 0 degrees becomes 90.
    const ObjectId part = Part(L"RBL-01", {500, 0, 0}, {{0, 0, 0}, {0, 100, 0}});
    (void)hostutil::WriteXDataStrings(part, L"KX_BALLOON", {L"9"});
    kxisopipe::BalloonPlace place;
    // No angle is set here, so the turn that the test sees comes from the joints alone.
    place.part = part;
    place.number = 2;
    // The balloon's distance is measured from this point: 1300 - 500 = 800. Turned by the axis's
    // 90 degrees, the 800 runs up y and puts the centre at (500, 800).
    place.partPoint = {500, 0, 0};
    place.centre = {1300, 0, 0};  // 800 along x, the category's angle 0
    // Outside the numbering mode a number already on the part wins over place.number, so 9 is
    // shown and not 2.
    kxisopipe::DrawBalloon(place, {}, false);
    const auto circles = Drawn<host::Circle>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_TRUE(host::OpenForRead<host::Circle>(circles[0])->Center().IsEqualTo({500, 800, 0}));
    const auto texts = Drawn<host::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(host::OpenForRead<host::Text>(texts[0])->TextString(), L"9");
    EXPECT_EQ(First(part, L"KX_BALLOON"), L"9") << "kept";
}

TEST_F(IsoBalloon, WithAutoClearedNumberingOnlyWritesTheNumber)
{
    // The option goes into the settings before the palette is opened. The test then insists that
    // the check box exists, since clearing a missing one would prove nothing.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L"MBALLOON"));
    kxisopipe::OpenPaletteCommand();
    CViewInfDlg* palette = kxisopipe::Palette();
    ASSERT_NE(palette, nullptr);
    ASSERT_FALSE(palette->Item(kxisopipe::palette::kAutoBalloon).IsNull());
    (void)host::Send(palette->Item(kxisopipe::palette::kAutoBalloon), host::msg::kButtonSetCheck,
                     host::kUnchecked);
    const ObjectId part = Part(L"RBL-01", {0, 0, 0}, {});
    (void)hostutil::WriteXDataStrings(part, L"KX_BALLOON", {L"9"});
    kxisopipe::BalloonPlace place;
    place.part = part;
    place.number = 3;
    place.centre = {0, 800, 0};
    // With true for the numbering mode and the box cleared, nothing is drawn, and the stored 9
    // gives way to 3. This is the reverse of the other mode, where the stored number is kept.
    kxisopipe::DrawBalloon(place, {}, true);
    EXPECT_TRUE(Drawn<host::Circle>().empty());
    EXPECT_EQ(First(part, L"KX_BALLOON"), L"3") << "replaced by the group's number";
    // The box is still cleared at this point, so the circle that now appears shows that the check
    // box counts in numbering mode alone.
    kxisopipe::DrawBalloon(place, {}, false);
    EXPECT_EQ(Drawn<host::Circle>().size(), 1u) << "outside numbering mode it draws";
}

TEST_F(IsoBalloon, WithLeaderTheBalloonIsAMultileaderHoldingCircleAndNumber)
{
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"ｵﾌﾟｼｮﾝ", L"ISO", L"LEADER"));
    const ObjectId part = Part(L"RBL-01", {0, 0, 0}, {});
    kxisopipe::BalloonPlace place;
    place.part = part;
    place.number = 5;
    place.centre = {0, 800, 0};
    kxisopipe::DrawBalloon(place, {L"BALLOON"}, false);
    // The circle and the leader line must not lie loose in model space as well, or the balloon
    // would be there twice.
    EXPECT_TRUE(Drawn<host::Circle>().empty());
    EXPECT_TRUE(Drawn<host::Line>().empty());
    const auto leaders = Drawn<host::MLeader>();
    ASSERT_EQ(leaders.size(), 1u);
    // The link back to the part sits on the multileader itself, because it is the one entity drawn
    // for this balloon.
    EXPECT_EQ(First(leaders[0], L"KX_ISOTABLE"), kxisopipe::IdHandleText(part));
    EXPECT_EQ(host::OpenForRead<host::MLeader>(leaders[0])->Layer(), L"BALLOON");
    EXPECT_EQ(First(part, L"KX_BALLOON"), L"5");
}

TEST_F(IsoBalloon, TheCommandDrawsEachNumberedPartsBalloonWithItsStoredNumber)
{
    const ObjectId first = Part(L"RBL-01", {0, 0, 0}, {});
    const ObjectId second = Part(L"RBT-01", {2000, 0, 0}, {});
    const ObjectId unnumbered = Part(L"RBL-02", {4000, 0, 0}, {});
    (void)hostutil::WriteXDataStrings(first, L"KX_BALLOON", {L"3"});
    (void)hostutil::WriteXDataStrings(second, L"KX_BALLOON", {L"8"});
    // All three parts are picked, the unnumbered one too, so that leaving it out is the command's
    // doing and not the test's. The Enter pushed afterwards ends the selection.
    for (ObjectId id : {first, second, unnumbered})
        host::InputQueue::Get().Push(host::PickByHandle{{kxisopipe::IdHandleText(id)}});
    host::InputQueue::Get().Push(host::EnterKey{});
    kxisopipe::BalloonCommand();
    std::vector<std::wstring> numbers;
    for (ObjectId id : Drawn<host::Text>())
        numbers.push_back(host::OpenForRead<host::Text>(id)->TextString());
    // The order in which balloons are drawn is not part of the rule, so the texts are sorted
    // before they are compared.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::wstring>{L"3", L"8"}))
        << "one group of parts, each balloon its part's own number";
    EXPECT_EQ(Drawn<host::Circle>().size(), 2u);
    EXPECT_EQ(First(unnumbered, L"KX_BALLOON"), L"") << "not chosen by the filter";
}

TEST_F(IsoBalloon, ACancelledChoiceEndsTheCommandSilently)
{
    // The part carries a number, so there would be a balloon to draw if the Escape were ignored.
    const ObjectId part = Part(L"RBL-01", {0, 0, 0}, {});
    (void)hostutil::WriteXDataStrings(part, L"KX_BALLOON", {L"3"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    // Emptied just before the command, so that text printed during set-up cannot be taken for the
    // command's own.
    host::Transcript::Get().Clear();
    kxisopipe::BalloonCommand();
    EXPECT_TRUE(Drawn<host::Circle>().empty());
    EXPECT_EQ(Printed().find("バルーン"), std::string::npos) << Printed();
}

// A layer setting reads as a name, a comma and a state word, and the call returns the name alone.
// "off" and "Frozen" are both understood, while an unknown word such as "Bright" leaves the layer
// on and thawed.
TEST_F(IsoBalloon, ALayerSettingMakesTheLayerInItsState)
{
    // An empty setting gives an empty name back, which a caller can treat as no layer chosen.
    EXPECT_EQ(kxisopipe::CreateLayerBySpec(L""), L"");
    EXPECT_EQ(kxisopipe::CreateLayerBySpec(L"B_OFF,off"), L"B_OFF");
    EXPECT_EQ(kxisopipe::CreateLayerBySpec(L"B_FROZEN,Frozen"), L"B_FROZEN");
    EXPECT_EQ(kxisopipe::CreateLayerBySpec(L"B_ON,Bright"), L"B_ON");
    host::Database& db = m_builder->Db();
    auto table = db.OpenForRead<host::LayerTable>(db.LayerTableId());
    ASSERT_TRUE(table);
    // An unknown name becomes a null id and the open then yields nothing, which the check on B_OFF
    // below would catch.
    const auto layer = [&](const wchar_t* name) {
        return db.OpenForRead<host::LayerRecord>(table->GetId(name).ValueOr(ObjectId{}));
    };
    ASSERT_TRUE(layer(L"B_OFF"));
    EXPECT_TRUE(layer(L"B_OFF")->IsOff());
    EXPECT_TRUE(layer(L"B_FROZEN")->IsFrozen());
    EXPECT_FALSE(layer(L"B_ON")->IsOff());
    EXPECT_FALSE(layer(L"B_ON")->IsFrozen());
}

}  // namespace
