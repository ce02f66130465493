// The joint detail dialog CDlgJoint the pipe palette opens: the joints used at and above and below
// a boundary size, chosen from a row of the joint table, with the boundary size, scale,
// single-line size and automatic mode. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/ui/dialog.h"

#include <string>
#include <vector>

namespace tarvo {

// Control ids of CDlgJoint.
namespace dlg_joint {
inline constexpr int kAbove = 265;
inline constexpr int kBelow = 276;
inline constexpr int kBoundary = 269;
inline constexpr int kScale = 270;
inline constexpr int kSingleLine = 271;
inline constexpr int kAutoMode = 277;
}  // namespace dlg_joint

namespace joint_detail {
// Template 534 of CDlgJoint.
host::DialogTemplate JointTemplate();
}  // namespace joint_detail

// The joints the two lists offer: full paths in list order, and the entry selected in each list
// (-1 when none).
struct JointChoices {
    std::vector<std::wstring> paths;
    int above = -1;
    int below = -1;
};

// The joints of the first row whose field 0 is rowKey (caseless): its fields from 4 on, then the
// current joints that are not among them. An entry equal to a current joint (caseless) is
// selected for it; a current joint above that had to be added is selected below too when it is
// the current joint below, else the current joint below is added for itself.
JointChoices ListJoints(const std::vector<host::StringList>& rows, const std::wstring& rowKey,
                        const std::wstring& currentAbove, const std::wstring& currentBelow);

// The text after the last "/", else after the last "\", else all of path.
std::wstring JointFileName(const std::wstring& path);

}  // namespace tarvo

class CDlgJoint : public host::Dialog {
public:
    // tablePath: the "|"-separated joint table; scale and autoMode are read at the start and
    // written on OK (autoMode 0 or 1). The pointers must outlive the dialog.
    CDlgJoint(std::wstring tablePath, std::wstring rowKey, std::wstring boundarySize,
              std::wstring singleLineSize, std::wstring currentAbove, std::wstring currentBelow,
              double* scale, int* autoMode, host::Window* parent = nullptr);
    ~CDlgJoint() override;

    // Ends the dialog with cancel at once when the table cannot be read.
    bool OnInit() override;
    void OnAccept() override;
    void ExchangeData(host::DataExchange& exchange) override;

    // After OK: the full paths of the joints chosen above and below (empty when none), the
    // boundary size and the single-line size.
    std::wstring m_above;
    std::wstring m_below;
    int m_boundarySize = 0;
    int m_singleLineSize = 0;

private:
    std::wstring m_tablePath;
    std::wstring m_rowKey;
    std::wstring m_boundaryText;
    std::wstring m_singleLineText;
    std::wstring m_currentAbove;
    std::wstring m_currentBelow;
    double* m_scaleOut;
    int* m_autoModeOut;
    double m_scale = 0.0;
    int m_autoMode = 0;
    std::vector<std::wstring> m_paths;
};
