// The plug-in's Japanese texts and the choice of the module they are loaded from.
#include "tarvo/app/resources.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <filesystem>

namespace tarvo {
namespace {

// The Windows language identifier of Japanese (0x0411). It is compared with the host's interface
// language to tell when the built-in texts already fit and no language module has to be looked
// for.
constexpr int kJapanese = 1041;

// Pairs of resource id and text, registered under the plug-in's own module. Several texts are
// format strings, so the number, order and types of their placeholders must match the arguments
// they are printed with: kGroupMakeTime takes five integers, kStandLowerPrompt a text and then a
// double. Some ids are built by offset, as kArrowBlackDot + 0 to + 7 and kViewPlan to kViewPlan +
// 5, so these runs occupy consecutive ids that no other entry may take. Leading backslashes,
// trailing colons and line breaks belong to the texts.
constexpr host::StringEntry kStrings[] = {
    {res::kCaption, L"Tarvo"},
    {res::kEnvironmentSection, L"環境設定"},
    {res::kSystemFolderKey, L"ｼｽﾃﾑ"},
    {res::kStandardPartsKey, L"標準部品"},
    {res::kPasswordPrompt, L"\nパスワード入力（８桁）："},
    {res::kElementCount, L"\n要素数"},
    {res::kSelectionSetTo, L"に設定しました。\n"},
    {res::kOptionSection, L"ｵﾌﾟｼｮﾝ"},
    {res::kFunctionsMenuName, L"Tarvo 機能"},
    {res::kCommandTableName, L"ｺﾏﾝﾄﾞ"},
    {res::kUnloaded, L"\nTarvo をアンロードしました。\n"},
    {res::kAttributeParameterFile, L"属性IDパラメータ.csv"},
    {res::kAttributeTitleFile, L"属性IDタイトル.csv"},
    {res::kAutoHideKey, L"自動隠線"},
    {res::kHideWidthKey, L"隠線幅"},
    {res::kHideConditionKey, L"隠線条件"},
    {res::kWiringHideFile, L"配線隠線.csv"},
    {res::kDebugKey, L"ﾃﾞﾊﾞｯｸ"},
    {res::kNoEditionFile, L"Edition ﾌｧｲﾙがありません"},
    {res::kCheckEnvironment, L"環境設定を確認してください"},
    {res::kPartsUnreadable, L"部品の読込みが出来ません。確認してください"},
    {res::kEquipmentLayerKey, L"機器画層"},
    {res::kPickObjectPrompt, L"\nｵﾌﾞｼﾞｪｸﾄを選択:"},
    {res::kNoSuchConnectPoint, L"ERROR:接続点が存在しません.\n"},
    {res::kNoObjectId, L"ERROR:ｵﾌﾞｼﾞｪｸﾄIDが取得出来ません.\n"},
    {res::kNoConnectPoints, L"ERROR:接続点が取得出来ません.\n"},
    {res::kConnectNumberPrompt, L"接続点番号(0-%d)を入力:"},
    {res::kBadConnectNumber, L"ERROR:接続点番号が不正です.\n"},
    {res::kRouteLayerKey, L"経路画層"},
    {res::kProjectFileKey, L"ﾌﾟﾛｼﾞｪｸﾄ"},
    {res::kSectionDrawingTitle, L"断面図"},
    {res::kOrmundCustomer, L"オルムンド"},
    {res::kRebuildingBlocks, L"ブロックを再生成しています..."},
    {res::kSettingGroups, L"グループを設定しています..."},
    {res::kInterrupted, L"\n中断されました.\n"},
    {res::kGroupMakeTime, L"\n処理時間...[%d:%d:%d:%d]...<%d>\n"},
    {res::kAlreadyGrouped, L"\nｸﾞﾙｰﾌﾟ済み...[%d/%d]"},
    {res::kGroupingProgress, L"ｸﾞﾙｰﾌﾟ化...[%d/%d]"},
    {res::kGroupApedTime, L"\n処理時間...[%d:%d:%d:%d]\n"},
    {res::kGroupAuditProgress, L"ｸﾞﾙｰﾌﾟ監査中…"},
    {res::kGroupMemberRepaired, L"\n<%s>の<%s>を修復しました。"},
    {res::kGroupAuditEnd, L"\nグループ監査終了...%d:%d:%d:%d  ｴﾗｰ:%d\n"},
    {res::kNoTemporaryFolder, L"テンポラリ・パスが取得出来ません。(%d)"},
    {res::kCommandMenuFile, L"\\ｺﾏﾝﾄﾞ.mni"},
    {res::kIsometricRevision, L"アイソメ図"},
    {res::kHideEquipmentKey, L"機器"},
    {res::kAutoHideEraseKey, L"自動隠線消去"},
    {res::kAutoHideLinetypeKey, L"自動隠線線種"},
    {res::kAttributeParameterTable, L"\\属性IDパラメータ.csv"},
    {res::kProjectFolder, L"プロジェクト"},
    {res::kProjectManagementSection, L"ﾌﾟﾛｼﾞｪｸﾄ管理"},
    {res::kProjectStoreKey, L"保管場所"},
    {res::kDuctFolder, L"\\経路\\ダクト"},
    {res::kHeightWord, L"高さ"},
    {res::kRectangularDuct, L"角ダクト"},
    {res::kRoundDuct, L"丸ダクト"},
    {res::kFlexibleDuct, L"フレキシブルダクト"},
    {res::kSilencerFlexibleDuct, L"消音フレキシブルダクト"},
    {res::kLengthWord, L"長さ"},
    {res::kStandLowerPrompt, L"\n下%s[Enter:高さ-1200] <%.2lf>:"},
    {res::kStandUpperPrompt, L"\n上%s[Enter:高さ4000] <%.2lf>:"},
    {res::kOwnFloor, L"自階"},
    {res::kCeiling, L"天井"},
    {res::kUpperFloor, L"上階"},
    {res::kPipeRoute, L"配管"},
    {res::kConduitRoute, L"電線管"},
    {res::kSpecFolder, L"スペック"},
    {res::kRouteKindFolder, L"\\経路\\%s"},
    {res::kWiringFolder, L"\\経路\\配線"},
    {res::kMaterialDefinitionFile, L"材質定義.mtl"},
    {res::kPlantOrderFile, L"%s\\経路\\プラント\\プラント.odr"},
    {res::kLeaderLayer, L"_KX_引出線"},
    {res::kPickRoute, L"\n経路を選択:"},
    {res::kRouteSizePrompt, L"経路サイズ"},
    {res::kSignDragPrompt, L"線記号"},
    {res::kSignScaleOption, L"ｽｹｰﾙ参照(RS)"},
    {res::kSignScalePick, L"\n[ｽｹｰﾙ参照]経路部品を選択:"},
    {res::kSignScaleIs, L"\n\n[ｽｹｰﾙ参照]スケールは %.3f です.\n"},
    {res::kSignNotRoutePart, L"\n[ｽｹｰﾙ参照]経路部品ではありません."},
    {res::kSignSelectPrompt, L"\n経路記号を選択 (最大１０):"},
    {res::kSignPickPrompt, L"\n経路を選択 (最大１０):"},
    {res::kSignBarRefused, L"\n線記号に \"|\" は使えません."},
    {res::kArrowBlackDot + 0, L"黒丸"},
    {res::kArrowBlackDot + 1, L"矢印"},
    {res::kArrowBlackDot + 2, L"白丸"},
    {res::kArrowBlackDot + 3, L"片矢印"},
    {res::kArrowBlackDot + 4, L"黒矢印"},
    {res::kArrowBlackDot + 5, L"小矢印"},
    {res::kArrowBlackDot + 6, L"小片矢印"},
    {res::kArrowBlackDot + 7, L"小黒矢印"},
    {res::kDiameterSuffix, L"Φ"},
    {res::kLevelZero, L"±0"},
    {res::kSectionLevelZeroShort, L"FL±0"},
    {res::kSectionArrowUp, L"↑"},
    {res::kSectionArrowLeft, L"←"},
    {res::kSectionArrowDown, L"↓"},
    {res::kSectionArrowRight, L"→"},
    {res::kSectionLevelZero, L"FL±0"},
    {res::kLeaderUpdatePrompt, L"\nｵﾌﾞｼﾞｪｸﾄで選択またはEnterで図面全体"},
    {res::kRefrigerantUse, L"冷媒・ドレン"},
    {res::kRefrigerantPipe, L"冷媒管"},
    {res::kMaterialKey, L"材質:"},
    {res::kDoubleLineAngleKey, L"複線角度:"},
    {res::kDoubleLineProgramKey, L"複線PG:"},
    {res::kPartRectElbow, L"角ｴﾙﾎﾞｰ"},
    {res::kPartRoundElbow, L"丸ｴﾙﾎﾞｰ"},
    {res::kPartRectRiseElbow, L"角立ｴﾙﾎﾞｰ"},
    {res::kPartRoundRiseElbow, L"丸立ｴﾙﾎﾞｰ"},
    {res::kPartRoundTee, L"丸ﾁｰｽﾞ"},
    {res::kPartRectTee, L"角ﾁｰｽﾞ"},
    {res::kPartRoundRiserTee, L"丸立ﾁｰｽﾞ"},
    {res::kPartRectRiserTee, L"角立ﾁｰｽﾞ"},
    {res::kPartRoundCross, L"丸ｸﾛｽ"},
    {res::kPartRectCross, L"角ｸﾛｽ"},
    {res::kPartRoundHopper, L"丸ﾎｯﾊﾟｰ"},
    {res::kPartRectHopper, L"角ﾎｯﾊﾟｰ"},
    {res::kPartRectToRound, L"角丸変換"},
    {res::kPartRoundToRect, L"丸角変換"},
    {res::kPartRound45Elbow, L"丸45ｴﾙﾎﾞｰ"},
    {res::kPartRect45Elbow, L"角45ｴﾙﾎﾞｰ"},
    {res::kPartRound45Tee, L"丸45ﾁｰｽﾞ"},
    {res::kPartRect45Tee, L"角45ﾁｰｽﾞ"},
    {res::kPartRoundRouteJoint, L"丸経路接続"},
    {res::kPartRectRouteJoint, L"角経路接続"},
    {res::kPartRectOffset, L"角S型"},
    {res::kPartRectStandDuct, L"角立ﾀﾞｸﾄ"},
    {res::kPartRoundStandDuct, L"丸立ﾀﾞｸﾄ"},
    {res::kSinglePlacedKey, L"単独配置:"},
    {res::kSinglePlacedFormat, L"単独配置:%d"},
    {res::kPartRectBeamWrap, L"角梁巻"},
    {res::kPartRectCanvas, L"角ｷｬﾝﾊﾞｽ"},
    {res::kPartRectDrum, L"角ﾀｲｺ"},
    {res::kSingleProgramElbow, L"単線PG:Elbow"},
    {res::kSingleProgramRiseElbow, L"単線PG:SUElbow"},
    {res::kSingleProgramDropElbow, L"単線PG:SDElbow"},
    {res::kSingleProgramTee, L"単線PG:Cheese"},
    {res::kSingleProgramRiseTee, L"単線PG:SUCheese"},
    {res::kSingleProgramDropTee, L"単線PG:SDCheese"},
    {res::kSingleProgramCross, L"単線PG:Cross"},
    {res::kSingleProgramHopper, L"単線PG:Hopper"},
    {res::kSingleProgramSquareCircle, L"単線PG:SquareCircle"},
    {res::kSingleProgramStandDuct, L"単線PG:StandDuct"},
    {res::kSingleProgram45Elbow, L"単線PG:S4Elbow"},
    {res::kSingleProgram45Tee, L"単線PG:S4Cheese"},
    {res::kSingleProgramRouteJoint, L"単線PG:RtToRtParts"},
    {res::kSingleProgramOffset, L"単線PG:SModel"},
    {res::kSingleProgramStandEnd, L"単線PG:StandDuct"},
    {res::kSingleProgramPrefix, L"単線PG:"},
    {res::kSingleAngleZero, L"単線角度:0.0"},
    {res::kSingleAngleFormat, L"単線角度:%f"},
    {res::kSingleScaleFormat, L"単線倍率:%f"},
    {res::kRiserEndLjd461, L"複線PG:LJD461"},
    {res::kRiserEndLjd141, L"複線PG:LJD141"},
    {res::kBranchFormDirect, L"直付二又:直付"},
    {res::kBranchFormForked, L"直付二又:二又"},
    {res::kSingleShapeKey, L"単線形状:"},
    {res::kWhiskerOff, L"髭有無:無"},
    {res::kWhiskerOn, L"髭有無:有"},
    {res::kDoubleProgramFormat, L"複線PG:%s"},
    {res::kDoubleProgramStandDuct, L"複線PG:立ﾀﾞｸﾄ"},
    {res::kMaterialFormat, L"材質:%d"},
    {res::kDoubleAngleFormat, L"複線角度:%f"},
    {res::kDoubleScaleItem, L"複線倍率:1.0"},
    {res::kDoubleProgramKey, L"複線PG:"},
    {res::kDoubleScaleKey, L"複線倍率:"},
    {res::kMoveDistanceFormat, L"移動距離:%f"},
    {res::kPaletteArrowUp, L"↑"},
    {res::kPaletteArrowLeft, L"←"},
    {res::kPaletteArrowDown, L"↓"},
    {res::kPaletteArrowRight, L"→"},
    {res::kRiserDownElbow, L"\n下向きエルボー:"},
    {res::kRiserTee, L"\nチーズ:"},
    {res::kRiserUpElbow, L"\n上向きエルボー:"},
    {res::kRiserShoeBottom, L"\nひょっとこ下端合わせ:"},
    {res::kRiserShoeCentre, L"\nひょっとこ中心合わせ:"},
    {res::kRiserShoeTop, L"\nひょっとこ上端合わせ:"},
    {res::kRiserSideBranchDown, L"\n片分岐立下がり:"},
    {res::kRiserSideBranchUp, L"\n片分岐立上がり:"},
    {res::kDuctRoutePlacePrompt, L"\n\nダクト経路配置 または [角度(A)/補正角度(C)/補正角度入力(I)]:"},
    {res::kRectFittingFolderFormat, L"%s\\経路部品\\ダクト継手\\角ダクト継手\\"},
    {res::kBusDuctFittingFolderFormat, L"%s\\経路部品\\バスダクト継手\\角ダクト継手\\"},
    {res::kRoundFittingFolderFormat, L"%s\\経路部品\\ダクト継手\\丸ダクト継手\\"},
    {res::kFlexFittingFolderFormat, L"%s\\経路部品\\ダクト継手\\フレキシブルダクト継手\\"},
    {res::kSilencedFlexFittingFolderFormat, L"%s\\経路部品\\ダクト継手\\消音フレキシブルダクト継手\\"},
    {res::kBranchSideBottom, L"\n\n片側分岐 底面:\n\n"},
    {res::kBranchSidePlane, L"\n\n片側分岐 平面:\n\n"},
    {res::kBranchBothPlane, L"\n\n両側分岐 平面:\n\n"},
    {res::kDuctRouteWord, L"ダクト経路"},
    {res::kDuctRouteDragPrompt,
     L"ダクト経路配置 または [角度(A)/基点(P)/線分(E)/ﾛｯｸ切替(L)/補正値(V)/補正角度(S)/補正角度入力(I)]:"},
    {res::kConnect45SameHeight,
     L"\r\n45接続できません。経路 と 機器の接続点の高さが同じです。"},
    {res::kConnect45DropTooLarge,
     L"\r\n45接続できません。経路 と 機器の接続点の高さの差が大きすぎます。"},
    {res::kConnect45DropTooSmall,
     L"\r\n45接続できません。経路 と 機器の接続点の高さの差が小さすぎます。"},
    {res::kConnect45PieceTooShort, L"\r\n45接続できません。機器に繋がる経路の長さが短すぎます。"},
    {res::kSquareEndPlate, L"角閉止板"},
    {res::kRoundEndPlate, L"丸閉止板"},
    {res::kSquareInsectScreen, L"角防虫金網"},
    {res::kRoundInsectScreen, L"丸防虫金網"},
    {res::kDuctRouteFolder, L"\\経路\\ダクト"},
    {res::kBusDuctRouteFolder, L"\\経路\\バスダクト"},
    {res::kConnectShapeFolder, L"ダクト形状\\"},
    {res::kBusDuctPaletteTitle, L"ﾊﾞｽﾀﾞｸﾄ"},
    {res::kPartPathOutsideLibrary, L"\n部品フォルダの外のパスは開けません: %s\n"},
    {res::kSizeAdviceTimeLimitKey, L"ｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数"},
    {res::kBaseRectElbow, L"角ｴﾙﾎﾞｰ"},
    {res::kBaseRoundElbow, L"丸ｴﾙﾎﾞｰ"},
    {res::kBaseRectTee, L"角ﾁｰｽﾞ"},
    {res::kBaseRoundTee, L"丸ﾁｰｽﾞ"},
    {res::kBaseRectCross, L"角ｸﾛｽ"},
    {res::kBaseRoundCross, L"丸ｸﾛｽ"},
    {res::kBaseRectHopper, L"角ﾎｯﾊﾟｰ"},
    {res::kBaseRoundHopper, L"丸ﾎｯﾊﾟｰ"},
    {res::kBaseRectToRound, L"角丸変換"},
    {res::kBaseRoundToRect, L"丸角変換"},
    {res::kBaseRoundBeamWrap, L"丸梁巻"},
    {res::kBaseRoundCanvas, L"丸ｷｬﾝﾊﾞｽ"},
    {res::kBaseRectDamper, L"角ﾀﾞﾝﾊﾟ"},
    {res::kBaseRoundDamper, L"丸ﾀﾞﾝﾊﾟ"},
    {res::kBaseRectSleeve, L"角ｽﾘｰﾌﾞ"},
    {res::kBaseRoundSleeve, L"丸ｽﾘｰﾌﾞ"},
    {res::kBaseRoundDrum, L"丸ﾀｲｺ"},
    {res::kBaseRectEndPlate, L"角閉止板"},
    {res::kBaseRoundEndPlate, L"丸閉止板"},
    {res::kBaseRectScreen, L"角防虫金網"},
    {res::kBaseRoundScreen, L"丸防虫金網"},
    {res::kBaseRectOffset, L"角S型"},
    {res::kBaseRoundOffset, L"丸S型"},
    {res::kBaseSingleProgramFormat, L"単線PG:%s"},
    {res::kBaseSingleAngle, L"単線角度:0.0"},
    {res::kBaseSingleScaleFormat, L"単線倍率:%lf"},
    {res::kBaseDoubleProgramFormat, L"複線PG:%s"},
    {res::kBaseDoubleAngleFormat, L"複線角度:%lf"},
    {res::kBaseDoubleScale, L"複線倍率:1.0"},
    {res::kBaseMaterialFormat, L"材質:%d"},
    {res::kBaseBranchDirect, L"直付二又:直付"},
    {res::kBaseBranchForked, L"直付二又:二又"},
    {res::kBaseWhiskerOff, L"髭有無:無"},
    {res::kUnknownElement, L"\r\n不明要素(type:%d)\r\n"},
    {res::kUnknownGroupLayer, L"不明"},
    {res::kGeneratorFault,
     L"\n不正な処理が発生しました。コマンドを終了し、一度図面をセーブして AutoCAD "
     L"を再起動して下さい。（%s）"},
    {res::kUndefinedGenerator, L"\n未定義の関数がよばれました。（%s）"},
    {res::kStandPatternFile, L"%s%s\\用途立管模様.sus"},
    {res::kViewDirectionKey, L"ﾀﾞｸﾄ部品視方向"},
    {res::kReferenceCentreText, L"中心"},
    {res::kReferenceBottomText, L"下端"},
    {res::kOldMaterialFile, L"\\旧材質情報.ini"},
    {res::kOldMaterialKey, L"材質%d"},
    {res::kSelectDuctRoute, L"ﾀﾞｸﾄ経路を選択:"},
    {res::kRouteAttrFolder, L"経路属性"},
    {res::kRouteAttrPaneTitle, L"経路属性編集"},
    {res::kTableSideBranch, L"片側分岐.csv"},
    {res::kTableBothSideBranch, L"両側分岐.csv"},
    {res::kTableThreeWayBranch, L"３方分岐.csv"},
    {res::kTableEnlargeReduce, L"拡大縮小.csv"},
    {res::kTableElbow45, L"エルボ４５゜.csv"},
    {res::kTableElbow90, L"エルボ９０゜.csv"},
    {res::kTableMountedBranch, L"直付分岐（ヒョットコ）.csv"},
    {res::kTableRectToRound, L"角丸変形.csv"},
    {res::kTableVerticalOffset, L"Ｓ形（垂直）.csv"},
    {res::kTableRouteJoint, L"経路接続.csv"},
    {res::kTableTPiece, L"Ｔ字管.csv"},
    {res::kTableYPiece, L"Ｙ字管.csv"},
    {res::kTableTCollar, L"Ｔカラー（ドン付）.csv"},
    {res::kTableCross, L"クロス管.csv"},
    {res::kTableReducer, L"レジューサ.csv"},
    {res::kTableRoundToRect, L"丸角変形.csv"},
    {res::kTableElbow, L"エルボ.csv"},
    {res::kTableInnerElbow, L"内角エルボ.csv"},
    {res::kTableTrapezoidDuct, L"台形ダクト.csv"},
    {res::kFlexRouteFolder, L"\\経路\\vez配管"},
    {res::kReferenceTopText, L"上端"},
    {res::kRiserNone, L"無"},
    {res::kRiserPresent, L"有"},
    {res::kLevelCaptionUp, L"上"},
    {res::kLevelCaptionMiddle, L"中"},
    {res::kLevelCaptionDown, L"下"},
    {res::kFittingRectDirect, L"角直付"},
    {res::kFittingRectForked, L"角二又"},
    {res::kFittingRound, L"丸"},
    {res::kChoiceDownElbow, L"下向きエルボー"},
    {res::kChoiceBottomAligned, L"下端合わせ"},
    {res::kChoiceCentreAligned, L"中心合わせ"},
    {res::kChoiceTopAligned, L"上端合わせ"},
    {res::kChoiceUpElbow, L"上向きエルボー"},
    {res::kChoiceSideBranchDown, L"片分岐立下り"},
    {res::kChoiceSideBranchUp, L"片分岐立上り"},
    {res::kChoiceTee, L"チーズ"},
    {res::kPlusMinusSign, L"±"},
    {res::kBlockCheckStart, L"\n ﾌﾞﾛｯｸﾁｪｯｸ開始\n"},
    {res::kHeightDifferenceTooSmall, L"取付高さの差が小さすぎます。接続できません。"},
    {res::kPartSystemError, L"System Errorが発生しました。\n"},
    {res::kPartAdviseQuit, L"直ちに作業を終了する事をお勧めします。\n"},
    {res::kPartInvalidInput, L"入力データが不正な値です\n"},
    {res::kPartDoubleAngleKey, L"複線角度:"},
    {res::kPartBranchStyleKey, L"直付二又:"},
    {res::kPartBranchDirect, L"直付"},
    {res::kPickObject, L"\nｵﾌﾞｼﾞｪｸﾄ選択"},
    {res::kPickDuctRouteFormat, L"\n%dダクト経路を選択:"},
    {res::kInsertionFailed, L"割込処理ができませんでした。"},
    {res::kRoutePartsKey, L"経路部品"},
    {res::kViewPlan, L"平面"},
    {res::kViewPlan + 1, L"底面"},
    {res::kViewPlan + 2, L"右側面"},
    {res::kViewPlan + 3, L"左側面"},
    {res::kViewPlan + 4, L"正面"},
    {res::kViewPlan + 5, L"背面"},
    {res::kPartDialogCaption, L"ダクト部品配置"},
    {res::kRouteDragPrompt, L"ダクト経路配置"},
    {res::kRouteContinuationKey, L"経路継続"},
    {res::kLocateVerticalRoute, L"\r\n垂直方向の経路をロケートしてください。"},
    {res::kNoNewRouteInSection, L"\n断面から新規経路は作成できません。"},
    {res::kSectionStartRefused, L"断面からは作図することはできません。"},
    {res::kDuctPaletteSetTitle, L"ﾀﾞｸﾄ"},
    {res::kHopperElbowPrompt, L"\nエルボーを選択:"},
    {res::kHopperNotDuct, L"選択した要素はダクトではありません。"},
    {res::kHopperNotElbow, L"選択した要素はエルボーではありません。"},
    {res::kHopperElbowDirection, L"選択したエルボーの向きが不正です。"},
    {res::kHopperElbowSingleLine, L"選択したエルボーは単線です。"},
    {res::kHopperElbowRightAngle, L"90度でないエルボーを選択してください。"},
    {res::kMergeNotDuct, L"ダクトを選択してください。"},
    {res::kMergeNotRectangular, L"角ダクトを選択してください。"},
    {res::kMergeNotDoubleLine, L"複線ダクトを選択してください。"},
    {res::kMergeNotElbowOrReducer, L"エルボか拡大縮小を選択してください。"},
    {res::kDuctPaletteNotMade, L"\nダクトパレットを作成できません。"},
    {res::kDuctPaletteMissing, L"\nダクトパレットが開いていません。"},
    {res::kDuctDragNotMade, L"\nダクト経路の作図を開始できません。"},
    {res::kPartPathRefused, L"\n部品ライブラリの外のパスは使用できません: %s"},
    {res::kMergePartPrompt, L"\n部品を選択:"},
    {res::kFirstPointPrompt, L"\n１点目を指示: "},
    {res::kSecondPointPrompt, L"\n２点目を指示: "},
    {res::kBoreDoublePrompt, L"口径（以上を複線にする）："},
    {res::kBoreSinglePrompt, L"口径（以下を単線にする）："},
    {res::kPipeDoubleProgress, L"配管複線化..."},
    {res::kPipeSingleProgress, L"配管単線化..."},
    {res::kShapeReplacedNoDouble, L"\n角丸置換したダクトは、複線化に対応していません。"},
    {res::kFlexPaletteMissing, L"\n可とう配管経路作図パレットが開いていません。"},
    {res::kFlexRouteDragPrompt, L"可とう配管経路配置"},
    {res::kJointDirectionPrompt, L"\n方向を指示: "},
    {res::kStandardLengthPrompt, L"\n定尺長さを入力 <%s>:"},
    {res::kHeightStepPrompt, L"\n高さ差分を入力 <%s>:"},
    {res::kInvalidInput, L"\n入力値が不正です。"},
    {res::kFirstPointNoCrossing, L"\n１点目に対して交点が見つかりません。"},
    {res::kSecondPointNoCrossing, L"\n２点目に対して交点が見つかりません。"},
    {res::kPointsTooClose, L"\n２点間の距離が足りません"},
    {res::kSelectRouteOrEnds, L"\nﾀﾞｸﾄ経路を選択 または 開始と終了経路を選択:"},
    {res::kSelectChangeRoute, L"\nﾀﾞｸﾄ経路を選択:"},
    {res::kRoutePartsFolderKey, L"経路部品"},
    {res::kRectDivisionName, L"角ダクト"},
    {res::kRoundDivisionName, L"丸ダクト"},
    {res::kRectFittingPartName, L"角ダクト継手"},
    {res::kRoundFittingPartName, L"丸ダクト継手"},
    {res::kSectionHopperElbowLabel, L"エ"},
    {res::kSectionElbowKindLabel, L"異"},
    {res::kBranchFrom3DRiseRefused, L"3D特殊振上げ経路からは分岐を作図できません。"},
    {res::kJoinSlopedRoute, L"勾配がある経路は繋げません。"},
    {res::kJoinToSlopedRoute, L"勾配がある経路には繋げません。"},
    {res::kJoinNotCoaxial, L"最後の経路とﾛｹｰﾄした経路が同軸にありません。"},
    {res::kJoinFromSection, L"断面からは接続することはできません。"},
    {res::kJoinDuring3DRise, L"3D特殊振上げ中です。接続できません。"},
    {res::kJoinTo3DRiseRoute, L"3D特殊振上げ経路には接続できません。"},
    {res::kRoutePartsIndexKey, L"経路部品索引"},
    {res::kPartPlacementKey, L"部品配置:"},
    {res::kPartPlacementOn, L"部品配置:1"},
    {res::kSingleProgramItemFormat, L"単線PG:%s"},
    {res::kDefaultPartName, L"ダンパー"},
    {res::kSingleProgramDamper, L"単線PG:Damper"},
    {res::kSingleScaleOne, L"単線倍率:1.000000"},
    {res::kMaterialZero, L"材質:0"},
    {res::kSingleScaleKey, L"単線倍率:"},
    {res::kHopperLetter, L"ﾎ"},
    {res::kSameSizeLetter, L"同"},
    {res::kCommandPromptWord, L"コマンド："},
    {res::kViewDirectionPrompt, L"視方向を指示："},
    {res::kTrapezoidCaption, L"台"},
    {res::kElbowCaption, L"肘"},
    {res::kNoLinkHere, L"この局面では連動する事が出来ません。"},
    {res::kNotInSectionDrawing, L"\n断面側ではこの操作は出来ません。\r\nｺﾏﾝﾄﾞ: "},
    {res::kRiserRoundFolder, L"\\立管接続\\ダクト\\丸\\"},
    {res::kRiserDirectFolder, L"\\立管接続\\ダクト\\角直付\\"},
    {res::kRiserForkFolder, L"\\立管接続\\ダクト\\角二又\\"},
    {res::kSectionRebuildBusy,
     L"\n図面がコマンド実行中のため断面再構築を中止しました。コマンド終了後に再度実行してください。\n"},
    {res::kEnvironmentUnreadable, L"Korvexの環境ﾌｧｲﾙが読込めません。"},
    {res::kAffixLineBreak, L"付加文字に改行は入力できません。"},
    // Duct palette window.
    {res::kTipDivision, L"区分"},
    {res::kTipUse, L"用途"},
    {res::kTipConnectShape, L"ｺﾈｸﾄ形状"},
    {res::kTipRiser, L"機器竪管"},
    {res::kTipDiameter, L"口径"},
    {res::kTipMountingHeight, L"取付高さ"},
    {res::kTipRouteDrawing, L"経路作図"},
    {res::kTipStandPlacement, L"竪ﾀﾞｸﾄ配置"},
    {res::kTipPartDirection, L"部品方向変更"},
    {res::kTipRise90, L"90°UP"},
    {res::kTipDrop90, L"90°DOWN"},
    {res::kTipRise45, L"45°UP"},
    {res::kTipDrop45, L"45°DOWN"},
    {res::kTipRoutePartPlacement, L"経路部品配置"},
    {res::kTipSingleDouble, L"単複切替"},
    {res::kTipPartShapeChange, L"部品形状変更"},
    {res::kTipType, L"ﾀｲﾌﾟ"},
    {res::kTipHeightReference, L"下端上端中心"},
    {res::kTipRectHeightChange, L"角ﾀﾞｸﾄ高さ変更"},
    {res::kTipPartSizeChange, L"部品寸法変更"},
    {res::kTipAutoNoteSettings, L"自動注記設定"},
    {res::kTipBulkReplace, L"継手・ﾀﾞｸﾄ一括置換"},
    {res::kTipSectionLink, L"断面連動"},
    {res::kTipDetailSettings, L"詳細設定"},
    {res::kTipHeightPick, L"高さ選択"},
    {res::kTipLevelFitting, L"変更"},
    {res::kTipHatchPatternName, L"ﾊｯﾁﾝｸﾞﾊﾟﾀｰﾝ名"},
    {res::kTipHatchPattern, L"ﾊｯﾁﾝｸﾞﾊﾟﾀｰﾝ"},
    {res::kTipSingleLineElbow, L"単線エルボー形状"},
    {res::kTipEqualConnect, L"自動均等接続の有無"},
    {res::kTipEqualWidth, L"均等幅"},
    {res::kTipElbowTrapezoid, L"ｴﾙﾎﾞ/台形ﾀﾞｸﾄ切替"},
    {res::kTipAngleLock, L"3D特殊振上げﾄﾞﾗｯｷﾝｸﾞ時の角度ロック　F=解除/L=ロック 切替"},
    {res::kTipOutletFitting, L"制気口継ぎ手配置"},
    {res::kTipSizeAdvice, L"ﾀﾞｸﾄｻｲｽﾞｱﾄﾞﾊﾞｲｽ"},
    {res::kTipSystemName, L"系統名"},
    {res::kTipFloorName, L"階床名"},
    {res::kTipElevation, L"EL取付高さ"},
    {res::kTipEnlargeLength, L"拡大縮小Ｌ寸"},
    {res::kTipReduceLength, L"拡大縮小Ｌ寸"},
    {res::kTipHopperElbow15, L"15°ﾎｯﾊﾟｰ/ｴﾙﾎﾞ切替"},
    {res::kTipElbowKind, L"異径ｴﾙﾎﾞ/同径ｴﾙﾎﾞ+ﾎｯﾊﾟｰ切替"},
    {res::kTipAttributeChange, L"属性変更"},
    {res::kEqualWidthEven, L"均等"},
    {res::kDragMenuRiserStop, L"竪管止"},
    {res::kDragMenuStandDown, L"下向"},
    {res::kDragMenuStandUp, L"上向"},
    {res::kDragMenuMiddleBottom, L"中下端"},
    {res::kDragMenuMiddleCentre, L"中中心"},
    {res::kDragMenuMiddleTop, L"中上端"},
    {res::kDragMenuMiddleFall, L"中立下り"},
    {res::kDragMenuMiddleRise, L"中立上り"},
    {res::kDragMenuSize, L"ｻｲｽﾞ"},
    {res::kDragMenuRightAngle, L"直角接続"},
    {res::kDragMenuHeightAdjust, L"高さ調整"},
    {res::kDragMenuPositionAdjust, L"位置調整"},
    {res::kDragMenuSideAdjust, L"左右調整"},
    {res::kDragMenuStandPlacement, L"竪管配置"},
    {res::kStandSinglePlaced, L"単独配置:1"},
    {res::kStandSingleAngle, L"単線角度:0.000000"},
    {res::kStandSingleScale, L"単線倍率:1.0"},
    {res::kRiserChoiceUp45, L"振上げ４５°"},
    {res::kRiserChoiceDown45, L"振下げ４５°"},
    {res::kRiserChoiceUp90, L"振上げ９０°"},
    {res::kRiserChoiceDown90, L"振下げ９０°"},
    {res::kHeightModeLeftNote, L"\n経路基準: 左端"},
    {res::kHeightModeCentreNote, L"\n経路基準: 中心"},
    {res::kHeightModeRightNote, L"\n経路基準: 右端"},
    // Duct option dialog.
    {res::kBusDuctOptionFrame, L"ﾊﾞｽﾀﾞｸﾄｵﾌﾟｼｮﾝ"},
    {res::kConnectShapeForked, L"二又"},
    {res::kSingleElbowLeft, L"単線ｴﾙﾎﾞ L"},
    {res::kSingleElbowRight, L"単線ｴﾙﾎﾞ R"},
    {res::kConnectShapeDirectFork, L"直二"},
    {res::kSwitchDirectionPrompt, L"\n単複切換方向(接続付近)を指示:"},
    {res::kSingleLineProgress, L"ダクト単線化..."},
    {res::kDoubleLineProgress, L"ダクト複線化..."},
    {res::kReplacedDuctsLeftOut, L"\n角丸置換したダクトは対応していません。"},
    // Tee direction change.
    {res::kTeeNotTurnable, L"\n\n部品方向変更対象のチーズではありません。\n\n"},
    {res::kTeesNotTurnable, L"\n\n部品方向変更対象外のチーズを含んでいます。\n\n"},
    {res::kTwoSidedTeeNotTurned, L"\n\n両側分岐の部品方向変更はできません。\n\n"},
    {res::kRadiusTeeNotTurned, L"\n\nＴ管（内R付）の部品方向変更はできません。\n\n"},
    {res::kOutletDuctPrompt, L"\n角ダクト(2D要素)をロケート:"},
    {res::kOutletSidePrompt, L"\n配置方向を指示:"},
    {res::kOutletPlaced, L"\n角ダクトをロケートしました。"},
    {res::kOutletInSectionRefused, L"\n断面からは、この操作は出来ません。"},
    {res::kFileNotFoundCheck, L"%s見つかりません、確認して下さい。"},
};

// The plug-in's resource choice; main thread only. Lives from load to unload.
struct ResourceState {
    // Set after the first attempt to register kStrings, whatever its outcome, so the table is
    // handed to the host at most once and a refusal is logged once instead of at every LoadText.
    bool tableRegistered = false;
    // SelectResourceModule fills this handle; FreeResourceModule unloads the module and sets it
    // back to null. It is also null for Japanese, for a language of 0 and after a failed load, and
    // in those cases the texts come from kStrings.
    host::ModuleHandle languageModule;  // null: the plug-in's own texts
};

ResourceState& Resources()
{
    // Built at the first call, so its order relative to the static objects of other source files
    // does not matter. The flag and the handle have no lock, which is why callers have to stay on
    // the main thread.
    static ResourceState state;
    return state;
}

// Makes the built-in texts available to the host. Both SelectResourceModule and LoadText call it,
// so a text can be asked for before any language has been chosen.
void RegisterOwnTable(ResourceState& state)
{
    if (state.tableRegistered)
        return;
    // The handle of this module is the key under which LoadText later asks for the same strings.
    // The log message is a literal, because the table's own texts cannot be relied on at this
    // point.
    if (host::RegisterStringTable(host::ThisModule(), kStrings) != host::Status::Ok)
        host::LogLine(L"Tarvo: its string table was not registered");
    state.tableRegistered = true;
}

// Loads the module at path and takes its string table; null (logged) when it fails.
host::ModuleHandle LoadLanguageModuleAt(const std::filesystem::path& path)
{
    // Loading the file is only the first step; it counts as a language module once it exports a
    // table function and the host accepts that table.
    auto module = host::LoadModule(path);
    if (!module)
        return {};
    // A language module must export a function of exactly this type under exactly this name. The
    // type named here decides how the function is called, so changing it means rebuilding the
    // language modules as well.
    auto tableFunction =
        host::FindExportAs<host::ResourceTableFunction>(*module, host::kResourceTableExport);
    // A module without the export gives a null function pointer, hence the guard around the call.
    // A missing export and a function that returns null both end as a null table and are handled
    // together below.
    const host::ResourceTable* table = tableFunction != nullptr ? tableFunction() : nullptr;
    // The null test comes first, because the second condition reads table->strings. The strings
    // are registered under the loaded module's own handle, not the plug-in's, so two tables with
    // the same ids stay apart and LoadText can choose between them by handle.
    if (table == nullptr ||
        host::RegisterStringTable(*module, table->strings) != host::Status::Ok) {
        // One message covers three cases: no export, a null table, or a table the host refused.
        // The path shows which language's file to look at.
        host::LogLine(host::FromUtf8(path.native()) + L": no usable string table");
        (void)host::UnloadModule(*module);
        // An empty handle after the unload keeps the caller from holding on to a module that has
        // been given up; SelectResourceModule takes it as a failed load.
        return {};
    }
    // From here on the module stays loaded, and FreeResourceModule is what unloads it.
    return *module;
}

}  // namespace

// Puts the language number as a folder between the plug-in's folder and a file named after the
// plug-in: "/apps/Tool.arx" with 1033 gives "/apps/1033/ToolARX.dll". It only builds the name;
// whether such a file exists shows when LoadLanguageModuleAt tries to load it.
std::wstring LanguageModuleFile(const std::wstring& plugInFile, int languageId)
{
    // Without this test an empty name would still yield a path, "1033/ARX.dll" for language 1033,
    // relative to the current directory. The empty result says that there is no file to name.
    if (plugInFile.empty())
        return {};
    // A plug-in file given without a folder has an empty parent path, so the result is relative
    // too: "Tool.arx" with 1033 gives "1033/ToolARX.dll".
    const std::filesystem::path file = host::ToPath(plugInFile);
    // stem() drops only the last extension, so "Tool.2.arx" has the base name "Tool.2". Paths hold
    // UTF-8 here while the program's texts are wide, which is why names are converted on the way
    // in and again on the way out.
    const std::wstring baseName = host::FromUtf8(file.stem().native());
    // "%s%s%d\%s.dll": the plug-in's drive and folder, the language and "<base name>ARX".
    const std::filesystem::path module =
        file.parent_path() / std::to_string(languageId) / host::ToUtf8(baseName + L"ARX.dll");
    return host::FromUtf8(module.native());
}

// Decides where LoadText looks first. It can be called again after the host's language has
// changed, because it drops the earlier choice before it makes the new one.
void SelectResourceModule()
{
    ResourceState& state = Resources();
    // Done before the early return, so the built-in texts are in place whichever way the choice
    // goes, also as the fallback for ids that a language module lacks.
    RegisterOwnTable(state);
    // Has to come before the language test: going from 1033 back to 1041 returns below without
    // loading anything, and the module of 1033 would otherwise remain in languageModule and go on
    // supplying its texts. It also keeps the handle from being overwritten while its module is
    // still loaded.
    FreeResourceModule();
    const int language = host::UiLanguageId();
    // Japanese needs no module, being the language of kStrings, and 0 is treated the same way.
    // With 1033 the function goes on and looks for the folder 1033.
    if (language == 0 || language == kJapanese)
        return;
    // The path starts from the plug-in's own file rather than the current directory, so the
    // language folders are expected beside the plug-in wherever it is installed.
    const std::wstring path =
        LanguageModuleFile(host::FromUtf8(host::ModuleFileName(host::ThisModule()).native()),
                           language);
    // A failed load stores a null handle, the same state as with no module chosen, so the program
    // goes on with the built-in Japanese texts.
    state.languageModule = LoadLanguageModuleAt(host::ToPath(path));
    // The message is fixed English text instead of a LoadText call: the interface language is not
    // Japanese, and the module that would hold a translation is the one that failed. It shows the
    // path tried, so a missing or misplaced folder can be recognised.
    if (!state.languageModule)
        host::Print(host::Format(L"\nERROR:Resource dll load failed.\n path = %s\n", path.c_str()));
}

// Returns to the built-in texts. With no module loaded it changes nothing, so SelectResourceModule
// can call it unconditionally. Texts that LoadText returned earlier stay valid, since each is a
// std::wstring with characters of its own.
void FreeResourceModule()
{
    ResourceState& state = Resources();
    // The state's handle is tested directly rather than through ResourceModule, which returns the
    // plug-in's own handle when no language module is in use; unloading that result would be aimed
    // at the plug-in itself.
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    // Cleared whatever the unload returned. A handle left behind would make LoadText and
    // ResourceModule go on using a module that may be gone, and the next call would try to unload
    // it a second time.
    state.languageModule = {};
}

// The caller must not unload the returned handle. After a later SelectResourceModule or
// FreeResourceModule it may stand for a module that is no longer loaded, so it should be fetched
// anew for each use rather than stored.
host::ModuleHandle ResourceModule()
{
    const ResourceState& state = Resources();
    // This chooses one module as a whole. The fallback from the language module to the plug-in, id
    // by id, exists only in LoadText.
    return state.languageModule ? state.languageModule : host::ThisModule();
}

// Looks an id up in at most two places: the language module, if one is loaded, and then the
// plug-in's own table. If an English module lacks kGroupingProgress, for example, that one text
// appears in Japanese while the others stay English.
std::wstring LoadText(unsigned id)
{
    ResourceState& state = Resources();
    // Covers a text asked for before SelectResourceModule has run; after the first time it costs
    // no more than a test of the flag.
    RegisterOwnTable(state);
    if (state.languageModule) {
        // The test asks whether the id was found, not whether its text has characters: an entry
        // that is present but empty in the language module is returned as it is, without falling
        // back to the Japanese text.
        if (auto text = host::LoadResourceString(state.languageModule, id))
            return *text;
    }
    // An id found in neither table gives an empty text and no error. A caller that uses the result
    // as a format, a file name or a key then works with an empty one, so a new id needs its entry
    // in kStrings before it is used.
    return host::LoadResourceString(host::ThisModule(), id).value_or(std::wstring());
}

}  // namespace tarvo
