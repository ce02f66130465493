// What one network search reads about its parts again and again at every step (symbol codes,
// end heights and the real-precision setting), kept while the search runs: the drawing and the
// settings do not change during a search. Each fact is read when first asked and the record is
// dropped when the search ends. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <unordered_map>

// Keeps the record while it lives. A scope opened while another is open adds nothing (the
// outer search's record goes on serving).
class SearchPartRecordScope {
public:
    SearchPartRecordScope();
    ~SearchPartRecordScope();
    SearchPartRecordScope(const SearchPartRecordScope&) = delete;
    SearchPartRecordScope& operator=(const SearchPartRecordScope&) = delete;

private:
    bool m_owner = false;
};

namespace search_part_record {

// Whether a search's record is open and its facts still hold.
bool IsOpen();

// How a part's raw end heights follow from the heights passed in: each is either a fixed value
// or the passed value plus a fixed offset.
struct EndHeightRead {
    int kind = 0;
    bool firstFollowsInput = false;
    bool secondFollowsInput = false;
    double first = 0.0;   // the value, or the offset when it follows the input
    double second = 0.0;
    // Both heights rounded to the record's precision, once known (both fixed only).
    bool hasRounded = false;
    double roundedFirst = 0.0;
    double roundedSecond = 0.0;
};

// The open record's cached values; none when no search is running (or the section size-change
// switch has changed since the search began), so the caller reads the drawing itself.
std::optional<int> SymbolCode(host::ObjectId part);
void KeepSymbolCode(host::ObjectId part, int code);
std::optional<EndHeightRead> EndHeights(host::ObjectId part);
void KeepEndHeights(host::ObjectId part, const EndHeightRead& read);
std::optional<int> RealDecimals();
void KeepRealDecimals(int decimals);

}  // namespace search_part_record
