// Opening a workbook by its content (a zip package or a legacy compound file) and saving it.
#include "sheetlink/book/workbook.h"

#include "sheetlink/book/styles.h"
#include "sheetlink/book/worksheet.h"

#include "host/base/atomic_file.h"
#include "host/base/paths.h"

namespace sheetlink::book {

namespace {

// The signature of a compound file, which legacy .xls books are.
constexpr std::string_view kCompoundFileMagic{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};

}  // namespace

Workbook::Workbook(std::filesystem::path file, BookData data)
    : m_file(std::move(file)), m_data(std::move(data))
{
}

// Callers may still hold shared pointers to sheets, so these are detached before the book goes.
Workbook::~Workbook()
{
    Close();
}

host::Result<std::unique_ptr<Workbook>> Workbook::Open(const std::filesystem::path& file)
{
    const std::wstring shownName = host::PathToText(file);
    auto bytes = host::ReadFileBytes(file);
    if (!bytes)
        return bytes.error();
    // The content decides, not the file extension. A file shorter than the signature compares
    // unequal and goes to the .xlsx reader.
    host::Result<BookData> data = bytes->compare(0, kCompoundFileMagic.size(), kCompoundFileMagic) == 0
                                      ? ReadXls(file, shownName)
                                      : ReadXlsx(*bytes, shownName);
    if (!data)
        return data.error();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<Workbook>(new Workbook(file, std::move(*data)));
}

std::shared_ptr<Worksheet> Workbook::Sheet(int index) const
{
    if (index < 0 || index >= SheetCount())
        return nullptr;
    return m_data.sheets[static_cast<std::size_t>(index)].sheet;
}

host::Status Workbook::Save(std::wstring* why)
{
    if (m_data.readOnly) {
        if (why)
            *why = host::PathToText(m_file) + L": a legacy .xls book is read only";
        return host::Status::Unsupported;
    }
    // The whole package is built in memory before the file is touched, so a failure here leaves
    // nothing half written.
    auto bytes = WriteXlsx(m_data);
    if (!bytes) {
        if (why)
            *why = host::PathToText(m_file) + L": " + bytes.error().message;
        return host::Status::WriteFailed;
    }
    host::AtomicFile out;
    // Each step runs only if the one before succeeded, and Commit comes last, so a failed write is
    // never committed.
    host::Status status = out.Begin(m_file);
    if (host::Succeeded(status))
        status = out.Write(std::string_view(*bytes));
    if (host::Succeeded(status))
        status = out.Commit();
    if (!host::Succeeded(status) && why)
        *why = out.LastMessage();
    return status;
}

void Workbook::Close()
{
    // Entries of chart sheets hold no worksheet. The sheets stay in the list, so calling this
    // twice does no harm.
    for (auto& entry : m_data.sheets)
        if (entry.sheet)
            entry.sheet->Detach();
}

}  // namespace sheetlink::book
