// The lines a drag test records of the events it sees: the frame every drag opens and closes
// with, and lists joined in order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace hostutil_drag_test {

using Lines = std::vector<std::string>;

// The start of every window-form drag, the middle given, and the end of every drag.
inline Lines Framed(Lines middle)
{
    Lines all{"notify START 1", "owner START 0", "notify START 0"};
    all.insert(all.end(), middle.begin(), middle.end());
    all.push_back("notify END 0");
    return all;
}

inline Lines Join(std::initializer_list<Lines> parts)
{
    Lines all;
    for (const Lines& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace hostutil_drag_test
