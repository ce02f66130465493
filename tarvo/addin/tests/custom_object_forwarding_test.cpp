// The custom-object forwarders as an add-in binds them: Tarvo.arx loaded into the host, each
// export found by name in it. With the object modules missing everything answers -2; with the
// test's stand-in modules loaded each call reaches its function with its arguments in order.
#include "tarvo/app/tests/addin_fixture.h"

#include "host/base/modules.h"
#include "host/geom/matrix.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

const ObjectId kRoom = ObjectId::FromBits(0x0000000300000011);
const ObjectId kGirder = ObjectId::FromBits(0x0000000300000012);

// Distinct addresses for the pass-through arguments, and their words in the stand-in's record.
struct Outs {
    char slots[15]{};
    void* At(int i) { return &slots[i]; }
    std::string Word(int i)
    {
        return " p:" + std::to_string(reinterpret_cast<std::uintptr_t>(At(i)));
    }
    std::string Words(int from, int count)
    {
        std::string words;
        for (int i = from; i < from + count; ++i)
            words += Word(i);
        return words;
    }
};

std::string IdWord(ObjectId id)
{
    return " id:" + std::to_string(id.Bits());
}

// One forwarder: how it is called through the export found by name, and the line the stand-in
// module must record for that call (its function and the arguments in order).
struct Forwarding {
    const char* exportName;
    std::function<int(host::ModuleHandle, Outs&)> call;
    std::function<std::string(Outs&)> expectedLine;
    int standInResult;
};

template <class Fn>
Fn* Bound(host::ModuleHandle tarvo, const char* name)
{
    auto* function = host::FindExportAs<Fn*>(tarvo, name);
    EXPECT_NE(function, nullptr) << "no export " << name;
    return function;
}

// Calls export `name` of type int(Args...) with args; -100 when it is missing.
template <class... Args>
int CallExport(host::ModuleHandle tarvo, const char* name, Args... args)
{
    auto* function = Bound<int(Args...)>(tarvo, name);
    return function != nullptr ? function(args...) : -100;
}

// The forwarders whose object argument passes by value, with one or two further arguments.
Forwarding OneFurther(const char* exportName, const char* target, ObjectId id, int result)
{
    return {exportName,
            [=](host::ModuleHandle t, Outs& o) { return CallExport(t, exportName, id, o.At(0)); },
            [=](Outs& o) { return std::string(target) + IdWord(id) + o.Word(0); }, result};
}
Forwarding TwoFurther(const char* exportName, const char* target, ObjectId id, int result)
{
    return {exportName,
            [=](host::ModuleHandle t, Outs& o) {
                return CallExport(t, exportName, id, o.At(0), o.At(1));
            },
            [=](Outs& o) { return std::string(target) + IdWord(id) + o.Words(0, 2); }, result};
}

std::vector<Forwarding> AllForwardings()
{
    return {
        {"KXAddinCustomObj_Check",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_Check", kRoom, static_cast<int*>(o.At(0)),
                               o.At(1));
         },
         [](Outs& o) { return "customObjApi_Check" + IdWord(kRoom) + o.Words(0, 2); }, 0},
        // The name and the outline pass typed, as the module declares them.
        {"KXAddinCustomObjApi_GetRoomName",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObjApi_GetRoomName", kRoom,
                               static_cast<std::wstring*>(o.At(0)));
         },
         [](Outs& o) { return "customObjApi_GetRoomName" + IdWord(kRoom) + o.Word(0); }, 1},
        OneFurther("KXAddinCustomObj_Explode1", "customObjApi_Explode1", kRoom, 2),
        // The module gets the address of a copy of the id.
        {"KXAddinCustomObj_Explode2",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_Explode2", kRoom, o.At(0));
         },
         [](Outs& o) {
             return "customObjApi_Explode2 id@:" + std::to_string(kRoom.Bits()) + o.Word(0);
         },
         3},
        OneFurther("KXAddinCustomObj_GetAttribute", "customObjApi_GetAttribute", kRoom, 4),
        {"KXAddinCustomObj_GetCeilingLeve",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetCeilingLeve", kRoom,
                               static_cast<double*>(o.At(0)), o.At(1));
         },
         [](Outs& o) { return "customObjApi_GetCeilingLevel" + IdWord(kRoom) + o.Words(0, 2); }, 5},
        {"KXAddinCustomObj_GetCeilingLevelFromPoint",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetCeilingLevelFromPoint",
                               host::ObjectIdList{kRoom, kGirder}, Point3d{1, 2, 3}, o.At(0),
                               o.At(1));
         },
         [](Outs& o) {
             return "customObjApi_GetCeilingLevelFromPoint ids:" + std::to_string(kRoom.Bits()) +
                    ";" + std::to_string(kGirder.Bits()) + "; pt:1.000000,2.000000,3.000000" +
                    o.Words(0, 2);
         },
         6},
        {"KXAddinCustomObj_GetDivisionLine",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetDivisionLine", kRoom, 4,
                               static_cast<std::vector<host::Entity*>*>(o.At(1)));
         },
         [](Outs& o) { return "customObjApi_GetDivisionLine" + IdWord(kRoom) + " n:4" + o.Word(1); },
         7},
        {"KXAddinCustomObj_GetEntity",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetEntity", kRoom, Point3d{4, 5, 6}, o.At(0));
         },
         [](Outs& o) {
             return "customObjApi_GetEntity" + IdWord(kRoom) + " pt:4.000000,5.000000,6.000000" +
                    o.Word(0);
         },
         8},
        {"KXAddinCustomObj_GetGirderAttribute",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetGirderAttribute", kGirder, o.At(0), o.At(1),
                               o.At(2), o.At(3), o.At(4), o.At(5));
         },
         [](Outs& o) {
             return "customObjApi_GetGirderAttribute" + IdWord(kGirder) + o.Words(0, 6);
         },
         9},
        TwoFurther("KXAddinCustomObj_GetGirderBodyPolyline1", "customObjApi_GetGirderBodyPolyline1",
                   kGirder, 10),
        {"KXAddinCustomObj_GetGirderBodyPolyline2",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetGirderBodyPolyline2", kGirder, o.At(0),
                               o.At(1));
         },
         [](Outs& o) {
             return "customObjApi_GetGirderBodyPolyline2 id@:" + std::to_string(kGirder.Bits()) +
                    o.Words(0, 2);
         },
         11},
        OneFurther("KXAddinCustomObj_GetGirderFloorHeight", "customObjApi_GetGirderFloorHeight",
                   kGirder, 12),
        {"KXAddinCustomObj_GetGirderHaunchAttribute",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetGirderHaunchAttribute", kGirder, o.At(0),
                               o.At(1), o.At(2), o.At(3), o.At(4), o.At(5), o.At(6), o.At(7),
                               o.At(8), o.At(9), o.At(10), o.At(11), o.At(12), o.At(13), o.At(14));
         },
         [](Outs& o) {
             return "customObjApi_GetGirderHaunchAttribute" + IdWord(kGirder) + o.Words(0, 15);
         },
         13},
        {"KXAddinCustomObj_GetIntersectPoint",
         [](host::ModuleHandle t, Outs& o) {
             return CallExport(t, "KXAddinCustomObj_GetIntersectPoint", kRoom,
                               host::Matrix3d::Translation(host::Vector3d{10, 20, 30}),
                               Point3d{1, 2, 3}, Point3d{4, 5, 6}, o.At(0), o.At(1), o.At(2));
         },
         [](Outs& o) {
             return "customObjApi_GetIntersectPointT" + IdWord(kRoom) +
                    " m:10.000000,20.000000,30.000000 pt:1.000000,2.000000,3.000000"
                    " pt:4.000000,5.000000,6.000000" +
                    o.Words(0, 3);
         },
         14},
        OneFurther("KXAddinCustomObj_GetInnerInsideAreaRoom", "customObjApi_GetInnerInsideAreaRoom",
                   kRoom, 15),
        // The export's name lacks "Get"; its target has it.
        OneFurther("KXAddinCustomObj_InnerCenterAreaRoom", "customObjApi_GetInnerCenterAreaRoom",
                   kRoom, 16),
        OneFurther("KXAddinCustomObj_GetOuterCenterAreaRoom", "customObjApi_GetOuterCenterAreaRoom",
                   kRoom, 17),
        OneFurther("KXAddinCustomObj_GetOuterInsideAreaRoom", "customObjApi_GetOuterInsideAreaRoom",
                   kRoom, 18),
    };
}

class CustomObjectForwardingTest : public AddInTest {
protected:
    void TearDown() override
    {
        for (auto it = m_objectModules.rbegin(); it != m_objectModules.rend(); ++it)
            (void)host::UnloadModule(*it);
        AddInTest::TearDown();
    }
    // Loads the plug-in into a new drawing; false, with the failure recorded, when it does not
    // come.
    bool LoadPlugIn()
    {
        UseSettingsText("");
        return NewDrawingWithPlugIn(m_tarvo) != nullptr;
    }
    void LoadObjectModule(const char* path)
    {
        auto module = host::LoadModule(path);
        ASSERT_TRUE(module) << host::ToUtf8(module.error().message);
        m_objectModules.push_back(*module);
    }
    int Check() { return CallExport(m_tarvo, "KXAddinCustomObj_DBXCheck"); }
    std::string Recorded() const
    {
        const host::ModuleHandle custom = host::FindLoadedModule(L"KXCustomOBJ.dbx");
        using CallsFn = const std::wstring* (*)();
        const auto calls = host::FindExportAs<CallsFn>(custom, "customObjTest_Calls");
        return calls != nullptr ? host::ToUtf8(*calls()) : "(no stand-in module)";
    }

    host::ModuleHandle m_tarvo;
    std::vector<host::ModuleHandle> m_objectModules;
};

TEST_F(CustomObjectForwardingTest, WithoutTheObjectModulesTheCheckAndEveryForwarderGiveMinusTwo)
{
    ASSERT_TRUE(LoadPlugIn());
    EXPECT_EQ(Check(), -2);
    Outs outs;
    for (const Forwarding& forwarding : AllForwardings()) {
        SCOPED_TRACE(forwarding.exportName);
        EXPECT_EQ(forwarding.call(m_tarvo, outs), -2);
    }
}

TEST_F(CustomObjectForwardingTest, WithOnlyTheDefinitionModulesTheCheckGivesMinusTwo)
{
    ASSERT_TRUE(LoadPlugIn());
    LoadObjectModule(KX_OBJECT_DEFINE_MODULE_PATH);
    LoadObjectModule(KX_OBJECT_PROPS_MODULE_PATH);
    EXPECT_EQ(Check(), -2);
    Outs outs;
    EXPECT_EQ(AllForwardings().front().call(m_tarvo, outs), -2);
}

TEST_F(CustomObjectForwardingTest, EachForwarderReachesItsFunctionWithItsArgumentsInOrder)
{
    ASSERT_TRUE(LoadPlugIn());
    LoadObjectModule(KX_OBJECT_DEFINE_MODULE_PATH);
    LoadObjectModule(KX_OBJECT_PROPS_MODULE_PATH);
    LoadObjectModule(KX_CUSTOM_OBJECT_STAND_IN_PATH);
    ASSERT_EQ(Check(), 0);
    Outs outs;
    std::string expected;
    for (const Forwarding& forwarding : AllForwardings()) {
        SCOPED_TRACE(forwarding.exportName);
        EXPECT_EQ(forwarding.call(m_tarvo, outs), forwarding.standInResult);
        expected += forwarding.expectedLine(outs) + "\n";
    }
    EXPECT_EQ(Recorded(), expected);
}

}  // namespace
}  // namespace tarvo::testing
