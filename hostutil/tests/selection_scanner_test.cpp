// CScan: its conditions and range on a small drawing, the window and test-function forms, the
// type table, and scans that cannot read model space.
#include "hostutil/selection_scanner.h"

#include "hostutil/tests/entities_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/solid.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/framework.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using host::Point3d;

const host::Vector3d kUp{0.0, 0.0, 1.0};

// A drawing of named entities; names are the test's, the scanner sees only ids.
class ScannerTest : public hostutil::testing::WorkingDrawingTest {
protected:
    void SetUp() override
    {
        WorkingDrawingTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(host::RegisterApp(Db(), L"KX_ATTR"), host::Status::Ok);
        ObjectOnLayer(L"lineA", std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{10, 10, 0}),
                      L"A", 1);
        ObjectOnLayer(L"lineB", std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{11, 5, 0}),
                      L"B", 2);
        auto circle = std::make_unique<host::Circle>(Point3d{5, 5, 0}, kUp, 2.0);
        ASSERT_EQ(circle->SetLinetype(L"Continuous"), host::Status::Ok);
        ObjectOnLayer(L"circleA", std::move(circle), L"A", 3);
        ObjectOnLayer(L"arcB", std::make_unique<host::Arc>(Point3d{20, 20, 0}, kUp, 1.0, 0.0, 1.5),
                      L"B", 1);
        const host::ObjectId pump = MakeBlock(L"PUMP");
        ObjectOnLayer(L"pump", std::make_unique<host::BlockReference>(Point3d{3, 3, 0}, pump), L"A",
                      256);
        ObjectOnLayer(L"textB", std::make_unique<host::Text>(Point3d{30, 30, 0}, L"x", 1.0), L"B",
                      256);
        ObjectOnLayer(L"mtext", std::make_unique<host::MText>(Point3d{40, 40, 0}, L"m", 1.0), L"0",
                      256);
        GiveRecord(m_ids[L"textB"], L"KX_ATTR");
    }

    // A block holding one line from (0,0) to (1,1).
    host::ObjectId MakeBlock(std::wstring_view name)
    {
        auto table = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        if (!added)
            return {};
        table.Close();
        auto block = Db().OpenForWrite<host::BlockRecord>(*added);
        EXPECT_TRUE(
            block->AppendEntity(std::make_unique<host::Line>(Point3d{0, 0, 0}, Point3d{1, 1, 0})));
        return *added;
    }

    void ObjectOnLayer(const std::wstring& name, std::unique_ptr<host::Entity> entity,
                       std::wstring_view layer, int colorIndex)
    {
        ASSERT_EQ(entity->SetLayer(layer), host::Status::Ok);
        ASSERT_EQ(entity->SetColorIndex(colorIndex), host::Status::Ok);
        host::ObjectId id = Append(std::move(entity));
        ASSERT_FALSE(id.IsNull());
        m_ids[name] = id;
        m_names[id] = name;
    }

    void GiveRecord(host::ObjectId id, std::wstring_view app)
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        host::CodedList data;
        data.push_back({1001, std::wstring(app)});
        data.push_back({1000, std::wstring(L"value")});
        ASSERT_EQ(entity->SetXData(data), host::Status::Ok);
    }

    // The names of the scanner's ids, in its order.
    std::vector<std::wstring> Names(const CScan& scan)
    {
        std::vector<std::wstring> names;
        for (int i = 0; i < scan.GetLength(); ++i)
            names.push_back(m_names[scan.GetObjectId(i)]);
        return names;
    }

    std::vector<std::wstring> AllNames()
    {
        std::vector<std::wstring> names;
        for (host::ObjectId id : ModelSpaceIds())
            names.push_back(m_names[id]);
        return names;
    }

    std::map<std::wstring, host::ObjectId> m_ids;
    std::map<host::ObjectId, std::wstring> m_names;
};

struct Condition {
    unsigned kind;
    const wchar_t* text;
};

TEST_F(ScannerTest, ConditionsOfOneKindCombineWithOrAndKindsWithAnd)
{
    struct Case {
        const char* what;
        std::vector<Condition> conditions;
        std::vector<std::wstring> expected;  // in model-space order
    };
    const Case cases[] = {
        {"a line on layer A", {{kScanMaskType, L"LINE"}, {kScanMaskLayer, L"a"}}, {L"lineA"}},
        {"lines or arcs",
         {{kScanMaskType, L"LINE"}, {kScanMaskType, L"arc"}},
         {L"lineA", L"lineB", L"arcB"}},
        {"layer A or B",
         {{kScanMaskLayer, L"A"}, {kScanMaskLayer, L"b"}},
         {L"lineA", L"lineB", L"circleA", L"arcB", L"pump", L"textB"}},
        {"block name, caseless", {{kScanMaskBlockName, L"pump"}}, {L"pump"}},
        {"a block name rejects lines",
         {{kScanMaskBlockName, L"PUMP"}, {kScanMaskType, L"LINE"}},
         {}},
        {"an unknown block", {{kScanMaskBlockName, L"VALVE"}}, {}},
        {"colour 1", {{kScanMaskColor, L"1"}}, {L"lineA", L"arcB"}},
        {"colour text read as a number", {{kScanMaskColor, L" 3abc"}}, {L"circleA"}},
        {"colour by layer", {{kScanMaskColor, L"256"}}, {L"pump", L"textB", L"mtext"}},
        {"linetype, caseless", {{kScanMaskLinetype, L"CONTINUOUS"}}, {L"circleA"}},
        {"application, caseless", {{kScanMaskApplication, L"kx_attr"}}, {L"textB"}},
        {"an application nobody wrote", {{kScanMaskApplication, L"KX_LINK"}}, {}},
        {"type names",
         {{kScanMaskType, L"insert"}, {kScanMaskType, L"MTEXT"}},
         {L"pump", L"mtext"}},
        {"an empty type name", {{kScanMaskType, L""}}, {}},
        {"unknown kinds are ignored",
         {{6, L"LINE"}, {100, L"x"}},
         {L"lineA", L"lineB", L"circleA", L"arcB", L"pump", L"textB", L"mtext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScan scan;
        for (const Condition& condition : c.conditions)
            scan.SetMaskData(condition.kind, condition.text);
        ASSERT_EQ(scan.Ssget(), 0);
        EXPECT_EQ(Names(scan), c.expected);
    }
}

TEST_F(ScannerTest, RangeTakesEntitiesWhollyInsideWithBoundsIncluded)
{
    struct Case {
        const char* what;
        Point3d lowerLeft, upperRight;
        std::vector<Condition> conditions;
        std::vector<std::wstring> expected;
    };
    const Case cases[] = {
        // lineA ends on the corners; lineB reaches x 11; the reference's line covers (3,3)-(4,4).
        {"0,0 to 10,10", {0, 0, 0}, {10, 10, 0}, {}, {L"lineA", L"circleA", L"pump"}},
        {"z is ignored", {0, 0, 5}, {10, 10, 5}, {}, {L"lineA", L"circleA", L"pump"}},
        {"range and type",
         {0, 0, 0},
         {12, 12, 0},
         {{kScanMaskType, L"LINE"}},
         {L"lineA", L"lineB"}},
        {"just short of the corner", {0, 0, 0}, {10, 9.999, 0}, {}, {L"circleA", L"pump"}},
        {"corners given the wrong way round", {10, 10, 0}, {0, 0, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScan scan;
        const Point3d corners[2] = {c.lowerLeft, c.upperRight};
        scan.SetRangeData(corners);
        for (const Condition& condition : c.conditions)
            scan.SetMaskData(condition.kind, condition.text);
        ASSERT_EQ(scan.Ssget(), 0);
        EXPECT_EQ(Names(scan), c.expected);
    }
}

TEST_F(ScannerTest, OnlyTheFirstRangeCounts)
{
    CScan scan;
    const Point3d first[2] = {{0, 0, 0}, {10, 10, 0}};
    const Point3d second[2] = {{-100, -100, 0}, {100, 100, 0}};
    scan.SetRangeData(first);
    scan.SetRangeData(second);
    scan.SetRangeData(nullptr);
    ASSERT_EQ(scan.Ssget(), 0);
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"lineA", L"circleA", L"pump"}));
}

TEST_F(ScannerTest, EntitiesWithoutExtentsAreOutsideEveryRange)
{
    // An empty lightweight polyline has nothing to enclose.
    const host::ObjectId empty = Append(std::make_unique<host::Polyline>());
    CScan scan;
    const Point3d everything[2] = {{-1e9, -1e9, 0}, {1e9, 1e9, 0}};
    scan.SetRangeData(everything);
    EXPECT_EQ(scan.EntCheck(empty), 1);
    EXPECT_EQ(scan.EntCheck(m_ids[L"lineA"]), 0);
}

TEST_F(ScannerTest, EntCheckRejectsWhatCannotBeRead)
{
    CScan scan;
    EXPECT_EQ(scan.EntCheck(host::ObjectId()), 1);
    EXPECT_EQ(scan.EntCheck(Db().ModelSpaceId()), 1) << "not an entity";
    {
        auto erased = host::OpenForWrite<host::Entity>(m_ids[L"arcB"]);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    EXPECT_EQ(scan.EntCheck(m_ids[L"arcB"]), 1);
    EXPECT_EQ(scan.EntCheck(m_ids[L"lineA"]), 0);
}

TEST_F(ScannerTest, ErasedEntitiesAreNotScanned)
{
    {
        auto erased = host::OpenForWrite<host::Entity>(m_ids[L"lineB"]);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    CScan scan;
    ASSERT_EQ(scan.Ssget(), 0);
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"lineA", L"circleA", L"arcB", L"pump",
                                                      L"textB", L"mtext"}));
}

TEST_F(ScannerTest, ASecondScanAppendsAgain)
{
    CScan scan;
    scan.SetMaskData(kScanMaskType, L"LINE");
    ASSERT_EQ(scan.Ssget(), 0);
    ASSERT_EQ(scan.Ssget(), 0);
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"lineA", L"lineB", L"lineA", L"lineB"}));
}

// Test functions take plain function pointers, so what they saw goes through file-level state.
std::vector<host::ObjectId> g_asked;

int AcceptCircles(host::ObjectId& id)
{
    g_asked.push_back(id);
    auto entity = host::OpenForRead<host::Circle>(id);
    return entity ? 0 : 1;
}

TEST_F(ScannerTest, ATestFunctionReplacesTheConditions)
{
    g_asked.clear();
    CScan scan;
    scan.SetMaskData(kScanMaskType, L"LINE");  // not consulted once a test function is set
    ASSERT_EQ(scan.BeginSsget(&AcceptCircles), 0);
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"circleA"}));
    EXPECT_EQ(g_asked, ModelSpaceIds()) << "asked about every entity, in model-space order";
}

int AddAnotherLine(host::ObjectId&)
{
    auto* db = host::WorkingDatabase();
    auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return 1;
    (void)space->AppendEntity(std::make_unique<host::Line>(Point3d{}, Point3d{1, 0, 0}));
    return 0;
}

TEST_F(ScannerTest, ATestFunctionMayChangeModelSpace)
{
    const std::size_t before = ModelSpaceIds().size();
    CScan scan;
    ASSERT_EQ(scan.BeginSsget(&AddAnotherLine), 0);
    EXPECT_EQ(static_cast<std::size_t>(scan.GetLength()), before)
        << "entities added during the scan are not scanned";
    EXPECT_EQ(ModelSpaceIds().size(), 2 * before) << "every call could open model space";
}

// Answers the scan message: accepts the ids it is told to, counts what it was asked.
class ScanWindow : public host::Window {
public:
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id != kScanCheckMessage)
            return Default(m);
        const auto* id = reinterpret_cast<const host::ObjectId*>(m.lParam);
        asked.push_back(*id);
        wParams.insert(m.wParam);
        return accept.count(*id) != 0 ? 0 : 1;
    }
    std::set<host::ObjectId> accept;
    std::vector<host::ObjectId> asked;
    std::set<host::WParam> wParams;
};

TEST_F(ScannerTest, AWindowIsAskedBeforeATestFunction)
{
    ScanWindow window;
    ASSERT_TRUE(window.Create({.style = host::style::kPopup}));
    window.accept = {m_ids[L"pump"], m_ids[L"lineB"]};
    g_asked.clear();

    CScan scan;
    ASSERT_EQ(scan.BeginSsget(&AcceptCircles), 0);
    g_asked.clear();
    ASSERT_EQ(scan.BeginSsget(&window), 0);

    EXPECT_TRUE(g_asked.empty()) << "the test function is not asked once a window is set";
    EXPECT_EQ(window.asked, ModelSpaceIds());
    EXPECT_EQ(window.wParams, (std::set<host::WParam>{0}));
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"circleA", L"lineB", L"pump"}));
}

TEST_F(ScannerTest, AWindowThatIsGoneFailsTheScan)
{
    CScan scan;
    ASSERT_EQ(scan.BeginSsget(&AcceptCircles), 0);
    ASSERT_EQ(scan.GetLength(), 1);

    ScanWindow unbound;  // never created: it has no window to answer
    EXPECT_EQ(scan.BeginSsget(&unbound), 1);
    ScanWindow destroyed;
    ASSERT_TRUE(destroyed.Create({.style = host::style::kPopup}));
    ASSERT_TRUE(destroyed.Handle().Destroy());
    EXPECT_EQ(scan.BeginSsget(&destroyed), 1);

    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"circleA"})) << "ids stay as they were";
}

TEST_F(ScannerTest, FailsWhenModelSpaceCannotBeRead)
{
    CScan scan;
    ASSERT_EQ(scan.Ssget(), 0);
    const auto before = Names(scan);
    {
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        EXPECT_EQ(scan.Ssget(), 1) << "model space is open for write";
    }
    host::SetWorkingDatabase(nullptr);
    EXPECT_EQ(scan.Ssget(), 1) << "no working drawing";
    host::SetWorkingDatabase(&Db());
    EXPECT_EQ(Names(scan), before);
}

TEST_F(ScannerTest, ScansWithoutTakingQueuedInput)
{
    auto& queue = host::InputQueue::Get();
    queue.Clear();
    queue.Push(host::PickByHandle{{L"2F3"}});
    queue.Push(host::PickAtPoint{{5, 5, 0}, {}});
    queue.Push(host::AreaSelection{host::AreaKind::Window, {{0, 0, 0}, {10, 10, 0}}});
    queue.Push(host::TypedText{L"LINE"});
    queue.Push(host::EnterKey{});
    queue.Push(host::EscapeKey{});

    CScan scan;
    const Point3d corners[2] = {{0, 0, 0}, {10, 10, 0}};
    scan.SetRangeData(corners);
    EXPECT_EQ(scan.Ssget(), 0);
    EXPECT_EQ(Names(scan), (std::vector<std::wstring>{L"lineA", L"circleA", L"pump"}));
    EXPECT_EQ(queue.Size(), 6u) << "the scan asks the user nothing";
    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_TRUE(std::holds_alternative<host::PickByHandle>(*queue.Peek()));
    queue.Clear();
}

TEST_F(ScannerTest, IdsAndEntitiesByIndex)
{
    CScan scan;
    scan.SetMaskData(kScanMaskLayer, L"A");
    ASSERT_EQ(scan.Ssget(), 0);
    ASSERT_EQ(scan.GetLength(), 3);
    EXPECT_EQ(scan.GetObjectId(1), m_ids[L"circleA"]);
    EXPECT_TRUE(scan.GetObjectId(-1).IsNull());
    EXPECT_TRUE(scan.GetObjectId(3).IsNull());
    EXPECT_EQ(scan.GetEntity(3, host::OpenMode::Read), nullptr);
    EXPECT_EQ(scan.GetEntity(-1, host::OpenMode::Read), nullptr);

    host::Entity* entity = scan.GetEntity(1, host::OpenMode::Write);
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->IsWriteEnabled());
    EXPECT_EQ(scan.GetType(entity), kScanTypeCircle);
    EXPECT_EQ(scan.GetEntity(1, host::OpenMode::Read), nullptr) << "still open for write";
    ASSERT_EQ(entity->Close(), host::Status::Ok);

    entity = scan.GetEntity(1, host::OpenMode::Read);
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->IsWriteEnabled());
    ASSERT_EQ(entity->Close(), host::Status::Ok);
}

TEST(ScannerTypes, CodesFollowTheTableOrder)
{
    struct Case {
        const char* what;
        std::unique_ptr<host::Entity> entity;
        int code;
        const wchar_t* name;  // null: no name matches
    };
    Case cases[] = {
        {"line", std::make_unique<host::Line>(), kScanTypeLine, L"LINE"},
        {"ellipse", std::make_unique<host::Ellipse>(), kScanTypeEllipse, L"ELLIPSE"},
        {"text", std::make_unique<host::Text>(), kScanTypeText, L"TEXT"},
        {"attribute definition", std::make_unique<host::AttributeDefinition>(), kScanTypeText,
         L"TEXT"},
        {"rotated dimension", std::make_unique<host::RotatedDimension>(), kScanTypeDimension,
         L"DIMENSION"},
        {"arc", std::make_unique<host::Arc>(), kScanTypeArc, L"ARC"},
        {"3D polyline", std::make_unique<host::Polyline3d>(), kScanTypePolyline3d, L"POLYLINE"},
        {"hatch", std::make_unique<host::Hatch>(), kScanTypeHatch, L"HATCH"},
        {"block reference", std::make_unique<host::BlockReference>(), kScanTypeInsert, L"INSERT"},
        {"multiline text", std::make_unique<host::MText>(), kScanTypeMText, L"MTEXT"},
        {"circle", std::make_unique<host::Circle>(), kScanTypeCircle, L"CIRCLE"},
        {"solid", std::make_unique<host::Solid>(), kScanTypeSolid, L"SOLID"},
        {"lightweight polyline", std::make_unique<host::Polyline>(), kScanTypeLwPolyline,
         L"LWPOLYLINE"},
        {"leader", std::make_unique<host::Leader>(), kScanTypeLeader, nullptr},
        {"point", std::make_unique<host::PointEntity>(), kScanTypeNone, nullptr},
        {"2D polyline", std::make_unique<host::Polyline2d>(), kScanTypeNone, nullptr},
    };
    const CScan scan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(scan.GetType(c.entity.get()), c.code);
        if (c.name != nullptr) {
            EXPECT_EQ(scan.CheckEntType(c.entity.get(), c.name), c.code);
            EXPECT_EQ(scan.CheckEntType(c.entity.get(), host::ToLowerAscii(c.name)), c.code);
        }
        // Names of other rows, and the names no row has, never match.
        for (const wchar_t* other : {L"LINE", L"CIRCLE", L"LEADER", L"POINT", L""})
            if (c.name == nullptr || !host::EqualCaseless(other, c.name)) {
                EXPECT_EQ(scan.CheckEntType(c.entity.get(), other), kScanTypeNone)
                    << "name " << host::ToUtf8(other);
            }
    }
    EXPECT_EQ(scan.GetType(nullptr), kScanTypeNone);
    EXPECT_EQ(scan.CheckEntType(nullptr, L"LINE"), kScanTypeNone);
}

TEST(ScannerClass, IsInTheClassDictionary)
{
    const host::ClassInfo& type = CScan::Type();
    EXPECT_EQ(host::ClassInfo::Find(L"CScan"), &type);
    EXPECT_EQ(type.Parent(), &host::TypedObject::Type());
    auto created = type.Create();
    ASSERT_NE(created, nullptr);
    auto* scan = host::Cast<CScan>(created.get());
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(scan->GetLength(), 0) << "a new scanner holds no ids";
}

}  // namespace
