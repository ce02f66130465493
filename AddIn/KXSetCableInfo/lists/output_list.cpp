/*
 * Writes a copy of the source list with the cable lengths filled in. WriteOutputList checks the
 * folder and the name, reads the source and saves the result; OutputLines pairs the source's data
 * lines with the project's rows in order and leaves the other lines as they are; WithLength
 * changes one line. The pairing rests on position alone, so the start row and the comment rule
 * must agree with those the rows were read with.
 */
#include "AddIn/KXSetCableInfo/lists/output_list.h"

#include "AddIn/KXSetCableInfo/app/cable_settings.h"
#include "AddIn/KXSetCableInfo/app/cable_texts.h"
#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace cableinfo {

namespace {

bool IsDataLine(const std::wstring& line, int lineNumber, int startRow)
{
    // A line that is empty or holds only spaces takes no row. Line numbers count from 1, as the
    // start row does.
    const std::size_t end = line.find_last_not_of(L' ');
    return end != std::wstring::npos && lineNumber >= startRow && !IsCommentText(line);
}

std::wstring WithLength(const std::wstring& line, double lengthM, int distColumn)
{
    // One decimal place is the form IsOneDecimalNumber accepts, so a length written at the end of
    // a line is recognised when the list is read again.
    const std::wstring length = host::Format(L"%.1lf", lengthM);
    host::StringList fields = host::Split(line, L",");
    // With column 3 and a length of 12.34, "C1,A,B" becomes "C1,A,12.3". A line with too few
    // fields falls through to the rules for the end of the line.
    if (distColumn >= 1 && static_cast<int>(fields.size()) >= distColumn) {
        fields[distColumn - 1] = length;
        return host::Join(fields, L",");
    }
    if (line.find(L',') == std::wstring::npos)
        return line;
    // The empty last field is kept and the length follows it: "C1,A," becomes "C1,A,,12.3".
    if (line.back() == L',')
        return line + L"," + length;
    std::wstring kept = line;
    // An earlier length is replaced and not added to: "C1,A,9.5" is cut to "C1,A" and ends as
    // "C1,A,12.3".
    if (IsOneDecimalNumber(fields.back()))
        kept.erase(kept.rfind(L','));
    return kept + L"," + length;
}

// The source's lines without their line ends ("\r\n" or "\n").
std::vector<std::wstring> LinesOf(const std::wstring& text)
{
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Empty lines in the middle are kept, so an index plus 1 is the line's number in the file. A
    // final line end adds no extra empty line.
    while (start < text.size()) {
        std::size_t end = text.find(L'\n', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring line = text.substr(start, end - start);
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::wstring> OutputLines(const std::vector<std::wstring>& source,
                                      const std::vector<CableRow>& rows, int startRow,
                                      int distColumn)
{
    std::vector<std::wstring> out;
    out.reserve(source.size());
    std::size_t row = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::wstring& line = source[i];
        if (!IsDataLine(line, static_cast<int>(i) + 1, startRow) || row >= rows.size()) {
            out.push_back(line);
            continue;
        }
        const CableRow& cable = rows[row++];
        // The row is used up even when it has no length, which keeps the following lines paired.
        out.push_back(cable.hasLength ? WithLength(line, cable.length, distColumn) : line);
    }
    return out;
}

int WriteOutputList(const std::wstring& rootFolder, const std::wstring& outputName,
                    const CableProject& project)
{
    const std::wstring folder = rootFolder + project.plant + L"\\" + project.facility + L"\\";
    // The names are tested as well because with an empty one the joined path could still name an
    // existing folder.
    if (!host::PathExists(folder) || project.plant.empty() || project.facility.empty()) {
        ShowCableMessage(text::kNoProjectFolder);
        return static_cast<int>(text::kNoProjectFolder);
    }
    if (!IsPlainFileName(outputName)) {
        ShowCableMessage(text::kOutputFailed);
        return static_cast<int>(text::kOutputFailed);
    }
    const auto source = host::ReadTextFile(project.listPath);
    if (!source) {
        ShowCableMessage(text::kSourceUnreadable);
        return static_cast<int>(text::kSourceUnreadable);
    }
    // A missing definition gives -1 and does not stop the output; lengths then go to the end of
    // the lines.
    const int dist = ReadDistColumn(rootFolder, project);
    std::wstring written;
    for (const std::wstring& line :
         OutputLines(LinesOf(source->text), project.rows, project.startRow, dist))
        written += line + L"\n";
    // The whole source is in memory before the output is replaced, so the output may be the
    // list it was loaded from; the old file stays whole when the replace fails.
    if (host::WriteTextFile(folder + outputName, written, source->encoding) != host::Status::Ok) {
        ShowCableMessage(text::kOutputFailed);
        return static_cast<int>(text::kOutputFailed);
    }
    ShowCableMessage(text::kOutputWritten, true);
    return 0;
}

}  // namespace cableinfo
