// The information groups a standard drawing's sheet-number text carries: group n is the extended
// data of application "KX_STDINF%02d" (n from 1), one string per record; records 0 and 1 are the
// group's header records, the item records follow. A record is 25 fields joined by ",", with no
// quoting, so no field may hold a comma. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kxostd {

inline constexpr int kInfoFieldCount = 25;
inline constexpr int kHeaderRecordCount = 2;

using InfoRecord = std::array<std::wstring, kInfoFieldCount>;

struct InfoGroup {
    int number = 0;                   // the n of KX_STDINF%02d it was read from
    std::vector<InfoRecord> records;  // the two header records first
    // The header records' texts as read: written back unchanged, whatever their field count.
    host::StringList headerTexts{};
};

// "KX_STDINF01" for 1; three digits from 100 on.
std::wstring InfoAppName(int number);

// Splits at each ","; the rest after the last comma is one more piece only when not empty. The
// first 25 pieces are the fields; missing ones stay empty.
InfoRecord SplitInfoRecord(const std::wstring& text);
// All 25 fields joined by ",", empty ones included.
std::wstring JoinInfoRecord(const InfoRecord& record);

// Called for each record as read: the record, its stored text and its index in its group.
using InfoRecordHook =
    std::function<void(InfoRecord& record, const std::wstring& text, std::size_t index)>;

// Groups 1, 2, ... of the carrier up to the first number it lacks (a group after a gap is never
// read); empty for a carrier that cannot be opened. The hook, when given, sees every record.
std::vector<InfoGroup> ReadInfoGroups(host::ObjectId carrier, const InfoRecordHook& hook = {});

// Replaces group.number's data on the carrier with its records (the header records from
// headerTexts where it holds them), under the current document's write lock, refreshing the
// carrier's display. Refused, nothing written, when a field holds a
// comma (the message names the record and the field) or the carrier cannot be written; nullopt
// when written.
std::optional<std::wstring> WriteInfoGroup(host::ObjectId carrier, const InfoGroup& group);

}  // namespace kxostd
