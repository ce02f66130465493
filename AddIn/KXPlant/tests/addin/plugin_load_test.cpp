// KXPlant.arx loaded as the host loads a plug-in: the refusal without Tarvo.arx's settings path,
// the eight commands of group KXKXPlant with their flags and local names, the stand-ins, and the
// unload that takes back every command.
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"

#include "host/editor/command_stack.h"
#include "host/editor/context_menus.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

namespace {

using host::CommandFlags;
using kxplant_test::PlantFixture;

struct CommandRow {
    const wchar_t* global;
    const wchar_t* local;
    CommandFlags flags;
};
const CommandRow kCommands[] = {
    {L"KXDispPlant", L"KXDP", CommandFlags::Session},
    {L"KXDispPlant_Search", L"KXDPSRCH", CommandFlags::Modal},
    {L"KX_ADD_SETUBI", L"KX_ADD_SETUBI", CommandFlags::Transparent},
    {L"KX_UPDATE_SETUBI", L"KX_UPDATE_SETUBI", CommandFlags::Transparent},
    {L"KX_DELETE_SETUBI", L"KX_DELETE_SETUBI", CommandFlags::Transparent},
    {L"KX_STBBLINK_ON", L"KX_STBBLINK_ON", CommandFlags::Modal},
    {L"KX_STBBLINK_OFF", L"KX_STBBLINK_OFF", CommandFlags::Modal},
    {L"KX_STB_IMPORTDB", L"KX_STB_ATTFROMDB", CommandFlags::Transparent},
};

std::size_t PlantCommands()
{
    std::size_t count = 0;
    for (const CommandRow& row : kCommands)
        count += host::CommandStack::Get().Find(row.global) != nullptr ? 1 : 0;
    return count;
}

class PlantLoadTest : public PlantFixture {};

TEST_F(PlantLoadTest, WithoutTheSettingsPathTheLoadIsRefusedWithItsLineAndNothingLeft)
{
    struct Case {
        const char* name;
        const char* stub;  // null: no Tarvo.arx
        bool withSettings;
    } cases[] = {{"no main plug-in", nullptr, true},
                 {"no KXAddinGetIniFile", KX_BARE_STUB_PATH, true},
                 {"an empty settings path", KX_MAIN_STUB_PATH, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        host::ModuleHandle stub;
        if (c.stub != nullptr) {
            auto loaded = host::LoadModule(c.stub);
            ASSERT_TRUE(loaded);
            stub = *loaded;
            if (const auto use =
                    host::FindExportAs<kxplant_test::UseSettingsFn>(stub, "MainStubUseSettings"))
                use(L"");
        }
        const auto loaded = host::LoadPlugIn(KX_PLANT_MODULE_PATH);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().status, host::Status::Refused);
        EXPECT_NE(Printed().find("ERROR:Korvexの構成設定ﾌｧｲﾙが取得出来ません。"), std::string::npos)
            << Printed();
        EXPECT_EQ(PlantCommands(), 0u);
        EXPECT_EQ(host::FindPlugIn(L"KXPlant.arx"), host::ModuleHandle{});
        if (stub)
            (void)host::UnloadModule(stub);
    }
}

TEST_F(PlantLoadTest, EightCommandsWithTheirFlagsAndLocalNamesAndTheUnloadTakesThemBack)
{
    LoadPlant();
    for (const CommandRow& row : kCommands) {
        SCOPED_TRACE(host::ToUtf8(row.global));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(row.global);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXKXPlant");
        EXPECT_EQ(spec->flags, row.flags);
        EXPECT_EQ(host::CommandStack::Get().Lookup(row.local), spec);
    }
    ASSERT_EQ(host::UnloadPlugIn(L"KXPlant.arx"), host::Status::Ok);
    EXPECT_EQ(PlantCommands(), 0u);
    EXPECT_EQ(host::Transcript::Get().Text().find(L"removed at unload"), std::wstring::npos)
        << "the unload takes back its menu and reactors itself: " << Printed();
}

TEST_F(PlantLoadTest, EveryDatabaseCommandRunsItsBody)
{
    LoadPlant();
    for (const wchar_t* name :
         {L"KX_ADD_SETUBI", L"KX_UPDATE_SETUBI", L"KX_DELETE_SETUBI", L"KX_STB_ATTFROMDB"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        host::Transcript::Get().Clear();
        (void)host::RunCommand(name);
        EXPECT_EQ(Printed().find("is not available yet"), std::string::npos) << Printed();
    }
    // The registration dialog is built: without connection settings it says so and ends.
    host::Transcript::Get().Clear();
    (void)host::RunCommand(L"KX_ADD_SETUBI");
    EXPECT_NE(Printed().find("データベースの接続情報が不正です。"), std::string::npos) << Printed();
}

// The functions (type T) the module's dynamic symbol table defines, sorted.
std::vector<std::string> ExportedFunctions(const char* module)
{
    std::vector<std::string> names;
    FILE* pipe = popen(("nm -D --defined-only '" + std::string(module) + "'").c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(PlantLoadTest, TheModuleExportsTheFrameAndTheAddInMarkerOnly)
{
    EXPECT_EQ(ExportedFunctions(KX_PLANT_MODULE_PATH),
              (std::vector<std::string>{"HostModuleApiVersion", "HostModuleEntry",
                                        "KxAddIn_$$6525dim", "KxStandInListing"}));
}

TEST_F(PlantLoadTest, BlinkCommandsWithoutABlinkWindowDoNothing)
{
    LoadPlant();
    for (const wchar_t* name : {L"KX_STBBLINK_ON", L"KX_STBBLINK_OFF"}) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(host::RunCommand(name), host::Status::Ok);
        EXPECT_TRUE(Boxes().empty());
    }
}

}  // namespace
