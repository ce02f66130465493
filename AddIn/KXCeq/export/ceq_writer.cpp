/*
 * Turns the export list into the text of the CEQ file and writes it in one go. A first pass counts
 * the records for the header; a second appends one entry per duct or pipe to a single string
 * through EntryWriter. Entries are read by line position, so every branch has to yield its full
 * number of lines. Writing an entry can clear end points in the list's own records.
 */
#include "AddIn/KXCeq/export/ceq_writer.h"

#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/export/export_tables.h"
#include "AddIn/KXCeq/export/part_directions.h"

#include "host/base/encoding.h"
#include "host/base/format.h"

namespace kxceq {
namespace {

bool IsStraightDuct(const ExportElementRecord& r)
{
    return (r.kindCode == L"3" || r.kindCode == L"13") && r.subCode2 == L"1";
}

bool IsStraightPipe(const ExportElementRecord& r)
{
    return r.kindCode.starts_with(L"A");
}

// The file's name without its folder and its extension; empty without a ".".
std::wstring FileTitle(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind(L'.');
    return dot == std::wstring::npos ? std::wstring() : name.substr(0, dot);
}

class EntryWriter {
public:
    explicit EntryWriter(std::wstring& out) : m_out(out) {}

    void Line(const std::wstring& text) { m_out += text + L"\n"; }

    // Lines ending in "\n" as they are, then "0" lines up to `total` in all.
    void Padded(const std::wstring& lines, int count, int total)
    {
        // count is the caller's number of lines and is not checked: 3 of 18 adds 15 zeros, while a
        // count above total cuts nothing and would shift the lines that follow.
        m_out += lines;
        for (int i = count; i < total; ++i)
            Line(L"0");
    }

    // The base point, then the end lines; ends a box or chamber does not write are cleared.
    void PositionLines(ExportElementRecord& r)
    {
        Line(IsStraightDuct(r) || (r.kind == kPipeElement && IsStraightPipe(r)) ? r.midpointText
                                                                                : r.basePointText);
        auto& ports = r.ports;
        const bool duct = r.kind == kDuctElement;
        if (duct && r.kindCode == L"7" && (r.subCode2 == L"2" || r.subCode2 == L"3")) {
            for (int i = 0; i < 4; ++i)
                Line(L"0");
            // JointLine and the duct's last size line test pointText, so the cleared ends come out
            // there as -1 and 0. Both therefore have to run after PositionLines.
            for (auto& port : ports)
                port.pointText.clear();
        } else if (duct && r.kindCode == L"6" && (r.subCode2 == L"2" || r.subCode2 == L"3")) {
            EndLine(ports[0]);
            EndLine(ports[2]);
            Line(L"0");
            Line(L"0");
            ports[2].pointText.clear();
            ports[3].pointText.clear();
        } else {
            for (const auto& port : ports)
                EndLine(port);
        }
    }

    void JointLine(const ExportElementRecord& r)
    {
        std::wstring line;
        for (const auto& port : r.ports) {
            if (!line.empty())
                line += L",";
            // An end without a point gives -1 whatever its port number: ports 2 and 1 followed by
            // two empty ends become "2,1,-1,-1".
            line += port.pointText.empty() ? L"-1" : std::to_wstring(port.connectedPortNumber);
        }
        Line(line);
    }

private:
    // A point text with a "P" or "D" goes out as it is, any other gets ",0" added; an end without
    // a point still takes up its line.
    void EndLine(const ExportPort& port)
    {
        if (port.pointText.empty())
            Line(L"0");
        else if (port.pointText.find_first_of(L"PD") == std::wstring::npos)
            Line(port.pointText + L",0");
        else
            Line(port.pointText);
    }

    std::wstring& m_out;
};

void PipeEntry(EntryWriter& out, ExportElementRecord& r, const std::wstring& useText)
{
    out.Line(r.kindCode);
    out.Line(r.subCode1);
    out.Line(r.subCode2);
    out.Line(L"0");
    out.Line(r.restOfRow);
    std::wstring sizes;
    int count = 0;
    for (const auto& port : r.ports) {
        // Empty ends are skipped, so the sizes close up: with only ends 0 and 2 set, two size
        // lines are followed by 14 zeros.
        if (port.pointText.empty())
            continue;
        sizes += (IsStraightPipe(r) ? r.sizeParameterText : port.partnerText) + L"\n";
        ++count;
    }
    out.Padded(sizes, count, 16);
    out.Line(r.mainDirection.empty() ? L"0" : r.mainDirection);
    out.Line(r.mainDirection.empty() ? L"0" : r.subDirection);
    out.PositionLines(r);
    out.JointLine(r);
    out.Line(L"0");
    out.Line(useText);
    out.Line(L"0");
    out.Line(L"0");
}

void DuctEntry(EntryWriter& out, ExportElementRecord& r, const std::wstring& useText)
{
    out.Line(r.kindCode);
    out.Line(r.subCode2);
    if (IsStraightDuct(r))
        out.Padded(r.sizeLines, r.sizeLineCount, 18);
    else
        out.Padded(r.parameterLines, r.parameterLineCount, 18);
    out.Line(L"");
    out.Line(L"0");
    out.PositionLines(r);
    // Without a main direction both lines come from the rotation, the second a quarter turn on: 30
    // gives the texts for 30 and 120.
    out.Line(r.mainDirection.empty() ? DirectionText(r.rotation) : r.mainDirection);
    out.Line(r.mainDirection.empty() ? DirectionText(r.rotation + 90.0) : r.subDirection);
    out.Line(useText);
    out.Line(L"0");
    out.JointLine(r);
    std::wstring sizes;
    // Starts at 1, as the first end has no value here: with s503 "5" and only end 1 set, the line
    // is "5,0,0".
    for (std::size_t end = 1; end < 4; ++end)
        sizes += (end > 1 ? L"," : L"") + (r.ports[end].pointText.empty() ? L"0" : r.s503);
    out.Line(sizes);
}

}  // namespace

std::wstring EntryId(const ExportElementRecord& record, const std::wstring& stamp)
{
    return record.elementId + L"GP" + stamp;
}

int CeqExport_WriteCeqFile(ExchangeState& state, const std::wstring& path)
{
    long ducts = 0, pipes = 0;
    for (const ExportElementRecord* r = state.exportList.Head(); r != nullptr; r = r->next) {
        ducts += r->kind == kDuctElement ? 1 : 0;
        pipes += r->kind == kPipeElement ? 1 : 0;
    }
    std::wstring text =
        host::Format(L"1,100,2.0,004,D%ldP%ld,%s,NORDANE\n", ducts, pipes, FileTitle(path));
    EntryWriter out(text);
    long written = 0;
    int result = 0;
    for (ExportElementRecord* r = state.exportList.Head(); r != nullptr; r = r->next) {
        if (r->kind != kDuctElement && r->kind != kPipeElement)
            continue;
        out.Line(EntryId(*r, state.exportStamp));
        std::wstring useText = r->partName, useText2, useCode;
        if (UseTableLookup(useText, useText2, useCode, kUseByName) != 0) {
            result = -1;
            // Leaves the loop, not the function: the text built so far still goes to the file
            // before -1 is returned.
            break;
        }
        out.Line(useCode);
        out.Line(L"");
        out.Line(L"");
        if (r->kind == kPipeElement)
            PipeEntry(out, *r, useText2);
        else
            DuctEntry(out, *r, useText2);
        ++written;
        // "1" announces a further entry, and the last one closes with "0" and no line end. This
        // holds only while the counting loop and this loop pick the same kinds.
        text += written == ducts + pipes ? L"0" : L"1\n";
    }
    host::ReplaceAll(text, L"\n", L"\r\n");
    if (host::WriteTextFile(path, text, host::TextEncoding::Cp932) != host::Status::Ok)
        return -1;
    return result;
}

}  // namespace kxceq
