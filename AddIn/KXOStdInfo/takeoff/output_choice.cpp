/*
 * Keeps a take-off output choice between uses as three lines of text, and reads the class list
 * with the same line splitter. The path builders give an empty path for an unknown folder, and the
 * reader and the writer both treat an empty path as failure, so their results can be chained
 * without testing the folder.
 */
#include "AddIn/KXOStdInfo/takeoff/output_choice.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"

namespace kxostd {

namespace {

std::wstring Below(const std::wstring& folder, const wchar_t* name)
{
    if (folder.empty())
        return {};
    return folder.back() == L'\\' ? folder + name : folder + L"\\" + name;
}

// The file's lines without CR and LF; a last line ended by LF gives no extra empty line.
std::optional<host::StringList> ReadLines(const std::wstring& path)
{
    if (path.empty())
        return std::nullopt;
    auto text = host::ReadTextFile(path);
    if (!text)
        return std::nullopt;
    host::StringList lines;
    std::wstring line;
    for (wchar_t c : text->text) {
        if (c == L'\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != L'\r') {
            line += c;
        }
    }
    // Text after the last LF still counts, so "A\nB" gives two lines and "A\n" one. A readable
    // empty file gives an empty list, not nullopt.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

}  // namespace

std::wstring OutputClassFile(const std::wstring& stdFolder)
{
    return Below(stdFolder, L"出力区分.txt");
}

std::wstring LastValuesFile(const std::wstring& stdFolder)
{
    return Below(stdFolder, L"ファイル出力前回値.dat");
}

host::StringList ReadOutputClasses(const std::wstring& path)
{
    return ReadLines(path).value_or(host::StringList{});
}

std::optional<OutputChoice> LoadLastValues(const std::wstring& path)
{
    const auto lines = ReadLines(path);
    if (!lines)
        return std::nullopt;
    OutputChoice choice;
    if (lines->size() > 0)
        choice.kind = host::WtoI((*lines)[0]);
    if (lines->size() > 1)
        choice.separator = host::WtoI((*lines)[1]);
    if (lines->size() > 2)
        choice.outputClass = (*lines)[2];
    return choice;
}

bool SaveLastValues(const std::wstring& path, const OutputChoice& choice)
{
    if (path.empty())
        return false;
    // The line order must match LoadLastValues: kind 0, tab and class A材 become "0\n2\nA材\n".
    const std::wstring text =
        host::Format(L"%d\n%d\n", choice.kind, choice.separator) + choice.outputClass + L"\n";
    return static_cast<bool>(host::WriteTextFile(path, text, host::TextEncoding::Cp932));
}

}  // namespace kxostd
