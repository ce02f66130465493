// The status-bar tool's commands and switches in the loaded add-in: the bar's boxes read and set
// through the exports, the dynamic display with its host tooltips, and equipment rotation
// relative (Enter: 90 degrees) and absolute, leaving other program blocks alone.
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

using GetIntFn = int (*)();
using SetIntFn = void (*)(int);
constexpr double kDegree = std::numbers::pi / 180;

class StatusBarCommandsTest : public kxtool_test::ToolFixture {
protected:
    template <class Fn>
    Fn Bind(const char* name)
    {
        const auto fn = host::FindExportAs<Fn>(Tool(), name);
        EXPECT_NE(fn, nullptr) << name;
        return fn;
    }
    host::Document& Doc() { return *host::DocumentManager::Get().Current(); }
    // A program block named blockName at x, turned by rotationDeg.
    host::ObjectId AddPart(const wchar_t* blockName, double x, double rotationDeg)
    {
        host::Database& db = Doc().GetDatabase();
        host::DocumentLock lock(Doc());
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
            if (const auto found = table->GetId(blockName))
                block = *found;
            else
                block = *table->Add(std::make_unique<host::BlockRecord>(blockName));
        }
        if (auto record = host::OpenForWrite<host::BlockRecord>(block); record->EntityIds().empty())
            (void)record->AppendEntity(
                std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            (void)host::RegisterApp(db, app);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(x, 0, 0), block);
        (void)reference->SetRotationRad(rotationDeg * kDegree);
        EXPECT_EQ(reference->SetXData({{1001, std::wstring(L"KX_LINK")},
                                       {1000, std::wstring(L"0|1|")},
                                       {1001, std::wstring(L"KX_ATTR")},
                                       {1000, std::wstring(L"2|") + blockName + L"|1|"}}),
                  host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    static double RotationDeg(host::ObjectId id)
    {
        return host::OpenForRead<host::BlockReference>(id)->RotationRad() / kDegree;
    }
    static std::wstring HandleOf(host::ObjectId id)
    {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    }
};

TEST_F(StatusBarCommandsTest, TheClickModeBoxIsReadAndSetThroughTheExports)
{
    LoadTool();
    EXPECT_EQ(Bind<GetIntFn>("getToolAddInDClick")(), 0) << "the bar exists, unchecked";
    Bind<SetIntFn>("setToolAddInDClick")(1);
    EXPECT_EQ(Bind<GetIntFn>("getToolAddInDClick")(), 1);
    Bind<SetIntFn>("setToolAddInDClick")(0);
    EXPECT_EQ(Bind<GetIntFn>("getToolAddInDClick")(), 0);
}

TEST_F(StatusBarCommandsTest, TipsOnChecksTheBoxWithAutoSnapTooltipsAndNoRolloverTips)
{
    LoadTool();
    ASSERT_EQ(host::SetVarInt(L"AUTOSNAP", 0x1), host::Status::Normal);
    ASSERT_EQ(host::SetVarInt(L"ROLLOVERTIPS", 1), host::Status::Normal);
    (void)host::RunCommand(L"KX_TOLL_TIP_ON");
    EXPECT_EQ(Bind<GetIntFn>("getToolTip_Disp")(), 1);
    EXPECT_EQ(host::GetVarInt(L"AUTOSNAP"), 0x5);
    EXPECT_EQ(host::GetVarInt(L"ROLLOVERTIPS"), 0);
    (void)host::RunCommand(L"KX_TOLL_TIP_OFF");
    EXPECT_EQ(Bind<GetIntFn>("getToolTip_Disp")(), 0);
    EXPECT_EQ(host::GetVarInt(L"AUTOSNAP"), 0x5) << "off leaves the host's tooltips";
}

TEST_F(StatusBarCommandsTest, EnterTurnsTheEquipmentByNinetyDegreesAndAbsoluteSetsTheAngle)
{
    LoadTool();
    const host::ObjectId pump = AddPart(L"KK101", 0, 10);
    const host::ObjectId fitting = AddPart(L"RT201", 50, 10);
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::PickByHandle{{HandleOf(pump)}});
    queue.Push(host::PickByHandle{{HandleOf(fitting)}});
    queue.Push(host::EnterKey{});
    queue.Push(host::EnterKey{});
    (void)host::RunCommand(L"TOOL_KK_ROTATE");
    EXPECT_NEAR(RotationDeg(pump), 100, 1e-9);
    EXPECT_NEAR(RotationDeg(fitting), 10, 1e-9) << "not equipment";

    queue.Push(host::PickByHandle{{HandleOf(pump)}});
    queue.Push(host::EnterKey{});
    queue.Push(host::TypedText{L"a"});
    queue.Push(host::TypedText{L"30"});
    (void)host::RunCommand(L"TOOL_KK_ROTATE");
    EXPECT_NEAR(RotationDeg(pump), 30, 1e-9);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(StatusBarCommandsTest, ACancelAtTheAnglePromptTurnsNothing)
{
    LoadTool();
    const host::ObjectId pump = AddPart(L"KK101", 0, 10);
    host::InputQueue& queue = host::InputQueue::Get();
    queue.Push(host::PickByHandle{{HandleOf(pump)}});
    queue.Push(host::EnterKey{});
    queue.Push(host::EscapeKey{});
    (void)host::RunCommand(L"TOOL_KK_ROTATE");
    EXPECT_NEAR(RotationDeg(pump), 10, 1e-9);
}

}  // namespace
