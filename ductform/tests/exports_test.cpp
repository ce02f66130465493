// The built library as other modules see it: every documented export binds by name, and no name
// of the plane-geometry kernel is exported (the common library stays the only module that
// exports the Esg_ names).
#include "host/base/modules.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace {

// Loads the built library for each test, looks its functions up by name, and separately reads its
// dynamic symbol table with nm. The two routes complement each other: a look-up tells whether a
// given name is there, while the table also shows names nobody listed. The fixture opens the
// library before each test and closes it afterwards, so a function pointer obtained in a test must
// not outlive it. The exact set of exported functions is held in exports.txt; this array serves
// the look-up test.
constexpr const char* kExports[] = {
    // items and groups
    "KXAllocEntity", "KXFreeEntity", "KXGrpAppendEntity", "KXFreeGroup", "KXFreeGroupAll",
    "KXSetLineType", "KXSetLineWidth", "KXSetMean", "KXSetProject", "SetRVMFlag",
    // fitting generators
    "D001", "LJD110", "LJD111", "LJD113", "LJD116", "LJD117", "LJD118", "LJD119", "LJD11A",
    "LJD11B", "LMDP001", "LMDP001S", "LMDP001SS", "LMDP011", "LMDP011S",
    "LJD112", "LJD11E", "LJD113D", "LJD11C", "LJD11T",
    // connection-point queries
    "DuctUtil_GetDuctPartsCPPos", "DuctUtil_Get_DLineConnectPointLength",
    // curve flattening
    "KXA2L", "KXE2L",
    // plane geometry
    "angle2P", "angleArc", "distance2P", "normalizeAng", "checkAngonArc", "checkPntonArc",
    "extractPntfromEllipse", "centerArc", "kxGetInterI2I", "kxGetInterI2IX", "kxGetInterI2CX",
    "kxGetInterI2AX", "kxGetInterI2E", "kxGetInterC2CX", "kxGetInterC2AX", "kxGetInterA2AX",
    "kxGetInterC2E", "kxGetInterA2E"};

// Looked up one at a time in NoKernelNameIsExported. An exported kernel name left out here is
// still caught there by the search for the prefix.
constexpr const char* kKernelNames[] = {
    "Esg_line_length", "Esg_line_vectle",    "Esg_get_angle",       "Esg_check_onPnt",
    "Esg_judge_pside", "Esg_project_p2l",    "Esg_parallel_line",   "Esg_rotate",
    "Esg_mirror",      "Esg_inter_l2l",      "Esg_inter_i2i",       "Esg_inter_l2c",
    "Esg_inter_i2c",   "Esg_inter_l2a",      "Esg_inter_i2a",       "Esg_inter_c2c",
    "Esg_fillet_l2l",  "Esg_tangentArc_l2l", "Esg_tangentLine_c2c", "Esg_side_p2l",
    "Esg_norm_angle",  "Esg_check_onSeg",    "Esg_cross_c2c",       "Esg_cross_l2a",
    "Esg_cross_i2a",   "Esg_cross_i2c",      "Esg_cross_i2i",       "Esg_cross_l2i",
    "Esg_circle_2p",   "Esg_circle_p2l",     "Esg_tangentLine_p2c", "Esg_check_parallel",
    "Esg_sweep_angle", "Esg_check_inRange",  "Esg_check_ccwMinor",  "Esg_chamfer_l2l",
    "Esg_chamfer_i2i", "Esg_chamfer_l2a",    "Esg_chamfer_i2a",     "Esg_fillet_l2a",
    "Esg_fillet_i2a"};

class DuctFormModule : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto loaded = host::LoadModule(KX_TEST_DUCTFORM_FILE);
        ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
        m_module = *loaded;
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an assertion in SetUp has failed, and then no handle
        // was assigned to unload.
        if (m_module)
            host::UnloadModule(m_module);
    }
    host::ModuleHandle m_module;
};

// The names the library file exports, as the dynamic symbol table lists its defined functions.
std::set<std::string> DefinedFunctions(const std::string& file)
{
    std::set<std::string> names;
    const std::string command = "nm -D --defined-only '" + file + "'";
    // With pclose as the deleter, each return path closes the pipe. If nm itself cannot run, popen
    // still gives a pipe, only without output, so an empty set can mean that nothing was read.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return names;
    std::array<char, 512> line{};
    while (fgets(line.data(), line.size(), pipe.get()) != nullptr) {
        // "<address> <type> <name>"
        std::string text(line.data());
        // For "0000000000001139 T KXA2L" the first space is at 16 and the last at 18: the type is
        // the character at 17 and the name starts at 19. The line end that fgets keeps is cut off
        // below.
        const auto last = text.find_last_of(' ');
        const auto typeAt = text.find(' ');
        if (last == std::string::npos || typeAt == std::string::npos)
            continue;
        const char type = text[typeAt + 1];
        std::string name = text.substr(last + 1);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r'))
            name.pop_back();
        // The standard library's templates are declared with default visibility, and some
        // compilers export the instances a module makes of them: they are not the module's own.
        static constexpr std::string_view kLibraryPrefixes[] = {"_ZSt", "_ZNSt", "_ZNKSt",
                                                                "_ZN9__gnu_cxx", "_ZNK9__gnu_cxx"};
        const bool library = std::any_of(
            std::begin(kLibraryPrefixes), std::end(kLibraryPrefixes),
            [&](std::string_view prefix) { return name.starts_with(prefix); });
        // T marks a global function in the text section and W a weak symbol; data symbols carry
        // other letters and stay out of the set.
        if ((type == 'T' || type == 'W') && !library)
            names.insert(name);
    }
    return names;
}

TEST_F(DuctFormModule, EveryDocumentedExportBindsByName)
{
    EXPECT_EQ(host::DeliverableFileName(KX_TEST_DUCTFORM_FILE), L"DuctForm.dll");
    for (const char* name : kExports) {
        SCOPED_TRACE(name);
        auto found = host::LookUpExport(m_module, name);
        EXPECT_TRUE(found);
    }
    using Project = int (*)(int);
    auto setProject = host::FindExportAs<Project>(m_module, "KXSetProject");
    // A call through a null pointer would end the whole run, so the test stops here first. The two
    // calls then show that the name leads to the working function and not just to some address.
    ASSERT_NE(setProject, nullptr);
    EXPECT_EQ(setProject(2), 10);
    EXPECT_EQ(setProject(0), 1);
}

TEST_F(DuctFormModule, NoKernelNameIsExported)
{
    for (const char* name : kKernelNames) {
        SCOPED_TRACE(name);
        EXPECT_EQ(host::FindExport(m_module, name), nullptr);
    }
    const std::set<std::string> defined = DefinedFunctions(KX_TEST_DUCTFORM_FILE);
    // With an empty set the loop below would pass without having checked a single name.
    ASSERT_FALSE(defined.empty());
    // Searching backwards from position 0 can match only at the start of the name, so the result
    // is 0 exactly when the name begins with the prefix.
    for (const std::string& name : defined)
        EXPECT_NE(name.rfind("Esg_", 0), 0u) << name << " is exported";
}

TEST_F(DuctFormModule, ExportsExactlyTheDocumentedFunctions)
{
    std::set<std::string> expected;
    std::ifstream list(std::string(KX_TEST_DATA_DIR) + "/exports.txt");
    ASSERT_TRUE(list) << "exports.txt";
    for (std::string name; std::getline(list, name);) {
        if (!name.empty() && name[0] != '#')
            expected.insert(name);
    }
    // Set equality fails in both directions, for a listed function that is not exported and for an
    // exported one that is not listed. Adding or removing an export therefore means editing
    // exports.txt too.
    EXPECT_EQ(DefinedFunctions(KX_TEST_DUCTFORM_FILE), expected);
}

}  // namespace
