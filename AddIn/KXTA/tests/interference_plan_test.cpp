// The sample plan of the route - route and route - equipment checks (data/Drawings/
// interference.dxf) opened with the real Tarvo.arx loaded: the main plug-in's pair check on
// its pieces.
#include "AddIn/KXTA/checks/route_pair_tests.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/members/route_collections.h"
#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/records/route_geometry.h"
#include "AddIn/KXTA/records/route_piece.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include "host/db/database.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class KxtaInterferencePlanTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        TaMainPlugInFixture::SetUp();
        const kxta_test::fs::path drawings =
            kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "Drawings";
        for (const char* name : {"interference.dxf", "interference_routes.dxf"})
            kxta_test::fs::copy_file(drawings / name, Folder() / name);
        const kxta_test::fs::path system = kxta_test::fs::path(KX_SOURCE_ROOT) / "data" / "System";
        kxta_test::fs::copy(system / host::ToPath(L"干渉チェック"), TaFolder(),
                            kxta_test::fs::copy_options::recursive);
        kxta_test::fs::copy(system / host::ToPath(L"材質"), SystemFolder() / host::ToPath(L"材質"),
                            kxta_test::fs::copy_options::recursive);
        auto doc = host::DocumentManager::Get().Open(Folder() / "interference.dxf");
        ASSERT_TRUE(doc);
        m_plan = *doc;
    }
    void TearDown() override
    {
        if (m_plan != nullptr)
            (void)host::DocumentManager::Get().Close(*m_plan, true);
        TaMainPlugInFixture::TearDown();
    }
    host::ObjectIdList Marks()
    {
        host::ObjectIdList marks;
        (void)kxta::CollectByClassAndLayer(L"_KX_INTERFERENCE", L"AcDbBlockReference", marks);
        (void)kxta::CollectByClassAndLayer(L"_KX_INTERFERENCE", L"AcDbCircle", marks);
        return marks;
    }
    host::Document* m_plan = nullptr;
};

// The sample plan's pieces by their part names.
host::ObjectId PieceNamed(host::Database& db, const wchar_t* name)
{
    host::ObjectIdList ids;
    kxta::SideDrawings sides;
    (void)kxta::CollectRoutePieces(db, ids, sides);
    for (const host::ObjectId id : ids) {
        if (id.GetDatabase() != &db)
            continue;
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (block && hostutil::XDataStrings(*block, L"KX_ELEMENT").value_or(host::StringList{}) ==
                         host::StringList{name})
            return id;
    }
    return {};
}

TEST_F(KxtaInterferencePlanTest, ThePairCheckMarksOnceAndOnlyPipeAndDuctPairs)
{
    host::Database& db = m_plan->GetDatabase();
    const host::ObjectId big = PieceNamed(db, L"RT-P01");
    const host::ObjectId clear = PieceNamed(db, L"RT-P02");
    const host::ObjectId hit = PieceNamed(db, L"RT-P03");
    const host::ObjectId collinear = PieceNamed(db, L"RT-P04");
    const host::ObjectId box = PieceNamed(db, L"KK-BOX");
    for (const host::ObjectId id : {big, clear, hit, collinear, box})
        ASSERT_FALSE(id.IsNull());

    EXPECT_EQ(kxta::InterfereRoutePair(big, clear), 1);
    EXPECT_TRUE(Marks().empty()) << "the pipe at 2700 clears the big pipe";
    EXPECT_EQ(kxta::InterfereRoutePair(big, collinear), 1);
    EXPECT_EQ(kxta::InterfereRoutePair(big, box), 1);
    EXPECT_EQ(kxta::InterfereRoutePair(big, host::ObjectId{}), 1);
    EXPECT_TRUE(Marks().empty()) << "collinear, a part, an object that cannot be opened";

    EXPECT_EQ(kxta::InterfereRoutePair(big, hit), 1);
    ASSERT_EQ(Marks().size(), 1u);
    EXPECT_EQ(kxta::InterfereRoutePair(hit, big), 1);
    const host::ObjectIdList marks = Marks();
    ASSERT_EQ(marks.size(), 1u) << "a mark within 0.5 is not drawn again";
    auto mark = host::OpenForRead<host::BlockReference>(marks.front());
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->Position().x, 3000, 1e-6);
    EXPECT_NEAR(mark->Position().y, 1000, 1e-6);
}

}  // namespace
