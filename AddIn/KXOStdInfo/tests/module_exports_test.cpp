// The module's dynamic symbols: the frame's exports and the list class CListCtrl2, whose members
// other modules reach by their names.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

// nm's demangled listing of the module's defined dynamic symbols.
std::string DemangledSymbols()
{
    const std::string command =
        std::string("nm -D --defined-only -C '") + KX_KXOSTDINFO_MODULE_PATH + "'";
    std::string listing;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return listing;
    std::array<char, 512> line{};
    while (fgets(line.data(), static_cast<int>(line.size()), pipe) != nullptr)
        listing += line.data();
    pclose(pipe);
    return listing;
}

TEST(ModuleExports, TheListClassIsExportedWithItsMembersByName)
{
    const std::string symbols = DemangledSymbols();
    for (const char* name :
         {"HostModuleEntry", "KxAddIn_$$6525dim", "KxStandInListing", "CListCtrl2::CListCtrl2()",
          "CListCtrl2::~CListCtrl2()", "CListCtrl2::OnPaint(host::Message const&)",
          "CListCtrl2::DrawItem(host::DrawItemRecord const&)", "CListCtrl2::isA() const",
          "CListCtrl2::MakeShortString(host::Canvas&", "vtable for CListCtrl2",
          "typeinfo for CListCtrl2"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(symbols.find(name), std::string::npos) << symbols;
    }
}

}  // namespace
