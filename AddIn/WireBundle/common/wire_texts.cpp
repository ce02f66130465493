/*
 * Looks up the texts shown to the user and the names of the settings sections. The general build
 * asks its resource module first and falls back on the table here; the customer build reads the
 * table directly. Two look-ups bypass the table for the customer build, whose own wording sits in
 * its build traits.
 */
#include "AddIn/WireBundle/common/wire_texts.h"

#include "AddIn/shared/frame_state.h"

#include <algorithm>
#include <array>

namespace wirebundle {

namespace {

// The array size must equal the number of rows: a larger size would add blank entries at the end,
// a smaller one does not compile.
constexpr std::array<host::StringEntry, 17> kTexts = {{
    {text::kNothingToCheck, L"\n確認する要素はありません.\n"},
    {text::kChecking, L"配線確認中..."},
    {text::kMissingFound, L"\n幹線番号が設定されていない要素が見つかりました.\n"},
    {text::kNoneMissing, L"\n幹線番号が設定されていない要素はありません.\n"},
    {text::kEnvironmentSection, L"環境設定"},
    {text::kNoteSection, L"複数配線注記設定"},
    {text::kMenuCaption, L"複数配線"},
    {text::kMenuGroup, L"注記"},
    {text::kPickPrompt, L"\n配線を選択:"},
    {text::kNoRecords, L"\n複数配線情報が設定されていません。\n"},
    {text::kConfirmHighlighted, L"\nハイライト要素に設定します。[Enterで確定]"},
    {text::kPanelMissing, L"\n盤名称属性(S3B9)が取得出来ません。\n"},
    {text::kLayerLocked, L"画層 %s がﾛｯｸされています、確認してください。"},
    {text::kNoWireSize, L"\n配線サイズが取得出来ません。\n"},
    {text::kNoTrunkNumber, L"\n幹線番号が取得出来ません。\n"},
    {text::kRecovering, L"要素の色を復元しています.."},
    {text::kSystemKey, L"ｼｽﾃﾑ"},
}};

std::wstring OwnText(unsigned id)
{
    const auto found =
        std::find_if(kTexts.begin(), kTexts.end(),
                     [id](const host::StringEntry& entry) { return entry.id == id; });
    return found == kTexts.end() ? std::wstring() : std::wstring(found->text);
}

}  // namespace

std::span<const host::StringEntry> GeneralTexts()
{
    // The span points into the constant table and stays valid while the module is loaded.
    return kTexts;
}

std::wstring WireText(BuildKind build, unsigned id)
{
    if (build == BuildKind::Customer)
        return OwnText(id);
    std::wstring text = kxaddin::FrameText(id);
    // An empty text counts as missing, so a resource cannot blank out a message on purpose.
    return text.empty() ? OwnText(id) : text;
}

std::wstring NoteSectionOf(BuildKind build)
{
    return build == BuildKind::General ? WireText(build, text::kNoteSection)
                                       : std::wstring(BuildTraitsOf(build).noteSection);
}

std::wstring RecoverLabelOf(BuildKind build)
{
    return build == BuildKind::General ? WireText(build, text::kRecovering)
                                       : std::wstring(BuildTraitsOf(build).recoverLabel);
}

}  // namespace wirebundle
