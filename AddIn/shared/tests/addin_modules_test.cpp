// The nine add-ins loaded into this process as the host loads them: what each refuses without
// Tarvo.arx, the command table each registers and takes back at unload, a command called after
// Tarvo.arx went, the language the drawing aids choose, and the exports each module carries (every
// add-in's, the listed ones).
#include "AddIn/shared/tests/frame_fixture.h"
#include "host/ui/dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using kxaddin_test::AddInModule;
using kxaddin_test::CommandsOfModule;
using kxaddin_test::kAddIns;

// One add-in's expected behaviour, read by the two tests that walk Tables(): how it answers a load
// without the main plug-in, and the exact rows it puts on the command stack.
struct TableCase {
    const char* addIn;
    bool refusesWithoutMain;
    // "group:NAME:flags" in registration order, flags as the host's bits.
    std::vector<std::string> commands;
    bool standsIn = true;  // false: the commands are built and run their bodies
};

// Renders a registered command as one string, so that a whole table compares with a single
// EXPECT_EQ: KX_EC_CHECK in group KXEC with flags 3 gives "KXEC:KX_EC_CHECK:3". A name the stack
// does not know gives "missing NAME", which matches no table row and so shows in the failure text.
std::string Row(const std::wstring& name)
{
    const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
    if (spec == nullptr)
        return "missing " + host::ToUtf8(name);
    // The flags are printed as a decimal sum of the host bits, so transparent with the pick set
    // reads 3.
    return host::ToUtf8(spec->group) + ":" + host::ToUtf8(spec->globalName) + ":" +
           std::to_string(static_cast<unsigned>(spec->flags));
}

// Host bits: 0 modal, 2 pick set, 3 transparent with the pick set, 64 session.
const std::vector<TableCase>& Tables()
{
    // Built once and handed out by reference. The rows are compared as ordered vectors, so moving
    // two commands here changes the registration order that the tests demand.
    static const std::vector<TableCase> cases = {
        {"KXEC",
         true,
         {"KXKX:KX_EC_ECAL:0", "KXEC:KX_EC_CHECK:3", "KXEC:KX_EC_SET:3", "KXEC:KX_EC_SUM:3"}},
        {"KxKXMSL", false, {"KXMSL:KX_MSL_MASU:3", "KXMSL:KX_MSL_CREATEMASULIST:3"}, false},
        {"KXExtract",
         true,
         {"KX_EXTRACT:KX_EXTRACT:3", "KX_EXTRACT:KX_EXTRACT_RUN:64",
          "KX_EXTRACT:KX_EXTRACT_CONT:0"}},
        {"KxKXDSR",
         true,
         {"KXDSR:KX_DSR_LINK:3", "KXDSR:KX_DSR_LINKALLSET:3", "KXDSR:KX_DSR_LINKSET:3",
          "KXDSR:KX_DSR_LINKERASE:3"}},
        {"KXOKikiNo",
         true,
         {"KXOKikiNo:KX_OKIKINO:3", "KXOKikiNo:KX_OKIKINO_WRITE:3", "KXOKikiNo:KX_OKIKINO_GET:3",
          "KXOKikiNo:KX_OKIKINO_SETATT:3"}},
        {"KxBox",
         false,
         {"TESSAL:KX_BOX_ORDERI:0", "TESSAL:KX_BOX_ORDERL:0", "TESSAL:KX_BOX_ORDERM:0",
          "TESSAL:KX_BOX_ORDERD:0", "TESSAL:KX_BOX_TOOL:0"},
         false},
        {"KXSetMlevel", false, {"TESSAL:KX_SET_MLEVEL:0"}, false},
        {"KxDim",
         true,
         {"TESSAL:KX_DIM_DIALOG:0", "TESSAL:KX_DIM_MAKE:0", "TESSAL:KX_DIM_MOVE:2",
          "TESSAL:KX_DIM_EDITTEXT:0", "TESSAL:KX_DIM_EDITXLINE:0", "TESSAL:KX_DIM_CONFIG:0",
          "TESSAL:KX_DIM_HANDLE:0"}},
        {"GuideLine",
         false,
         {"TESSAL:KX_PLOT_GUIDELINE:0", "TESSAL:KX_PLOT_AUXSLINE:0", "TESSAL:KX_PLOT_AUXMLINE:0",
          "TESSAL:KX_PLOT_AUXDLINE:0", "TESSAL:KX_PLOT_AUX2LINE:0", "TESSAL:KX_PLOT_LEADERDRAW:0",
          "TESSAL:KX_PLOT_SPECIFYAREA:0"},
         false},
    };
    return cases;
}

// Asks the stack for the commands the loaded module owns, not for those of a group, since several
// add-ins share "TESSAL". A module that is not loaded gives an empty list.
std::vector<std::string> RowsOf(const std::string& addIn)
{
    std::vector<std::string> rows;
    for (const std::wstring& name : kxaddin_test::CommandsOfModule(addIn))
        rows.push_back(Row(name));
    return rows;
}

// Each case gets its own host root from the fixture, whose TearDown also unloads add-ins still
// loaded, so a case that stops at an ASSERT halfway leaves none of them to the next one.
class AddInModules : public kxaddin_test::FrameFixture {};

TEST_F(AddInModules, WithTarvoEachRegistersItsTableInOrderAndTakesItBackAtUnload)
{
    LoadTarvo();
    for (const TableCase& c : Tables()) {
        SCOPED_TRACE(c.addIn);
        auto loaded = LoadAddIn(AddInModule(c.addIn));
        // The streamed text is evaluated only when the assertion fails, so error() is not asked of
        // a successful result.
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        EXPECT_EQ(RowsOf(c.addIn), c.commands);
        ASSERT_EQ(host::UnloadPlugIn(host::FromUtf8(c.addIn) + L".arx"), host::Status::Ok);
        for (const std::string& row : c.commands) {
            // Cuts out the name between the first and the last colon: in "KXEC:KX_EC_SET:3" they
            // stand at 4 and 14, so nine characters are taken from position 5.
            const std::string name =
                row.substr(row.find(':') + 1, row.rfind(':') - row.find(':') - 1);
            // Looked up by name on the stack, because RowsOf gives an empty list once the module
            // is gone, whatever rows might remain.
            EXPECT_EQ(host::CommandStack::Get().Find(host::FromUtf8(name)), nullptr) << name;
        }
        // Loaded again, each command is there once.
        ASSERT_TRUE(LoadAddIn(AddInModule(c.addIn)));
        // The comparison covers length and order, so a doubled row fails it just as a missing one
        // does.
        EXPECT_EQ(RowsOf(c.addIn), c.commands);
        ASSERT_EQ(host::UnloadPlugIn(host::FromUtf8(c.addIn) + L".arx"), host::Status::Ok);
    }
}

// LoadTarvo is not called, and the fixture starts without the main plug-in. The table decides
// which branch an add-in takes: a refusal must leave none of its names on the stack, a load must
// give the same rows as with Tarvo.arx present.
TEST_F(AddInModules, WithoutTarvoFiveRefuseWithNothingRegisteredAndFourLoad)
{
    for (const TableCase& c : Tables()) {
        SCOPED_TRACE(c.addIn);
        auto loaded = LoadAddIn(AddInModule(c.addIn));
        if (c.refusesWithoutMain) {
            ASSERT_FALSE(loaded);
            // The status tells a refusal by the add-in's own entry from a load that failed for
            // another reason, such as a module that is not there.
            EXPECT_EQ(loaded.error().status, host::Status::Refused);
            for (const std::string& row : c.commands) {
                const std::string name =
                    row.substr(row.find(':') + 1, row.rfind(':') - row.find(':') - 1);
                EXPECT_EQ(host::CommandStack::Get().Find(host::FromUtf8(name)), nullptr) << name;
            }
            // A refused add-in is not loaded, so there is nothing to unload before the next one.
            continue;
        }
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        EXPECT_EQ(RowsOf(c.addIn), c.commands);
        if (!c.standsIn) {
            ASSERT_EQ(host::UnloadPlugIn(host::FromUtf8(c.addIn) + L".arx"), host::Status::Ok);
            continue;
        }
        // The stand-in of each later body says so and nothing more.
        const std::string first = c.commands.front().substr(c.commands.front().find(':') + 1);
        const std::string name = first.substr(0, first.find(':'));
        const std::string printed = Run(host::FromUtf8(name));
        EXPECT_NE(printed.find(name), std::string::npos) << printed;
        EXPECT_NE(printed.find("is not available yet"), std::string::npos) << printed;
        ASSERT_EQ(host::UnloadPlugIn(host::FromUtf8(c.addIn) + L".arx"), host::Status::Ok);
    }
}

// KxDim and the main plug-in both register under "TESSAL". Removing that group at KxDim's unload
// would take the main plug-in's commands too, so the list taken before the load must come back
// unchanged.
TEST_F(AddInModules, KxDimUnloadLeavesTheMainPlugInsOwnCommandsOfItsGroup)
{
    LoadTarvo();
    const std::vector<std::wstring> tarvoCommands = CommandsOfModule("Tarvo");
    // An empty list would let the comparison and the loop below pass without checking anything.
    ASSERT_FALSE(tarvoCommands.empty());
    ASSERT_TRUE(LoadAddIn(AddInModule("KxDim")));
    // Shows that the seven rows were really there, so that their absence after the unload means
    // something.
    EXPECT_EQ(CommandsOfModule("KxDim").size(), 7u);
    ASSERT_EQ(host::UnloadPlugIn(L"KxDim.arx"), host::Status::Ok);
    EXPECT_EQ(CommandsOfModule("Tarvo"), tarvoCommands);
    for (const std::wstring& name : tarvoCommands) {
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr) << host::ToUtf8(name);
        // A row could stay listed and yet have lost its function, so the callable is checked as
        // well as the name.
        EXPECT_TRUE(static_cast<bool>(spec->run)) << host::ToUtf8(name);
    }
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_DIM_MAKE"), nullptr);
    // One of the main plug-in's commands of the group runs as before.
    const std::string version = Run(L"KX_VERNUM");
    // The text comes from the command's own body, so finding it shows that the body ran and not
    // just that the name was accepted.
    EXPECT_NE(version.find("製品情報"), std::string::npos) << version;
}

// The order matters: these three add-ins refuse to load without Tarvo.arx, so it must be there
// first and go only once they are in. Their rows then outlive it and have to notice its absence
// when they are called.
TEST_F(AddInModules, ACommandAfterTarvoUnloadedIsRefusedClearly)
{
    LoadTarvo();
    // The main plug-in's unload takes its group "TESSAL" with it, KxDim's rows included: the
    // add-ins of their own groups are the ones left to call.
    for (const char* addIn : {"KXEC", "KXOKikiNo", "KXExtract"})
        ASSERT_TRUE(LoadAddIn(AddInModule(addIn))) << addIn;
    ASSERT_EQ(host::UnloadPlugIn(L"Tarvo.arx"), host::Status::Ok);
    // A command and the line that its output must contain. The line repeats the command's name, so
    // a refusal printed for another command does not pass.
    struct Case {
        const wchar_t* command;
        const char* said;
    };
    const Case cases[] = {
        {L"KX_EC_ECAL", "KX_EC_ECAL: Tarvo.arx is not loaded."},
        {L"KX_EXTRACT_CONT", "KX_EXTRACT_CONT: Tarvo.arx is not loaded."},
        {L"KX_OKIKINO", "KX_OKIKINO: Tarvo.arx is not loaded."},
    };
    for (const Case& c : cases) {
        // Run empties the transcript first, so the checks see the output of this command alone.
        const std::string printed = Run(c.command);
        EXPECT_NE(printed.find(c.said), std::string::npos) << printed;
        // The refusal must take the place of the command's body, not come in addition to the
        // body's own message.
        EXPECT_EQ(printed.find("not available yet"), std::string::npos) << printed;
    }
}

// One setting and what follows from it: the first two fields are the input, the last two the
// expected outcome.
struct LanguageCase {
    // Kept as text because it goes into the settings file as it stands, which allows an empty or
    // non-numeric value.
    const wchar_t* lcid;
    bool withEnglish;
    bool english;  // the dialog's caption comes from the English module
    // Whether the load prints the line about the language module it could not load.
    bool errorLine;
};

// For each case a new copy of KxDim is loaded with the setting already written. The test then
// looks at the load's output, at the language module in the process and at the caption of the
// dialog that a command opens.
TEST_F(AddInModules, TheDrawingAidsChooseTheirLanguageFromTheMainSettings)
{
    LoadTarvo();
    // Only "1033" asks for English: "1041", "0", an empty value and "abc" stay Japanese although
    // the English module lies ready. With "1033" and no folder, the error line appears and the
    // Japanese caption still serves.
    const LanguageCase cases[] = {
        {L"1041", true, false, false}, {L"0", true, false, false},    {L"", true, false, false},
        {L"abc", true, false, false},  {L"1033", false, false, true}, {L"1033", true, true, false},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE("LCID \"" + host::ToUtf8(c.lcid) + "\"");
        SCOPED_TRACE(c.withEnglish ? "with the English module" : "without the 1033 folder");
        // CopyOfAddIn only adds files, so without this the 1033 folder of the fourth case would
        // still be there for the fifth, which needs it missing.
        fs::remove_all(Folder() / "addin");
        const fs::path module = CopyOfAddIn("KxDim", c.withEnglish);
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"LANGUAGE", L"LCID", c.lcid));
        // Cleared just before the load, so that loadText holds what this load printed and no
        // earlier case's error line.
        host::Transcript::Get().Clear();
        ASSERT_TRUE(LoadAddIn(module));
        const std::string loadText = Printed();
        // The transcript keeps the lines, not the newline that starts the message.
        const std::string error = "ERROR:Resource dll load failed.\n path = " +
                                  (module.parent_path() / "1033" / "KxDim.dll").string() + "\n";
        // Compares presence with expectation, so an error line that should not be there fails as
        // well as a missing one.
        EXPECT_EQ(loadText.find(error) != std::string::npos, c.errorLine) << loadText;
        EXPECT_EQ(static_cast<bool>(host::FindLoadedModule(L"KxDim.dll")), c.english);
        std::wstring shown;
        // The hook runs while the modal dialog waits inside the command, reads the caption and
        // then removes itself. It therefore serves a single dialog and does not keep its reference
        // to shown beyond this pass.
        host::SetModalDialogWaitHook([&shown](host::Dialog& dialog) {
            shown = dialog.Handle().Text();
            host::SetModalDialogWaitHook({});
        });
        (void)Run(L"KX_DIM_DIALOG");
        // If no dialog opened, shown is still empty and matches neither caption.
        EXPECT_EQ(shown, c.english ? L"Dimension lines" : L"寸法線");
        ASSERT_EQ(host::UnloadPlugIn(L"KxDim.arx"), host::Status::Ok);
        EXPECT_FALSE(host::FindLoadedModule(L"KxDim.dll")) << "the unload frees it";
    }
}

// The names of the functions the module's dynamic symbol table defines, sorted.
std::vector<std::string> ExportedFunctions(const fs::path& module)
{
    std::vector<std::string> names;
    // nm prints an address, a type letter and a name for each defined dynamic symbol. The quotes
    // keep a path with spaces in one piece for the shell.
    const std::string command = "nm -D --defined-only '" + module.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr) {
        std::istringstream fields(line.data());
        std::string address, type, name;
        // Type "T" is a global symbol in the code section, so exported data and weak symbols are
        // left out of the list.
        if (fields >> address >> type >> name && type == "T")
            names.push_back(name);
    }
    pclose(pipe);
    // Sorted here by plain character order, the order in which the callers sort their expected
    // names, whatever order nm printed.
    std::sort(names.begin(), names.end());
    return names;
}

// Compares the full export list, so an extra function fails as well as a missing one, then calls
// the marker in each module and compares its text.
TEST_F(AddInModules, EachModuleExportsTheFrameTheMarkerAndItsOwnOnly)
{
    std::vector<std::string> expected;
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "frame_exports.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            expected.push_back(line);
    // A data file that could not be opened leaves the list empty without any error, and this check
    // turns that into a failure.
    ASSERT_EQ(expected.size(), 4u);
    using MarkerFn = const wchar_t* (*)();
    // The add-ins' own exports, beside the frame's.
    const std::map<std::string, std::vector<std::string>> own = {{"GuideLine", {"distance2P"}}};
    for (const char* addIn : kAddIns) {
        SCOPED_TRACE(addIn);
        // A fresh copy for each add-in, so that the extra name of GuideLine is not expected of the
        // others.
        std::vector<std::string> exports = expected;
        if (const auto it = own.find(addIn); it != own.end())
            exports.insert(exports.end(), it->second.begin(), it->second.end());
        std::sort(exports.begin(), exports.end());
        EXPECT_EQ(ExportedFunctions(AddInModule(addIn)), exports);
        // Loaded as a plain module, not as a plug-in: Tarvo.arx is absent here, and five of the
        // nine would refuse a plug-in load.
        auto module = host::LoadModule(AddInModule(addIn));
        ASSERT_TRUE(module);
        const auto marker = host::FindExportAs<MarkerFn>(*module, "KxAddIn_$$6525dim");
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(std::wstring(marker()), L"KX Add In Application");
        (void)host::UnloadModule(*module);
    }
}

// Every add-in module exports the functions it exported before it took its entry from the shared
// frame, no more and no fewer.
TEST_F(AddInModules, EachModuleKeepsItsListedExports)
{
    // Module file name to its function names. The file lists more modules than kAddIns holds, so
    // the loop below runs over this map.
    std::map<std::string, std::vector<std::string>> listed;
    std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "module_exports.txt");
    std::string module, name;
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        if (!line.empty() && line[0] != '#' && fields >> module >> name)
            listed[module].push_back(name);
    }
    // With a missing or shortened file the loop below would check little or nothing and still
    // pass.
    ASSERT_GE(listed.size(), 22u);
    for (auto& [file, names] : listed) {
        SCOPED_TRACE(file);
        // The stem drops the extension, so "KxDim.arx" becomes "KxDim", from which AddInModule
        // builds the path.
        const fs::path path = AddInModule(fs::path(file).stem().string());
        // Checked first, because nm on a missing file would merely give an empty list and a
        // misleading difference.
        ASSERT_TRUE(fs::exists(path)) << path;
        std::sort(names.begin(), names.end());
        EXPECT_EQ(ExportedFunctions(path), names);
    }
}

}  // namespace

namespace {

// The recorder takes the place of the main plug-in: LoadTarvo is not called, yet all nine add-ins
// must load, including the five that refuse when neither is present. The recorder therefore has to
// be loaded before them.
TEST_F(AddInModules, ThreeAddInsHandTheirMenuEntryToTheMainPlugIn)
{
    auto recorder = host::LoadModule(KX_MENU_RECORDER_PATH);
    ASSERT_TRUE(recorder) << host::ToUtf8(recorder.error().message);
    using LinesFn = const std::vector<std::wstring>* (*)();
    // The export returns a pointer to a list inside the recorder, so the list must be read before
    // that module is unloaded.
    const auto lines = host::FindExportAs<LinesFn>(*recorder, "MenuRecorderLines");
    ASSERT_NE(lines, nullptr);
    // All nine are loaded although three lines are expected, which shows that the other six add
    // none. The lines come in the order of kAddIns.
    for (const char* addIn : kAddIns) {
        ASSERT_TRUE(LoadAddIn(AddInModule(addIn))) << addIn;
        ASSERT_EQ(host::UnloadPlugIn(host::FromUtf8(addIn) + L".arx"), host::Status::Ok);
    }
    const std::vector<std::wstring> expected = {
        L"計算|電灯コンセント容量計算|KX_EC_ECAL|5011",
        L"計算|桝リスト|KX_MSL_MASU|5001",
        L"計算|負荷記号付加|KX_DSR_LINK|5001",
    };
    EXPECT_EQ(*lines(), expected);
    (void)host::UnloadModule(*recorder);
}

}  // namespace
