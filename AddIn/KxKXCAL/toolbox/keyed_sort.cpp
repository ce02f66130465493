#include "AddIn/KxKXCAL/toolbox/keyed_sort.h"

#include <algorithm>
#include <new>

int CalComn_SortByKey(const std::vector<CalKeyedValue>& source,
                      std::vector<CalKeyedValue>& destination)
{
    destination.clear();
    try {
        destination = source;
    } catch (const std::bad_alloc&) {
        destination.clear();
        return 0;
    }
    std::sort(destination.begin(), destination.end(),
              [](const CalKeyedValue& a, const CalKeyedValue& b) { return a.key < b.key; });
    return 1;
}
