// CNoteSetting, the legend settings dialog (213 "凡例の設定") the pattern palette shows before it
// draws a legend: sample length, text height and width, line spacing, heading and two switches,
// kept in section 配線特記凡例設定 of KxConfig.ini. Modal; main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace note_setting {
inline constexpr int kResource = 213;
inline constexpr int kRouteLength = 213;      // edit "経路の長さ"
inline constexpr int kTextHeight = 214;       // edit "文字高さ"
inline constexpr int kTextWidth = 215;        // edit "文字幅"
inline constexpr int kLineSpacing = 216;      // edit "行間隔"
inline constexpr int kHeader = 217;           // edit "付加文字列"
inline constexpr int kWithPatternName = 320;  // check box "パターン名も記入する。"
inline constexpr int kUsedOnly = 328;  // check box "使用している条数およびサイズのみ記入する。"
}  // namespace note_setting

host::DialogTemplate NoteSettingTemplate();

class CNoteSetting : public host::Dialog {
public:
    explicit CNoteSetting(host::Window* parent = nullptr);
    ~CNoteSetting() override;

    // Reads the section (defaults for missing keys) into the controls and moves the dialog to
    // its parent's top-left corner.
    bool OnInit() override;
    // Refuses a length, height or width of 0 or less and a negative spacing with
    // "入力値が不正です。", the dialog staying open; otherwise writes the section and closes.
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

    std::wstring m_routeLength;
    std::wstring m_textHeight;
    std::wstring m_textWidth;
    std::wstring m_lineSpacing;
    std::wstring m_header;
    int m_withPatternName = 0;
    int m_usedOnly = 0;
};
