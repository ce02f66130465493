// The settings dialog of the size and elevation notes and the values it keeps.
#include "tarvo/annotation/size_config_dialog.h"

#include "tarvo/annotation/size_dialog_templates.h"
#include "tarvo/common/resources.h"

#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

constexpr int kArrowShapeCount = 8;
constexpr double kLargestAngle = 359.99;

struct SavedSizeConfig {
    double textSize = 2.0;
    double gap = 0.5;
    double angleCorrection = 30.0;
    int arrowShape = 1;
    double arrowScale = 1.0;
};

SavedSizeConfig& Saved()
{
    static SavedSizeConfig saved;
    return saved;
}

}  // namespace

void GetAnnotationSizeConfig(double& textSize, double& gap, double& angleCorrection,
                             int& arrowShapeIndex, double& arrowShapeScale)
{
    const SavedSizeConfig& saved = Saved();
    textSize = saved.textSize;
    gap = saved.gap;
    angleCorrection = saved.angleCorrection;
    arrowShapeIndex = saved.arrowShape;
    arrowShapeScale = saved.arrowScale;
}

void ResetAnnotationSizeConfig()
{
    Saved() = SavedSizeConfig{};
}

AnnotationSizeConfig::AnnotationSizeConfig(host::Window* parent)
    : host::Dialog(tarvo::anno_size::AnnotationSizeConfigTemplate(), parent),
      m_textSize(Saved().textSize),
      m_arrowScale(Saved().arrowScale),
      m_gap(Saved().gap),
      m_angle(Saved().angleCorrection)
{
}

AnnotationSizeConfig::~AnnotationSizeConfig() = default;

bool AnnotationSizeConfig::OnInit()
{
    const host::WindowHandle list = Item(tarvo::anno_size::size_config::kArrowShape);
    for (int i = 0; i < kArrowShapeCount; ++i) {
        const std::wstring name =
            tarvo::LoadText(tarvo::res::kArrowBlackDot + static_cast<unsigned>(i));
        (void)host::Send(list, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(name.c_str()));
    }
    (void)host::Send(list, host::msg::kComboSetCurSel, 0);
    return host::Dialog::OnInit();
}

void AnnotationSizeConfig::ExchangeData(host::DataExchange& exchange)
{
    namespace ids = tarvo::anno_size::size_config;
    exchange.Real(ids::kTextSize, m_textSize);
    exchange.Real(ids::kGap, m_gap);
    exchange.RealRange(ids::kAngle, m_angle, 0.0, kLargestAngle);
    exchange.Real(ids::kArrowScale, m_arrowScale);
}

host::LResult AnnotationSizeConfig::OnMessage(host::Message& m)
{
    if (m.id != host::msg::kDestroy)
        return host::Dialog::OnMessage(m);
    const int shape = static_cast<int>(
        host::Send(Item(tarvo::anno_size::size_config::kArrowShape), host::msg::kComboGetCurSel));
    const host::LResult result = host::Dialog::OnMessage(m);
    SavedSizeConfig& saved = Saved();
    saved.textSize = m_textSize;
    saved.gap = m_gap;
    saved.angleCorrection = m_angle;
    saved.arrowShape = shape;
    saved.arrowScale = m_arrowScale;
    return result;
}
