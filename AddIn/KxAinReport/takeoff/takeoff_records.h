// The take-off's records as every step of it reads them: the take-off item, the group node of the
// seven-level take-off tree and the pending conduit request of a wire notation. Texts are
// whole strings: a long name or notation is kept, never cut to a buffer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kxreport {

// Mark kinds of a take-off item, as the take-off list shows them.
enum class TakeOffMark : int {
    None = 0,
    VerticalRoute = 1,      // "○": vertical route, added length
    ProtectiveConduit = 2,  // "▲": protective conduit of equipment wiring
    PartAddition = 3,       // "＊": addition of a part
    ExtraLength = 4,        // "◎": route with extra length
};

// One counted line of the take-off; items of one list are chained by next in the order added.
struct TakeOffItem {
    TakeOffItem* next = nullptr;
    std::uint32_t handleLow = 0;  // the host handle of the entity the item came from
    std::uint32_t handleHigh = 0;
    // 0: the entity lies in the current drawing; n > 0: in its n-th external drawing; negative:
    // no entity to read again.
    int externalDrawing = 0;
    double installationHeight = 0;  // millimetres, 0 for vertical routes
    int lengthFlag = 0;             // non-zero: the quantity is a length; zero: a count
    std::wstring name;              // 積算名称, the item's filter value
    std::wstring unit;              // the unit of a count item ("個")
    std::array<std::wstring, 10> shortTexts{};
    // The first five are the attribute columns (仕様) of the take-off files; 0 the kind text,
    // 1 the notation text.
    std::array<std::wstring, 10> attributeTexts{};
    std::array<int, 10> numbers{};
    std::array<std::wstring, 5> attributeSuffixes{};  // written right after attribute texts 0-4
    int aggregateLengthFlag = 0;  // 0 or 1: the length or count form of aggregate lines
    int count = 0;
    double length = 0;  // millimetres, summed
    std::wstring s315;  // written at the end of aggregate lines
    TakeOffMark mark = TakeOffMark::None;
    int normalBend = 0;  // set for the normal-bend item of a route end
    int index = 0;       // the first sort key, from the item's name table (999: not listed)
    int hasLength = 0;   // set once a length was added to the item
};

// One node of the take-off tree. Siblings are chained by next in order of creation; below level
// 7 a group holds groups of the next level, a level-7 group holds the chain of its items.
struct TakeOffGroup {
    std::wstring key;    // the code by which entities are matched to the group
    std::wstring title;  // the readable name of the list and the report headings
    TakeOffGroup* firstChild = nullptr;
    TakeOffItem* firstItem = nullptr;  // level 7 only
    TakeOffGroup* next = nullptr;
};

// The levels of the tree, from the root list (level 1) down to the common items (level 7).
inline constexpr int kTakeOffLevels = 7;

// The conduit a wire notation names, which the caller turns into a protective conduit item;
// overwritten by every parse.
struct TakeOffConduitRequest {
    int pending = 0;             // 1 when a conduit was found
    std::wstring kind;           // the conduit text before its first digit 1-9
    std::wstring notation;       // the conduit text from that digit on
    double length = 0;           // multiplier x the route's first length
    double addedLength = 0;      // multiplier x the route's added length when that is above 0
};

}  // namespace kxreport
