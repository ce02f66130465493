// The custom-object check and forwarders against a stand-in custom-object module that records its
// calls: which modules the check wants, the name slots it fills or empties, -2 when the module or
// a function is missing, and the arguments arriving unchanged, in order, with the copies made.
#include "tarvo/app/setup/custom_object_forwarders.h"

#include "tarvo/app/setup/addin_loading.h"
#include "tarvo/app/tests/modules/custom_object_calls.h"
#include "tarvo_fixture.h"

#include "host/base/modules.h"

#include <functional>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr const char* kModuleFiles[] = {"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx",
                                        "KXCustomOBJ.dbx"};

const host::ObjectId kRoom = host::ObjectId::FromBits(0x0000000300000011);
const host::ObjectId kGirder = host::ObjectId::FromBits(0x0000000300000012);

// Distinct addresses for the opaque arguments.
struct Outs {
    char slots[15]{};
    void* At(int i) { return &slots[i]; }
};

// Every forwarder, called with throw-away arguments.
struct Forwarder {
    const char* name;
    std::function<int(Outs&)> call;
};
const std::vector<Forwarder>& AllForwarders()
{
    static const std::vector<Forwarder> forwarders = {
        {"Check",
         [](Outs& o) {
             int type = 0;
             return KXAddinCustomObj_Check(kRoom, &type, o.At(0));
         }},
        {"GetRoomName",
         [](Outs& o) {
             return KXAddinCustomObjApi_GetRoomName(kRoom, static_cast<std::wstring*>(o.At(0)));
         }},
        {"Explode1", [](Outs& o) { return KXAddinCustomObj_Explode1(kRoom, o.At(0)); }},
        {"Explode2", [](Outs& o) { return KXAddinCustomObj_Explode2(kRoom, o.At(0)); }},
        {"GetAttribute", [](Outs& o) { return KXAddinCustomObj_GetAttribute(kRoom, o.At(0)); }},
        {"GetCeilingLeve",
         [](Outs& o) {
             return KXAddinCustomObj_GetCeilingLeve(kRoom, static_cast<double*>(o.At(0)), o.At(1));
         }},
        {"GetCeilingLevelFromPoint",
         [](Outs& o) {
             return KXAddinCustomObj_GetCeilingLevelFromPoint({kRoom}, host::Point3d{1, 2, 3},
                                                              o.At(0), o.At(1));
         }},
        {"GetDivisionLine",
         [](Outs& o) {
             return KXAddinCustomObj_GetDivisionLine(
                 kRoom, 4, static_cast<std::vector<host::Entity*>*>(o.At(1)));
         }},
        {"GetEntity",
         [](Outs& o) { return KXAddinCustomObj_GetEntity(kRoom, host::Point3d{}, o.At(0)); }},
        {"GetGirderAttribute",
         [](Outs& o) {
             return KXAddinCustomObj_GetGirderAttribute(kGirder, o.At(0), o.At(1), o.At(2), o.At(3),
                                                        o.At(4), o.At(5));
         }},
        {"GetGirderBodyPolyline1",
         [](Outs& o) {
             return KXAddinCustomObj_GetGirderBodyPolyline1(kGirder, o.At(0), o.At(1));
         }},
        {"GetGirderBodyPolyline2",
         [](Outs& o) {
             return KXAddinCustomObj_GetGirderBodyPolyline2(kGirder, o.At(0), o.At(1));
         }},
        {"GetGirderFloorHeight",
         [](Outs& o) { return KXAddinCustomObj_GetGirderFloorHeight(kGirder, o.At(0)); }},
        {"GetGirderHaunchAttribute",
         [](Outs& o) {
             return KXAddinCustomObj_GetGirderHaunchAttribute(
                 kGirder, o.At(0), o.At(1), o.At(2), o.At(3), o.At(4), o.At(5), o.At(6), o.At(7),
                 o.At(8), o.At(9), o.At(10), o.At(11), o.At(12), o.At(13), o.At(14));
         }},
        {"GetIntersectPoint",
         [](Outs& o) {
             return KXAddinCustomObj_GetIntersectPoint(kRoom, host::Matrix3d::Identity(),
                                                       host::Point3d{}, host::Point3d{1, 0, 0},
                                                       o.At(0), o.At(1), o.At(2));
         }},
        {"GetInnerInsideAreaRoom",
         [](Outs& o) { return KXAddinCustomObj_GetInnerInsideAreaRoom(kRoom, o.At(0)); }},
        {"InnerCenterAreaRoom",
         [](Outs& o) { return KXAddinCustomObj_InnerCenterAreaRoom(kRoom, o.At(0)); }},
        {"GetOuterCenterAreaRoom",
         [](Outs& o) { return KXAddinCustomObj_GetOuterCenterAreaRoom(kRoom, o.At(0)); }},
        {"GetOuterInsideAreaRoom",
         [](Outs& o) { return KXAddinCustomObj_GetOuterInsideAreaRoom(kRoom, o.At(0)); }},
    };
    return forwarders;
}

class CustomObjectForwardersTest : public TarvoTest {
protected:
    void TearDown() override
    {
        for (host::ModuleHandle module : m_loaded)
            (void)host::UnloadModule(module);
        TarvoTest::TearDown();
    }

    // Loads the stand-in module under the given object module file names.
    void Load(std::initializer_list<const char*> files)
    {
        for (const char* file : files) {
            const fs::path copy = Root() / "Modules" / file;
            fs::create_directories(copy.parent_path());
            fs::copy_file(KX_CUSTOM_OBJECT_MODULE_PATH, copy);
            auto module = host::LoadModule(copy);
            ASSERT_TRUE(module) << module.error().message;
            m_loaded.push_back(*module);
        }
    }
    // The slots as the module lists would have left them: full paths and a stale handle.
    static void ListAllThree()
    {
        ObjectModules& modules = UpdatedObjectModules();
        modules.objectDefine = L"C:\\kx\\Program\\ZLMXobjectDefine.dbx";
        modules.objectProps = L"C:\\kx\\Program\\ZLMXobjectProps.dbx";
        modules.customObject = L"C:\\kx\\Program\\KXCustomOBJ.dbx";
        modules.customObjectModule = host::ProgramModule();
    }
    const CustomObjectCall& LastCall() const
    {
        const auto lastCall =
            host::FindExportAs<LastCustomObjectCall>(m_loaded.back(), "customObjTest_LastCall");
        EXPECT_NE(lastCall, nullptr);
        return *lastCall();
    }

private:
    std::vector<host::ModuleHandle> m_loaded;
};

TEST_F(CustomObjectForwardersTest, WithNoModuleLoadedEveryForwarderAndTheCheckGiveMinusTwo)
{
    ListAllThree();
    EXPECT_EQ(KXAddinCustomObj_DBXCheck(), -2);

    const ObjectModules& modules = ListedObjectModules();
    EXPECT_TRUE(modules.objectDefine.empty());
    EXPECT_TRUE(modules.objectProps.empty());
    EXPECT_TRUE(modules.customObject.empty());
    EXPECT_FALSE(modules.customObjectModule);
    Outs outs;
    for (const Forwarder& forwarder : AllForwarders()) {
        SCOPED_TRACE(forwarder.name);
        EXPECT_EQ(forwarder.call(outs), -2);
    }
}

TEST_F(CustomObjectForwardersTest, WithoutTheCustomObjectModuleTheCheckEmptiesOnlyItsSlot)
{
    Load({"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx"});
    ListAllThree();
    EXPECT_EQ(KXAddinCustomObj_DBXCheck(), -2);

    const ObjectModules& modules = ListedObjectModules();
    EXPECT_EQ(modules.objectDefine, L"C:\\kx\\Program\\ZLMXobjectDefine.dbx");
    EXPECT_EQ(modules.objectProps, L"C:\\kx\\Program\\ZLMXobjectProps.dbx");
    EXPECT_TRUE(modules.customObject.empty());
    EXPECT_FALSE(modules.customObjectModule);
}

TEST_F(CustomObjectForwardersTest, WithAllThreeLoadedTheCheckFillsEmptySlotsAndKeepsTheHandle)
{
    Load({"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"});
    UpdatedObjectModules().objectProps = L"C:\\kx\\Program\\ZLMXobjectProps.dbx";
    EXPECT_EQ(KXAddinCustomObj_DBXCheck(), 0);

    const ObjectModules& modules = ListedObjectModules();
    EXPECT_EQ(modules.objectDefine, L"ZLMXobjectDefine.dbx");
    EXPECT_EQ(modules.objectProps, L"C:\\kx\\Program\\ZLMXobjectProps.dbx");
    EXPECT_EQ(modules.customObject, L"KXCustomOBJ.dbx");
    ASSERT_TRUE(modules.customObjectModule);
    EXPECT_EQ(modules.customObjectModule, host::FindLoadedModule(L"KXCustomOBJ.dbx"));
}

TEST_F(CustomObjectForwardersTest, ArgumentsArriveUnchangedAndInOrderAndTheResultComesBack)
{
    Load({"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"});
    ASSERT_EQ(KXAddinCustomObj_DBXCheck(), 0);
    Outs outs;

    int type = 0;
    EXPECT_EQ(KXAddinCustomObj_Check(kRoom, &type, outs.At(0)), 0);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(LastCall().function, "customObjApi_Check");
    EXPECT_EQ(LastCall().id, kRoom);
    EXPECT_EQ(LastCall().pointers, (std::vector<const void*>{&type, outs.At(0)}));

    // The module gets the address of a copy of the id.
    EXPECT_EQ(KXAddinCustomObj_Explode2(kGirder, outs.At(1)), 12);
    EXPECT_EQ(LastCall().function, "customObjApi_Explode2");
    EXPECT_NE(LastCall().idAddress, nullptr);
    EXPECT_EQ(LastCall().id, kGirder);
    EXPECT_EQ(LastCall().pointers, (std::vector<const void*>{outs.At(1)}));

    host::Matrix3d matrix = host::Matrix3d::Translation(host::Vector3d{10, 20, 30});
    EXPECT_EQ(KXAddinCustomObj_GetIntersectPoint(kRoom, matrix, host::Point3d{1, 2, 3},
                                                 host::Point3d{4, 5, 6}, outs.At(2), outs.At(3),
                                                 outs.At(4)),
              -7);
    EXPECT_EQ(LastCall().function, "customObjApi_GetIntersectPointT");
    EXPECT_EQ(LastCall().id, kRoom);
    EXPECT_EQ(LastCall().matrix(0, 3), 10.0);
    EXPECT_EQ(LastCall().matrix(2, 3), 30.0);
    ASSERT_EQ(LastCall().points.size(), 2u);
    EXPECT_EQ(LastCall().points[0].x, 1.0);
    EXPECT_EQ(LastCall().points[1].z, 6.0);
    EXPECT_EQ(LastCall().pointers, (std::vector<const void*>{outs.At(2), outs.At(3), outs.At(4)}));

    std::vector<const void*> fifteen;
    for (int i = 0; i < 15; ++i)
        fifteen.push_back(outs.At(i));
    EXPECT_EQ(KXAddinCustomObj_GetGirderHaunchAttribute(
                  kGirder, outs.At(0), outs.At(1), outs.At(2), outs.At(3), outs.At(4), outs.At(5),
                  outs.At(6), outs.At(7), outs.At(8), outs.At(9), outs.At(10), outs.At(11),
                  outs.At(12), outs.At(13), outs.At(14)),
              15);
    EXPECT_EQ(LastCall().function, "customObjApi_GetGirderHaunchAttribute");
    EXPECT_EQ(LastCall().id, kGirder);
    EXPECT_EQ(LastCall().pointers, fifteen);
}

TEST_F(CustomObjectForwardersTest, AForwarderWhoseFunctionIsMissingCallsNothingAndGivesMinusTwo)
{
    Load({"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"});
    ASSERT_EQ(KXAddinCustomObj_DBXCheck(), 0);
    Outs outs;
    // The stand-in has only these five functions, the girder functions (which answer from
    // stand-in girders) and the room functions (which answer from stand-in rooms); every other
    // forwarder finds nothing.
    const std::vector<std::string> present = {
        "Check",         "Explode2",           "GetCeilingLevelFromPoint", "GetIntersectPoint",
        "GetGirderHaunchAttribute", "GetGirderAttribute", "GetGirderBodyPolyline1",
        "GetGirderFloorHeight", "GetRoomName", "GetCeilingLeve", "GetDivisionLine"};
    for (const Forwarder& forwarder : AllForwarders()) {
        if (std::find(present.begin(), present.end(), forwarder.name) != present.end())
            continue;
        SCOPED_TRACE(forwarder.name);
        int type = 0;
        ASSERT_EQ(KXAddinCustomObj_Check(kGirder, &type, outs.At(0)), 0);
        EXPECT_EQ(forwarder.call(outs), -2);
        EXPECT_EQ(LastCall().function, "customObjApi_Check");
    }
}

TEST_F(CustomObjectForwardersTest, TheCeilingLevelFromPointPassesACopyAndReleasesTheCallersIds)
{
    const host::ObjectIdList ids = {kRoom, kGirder};
    // No module: -2, and the caller's array is released all the same.
    host::ObjectIdList callers = ids;
    EXPECT_EQ(ForwardCeilingLevelFromPoint(callers, host::Point3d{7, 8, 9}, nullptr, nullptr), -2);
    EXPECT_TRUE(callers.empty());
    EXPECT_EQ(callers.capacity(), 0u);

    Load({"ZLMXobjectDefine.dbx", "ZLMXobjectProps.dbx", "KXCustomOBJ.dbx"});
    ASSERT_EQ(KXAddinCustomObj_DBXCheck(), 0);
    Outs outs;
    callers = ids;
    EXPECT_EQ(ForwardCeilingLevelFromPoint(callers, host::Point3d{7, 8, 9}, outs.At(0), outs.At(1)),
              3);
    EXPECT_TRUE(callers.empty());
    EXPECT_EQ(callers.capacity(), 0u);
    EXPECT_EQ(LastCall().function, "customObjApi_GetCeilingLevelFromPoint");
    EXPECT_EQ(LastCall().ids, ids);
    ASSERT_EQ(LastCall().points.size(), 1u);
    EXPECT_EQ(LastCall().points[0].y, 8.0);
    EXPECT_EQ(LastCall().pointers, (std::vector<const void*>{outs.At(0), outs.At(1)}));

    // The export itself, the array by value.
    EXPECT_EQ(KXAddinCustomObj_GetCeilingLevelFromPoint(ids, host::Point3d{}, nullptr, nullptr), 3);
    EXPECT_EQ(LastCall().ids, ids);
}

}  // namespace
}  // namespace tarvo::testing
