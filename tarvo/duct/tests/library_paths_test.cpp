// Parts-library paths are formed only from names that stay inside the standard-parts folder.
#include "tarvo/duct/library/library_paths.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using tarvo::duct::LibraryFilePath;

// Checks that LibraryFilePath joins a base, a route folder, name levels and an ending, and gives
// nullopt when a level or the route folder could lead elsewhere. The last checks call the
// component and route folder tests directly, where an empty text passes although an empty name is
// refused in a whole path.
TEST(LibraryPaths, NamesAreJoinedBelowThePartsAndRouteFolders)
{
    // The base's closing separator and the route folder's leading one both stay, hence the doubled
    // backslash.
    EXPECT_EQ(LibraryFilePath(L"C:\\kx\\Parts\\", L"\\経路\\ダクト",
                              {L"角ダクト", L"一般", L"一般"}, L".csv"),
              L"C:\\kx\\Parts\\\\経路\\ダクト\\角ダクト\\一般\\一般.csv");
    EXPECT_EQ(LibraryFilePath(L"P", L"", {L"a", L"b-フレキ"}, L".pro"), L"P\\a\\b-フレキ.pro");
    EXPECT_EQ(LibraryFilePath(L"P", L"\\経路\\ダクト", {L"x..y"}, L".tpy"), std::nullopt)
        << "any .. is refused";
}

TEST(LibraryPaths, ANameThatWouldLeaveTheFolderIsRefused)
{
    struct Case {
        const char* name;
        const wchar_t* routeFolder;
        const wchar_t* component;
    };
    const Case cases[] = {
        {"going up", L"\\経路\\ダクト", L"..\\x"},
        {"going up alone", L"\\経路\\ダクト", L".."},
        {"a drive", L"\\経路\\ダクト", L"C:\\x"},
        {"a drive without a separator", L"\\経路\\ダクト", L"C:x"},
        {"a rooted name", L"\\経路\\ダクト", L"\\x"},
        {"a forward slash", L"\\経路\\ダクト", L"a/b"},
        {"an empty name", L"\\経路\\ダクト", L""},
        {"a route folder going up", L"\\経路\\..\\..\\Windows", L"x"},
        {"a route folder with a drive", L"C:\\経路", L"x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first level is good in each row, so one bad level or route folder is enough to
        // refuse the whole path.
        EXPECT_EQ(
            LibraryFilePath(L"C:\\kx\\Parts", c.routeFolder, {L"角ダクト", c.component}, L".csv"),
            std::nullopt);
    }
    EXPECT_TRUE(tarvo::duct::IsSafePathComponent(L"")) << "an empty level passes the check";
    EXPECT_TRUE(tarvo::duct::IsSafeRouteFolder(L"\\経路\\バスダクト"));
    EXPECT_TRUE(tarvo::duct::IsSafeRouteFolder(L""));
}

}  // namespace
