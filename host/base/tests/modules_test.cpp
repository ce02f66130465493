/*
 * Exercises loading, finding and unloading shared libraries with the sample plug-in, and with the
 * host library and the test program, which are loaded from the start. Loads are counted per
 * process, so the tests depend on each other's tidiness: some require that the sample is not
 * loaded when they begin. A test that loads it therefore gives it back, through UnloadModule or
 * the LoadedModule object. The one test that pins the sample until exit does so in a child
 * process.
 */
#include "host/base/modules.h"

#include <fstream>

#include "host/base/tests/sample_module.h"
#include "host/base/text.h"

namespace {

using AnswerFunction = int (*)();
using OwnModuleFunction = void* (*)();

// The folder lies below a directory that the build passes in as KX_TEST_OUTPUT_DIR. A folder left
// by an earlier run is reused with its contents, so a test must overwrite what it needs.
std::filesystem::path OutputDir(const char* test)
{
    auto dir = std::filesystem::path(KX_TEST_OUTPUT_DIR) / test;
    std::filesystem::create_directories(dir);
    return dir;
}

bool Contains(const std::wstring& text, const std::wstring& part)
{
    return text.find(part) != std::wstring::npos;
}

}  // namespace

TEST(LoadModule, LoadsAModuleAndFindsItsExport)
{
    auto loaded = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    host_test::LoadedModule module(*loaded);

    // A symbol looked up by name carries no type, so nothing checks the cast: AnswerFunction has
    // to match the export's real signature, or the call is undefined.
    const auto answer = host::FindExportAs<AnswerFunction>(module.Get(), "KxSampleAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    // Compares the files themselves and not the path texts, so another spelling of the same path
    // or a link does not matter.
    EXPECT_TRUE(std::filesystem::equivalent(host::ModuleFileName(module.Get()),
                                            host_test::SamplePluginPath()));
    // Unloaded by hand so that the status can be checked.
    EXPECT_EQ(module.Unload(), host::Status::Ok);
}

TEST(LoadModule, FailuresNameTheModuleAndTheLoadersReason)
{
    const auto dir = OutputDir("LoadModule.Failures");
    const auto notAModule = dir / "NotAModule.arx";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(notAModule) << "plain text, not a shared object\n";

    struct Case {
        std::filesystem::path path;
        host::Status status;
        std::wstring mentions;
    };
    // A missing file and a folder both count as not found. A file that exists but is no shared
    // object gives ReadFailed, and an empty path is refused as input. The message must name the
    // module in the first three cases.
    const Case cases[] = {
        {host_test::TestModuleDir() / "Missing.arx", host::Status::FileNotFound, L"Missing.arx"},
        {host_test::TestModuleDir(), host::Status::FileNotFound, L"test-modules"},  // a folder
        {notAModule, host::Status::ReadFailed, L"NotAModule.arx: cannot load module: "},
        {{}, host::Status::InvalidInput, L"no path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto loaded = host::LoadModule(c.path);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.status(), c.status);
        EXPECT_TRUE(Contains(loaded.error().message, c.mentions))
            << host::ToUtf8(loaded.error().message);
    }
    // The loader's own reason follows the module's path.
    auto loaded = host::LoadModule(notAModule);
    ASSERT_FALSE(loaded);
    const auto& message = loaded.error().message;
    // The phrase is 20 characters long, so a message longer than its position plus 20 has at least
    // one character of the loader's reason after it. The loop above has already checked that the
    // phrase is there.
    EXPECT_GT(message.size(), message.find(L"cannot load module: ") + 20) << host::ToUtf8(message);
}

TEST(FindExport, AMissingExportIsNullAndLookUpSaysWhichAndWhere)
{
    auto loaded = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    host_test::LoadedModule module(*loaded);

    // FindExport only answers null, while LookUpExport reports the same miss with a status and a
    // message naming the module and the export.
    EXPECT_EQ(host::FindExport(module.Get(), "NoSuchExport"), nullptr);
    auto missing = host::LookUpExport(module.Get(), "NoSuchExport");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), host::Status::KeyNotFound);
    EXPECT_TRUE(Contains(missing.error().message, L"KxSample.arx: export NoSuchExport not found: "))
        << host::ToUtf8(missing.error().message);

    // The plug-in links the C library, which the loader would search too; malloc is not its export.
    EXPECT_EQ(host::FindExport(module.Get(), "malloc"), nullptr);
    EXPECT_FALSE(host::LookUpExport(module.Get(), "malloc"));

    auto found = host::LookUpExport(module.Get(), "KxSampleAnswer");
    ASSERT_TRUE(found);
    EXPECT_EQ(*found, host::FindExport(module.Get(), "KxSampleAnswer"));

    // An empty handle is not the same as a missing export: LookUpExport says InvalidInput here and
    // KeyNotFound above. FindExport gives null for both.
    EXPECT_EQ(host::FindExport({}, "KxSampleAnswer"), nullptr);
    EXPECT_EQ(host::LookUpExport({}, "KxSampleAnswer").status(), host::Status::InvalidInput);
    EXPECT_EQ(host::FindExport(module.Get(), ""), nullptr);
}

TEST(FindLoadedModule, FindsALoadedModuleByFileNameCaseless)
{
    // Holds only if every earlier test in this process has given the sample back.
    EXPECT_FALSE(host::FindLoadedModule(L"KxSample.arx"));
    auto loaded = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    host_test::LoadedModule module(*loaded);

    const wchar_t* const names[] = {
        L"KxSample.arx", L"KXSAMPLE.ARX", L"kxsample.arx",
        L"C:\\Prog\\KxSample.arx", L"/elsewhere/kxSample.Arx",  // the folder is ignored
    };
    for (const wchar_t* name : names) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_EQ(host::FindLoadedModule(name), module.Get());
    }
    const wchar_t* const others[] = {L"KxSample", L"KxSample.dll", L"Sample.arx", L"", L"C:\\"};
    for (const wchar_t* name : others) {
        SCOPED_TRACE(host::ToUtf8(name));
        EXPECT_FALSE(host::FindLoadedModule(name));
    }
}

TEST(FindLoadedModule, CountsReferencesAndForgetsAnUnloadedModule)
{
    auto first = host::LoadModule(host_test::SamplePluginPath());
    auto second = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(first && second);
    // The second load opens nothing new; it returns the same handle and raises the count to two.
    EXPECT_EQ(*first, *second);

    // The count falls from two to one, so the module is still found; the next unload brings it to
    // zero and the name is forgotten.
    EXPECT_EQ(host::UnloadModule(*first), host::Status::Ok);
    EXPECT_EQ(host::FindLoadedModule(L"KxSample.arx"), *second);
    EXPECT_EQ(host::UnloadModule(*second), host::Status::Ok);
    EXPECT_FALSE(host::FindLoadedModule(L"KxSample.arx"));
}

// An export asked again and again is answered by the module loaded now: null once it is unloaded,
// found again (and callable) once it is loaded anew.
TEST(FindLoadedExport, FollowsTheModuleThroughUnloadAndReload)
{
    // The second round repeats the first on a fresh load. An address remembered from round one
    // would show up as a non-null answer before the load.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(host::FindLoadedExport(L"KxSample.arx", "KxSampleAnswer"), nullptr);
        auto loaded = host::LoadModule(host_test::SamplePluginPath());
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        // Asking three times covers both the first search and any answer remembered after it. The
        // failing lookup in between must not disturb the good one.
        for (int ask = 0; ask < 3; ++ask) {
            const auto answer =
                host::FindLoadedExportAs<AnswerFunction>(L"kxsample.ARX", "KxSampleAnswer");
            ASSERT_NE(answer, nullptr);
            EXPECT_EQ(answer(), 42);
            EXPECT_EQ(host::FindLoadedExport(L"KxSample.arx", "NoSuchExport"), nullptr);
        }
        // The module has to be gone before the next round begins, so it is unloaded here and not
        // left to a guard object.
        ASSERT_EQ(host::UnloadModule(*loaded), host::Status::Ok);
        EXPECT_FALSE(host::FindLoadedModule(L"KxSample.arx"));
    }
}

TEST(FindLoadedModule, FindsASharedLibraryByItsDeliverableName)
{
    // The host library is linked at build time as libhost.so; text it owns lies inside it.
    const host::ModuleHandle hostLibrary =
        host::ModuleOfAddress(host::StatusName(host::Status::Ok));
    ASSERT_TRUE(hostLibrary);
    EXPECT_EQ(host::ModuleFileName(hostLibrary).filename(), "libhost.so");
    // The library's file is libhost.so, yet it also answers to host.dll, the name that
    // DeliverableFileName derives from it, again in any case.
    EXPECT_EQ(host::FindLoadedModule(L"host.dll"), hostLibrary);
    EXPECT_EQ(host::FindLoadedModule(L"HOST.DLL"), hostLibrary);
    EXPECT_EQ(host::FindLoadedModule(L"libhost.so"), hostLibrary);
    // Just the real file name and the derived one count; a mixture of the two matches neither.
    EXPECT_FALSE(host::FindLoadedModule(L"host.so"));
}

TEST(DeliverableFileName, MapsOnlyTheSharedLibraryForm)
{
    struct Case {
        const char* file;
        const wchar_t* deliverable;
    };
    // The folder is cut off first. Then a name is changed only if it starts with lib, ends in .so
    // and has something between: libKxComn.so becomes KxComn.dll, but lib.so has nothing left
    // inside and libc.so.6 does not end in .so.
    const Case cases[] = {
        {"/opt/kx/libHostUtil.so", L"HostUtil.dll"},
        {"libKxComn.so", L"KxComn.dll"},
        {"/opt/kx/Tarvo.arx", L"Tarvo.arx"},        // plug-ins carry their own name
        {"/lib/libc.so.6", L"libc.so.6"},           // versioned: not ours
        {"lib.so", L"lib.so"},                      // no name inside
        {"/opt/kx/HostUtil.dll", L"HostUtil.dll"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(host::DeliverableFileName(c.file), c.deliverable);
    }
}

TEST(ModuleOfAddress, AModuleFindsItsOwnHandleAndFile)
{
    auto loaded = host::LoadModule(host_test::SamplePluginPath());
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    host_test::LoadedModule module(*loaded);

    // The plug-in's own code asks for its module.
    const auto ownModule = host::FindExportAs<OwnModuleFunction>(module.Get(), "KxSampleOwnModule");
    ASSERT_NE(ownModule, nullptr);
    // The export passes the bare pointer out of its handle, since its C interface returns void*;
    // here it is wrapped in a ModuleHandle again for the comparison.
    EXPECT_EQ(host::ModuleHandle{ownModule()}, module.Get());
    // The address of a function lies in the code of the module that defines it, so it leads to the
    // same handle from outside.
    EXPECT_EQ(host::ModuleOfAddress(reinterpret_cast<const void*>(ownModule)), module.Get());

    // The test program is a module too.
    EXPECT_EQ(host::ThisModule(), host::ProgramModule());
    // This check and the next rely on the program's file name; renaming the test executable breaks
    // both.
    EXPECT_EQ(host::ModuleFileName(host::ProgramModule()).filename(), "host_base_tests");
    EXPECT_EQ(host::FindLoadedModule(L"HOST_BASE_TESTS"), host::ProgramModule());

    // A local variable lies on the stack, which belongs to no module, so the answer is an empty
    // handle, as for null.
    const int onTheStack = 0;
    EXPECT_FALSE(host::ModuleOfAddress(&onTheStack));
    EXPECT_FALSE(host::ModuleOfAddress(nullptr));
    EXPECT_TRUE(host::ModuleFileName({}).empty());
}

// Code of the test program itself.
int ProgramCode()
{
    return 1;
}

// A library kept until exit stays loaded when the module that loaded it is unloaded. The test
// runs in a child process, so that the sample stays unloadable for the other tests.
TEST(KeepLoadedUntilExit, AKeptLibraryOutlivesItsUnload)
{
    // The exit code tells which step failed: 2 loading, 3 finding or keeping, 4 unloading, 5 the
    // module gone afterwards. Keeping must come before unloading, which would otherwise drop the
    // last reference. The final call into the plug-in shows that its code is still mapped. Every
    // path ends in _Exit, which skips exit handlers and static destructors in the child.
    EXPECT_EXIT(
        {
            auto loaded = host::LoadModule(host_test::SamplePluginPath());
            if (!loaded)
                std::_Exit(2);
            const auto ownModule = host::FindExportAs<OwnModuleFunction>(*loaded, "KxSampleOwnModule");
            if (ownModule == nullptr ||
                host::KeepLoadedUntilExit(reinterpret_cast<const void*>(ownModule)) != host::Status::Ok)
                std::_Exit(3);
            if (host::UnloadModule(*loaded) != host::Status::Ok)
                std::_Exit(4);
            std::_Exit(host::FindLoadedModule(L"KxSample.arx") && ownModule() != nullptr ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(KeepLoadedUntilExit, RefusesTheProgramAndAddressesOfNoLibrary)
{
    const int onTheStack = 0;
    // Two kinds of refusal: an address in no module is InvalidInput, while an address in the
    // program itself is valid but Refused.
    EXPECT_EQ(host::KeepLoadedUntilExit(&onTheStack), host::Status::InvalidInput);
    EXPECT_EQ(host::KeepLoadedUntilExit(nullptr), host::Status::InvalidInput);
    EXPECT_EQ(host::KeepLoadedUntilExit(reinterpret_cast<const void*>(&ProgramCode)),
              host::Status::Refused);
}

TEST(UnloadModule, RefusesNoModuleAndTheProgram)
{
    // The same split as for keeping: no module is bad input, the running program is a real module
    // that must not be unloaded.
    EXPECT_EQ(host::UnloadModule({}), host::Status::InvalidInput);
    EXPECT_EQ(host::UnloadModule(host::ProgramModule()), host::Status::Refused);
}
