// The write-back passes at the end of a sizing run: each piece of the element table gets its
// size attributes and size text, each fitting its size text or shape parameters.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

constexpr double kDefaultTextHeight = 2.0;

}  // namespace

bool cKXCAL_ComFunc::WritePipeResults()
{
    const std::vector<CalElement> elements = m_elements;  // labels may load tables
    for (const CalElement& element : elements) {
        if (element.routeKind == 0)
            continue;
        if (HasPipeKind(element.id)) {
            (void)WriteSizeAttribute(element);
            (void)WritePipeSizeLabel(element);
        } else {
            (void)WriteFittingSizeText(element);
        }
    }
    return true;
}

bool cKXCAL_ComFunc::WriteDuctResults()
{
    const std::vector<CalElement> elements = m_elements;
    for (const CalElement& element : elements) {
        if (element.routeKind == 0)
            continue;
        switch (GetDuctShapeKind(element.id)) {
            case 1:
                if (WriteRectDuctSize(element))
                    (void)WriteRectSizeLabel(element);
                break;
            case 2:
                if (WriteRoundDuctSize(element))
                    (void)WriteRoundSizeLabel(element);
                break;
            case 3:
                (void)SizeDuctFitting(element);
                break;
            default:
                break;
        }
    }
    return true;
}

bool cKXCAL_ComFunc::WriteRefrigerantResults(const CalRefrigerantSettings& settings)
{
    const std::vector<CalElement> elements = m_elements;
    for (const CalElement& element : elements) {
        if (element.routeKind == 0)
            continue;
        if (HasPipeKind(element.id)) {
            (void)WriteSizeAttribute(element);
            (void)WriteS120Label(element);
            (void)StampPipeSymbol(element, settings);
        } else {
            (void)WriteFittingSizeText(element);
        }
    }
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
    return true;
}

bool cKXCAL_ComFunc::GetSizeTextParams(std::wstring& suffix, double& height,
                                       double& widthFactor) const
{
    suffix.clear();
    height = kDefaultTextHeight;
    widthFactor = 0.0;
    KXAnnoParam params;
    if (kxcal::CalMain_GetAnnoParam(params) != 0) {
        if (Kind() == 3) {
            height = params.ductTextHeight;
            widthFactor = params.ductWidthFactor;
        } else {
            suffix = params.pipeSizeSuffix;
            height = params.pipeTextHeight;
            widthFactor = params.pipeWidthFactor;
        }
    }
    height *= kxcal::CalMain_GetScale();
    return true;
}
