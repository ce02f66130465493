// The shared steps of the flexible-duct parameter writers.
#include "tarvo/duct/flex/kduct_para_frame.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/flex/kduct_engine_values.h"
#include "tarvo/duct/params/para_texts.h"

namespace tarvo::duct::flex {

DrawnFitting::~DrawnFitting()
{
    Free();
}

void DrawnFitting::Free()
{
    KXFreeGroupAll(&result.groups);
}

HeaderValues FlexStartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                             unsigned singleProgramId, int branchForm, int whisker)
{
    HeaderValues values;
    values.partName = ShapeText(shape, rectangularNameId, roundNameId);
    values.singleProgram = TextOf(CurrentParaTexts(), singleProgramId);
    values.branchForm = branchForm;
    values.whisker = whisker;
    return values;
}

int WriteFlexPara(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
                  HeaderValues& values, const FittingCalcResult& fitting, int update)
{
    values.code = fitting.code;
    values.vsNo = fitting.type;
    return WriteParaList(CurrentParaList(), rows, values, BlockForCode(codes, values.code),
                         fitting.record, CurrentSizeBlockContext(), update);
}

}  // namespace tarvo::duct::flex
