// CUserPartsdlg2, the view-direction page (dialog 20100 "視方向選択"): six buttons for the view
// the drawing shows, around a preview of the six directions. Ends with 11 to 16 for the views 1
// to 6, 1 for "戻る" (the default button, so Enter too), 2 for "ｷｬﾝｾﾙ". For a new part only
// "平面" can be pressed.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxup::view_page {
inline constexpr int kResource = 20100;
inline constexpr int kPreview = 20101;
inline constexpr int kPlan = 20102;  // 20103 to 20107: 底面, 右側面, 左側面, 正面, 背面
inline constexpr int kFirstEndCode = 11;
}  // namespace kxup::view_page

// The template 20100 "視方向選択".
host::DialogTemplate ViewPageTemplate();

// The preview frame: white, with the preview drawing fitted into it in black.
class UserPartsViewPreview : public host::Window {
public:
    ~UserPartsViewPreview() override;
    void SetPath(const std::wstring& path) { m_path = path; }
    host::LResult OnMessage(host::Message& m) override;

private:
    std::wstring m_path;
};

class CUserPartsdlg2 : public host::Dialog {
public:
    CUserPartsdlg2();
    ~CUserPartsdlg2() override;

    // Keeps the switch (0: only the plan view), takes the preview
    // "<system>\ﾕｰｻﾞ部品\視方向DXF\UserPats.dxf" when the system folder is set (else none) and
    // runs the page modally.
    virtual int DoModal(int allViews);

    const std::wstring& PreviewPath() const { return m_previewPath; }

    bool OnInit() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    UserPartsViewPreview m_preview;
    std::wstring m_previewPath;
    int m_allViews = 0;
};
