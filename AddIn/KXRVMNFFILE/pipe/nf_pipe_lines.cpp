// Pipe line order, tracing, names and sizes.
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe_lines.h"

#include "AddIn/KXRVMNFFILE/dialog/nf_export_dialog.h"
#include "AddIn/KXRVMNFFILE/pipe/nf_pipe.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_geometry.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace nf_pipe_lines_detail {

// Serves both as the code in the problem entry and as the result of BuildPipeLines.
constexpr int kDuplicatedLine = -6;

// The elements of each system number in list order, the systems in order of first appearance.
struct SystemGroups {
    // The map has no order of its own; this list is what makes the lines come out in the order of
    // the elements.
    std::vector<int> systems;
    std::unordered_map<int, std::vector<int>> members;
};

SystemGroups GroupBySystem(const std::vector<CNfPipe>& pipes)
{
    SystemGroups groups;
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        const int system = pipes[i].GetLineNumber();
        // try_emplace leaves a list that is already there untouched and tells whether the system
        // is new, so one lookup serves both cases.
        auto [entry, added] = groups.members.try_emplace(system);
        if (added)
            groups.systems.push_back(system);
        entry->second.push_back(static_cast<int>(i));
    }
    return groups;
}

// The first element after current along the run: same system, not grouped, with two points or
// more, sharing a point in 3D; -1 when none.
int NextInRun(const std::vector<CNfPipe>& pipes, const kxrvmnf::NfPipeCandidates& candidates,
              int current, std::vector<int>& near)
{
    // The caller lends the near buffer so that it is reused from step to step; its old content is
    // replaced.
    const CNfPipe& from = pipes[static_cast<std::size_t>(current)];
    const std::vector<host::Point3d> own = from.EndPoints();
    candidates.Near(pipes.size(), own, near);
    for (const int candidate : near) {
        const CNfPipe& next = pipes[static_cast<std::size_t>(candidate)];
        // Grouped elements are left out, which keeps the trace from going back the way it came and
        // makes it end.
        if (candidate == current || next.IsGrouped() ||
            next.GetLineNumber() != from.GetLineNumber())
            continue;
        const std::vector<host::Point3d> ends = next.EndPoints();
        if (ends.size() >= 2 && NfGeo_SharedEnd3d(own, ends, nullptr, nullptr))
            return candidate;
    }
    return -1;
}

// Records the element and its system in the dialog and hands back the code, so the caller can
// return at once.
int Duplicated(const CNfPipe& pipe, int system, CKXNFDlg& dialog)
{
    dialog.Problems().push_back({pipe.GetObjectId(), kDuplicatedLine});
    dialog.SetDuplicatedLineNumber(system);
    return kDuplicatedLine;
}

}  // namespace nf_pipe_lines_detail

namespace kxrvmnf {

// Has to run before the candidates and the line table are built, since both refer to elements by
// their position in this list.
void SortPipesBySize(std::vector<CNfPipe>& pipes)
{
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < pipes.size(); ++i)
        if (pipes[i].IsPipe())
            positions.push_back(i);
    // The exchange sort runs on the sizes and an order of the positions; the records move once.
    std::vector<double> sizes;
    for (std::size_t p : positions)
        sizes.push_back(pipes[p].GetOutsideDiameter());
    std::vector<std::size_t> order(positions.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal sizes do not keep their order: 50, 50, 100 ends as 100, then the second 50, then the
    // first. Replacing this with a library sort could change the element order, and with it the
    // order of the lines.
    for (std::size_t p = 0; p < order.size(); ++p)
        for (std::size_t k = p + 1; k < order.size(); ++k)
            if (sizes[p] < sizes[k]) {
                std::swap(sizes[p], sizes[k]);
                std::swap(order[p], order[k]);
            }
    // The records are first moved to a list of their own; written straight back, they would
    // overwrite others not yet read. With pipe 50, elbow, pipe 100 the positions are 0 and 2, and
    // the result is pipe 100, elbow, pipe 50.
    std::vector<CNfPipe> sorted;
    sorted.reserve(order.size());
    for (std::size_t from : order)
        sorted.push_back(std::move(pipes[positions[from]]));
    for (std::size_t n = 0; n < positions.size(); ++n)
        pipes[positions[n]] = std::move(sorted[n]);
}

int BuildPipeLines(std::vector<CNfPipe>& pipes, const NfPipeCandidates& candidates,
                   NfLineTable& table, CKXNFDlg& dialog)
{
    using namespace nf_pipe_lines_detail;
    const SystemGroups groups = GroupBySystem(pipes);
    std::vector<int> near;
    for (const int system : groups.systems) {
        bool hadOpenEnd = false, hadLone = false;
        for (const int start : groups.members.at(system)) {
            CNfPipe& first = pipes[static_cast<std::size_t>(start)];
            // A line starts only at an element with at most one join, so the join counts must be
            // set beforehand. Elements with two joins are reached by tracing.
            if (first.IsGrouped() || first.GetConnectionCount() > 1)
                continue;
            const bool openEnd = first.GetConnectionCount() == 1;
            // Tracing from one open end also groups the far end of the run, so another ungrouped
            // open end means a second run. Open ends and lone elements are watched separately: one
            // of each is accepted in a system.
            if (openEnd ? hadOpenEnd : hadLone)
                return Duplicated(first, system, dialog);
            (openEnd ? hadOpenEnd : hadLone) = true;
            const int line = table.OpenLine();
            if (line < 0)
                return line;
            table.Append(line, start);
            first.SetGrouped();
            // The pair is the element's own number, counted from 1, and that of its predecessor, 0
            // for none; the third element gets 3 and 2.
            first.SetSequence(1, 0);
            if (!openEnd)
                continue;
            int sequence = 1;
            for (int current = start;;) {
                // Where several elements share the point, the first in list order continues the
                // line.
                const int next = NextInRun(pipes, candidates, current, near);
                if (next < 0)
                    break;
                table.Append(line, next);
                CNfPipe& element = pipes[static_cast<std::size_t>(next)];
                element.SetGrouped();
                element.SetSequence(sequence + 1, sequence);
                ++sequence;
                current = next;
            }
        }
    }
    return 0;
}

void CollectLineNames(std::vector<CNfPipe>& pipes, const NfLineTable& table)
{
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        if (members.empty())
            continue;
        CNfPipe& first = pipes[static_cast<std::size_t>(members.front())];
        // The line's own name takes the first place, and being in the list it is not added again
        // as a related name.
        host::StringList names{first.GetLineFileName(0)};
        for (const int member : members) {
            const std::wstring related = pipes[static_cast<std::size_t>(member)].GetExclusionText();
            // A lone "-" is treated like an empty text.
            if (related.empty() || related == L"-")
                continue;
            // Only names of exactly eight characters are kept, each once: "ABCD0001,X,ABCD0001"
            // adds a single name.
            for (const std::wstring& name : host::Split(related, L","))
                if (name.size() == 8 && std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
        }
        // There are ten places, so the line name and at most nine related names are stored;
        // further ones are dropped.
        for (std::size_t slot = 0; slot < names.size() && slot < 10; ++slot)
            first.SetExclusion(static_cast<int>(slot), names[slot]);
    }
}

void SetLineSizes(std::vector<CNfPipe>& pipes, const NfLineTable& table)
{
    for (int line = 0; line < table.LineCount(); ++line) {
        const std::vector<int>& members = table.Line(line);
        std::wstring sizeText;
        double size = 0.0;
        // Looked up ahead of the main loop so that elements in front of the first pipe have a size
        // to take. In a line without a pipe, the elements get an empty text and 0.
        const auto firstPipe = std::find_if(members.begin(), members.end(), [&pipes](int m) {
            return pipes[static_cast<std::size_t>(m)].IsPipe();
        });
        if (firstPipe != members.end()) {
            sizeText = pipes[static_cast<std::size_t>(*firstPipe)].GetSizeText();
            size = pipes[static_cast<std::size_t>(*firstPipe)].GetOutsideDiameter();
        }
        // Elbow, pipe 100, tee, pipe 50, valve become 100, 100, 100, 50, 50: a tee between two
        // sizes takes the one before it.
        for (const int member : members) {
            CNfPipe& pipe = pipes[static_cast<std::size_t>(member)];
            if (pipe.IsPipe()) {
                sizeText = pipe.GetSizeText();
                size = pipe.GetOutsideDiameter();
            }
            pipe.SetSizeText(sizeText);
            pipe.SetOutsideDiameter(size);
            // Called once the size text and diameter are in place, so the name is composed with
            // the new values present.
            pipe.RebuildElementName();
        }
    }
}

}  // namespace kxrvmnf
