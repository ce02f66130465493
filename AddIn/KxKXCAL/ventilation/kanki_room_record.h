// The ventilation calculation's room record: the values of one division (a closed polyline per
// room) as the dialogs, the drawing and the result tables share them.
#pragma once

#include <string>

// A value type; a default-made record is the cleared one (kind 0, empty texts, zeros).
struct KankiRoomRecord {
    int kind = 0;              // 1 N-value method, 2 rooms using fire (gas use); not stored
    std::wstring roomName;     // KROOM
    double nValue = 0.0;       // KNVAL: kind 1 floor area per person, kind 2 the multiplier N
    double floorArea = 0.0;    // KYAREA: Af [m²], kind 1
    std::wstring gasName;      // KGASS, kind 2
    std::wstring comment;      // KCOMMENT, kind 2 (the tables' フード等 column)
    double calcVolume = 0.0;   // KCALFURYO: calculated air volume [m³/h]
    double fixedVolume = 0.0;  // KFIXFURYO: decided air volume [m³/h]
    double kValue = 0.0;       // KKVAL: theoretical exhaust-gas volume per unit of fuel
    double qValue = 0.0;       // KQVAL: fuel consumption
    std::wstring kUnit;        // from the gas table; not stored
    std::wstring qUnit;        // from the gas table; not stored
};
