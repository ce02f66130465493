// CreateBook: a new book of one sheet from separated rows, written in one go beside the object's
// own book, which it leaves alone.
#include "sheetlink/sheet_link.h"

#include "sheetlink/book/new_book.h"
#include "sheetlink/cell_names.h"
#include "sheetlink/detail/sheet_link_impl.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"

namespace {

// Fields of a row name columns A to Z only.
constexpr std::size_t kMostFields = 26;

}  // namespace

bool CSheetLink::CreateBook(std::wstring_view path, std::wstring_view sheet,
                            const std::vector<std::wstring>* rows, wchar_t separator)
{
    return host::Guarded(false, [&] {
        // The book is made in an engine of its own, which lives for this call only.
        const auto privateEngine = sheetlink::book::StartEngine();
        if (!privateEngine || !m_impl->application || rows == nullptr || path.empty()) {
            SetLastError(21);
            return false;
        }
        (void)host::WtoF(m_impl->application->Version());
        const std::wstring sheetName(sheet);
        if (!sheetlink::book::IsAcceptedSheetName(sheetName)) {
            host::LogLine(L"CreateBook: sheet name \"" + sheetName + L"\" refused");
            SetLastError(20);
            return false;
        }
        std::vector<std::vector<std::wstring>> cells;
        cells.reserve(rows->size());
        for (const auto& row : *rows) {
            std::vector<std::wstring> fields;
            SplitData(row, separator, &fields);
            if (fields.size() > kMostFields) {
                host::LogLine(L"CreateBook: row " + std::to_wstring(cells.size() + 1) + L" has " +
                              std::to_wstring(fields.size()) + L" fields, more than columns A to Z");
                SetLastError(21);
                return false;
            }
            cells.push_back(std::move(fields));
        }
        std::wstring why;
        const host::Status written =
            sheetlink::book::WriteNewBook(host::NormalizePath(path), sheetName, cells, &why);
        if (written == host::Status::InvalidInput) {
            SetLastError(20);
            return false;
        }
        if (!host::Succeeded(written)) {
            host::LogLine(L"CreateBook: " + why);
            SetLastError(21);
            return false;
        }
        return true;
    });
}
