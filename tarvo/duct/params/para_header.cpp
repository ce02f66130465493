// The header rows of the duct fitting parameter record and the record writer.
#include "tarvo/duct/params/para_header.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/palette/duct_palette_state.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/app/resources.h"

#include "host/base/format.h"

namespace tarvo::duct {
namespace {

std::wstring RealItem(const wchar_t* key, double value)
{
    return host::Format(L"%s:%f", key, value);
}

std::wstring WholeItem(const wchar_t* key, int value)
{
    return host::Format(L"%s:%d", key, value);
}

std::wstring HatchName()
{
    const CDuctView* palette = DuctPalette();
    return palette != nullptr ? palette->m_strHatchPattern : std::wstring();
}

}  // namespace

std::wstring ShapeText(int shape, unsigned rectangularId, unsigned roundId)
{
    return LoadText(shape != 0 ? rectangularId : roundId);
}

std::wstring HeaderItem(HeaderRow row, const HeaderValues& v)
{
    switch (row) {
    case HeaderRow::PartName:
        return v.partName;
    case HeaderRow::SingleProgram:
        return v.singleProgram;
    case HeaderRow::SingleAngleZero:
        return LoadText(res::kSingleAngleZero);
    case HeaderRow::SingleAngle:
        return host::Format(LoadText(res::kSingleAngleFormat), v.singleAngleDeg);
    case HeaderRow::DisplayScale:
        return host::Format(LoadText(res::kSingleScaleFormat), DuctEngine().displayScale);
    case HeaderRow::BranchForm:
        return LoadText(v.branchForm == 0 ? res::kBranchFormDirect : res::kBranchFormForked);
    case HeaderRow::SingleShape:
        return LoadText(res::kSingleShapeKey) + host::Format(L"%d", v.branchForm);
    case HeaderRow::Whisker:
        return LoadText(v.whisker == 0 ? res::kWhiskerOff : res::kWhiskerOn);
    case HeaderRow::Arm1:
        return RealItem(L"ARM1", v.armDeg[0]);
    case HeaderRow::Arm2:
        return RealItem(L"ARM2", v.armDeg[1]);
    case HeaderRow::Arm3:
        return RealItem(L"ARM3", v.armDeg[2]);
    case HeaderRow::Arm4:
        return RealItem(L"ARM4", v.armDeg[3]);
    case HeaderRow::UpDown:
        return WholeItem(L"UPDOWN", v.upDown);
    case HeaderRow::SwhType:
        return WholeItem(L"SWHTYPE", v.swhType);
    case HeaderRow::SwingNo:
        return WholeItem(L"SWINGNO", v.swingNo);
    case HeaderRow::Reve:
        return WholeItem(L"REVE", v.reve);
    case HeaderRow::Ptcg:
        return WholeItem(L"PTCG", v.ptcg);
    case HeaderRow::Hflg:
        return WholeItem(L"HFLG", v.hflg);
    case HeaderRow::Hle1:
        return RealItem(L"HLE1", v.hle[0]);
    case HeaderRow::Hle2:
        return RealItem(L"HLE2", v.hle[1]);
    case HeaderRow::Hle3:
        return RealItem(L"HLE3", v.hle[2]);
    case HeaderRow::Odix:
        return RealItem(L"ODIX", 0.0);
    case HeaderRow::Odiy:
        return RealItem(L"ODIY", 0.0);
    case HeaderRow::Odiz:
        return RealItem(L"ODIZ", 0.0);
    case HeaderRow::Conv:
        return WholeItem(L"CONV", v.conv);
    case HeaderRow::MoveDistance:
        return host::Format(LoadText(res::kMoveDistanceFormat), v.moveDistance);
    case HeaderRow::Arml:
        return RealItem(L"ARML", DuctCore_GetSymbolLength());
    case HeaderRow::Elbrl:
        return WholeItem(L"ELBRL", DuctEngine().elbowSide);
    case HeaderRow::DoubleProgram:
        return host::Format(LoadText(res::kDoubleProgramFormat), v.code);
    case HeaderRow::DoubleProgramStandDuct:
        return LoadText(res::kDoubleProgramStandDuct);
    case HeaderRow::VsNo:
        return WholeItem(L"VsNo", v.vsNo);
    case HeaderRow::Material:
        return host::Format(LoadText(res::kMaterialFormat), v.material);
    case HeaderRow::Hatch:
        return L"Hatch:" + HatchName();
    case HeaderRow::DoubleAngle:
        return host::Format(LoadText(res::kDoubleAngleFormat), DuctCore_Round3(v.doubleAngleDeg));
    case HeaderRow::DoubleAngleAsGiven:
        return host::Format(LoadText(res::kDoubleAngleFormat), v.doubleAngleDeg);
    case HeaderRow::DoubleScale:
        return LoadText(res::kDoubleScaleItem);
    }
    return {};
}

int WriteParaList(std::span<const HeaderRow> rows, const HeaderValues& values, SizeBlock block,
                  const FittingSizeRecord& sizes, const SizeBlockContext& context, int update)
{
    host::StringList& list = DuctCore_GetRouteAttrArray();
    if (update == 0)
        list.clear();
    int position = 0;
    for (const HeaderRow row : rows)
        DuctCore_AddParaItem(position++, HeaderItem(row, values), list, update);
    WriteSizeBlock(list, position, update, block, sizes, context);
    return 0;
}

}  // namespace tarvo::duct
