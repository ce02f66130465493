// KX_INSERT_VALVE: the valve table that fits a picked pipe (its valve kind and diameter), and
// the part selection and placement it hands over to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The folder of the piping parts tables: "<system folder>\経路部品\配管部材\"; empty without a
// system folder.
std::wstring PipingPartsFolder();

// The table name of the first row of the valve index (rows "kind|lower|upper|table", the upper
// bound "-" for none) whose kind equals kind ignoring case, whose lower bound is below diameter
// and whose upper bound is "-" or not below it; nullopt when no row fits or the file is missing.
std::optional<std::wstring> FindValveTable(const std::wstring& indexFile, std::wstring_view kind,
                                           int diameter);

// What the part selection dialog is asked to place: the valve's drawing and its line kind.
struct PartPlacementRequest {
    std::wstring drawing;
    bool doubleLine = false;
};

// The route part picker for the request: the current route part becomes the request's drawing and
// the line mode its line kind for the run. The picker's result: -1 cancelled, 0 otherwise (the
// selection made and KX_PIPE_OTHER queued after a complete choice).
int SelectAndPlacePart(const PartPlacementRequest& request);

// KX_INSERT_VALVE (pickfirst set): finds the valve table for the first program object picked and
// starts the placement of a valve of it on that pipe.
void InsertValve();

}  // namespace tarvo
