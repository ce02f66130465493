// The design manager's attribute values taken over by the part it places.
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_records.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvo::equipment {

void CopyDesignManagerAttributes(const CKFrameWnd* frame, host::StringList& list, bool skipName)
{
    if (KikiPlacement().partsCommand != L"KX_DRAW_MANAGER" || frame == nullptr)
        return;
    std::vector<std::pair<std::wstring, std::wstring>> attributes;
    const int number = frame->GetAttributesAndNumber(attributes);
    if (!frame->IsTabLayout() || (number != 0 && number != 1 && number != 3))
        return;
    const CAttributeData data;
    for (const auto& [id, value] : attributes) {
        // The height is the placement's own; the name only when asked to keep it.
        if (id.empty() || id == L"S401" || (skipName && id == L"SBNM"))
            continue;
        // The ID with its bar, so that an ID never finds a longer one it begins.
        (void)data.SetAtAtt(&list, id + L"|", value);
    }
}

void CopyDesignManagerAttributes(host::StringList& list, bool skipName)
{
    CopyDesignManagerAttributes(DesignManagerFrame(), list, skipName);
}

}  // namespace tarvo::equipment
