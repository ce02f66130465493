// Adding, renaming and deleting one pipe use on disk: its folders, its three files, the order
// files and the 3D pipe table, in that order, stopping at the first failure with the message
// the dialog shows. The dialog's list is the caller's.
#pragma once

#include "AddIn/KxPipeTool/library/pipe_table.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kxpipetool {

// Where the library lives.
struct LibraryPaths {
    std::filesystem::path route;         // the pipe route folder, one folder per category
    std::filesystem::path templateBase;  // "KX" of the templates KX.mtl, KX.pro, KX.csv
    std::filesystem::path pipeTable;     // the 3D view's pipe table
};

// A use as the dialog's fields give it.
struct PipeUse {
    std::wstring category{};
    std::wstring use{};
    std::wstring lineSymbol{};
    std::wstring linetype{};
    std::wstring lineWeight{};
};

// The message of a failed change, nullopt when it is done.
using ChangeFailure = std::optional<std::wstring>;

// Creates the use (and its category when new) with its files, adds both to their order files
// and the use's line to the 3D table. Refused names and an existing use write nothing.
ChangeFailure AddUse(const LibraryPaths& paths, const PipeUse& use, const NewLineSink& notify);

// Gives the use oldUse of use.category the settings of use, renaming its folder and files when
// the name changes. otherUses: the use names of every other row of the list.
ChangeFailure EditUse(const LibraryPaths& paths, const PipeUse& use, const std::wstring& oldUse,
                      const host::StringList& otherUses, const NewLineSink& notify);

// Removes the use's folder (a use without one only leaves the lists), and its category when no
// use is left; nothing when a file of the use is held.
ChangeFailure DeleteUse(const LibraryPaths& paths, const std::wstring& category,
                        const std::wstring& use, const host::StringList& otherUses);

}  // namespace kxpipetool
