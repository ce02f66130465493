// Quick select's scan in a drawing: equal attribute sets match whatever their length, one more
// attribute or no KX_LINK record does not, and a locked layer is named once and left out.
#include "AddIn/KXToolAddIn/selection/similar_scan.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/input_queue.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

class SimilarScanTest : public kxtool_test::ToolFixture {
protected:
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }
    host::ObjectId AddPart(std::vector<std::wstring> attributes, bool linked = true,
                           const wchar_t* layer = L"0")
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        (void)host::RegisterApp(Db(), L"KX_LINK");
        (void)host::RegisterApp(Db(), L"KX_ATTR");
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        host::CodedList data;
        if (linked) {
            data.push_back({1001, std::wstring(L"KX_LINK")});
            data.push_back({1000, std::wstring(L"0|1|")});
        }
        data.push_back({1001, std::wstring(L"KX_ATTR")});
        data.push_back({1000, std::to_wstring(attributes.size()) + L"|PUMP|1|"});
        for (std::wstring& text : attributes)
            data.push_back({1000, std::move(text)});
        EXPECT_EQ(line->SetXData(data), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::move(line));
    }
    void AddLayer(const wchar_t* name, bool locked)
    {
        host::DocumentLock lock(*host::DocumentManager::Get().Current());
        const auto id = host::FindOrAddLayer(Db(), name);
        ASSERT_TRUE(id);
        auto layer = host::OpenForWrite<host::LayerRecord>(*id);
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->SetLocked(locked), host::Status::Ok);
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(SimilarScanTest, EqualAttributeSetsMatchAndOneMoreAttributeOrNoLinkDoesNot)
{
    const host::ObjectId sample = AddPart({L"K101|ポンプ|", L"S304|1200|", L"K102|50A|"});
    const host::ObjectId twin = AddPart({L"K102|50A|", L"K101|ポンプ|", L"S401|3000|"});
    (void)AddPart({L"K101|ポンプ|", L"K102|50A|", L"K103|ON|"});
    (void)AddPart({L"K101|ポンプ|", L"K102|50A|"}, false);
    (void)AddPart({L"K101|ポンプ|", L"K102|65A|"});
    EXPECT_EQ(kxtool::SimilarObjects(Db(), {sample}, {}), (host::ObjectIdList{sample, twin}));
    EXPECT_EQ(kxtool::SimilarObjects(Db(), {sample}, {sample}), host::ObjectIdList{twin});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SimilarScanTest, ASampleWithoutAttributesFindsNothing)
{
    const host::ObjectId bare = AddPart({L"S304|10|"});
    (void)AddPart({L"S304|20|"});
    EXPECT_TRUE(kxtool::SimilarObjects(Db(), {bare}, {}).empty());
}

TEST_F(SimilarScanTest, ALockedLayerIsNamedOncePerScanAndItsObjectsLeftOut)
{
    AddLayer(L"LOCKED", false);
    const host::ObjectId sample = AddPart({L"K101|ポンプ|"});
    (void)AddPart({L"K101|ポンプ|"}, true, L"LOCKED");
    (void)AddPart({L"K101|ポンプ|"}, true, L"LOCKED");
    AddLayer(L"LOCKED", true);
    EXPECT_EQ(kxtool::SimilarObjects(Db(), {sample}, {}), host::ObjectIdList{sample});
    EXPECT_EQ(Boxes(),
              std::vector<std::wstring>{L"画層 LOCKED がﾛｯｸされています、確認してください。"});
    host::Transcript::Get().Clear();
    (void)kxtool::SimilarObjects(Db(), {sample}, {});
    EXPECT_EQ(Boxes().size(), 1u) << "a new scan names it again";
}

TEST_F(SimilarScanTest, ATakenCandidateUnlocksTheProgramsLockedLayersOnly)
{
    const host::ObjectId sample = AddPart({L"K101|ポンプ|"});
    for (const wchar_t* layer : {L"_KX_CONNECT", L"5", L"MINE"})
        AddLayer(layer, true);
    auto locked = [&](const wchar_t* name) {
        auto table = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        return host::OpenForRead<host::LayerRecord>(*table->GetId(name))->IsLocked();
    };
    EXPECT_EQ(kxtool::SimilarObjects(Db(), {sample}, {}), host::ObjectIdList{sample});
    EXPECT_FALSE(locked(L"_KX_CONNECT"));
    EXPECT_FALSE(locked(L"5"));
    EXPECT_TRUE(locked(L"MINE")) << "not one of the program's layers";
}

TEST_F(SimilarScanTest, TheScanShowsItsMeterAndTheBreakKeyEndsIt)
{
    const host::ObjectId sample = AddPart({L"K101|ポンプ|"});
    (void)AddPart({L"K101|ポンプ|"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_TRUE(kxtool::SimilarObjects(Db(), {sample}, {}).empty()) << "stopped at once";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the Esc was taken";
    EXPECT_FALSE(host::StatusProgress().IsShown()) << "the status bar is back";
    const auto& lines = host::Transcript::Get().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::wstring& line) {
        return line.find(L"要素選択中…") != std::wstring::npos;
    }));
    EXPECT_EQ(kxtool::SimilarObjects(Db(), {sample}, {}).size(), 2u) << "without a break";
}

}  // namespace
