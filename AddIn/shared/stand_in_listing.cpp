// The stand-in listing for hostcad's listing of the loaded suite, compiled into each add-in
// module that carries it: the add-in's lines, one tab-separated line each, handed to take.
#include "AddIn/shared/module_entry.h"

extern "C" {

[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = kxaddin::ThisAddInStandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
