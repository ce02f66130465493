#include "AddIn/KXPlotImage/wiring/check_driver.h"

#include "AddIn/KXPlotImage/pickup/pickup_records.h"
#include "AddIn/KXPlotImage/wiring/wiring_circuits.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"

namespace kxplot {

namespace check_driver_local {

WiringWalkRecord& PieceAt(int n)
{
    return WiringRecords().pieces[static_cast<std::size_t>(n)];
}

bool OpenCircuit(int first, int role, std::size_t& circuit)
{
    std::vector<std::vector<int>>& circuits = WiringCircuits();
    if (circuits.size() >= kMaxPickupSystems)
        return false;
    circuit = circuits.size();
    circuits.push_back({first});
    WiringWalkRecord& r = PieceAt(first);
    r.used = 1;
    r.circuitNumber = static_cast<int>(circuit);
    r.junctionRole = role;
    return true;
}

// Walks circuit `circuit` on from record `current`, leaving through `exitEnd`; every branch
// opens a circuit of its own, walked whole before this one ends. False at the circuit limit.
bool WalkCircuit(std::size_t circuit, int current, int exitEnd)
{
    for (int step = 1; step < kMaxWalkSteps; ++step) {
        // The connection queries give one piece per end (or the pieces through a part): asking
        // again with those taken finds the other ways on at a junction of pieces.
        std::vector<WiringWalkRecord> next;
        int atPart = 0;
        for (;;) {
            std::vector<WiringWalkRecord> met;
            int metAtPart = 0;
            if (FindConnectedRecords(current, exitEnd, met, metAtPart) <= 0)
                break;
            const std::size_t before = next.size();
            for (const WiringWalkRecord& m : met)
                if (PieceAt(m.index).used == 0 && next.size() < kMaxWireSpecs) {
                    PieceAt(m.index).used = 1;
                    next.push_back(m);
                }
            if (before == 0)
                atPart = metAtPart;
            if (next.size() == before)
                break;
        }
        if (next.empty())
            return true;
        WiringWalkRecord& from = PieceAt(current);
        from.successorCount = static_cast<int>(next.size());
        for (std::size_t k = 0; k < next.size(); ++k) {
            from.successors[k] = next[k].index;
            from.successorEnds[k] = next[k].matchedEnd;
            PieceAt(next[k].index).junctionMark = atPart;
        }
        if (next.size() == 1) {
            WiringWalkRecord& r = PieceAt(next[0].index);
            r.used = 1;
            r.circuitNumber = static_cast<int>(circuit);
            WiringCircuits()[circuit].push_back(r.index);
            current = r.index;
            exitEnd = next[0].matchedEnd == 1 ? 1 : 0;  // met at its start: on through its end
            continue;
        }
        from.junctionRole = 1;
        for (const WiringWalkRecord& n : next) {
            std::size_t branch = 0;
            if (!OpenCircuit(n.index, 2, branch) ||
                !WalkCircuit(branch, n.index, n.matchedEnd == 1 ? 1 : 0))
                return false;
        }
        return true;
    }
    return true;
}

}  // namespace check_driver_local
using namespace check_driver_local;

int WalkCircuits(const std::vector<host::Point3d>& startPoints)
{
    WiringCircuits().clear();
    for (const host::Point3d& point : startPoints) {
        std::vector<int> indices, ends;
        (void)FindCircuitStartRecords(point, indices, ends);
        for (std::size_t k = 0; k < indices.size(); ++k) {
            if (PieceAt(indices[k]).used != 0)
                continue;
            std::size_t circuit = 0;
            if (!OpenCircuit(indices[k], 0, circuit) ||
                !WalkCircuit(circuit, indices[k], ends[k] == 1 ? 1 : 0)) {
                (void)host::ShowMessageBox(
                    {}, host::Format(L"処理できる系統数の最大( %d )を超えました。　　",
                                     static_cast<int>(kMaxPickupSystems)),
                    L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::None);
                return kCircuitLimitExceeded;
            }
        }
    }
    return 0;
}

int RunCheckDriver(host::ObjectIdList candidateIds, host::ObjectIdList startIds,
                   std::vector<host::Point3d> startPoints)
{
    (void)startIds;  // the points stand for them, one each
    (void)BuildWiringRecords(candidateIds);
    if (WalkCircuits(startPoints) == kCircuitLimitExceeded)
        return 1;
    // From here the used field means "resolved": the records named by their own legends are.
    for (WiringWalkRecord& r : WiringRecords().pieces)
        r.used = r.wireSpecCount >= 1 && !r.wireSpecs[0].empty() ? 1 : 0;
    (void)PropagateSpecifications();
    return 0;
}

}  // namespace kxplot
