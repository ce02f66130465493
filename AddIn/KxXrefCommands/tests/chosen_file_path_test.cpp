// File-dialog answers taken as full paths.
#include "AddIn/KxXrefCommands/ui/chosen_file_path.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ChosenFilePath, RelativeAnswersAreTakenFromTheWorkingFolder)
{
    const std::wstring here = host::PathToText(std::filesystem::current_path());
    struct Case {
        const wchar_t* chosen;
        std::wstring full;
    };
    const Case cases[] = {
        {L"plans/arch.dxf", here + L"/plans/arch.dxf"},   // from the working folder
        {L"plans\\arch.dxf", here + L"/plans/arch.dxf"},  // a Windows relative path too
        {L"/plans/arch.dxf", L"/plans/arch.dxf"},
        {L"C:\\plans\\arch.dwg", L"C:\\plans\\arch.dwg"},  // a drive's path as given
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.chosen));
        EXPECT_EQ(kxxref::ChosenFilePath(c.chosen), c.full);
    }
}

}  // namespace
