// The plug-in's three version values, set when the module is built: the version text, its build
// date and the revision that stamps every drawing. Nothing is read from outside the module.
#pragma once

#include <span>
#include <string>

namespace tarvo {

// One named value of the module's version block.
struct VersionEntry {
    const wchar_t* name;
    const wchar_t* value;
};

// The three values; each "unknown" when the block lacks it or it is empty.
struct VersionValues {
    std::wstring version;   // KX_VERSION, e.g. "V3.0R0S1P0"
    std::wstring date;      // KX_VERDATE, e.g. "2017/12/27"
    std::wstring revision;  // KX_REVISION: a four-character prefix and the revision number
};

// The values of a version block.
VersionValues ReadVersionValues(std::span<const VersionEntry> block);
// The block this module was built with.
std::span<const VersionEntry> ModuleVersionBlock();

// The module's values into the three strings.
void GetVersionValues(std::wstring& version, std::wstring& date, std::wstring& revision);

// The number of a stamp: the integer from its fifth character on; 0 when it has four characters
// or fewer, or no number follows.
int RevisionNumberOf(std::wstring_view stamp);

// KX_VERNUM: prints the product information on the command line.
void PrintVersionNumber();

}  // namespace tarvo
