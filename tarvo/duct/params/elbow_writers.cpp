// The elbow writers that take a computed geometry (the plain elbow and the X/Y swing elbow) and
// the steps every elbow writer shares.
#include "tarvo/duct/params/elbow_writers.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/params/elbow_layouts.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/para_texts.h"

#include <utility>

namespace tarvo::duct::elbow {

// Begins the header of every elbow: the two texts, the branch form and the whisker. The other
// fields keep the defaults of HeaderValues until SwingValues, SetFitting or the writer itself
// fills them.
HeaderValues StartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                         unsigned singleProgramId, int branchForm, int whisker)
{
    ParaTextCache& texts = CurrentParaTexts();
    HeaderValues values;
    // Only shape 0 picks the round name; any other value counts as rectangular.
    values.partName = TextOf(texts, shape != 0 ? rectangularNameId : roundNameId);
    values.singleProgram = TextOf(texts, singleProgramId);
    values.branchForm = branchForm;
    values.whisker = whisker;
    return values;
}

// Shared by the X/Y swing elbow and the 45-degree elbow, which therefore carry the same part name
// and single-program text. They also share kSwingRows and differ in the code table given to Write.
HeaderValues SwingValues(int shape, int branchForm, int whisker, int upDown, int swhType,
                         int swingNo)
{
    HeaderValues values = StartValues(shape, res::kPartRect45Elbow, res::kPartRound45Elbow,
                                      res::kSingleProgram45Elbow, branchForm, whisker);
    values.upDown = upDown;
    values.swhType = swhType;
    values.swingNo = swingNo;
    return values;
}

// Fills in what depends on the fitting. The angles are stored exactly as given, so bringing them
// below a full turn and rounding them is up to the caller.
void SetFitting(HeaderValues& values, double arm1Deg, double arm2Deg, std::wstring code, int vsNo,
                int material, double doubleAngleDeg)
{
    values.armDeg[0] = arm1Deg;
    values.armDeg[1] = arm2Deg;
    // Write chooses the size block by this field, so a header written before this step would be
    // matched against the default code.
    values.code = std::move(code);
    values.vsNo = vsNo;
    values.material = material;
    values.doubleAngleDeg = doubleAngleDeg;
}

int Write(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
          const HeaderValues& values, const FittingSizeRecord& sizes, int update)
{
    // The block comes from the header's own code, which keeps the code in the list and the sizes
    // after it in step.
    return WriteParaList(rows, values, BlockForCode(codes, values.code), sizes,
                         CurrentSizeBlockContext(), update);
}

}  // namespace tarvo::duct::elbow

// Serves callers that already have a geometry, and also DuctCore_MakeElbowDuctPara once its
// calculator has run.
int DuctCore_WritePlainElbowPara(int update, int shape, int branchForm, int whisker, double arm1Deg,
                                 double arm2Deg, std::wstring code, int vsNo, int material,
                                 double doubleAngleDeg, tarvo::duct::FittingSizeRecord sizes)
{
    namespace elbow = tarvo::duct::elbow;
    namespace res = tarvo::res;
    tarvo::duct::HeaderValues values =
        elbow::StartValues(shape, res::kPartRectElbow, res::kPartRoundElbow,
                           res::kSingleProgramElbow, branchForm, whisker);
    // The code parameter is moved from here and must not be read afterwards; Write uses the copy
    // in values.
    elbow::SetFitting(values, arm1Deg, arm2Deg, std::move(code), vsNo, material, doubleAngleDeg);
    return elbow::Write(elbow::kPlainRows, elbow::kPlainCodes, values, sizes, update);
}

// Takes the double-line angle ready made and neither wraps nor rounds it, unlike the 45-degree
// writer, which derives it from an arm.
int DuctCore_WriteXYElbowPara(int update, int shape, int branchForm, int whisker, int material,
                              int upDown, int swingNo, double arm1Deg, double arm2Deg, int swhType,
                              std::wstring code, int vsNo, double doubleAngleDeg,
                              tarvo::duct::FittingSizeRecord sizes)
{
    namespace elbow = tarvo::duct::elbow;
    tarvo::duct::HeaderValues values =
        elbow::SwingValues(shape, branchForm, whisker, upDown, swhType, swingNo);
    elbow::SetFitting(values, arm1Deg, arm2Deg, std::move(code), vsNo, material, doubleAngleDeg);
    return elbow::Write(elbow::kSwingRows, elbow::kXYCodes, values, sizes, update);
}
