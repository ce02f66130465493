// Start order and tracing of duct lines.
#include "AddIn/KXRVMNFFILE/duct/nf_line_tracing.h"

#include "AddIn/KXRVMNFFILE/duct/nf_attached_elements.h"
#include "AddIn/KXRVMNFFILE/duct/nf_exchange_order.h"
#include "AddIn/KXRVMNFFILE/duct/nf_neighbours.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_line_table.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace nf_line_tracing_detail {

constexpr int kMaxRepeats = 9999;
constexpr int kFittingKind = 6;
constexpr int kStraightKind = 4;
constexpr int kVerticalKind = 5;

using kxrvmnf::ExportElementCount;
using kxrvmnf::ExportElement;
using kxrvmnf::ExportLink;

bool Near(double a, double b)
{
    return std::abs(a - b) <= 0.5;
}

void TellTooManyNeighbours()
{
    (void)host::ShowMessageBox(
        {}, host::Format(kxrvmnf::Text(kxrvmnf::text_id::kTooManyLines), kxrvmnf::kMaxNeighbours),
        L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
}

// The unused neighbours at one end as element indices; kTooManyNeighbours past the limit.
int EndNeighbours(int element, int end, bool in3d, std::vector<int>& out)
{
    out.clear();
    NfNeighbourList found;
    const int n = NfDuct_FindEndNeighbours(element, end, found, in3d);
    if (n > kxrvmnf::kMaxNeighbours) {
        TellTooManyNeighbours();
        return kxrvmnf::kTooManyNeighbours;
    }
    for (const NfDuctLink& link : found)
        out.push_back(link.index);
    return static_cast<int>(out.size());
}

void Take(int line, int element, kxrvmnf::NfLineTable& lines)
{
    lines.Append(line, element);
    ExportLink(element).used = 1;
}

// The junction walk at fitting a over its neighbours; the last element appended, or -1.
int JunctionWalk(int a, const std::vector<int>& neighbours, int line, kxrvmnf::NfLineTable& lines)
{
    std::vector<int> vertical, others;
    for (const int n : neighbours)
        (ExportLink(n).kind == kVerticalKind ? vertical : others).push_back(n);
    const double elevation = ExportElement(a).elevation;
    NfLine_SortByElevation(vertical, elevation);
    NfLine_SortByElevation(others, elevation);
    if (vertical.size() == 1 && others.empty()) {
        Take(line, vertical[0], lines);
        return vertical[0];
    }
    double h = ExportElement(a).start.z, l = ExportElement(a).end.z;
    bool force = false;
    std::size_t taken = 0, nextVertical = 0;
    int last = -1;
    for (std::size_t step = 0; step < neighbours.size() && taken < others.size(); ++step) {
        const NfDuctElement& s = ExportElement(others[taken]);
        if (force || Near(s.start.z, h) || Near(s.start.z, l) || Near(s.end.z, h) ||
            Near(s.end.z, l)) {
            last = others[taken];
            Take(line, last, lines);
            force = false;
            h = s.start.z;
            l = s.end.z;
            ++taken;
            if (taken + 1 == others.size()) {
                if (nextVertical < vertical.size()) {
                    last = vertical[nextVertical++];
                    Take(line, last, lines);
                }
                break;
            }
        } else {
            if (nextVertical >= vertical.size())
                break;
            last = vertical[nextVertical++];
            Take(line, last, lines);
            force = true;
        }
    }
    return last;
}

}  // namespace nf_line_tracing_detail

bool NfLine_SortByElevation(std::vector<int>& elements, double height)
{
    using namespace nf_line_tracing_detail;
    const auto distance = [height](int e) { return std::abs(ExportElement(e).elevation - height); };
    for (std::size_t p = 0; p + 1 < elements.size(); ++p)
        for (std::size_t k = p + 1; k < elements.size(); ++k)
            if (distance(elements[p]) > distance(elements[k]))
                std::swap(elements[p], elements[k]);
    return true;
}

bool NfLine_OrderStarts(std::vector<int>& starts)
{
    using namespace nf_line_tracing_detail;
    if (starts.empty())
        return false;
    // The order of exchanges in which a start outranks another of a smaller size number, and a
    // vertical duct a straight one of the same size; starts of equal rank keep the order those
    // exchanges leave them in, which the written lines follow.
    std::vector<kxrvmnf::ExchangeRank> ranks;
    ranks.reserve(starts.size());
    for (const int start : starts) {
        const NfDuctLink& link = ExportLink(start);
        const std::int64_t base = 2 * static_cast<std::int64_t>(link.sizeNumber);
        ranks.push_back({base + (link.kind == kVerticalKind ? 1 : 0),
                         base + (link.kind == kStraightKind ? 1 : 2)});
    }
    kxrvmnf::OrderAsExchangeSort(starts, ranks);
    // A start that an in-line outlet connects to opens its line after all others.
    std::vector<bool> partner(starts.size(), false);
    for (int e = 0; e < ExportElementCount(); ++e) {
        const std::wstring& code = ExportElement(e).shapeProgram;
        if (ExportLink(e).outletMounting != 1 || (code != L"P360" && code != L"P361"))
            continue;
        for (std::size_t s = 0; s < starts.size(); ++s)
            if (NfDuct_OutletOnDuct(e, starts[s])) {
                partner[s] = true;
                break;
            }
    }
    std::vector<int> ordered;
    for (const bool wanted : {false, true})
        for (std::size_t s = 0; s < starts.size(); ++s)
            if (partner[s] == wanted)
                ordered.push_back(starts[s]);
    starts = std::move(ordered);
    return true;
}

int NfLine_Trace(int line, int element, kxrvmnf::NfLineTable& lines)
{
    using namespace nf_line_tracing_detail;
    if (element < 0 || element >= ExportElementCount() || ExportLink(element).kind < 1 || ExportLink(element).kind > 7)
        return -1;
    // The walk is depth first: each element reached is traced to its end before its
    // predecessor goes on. An explicit stack keeps a line of any length off the call stack.
    struct Step {
        int element;
        int side;
        bool in3d;
        int repeats;
    };
    std::vector<Step> stack;
    std::vector<int> atStart, atEnd, neighbours;
    const auto enter = [&](int e) {
        ExportLink(e).used = 1;
        const bool in3d = !ExportElement(e).placement3d.present;
        if (EndNeighbours(e, 0, in3d, atStart) == kxrvmnf::kTooManyNeighbours ||
            EndNeighbours(e, 1, in3d, atEnd) == kxrvmnf::kTooManyNeighbours)
            return false;
        stack.push_back({e, atStart.empty() ? 1 : 0, in3d, 0});
        return true;
    };
    if (!enter(element))
        return kxrvmnf::kTooManyNeighbours;
    while (!stack.empty()) {
        Step& step = stack.back();
        if (step.repeats++ >= kMaxRepeats) {
            stack.pop_back();
            continue;
        }
        const int n = EndNeighbours(step.element, step.side, step.in3d, neighbours);
        if (n == kxrvmnf::kTooManyNeighbours)
            return n;
        int next = -1;
        if (n == 1) {
            next = neighbours[0];
            Take(line, next, lines);
        } else if (n > 1 && ExportLink(step.element).kind == kFittingKind) {
            next = JunctionWalk(step.element, neighbours, line, lines);
        } else if (n > 1 && stack.size() == 1) {
            return -1;  // a junction at the start element, which is no fitting
        }
        // No neighbour left, a junction at an element that is no fitting, or one whose walk
        // added nothing: this element's walk ends and its predecessor's goes on.
        if (next < 0) {
            stack.pop_back();
            continue;
        }
        if (!enter(next))
            return kxrvmnf::kTooManyNeighbours;
    }
    return lines.Line(line).empty() ? -1 : 0;
}
