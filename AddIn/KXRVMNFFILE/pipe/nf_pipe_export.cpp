// Collection, conversion and files of the pipe category.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_export.h"

#include "AddIn/KXRVMNFFILE/collect/nf_block_selection.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/duct/nf_damaged_blocks.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_fittings.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_joins.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_lines.h"
#include "AddIn/KXRVMNFFILE/records/nf_file_writer.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_text.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"

namespace nf_pipe_export_detail {

// The attributes the collect step reads as numbers.
constexpr const wchar_t* kNumberAttributes[] = {L"$P40", L"SELV", L"S401", L"S402", L"S304",
                                                L"SELD", L"$P42"};

std::wstring DamageOf(host::ObjectId block)
{
    CAttributeData attributes;
    for (const wchar_t* id : kNumberAttributes) {
        const std::wstring value = attributes.GetValueAttID(block, id);
        if (!value.empty() && !NfRec_IsNumberText(value))
            return host::Format(L"%s \"%s\" is not a number", id, value.c_str());
    }
    return {};
}

int RouteKind(host::ObjectId id)
{
    int kind = -1;
    RootComn_GetBlockRootKind(id, kind);
    return kind;
}

// The pipe route pieces among the selected blocks, in the selection's handle order.
std::vector<host::ObjectId> PipeBlocks()
{
    std::vector<host::ObjectId> selected, blocks;
    if (NfSelectBlocks(kxrvmnf::NfBlockApp::Link, selected))
        return blocks;
    for (const host::ObjectId id : selected)
        if (RouteKind(id) == kxcomn::route::kPipeRouteKind)
            blocks.push_back(id);
    return blocks;
}

}  // namespace nf_pipe_export_detail

namespace kxrvmnf {

int CollectPipeElements(CKXNFDlg& dialog, std::vector<CNfPipe>& pipes)
{
    using namespace nf_pipe_export_detail;
    int kept = 0;
    for (const host::ObjectId block : PipeBlocks()) {
        if (const std::wstring damage = DamageOf(block); !damage.empty()) {
            NfDuct_ReportDamage(block, damage, dialog.Problems());
            continue;
        }
        CNfPipe pipe(block, &dialog);
        if (pipe.Collect() != 0)
            continue;
        pipes.push_back(std::move(pipe));
        ++kept;
    }
    return kept;
}

int ConvertPipeLines(std::vector<CNfPipe>& pipes, NfLineTable& table, CKXNFDlg& dialog)
{
    SortPipesBySize(pipes);
    const NfPipeCandidates candidates(pipes);
    if (SetPipeJoinCounts(pipes, candidates) != 0)
        return -10;
    if (const int built = BuildPipeLines(pipes, candidates, table, dialog); built != 0)
        return built;
    PipeData().lineCount = table.LineCount();
    CollectLineNames(pipes, table);
    SetLineSizes(pipes, table);
    if (OrientPipeFittings(pipes, candidates, table) != 0)
        return -9;
    SetPipePortVectors(pipes, table);
    SetValveRotations(pipes, table);
    SetVerticalPipeRanges(pipes, table);
    return 0;
}

host::StringList PipeLineRecords(const std::vector<CNfPipe>& pipes, const std::vector<int>& line)
{
    host::StringList records;
    const auto add = [&records](std::wstring record) {
        if (!record.empty())
            records.push_back(std::move(record));
    };
    if (line.empty())
        return records;
    add(pipes[static_cast<std::size_t>(line.front())].FormatLineHeader());
    for (const int member : line) {
        add(pipes[static_cast<std::size_t>(member)].FormatElementRecord());
        add(pipes[static_cast<std::size_t>(member)].FormatConnectionRecord());
    }
    return records;
}

int WritePipeLineFiles(const std::vector<CNfPipe>& pipes, const NfLineTable& table,
                       const std::wstring& folder, const std::wstring& prefix,
                       host::StringList& written)
{
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        if (members.empty())
            continue;
        std::wstring lineName = pipes[static_cast<std::size_t>(members.front())].GetLineFileName(1);
        // The line code comes from the system table: it never leads out of the folder.
        for (wchar_t& c : lineName)
            if (c == L'\\' || c == L'/' || c == L':' || c == L'.')
                c = L'_';
        const std::wstring name = prefix + L"_" + lineName + L".csv";
        if (WriteNfFile(folder + L"\\" + name, PipeLineRecords(pipes, members)) != 0)
            return -1;
        written.push_back(name);
    }
    return 0;
}

}  // namespace kxrvmnf
