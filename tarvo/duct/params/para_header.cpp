// The header rows of the duct fitting parameter record and the record writer.
#include "tarvo/duct/params/para_header.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/params/para_item_text.h"
#include "tarvo/duct/params/para_texts.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_model.h"

namespace tarvo::duct {
namespace {

void AppendReal(std::wstring& out, std::wstring_view key, double value)
{
    out += key;
    out += L':';
    AppendRealText(out, value);
}

void AppendWhole(std::wstring& out, std::wstring_view key, int value)
{
    out += key;
    out += L':';
    AppendWholeText(out, value);
}

void AppendHatchName(std::wstring& out)
{
    out += L"Hatch:";
    if (const DuctPaletteModel* palette = CurrentDuctPalette())
        out += palette->m_strHatchPattern;
}

}  // namespace

std::wstring ShapeText(int shape, unsigned rectangularId, unsigned roundId)
{
    return TextOf(CurrentParaTexts(), shape != 0 ? rectangularId : roundId);
}

void AppendHeaderItem(std::wstring& out, HeaderRow row, const HeaderValues& v, ParaTextCache& texts)
{
    const auto text = [&texts](unsigned id) -> const std::wstring& { return TextOf(texts, id); };
    switch (row) {
        case HeaderRow::PartName:
            out += v.partName;
            return;
        case HeaderRow::SingleProgram:
            out += v.singleProgram;
            return;
        case HeaderRow::SingleAngleZero:
            out += text(res::kSingleAngleZero);
            return;
        case HeaderRow::SingleAngle:
            AppendFormatted(out, text(res::kSingleAngleFormat), v.singleAngleDeg);
            return;
        case HeaderRow::DisplayScale:
            AppendFormatted(out, text(res::kSingleScaleFormat), DuctEngine().route.DisplayFactor);
            return;
        case HeaderRow::ScaleOfValues:
            AppendFormatted(out, text(res::kSingleScaleFormat), v.displayScale);
            return;
        case HeaderRow::BranchForm:
            out += text(v.branchForm == 0 ? res::kBranchFormDirect : res::kBranchFormForked);
            return;
        case HeaderRow::SingleShape:
            out += text(res::kSingleShapeKey);
            AppendWholeText(out, v.branchForm);
            return;
        case HeaderRow::Whisker:
            out += text(v.whisker == 0 ? res::kWhiskerOff : res::kWhiskerOn);
            return;
        case HeaderRow::Arm1:
            AppendReal(out, L"ARM1", v.armDeg[0]);
            return;
        case HeaderRow::Arm2:
            AppendReal(out, L"ARM2", v.armDeg[1]);
            return;
        case HeaderRow::Arm3:
            AppendReal(out, L"ARM3", v.armDeg[2]);
            return;
        case HeaderRow::Arm4:
            AppendReal(out, L"ARM4", v.armDeg[3]);
            return;
        case HeaderRow::UpDown:
            AppendWhole(out, L"UPDOWN", v.upDown);
            return;
        case HeaderRow::SwhType:
            AppendWhole(out, L"SWHTYPE", v.swhType);
            return;
        case HeaderRow::SwingNo:
            AppendWhole(out, L"SWINGNO", v.swingNo);
            return;
        case HeaderRow::Reve:
            AppendWhole(out, L"REVE", v.reve);
            return;
        case HeaderRow::Ptcg:
            AppendWhole(out, L"PTCG", v.ptcg);
            return;
        case HeaderRow::Hflg:
            AppendWhole(out, L"HFLG", v.hflg);
            return;
        case HeaderRow::Hle1:
            AppendReal(out, L"HLE1", v.hle[0]);
            return;
        case HeaderRow::Hle2:
            AppendReal(out, L"HLE2", v.hle[1]);
            return;
        case HeaderRow::Hle3:
            AppendReal(out, L"HLE3", v.hle[2]);
            return;
        case HeaderRow::Odix:
            AppendReal(out, L"ODIX", v.offset[0]);
            return;
        case HeaderRow::Odiy:
            AppendReal(out, L"ODIY", v.offset[1]);
            return;
        case HeaderRow::Odiz:
            AppendReal(out, L"ODIZ", v.offset[2]);
            return;
        case HeaderRow::Conv:
            AppendWhole(out, L"CONV", v.conv);
            return;
        case HeaderRow::MoveDistance:
            AppendFormatted(out, text(res::kMoveDistanceFormat), v.moveDistance);
            return;
        case HeaderRow::Arml:
            AppendReal(out, L"ARML", DuctCore_GetSymbolLength());
            return;
        case HeaderRow::ArmlOfValues:
            AppendReal(out, L"ARML", v.armLength);
            return;
        case HeaderRow::Elbrl:
            AppendWhole(out, L"ELBRL", DuctEngine().elbowSide);
            return;
        case HeaderRow::DoubleProgram:
            AppendFormatted(out, text(res::kDoubleProgramFormat), v.code);
            return;
        case HeaderRow::DoubleProgramStandDuct:
            out += text(res::kDoubleProgramStandDuct);
            return;
        case HeaderRow::VsNo:
            AppendWhole(out, L"VsNo", v.vsNo);
            return;
        case HeaderRow::Material:
            AppendFormatted(out, text(res::kMaterialFormat), v.material);
            return;
        case HeaderRow::Hatch:
            AppendHatchName(out);
            return;
        case HeaderRow::DoubleAngle:
            AppendFormatted(out, text(res::kDoubleAngleFormat), DuctCore_Round3(v.doubleAngleDeg));
            return;
        case HeaderRow::DoubleAngleAsGiven:
            AppendFormatted(out, text(res::kDoubleAngleFormat), v.doubleAngleDeg);
            return;
        case HeaderRow::DoubleScale:
            out += text(res::kDoubleScaleItem);
            return;
    }
}

std::wstring HeaderItem(HeaderRow row, const HeaderValues& values)
{
    std::wstring item;
    AppendHeaderItem(item, row, values, CurrentParaTexts());
    return item;
}

int WriteParaList(std::span<const HeaderRow> rows, const HeaderValues& values, SizeBlock block,
                  const FittingSizeRecord& sizes, const SizeBlockContext& context, int update)
{
    return WriteParaList(DuctCore_GetRouteAttrArray(), rows, values, block, sizes, context, update);
}

int WriteParaList(host::StringList& list, std::span<const HeaderRow> rows,
                  const HeaderValues& values, SizeBlock block, const FittingSizeRecord& sizes,
                  const SizeBlockContext& context, int update)
{
    // Appending empties the list first: writing from position 0 and dropping what is left after
    // the record gives the same list and keeps the entries' storage.
    ParaItemWriter writer(list, 0, update);
    ParaTextCache& texts = CurrentParaTexts();
    for (const HeaderRow row : rows)
        AppendHeaderItem(writer.Next(), row, values, texts);
    WriteSizeBlockItems(writer, block, sizes, context);
    writer.Finish();
    return 0;
}

}  // namespace tarvo::duct
