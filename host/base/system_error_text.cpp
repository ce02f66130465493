// One row per error number the host reports.
#include "host/base/system_error_text.h"

#include "host/base/paths.h"

#include <algorithm>
#include <iterator>

namespace host {

namespace {

struct SystemErrorRow {
    int error;
    const wchar_t* text;
};
// The lookup takes the first row that matches, so each number should have one row. A number added
// here needs no other change in this file.
constexpr SystemErrorRow kSystemErrorTexts[] = {
    {syserr::kFileNotFound, L"The system cannot find the file specified."},
    {syserr::kPathNotFound, L"The system cannot find the path specified."},
    {syserr::kAccessDenied, L"Access is denied."},
    {syserr::kGeneralFailure, L"A device attached to the system is not functioning."},
    {syserr::kFileExists, L"The file exists."},
    {syserr::kAlreadyExists, L"Cannot create a file when that file already exists."},
};

}  // namespace

std::wstring SystemErrorText(int error)
{
    // A linear search is enough for a table this short, and it leaves the rows free of any sorting
    // rule.
    const auto row = std::find_if(std::begin(kSystemErrorTexts), std::end(kSystemErrorTexts),
                                  [&](const SystemErrorRow& r) { return r.error == error; });
    if (row != std::end(kSystemErrorTexts))
        return row->text;
    // The number is written in decimal with its sign, so an unlisted -7 reads "Unknown error -7."
    return L"Unknown error " + std::to_wstring(error) + L".";
}

}  // namespace host
