// CNoteSetting, the note settings dialog of both builds ("複数配線注記の設定"), and
// CListDetailDlg, the customer build's list settings dialog ("リストの詳細"), over WireTool.ini.
// Both are modal and keep nothing between openings beyond the file. Main thread only.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"

#include "host/ui/dialog.h"

#include <filesystem>
#include <optional>

namespace wirebundle {

// The control ids of the note dialog in one build.
struct NoteSettingIds {
    int resource, textHeight, textWidth, lineSpacing, offset, correction, angle;
};
const NoteSettingIds& NoteSettingIdsOf(BuildKind build);
host::DialogTemplate NoteSettingTemplate(BuildKind build);

namespace list_ids {
inline constexpr int kResource = 211;
inline constexpr int kTextHeight = 401;
inline constexpr int kTextWidth = 402;
inline constexpr int kRowHeight = 403;
inline constexpr int kLeftMargin = 404;
inline constexpr int kRightMargin = 405;
}  // namespace list_ids
host::DialogTemplate ListDetailTemplate();

inline constexpr wchar_t kInvalidInputText[] = L"入力値が不正です。";
inline constexpr wchar_t kRowHeightText[] = L"表の行高さは文字高さより大きな値を指定して下さい。";

}  // namespace wirebundle

class CNoteSetting final : public host::Dialog {
public:
    // file: WireTool.ini, none when no system folder is known (the defaults show, OK writes
    // nothing and says so once).
    CNoteSetting(wirebundle::BuildKind build, std::optional<std::filesystem::path> file,
                 host::Window* owner);
    ~CNoteSetting() override;

    void ExchangeData(host::DataExchange& exchange) override;
    // Reads the build's section, disables the angle when the correction is off, centres over
    // the owner.
    bool OnInit() override;
    // Refuses invalid values with a message box and stays open; else writes the six keys.
    void OnAccept() override;
    host::LResult OnMessage(host::Message& m) override;

    const wirebundle::NoteSettingTexts& Texts() const { return m_texts; }

private:
    void Centre();

    wirebundle::BuildKind m_build;
    wirebundle::NoteSettingTexts m_texts;
    int m_correction = 1;
    std::optional<std::filesystem::path> m_file;
    host::Window* m_owner;
};

class CListDetailDlg final : public host::Dialog {
public:
    explicit CListDetailDlg(std::optional<std::filesystem::path> file);
    ~CListDetailDlg() override;

    void ExchangeData(host::DataExchange& exchange) override;
    bool OnInit() override;
    // Refuses a row height not above the text height; else writes the five keys.
    void OnAccept() override;
    // The typed values at full precision.
    const wirebundle::ListSettings& GetValues() const { return m_values; }

private:
    std::wstring m_textHeight, m_rowHeight, m_leftMargin, m_rightMargin, m_textWidth;
    std::optional<std::filesystem::path> m_file;
    wirebundle::ListSettings m_values;
};
