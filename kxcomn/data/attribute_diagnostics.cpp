// CAttributeData: the diagnostic dumps of attribute tables.
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text_file.h"

namespace {

// The dump goes to the host's temporary folder, which exists on every machine.
constexpr const wchar_t* kDumpFileName = L"Test.txt";

std::wstring ItemLine(const kxcomn::AttributeItem& item)
{
    const int number = kxcomn::kItemNumber < static_cast<int>(item.size())
                           ? host::WtoI(item[kxcomn::kItemNumber])
                           : 0;
    std::wstring line = host::Format(L"No.%3d ", number);
    for (const auto& field : item)
        line += field;
    line += L'\n';
    return line;
}

std::wstring PartLines(const kxcomn::AttributePart& items)
{
    std::wstring lines;
    for (const auto& item : items)
        lines += ItemLine(item);
    lines += L'\n';
    return lines;
}

// Appends text (line feeds written as CR LF) to the dump file in the ANSI code page.
void AppendToDump(const std::wstring& text)
{
    host::TextFile file;
    const auto path = host::TempFolder() / host::ToPath(kDumpFileName);
    if (file.Open(path, L"a", host::TextFile::kAnsi) != host::Status::Ok)
        return;
    file.Write(text);
    file.Close();
}

}  // namespace

void CAttributeData::TestCPtrArrayDisp(const kxcomn::AttributeTable& table) noexcept
{
    host::Guarded(0, [&] {
        std::wstring text;
        for (const auto& part : table)
            text += PartLines(part);
        AppendToDump(text);
        return 0;
    });
}

void CAttributeData::TestCPtrArrayDisp2(const kxcomn::AttributePart& items) noexcept
{
    host::Guarded(0, [&] {
        AppendToDump(PartLines(items));
        return 0;
    });
}
