// CSheetLink's life cycle: starting the engine, opening a book, selecting a sheet, closing,
// saving and quitting, and the last-error number.
#include "sheetlink/sheet_link.h"

#include "sheetlink/book/cell_value.h"
#include "sheetlink/cell_names.h"
#include "sheetlink/cell_text.h"
#include "sheetlink/detail/sheet_link_impl.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"

using sheetlink::book::Workbook;

// The result array is made once and never replaced, which keeps the pointer given out by the list
// reads valid for the object's whole life.
CSheetLink::CSheetLink() : m_result(std::make_unique<std::vector<std::wstring>>()), m_impl(std::make_unique<Impl>())
{
}

// Releases in the reverse order of use: sheet, then book, then the engine that opened it. Guarded
// keeps an exception from leaving the destructor, which would end the process.
CSheetLink::~CSheetLink()
{
    host::Guarded(0, [&] {
        m_impl->worksheet.reset();
        if (m_impl->workbook)
            m_impl->workbook->Close();  // unsaved
        m_impl->workbook.reset();
        FreeData();
        m_impl->application.reset();
        return 0;
    });
}

bool CSheetLink::Init()
{
    return host::Guarded(false, [&] {
        // The old book goes before the engine that opened it. The selected sheet is not reset
        // here; LiveSheet in Impl gives null once that sheet is detached.
        if (m_impl->workbook)
            m_impl->workbook->Close();
        m_impl->workbook.reset();
        m_impl->application.reset();
        // The previous engine is already gone, so a failed start leaves none and a following Open
        // reports 3.
        m_impl->application = sheetlink::book::StartEngine();
        if (!m_impl->application) {
            host::LogLine(L"SheetLink: the workbook engine could not be started");
            SetLastError(2);
            return false;
        }
        // The version decides nothing here; reading it proves the engine answers, as CreateBook
        // relies on.
        (void)host::WtoF(m_impl->application->Version());
        return true;
    });
}

bool CSheetLink::Open(std::wstring_view path)
{
    return host::Guarded(false, [&] {
        if (path.empty()) {
            SetLastError(2);
            return false;
        }
        if (!m_impl->application) {
            SetLastError(3);
            return false;
        }
        // The held book is closed before the new one is tried, so a failed open leaves no book at
        // all. An empty path or a missing engine returns earlier and keeps the held book.
        if (m_impl->workbook)
            m_impl->workbook->Close();
        m_impl->workbook.reset();
        auto book = m_impl->application->OpenBook(path);
        if (!book) {
            host::LogLine(book.error().message);
            SetLastError(4);
            return false;
        }
        m_impl->workbook = std::move(*book);
        return true;
    });
}

bool CSheetLink::OpenSheet(int position)
{
    return host::Guarded(false, [&] {
        // Tested before the book, so a negative position reports 2 even when no book is open. None
        // of the failures here touches the current selection.
        if (position < 0) {
            SetLastError(2);
            return false;
        }
        if (!m_impl->workbook) {
            SetLastError(5);
            return false;
        }
        // Positions count from 0: with three sheets, 2 is the last one accepted and 3 reports
        // error 3.
        if (position >= m_impl->workbook->SheetCount()) {
            SetLastError(3);
            return false;
        }
        // A chart sheet leaves no sheet selected, and the call still succeeds.
        m_impl->worksheet = m_impl->workbook->Sheet(position);
        return true;
    });
}

bool CSheetLink::OpenSheet(std::wstring_view name)
{
    return host::Guarded(false, [&] {
        if (name.empty()) {
            SetLastError(2);
            return false;
        }
        if (!m_impl->workbook) {
            SetLastError(5);
            return false;
        }
        // The search moves the selection itself: on a match the sheet is already selected, and a
        // name found nowhere in a book with sheets leaves none selected, not the earlier one.
        for (int i = 0; i < m_impl->workbook->SheetCount(); ++i) {
            m_impl->worksheet = m_impl->workbook->Sheet(i);
            if (!m_impl->worksheet) {  // a chart sheet has no name to compare
                SetLastError(5);
                return false;
            }
            if (host::EqualCaseless(m_impl->worksheet->Name(), name))
                return true;
            m_impl->worksheet.reset();
        }
        SetLastError(6);
        return false;
    });
}

bool CSheetLink::CloseSheet()
{
    m_impl->worksheet.reset();
    return true;
}

// Leaves the sheet pointer in place, since members that go through LiveSheet treat a detached
// sheet as no selection. Without a book this does nothing and still returns true.
bool CSheetLink::Close()
{
    if (m_impl->workbook)
        m_impl->workbook->Close();
    m_impl->workbook.reset();
    return true;
}

bool CSheetLink::Save()
{
    return host::Guarded(false, [&] {
        // With no book there is nothing to write, which counts as success and stores no error.
        if (!m_impl->workbook)
            return true;
        std::wstring why;
        if (!host::Succeeded(m_impl->workbook->Save(&why))) {
            // The caller learns of a refused save as of a refused open: the book was not written.
            host::LogLine(why);
            SetLastError(4);
            return false;
        }
        return true;
    });
}

// Lets go of sheet, book and engine in that order, dropping unsaved changes. The object itself
// stays usable: Init can start a new engine.
bool CSheetLink::Quit()
{
    m_impl->worksheet.reset();
    Close();
    m_impl->application.reset();
    return true;
}

int CSheetLink::GetLastError() const
{
    return m_lastError;
}

// Members call this on failure only, so a stored number says nothing about a later call that
// succeeded.
void CSheetLink::SetLastError(int error)
{
    m_lastError = error;
}

void CSheetLink::FreeData()
{
    // The array itself stays: callers keep the pointer the list reads hand out.
    m_result->clear();
}

std::wstring CSheetLink::MakeCell(int column)
{
    return sheetlink::MakeCell(column);
}

int CSheetLink::GetColumnIndex(std::wstring letters)
{
    return sheetlink::GetColumnIndex(letters);
}

void CSheetLink::SplitCell(std::wstring reference, std::wstring& letters, int& row)
{
    sheetlink::SplitCell(reference, letters, row);
}

void CSheetLink::MakeNextCell(std::wstring& letters)
{
    sheetlink::MakeNextCell(letters);
}

// A null fields is ignored. Otherwise the fields are appended, so a caller that reuses a vector
// has to empty it first.
void CSheetLink::SplitData(std::wstring text, wchar_t separator, std::vector<std::wstring>* fields)
{
    if (fields != nullptr)
        sheetlink::SplitData(text, separator, *fields);
}

void CSheetLink::ZeroSupress(std::wstring& text)
{
    sheetlink::ZeroSupress(text);
}

// Gives the text of a value, not of what the cell shows: the number 3 becomes 3.000000 and is then
// shortened to 3.0.
std::wstring CSheetLink::ConvertVariantToStr(const sheetlink::book::CellValue& value)
{
    return sheetlink::CellValueText(value);
}
