// KXIfc.arx as the host loads it into this process: its nine commands in table order and gone at
// unload, KX_IFC_CLOUD with nothing marked, and the group checks KX_IFC_GRC and KX_IFC_GRH on
// program entities of the current drawing.
#include "host/base/modules.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/plugin.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/frame_window.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::wstring> kTableOrder = {
    L"KX_IFC",    L"KX_IFC_IN",  L"KX_IFC_OUT",   L"KX_IFC_SYNC",    L"KX_IFC_GRH",
    L"KX_IFC_GRC", L"KX_IFC_AA", L"KX_IFC_CLOUD", L"KX_IFC_CGRYCODE"};

class IfcModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::DocumentManager::Get().CloseAll();
        ASSERT_TRUE(host::DocumentManager::Get().New());
        (void)host::MainFrame();
        ASSERT_TRUE(host::LoadPlugIn(KX_IFC_MODULE_PATH));
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::SetSelectionFunction({});
        (void)host::UnloadPlugIn(L"KXIfc.arx");
        host::DocumentManager::Get().CloseAll();
    }
    host::Database& Db() { return host::DocumentManager::Get().Current()->GetDatabase(); }

    // A line with extended data of the application (none: a plain line).
    host::ObjectId Entity(const wchar_t* app)
    {
        if (app != nullptr)
            EXPECT_EQ(host::RegisterApp(Db(), app), host::Status::Ok);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
        if (app != nullptr)
            EXPECT_EQ(line->SetXData(host::CodedList{{1001, std::wstring(app)}, {1000, std::wstring(L"1")}}),
                      host::Status::Ok);
        return space->AppendEntity(std::move(line)).value();
    }
    host::ObjectId Group(const host::ObjectIdList& members)
    {
        host::ObjectId id;
        {
            auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
            auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"*", false));
            EXPECT_TRUE(added);
            id = *added;
        }
        auto group = host::OpenForWrite<host::Group>(id);
        for (const host::ObjectId member : members)
            EXPECT_EQ(group->Append(member), host::Status::Ok);
        return id;
    }
    // The user's pick for KX_IFC_GRH: these entities, through the command's own filter.
    void Picks(host::ObjectIdList picked)
    {
        (void)host::SetSelectionFunction(
            [picked](std::wstring_view mode, const host::Point3d* p1, const host::Point3d* p2,
                     const host::CodedList* filter, host::SelectionSetName& out,
                     const host::SelectionPrompts* prompts) {
                if (!mode.empty())
                    return host::BuiltinSelectionGet(mode, p1, p2, filter, out, prompts);
                host::SelectionSetName all{};
                const host::Status s = host::BuiltinSelectionGet(L"X", p1, p2, filter, all, prompts);
                if (s != host::Status::Normal)
                    return s;
                const host::ObjectIdList passing = host::SelectionSet(all).Ids();
                out = {};
                for (const host::ObjectId id : picked)
                    if (std::find(passing.begin(), passing.end(), id) != passing.end())
                        (void)host::SelectionAdd(id, out);
                return host::Status::Normal;
            });
    }
    std::wstring Printed() const { return host::Transcript::Get().Text(); }
    host::ObjectIdList ModelSpace()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space ? space->EntityIds() : host::ObjectIdList{};
    }
};

TEST_F(IfcModule, NineCommandsAreRegisteredInTableOrderAndRemovedAtUnload)
{
    const auto module = host::FindLoadedModule(L"KXIfc.arx");
    ASSERT_TRUE(module);
    std::vector<std::wstring> ours;
    for (const std::wstring& name : host::CommandStack::Get().CommandsOwnedBy(module))
        if (host::CommandStack::Get().Find(name)->group == L"KXIfc")
            ours.push_back(name);
    EXPECT_EQ(ours, kTableOrder);
    for (const std::wstring& name : kTableOrder)
        EXPECT_EQ(host::CommandStack::Get().Find(name)->group, L"KXIfc") << name;
    const host::CommandSpec* in = host::CommandStack::Get().Find(L"KX_IFC_IN");
    ASSERT_NE(in, nullptr);
    EXPECT_TRUE(host::HasFlag(in->flags, host::CommandFlags::Redraw));
    const host::CommandSpec* aa = host::CommandStack::Get().Find(L"KX_IFC_AA");
    ASSERT_NE(aa, nullptr);
    EXPECT_TRUE(host::HasFlag(aa->flags, host::CommandFlags::NoHistory));

    ASSERT_EQ(host::UnloadPlugIn(L"KXIfc.arx"), host::Status::Ok);
    for (const std::wstring& name : kTableOrder)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << name;
    ASSERT_TRUE(host::LoadPlugIn(KX_IFC_MODULE_PATH));
}

TEST_F(IfcModule, CloudsWithNothingMarkedChangeNothing)
{
    // nothing is marked until an import's explode leaves AEC objects without a category code
    (void)Entity(nullptr);
    ASSERT_EQ(host::SetVarInt(L"CECOLOR", 5), host::Status::Normal);
    const std::size_t before = ModelSpace().size();
    ASSERT_EQ(host::RunCommand(L"KX_IFC_CLOUD"), host::Status::Ok);
    EXPECT_EQ(ModelSpace().size(), before);
    EXPECT_EQ(host::GetVarInt(L"CECOLOR"), 5);
    EXPECT_EQ(Printed().find(L"Revision cloud"), std::wstring::npos) << Printed();
}

TEST_F(IfcModule, GroupCheckOnADrawingWithoutProgramEntitiesPrintsNothing)
{
    (void)Entity(nullptr);
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRC"), host::Status::Ok);
    EXPECT_EQ(Printed().find(L"TwoGroup"), std::wstring::npos) << Printed();
}

TEST_F(IfcModule, GroupCheckListsOnlyEntitiesOfTwoGroups)
{
    const host::ObjectId a = Entity(L"KX_LINK");
    const host::ObjectId b = Entity(L"KX_ATTR");
    (void)Group({a});
    (void)Group({b});
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRC"), host::Status::Ok);
    EXPECT_NE(Printed().find(L"Not More Than TwoGroup"), std::wstring::npos) << Printed();

    host::Transcript::Get().Clear();
    (void)Group({a});
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRC"), host::Status::Ok);
    EXPECT_NE(Printed().find(L"[" + a.GetHandle().ToText() + L"]"), std::wstring::npos) << Printed();
    EXPECT_EQ(Printed().find(L"[" + b.GetHandle().ToText() + L"]"), std::wstring::npos) << Printed();
    EXPECT_EQ(Printed().find(L"Not More Than TwoGroup"), std::wstring::npos) << Printed();
}

TEST_F(IfcModule, GroupHighlightSelectsTheWholeGroupOnceAndLeavesUngroupedPicksAlone)
{
    const host::ObjectId a = Entity(L"KX_LINK");
    const host::ObjectId b = Entity(L"KX_LINK");
    const host::ObjectId c = Entity(nullptr);  // a member that is no program entity
    const host::ObjectId loose = Entity(L"KX_ATTR");
    (void)Group({a, b, c});
    host::Document* doc = host::DocumentManager::Get().Current();

    Picks({a, b});
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRH"), host::Status::Ok);
    EXPECT_EQ(doc->PickFirst(), host::ObjectIdList({a, b, c})) << "the group's members once each";

    // The host drops the pick-first set as any command without it starts; the command itself
    // makes no new one for an ungrouped pick.
    Picks({loose});
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRH"), host::Status::Ok);
    EXPECT_TRUE(doc->PickFirst().empty()) << "an ungrouped pick selects nothing";
}

TEST_F(IfcModule, GroupHighlightSaysSoForAnEntityOfTwoGroups)
{
    const host::ObjectId a = Entity(L"KX_LINK");
    (void)Group({a});
    (void)Group({a});
    Picks({a});
    ASSERT_EQ(host::RunCommand(L"KX_IFC_GRH"), host::Status::Ok);
    EXPECT_NE(Printed().find(L"More Than TwoGroup"), std::wstring::npos) << Printed();
}

}  // namespace
