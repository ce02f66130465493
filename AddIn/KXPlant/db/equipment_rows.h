// Writing an equipment into the facility register: numbers issued from the counter tables under a
// row lock, the equipment's attributes mapped through the catalogues onto the equipment table and
// its component tables, those rows inserted or updated, first history entries, and the link of an
// equipment to its drawing. Free functions over an open CAdoDatabase; they run inside the
// caller's transaction unless said otherwise.
#pragma once

#include "AddIn/KXPlant/db/db_value.h"

#include "host/base/text.h"

#include <string>
#include <vector>

class CAdoDatabase;

namespace kxplant::db {

// A component of an equipment: its slot (0 to 9) and component number.
struct ComponentPair {
    int slot = 0;
    int number = 0;
    bool operator==(const ComponentPair&) const = default;
};
using ComponentPairs = std::vector<ComponentPair>;

// A component as mapped: the columns of its component table with their values.
struct MappedComponent {
    int slot = 0;
    int number = 0;  // 0: not numbered yet
    int code = 0;
    host::StringList columns{};
    host::StringList values{};
};

// Columns of T_SETUBI with their values (numbers or texts).
struct MappedColumns {
    host::StringList names{};
    DbParams values{};
};

// Result codes of the numbering.
enum NumberingResult : int {
    kNumberIssued = 0,
    kNoDatabase = 1,
    kCounterQueryFailed = 2,
    kCounterIsNull = 3,
    kKindOutOfRange = 7,
    kBeginFailed = 8,
    kFirstCounterFailed = 9,
    kCounterUpdateFailed = 10,
};

}  // namespace kxplant::db

// number = the next number of kind (1 to 3) from T_AUTO_NUMBER; the counter row stays locked until
// the transaction ends. Without callerHoldsTransaction the function begins, commits or rolls back
// a transaction of its own. Returns a NumberingResult.
int FmDb_GetAutoNumber(CAdoDatabase* db, int kind, int& number, bool callerHoldsTransaction);
// The same from T_KSH_AUTONUMBER for a component code (no range check).
int FmDb_GetKshAutoNumber(CAdoDatabase* db, int code, int& number, bool callerHoldsTransaction);

// Maps the attribute pair (ids[i] with values[i]: "F001" with the equipment number or "-1",
// the facility column with its code, then the KX_ATTR entries) onto T_SETUBI columns and
// component columns; components take their numbers from pairs by slot. Returns the number of
// mapped equipment columns.
int FmDb_MapAttributes(CAdoDatabase* db, const host::StringList& ids,
                       const host::StringList& values, const kxplant::db::ComponentPairs& pairs,
                       kxplant::db::MappedColumns& columns,
                       std::vector<kxplant::db::MappedComponent>& components);

// Inserts or updates the equipment row and its component rows; a new equipment ("-1") and new
// components get numbers. pairs comes back as (slot, number) of every mapped component (0 for a
// skipped new one). The equipment number, or -1 (the caller rolls back).
int FmDb_RegisterSetubi(CAdoDatabase* db, const host::StringList& ids,
                        const host::StringList& values, kxplant::db::ComponentPairs& pairs);

// Links the equipment to the drawing, moving an older link of it; writes nothing when it is
// linked there already. True when the statement (if any) succeeded.
bool FmDb_LinkZumenSetubi(CAdoDatabase* db, int zumenNo, int setubiNo);

// The first history entries of a new equipment and of a new component.
bool FmDb_AddSetubiRireki(CAdoDatabase* db, int setubiNo);
void FmDb_AddKshRireki(CAdoDatabase* db, int kouseihinNo, int kouseihinCode, int setubiNo);
