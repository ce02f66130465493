// Writers of the material, hatch and double-line angle items.
#include "tarvo/duct/fitting/duct_para_items.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/duct_number_text.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/fitting/fitting_block_hatching.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/object.h"
#include "host/db/open.h"

#include <string>

namespace tarvo::duct {
namespace {

constexpr int kHatchedMaterial = 3;
constexpr const wchar_t* kHatchKey = L"Hatch:";

// The item that begins with key becomes item, or item is appended.
void WriteItem(host::StringList& list, const std::wstring& key, const std::wstring& item)
{
    if (const auto found = FindParaItem(list, key, KeyCase::Exact))
        list[*found] = item;
    else
        list.push_back(item);
}

// The object's record, or an empty one for an object without it; false when the object cannot be
// opened.
bool ReadForUpdate(host::ObjectId id, host::StringList& list)
{
    if (!host::OpenForRead<host::DbObject>(id))
        return false;
    if (!ReadDuctParaRecord(id, list))
        list.clear();
    return true;
}

}  // namespace
}  // namespace tarvo::duct

void DuctCore_SetMaterialNo(host::ObjectId id, int materialNo)
{
    using namespace tarvo::duct;
    host::StringList list;
    if (!ReadForUpdate(id, list))
        return;
    WriteItem(list, tarvo::LoadText(tarvo::res::kMaterialKey),
              host::Format(tarvo::LoadText(tarvo::res::kMaterialFormat), materialNo));
    const bool hatched = DuctPaletteGlobals().ductHatch != 0 || materialNo == kHatchedMaterial;
    if (hatched && CurrentDuctPalette() != nullptr &&
        !FindParaItem(list, kHatchKey, KeyCase::Exact))
        list.push_back(std::wstring(kHatchKey) + PaletteHatchPattern());
    (void)StoreDuctParaRecord(id, list);
}

void DuctCore_SetDoubleLineAngle(host::ObjectId id, double angleDeg)
{
    using namespace tarvo::duct;
    host::StringList list;
    if (!ReadForUpdate(id, list))
        return;
    std::wstring item = host::Format(tarvo::LoadText(tarvo::res::kDoubleAngleFormat), angleDeg);
    DuctCore_TrimDecimalText(item, false);
    WriteItem(list, tarvo::LoadText(tarvo::res::kDoubleLineAngleKey), item);
    (void)StoreDuctParaRecord(id, list);
}
