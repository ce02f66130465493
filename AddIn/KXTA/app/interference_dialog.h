// cKXta_InterferenceDlg: the modeless interference-check panel of KX_TA_COURSET. Each button sends
// one check or clear command to the current drawing; before the tag-writing commands it stores
// the tag settings in the add-in's settings file, where the command reads them back. The window
// is cut to its top group of four buttons; the other controls stay below its edge.
#pragma once

#include "AddIn/KXTA/ui/numeric_edit.h"

#include "host/ui/dialog.h"

#include <string>

namespace kxta::interference_dialog {
inline constexpr int kResource = 200;
inline constexpr int kRouteRoute = 200;       // 経路 - 経路
inline constexpr int kRouteEquipment = 201;   // 経路 - 機器
inline constexpr int kRouteStructure = 202;   // 経路 - 躯体
inline constexpr int kClear = 203;            // クリア
inline constexpr int kAllBeams = 204;         // 経路 - 躯体(T)
inline constexpr int kSleeveTag = 205;        // スリーブタグ
inline constexpr int kWriteElevation = 206;   // 取付け高さ記入
inline constexpr int kTextHeight = 207;       // 文字高さ
inline constexpr int kCutLine = 208;          // where the window is cut
inline constexpr int kWholeGroup = 209;
inline constexpr int kTopGroup = 210;
inline constexpr int kClearTags = 211;
inline constexpr int kBeamClear = 213;
inline constexpr int kBeamThrough = 214;
inline constexpr int kArrowClear = 215;
inline constexpr int kSleeveCheck = 216;
inline constexpr int kSlabSleeves = 217;
inline constexpr int kMoveSleeves = 218;
}  // namespace kxta::interference_dialog

// The template 200 "干渉ﾁｪｯｸ".
host::DialogTemplate InterferenceDialogTemplate();

class cKXta_InterferenceDlg : public host::Dialog {
public:
    explicit cKXta_InterferenceDlg(host::Window* parent = nullptr);
    ~cKXta_InterferenceDlg() override;

    // The tag settings last given through SetTagSetting.
    virtual bool GetTagSetting(double& textHeight, int& writeElevation) const;
    // Field 207 shows the height as "%.1f" and the check box is ticked, whatever the value.
    virtual bool SetTagSetting(double textHeight, int writeElevation);
    virtual bool IsReady() const { return true; }

    bool OnInit() override;
    void OnDismiss() override;  // Escape and the main plug-in's cancel: hidden, nothing written
    void OnAccept() override;   // Enter: as Escape
    host::LResult OnMessage(host::Message& m) override;

    const std::wstring& SettingsPath() const { return m_settingsPath; }

private:
    void PlaceOnActiveView();
    void CutToTopGroup();
    void OnButton(int id);
    void OnClose();

    cKXTA_CustomEdit2 m_textHeightField;
    std::wstring m_settingsPath;  // empty without a system folder: nothing is written
    double m_textHeight = 0.0;
    int m_writeElevation = 0;
};
