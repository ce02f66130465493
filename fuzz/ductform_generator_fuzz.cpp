// libFuzzer target: any bytes, read as a fitting code of the generator table, a representation
// type (the valid ones and the ones around them), a parameter record whose values may be NaN,
// infinite, zero, negative or huge, the project unit and the customer-variant flag. Each call ends
// without a crash or a leak; a result of 0 delivers a list that keeps the rules every generated
// list keeps (item kinds 1-5, and marker points of kind 99 where the code's frame row allows
// them; meaning codes 0-4, at least one visible and one hiding node, two connection points, three
// for the tees, four for the crosses), and
// a failure leaves no list. Besides sizes, the values include the size limits exactly, the
// default request -99999 and the angles 0, 90, 180 and 360.
#include "ductform/gen/frame.h"
#include "ductform/gen/generators.h"
#include "ductform/model/entity_model.h"
#include "ductform/model/library_state.h"

#include "fuzz/fuzz_bytes.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>

namespace {

class Bytes : public FuzzBytes {
public:
    using FuzzBytes::FuzzBytes;

    // Mostly fitting sizes, with the awkward values mixed in.
    double Value()
    {
        switch (Byte() % 20) {
            case 0:
                return 0.0;
            case 1:
                return std::numeric_limits<double>::quiet_NaN();
            case 2:
                return std::numeric_limits<double>::infinity();
            case 3:
                return -std::numeric_limits<double>::infinity();
            case 4:
                return 1e300;
            case 5:
                return -1e12;
            case 6:
                return RawDouble();
            case 7:
                return static_cast<double>(Byte() % 3);  // switch positions
            case 8:
                return -99999.0;  // a default requested
            case 9:
                return Byte() % 2 == 0 ? 100000.0 : 1000000.0;  // the size limits exactly
            case 10:
                return std::nextafter(100000.0, 1e300);
            case 11:
            case 12: {
                constexpr double kAngles[] = {0.0, 90.0, 180.0, 360.0, 45.0, 89.0};
                return kAngles[Byte() % 6];
            }
            case 13:
                return static_cast<double>(Byte()) / 100.0;  // seam factors and small sizes
            default:
                return static_cast<double>(Byte()) * 10.0 - 200.0;
        }
    }
};

// The connection points a successful call draws: two, except on the straight rack, whose plans
// have none and whose section has one at its centre, the crosses (four), the branch collar, the
// round tees and the rack's tee and branches (three).
int ExpectedConnections(std::string_view code, std::uint32_t type)
{
    if (code == "LRDF0" || code == "LRDF1")
        return type == 3 || type == 4 ? 1 : 0;
    if (code == "LJD470" || code == "LJD170")
        return 4;
    if (code == "LJD461")
        return 3;
    if (code == "LJD450" || code == "LJD440" || code == "LJD450y" || code == "LJD440x")
        return 3;  // the tees: end 1, branch, end 2
    if (code == "LJD140" || code == "LJD14A" || code == "LJD141")
        return 3;  // the rectangular tees: inlet, branch, outlet (or the main duct's two points)
    if (code == "LJD151")
        return 3;  // the two-sided tee: main duct, branch 2, branch 3
    if (code == "LJD150")
        return 3;  // the Y-branch: inlet, branch 2, branch 3
    if (code == "LJDF40" || code == "LJDF50" || code == "LJDF5A" || code == "LJDF60" ||
        code == "LJDF6A")
        return 3;  // the rack's tee and branches: branch end and both run ends
    if (code == "LJDF7B" || code == "LJDF7C")
        return 4;
    return 2;
}

// The rack branches and cross draw only equal paired sizes; the slots that must equal each
// slot's partner, as (slot, partner) pairs.
struct SamePair {
    int slot, partner;
};
constexpr SamePair kBranchPairs[] = {{2, 0}, {4, 0}, {3, 1}, {5, 1}};
constexpr SamePair kOneSidedPairs[] = {{4, 0}, {3, 1}, {5, 1}};
constexpr SamePair kCrossPairs[] = {{4, 0}, {6, 2}, {3, 1}, {5, 1}, {7, 1}};

std::span<const SamePair> EqualSlots(std::string_view code)
{
    if (code == "LJDF50" || code == "LJDF5A")
        return kBranchPairs;
    if (code == "LJDF60" || code == "LJDF6A")
        return kOneSidedPairs;
    if (code == "LJDF7B" || code == "LJDF7C")
        return kCrossPairs;
    return {};
}

// The most nodes a rack branch or cross may draw: its rails and fixed rungs, and two lines per
// rung of a run as long as the size limit allows at any unit.
constexpr int kMaxBranchNodes = 4000;

// hidingMayBeEmpty: the code's views leave the hiding outline out when none of its candidates
// counts (the branch tees' three-part views).
void Check(const KXGroup* list, bool mayHaveMarkers, int expectedConnections,
           bool hidingMayBeEmpty = false)
{
    int visible = 0;
    int hiding = 0;
    int connections = 0;
    for (const KXGroup* node = list->head; node != nullptr; node = node->next) {
        if (node->item == nullptr)
            std::abort();
        const bool marker = mayHaveMarkers && node->item->kind == ductform::gen::kKindMarker;
        if (!marker && (node->item->kind < ductform::kKindPoint ||
                        node->item->kind > ductform::kKindEllipse))
            std::abort();
        if (node->meaning < 0 || node->meaning > ductform::kMeanConnection)
            std::abort();
        visible += node->meaning == ductform::kMeanOutline ? 1 : 0;
        hiding += node->meaning == ductform::kMeanHiding ? 1 : 0;
        if (node->meaning == ductform::kMeanConnection) {
            if (node->item->kind != ductform::kKindPoint)
                std::abort();
            ++connections;
        }
    }
    if (visible == 0 || (hiding == 0 && !hidingMayBeEmpty) || connections != expectedConnections)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const auto table = ductform::GeneratorTable();
    const ductform::GeneratorRow& row = table[in.Byte() % table.size()];
    constexpr std::uint32_t kTypes[] = {1, 2, 3, 4, 5, 6, 0, 7, 0xFFFFFFFFu};
    const std::uint32_t type = kTypes[in.Byte() % (sizeof kTypes / sizeof kTypes[0])];
    KXSetProject(in.Byte() % 2 == 0 ? 1 : 2);
    SetRVMFlag(in.Byte() % 4 == 0 ? 1 : 0);
    // As long as the longest record of the table.
    double record[ductform::gen::kMaxRecordLength];
    for (double& value : record)
        value = in.Value();

    // Most records of the rack branches and cross get their paired sizes equal, so that they draw.
    const std::span<const SamePair> pairs = EqualSlots(row.code);
    if (!pairs.empty() && in.Byte() % 4 != 0) {
        for (const SamePair& p : pairs)
            record[p.slot] = record[p.partner];
    }

    KXGroup* list = nullptr;
    const auto started = std::chrono::steady_clock::now();
    const std::int32_t result = row.generator(type, record, &list);
    // A branch or cross takes well under 50 ms whatever its sizes: its rung count is bounded.
    // So does a rectangular tee: it builds a fixed number of items.
    const bool rectTee = row.code == "LJD140" || row.code == "LJD14A" || row.code == "LJD141" ||
                         row.code == "LJD151" || row.code == "LJD411" || row.code == "LJD150" ||
                         row.code == "LJD170";
    if ((!pairs.empty() || rectTee) &&
        std::chrono::steady_clock::now() - started > std::chrono::milliseconds(50)) {
        // A pause of the process (the sanitizers' and the fuzzer's own work) can hold one call
        // up: the call is timed once more, and only a second slow call fails.
        KXGroup* again = nullptr;
        const auto restarted = std::chrono::steady_clock::now();
        row.generator(type, record, &again);
        const bool slow =
            std::chrono::steady_clock::now() - restarted > std::chrono::milliseconds(50);
        KXFreeGroupAll(&again);
        if (slow)
            std::abort();
    }
    if (result == 0) {
        if (list == nullptr)
            std::abort();
        if (!pairs.empty()) {
            int nodes = 0;
            for (const KXGroup* node = list->head; node != nullptr; node = node->next)
                ++nodes;
            if (nodes > kMaxBranchNodes)
                std::abort();
        }
        const ductform::gen::FrameRow* frame = ductform::gen::FindFrameRow(row.code);
        // Views outlined as the union of their parts have no outline where sizes far apart
        // leave the union's pieces open.
        const bool threePartView = ((row.code == "LJD140" || row.code == "LJD14A" ||
                                     row.code == "LJD150" || row.code == "LJD170") &&
                                    type >= 3 && type <= 6) ||
                                   row.code == "LJD151" ||
                                   (row.code == "LJD411" && (type == 3 || type == 4));
        Check(list, frame != nullptr && frame->mayHaveMarkers, ExpectedConnections(row.code, type),
              threePartView);
    } else if (result != -1 || list != nullptr) {
        std::abort();
    }
    KXFreeGroupAll(&list);
    KXSetProject(1);
    SetRVMFlag(0);
    return 0;
}
