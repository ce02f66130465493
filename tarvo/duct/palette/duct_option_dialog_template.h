// Template 11103 "ｵﾌﾟｼｮﾝ" of the duct option dialog and its control ids, declared in code.
#pragma once

namespace host {
struct DialogTemplate;
}

namespace tarvo::duct::duct_option {

inline constexpr int kTemplateId = 11103;
inline constexpr int kFrame = 11137;            // "ﾀﾞｸﾄｵﾌﾟｼｮﾝ"
inline constexpr int kDirectionButton = 11128;  // "継手向変更"
inline constexpr int kReplaceButton = 11130;    // "経路置換"
inline constexpr int kDetailsButton = 11129;    // "詳細設定"
inline constexpr int kHeightButton = 11142;     // "角高さ変更"
inline constexpr int kDimensionButton = 11143;  // "部品寸法変更"
inline constexpr int kSwing45Button = 11145;    // "45°振り"
inline constexpr int kFloorLabel = 11131;
inline constexpr int kFloorList = 11132;
inline constexpr int kEqualCheck = 11133;  // "均等接続"
inline constexpr int kEqualList = 11134;   // editable
inline constexpr int kRiserLabel = 11136;
inline constexpr int kRiserList = 11135;
inline constexpr int kShapeLabel = 11139;
inline constexpr int kShapeList = 11138;
inline constexpr int kSingleDoubleCheck = 11141;  // "単複"
inline constexpr int kElbowShapeCheck = 11144;    // "単線ｴﾙﾎﾞ L" / "単線ｴﾙﾎﾞ R"
inline constexpr int kUp90Button = 647;
inline constexpr int kDown90Button = 648;
inline constexpr int kUp45Button = 649;
inline constexpr int kDown45Button = 650;
inline constexpr int kAttributeButton = 658;  // "属"
inline constexpr int kHatchLabel = 11146;
inline constexpr int kHatchList = 11140;  // hidden in the template
inline constexpr int kSeparator = 661;    // top of the RVM section
inline constexpr int kRvmFrame = 11151;
inline constexpr int kEnlargeRadio = 663;       // "拡大"
inline constexpr int kShrinkRadio = 664;        // "縮小"
inline constexpr int kAxisCheck = 11150;        // hidden, carried through
inline constexpr int kBaseIntervalEdit = 662;   // hidden, carried through
inline constexpr int kCornerButton = 653;       // hidden
inline constexpr int kTrapezoidSwitch = 11147;  // "ｴﾙﾎﾞ / 台形ﾀﾞｸﾄ切替"
inline constexpr int kReducerSwitch = 11148;  // "異径ｴﾙﾎﾞ / 同径+ﾎｯﾊﾟｰ切替"
inline constexpr int kHopperSwitch = 11149;   // "15°ﾎｯﾊﾟｰ / ｴﾙﾎﾞ切替"
inline constexpr int kOutletButton = 651;     // "制気口継手配置"
inline constexpr int kAdviceButton = 652;     // "ﾀﾞｸﾄｻｲｽﾞｱﾄﾞﾊﾞｲｽ"

host::DialogTemplate DuctOptionTemplate();

}  // namespace tarvo::duct::duct_option
