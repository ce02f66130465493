// Wiring pieces linked to equipment through KX_KKWIRING, scripted as a user edits them: moving or
// erasing the equipment with the host's commands, the derived S304, S390 and S225, the watch that
// leaves a piece ending at live equipment alone, the writes kept for after the notification and
// the two set-up passes that attach the watches; the rise and sum watches through an ERASE of
// joined equipment, the deferred write under the current document's lock, and the watch of one
// route's pieces that end at equipment.
#include "tarvo/duct/core/wiring_links.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/wiring_reactor_setup.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/windows/menu_palette.h"

#include "host_command_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/group.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <optional>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Equipment E at x 1000 with connection point 1 at (1000, 0) and 2 at (1000, 100); wiring piece
// W1 from (0, 0) to (800, 0) ends at point 1, W2 from (0, 100) to (500, 100) at point 2.
class WiringLinksTest : public HostCommandWatchTest {
protected:
    void SetUp() override
    {
        HostCommandWatchTest::SetUp();
        Shell().databaseReactor->wiringEraseAll = false;
        Shell().entityReactor = std::make_unique<CKXEntityReactor>();
        equipment = builder->PartAt(L"KK-E", {1000, 0, 0}, {{1000, 0, 0}, {1000, 100, 0}}, 0,
                                    {{L"S401", L"2500"}, {L"S225", L"0"}});
        w1 = Wire({0, 0, 0}, {800, 0, 0});
        w2 = Wire({0, 100, 0}, {500, 100, 0});
        Link(equipment, {Handle(w1), L"1", Handle(w2), L"2"});
        Link(w1, {Handle(equipment), L"1"});
        Link(w2, {Handle(equipment), L"2"});
    }

    host::ObjectId Wire(Point3d a, Point3d b, Attributes extra = {})
    {
        Attributes attributes{{L"S304", L"0"}, {L"S401", L"2500"}, {L"S390", L"0"},
                              {L"S225", L"0"}};
        attributes.insert(attributes.end(), extra.begin(), extra.end());
        return builder->Piece(L"RT-W", a, b, 3, attributes);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
    static void Link(host::ObjectId id, const host::StringList& pairs)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_KKWIRING", pairs),
                  hostutil::XDataWrite::Written);
    }
    static host::StringList LinkOf(host::ObjectId id)
    {
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, L"KX_KKWIRING", strings);
        return strings;
    }
    static std::wstring Value(host::ObjectId id, const wchar_t* attribute)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, attribute);
    }
    // The menu palette, so that the close of a watched object hands its writes to 0x4402.
    void MakeMenuPalette()
    {
        WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                   "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\nﾒﾆｭｰ=C:\\kx\\Menu\n");
        WriteBytes(Installation() / "Menu" / "QZMEAEEEE2017.mni", "KX_MENU|Menu|Tools|x.ico\n");
        Settings().settingsFile = L"QZMEAEEEE2017.ini";
        ASSERT_TRUE(CreateMenuPalette());
    }
    static void ExpectNothingPending()
    {
        for (const KxReactorData& entry : Shell().entityReactor->entries)
            for (const std::wstring& text : entry.texts)
                EXPECT_EQ(text, L"") << "nothing is left pending";
    }
    static const KxReactorData* EntryOf(host::ObjectId id)
    {
        for (const KxReactorData& entry : Shell().entityReactor->entries)
            if (entry.handle == Handle(id))
                return &entry;
        return nullptr;
    }

    host::ObjectId equipment, w1, w2;
};

TEST_F(WiringLinksTest, MovingAndErasingLinkedEquipmentKeepsTheWireLengths)
{
    struct Case {
        const char* what;
        bool palette;  // with it the writes go through 0x4402, without it at the command end
        std::vector<std::wstring> script;
        const wchar_t* w1Length;
        const wchar_t* w2Length;
        bool linked;
    };
    const std::vector<Case> cases = {
        // 800 drawn + 300 to point 1 at x 1100; 500 + 600 to point 2.
        {"moved, through the palette", true, {L"MOVE", L"", L"\n", L"0,0", L"100,0"}, L"1100",
         L"1100", true},
        {"moved, at the command end", false, {L"MOVE", L"", L"\n", L"0,0", L"100,0"}, L"1100",
         L"1100", true},
        {"erased", true, {L"ERASE", L"", L"\n"}, L"800", L"500", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        if (c.palette)
            MakeMenuPalette();
        KxceComn_AttachWiringReactors();
        std::vector<std::wstring> script = c.script;
        script[1] = Pick(equipment);
        for (const std::wstring& word : script)
            Type({word});
        RunQueued();
        EXPECT_EQ(Value(w1, L"S304"), c.w1Length);
        EXPECT_EQ(Value(w2, L"S304"), c.w2Length);
        EXPECT_EQ(!LinkOf(w1).empty(), c.linked);
        EXPECT_EQ(!LinkOf(w2).empty(), c.linked);
        ExpectNothingPending();
        DestroyMenuPalette();
        TearDown();
    }
}

TEST_F(WiringLinksTest, WritesFoundInANotificationWaitForTheDeferredRun)
{
    std::wstring text;
    {
        auto opened = host::OpenForRead(equipment);
        WiredEquipmentCallback(kKxModified, opened.get(), 1, equipment, text);
    }
    EXPECT_EQ(Value(w1, L"S304"), L"0") << "nothing is written inside the notification";
    EXPECT_FALSE(text.empty());
    WiredEquipmentCallback(kKxPendingWork, nullptr, 1, equipment, text);
    EXPECT_EQ(Value(w1, L"S304"), L"1000");
    EXPECT_EQ(Value(w2, L"S304"), L"1000");
    EXPECT_TRUE(text.empty());
}

// Records each lock change of the documents with the value an attribute of one part had then.
class LockWatch : public host::DocumentManagerReactor {
public:
    LockWatch(host::ObjectId part, const wchar_t* attribute) : m_part(part), m_attribute(attribute)
    {
        host::DocumentManager::Get().AddReactor(this);
    }
    ~LockWatch() override { host::DocumentManager::Get().RemoveReactor(this); }
    void OnLockModeChanged(host::Document&, host::LockMode, host::LockMode newMode,
                           std::wstring_view) override
    {
        CAttributeData attributes;
        changes.push_back({newMode, attributes.GetValueAttID(m_part, m_attribute)});
    }
    struct Change {
        host::LockMode to;
        std::wstring value;
    };
    std::vector<Change> changes;

private:
    host::ObjectId m_part;
    const wchar_t* m_attribute;
};

TEST_F(WiringLinksTest, TheDeferredWriteLocksTheCurrentDocument)
{
    std::wstring text;
    {
        auto opened = host::OpenForRead(equipment);
        WiredEquipmentCallback(kKxModified, opened.get(), 1, equipment, text);
    }
    LockWatch watch(w1, L"S304");
    WiredEquipmentCallback(kKxPendingWork, nullptr, 1, equipment, text);
    ASSERT_EQ(watch.changes.size(), 2u);
    EXPECT_EQ(watch.changes[0].to, host::LockMode::Write);
    EXPECT_EQ(watch.changes[0].value, L"0") << "locked before the write";
    EXPECT_NE(watch.changes[1].to, host::LockMode::Write);
    EXPECT_EQ(watch.changes[1].value, L"1000") << "released after it";
}

TEST_F(WiringLinksTest, ErasingJoinedEquipmentUpdatesTheRiseAndTheSum)
{
    // Equipment Q (2800, S225 1.5) and part P (2000, S225 2) at the two ends of piece R at 2500,
    // all in one group: R's S390 800 and S225 3.5 until Q goes.
    struct Case {
        const char* what;
        KxReactorCallback watch;
        const wchar_t* attribute;
        const wchar_t* before;
        const wchar_t* after;
    };
    const Case cases[] = {
        {"the rise watch", WiringRiseCallback, L"S390", L"800", L"500"},
        {"the sum watch", &WiringSumCallback, L"S225", L"3.5", L"2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        MakeMenuPalette();
        const host::ObjectId q = builder->PartAt(L"KK-Q", {0, 5000, 0}, {{0, 5000, 0}}, 0,
                                                 {{L"S401", L"2800"}, {L"S225", L"1.5"}});
        const host::ObjectId r = Wire({0, 5000, 0}, {300, 5000, 0});
        const host::ObjectId p = builder->PartAt(L"KK-P", {300, 5000, 0}, {{300, 5000, 0}}, 0,
                                                 {{L"S401", L"2000"}, {L"S225", L"2"}});
        (void)builder->Group(L"*", {q, r, p});
        host::StringList record = AttributesOf(r);
        ASSERT_TRUE(SetAttributeValue(record, c.attribute, c.before));
        ASSERT_EQ(hostutil::WriteXDataStrings(r, kxcomn::kAttributeApp, record),
                  hostutil::XDataWrite::Written);
        AttachObjectReactor(q, c.watch);
        Type({L"ERASE", Pick(q), L"\n"});
        RunQueued();
        EXPECT_EQ(Value(r, c.attribute), c.after);
        ExpectNothingPending();
        DestroyMenuPalette();
        TearDown();
    }
}

TEST_F(WiringLinksTest, ARoutesPiecesEndingAtEquipmentAreWatched)
{
    const auto piece = [&](double x, bool rise) {
        return builder->Piece(L"RT-W", {x, 7000, 0}, {x + 100, 7000, 0}, 3,
                              rise ? Attributes{{L"S390", L"0"}} : Attributes{{L"S304", L"0"}});
    };
    const auto box = [&](double x) {
        return builder->PartAt(L"KK-B", {x, 7000, 0}, {{x, 7000, 0}}, 0, {{L"S401", L"2500"}});
    };
    const host::ObjectId pe = piece(0, true), pd = piece(100, true), ea = box(200),
                         pc = piece(200, false), eb = box(300), pb = piece(300, true);
    struct Case {
        const char* what;
        host::ObjectId id;
        bool watched;
    };
    const Case cases[] = {
        {"a rising piece between pieces", pe, false},
        {"a rising piece before equipment", pd, true},
        {"that equipment", ea, true},
        {"a piece without S390 beside equipment", pc, false},
        {"equipment before a rising piece", eb, true},
        {"a rising piece after equipment", pb, true},
    };
    KxceComn_WatchS390Routes({pe, pd, ea, pc, eb, pb});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const KxReactorData* entry = EntryOf(c.id);
        const bool watched =
            entry != nullptr && std::find(entry->callbacks.begin(), entry->callbacks.end(),
                                          WiringRiseCallback) != entry->callbacks.end();
        EXPECT_EQ(watched, c.watched);
    }
    KxceComn_WatchS390Routes({});  // an empty route watches nothing
}

TEST_F(WiringLinksTest, TheWireLengthReachesTheLinkedConnectionPoint)
{
    struct Case {
        const char* what;
        host::StringList link;
        double distance;
    };
    const Case cases[] = {
        {"point 1", {Handle(equipment), L"1"}, 200},
        {"point 2", {Handle(equipment), L"2"}, std::hypot(200, 100)},
        {"a number past the points, then a good pair", {Handle(equipment), L"3",
                                                        Handle(equipment), L"2"},
         std::hypot(200, 100)},
        {"a piece is no equipment", {Handle(w2), L"1"}, 0},
        {"a handle of nothing", {L"FFFFF", L"1"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Link(w1, c.link);
        EXPECT_NEAR(KxceComn_GetWiredEquipmentDistance(w1), c.distance, 1e-9);
    }
}

TEST_F(WiringLinksTest, UpdatedPieceSumsItsNeighbours)
{
    struct Case {
        const char* what;
        const wchar_t* leftLevel;
        const wchar_t* rightLevel;
        const wchar_t* rise;
        const wchar_t* sum;
    };
    // Equipment at both ends of a piece at level 2500.
    const Case cases[] = {
        {"neighbours at its level", L"2500", L"2500", L"0", L"3.5"},
        {"neighbours 300 and 500 off", L"2800", L"2000", L"800", L"3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = 1000 + 200 * (&c - cases);
        (void)builder->PartAt(L"KK-L", {0, y, 0}, {{0, y, 0}}, 0,
                              {{L"S401", c.leftLevel}, {L"S225", L"1.5"}});
        (void)builder->PartAt(L"KK-R", {100, y, 0}, {{100, y, 0}}, 0,
                              {{L"S401", c.rightLevel}, {L"S225", L"2"}});
        const host::ObjectId piece = Wire({0, y, 0}, {100, y, 0});
        KxceComn_UpdateWiringPiece(piece);
        EXPECT_EQ(Value(piece, L"S390"), c.rise);
        EXPECT_EQ(Value(piece, L"S225"), c.sum);
    }
    // A piece joined to nothing: S225 "-", and its link to erased equipment goes.
    const host::ObjectId lone = Wire({0, 5000, 0}, {100, 5000, 0});
    Link(lone, {L"FFFFF", L"1"});
    KxceComn_UpdateWiringPiece(lone);
    EXPECT_EQ(Value(lone, L"S225"), L"-");
    EXPECT_TRUE(LinkOf(lone).empty());
}

TEST_F(WiringLinksTest, APieceEndingAtLiveEquipmentIsNotReevaluatedByItsOwnChange)
{
    // A piece between two parts 300 and 500 off its level, stored S390 0.
    (void)builder->PartAt(L"KK-L", {0, 3000, 0}, {{0, 3000, 0}}, 0, {{L"S401", L"2800"}});
    (void)builder->PartAt(L"KK-R", {100, 3000, 0}, {{100, 3000, 0}}, 0, {{L"S401", L"2000"}});
    struct Case {
        const char* what;
        bool liveEquipment;
        bool pending;
    };
    const Case cases[] = {{"linked to live equipment", true, false},
                          {"linked to nothing live", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Wire({0, 3000, 0}, {100, 3000, 0});
        Link(piece, {c.liveEquipment ? Handle(equipment) : L"FFFFF", L"1"});
        AttachObjectReactor(piece, WiringRiseCallback);
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, L"KX_LINK", {L"3|P|0|", L"changed"}),
                  hostutil::XDataWrite::Written);
        const KxReactorData* entry = EntryOf(piece);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(!entry->texts[0].empty(), c.pending);
        RunPendingReactorWork();
        EXPECT_EQ(Value(piece, L"S390"), c.pending ? L"800" : L"0");
    }
}

TEST_F(WiringLinksTest, QuickPassJoinsEquipmentAndRouteEndsWithinATenth)
{
    struct Case {
        const char* what;
        double gap;
        bool joined;
    };
    const Case cases[] = {{"0.05 apart", 0.05, true}, {"0.2 apart", 0.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double y = 2000 + 500 * (&c - cases);
        const host::ObjectId box =
            builder->PartAt(L"KK-B", {0, y, 0}, {{0, y, 0}}, 0, {{L"S401", L"2500"}});
        const host::ObjectId route = Wire({c.gap, y, 0}, {300, y, 0});
        host::Transcript::Get().Clear();
        // Parts left ungrouped make the pass offer to group them: declined here, so that the
        // groups are the pass's own joins.
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
        KxceComn_AttachWiringReactorsQuick();
        host::InputQueue::Get().Clear();
        EXPECT_EQ(EntryOf(route) != nullptr, c.joined);
        EXPECT_EQ(EntryOf(box) != nullptr, c.joined);
        host::ObjectIdList boxGroups, routeGroups;
        EXPECT_EQ(KxceComn_GetObjectGroups(box, boxGroups, false), c.joined);
        EXPECT_EQ(KxceComn_GetObjectGroups(route, routeGroups, false), c.joined);
        if (c.joined) {
            EXPECT_EQ(boxGroups, routeGroups) << "one new group holds both";
            EXPECT_FALSE(host::OpenForRead<host::Group>(boxGroups.front())->IsSelectable());
        }
        EXPECT_NE(host::Transcript::Get().Text().find(L"リアクタ設定終了..."), std::wstring::npos);
    }
}

TEST_F(WiringLinksTest, QuickPassGroupsUngroupedRoutesUnderTheOptionOrWhenTheUserAgrees)
{
    struct Case {
        const char* what;
        const char* options;
        std::optional<int> answer;  // the message box's answer; none: no question is asked
        bool grouped;
    };
    const Case cases[] = {
        {"the service option groups at once", "ｻｰﾋﾞｽ=HIGHSPEED,GROUP\n", std::nullopt, true},
        {"Yes groups", "", host::kIdYes, true},
        {"No leaves them", "", host::kIdNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.options);
        const double y = 3000 + 500 * (&c - cases);
        // Far from any equipment: the pass joins nothing, so the route stays out of every group.
        const host::ObjectId route = Wire({5000, y, 0}, {5300, y, 0});
        if (c.answer)
            host::InputQueue::Get().Push(host::MessageBoxAnswer{*c.answer});
        host::Transcript::Get().Clear();
        KxceComn_AttachWiringReactorsQuick();
        host::ObjectIdList groups;
        EXPECT_EQ(KxceComn_GetObjectGroups(route, groups, false), c.grouped);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the question was asked when expected";
    }
}

TEST_F(WiringLinksTest, PendingWritesSurviveTheirTextForm)
{
    const std::vector<PendingWiringWrite> writes{{L"2A", L"S304", L"1100"}, {L"2B", L"", L""}};
    const std::wstring text = EncodePendingWrites(writes);
    const auto back = DecodePendingWrites(text + L"broken line\n");
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].handle, L"2A");
    EXPECT_EQ(back[0].attribute, L"S304");
    EXPECT_EQ(back[0].value, L"1100");
    EXPECT_EQ(back[1].attribute, L"");
}

}  // namespace
}  // namespace tarvo::testing
