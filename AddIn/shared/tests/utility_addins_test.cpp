// The nine utility add-ins on the frame: each loads without Tarvo.arx with its command table
// (flags as the host's bits), the larger ones standing in per command; those sharing the group
// "KX" take back only their own commands, and a module loaded again registers each command once.
#include "AddIn/shared/tests/frame_fixture.h"

namespace {

using kxaddin_test::AddInModule;
using kxaddin_test::CommandsOfModule;

// One add-in and what it must register. The name without extension serves to build the module's
// file name and to look up its commands, and the rows are compared whole and in order, so a
// changed flag or a swapped pair fails the test.
struct UtilityTable {
    const char* addIn;
    // "group:NAME:flags" in registration order; flags: 1 transparent, 2 pick set, 8 no history,
    // 64 session.
    std::vector<std::string> commands;
    // A command that stands in, as a user types it (the first row unless it names another); null
    // when none does.
    const char* typed;
};

const std::vector<UtilityTable>& UtilityTables()
{
    // Built at the first call and shared from then on by the tests and the teardown. Flags are
    // sums of the bits above: 3 is 1+2, 9 is 1+8, 11 is 1+2+8, 72 is 8+64, and 0 has none set.
    static const std::vector<UtilityTable> tables = {
        {"KXPid",
         {"KXPid:kx_Pid:1", "KXPid:kx_PidOut:1", "KXPid:kx_PidInLSym:9", "KXPid:kx_PidInPSym:9"},
         nullptr},
        {"KXRVMAttrEdit", {"KXRVM:_AttrEdit:1"}, nullptr},
        {"KXOinfo", {"KX:_KXO_VERSION:1"}, nullptr},
        {"KxArgNozzle",
         {"KX:KX_ARG_NOZZLE:1", "KX:KX_ARG_NOZZLELIST:1", "KX:ARRANGE_NOZZLE:1",
          "KX:SECTION_KIKIFORNOZZLE:1", "KX:REFLECT_PLANE_NOZZLE:1", "KX:DELETE_SECTION_FIGURE:1"},
         nullptr},
        {"KxLinkFile",
         {"KX:KX_LINK_FILE:3", "KX:KX_LOAD_FILE:11", "KX:KX_LOAD_FILE_TEXT:11", "KX:KX_DEF_FILE:9",
          "KX:KX_SAVE_FILE:9", "KX:OPEN_DWG:72"},
         nullptr},
        {"KXJWTrans",
         {"KXJWTRANS:KX_JWTRANS:1", "KXJWTRANS:KX2JW:1", "KXJWTRANS:KX2JWF:1",
          "KXJWTRANS:JW2KXF:1", "KXJWTRANS:KX2JWP:1", "KXJWTRANS:KXJWTRANS_SAVE:1",
          "KXJWTRANS:KXJWTRANS_CLOSE:1", "KXJWTRANS:JW2KX:1", "KXJWTRANS:KXJWTRANS_OPEN:64",
          "KXJWTRANS:KXJWTRANS_OPENSAVE:64", "KXJWTRANS:KXJWTRANS_ONLYCLOSE:64"},
         nullptr},
        {"KXConfig", {"KX:_KX_Config:1"}, nullptr},
        {"1KXBlockRepair", {"KX:KXREPAIR:0"}, nullptr},
        {"KXInterFace", {"KXInterFace:KX_INTERFACE:1"}, nullptr},
    };
    return tables;
}

// Renders the commands a module has registered in the same "group:NAME:flags" form as the table,
// so that the two lists compare directly. The flags are cast to a number and printed in decimal,
// as in "KX:KX_DEF_FILE:9".
std::vector<std::string> UtilityRows(const std::string& addIn)
{
    std::vector<std::string> rows;
    for (const std::wstring& name : CommandsOfModule(addIn)) {
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        rows.push_back(host::ToUtf8(spec->group) + ":" + host::ToUtf8(spec->globalName) + ":" +
                       std::to_string(static_cast<unsigned>(spec->flags)));
    }
    return rows;
}

class UtilityAddIns : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        // Goes through the whole table and unloads what is still loaded, so a test that stopped
        // early at a failed assertion leaves no module behind for the next. It runs before the
        // base fixture takes down its own part.
        for (const UtilityTable& table : UtilityTables()) {
            const std::wstring file = host::FromUtf8(table.addIn) + L".arx";
            if (host::FindPlugIn(file))
                (void)host::UnloadPlugIn(file);
        }
        FrameFixture::TearDown();
    }
};

TEST_F(UtilityAddIns, EachLoadsWithoutTarvoWithItsCommandTable)
{
    // The loop unloads nothing, so each add-in loads beside the ones before it, and the rows must
    // still come out per module. The teardown unloads them together.
    for (const UtilityTable& table : UtilityTables()) {
        SCOPED_TRACE(table.addIn);
        auto loaded = LoadAddIn(AddInModule(table.addIn));
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        EXPECT_EQ(UtilityRows(table.addIn), table.commands);
        EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty()) << "no message at load";
        if (table.typed != nullptr) {
            // Cuts the command name out of the first row: "KX:KXREPAIR:0" becomes "KXREPAIR:0"
            // after the first colon, then "KXREPAIR".
            const std::string first = table.commands.front().substr(table.commands.front().find(':') + 1);
            std::string name = first.substr(0, first.find(':'));
            // The colons on both sides make the match exact: ":KX_LOAD_FILE:" is not found in
            // "KX:KX_LOAD_FILE_TEXT:11". A typed name that matches no row keeps the first row's
            // name.
            for (const std::string& row : table.commands)
                if (row.find(std::string(":") + table.typed + ":") != std::string::npos)
                    name = table.typed;
            const std::string printed = Run(host::FromUtf8(table.typed));
            EXPECT_NE(printed.find(name + " is not available yet"), std::string::npos) << printed;
        }
    }
}

TEST_F(UtilityAddIns, UnloadingOneOfTheKxGroupLeavesTheOthersAndAReloadRegistersOnce)
{
    // These five register their commands under the one group "KX", so an unload that removed the
    // group as a whole would take the other four's commands with it.
    for (const char* addIn : {"KXConfig", "KxArgNozzle", "KxLinkFile", "1KXBlockRepair", "KXOinfo"})
        ASSERT_TRUE(LoadAddIn(AddInModule(addIn))) << addIn;
    ASSERT_EQ(host::UnloadPlugIn(L"KXConfig.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"_KX_Config"), nullptr);
    // One command from each of the four add-ins that stay loaded.
    for (const wchar_t* name : {L"KX_ARG_NOZZLE", L"KX_LINK_FILE", L"KXREPAIR", L"_KXO_VERSION"})
        EXPECT_NE(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    // Two rounds of load, check and unload, after the load and unload above. A command left behind
    // by an unload, or registered twice, would show as a difference from the single expected row.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(LoadAddIn(AddInModule("KXConfig")));
        EXPECT_EQ(UtilityRows("KXConfig"), std::vector<std::string>{"KX:_KX_Config:1"});
        // The name without its leading underscore must resolve to the very same command entry,
        // hence the comparison of pointers.
        EXPECT_EQ(host::CommandStack::Get().Lookup(L"KX_Config"),
                  host::CommandStack::Get().Find(L"_KX_Config"));
        ASSERT_EQ(host::UnloadPlugIn(L"KXConfig.arx"), host::Status::Ok);
    }
}

}  // namespace
