// Which entities of the take-off items make code lines, and the keys of the code tables an
// accepted entity yields: a pipe's piping code, a duct's duct key, a wiring code, or the
// entity's system names.
#pragma once

#include "AddIn/KxAinReport/takeoff/takeoff_records.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "host/db/ids.h"

#include <functional>
#include <string>
#include <vector>

namespace kxreport {

// What the code output reads of one entity.
struct CodeEntity {
    std::function<std::wstring(const std::wstring&)> value;  // attribute value by ID
    std::function<std::wstring(const std::wstring&)> type;   // KX_ATTR type (third field) by ID
    std::function<int(std::wstring&)> ductKey;                // the duct key, 0 when made
    std::wstring elementName;
    int routeKind = -1;  // field 0 of KX_LINK
    bool hasLink = false;
    bool hasAttributes = false;
    bool hasReport = false;
};

// The switches of the run the checks read.
struct CodeRules {
    int joints = 0;            // 継ぎ手集計有り
    int valves = 0;            // 弁類集計有り
    int materialDivision = 1;  // 0 A材, 1 B材, 2 A材・B材共
    bool morvan = false;
};

// The kind an accepted entity counts as (0 parts, 1 pipe, 2 duct, 3 wiring, ...) with its
// route-piece flag; -1 when the entity makes no code line.
int AcceptedCodeKind(const CodeEntity& entity, int externalDrawing, const CodeRules& rules,
                     bool& routePiece);

// The keys of an accepted entity, in order; empty when a wiring item has no code.
// conduitClass gets the wiring item's conduit class (1 thick, 2 thin steel).
std::vector<std::wstring> CodeKeys(const CodeEntity& entity, int kind, bool routePiece,
                                   const TakeOffItem& item, const TableRows& pipingCodes,
                                   const TableRows& wiringCodes, int& conduitClass);

// The entity of an item's handle in the current drawing, read for the code output.
CodeEntity ReadCodeEntity(host::ObjectId entity);

}  // namespace kxreport
