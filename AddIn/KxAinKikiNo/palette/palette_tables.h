// The tables the equipment-number palette reads each time it is made: the attribute parameters
// of the standard-parts folder, and the shape table and the two spec tables of the folder
// 機器番号設定 of the system folder. A table that cannot be read stays empty with its message.
#pragma once

#include "AddIn/KxAinKikiNo/attributes/work_items.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kikino {

struct PaletteTables {
    TableRows attributes;
    TableRows shapes;  // the rows that name a drawing
    TableRows mechanicalSpecs;
    TableRows electricalSpecs;
    std::vector<std::wstring> messages;  // command-line lines, in reading order

    const TableRows& SpecsOf(Category category) const
    {
        return category == Category::Electrical ? electricalSpecs : mechanicalSpecs;
    }
};

// The folder 機器番号設定 of the system folder.
std::filesystem::path NumberTablesFolder(const std::filesystem::path& systemFolder);

PaletteTables ReadPaletteTables(const std::filesystem::path& partsFolder,
                                const std::filesystem::path& systemFolder);

}  // namespace kikino
