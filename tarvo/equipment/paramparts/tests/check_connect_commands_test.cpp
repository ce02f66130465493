// The connection-point check commands driven as a user would: picks, numbers, Enter and Escape,
// with every mark added and erased logged in order.
#include "tarvo/equipment/paramparts/check_connect_commands.h"

#include "hostutil/xdata_core.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/equipment/paramparts/connect_marks.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/reactors.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvo::paramparts::testing {
namespace {

// Logs each circle added or erased: "add x,y r100 c1 w30" and "erase x,y".
class MarkLog : public host::DatabaseReactor {
public:
    void OnObjectAppended(const host::Database&, const host::DbObject& object) override
    {
        // Objects other than circles are passed over. The database is not logged, so a test that
        // watches two drawings tells them apart by the coordinates.
        if (const auto* circle = host::Cast<host::Circle>(&object))
            lines.push_back("add " + Xy(circle->Center()) + " r" + Number(circle->Radius()) + " c" +
                            std::to_string(circle->ColorIndex()) + " w" +
                            std::to_string(static_cast<int>(circle->GetLineWeight())));
    }
    void OnObjectErased(const host::Database&, const host::DbObject& object, bool erased) override
    {
        if (const auto* circle = host::Cast<host::Circle>(&object); circle != nullptr && erased)
            lines.push_back("erase " + Xy(circle->Center()));
    }
    static std::string Number(double v)
    {
        // Whole numbers keep the expected lines free of rounding noise: 1399.9999 becomes "1400".
        return std::to_string(static_cast<long>(std::lround(v)));
    }
    static std::string Xy(const host::Point3d& p) { return Number(p.x) + "," + Number(p.y); }

    std::vector<std::string> lines;
};

// Parts are placed before a drawing is watched, so the log holds what the code under test draws
// and not the set-up. The commands get their answers from the input queue, filled before each run.
class CheckConnectTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        m_plan = NewDocument();
    }
    void TearDown() override
    {
        // The log is a member of the fixture and goes with it, so no database may still point to
        // it after this. All open documents are visited, watched or not, before the base class
        // tears down.
        for (host::Document* doc : host::DocumentManager::Get().All())
            doc->GetDatabase().RemoveReactor(&m_log);
        TarvoTest::TearDown();
    }

    static host::Document* NewDocument()
    {
        auto doc = host::DocumentManager::Get().New();
        // Fails the test without ending it and hands back null, so tests that make a second
        // document ASSERT on the result before using it.
        EXPECT_TRUE(doc);
        return doc ? *doc : nullptr;
    }

    // A box part (P001, 1000 by 800) placed at `at` in the document's drawing: connection points
    // at the centre, (+500, 0), (0, +400), (-500, 0), (0, -400) about it.
    static host::ObjectId PlaceBox(host::Document& doc, const host::Point3d& at,
                                   const wchar_t* code = L"P001")
    {
        host::Database& db = doc.GetDatabase();
        // The document's database stays the working one after the call; a test that places parts
        // in two drawings has to set it again if it compares it later.
        host::SetWorkingDatabase(&db);
        host::DocumentLock lock(doc);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        const double values[20] = {1000, 800, 600};
        EXPECT_EQ(ParamPart_DrawByCode(code, block, values, 1.0, 1), 0);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        // The id returned is the reference's, not the block's, as the reference is what a user
        // picks. Inserted at (2000, 1000), the box's point 2 at (0, 400) comes to lie at (2000,
        // 1400).
        return *space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }

    // An entity without connection points, for the picks and lookups that must be refused.
    static host::ObjectId PlaceLine(host::Document& doc)
    {
        host::SetWorkingDatabase(&doc.GetDatabase());
        host::DocumentLock lock(doc);
        auto space = host::OpenForWrite<host::BlockRecord>(doc.GetDatabase().ModelSpaceId());
        return *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, -5000, 0), host::Point3d(100, -5000, 0)));
    }

    static void Queue(std::initializer_list<host::InputEvent> events)
    {
        for (const host::InputEvent& event : events)
            host::InputQueue::Get().Push(event);
    }
    static host::InputEvent Pick(host::ObjectId id)
    {
        // Names the entity alone and gives no position; a test that cares which connection point
        // is nearest queues a PickAtPoint instead.
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
    static host::InputEvent Typed(const wchar_t* text) { return host::TypedText{text}; }

    // Runs the command in the plan drawing as the command loop would: current, locked.
    void Run(void (*command)())
    {
        host::DocumentManager::Get().SetCurrent(*m_plan, true);
        host::DocumentLock lock(*m_plan);
        // Cleared for each run, so that Count sees the messages of the latest command only.
        host::Transcript::Get().Clear();
        command();
    }
    int Count(unsigned textId) const
    {
        const std::wstring text = host::Transcript::Get().Text();
        const std::wstring wanted = host::Trim(LoadText(textId));
        int count = 0;
        for (auto at = text.find(wanted); at != std::wstring::npos; at = text.find(wanted, at + 1))
            ++count;
        return count;
    }
    void Watch(host::Document& doc) { doc.GetDatabase().AddReactor(&m_log); }

    host::Document* m_plan = nullptr;
    MarkLog m_log;
};

TEST_F(CheckConnectTest, MarksTheTypedNumberOnePointAtATime)
{
    const host::ObjectId box = PlaceBox(*m_plan, {2000, 1000, 0});
    Watch(*m_plan);
    struct Case {
        const char* what;
        std::vector<host::InputEvent> answers;
        std::vector<std::string> log;
        int badNumbers;
    };
    const Case cases[] = {
        {"2 marks the third point, Enter erases it",
         {Typed(L"2"), host::EnterKey{}},
         {"add 2000,1400 r100 c1 w30", "erase 2000,1400"},
         0},
        {"1 then 3 leaves the mark at point 3 alone",
         {Typed(L"1"), Typed(L"3"), host::EnterKey{}},
         {"add 2500,1000 r100 c1 w30", "erase 2500,1000", "add 1500,1000 r100 c1 w30",
          "erase 1500,1000"},
         0},
        {"5 is out of range and asks again; Escape erases the mark",
         {Typed(L"0"), Typed(L"5"), host::EscapeKey{}},
         {"add 2000,1000 r100 c1 w30", "erase 2000,1000"},
         1},
        {"Enter at once marks nothing", {host::EnterKey{}}, {}, 0},
    };
    // One box serves every case, so only the log is emptied between them. Numbers count from 0:
    // for the box at (2000, 1000) number 2 is the point (0, 400), hence 2000,1400. A refused
    // number leaves the standing mark alone, which is why the case with 5 logs one add and one
    // erase.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_log.lines.clear();
        host::InputQueue::Get().Push(Pick(box));
        for (const host::InputEvent& answer : c.answers)
            host::InputQueue::Get().Push(answer);
        Run(&CheckConnectNumberCommand);
        // An empty queue shows that the command asked for every answer, also for the one after the
        // refused 5.
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
        EXPECT_EQ(m_log.lines, c.log);
        EXPECT_EQ(Count(res::kBadConnectNumber), c.badNumbers);
        EXPECT_NE(host::Transcript::Get().Text().find(L"接続点番号(0-4)を入力:"),
                  std::wstring::npos);
    }
}

TEST_F(CheckConnectTest, APickWithoutConnectionPointsAsksAgain)
{
    const host::ObjectId line = PlaceLine(*m_plan);
    const host::ObjectId box = PlaceBox(*m_plan, {0, 0, 0});
    Watch(*m_plan);
    // The line is refused and Enter is no pick, so the object prompt comes three times. Escape at
    // the number prompt ends the command without a fourth. Number 4 of a box at the origin is (0,
    // -400).
    Queue({Pick(line), host::EnterKey{}, Pick(box), Typed(L"4"), host::EscapeKey{}});
    Run(&CheckConnectNumberCommand);
    EXPECT_EQ(Count(res::kNoConnectPoints), 1);
    EXPECT_EQ(Count(res::kPickObjectPrompt), 3) << "after the line and after Enter";
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"add 0,-400 r100 c1 w30", "erase 0,-400"}));
    // Escape at the object prompt ends the command with nothing drawn.
    m_log.lines.clear();
    Queue({host::EscapeKey{}, Typed(L"1")});
    Run(&CheckConnectNumberCommand);
    EXPECT_TRUE(m_log.lines.empty());
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "the number is left for what comes next";
    // The queue is shared by the whole program, so what is left in it could reach the next test.
    host::InputQueue::Get().Clear();
}

TEST_F(CheckConnectTest, SectionCheckEndsAtOnceOutsideAPlanAndSectionPair)
{
    // The plan is not registered with a section here. The queued pick is a probe: it stays in the
    // queue if the command returns before its first prompt.
    const host::ObjectId box = PlaceBox(*m_plan, {0, 0, 0});
    Queue({Pick(box)});
    Run(&CheckConnectSectionCommand);
    EXPECT_TRUE(host::Transcript::Get().Text().empty());
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "no prompt was made";
    host::InputQueue::Get().Clear();
}

TEST_F(CheckConnectTest, SectionCheckMarksThePartnersPointAndRestoresTheDocuments)
{
    host::Document* section = NewDocument();
    ASSERT_NE(section, nullptr);
    SecSection pair;
    pair.code = L"A";
    pair.document = section;
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_plan));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_plan, &pair));
    const host::ObjectId partner = PlaceBox(*section, {10000, 0, 0});
    const host::ObjectId picked = PlaceBox(*m_plan, {2000, 1000, 0});
    const host::ObjectId lone = PlaceBox(*m_plan, {-8000, 0, 0});
    host::SetWorkingDatabase(&m_plan->GetDatabase());
    {
        host::DocumentLock lock(*m_plan);
        // The picked part names its partner by the handle text in its KX_PLANE data, and that
        // handle belongs to the section's database, not to the plan's. The lock is given back
        // before Run takes its own.
        ASSERT_EQ(hostutil::WriteXDataStrings(picked, L"KX_PLANE", {partner.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }
    // Both drawings are watched, so a mark put in the plan by mistake would show as an extra line.
    Watch(*section);
    Watch(*m_plan);
    const host::LockMode sectionLock = section->CurrentLock();
    // The pick nearest to the picked part's point 1 (+500, 0), then a part without KX_PLANE
    // data, then Escape.
    Queue({host::PickAtPoint{{2500, 1000, 0}, 50.0}, Pick(lone), host::EscapeKey{}});
    Run(&CheckConnectSectionCommand);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    // (2500, 1000) is point 1 of the picked part (2000 + 500), so the mark belongs at point 1 of
    // the partner, 10000 + 500 = 10500. The part without the data adds no mark and no message
    // about a missing point.
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"add 10500,0 r100 c1 w30", "erase 10500,0"}));
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);
    EXPECT_EQ(host::WorkingDatabase(), &m_plan->GetDatabase());
    EXPECT_EQ(section->CurrentLock(), sectionLock);
    EXPECT_EQ(Count(res::kNoSuchConnectPoint), 0);
}

TEST_F(CheckConnectTest, SectionCheckReportsAPartnerWithoutThatPoint)
{
    host::Document* section = NewDocument();
    ASSERT_NE(section, nullptr);
    SecSection pair;
    pair.code = L"A";
    pair.document = section;
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_plan));
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(m_plan, &pair));
    // The partner has a single connection point (the centred box P301); the picked part has a
    // diagonal through its centre (P002), so its point 0 can be picked at.
    const host::ObjectId partner = PlaceBox(*section, {5000, 0, 0}, L"P301");
    const host::ObjectId picked = PlaceBox(*m_plan, {0, 0, 0}, L"P002");
    {
        host::DocumentLock lock(*m_plan);
        ASSERT_EQ(hostutil::WriteXDataStrings(picked, L"KX_PLANE", {partner.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
    }
    Watch(*section);
    // Points 3 (-500, 0) and 2 (0, 400) of the picked part: the partner has neither; then its
    // point 0 at the centre, picked on the diagonal.
    Queue({host::PickAtPoint{{-500, 0, 0}, 50.0}, host::PickAtPoint{{0, 400, 0}, 50.0},
           host::PickAtPoint{{10, 8, 0}, 5.0}, host::EscapeKey{}});
    // The diagonal of a 1000 by 800 box rises 0.8 for each unit across, so (10, 8) lies on it.
    // That is about 13 from point 0 and hundreds from the others, which gives index 0, the only
    // one the partner has. The command asks again after each of the two misses, so one run takes
    // all three picks.
    Run(&CheckConnectSectionCommand);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(Count(res::kNoSuchConnectPoint), 2);
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"add 5000,0 r100 c1 w30", "erase 5000,0"}));
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);
}

TEST_F(CheckConnectTest, TheMarkGoesWhenTheCommandIsLeftByAnException)
{
    Watch(*m_plan);
    host::DocumentManager::Get().SetCurrent(*m_plan, true);
    host::DocumentLock lock(*m_plan);
    try {
        ConnectMark mark;
        mark.Place({10, 20, 0});
        // The mark is not removed by hand: leaving the block destroys it, and its destructor has
        // to erase the circle.
        throw std::runtime_error("left midway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"add 10,20 r100 c1 w30", "erase 10,20"}));

    host::Document* section = NewDocument();
    ASSERT_NE(section, nullptr);
    // The new document may have become the current one, and the checks at the end expect the plan.
    host::DocumentManager::Get().SetCurrent(*m_plan, true);
    Watch(*section);
    m_log.lines.clear();
    const host::LockMode sectionLock = section->CurrentLock();
    try {
        PairedConnectMark mark(*section);
        {
            // This scope ends before the throw, while the mark lives on outside it. The mark's
            // destructor therefore has to reach the section again by itself to erase the circle,
            // and to leave the current document, the working database and the section's lock as
            // they were.
            PartnerDocumentScope inPaired(*section);
            ASSERT_TRUE(inPaired.IsOpen());
            mark.PlaceInPaired({30, 40, 0});
        }
        throw std::runtime_error("left midway");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"add 30,40 r100 c1 w30", "erase 30,40"}));
    EXPECT_EQ(host::DocumentManager::Get().Current(), m_plan);
    EXPECT_EQ(host::WorkingDatabase(), &m_plan->GetDatabase());
    EXPECT_EQ(section->CurrentLock(), sectionLock);
}

TEST_F(CheckConnectTest, NearestConnectionPointTakesTheLowerIndexOfEquals)
{
    const host::ObjectId box = PlaceBox(*m_plan, {0, 0, 0});
    struct Case {
        host::Point3d pick;
        int index;
    };
    const Case cases[] = {
        {{250, 0, 0}, 0},  // halfway between points 0 and 1
        {{260, 0, 0}, 1},  {{0, 390, 0}, 2}, {{-700, 10, 0}, 3},
        {{0, -300, 0}, 4}, {{0, 0, 900}, 0},  // 3D distance
    };
    // From (260, 0) point 1 is 240 away and point 0 is 260, so 1 wins; from (250, 0) both are 250
    // away and the lower index is kept.
    for (const Case& c : cases) {
        int index = -1;
        EXPECT_TRUE(GetNearestConnectIndex(box, c.pick, index));
        EXPECT_EQ(index, c.index);
    }
    // 7 is outside 0 to 4, so it shows that a lookup on an entity without connection points leaves
    // the caller's index alone.
    int untouched = 7;
    EXPECT_FALSE(GetNearestConnectIndex(PlaceLine(*m_plan), {0, 0, 0}, untouched));
    EXPECT_EQ(untouched, 7);
}

}  // namespace
}  // namespace tarvo::paramparts::testing
