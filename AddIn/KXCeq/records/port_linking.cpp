/*
 * Pairs ports of different blocks whose point texts are identical and writes each element's id
 * into the other's port. LinkPort scans the list for a single port, while LinkExportPorts handles
 * the whole list through an index. Both join through the same function, so a change to the
 * matching rule has to be made in the scan and in the index alike. Joining lengthens the point
 * texts while the index keeps the original ones as keys, and a port's linked flag, once set, is
 * not cleared here.
 */
#include "AddIn/KXCeq/records/port_linking.h"

#include "AddIn/KXCeq/exchange_state.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace kxceq {
namespace {

// Points are compared as text, without tolerance: "10,0,0" and "10.0,0,0" are different places.
bool IsFreeAt(const ExportPort& port, std::wstring_view pointText)
{
    return port.present != 0 && port.linked == 0 && port.pointText == pointText;
}

// Steps a to f of a match of the current element's port with port k of another record.
void JoinPorts(const ExportElementRecord& current, std::wstring& pointText,
               std::wstring& partnerText, int& portNumber, const ExportElementRecord& other,
               ExportPort& otherPort)
{
    // For elements E1 and E2 meeting at "10,20,0", the texts become "10,20,0,E2" on E1's port and
    // "10,20,0,E1" on E2's.
    pointText += L"," + other.elementId;
    otherPort.pointText += L"," + current.elementId;
    // The order counts when both pieces are straight: portNumber has then already taken the other
    // port's number, so the second assignment writes that same number back.
    if (IsStraightPiece(current))
        portNumber = otherPort.connectedPortNumber;
    if (IsStraightPiece(other))
        otherPort.connectedPortNumber = portNumber;
    const bool bothPipes = current.kind == kPipeElement && other.kind == kPipeElement;
    const bool currentIsRun = !current.kindCode.empty() && current.kindCode.front() == L'A';
    const bool otherIsRun = !other.kindCode.empty() && other.kindCode.front() == L'A';
    // Size lines pass from the pipe whose kind code begins with "A" to the one whose code does
    // not. Two pipes of the same sort exchange nothing, and an empty code counts as not beginning
    // with "A".
    if (bothPipes && !currentIsRun && otherIsRun)
        partnerText = other.sizeLines;
    if (bothPipes && currentIsRun && !otherIsRun)
        otherPort.partnerText = current.sizeLines;
    otherPort.linked = 1;
}

// Every port of the list by its point text, each bucket in list order (record, then port
// number), so that the first usable entry of a bucket is the walk's first match.
class PortIndex {
public:
    // Stores pointers into the records, so the list must not gain or lose records while the index
    // is in use.
    explicit PortIndex(const ExportList& list)
    {
        for (ExportElementRecord* record = list.Head(); record != nullptr; record = record->next) {
            for (auto& port : record->ports) {
                if (port.present != 0 && port.linked == 0)
                    m_buckets[port.pointText].entries.push_back({record, &port});
            }
        }
    }

    // The first port free at pointText of a record of another block than current's.
    std::pair<ExportElementRecord*, ExportPort*> FirstFree(const ExportElementRecord& current,
                                                           const std::wstring& pointText)
    {
        // The text must still be the one indexed, so the lookup has to come before the port is
        // joined.
        const auto found = m_buckets.find(pointText);
        if (found == m_buckets.end())
            return {nullptr, nullptr};
        Bucket& bucket = found->second;
        // Linked ports never become free again: the front of the bucket sheds them for good.
        while (bucket.first < bucket.entries.size() &&
               bucket.entries[bucket.first].port->linked != 0)
            ++bucket.first;
        // Entries of the current block are passed over but stay in the bucket, since a later
        // record of another block may need them. Ports further in can have been linked since the
        // index was built, hence the fresh check.
        for (std::size_t i = bucket.first; i < bucket.entries.size(); ++i) {
            const Entry& entry = bucket.entries[i];
            if (entry.record->blockName != current.blockName && IsFreeAt(*entry.port, pointText))
                return {entry.record, entry.port};
        }
        return {nullptr, nullptr};
    }

private:
    struct Entry {
        ExportElementRecord* record;
        ExportPort* port;
    };
    struct Bucket {
        std::vector<Entry> entries;
        // Position of the first entry not yet shed; it only moves forward.
        std::size_t first = 0;
    };
    std::unordered_map<std::wstring, Bucket> m_buckets;
};

}  // namespace

void LinkPort(ExchangeState& state, std::wstring& pointText, std::wstring& partnerText,
              int& portNumber)
{
    const ExportElementRecord* current = state.exportList.cursor;
    if (current == nullptr)
        return;
    for (ExportElementRecord* other = state.exportList.Head(); other != nullptr;
         other = other->next) {
        // Skipping the own block also keeps a port from matching itself.
        if (other->blockName == current->blockName)
            continue;
        for (auto& port : other->ports) {
            if (IsFreeAt(port, pointText)) {
                JoinPorts(*current, pointText, partnerText, portNumber, *other, port);
                return;
            }
        }
    }
}

void LinkExportPorts(ExchangeState& state)
{
    ExportList& list = state.exportList;
    // A single element returns before its ports are marked, so their linked flags stay as they
    // were.
    if (list.Size() <= 1)
        return;
    ExportElementRecord* const keptCursor = list.cursor;
    PortIndex index(list);
    for (ExportElementRecord* record = list.Head(); record != nullptr; record = record->next) {
        list.cursor = record;
        for (auto& port : record->ports) {
            // A port already taken as a partner earlier in the walk is skipped, so each pair is
            // joined once.
            if (port.present == 0 || port.linked != 0)
                continue;
            const auto [other, otherPort] = index.FirstFree(*record, port.pointText);
            if (other != nullptr)
                JoinPorts(*record, port.pointText, port.partnerText, port.connectedPortNumber,
                          *other, *otherPort);
            // Set with or without a match. With three blocks meeting at one point, the first takes
            // the second, and the third finds no partner but is marked too.
            port.linked = 1;
        }
    }
    list.cursor = keptCursor;
}

}  // namespace kxceq
