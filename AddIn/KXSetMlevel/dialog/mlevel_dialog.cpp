#include "AddIn/KXSetMlevel/dialog/mlevel_dialog.h"

#include "AddIn/KXSetMlevel/dialog/host_steps.h"
#include "AddIn/KXSetMlevel/dialog/mlevel_template.h"
#include "AddIn/KXSetMlevel/levels/ground_point_pick.h"
#include "AddIn/KXSetMlevel/levels/ground_points.h"
#include "AddIn/KXSetMlevel/levels/pit_level.h"
#include "AddIn/KXSetMlevel/levels/plane_level.h"
#include "AddIn/KXSetMlevel/marks/level_marks.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace mid = kxmlevel::mlevel_ids;
using kxmlevel::GroundPoints;

constexpr wchar_t kEscape[] = L"\x1b";
constexpr wchar_t kSetDone[] = L"桝レベルを設定しました";
constexpr wchar_t kNoPit[] = L"\n桝が選択されていません";

}  // namespace

namespace kxmlevel {

double SelectedLevel(const host::ComboBox& list)
{
    const int selected = list.Selection();
    return selected < 0 ? 0.0 : host::WtoF(list.ItemText(selected));
}

void SelectOrAppend(host::ComboBox& list, const std::wstring& text)
{
    int index = list.FindString(-1, text);
    if (index < 0)
        index = list.AddString(text);
    (void)list.SetSelection(index);
}

}  // namespace kxmlevel

Mlevel::Mlevel(host::Window* parent) : host::Dialog(kxmlevel::MlevelTemplate(), parent) {}

Mlevel::~Mlevel() = default;

bool Mlevel::OnInit()
{
    (void)m_listA.Bind(Item(mid::kListA));
    (void)m_listB.Bind(Item(mid::kListB));
    (void)m_listC.Bind(Item(mid::kListC));
    (void)m_pitField.Bind(Item(mid::kPitLevel));
    m_pitLevel = 0;
    kxmlevel::ResetGroundPoints();
    (void)TransferData(false);
    Mlevel_EnableCalculate();
    return true;
}

void Mlevel::ExchangeData(host::DataExchange& exchange)
{
    exchange.Real(mid::kPitLevel, m_pitLevel);
}

void Mlevel::Mlevel_EnableCalculate()
{
    (void)Item(mid::kCalculate).Enable(kxmlevel::AllPointsSet());
}

void Mlevel::OnPointA()
{
    OnPoint(kxmlevel::kPointA, m_listA);
}

void Mlevel::OnPointB()
{
    OnPoint(kxmlevel::kPointB, m_listB);
}

void Mlevel::OnPointC()
{
    OnPoint(kxmlevel::kPointC, m_listC);
}

void Mlevel::OnPoint(int index, host::ComboBox& list)
{
    kxmlevel::PostCancelCommand();
    kxmlevel::GroundPointState& state = GroundPoints();
    kxmlevel::GroundPoint& point = state.points[static_cast<std::size_t>(index)];
    point.level = kxmlevel::SelectedLevel(list);
    if (kxmlevel::Mlevel_PickGroundPoint(index)) {
        kxmlevel::SelectOrAppend(list, host::Format(L"%d", static_cast<int>(point.level)));
        // B and C take the entry the list chose; A keeps the level it read.
        if (index != kxmlevel::kPointA)
            point.level = kxmlevel::SelectedLevel(list);
        point.set = 1;
        kxmlevel::Mlevel_RedrawMarks();
        Mlevel_EnableCalculate();
        state.lastPickOk = true;
    } else {
        state.lastPickOk = false;
    }
    kxmlevel::PostCancelCommand();
    kxmlevel::FocusDocument();
}

void Mlevel::OnThreePoints()
{
    kxmlevel::PostCancelCommand();
    kxmlevel::GroundPointState& state = GroundPoints();
    for (int i = kxmlevel::kPointA; i <= kxmlevel::kPointC; ++i)
        state.points[static_cast<std::size_t>(i)].set = 0;
    kxmlevel::Mlevel_EraseMarks();
    Mlevel_EnableCalculate();
    OnPointA();
    if (state.lastPickOk)
        OnPointB();
    if (state.lastPickOk)
        OnPointC();
    if (state.lastPickOk)
        OnCalculate();
}

void Mlevel::OnCalculate()
{
    kxmlevel::PostCancelCommand();
    {
        const kxmlevel::CurrentDocumentLock lock;
        kxmlevel::FocusDocument();
        for (;;) {
            const auto answer =
                host::PickEntity({.prompt = L"\n地盤レベルを設定する桝を選択して下さい "});
            if (answer.status == host::Status::Cancel)
                break;
            if (answer.status == host::Status::Error)
                (void)host::GetVarInt(L"ERRNO");
            if (answer.status != host::Status::Normal)
                continue;
            host::Point3d at;
            {
                auto reference = host::OpenForRead<host::BlockReference>(answer.value.entity);
                if (!reference)
                    continue;
                at = reference->Position();
            }
            auto& points = GroundPoints().points;
            points[kxmlevel::kPointA].level = kxmlevel::SelectedLevel(m_listA);
            points[kxmlevel::kPointB].level = kxmlevel::SelectedLevel(m_listB);
            points[kxmlevel::kPointC].level = kxmlevel::SelectedLevel(m_listC);
            double level = 0;
            if (kxmlevel::Mlevel_InterpolateLevel(at.x, at.y, level)) {
                m_pitLevel = level;
                (void)Item(mid::kPitLevel).SetText(host::Format(L"%d", static_cast<int>(level)));
            } else if (kxmlevel::AllPointsSet()) {
                host::Print(L"\n3点が一直線上にあるためレベルを計算できません");
            }
            for (;;) {
                const auto question = host::PromptKeyword(
                    {.prompt = L"\n桝に地盤レベルを設定しますか([Y]/N):", .keywords = L"Y N"});
                if (question.status == host::Status::Cancel)
                    break;
                const std::wstring word = question.status == host::Status::None
                                              ? std::wstring(L"Y")
                                              : question.keyword.substr(0, 1);
                if (word == L"N")
                    break;
                if (word != L"Y")
                    continue;
                host::Print(SetPitLevel(answer.value.entity) ? kSetDone : kNoPit);
                break;
            }
            break;
        }
    }
    kxmlevel::Mlevel_TypeToCommandLine(kEscape);
    kxmlevel::PostCancelCommand();
    kxmlevel::FocusDocument();
}

void Mlevel::OnAccept()
{
    kxmlevel::PostCancelCommand();
    {
        const kxmlevel::CurrentDocumentLock lock;
        kxmlevel::FocusDocument();
        const host::CodedList filter{{0, std::wstring(L"INSERT")}};
        if (auto selected = host::SelectionSet::Select(L"", &filter)) {
            bool written = false;
            for (const host::ObjectId id : selected->Ids())
                written = SetPitLevel(id) || written;
            if (!selected->Ids().empty())
                host::Print(written ? kSetDone : kNoPit);
        }
    }
    kxmlevel::Mlevel_TypeToCommandLine(kEscape);
    kxmlevel::PostCancelCommand();
}

bool Mlevel::SetPitLevel(host::ObjectId pit)
{
    (void)TransferData(true);
    return kxmlevel::WritePitLevel(pit, m_pitLevel);
}

void Mlevel::OnKillFocusList(host::ComboBox& list)
{
    const std::wstring text = list.Handle().Text();
    if (host::WtoF(text) != 0)
        kxmlevel::SelectOrAppend(list, text);
}

void Mlevel::OnDismiss()
{
    if (!Handle().Exists() || Handle().IsBeingDestroyed())
        return;
    kxmlevel::Mlevel_EraseMarks();
    kxmlevel::Mlevel_TypeToCommandLine(kEscape);
    kxmlevel::PostCancelCommand();
    (void)Handle().Destroy();
    (void)ApiComn_sendCommand(L"KX_BOX_TOOL", false, false, true);
}

host::LResult Mlevel::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    if (m.id == host::msg::kClose) {
        OnDismiss();
        return 0;
    }
    if (m.id == host::msg::kPaint)
        Mlevel_EnableCalculate();
    if (m.id == host::msg::kCommand) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        const int code = static_cast<int>(host::HighWord(m.wParam));
        if (code == host::notify::kComboKillFocus) {
            if (id == mid::kListA || id == mid::kListB || id == mid::kListC)
                OnKillFocusList(id == mid::kListA   ? m_listA
                                : id == mid::kListB ? m_listB
                                                    : m_listC);
            return 0;
        }
        if (code == host::notify::kButtonClicked) {
            switch (id) {
                case mid::kPointA:
                    OnPointA();
                    return 0;
                case mid::kPointB:
                    OnPointB();
                    return 0;
                case mid::kPointC:
                    OnPointC();
                    return 0;
                case mid::kThreePoints:
                    OnThreePoints();
                    return 0;
                case mid::kCalculate:
                    OnCalculate();
                    return 0;
                default:
                    break;
            }
        }
    }
    return host::Dialog::OnMessage(m);
}
