// The 3D change queue with a test add-in named in the Addin folder's list: what each refresh hands
// over, suspension and resume, dropped records of erased objects, the add-in exports and the trace
// lines by debug level.
#include "tarvo/common/change_queue_3d.h"

#include "tarvo/standin/pending_calls.h"
#include "tarvo/common/debug_level.h"
#include "linked_section_fixture.h"
#include "tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using Lines = std::vector<std::wstring>;

constexpr char kOneViewList[] =
    "# the 3D view\n"
    "View3dTest.arx|KX3D|TestRefresh3D\n";

class ChangeQueue3DTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program");
        fs::create_directories(AddinDir());
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, AddinDir() / "View3dTest.arx");
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
        const host::ObjectId pump = Definition(L"PUMP");
        first = Reference(pump);
        second = Reference(pump);
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 0, 0)));
        ASSERT_TRUE(added);
        line = *added;
    }

public:
    fs::path AddinDir() const { return Installation() / "Program" / "Addin"; }
    void WriteList(const std::string& text) { WriteBytes(AddinDir() / "QZMEAEEEE2017.ain", text); }

    host::ObjectId Definition(const wchar_t* name)
    {
        auto table = host::OpenForWrite<host::BlockTable>(m_db->BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    host::ObjectId Reference(host::ObjectId block)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(1, 2, 0), block));
        EXPECT_TRUE(added);
        return added ? *added : host::ObjectId{};
    }
    void Erase(host::ObjectId id)
    {
        auto object = host::OpenForWrite<host::DbObject>(id);
        ASSERT_TRUE(object);
        ASSERT_EQ(object->Erase(), host::Status::Ok);
    }
    // "<handle>/<block>/<mode>" as the test add-in prints a record.
    static std::wstring Record(host::ObjectId id, const wchar_t* block, int mode)
    {
        return id.GetHandle().ToText() + L"/" + block + L"/" + std::to_wstring(mode);
    }
    // The transcript lines of the add-in's refresh calls and of the trace, in order.
    static Lines Heard()
    {
        Lines heard;
        for (const std::wstring& l : host::Transcript::Get().Lines())
            if (l.find(L"TestRefresh3D") != std::wstring::npos ||
                l.find(L"add3DParam") != std::wstring::npos)
                heard.push_back(l);
        return heard;
    }

    host::ObjectId first, second, line;

private:
    host::Database* m_db = nullptr;
};

TEST_F(ChangeQueue3DTest, HandsOverAsItsEdgeCasesSay)
{
    using Fixture = ChangeQueue3DTest;
    struct Case {
        const char* name;
        const char* list;  // the Addin folder's list; null for none
        // Runs the reports and gives the lines the add-in and the trace must print.
        std::function<Lines(Fixture&)> run;
    };
    const Case cases[] = {
        {"reports without refresh wait for the next one, which hands all over in report order",
         kOneViewList,
         [](Fixture& t) {
             KxceComn_Draw3D(t.first, 0, 0);
             KxceComn_Draw3D(t.line, 0, 0);
             EXPECT_EQ(Queue3D().gbl3DParamList.size(), 2u);
             KxceComn_Draw3D(t.second, 2, 1);
             return Lines{L"TestRefresh3D 3: " + Record(t.first, L"PUMP", 0) + L" " +
                          Record(t.line, L"", 0) + L" " + Record(t.second, L"PUMP", 2)};
         }},
        {"a suspension holds refreshes; the resume drops erased objects and refreshes once",
         kOneViewList,
         [](Fixture& t) {
             const host::ObjectIdList elements = LinkToNewSection({t.first});
             KxceComn_Suspend3D(1, false);
             KxceComn_Draw3D(t.first, 0, 1);
             host::ObjectIdList ids{t.second, t.line};
             KxceComn_Draw3DList(ids, 2, 1);
             t.Erase(t.second);
             EXPECT_TRUE(Heard().empty());
             KxceComn_Suspend3D(0, false);
             // Without the sections flag the linked section keeps its elements.
             EXPECT_TRUE(host::OpenForRead(elements[0]));
             return Lines{L"TestRefresh3D 2: " + Record(t.first, L"PUMP", 0) + L" " +
                          Record(t.line, L"", 2)};
         }},
        {"a resume with the sections flag has the sections follow every queued object first",
         kOneViewList,
         [](Fixture& t) {
             const host::ObjectIdList elements = LinkToNewSection({t.first, t.second});
             KxceComn_Suspend3D(1, true);
             KxceComn_Draw3D(t.first, 2, 1);
             KxceComn_Draw3D(t.second, 2, 1);
             t.Erase(t.first);
             KxceComn_Suspend3D(0, true);
             // The object still there lost its section element; the erased one was dropped.
             EXPECT_TRUE(host::OpenForRead(elements[0]));
             EXPECT_FALSE(host::OpenForRead(elements[1]));
             return Lines{L"TestRefresh3D 1: " + Record(t.second, L"PUMP", 2)};
         }},
        {"two suspends and one resume: refreshes are active again", kOneViewList,
         [](Fixture& t) {
             KxceComn_Suspend3D(1, false);
             KxceComn_Suspend3D(1, false);
             KxceComn_Draw3D(t.first, 0, 0);
             KxceComn_Suspend3D(0, false);
             KxceComn_Draw3D(t.second, 0, 1);
             return Lines{L"TestRefresh3D 1: " + Record(t.first, L"PUMP", 0),
                          L"TestRefresh3D 1: " + Record(t.second, L"PUMP", 0)};
         }},
        {"a part report hands the add-in its 3D name, view number and part type; others none",
         kOneViewList,
         [](Fixture& t) {
             KxceComn_Draw3DPart(t.first, 0, 0, {L"LJDF20", 1, 2});
             KxceComn_Draw3D(t.second, 0, 0);
             KxceComn_Draw3DPart(t.line, 2, 1, {L"LRDF0", 0, 1});
             return Lines{L"TestRefresh3D 3: " + Record(t.first, L"PUMP", 0) + L"/LJDF20/1/2 " +
                          Record(t.second, L"PUMP", 0) + L" " + Record(t.line, L"", 2) +
                          L"/LRDF0/0/1"};
         }},
        {"without an add-in list a refresh calls nothing and still empties the queue", nullptr,
         [](Fixture& t) {
             KxceComn_Draw3D(t.first, 0, 0);
             KxceComn_Refresh3DView();
             return Lines{};
         }},
        {"only the first KX3D row is called, matched caselessly, and the KX3DVIEW row after it",
         "Missing.arx|KX3DX|TestRefresh3D\n"
         "View3dTest.arx|kx3DView|TestRefresh3DView\n"
         "View3dTest.arx|kx3d|TestRefresh3D\n"
         "View3dTest.arx|KX3D|TestRefresh3DView\n",
         [](Fixture& t) {
             KxceComn_Draw3D(t.first, 0, 1);
             return Lines{L"TestRefresh3D 1: " + Record(t.first, L"PUMP", 0),
                          L"TestRefresh3DView 1: " + Record(t.first, L"PUMP", 0)};
         }},
        {"two rows naming one module's one export: it is called once a refresh",
         "View3dTest.arx|KX3D|TestRefresh3D\n"
         "View3dTest.arx|KX3DVIEW|TestRefresh3D\n",
         [](Fixture& t) {
             KxceComn_Draw3D(t.first, 0, 1);
             return Lines{L"TestRefresh3D 1: " + Record(t.first, L"PUMP", 0)};
         }},
        {"the add-in exports and the list report give the caller's list back empty", kOneViewList,
         [](Fixture& t) {
             host::ObjectIdList mine{t.first, t.second};
             KxAddInDraw3Ds(&mine, 0, 1);
             EXPECT_TRUE(mine.empty());
             EXPECT_EQ(mine.capacity(), 0u);
             host::ObjectIdList ours{t.line};
             KxceComn_Draw3DList(ours, 2, 0);
             EXPECT_TRUE(ours.empty());
             EXPECT_EQ(ours.capacity(), 0u);
             KxAddInDraw3D(t.second, 2, 0x101);  // only the low byte counts
             return Lines{L"TestRefresh3D 2: " + Record(t.first, L"PUMP", 0) + L" " +
                              Record(t.second, L"PUMP", 0),
                          L"TestRefresh3D 2: " + Record(t.line, L"", 2) + L" " +
                              Record(t.second, L"PUMP", 2)};
         }},
        {"debug level 9 writes no trace, 10 one line per report", kOneViewList,
         [](Fixture& t) {
             SetDebugLevel(9);
             KxceComn_Draw3D(t.first, 0, 0);
             SetDebugLevel(10);
             KxceComn_Draw3D(t.second, 2, 1);
             return Lines{L"add3DParam: Name = [" + t.second.GetHandle().ToText() +
                              L"][PUMP] Mode = 2 Flag = 1",
                          L"TestRefresh3D 2: " + Record(t.first, L"PUMP", 0) + L" " +
                              Record(t.second, L"PUMP", 2)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.list != nullptr)
            WriteList(c.list);
        const Lines expected = c.run(*this);
        EXPECT_EQ(Heard(), expected);
        EXPECT_TRUE(Queue3D().gbl3DParamList.empty());
        EXPECT_EQ(Queue3D().gbl3DSuspend, 0);
    }
}

}  // namespace
}  // namespace tarvo::testing
