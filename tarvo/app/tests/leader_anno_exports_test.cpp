// An add-in binds the leader-annotation exports of Tarvo.arx by name and erases, re-makes and
// updates the items of an annotation inside a host that loaded the plug-in.
#include "tarvo/app/section/leader_anno_exports.h"

#include "addin_fixture.h"
#include "leader_anno_fixture.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/modules.h"
#include "host/editor/document.h"
#include "host/editor/plugin.h"
#include "host/ui/input_queue.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using CallLeaderExports = void(host::ModuleHandle, host::ObjectId, host::ObjectId, host::ObjectId,
                               std::vector<std::wstring>*, std::vector<std::wstring>*);

class LeaderAnnoExportsTest : public AddInTest {};

TEST_F(LeaderAnnoExportsTest, AnAddInErasesReMakesAndUpdatesThroughTheExports)
{
    UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\n", "PBSIZE=OFF\n");
    host::ModuleHandle tarvo;
    host::Database* drawing = NewDrawingWithPlugIn(tarvo);
    ASSERT_NE(drawing, nullptr);
    host::Database& db = *drawing;

    kxcomn_test::RouteDrawingBuilder builder(db);
    const auto pipe = [&](const wchar_t* name, double y, const wchar_t* size) {
        return builder.Piece(name, {0, y, 0}, {1000, y, 0}, 1, {{L"S120", size}});
    };
    const host::ObjectIdList pipes = {pipe(L"RT-P1", 0, L"100"), pipe(L"RT-P2", 200, L"80"),
                                      pipe(L"RT-P3", 400, L"65")};
    const host::ObjectId replacement = pipe(L"RT-Q", 600, L"125");
    const host::ObjectId stale = pipe(L"RT-S", 800, L"40");
    const double scale = KxComn_GetGlobalScale();
    const LeaderAnnotation anno =
        MakeLeaderAnnotation(db, pipes, L"100A,80A,65A", {false, false, false}, scale);
    const LeaderAnnotation other = MakeLeaderAnnotation(db, {stale}, L"OLD", {false}, scale);

    auto* call =
        LoadTestAddIn<CallLeaderExports>(KX_LEADER_ADDIN_PATH, "TestAddIn_CallLeaderExports");
    ASSERT_NE(call, nullptr);
    host::InputQueue::Get().Push(host::EnterKey{});  // the update: the whole drawing
    std::vector<std::wstring> missing, results;
    call(tarvo, pipes[1], pipes[0], replacement, &missing, &results);
    ASSERT_TRUE(missing.empty()) << host::ToUtf8(missing.front());
    EXPECT_EQ(results, (std::vector<std::wstring>{L"KxceComn_EraseLeaderAnno 0",
                                                  L"KxceComn_ReMakeLeaderAnno 0",
                                                  L"KxceComn_UpdateLeaderAnno"}));
    EXPECT_EQ(ContentsOf(anno.text), L"125A,65A");
    EXPECT_EQ(StringsOf(anno.text, kAnnoLeaderApp),
              (host::StringList{HandleOf(replacement), HandleOf(pipes[2])}));
    EXPECT_EQ(ContentsOf(other.text), L"40A") << "re-made by the update";
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

}  // namespace
}  // namespace tarvo::testing
