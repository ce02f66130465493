/*
 * Opens a size workbook through a CSheetLink, first turning an old .xls book into .xlsx with
 * LibreOffice. OpenSizeWorkbook starts the link, asks WorkableBook for a path it can open, then
 * opens that book and its sheet 0. Converted books stay in a temporary folder and are used again
 * until the source is newer. Failures come back as a message for the user, with details of a
 * failed conversion only in the log.
 */
#include "AddIn/KXOStdInfo/size/workbook_session.h"

#include "AddIn/KXOStdInfo/size/sheet_layout.h"
#include "sheetlink/sheet_link.h"

#include "host/base/paths.h"
#include "host/base/process_launcher.h"
#include "host/base/result.h"
#include "host/base/text.h"

#include <cctype>
#include <chrono>
#include <filesystem>

namespace kxostd {

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kConverter[] = L"/usr/bin/soffice";
constexpr std::chrono::milliseconds kConversionLimit{120'000};

// A file URL of the folder: every byte of its UTF-8 form but the unreserved ones and "/" escaped.
std::wstring FileUrl(const fs::path& folder)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::wstring url = L"file://";
    // The unsigned type keeps bytes above 127 positive, as std::isalnum and the table index need.
    // A space, 0x20, becomes "%20", and "é" becomes its two UTF-8 bytes, "%C3%A9".
    for (const unsigned char c : host::ToUtf8(host::PathToText(folder))) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<wchar_t>(c);
        } else {
            url += L'%';
            url += static_cast<wchar_t>(kHex[c >> 4]);
            url += static_cast<wchar_t>(kHex[c & 15]);
        }
    }
    return url;
}

// The comparison ignores case, so "a.xls" and "A.XLS" are both converted, while "a.xlsx" is not.
bool IsLegacyBook(const fs::path& path)
{
    return host::ToUpperAscii(host::PathToText(path.extension())) == L".XLS";
}

// Equal times count as up to date; a book saved after its conversion is converted again.
bool IsUpToDate(const fs::path& converted, const fs::path& book)
{
    std::error_code error;
    return fs::exists(converted, error) &&
           fs::last_write_time(converted, error) >= fs::last_write_time(book, error) && !error;
}

}  // namespace

std::optional<std::wstring> WorkableBook(const std::wstring& bookPath)
{
    const fs::path book = host::NormalizePath(bookPath);
    // Other books are returned exactly as given, without the normalised form used for the
    // conversion.
    if (!IsLegacyBook(book))
        return bookPath;
    const fs::path folder = host::TempFolder() / "size_books";
    fs::path converted = folder / book.filename();
    // This has to match the name LibreOffice gives its output in the folder: the book's own name
    // with the new extension.
    converted.replace_extension(".xlsx");
    if (IsUpToDate(converted, book))
        return host::PathToText(converted);
    std::error_code error;
    fs::create_directories(folder / "profile", error);
    host::ProcessLaunch launch;
    launch.program = host::NormalizePath(kConverter);
    // A profile of its own, so that a LibreOffice the user runs is neither used nor locked.
    launch.arguments = {L"-env:UserInstallation=" + FileUrl(folder / "profile"),
                        L"--headless",
                        L"--convert-to",
                        L"xlsx",
                        L"--outdir",
                        host::PathToText(folder),
                        host::PathToText(book)};
    // A UTF-8 locale: without one LibreOffice cannot use a profile path with non-ASCII letters.
    launch.environment = {L"HOME=" + host::PathToText(folder / "profile"), L"PATH=/usr/bin:/bin",
                          L"LANG=C.UTF-8"};
    // The call waits for the converter, so the limit of two minutes is also the longest the caller
    // is meant to be held up.
    launch.timeLimit = kConversionLimit;
    const host::ProcessOutcome outcome = host::RunProcess(launch);
    // An exit code of 0 is not enough; the converted file must be there as well.
    if (outcome.end != host::ProcessEnd::Exited || outcome.exitCode != 0 ||
        !fs::exists(converted, error)) {
        host::LogLine(L"size workbook " + bookPath + L": the conversion to .xlsx failed (exit " +
                      std::to_wstring(outcome.exitCode) + L") " + outcome.reason);
        return std::nullopt;
    }
    return host::PathToText(converted);
}

std::optional<std::wstring> OpenSizeWorkbook(CSheetLink& link, const std::wstring& bookPath)
{
    // The link is started first, so no time goes into a conversion when it cannot start.
    if (!link.Init())
        return std::wstring(kExcelStartMessage);
    const auto workable = WorkableBook(bookPath);
    // A failed conversion and a failed open give the same message.
    if (!workable || !link.Open(*workable))
        return std::wstring(kWorkbookOpenMessage);
    // The book is already open at this point, so the link is told to quit before the failure is
    // returned.
    if (!link.OpenSheet(0)) {
        (void)link.Quit();
        return std::wstring(kWorkbookOpenMessage);
    }
    return std::nullopt;
}

}  // namespace kxostd
