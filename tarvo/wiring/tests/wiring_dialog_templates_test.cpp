// The wiring palette's dialog templates as laid out: every control, shown or hidden, lies inside
// its template's client area at the template's own font (a drop-down by its field, the list
// below it drops only while open).
#include "tarvo/wiring/plural_wire.h"
#include "tarvo/wiring/wire_option_dialog.h"
#include "tarvo/wiring/wiring_size.h"
#include "tarvo/wiring/wiring_view_template.h"

#include "host/base/text.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

struct NamedTemplate {
    const char* name;
    host::DialogTemplate (*make)();
};

const NamedTemplate kWiringTemplates[] = {
    {"wiring palette", &tarvo::wiring::WiringViewTemplate},
    {"wiring options", &tarvo::wiring::WireOptionTemplate},
    {"detail size", &tarvo::wiring::WiringSizeTemplate},
    {"plural wiring", &tarvo::wiring::PluralWireTemplate},
};

bool IsDropDown(const host::DialogItem& item)
{
    return item.className == L"ComboBox" &&
           (item.style & host::style::kComboTypeMask) != host::style::kComboSimple;
}

// The ids of the items that reach past the template's client area, each with where it lies.
std::vector<std::pair<int, std::string>> ItemsOutside(const host::DialogTemplate& t)
{
    std::vector<std::pair<int, std::string>> outside;
    const host::SizePx base = host::DialogBaseUnits(t);
    const host::RectPx client =
        host::DialogUnitsToPixels({0, 0, t.rectDlu.Width(), t.rectDlu.Height()}, base);
    for (const host::DialogItem& item : t.items) {
        host::RectPx at = host::DialogUnitsToPixels(item.rectDlu, base);
        if (IsDropDown(item))
            at.bottom = at.top + std::min(at.Height(), host::kComboFieldHeightPx);
        if (at.left < 0 || at.top < 0 || at.right > client.right || at.bottom > client.bottom)
            outside.push_back({item.id, std::to_string(at.left) + "," + std::to_string(at.top) +
                                            "-" + std::to_string(at.right) + "," +
                                            std::to_string(at.bottom) + " in " +
                                            std::to_string(client.Width()) + "x" +
                                            std::to_string(client.Height())});
    }
    return outside;
}

TEST(WiringDialogTemplatesTest, EveryControlLiesInsideItsClientArea)
{
    for (const NamedTemplate& named : kWiringTemplates) {
        SCOPED_TRACE(named.name);
        const host::DialogTemplate t = named.make();
        ASSERT_FALSE(t.items.empty());
        for (const auto& [id, where] : ItemsOutside(t))
            ADD_FAILURE() << "control " << id << " at " << where;
    }
}

TEST(WiringDialogTemplatesTest, AControlPastAnEdgeIsFound)
{
    host::DialogTemplate t = tarvo::wiring::WireOptionTemplate();
    const int width = t.rectDlu.Width();
    const int height = t.rectDlu.Height();
    t.items = {
        {1, L"Button", L"beside", {width - 20, 10, width + 10, 24}},
        {2, L"Button", L"below", {10, height - 5, 60, height + 5}},
        {3, L"Button", L"left", {-5, 10, 40, 24}},
        // A drop-down whose list would drop past the bottom, its field inside: not outside.
        {4, L"ComboBox", L"", {10, height - 20, 60, height + 100}, host::style::kComboDropDown},
        // Its field past the bottom: outside.
        {5, L"ComboBox", L"", {70, height - 2, 120, height + 100}, host::style::kComboDropDown},
        {6, L"Button", L"inside", {10, 10, 60, 24}},
    };
    std::vector<int> ids;
    for (const auto& [id, where] : ItemsOutside(t))
        ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 5}));
}

}  // namespace
