// KXToolAddIn.arx loaded as the host loads a plug-in: the refusal without Tarvo.arx's settings
// query, group TOOLADDIN with each command's flags, the gallery commands only with DXFDRAW on,
// and the unload that takes back every command.
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"

#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/document.h"
#include "host/editor/sysvars.h"
#include "host/ui/message_filters.h"

#include <string>
#include <vector>

namespace {

using host::CommandFlags;
using kxtool_test::ToolFixture;

// The flags are compared for equality, so a flag too many fails a case just as a missing one does.
struct Row {
    const wchar_t* name;
    CommandFlags flags;
};
constexpr CommandFlags kPickSet = CommandFlags::UsePickSet;
constexpr CommandFlags kPickInjection =
    CommandFlags::Transparent | CommandFlags::UsePickSet | CommandFlags::Interruptible;
const Row kCommands[] = {
    {L"TOOL_QUICK_SELECT",
     CommandFlags::Transparent | CommandFlags::Redraw | CommandFlags::Interruptible},
    {L"TOOL_EXT_EDIT", CommandFlags::Modal},
    {L"TOOL_PLACE_ATT", kPickSet},
    {L"TOOL_ATTR_EDIT", CommandFlags::Modal},
    {L"TOOL_KK_ROTATE", kPickSet},
    {L"TI_START", kPickInjection},
    {L"TI_END", kPickInjection},
    {L"KX_TOLL_TIP_ON", CommandFlags::Modal},
    {L"KX_TOLL_TIP_OFF", CommandFlags::Modal},
};
const wchar_t* const kGallery[] = {L"TOOL_DxfDraw", L"TOOL_DxfPitch", L"TOOL_DxfContinue"};

// Counts over both lists, nine fixed commands and three gallery commands, so 0 proves that neither
// list left anything behind.
std::size_t ToolCommandsFound()
{
    std::size_t count = 0;
    for (const Row& row : kCommands)
        count += host::CommandStack::Get().Find(row.name) != nullptr ? 1 : 0;
    for (const wchar_t* name : kGallery)
        count += host::CommandStack::Get().Find(name) != nullptr ? 1 : 0;
    return count;
}

class ToolLoadTest : public ToolFixture {};

TEST_F(ToolLoadTest, WithoutTheMainPlugInOrItsSettingsQueryTheLoadIsRefusedWithNothingRegistered)
{
    // The pass without a stub has to come first: a loaded stub stays in place until TearDown, and
    // the null pass would otherwise run beside it.
    for (const char* stub : {static_cast<const char*>(nullptr), KX_BARE_STUB_PATH}) {
        SCOPED_TRACE(stub == nullptr ? "no Tarvo.arx" : "no KXAddinGetIniFile");
        if (stub != nullptr)
            LoadStub(stub);
        const auto loaded = host::LoadPlugIn(KX_TOOL_MODULE_PATH);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.error().status, host::Status::Refused);
        // A refused load must not leave some commands registered, as their code would belong to a
        // module that is no longer there.
        EXPECT_EQ(ToolCommandsFound(), 0u);
        EXPECT_FALSE(Tool());
    }
}

TEST_F(ToolLoadTest, GroupToolAddInHoldsEachCommandWithItsFlagsAndTheUnloadTakesThemBack)
{
    // No DXFDRAW key is written here, so the gallery commands are not expected and only kCommands
    // is walked.
    LoadTool();
    for (const Row& row : kCommands) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(row.name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"TOOLADDIN");
        EXPECT_EQ(spec->flags, row.flags);
        // Both ways of finding a command must end at the same object, not merely at equal ones.
        EXPECT_EQ(host::CommandStack::Get().Lookup(row.name), spec);
    }
    // The unload is part of the case, so its status can be checked. TearDown then finds no plug-in
    // and skips its own unload. The spec pointers from the loop must not be used past this point.
    ASSERT_EQ(host::UnloadPlugIn(kxtool_test::kModuleName), host::Status::Ok);
    EXPECT_EQ(ToolCommandsFound(), 0u);
}

TEST_F(ToolLoadTest, TheGalleryCommandsExistOnlyWhileDxfDrawIsOn)
{
    // The value is compared with its case: "on" registers nothing, "ON" registers all three.
    struct Case {
        const wchar_t* value;  // null: no key
        bool registered;
    } cases[] = {{nullptr, false}, {L"OFF", false}, {L"on", false}, {L"ON", true}};
    // The absent case must stay first, because each later pass writes the key into the same file
    // and nothing removes it again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "absent" : host::ToUtf8(c.value));
        if (c.value != nullptr)
            WriteSetting(L"環境設定", L"DXFDRAW", c.value);
        // The setting is written before the load because the options are read once, at load. Each
        // pass loads the stub anew, which replaces the one from the pass before.
        LoadTool();
        for (const wchar_t* name : kGallery) {
            const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
            // Compares presence with the expected value, so a gallery command that appears when it
            // should not fails as well. The flags can be checked only where a spec exists.
            ASSERT_EQ(spec != nullptr, c.registered) << host::ToUtf8(name);
            if (spec != nullptr)
                EXPECT_EQ(spec->flags, CommandFlags::Transparent | CommandFlags::NoHistory);
        }
        ASSERT_EQ(host::UnloadPlugIn(kxtool_test::kModuleName), host::Status::Ok);
        EXPECT_EQ(ToolCommandsFound(), 0u);
    }
}

TEST_F(ToolLoadTest, TiStartAndTiEndSwitchPickAdd)
{
    LoadTool();
    // Starting from 0 makes the change by TI_START visible: the variable goes 0, 1, 0 over the
    // case.
    ASSERT_EQ(host::SetVarInt(L"PICKADD", 0), host::Status::Normal);
    (void)host::RunCommand(L"TI_START");
    EXPECT_EQ(host::GetVarInt(L"PICKADD"), 1);
    (void)host::RunCommand(L"TI_END");
    EXPECT_EQ(host::GetVarInt(L"PICKADD"), 0);
}

TEST_F(ToolLoadTest, AttributeEditHandsOverToTheMainPlugInsCommand)
{
    LoadTool();
    host::Document& doc = *host::DocumentManager::Get().Current();
    // Anything queued by the load or by opening the drawing would upset the count of one below.
    doc.PendingStrings().clear();
    (void)host::RunCommand(L"TOOL_ATTR_EDIT");
    // An ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(doc.PendingStrings().size(), 1u);
    const auto& queued = doc.PendingStrings().front();
    // The comparison includes the trailing space, which is part of the queued text.
    EXPECT_EQ(queued.text, L"KX_ATTR_EDIT ");
    EXPECT_FALSE(queued.options.activate);
    EXPECT_TRUE(queued.options.wrapUpInactive);
}

TEST_F(ToolLoadTest, OnlyALanguageOtherThanJapaneseLooksForALanguageModule)
{
    // 1041 is the Windows identifier for Japanese and 1033 the one for US English. "0" is treated
    // like Japanese here: no module is looked for.
    struct Case {
        const wchar_t* lcid;
        bool looked;
    } cases[] = {{L"0", false}, {L"1041", false}, {L"1033", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.lcid));
        WriteSetting(L"LANGUAGE", L"LCID", c.lcid);
        // Without this the error printed by one pass would still be found in the text of the next.
        host::Transcript::Get().Clear();
        LoadTool();
        const std::wstring printed = host::Transcript::Get().Text();
        // No module lies beside the add-in: a language that needs one says so and loads anyway.
        EXPECT_EQ(printed.find(L"ERROR:Resource dll load failed.") != std::wstring::npos, c.looked)
            << host::ToUtf8(printed);
        // Either path separator is accepted. The NE against !looked amounts to found == looked:
        // for 1033 the path must be printed, for the other two it must not.
        EXPECT_NE(printed.find(L"1033/KXToolAddIn.dll") != std::wstring::npos ||
                      printed.find(L"1033\\KXToolAddIn.dll") != std::wstring::npos,
                  !c.looked);
        ASSERT_EQ(host::UnloadPlugIn(kxtool_test::kModuleName), host::Status::Ok);
    }
}

TEST_F(ToolLoadTest, TheLoadInstallsOneMessageFilter)
{
    LoadTool();
    // Removing the filters by owner returns how many there were, which is how the case counts
    // them. It leaves the unload with no filter to take back.
    EXPECT_EQ(host::RemoveWindowMessageFiltersOf(Tool()), 1u);
    EXPECT_EQ(host::UnloadPlugIn(kxtool_test::kModuleName), host::Status::Ok)
        << "the unload goes through with the filter gone";
}

TEST_F(ToolLoadTest, TheStandInListingIsEmptyOnceEveryCommandHasItsWork)
{
    using TakeFn = void (*)(const char*, void*);
    using ListingFn = int (*)(TakeFn, void*);
    LoadTool();
    const auto listing = host::FindExportAs<ListingFn>(Tool(), "KxStandInListing");
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> names;
    // A lambda without captures converts to the plain function pointer the export takes, so the
    // vector has to travel through the user pointer.
    const int count = listing(
        [](const char* line, void* user) {
            const std::string text = line;
            // Takes the field between the first and second tab: for "a", tab, "bc", tab, "d" the
            // tabs are at 1 and 4, so substr(2, 2) gives "bc".
            static_cast<std::vector<std::string>*>(user)->push_back(text.substr(
                text.find('\t') + 1, text.find('\t', text.find('\t') + 1) - text.find('\t') - 1));
        },
        &names);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(names.empty());
}

}  // namespace
