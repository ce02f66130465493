// The drawing's summary information (file properties), kept by the database and stored with it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace host {

struct SummaryInfo {
    std::wstring title;
    std::wstring subject;
    std::wstring author;
    std::wstring keywords;
    std::wstring comments;
    std::wstring lastSavedBy;
    std::wstring revisionNumber;
    std::wstring hyperlinkBase;
    // Custom properties in the order they were set; keys are unique (caseless).
    std::vector<std::pair<std::wstring, std::wstring>> custom;

    bool operator==(const SummaryInfo&) const = default;
};

}  // namespace host
