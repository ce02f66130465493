// The writers of a new fitting's records and line properties that the reducer insertion calls:
// they belong to the route piece rebuild's record routines, which set them when they are loaded;
// a writer left empty is skipped. Main thread only; reset with the plug-in's process state.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <functional>
#include <string>

namespace host {
class Entity;
}  // namespace host

namespace tarvo::duct {

struct FittingRecordWriters {
    // Writes a new fitting's KX_LINK and KX_ATTR from its table (rectangular flag, material,
    // table name, S401, SSP1, S303, link list, elevation).
    std::function<void(host::ObjectId fitting, int rectangular, int material,
                       const std::wstring& tableName, const std::wstring& height,
                       const std::wstring& sizeText, const std::wstring& use,
                       const host::StringList& link, const std::wstring& elevation)>
        writeFittingRecords;
    // The line properties of a new entity before it enters the drawing.
    std::function<void(host::Entity& entity, const std::wstring& layer,
                       const std::wstring& linetype, int lineWeight, int colour,
                       const std::wstring& memberLinetype, int memberLineWeight, int useMember)>
        setPartProps;
};

FittingRecordWriters& FittingRecordHooks();
// Empties both writers.
void ResetFittingRecordHooks();

}  // namespace tarvo::duct
