// The records the customer モルヴァン's link file is made of, from one pipe piece or route symbol:
// its record, and for a piece with a sealing socket the sleeve and socket records; a faucet box
// of two products gets a second record.
#pragma once

#include "AddIn/KxAinReport/output/entity_keys.h"
#include "AddIn/KxAinReport/output/link_file.h"
#include "AddIn/KxAinReport/takeoff/takeoff_records.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include <functional>
#include <string>
#include <vector>

namespace kxreport {

// What the records of one entity are made from besides its attributes.
struct LinkSource {
    CodeEntity entity;
    std::wstring handle;  // hexadecimal, as the host writes it
    std::wstring usage;   // a route symbol's use (the SC01 of its route)
    int sockets = 0;      // sealing sockets at a piece's two ends
};

struct LinkContext {
    const TableRows* codes = nullptr;  // CI-NETコードMV.csv
    const TableRows* materials = nullptr;
    const TableRows* sleeves = nullptr;
    const TableRows* fittings = nullptr;
    const TableRows* destinations = nullptr;
    std::vector<std::wstring> waterTapBoxes;  // MV.INI [拾い] 水栓BOX
    // The socket product of a piece: MV.INI [シーリングソケット:<S330>] <size>-<product>.
    std::function<std::wstring(const std::wstring& s330, const std::wstring& key)> socketOf;
    std::wstring separator = L"\t";
    int unit = 0;
    int decimals = 1;
    bool bSize = false;
    LinkColumns columns;
};

// The record kind of a route symbol by its element name and attributes.
std::wstring LinkSymbolKind(const std::wstring& name, const std::wstring& shdr, bool waterTapBox);

// Appends the records of one entity of route kind 1 (pieces "RT…" and route symbols "RB…").
void AppendLinkRecords(const LinkSource& source, const TakeOffItem& item,
                       const LinkContext& context, std::vector<LinkRecord>& records);

}  // namespace kxreport
