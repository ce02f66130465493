// The damper writer: the parts dialog's header of the fitting, then the damper's size block.
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/base_para_list.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/params/size_blocks.h"
#include "tarvo/duct/params/straight_layouts.h"
#include "tarvo/duct/params/straight_writers.h"

#include "host/base/text.h"

#include <array>

// Builds the header in a list of its own, copies it item by item into the current parameter list
// and writes the damper's size block behind it. A headerFlag of 0 leaves the header out; any other
// value is also written as VsNo. Returns 0, or -1 when the code does not fit the shape.
int DuctCore_WriteDamperPara(int update, int rectangular, int, std::wstring code, int headerFlag,
                             int, double arm1Deg, double doubleAngleDeg,
                             tarvo::duct::FittingSizeRecord sizes)
{
    using tarvo::duct::SizeBlock;
    host::StringList header;
    if (headerFlag != 0) {
        // The add-in passes the fitting's representation type as the flag.
        tarvo::duct::BaseParaPart part;
        part.fittingKind = DuctParts_GetFittingKind(code);
        part.shape = rectangular != 0 ? 1 : 0;
        part.vsNo = headerFlag;
        DuctParts_MakeBaseParaList(header, code, doubleAngleDeg, {arm1Deg, 0.0, 0.0, 0.0}, part);
    }
    host::StringList& list = DuctCore_GetRouteAttrArray();
    if (update == 0)
        list.clear();
    int position = 0;
    for (const std::wstring& item : header)
        DuctCore_AddParaItem(position++, item, list, update);

    const wchar_t* expectedCode = rectangular != 0 ? L"LMDP001" : L"LMDP001SS";
    // By now the list may have been emptied and the header written, so a result of -1 leaves it
    // without the size block.
    if (!host::EqualCaseless(code, expectedCode))
        return -1;
    tarvo::duct::WriteSizeBlock(list, position, update,
                                rectangular != 0 ? SizeBlock::P1 : SizeBlock::P2, sizes,
                                tarvo::duct::straight::StraightPieceContext());
    return 0;
}
