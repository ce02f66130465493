// Button 437 of the duct palette (customer variant RVM): the size advice asked of the outside
// advice program, taken into the engine's held texts and sizes and, when it gives sizes, into the
// palette's size lists.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_size_advice.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/process_launcher.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

namespace ctl = tarvo::duct::controls;
namespace ids = tarvo::duct::duct_view;

// The list shows the size text, added when missing.
void ShowSize(CDuctView& palette, int listId, const std::wstring& text)
{
    const host::WindowHandle list = palette.Item(listId);
    if (list.IsNull())
        return;
    int row = ctl::FindExact(list, text);
    if (row < 0)
        row = ctl::AddNumber(list, text, 0);
    ctl::Select(list, row);
}

// The size-text clean-up of the list runs as if it had lost the focus.
void PostFocusLost(CDuctView& palette, int listId)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(listId),
                                      static_cast<unsigned>(host::notify::kComboKillFocus)),
                     0);
}

}  // namespace

void DuctCore_SetAdvisedS100Text(const std::wstring& text)
{
    tarvo::duct::DuctEngine().advisedS100Text = text;
}

void DuctCore_SetAdvisedS117Text(const std::wstring& text)
{
    tarvo::duct::DuctEngine().advisedS117Text = text;
}

void CDuctView::ReadSizeAdviceParameters(std::array<double, 18>& values) const
{
    if (m_strAdviceFolder.empty())
        return;
    const host::StringList fields = tarvo::duct::ReadFlatTable(
        tarvo::JoinPath(m_strAdviceFolder, tarvo::duct::kSizeAdviceParameterFileName));
    const std::size_t given = std::min(fields.size(), values.size());
    for (std::size_t i = 0; i < given; ++i)
        values[i] = tarvo::duct::SizeAdviceParameterValue(fields[i]);
}

int CDuctView::RequestSizeAdvice(std::wstring& width, std::wstring& height,
                                 std::wstring& diameter, std::wstring& s100, std::wstring& s117)
{
    namespace advice = tarvo::duct;
    width.clear();
    height.clear();
    diameter.clear();
    s100.clear();
    s117.clear();
    const std::optional<std::filesystem::path> folder =
        advice::ResolveAdviceFolder(m_strAdviceFolder);
    if (!folder)
        return -1;
    const std::filesystem::path resultFile =
        *folder / host::ToPath(advice::kSizeAdviceResultFileName);
    advice::RemoveAdviceResult(*folder);
    advice::SizeAdviceParameters values = advice::DefaultSizeAdviceParameters();
    ReadSizeAdviceParameters(values);
    const bool rectangular =
        host::EqualCaseless(m_strDivision, tarvo::LoadText(tarvo::res::kRectangularDuct));
    const std::optional<std::filesystem::path> program = advice::ResolveAdviceProgram(*folder);
    if (!program)
        return -1;
    const host::ProcessOutcome run = host::RunProcess(
        {*program, advice::SizeAdviceArguments(rectangular, values, host::PathToText(resultFile)),
         advice::SizeAdviceEnvironment(), advice::SizeAdviceTimeLimit()});
    // A program stopped at the limit may have left half an answer: it is not read.
    if (run.end == host::ProcessEnd::Failed || run.end == host::ProcessEnd::TimedOut)
        return -1;
    const advice::SizeAdviceAnswer answer = advice::ReadSizeAdviceResult(resultFile);
    if (!answer.read)
        return 0;
    width = answer.width;
    height = answer.height;
    diameter = answer.diameter;
    s100 = answer.s100;
    s117 = answer.s117;
    return rectangular ? 1 : 0;
}

void CDuctView::OnSizeAdviceButton()
{
    std::wstring width, height, diameter, s100, s117;
    const int result = RequestSizeAdvice(width, height, diameter, s100, s117);
    DuctCore_SetAdvisedS100Text(s100);
    DuctCore_SetAdvisedS117Text(s117);
    (void)DuctCore_RoundValue3(host::WtoF(width));
    (void)DuctCore_RoundValue2(host::WtoF(height));
    (void)DuctCore_RoundValue(host::WtoF(diameter));
    if (result == 0) {
        if (diameter.empty() || host::WtoI(diameter) <= 0)
            return;
        m_strSizeD = diameter;
        ShowSize(*this, ids::kDiameterList, diameter);
        (void)TransferData(false);
        SelectHeightCombo();
        PostFocusLost(*this, ids::kDiameterList);
    } else if (result == 1) {
        if (host::WtoI(width) > 0) {
            m_strSizeW = width;
            ShowSize(*this, ids::kWidthList, width);
        }
        if (host::WtoI(height) > 0) {
            m_strSizeH = height;
            ShowSize(*this, ids::kHeightList, height);
        }
        (void)TransferData(false);
        SelectHeightCombo();
        PostFocusLost(*this, ids::kWidthList);
        PostFocusLost(*this, ids::kHeightList);
    }
}
