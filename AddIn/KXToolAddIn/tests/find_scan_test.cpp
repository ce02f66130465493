// Quick find's scan: the objects of the sample's class that pass every condition, in model-space
// order, the excluded ones left out.
#include "AddIn/KXToolAddIn/quickfind/find_scan.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Model space is filled through two helpers whose returned ids are the expected results, so each
// check compares the ids found by FindByConditions with those returned on append. AddPump makes
// references of a shared block, while Append also takes a bare line, which gives the scan an
// object of another class with equal records.
class FindScanTest : public kxtool_test::ToolFixture {
protected:
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    // The records are set while the entity still belongs to the caller; ownership then moves to
    // model space, and the id it gets there is returned. S001 is ポンプ for every object and the
    // model goes into S002, so a condition on S002 is what tells them apart.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const wchar_t* model)
    {
        host::Document& doc = *host::DocumentManager::Get().Current();
        host::DocumentLock lock(doc);
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(Db(), app);
        EXPECT_EQ(entity->SetXData({{1001, std::wstring(L"KX_LINK")},
                                    {1000, std::wstring(L"0|1|")},
                                    {1001, std::wstring(L"KX_ATTR")},
                                    {1000, std::wstring(L"S001|ポンプ|1|0|")},
                                    {1000, L"S002|" + std::wstring(model) + L"|1|0|"}}),
                  host::Status::Ok);
        return *host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId())
                    ->AppendEntity(std::move(entity));
    }
    host::ObjectId AddPump(const wchar_t* model, double x)
    {
        // The block is defined on the first call and reused after that, since later pumps need no
        // second KK123-01. This lock ends with the if block, before Append takes its own.
        if (m_block.IsNull()) {
            host::DocumentLock lock(*host::DocumentManager::Get().Current());
            m_block = *host::OpenForWrite<host::BlockTable>(Db().BlockTableId())
                           ->Add(std::make_unique<host::BlockRecord>(L"KK123-01"));
            (void)host::OpenForWrite<host::BlockRecord>(m_block)->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(100, 0, 0)));
        }
        return Append(std::make_unique<host::BlockReference>(host::Point3d(x, 0, 0), m_block),
                      model);
    }
    host::ObjectId m_block;
};

TEST_F(FindScanTest, ObjectsOfTheSamplesClassPassingEveryConditionAreFound)
{
    const host::ObjectId sample = AddPump(L"VP-40", 0);
    const host::ObjectId other = AddPump(L"VP-50", 200);
    const host::ObjectId same = AddPump(L"VP-40", 400);
    const host::ObjectId excluded = AddPump(L"VP-40", 600);
    // A line with the same records is of another class than the sample.
    (void)Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0)),
                 L"VP-40");
    const std::vector<kxtool::FindCondition> model{{L"S002", L"VP-40", L"＝", L"VP-40"}};
    EXPECT_EQ(kxtool::FindByConditions(Db(), sample, model, {excluded}),
              (host::ObjectIdList{sample, same}));
    // Both conditions must hold: the S001 one passes for all four pumps, and ≠ on S002 then leaves
    // the VP-50 pump.
    const std::vector<kxtool::FindCondition> notModel{{L"S002", L"VP-40", L"≠", L"VP-40"},
                                                      {L"S001", L"ポンプ", L"一致", L"ポンプ"}};
    EXPECT_EQ(kxtool::FindByConditions(Db(), sample, notModel, {}), (host::ObjectIdList{other}));
    // Without conditions every object of the class is found.
    EXPECT_EQ(kxtool::FindByConditions(Db(), sample, {}, {}).size(), 4u);
    // A null sample has no class to look for, so the result is empty even though pumps matching
    // the condition exist.
    EXPECT_TRUE(kxtool::FindByConditions(Db(), host::ObjectId{}, model, {}).empty());
}

}  // namespace
