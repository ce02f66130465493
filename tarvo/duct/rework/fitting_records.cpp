// Records of a regenerated fitting.
#include "tarvo/duct/rework/fitting_records.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/library/library_paths.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_symbol_code.h"

#include "host/base/format.h"

#include <string>

namespace {

// Builds a fitting's attribute record from a table file in the parts library and puts the caller's
// values into it. The shape flag, material, symbol code and bus-duct flag select the folder, and
// the part name selects the file within it. The global entry point takes the bus-duct flag from
// the engine state and passes it on to the namespaced function, which does the work. The link
// record is written first and on its own, so it can be in place even when the attribute record is
// not.
bool IsElbowLike(int symbolCode)
{
    switch (symbolCode) {
        case 3:
        case 6:
        case 7:
        case 8:
        case 9:
        case 17:
        case 18:
            return true;
        default:
            return false;
    }
}

bool BusDuctOn()
{
    return tarvo::duct::DuctEngine().attrDefaults.busDuct == 1;
}

// The rectangular test comes first, so material has no effect on those fittings, and the bus-duct
// flag has none on the folder of round ones. Elbow-like round fittings of a material other than 1
// or 2 fall through to the general round folder.
unsigned FolderFormatId(int rectangular, int material, int symbolCode, bool busDuct)
{
    namespace res = tarvo::res;
    if (rectangular != 0)
        return busDuct ? res::kBusDuctFittingFolderFormat : res::kRectFittingFolderFormat;
    if (IsElbowLike(symbolCode)) {
        if (material == 1)
            return res::kFlexFittingFolderFormat;
        if (material == 2)
            return res::kSilencedFlexFittingFolderFormat;
    }
    return res::kRoundFittingFolderFormat;
}

// Replaces the entry's value when the list has it; a null value leaves the list.
void Replace(CAttributeData& attributes, host::StringList& list, const wchar_t* id,
             const wchar_t* value)
{
    // The entry is looked up by its id with the separator attached, so S401 is passed as "S401|".
    if (value != nullptr)
        (void)attributes.SetAtAtt(&list, std::wstring(id) + L"|", value);
}

}  // namespace

std::wstring DuctCore_FittingRecordFolder(int rectangular, int material, int symbolCode)
{
    // Takes the symbol code as an argument, so the folder can be worked out before a fitting
    // exists.
    return host::Format(
        tarvo::LoadText(FolderFormatId(rectangular, material, symbolCode, BusDuctOn())),
        tarvo::duct::StandardPartsFolder());
}

int DuctCore_WriteFittingRecords(host::ObjectId fitting, int rectangular, int material,
                                 const std::wstring& partName, const wchar_t* s501,
                                 const wchar_t* s401, const wchar_t* ssp1, const wchar_t* s303,
                                 const host::StringList* links, const wchar_t* svno,
                                 const wchar_t* selv)
{
    return tarvo::duct::WriteFittingRecords(fitting, rectangular, material, BusDuctOn(), partName,
                                            s501, s401, ssp1, s303, links, svno, selv);
}

int tarvo::duct::WriteFittingRecords(host::ObjectId fitting, int rectangular, int material,
                                     bool busDuct, const std::wstring& partName,
                                     const wchar_t* s501, const wchar_t* s401, const wchar_t* ssp1,
                                     const wchar_t* s303, const host::StringList* links,
                                     const wchar_t* svno, const wchar_t* selv)
{
    // Written before the name check and the table read, so a return of -1 or 1 does not mean that
    // the links were left unchanged.
    if (links != nullptr)
        (void)ApiComn_appendAttributesArray(fitting, kxcomn::kLinkApp, links, true);
    // The name comes from a drawing's records: it must name a file inside the fitting folder.
    if (partName.empty() || !tarvo::duct::IsSafePathComponent(partName))
        return -1;
    const std::wstring folder = host::Format(
        tarvo::LoadText(FolderFormatId(rectangular, material, GetPartSymbolCode(fitting), busDuct)),
        tarvo::duct::StandardPartsFolder());

    // The scale is set before the table is read.
    CAttributeData attributes;
    attributes.m_dScale = 1.0;
    if (attributes.ReadData(folder + partName, 0) != 0)
        return -1;
    // WriteData fills these lists and WriteDataFree releases them, so each exit from here on has
    // to pass through that call.
    kxcomn::StringListArray lists;
    (void)attributes.WriteData(attributes.m_attTable, lists);
    if (lists.empty() || lists.front() == nullptr || lists.front()->empty()) {
        attributes.WriteDataFree(lists);
        return 1;
    }
    // A reference into the lists, valid only until they are released.
    host::StringList& list = *lists.front();
    Replace(attributes, list, L"S501", s501);
    Replace(attributes, list, L"S401", s401);
    // Needs both a given value and the elevation display; otherwise SELV stays as the table has
    // it.
    if (selv != nullptr && tarvo::duct::ElevationDisplayOn())
        DuctCore_SetAttrSELV(list, selv);
    Replace(attributes, list, L"SSP1", ssp1);
    Replace(attributes, list, L"S303", s303);
    if (svno != nullptr)
        DuctCore_SetAttrSVNO(list, svno);
    // Depends on the flag alone, so a round fitting gets the item too when the flag is set.
    if (busDuct)
        DuctCore_SetAttrBD1(list, 1);
    // The result is kept in a variable because the lists must be released after the write and
    // before the return.
    const int written = ApiComn_appendAttributesArray(fitting, kxcomn::kAttributeApp, &list, true);
    attributes.WriteDataFree(lists);
    return written == 0 ? 0 : -1;
}
