// The records of a riser placed from the cable-rack palette.
#include "tarvo/equipment/palette/kiki_rack_riser_records.h"

#include "kxcomn/data/attribute_data.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"

#include "host/base/text.h"

namespace tarvo::equipment {
namespace {

// Sets an item the list has; a missing one or an empty value changes nothing.
void SetRackRiserItem(host::StringList& list, const wchar_t* id, const std::wstring& value)
{
    if (!value.empty())
        (void)CAttributeData().SetAtAtt(&list, std::wstring(id) + L"|", value);
}

}  // namespace

// The result is a snapshot of plain strings, so WriteRackRiserRecords needs no access to the
// palette window.
RackRiserRecordSource ReadRackRiserRecordSource()
{
    RackRiserRecordSource source;
    const CCRackView* palette = rack::RackPaletteWindow();
    if (palette == nullptr)
        return source;
    source.width = host::Trim(palette->Item(rack::view_ids::kWidthList).Text());
    source.height = host::Trim(palette->Item(rack::view_ids::kHeightList).Text());
    // The selection writes its three strings as outputs, so a failed call must not let a partly
    // filled choice through. Clearing all three keeps kind, material and pair code together; the
    // width and height read above stay valid without a choice.
    if (!GetRackSizeSelection(*palette, source.kind, source.material, source.pairCode)) {
        source.kind.clear();
        source.material.clear();
        source.pairCode.clear();
    }
    return source;
}

void WriteRackRiserRecords(const RackRiserRecordSource& source, host::StringList& attributes)
{
    // Each field is tested for emptiness on its own: a source with sizes but no choice updates
    // S121 and S122 and leaves S016, S041 and SNET as they were.
    SetRackRiserItem(attributes, L"S121", source.width);
    SetRackRiserItem(attributes, L"S122", source.height);
    SetRackRiserItem(attributes, L"S016", source.kind);
    SetRackRiserItem(attributes, L"S041", source.material);
    SetRackRiserItem(attributes, L"SNET", source.pairCode);
}

}  // namespace tarvo::equipment
