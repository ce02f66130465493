// CUserPartsDlg6, the point-element page (dialog 20500 "点要素編集"): the origin and connection
// points of the part and the attributes of each connection point. The page never touches the
// drawing: a button that needs the drawing ends the page with its code and the frame's point
// step does the work and shows the page again with the state handed back.
// End codes: 1 次へ (Enter), 2 ｷｬﾝｾﾙ (Escape), 3 戻る, 4 原点 checked, 5 接続点作成 (only while
// 接続点 is checked), 6 接続点削除, 7 接続点確認, 8 属性登録, 9 用途取得.
#pragma once

#include "AddIn/KXUserParts/lists/connection_point_lists.h"
#include "AddIn/KXUserParts/wizard/wizard_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"

#include <array>
#include <string>
#include <vector>

namespace kxup::point_page {
inline constexpr int kResource = 20500;
inline constexpr int kCreate = 20501;
inline constexpr int kDelete = 20502;
inline constexpr int kShow = 20503;
inline constexpr int kBack = 20504;
inline constexpr int kGroup = 20505;
inline constexpr int kOriginBox = 20506;
inline constexpr int kConnectionBox = 20507;
inline constexpr int kNumberLabel = 20508, kNumberCombo = 20518;
inline constexpr int kKindLabel = 20509, kKindCombo = 20519;
inline constexpr int kDivisionLabel = 20529, kDivisionCombo = 20528;
inline constexpr int kPurposeLabel = 20510, kPurposeCombo = 20520;
inline constexpr int kTypeLabel = 20533, kTypeCombo = 20534;
inline constexpr int kMaterialLabel = 20511, kMaterialCombo = 20521;
inline constexpr int kSizeLabel = 20512;
inline constexpr int kWidthLabel = 20515, kWidthCombo = 20522;
inline constexpr int kHeightLabel = 20516, kHeightCombo = 20523;
inline constexpr int kDiameterLabel = 20517, kDiameterCombo = 20525;
inline constexpr int kLevelLabel = 20513, kLevelEdit = 20526;  // connection height
inline constexpr int kRiserLabel = 20514, kRiserCombo = 20524;
inline constexpr int kRegister = 20527;
inline constexpr int kAttributeHeading = 20530;
inline constexpr int kTakePurpose = 20531;
inline constexpr int kViewLabel = 20532;

inline constexpr int kEndNext = 1, kEndCancel = 2, kEndBack = 3, kEndOrigin = 4, kEndCreate = 5,
                     kEndDelete = 6, kEndShow = 7, kEndRegister = 8, kEndTakePurpose = 9;
}  // namespace kxup::point_page

// The template 20500 "点要素編集".
host::DialogTemplate PointPageTemplate();

namespace kxup {

// What the frame hands the page and takes back.
struct PointPageData {
    int attributeEditing = 0;  // 1: the connection points' attributes are edited here
    int originSwitch = 0;      // 1: the page ended because 原点 was checked
    int connectionSwitch = 0;  // 1 while 接続点 is checked
    int pointCount = 0;        // connection points the frame found in the drawing
    int currentIndex = 0;      // 0-based
    host::ObjectId originId;
    host::Point3d origin;
    PointColumns current;  // the current point's ten values
    host::ObjectIdList ids;
    std::vector<host::Point3d> positions;
    std::vector<PointColumns> rows;  // one per connection point, in id order
};

}  // namespace kxup

class CUserPartsDlg6 : public host::Dialog {
public:
    CUserPartsDlg6();
    ~CUserPartsDlg6() override;

    // Resets the page, then keeps the switches, count and index, and, when there are ids, the
    // point-number text (index + 1), the origin, the values, the ids, positions and rows.
    void SetPointData(const kxup::PointPageData& data);
    // The switches, count and index always; the rest only when the page holds ids.
    kxup::PointPageData GetPointData() const;
    void SetView(int view) { m_view = view; }
    // Keeps the job kind (1 individual, 2 batch) and runs the page modally.
    virtual int DoModal(int jobKind);

    const std::wstring& PointNumberText() const { return m_pointText; }
    // The combo box with the control id (one of the ten).
    const host::ComboBox& Combo(int id) const;

    bool OnInit() override;
    void OnAccept() override;
    void OnDismiss() override;
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

private:
    enum class Shown { Disabled, Hidden, Enabled };
    enum Level { kKind, kDivision, kPurpose, kType, kMaterial, kSize };

    void Set(int id, Shown shown) const;
    void SetAttributeControls(Shown shown) const;
    void SetTypeControls(Shown shown) const;
    void SetSizeControls(Shown width, Shown diameter) const;
    void SetIdleState();
    void SetConnectionState();
    void ShowSizeRule();
    bool Electrical() const;
    bool InConnectionState() const;
    bool IsDuct() const;
    bool IsSquareDuct() const;
    void Fill(int comboId, const host::StringList& list, const std::wstring& choice);
    void Refresh(Level from);
    void OnSelection(int comboId);
    void StoreCurrent();
    void OnBox(int id);

    kxup::PointPageData m_data;
    int m_jobKind = kxup::kJobIndividual;
    int m_view = 0;
    std::wstring m_pointText = L"1";
    kxup::ConnectionPointLists m_lists;
    std::array<host::ComboBox, 10> m_combos;  // number, kind ... diameter, riser: see kComboIds
};
