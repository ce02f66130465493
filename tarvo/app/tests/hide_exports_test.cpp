// An add-in binds the hidden-line exports of Tarvo.arx by name and drives a part through a cut
// under a crossing piece and its undo, inside a host that loaded the plug-in.
#include "tarvo/addin/hide_exports.h"

#include "addin_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/plugin.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using CallHideExports = void(host::ModuleHandle, host::ObjectId, host::ObjectId,
                             std::vector<std::wstring>*, std::vector<std::wstring>*);

class HideExportsTest : public AddInTest {
protected:
    // A single-line pipe piece "RT-P" from a to b: its line on PIPE and connection points.
    static host::ObjectId Piece(host::Database& db, const host::Point3d& a, const host::Point3d& b)
    {
        const double length = a.DistanceTo(b);
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            auto line = std::make_unique<host::Line>(host::Point3d(), host::Point3d(length, 0, 0));
            (void)line->SetLayer(L"PIPE");
            (void)record->AppendEntity(std::move(line));
            for (const double x : {0.0, length}) {
                auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
                (void)point->SetLayer(L"_KX_CONNECT");
                (void)record->AppendEntity(std::move(point));
            }
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-P"}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(a, block);
        (void)reference->SetRotationRad(std::atan2(b.y - a.y, b.x - a.x));
        (void)reference->SetLayer(L"PIPE");
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    // The layers and x spans of the lines of a part's definition.
    static std::vector<std::wstring> LinesOf(host::ObjectId part)
    {
        std::vector<std::wstring> lines;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        for (const host::ObjectId id :
             host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && !line->IsErased())
                lines.push_back(line->Layer() + L" " + std::to_wstring(std::lround(line->Start().x)) +
                                L"-" + std::to_wstring(std::lround(line->End().x)));
        return lines;
    }
};

TEST_F(HideExportsTest, AnAddInCutsAndRestoresAPartThroughTheExports)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n隠線幅=50,100\n", "PBSIZE=OFF\n");
    host::ModuleHandle tarvo;
    host::Database* drawing = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(drawing, nullptr);
    host::Database& db = *drawing;
    for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT"})
        ASSERT_TRUE(host::FindOrAddLayer(db, layer));
    const host::ObjectId lower = Piece(db, {0, 0, 0}, {1000, 0, 0});
    const host::ObjectId cover = Piece(db, {500, -500, 0}, {500, 500, 0});
    const std::vector<std::wstring> uncut = LinesOf(lower);
    ASSERT_EQ(uncut, std::vector<std::wstring>{L"PIPE 0-1000"});

    auto* call = LoadTestAddIn<CallHideExports>(KX_HIDE_ADDIN_PATH, "TestAddIn_CallHideExports");
    ASSERT_NE(call, nullptr);
    std::vector<std::wstring> missing, results;
    call(tarvo, lower, cover, &missing, &results);
    EXPECT_TRUE(missing.empty()) << host::ToUtf8(missing.front());
    EXPECT_EQ(results, (std::vector<std::wstring>{
                           L"KXAddinHideState 0",
                           L"KXAddinAutoHide 0",  // switched off: nothing to do
                           L"KXAddinHideState 1",
                           L"KXAddinMakeKXGroup recover before 0",
                           L"KXAddinHide 0",
                           L"KXAddinMakeKXGroup recover after 1",  // the original, set aside
                           L"KXAddinHide no part -1",
                           L"KXAddinUndoHide 0",
                           L"KXAddinUndoHide again 1",  // nothing left to restore
                       }));
    EXPECT_EQ(LinesOf(lower), uncut);
}

}  // namespace
}  // namespace tarvo::testing
