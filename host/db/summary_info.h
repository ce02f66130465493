// The drawing's summary information (file properties), kept by the database and stored with it.
#pragma once

#include "host/db/ids.h"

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
    // The handle of the file record that held the properties; null until a file gives one.
    // Kept so that every save writes the same one; not one of the properties.
    Handle recordHandle;

    bool operator==(const SummaryInfo& other) const
    {
        return title == other.title && subject == other.subject && author == other.author &&
               keywords == other.keywords && comments == other.comments &&
               lastSavedBy == other.lastSavedBy && revisionNumber == other.revisionNumber &&
               hyperlinkBase == other.hyperlinkBase && custom == other.custom;
    }
};

}  // namespace host
