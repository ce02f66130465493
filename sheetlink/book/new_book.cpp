// libxlsxwriter writes to a file name only: the book is written to a private file in the
// temporary folder and its bytes then put in place atomically.
#include "sheetlink/book/new_book.h"

#include "sheetlink/book/entered_value.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <xlsxwriter.h>

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace sheetlink::book {

namespace {

// A new empty file of our own in the temporary folder, removed when this goes.
class PrivateFile {
public:
    PrivateFile()
    {
        std::error_code ec;
        const auto folder = host::TempFolder();
        std::filesystem::create_directories(folder, ec);
        std::string pattern = (folder / "sheetlink-XXXXXX.xlsx").string();
        const int fd = mkstemps(pattern.data(), 5);
        if (fd >= 0) {
            close(fd);
            m_path = pattern;
        }
    }
    ~PrivateFile()
    {
        if (!m_path.empty()) {
            std::error_code ec;
            std::filesystem::remove(m_path, ec);
        }
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace

bool IsAcceptedSheetName(std::wstring_view name)
{
    if (name.empty() || name.size() > 31)
        return false;
    if (name.find_first_of(L":\\/?*[]") != std::wstring_view::npos)
        return false;
    return name.front() != L'\'' && name.back() != L'\'';
}

host::Status WriteNewBook(const std::filesystem::path& target, const std::wstring& sheetName,
                          const std::vector<std::vector<std::wstring>>& rows, std::wstring* why)
{
    auto fail = [&](std::wstring reason) {
        if (why)
            *why = host::PathToText(target) + L": " + std::move(reason);
        return host::Status::WriteFailed;
    };
    if (!IsAcceptedSheetName(sheetName)) {
        if (why)
            *why = L"sheet name \"" + sheetName + L"\" refused";
        return host::Status::InvalidInput;
    }
    PrivateFile scratch;
    if (scratch.Path().empty())
        return fail(L"no temporary file");
    lxw_workbook* book = workbook_new(scratch.Path().c_str());
    if (book == nullptr)
        return fail(L"cannot start the book");
    lxw_worksheet* sheet = workbook_add_worksheet(book, host::ToUtf8(sheetName).c_str());
    if (sheet == nullptr) {
        workbook_close(book);
        return fail(L"sheet name \"" + sheetName + L"\" refused");
    }
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const std::wstring& field = rows[row][column];
            if (field.empty())
                continue;  // an empty text leaves the cell empty, as putting one does
            // A field that reads as a number becomes one, as when it is put into a cell's value.
            const CellValue value = EnteredValue(field);
            const auto r = static_cast<lxw_row_t>(row);
            const auto c = static_cast<lxw_col_t>(column);
            const lxw_error error =
                value.kind == ValueKind::Number
                    ? worksheet_write_number(sheet, r, c, value.number, nullptr)
                    : worksheet_write_string(sheet, r, c, host::ToUtf8(field).c_str(), nullptr);
            if (error != LXW_NO_ERROR) {
                workbook_close(book);
                return fail(host::FromUtf8(lxw_strerror(error)));
            }
        }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return fail(host::FromUtf8(lxw_strerror(closed)));
    auto bytes = host::ReadFileBytes(scratch.Path());
    if (!bytes)
        return fail(bytes.error().message);
    const host::Status written = host::ReplaceFileAtomically(target, std::string_view(*bytes));
    if (!host::Succeeded(written))
        return fail(L"cannot be written (error " + std::to_wstring(host::LastSystemError()) + L")");
    return host::Status::Ok;
}

}  // namespace sheetlink::book
