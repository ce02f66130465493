/*
 * Finds the storey height belonging to the drawing's frame and decides where a height text goes in
 * a list. FrameStoreyHeight prefers the text on the frame, then the project's floor table, and
 * remembers its last result in Found() for calls that meet no frame or project. PlaceStoreyHeight
 * changes nothing itself; it reports an index and whether the caller has to insert there.
 */
#include "AddIn/3DStorey/storey/storey_height.h"

#include "AddIn/Steel3D/project_floors.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/numbers.h"

#include <cwctype>

namespace storey {

namespace {

constexpr int kDefaultItem = 4;

struct FoundTexts {
    std::wstring floor;
    std::wstring height;
};

FoundTexts& Found()
{
    static FoundTexts texts;
    return texts;
}

bool StartsWithCaseless(const std::wstring& item, const std::wstring& prefix)
{
    if (prefix.size() > item.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::towlower(item[i]) != std::towlower(prefix[i]))
            return false;
    }
    return true;
}

bool EqualsCaseless(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && StartsWithCaseless(a, b);
}

}  // namespace

HeightPlace PlaceStoreyHeight(const host::StringList& items, const std::wstring& text)
{
    // Handled first because an empty prefix matches any item and would select the first one. A
    // list of four items or fewer gives -1, no selection.
    if (text.empty())
        return {items.size() > kDefaultItem ? kDefaultItem : -1, false};
    // The prefix pass comes before the numeric one, so "300" selects "3000" instead of being
    // inserted as a small number.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (StartsWithCaseless(items[i], text))
            return {static_cast<int>(i), false};
    }
    const double value = host::WtoF(text);
    // Relies on ascending items: the first larger one marks the insertion point. 3200 goes before
    // 3500, while "4000.0" matches no prefix but equals 4000 and selects it.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const double item = host::WtoF(items[i]);
        if (item == value)
            return {static_cast<int>(i), false};
        if (item > value)
            return {static_cast<int>(i), true};
    }
    return {static_cast<int>(items.size()), true};
}

std::wstring FrameStoreyHeight()
{
    // The customer variant decides where the project file is; it is read again each time.
    steel3d::Steel3D_State().isCustomerVariant = Steel3D_IsCustomerVariant() ? 1 : 0;
    const host::ObjectId frame = Steel3D_FindFrameBlock();
    if (frame.IsNull())
        return Found().height;
    const std::wstring project = Steel3D_GetDrawingProject(frame);
    if (project.empty())
        return Found().height;
    std::wstring floor;
    std::wstring height;
    (void)Steel3D_GetDrawingFloor(&floor, &height);
    if (!floor.empty() && height.empty()) {
        host::StringList names;
        host::StringList heights;
        Steel3D_ReadProjectFloors(project, names, heights);
        // The two lists are walked together and the shorter one ends the search; the first row
        // with the floor's name wins.
        for (std::size_t row = 0; row < names.size() && row < heights.size(); ++row) {
            if (EqualsCaseless(names[row], floor)) {
                height = heights[row];
                break;
            }
        }
    }
    // Stored even when no height was found, so an empty result also replaces the remembered text.
    Found() = {floor, height};
    return height;
}

void ResetFrameStoreyHeight()
{
    Found() = {};
}

}  // namespace storey
