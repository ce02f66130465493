// The main plug-in's texts: its Japanese string table, the language module "<lang>/TarvoARX.dll"
// beside the plug-in that can replace it, and the loading of texts by id. Section and key names of
// the settings files are texts too, so a language module can rename them.
#pragma once

#include "host/base/modules.h"

#include <string>

namespace tarvo {

// Ids of the plug-in's string table.
namespace res {
inline constexpr unsigned kCaption = 100;                 // message-box caption
inline constexpr unsigned kEnvironmentSection = 102;      // 環境設定
inline constexpr unsigned kSystemFolderKey = 103;         // ｼｽﾃﾑ
inline constexpr unsigned kStandardPartsKey = 145;        // 標準部品
inline constexpr unsigned kPasswordPrompt = 151;          // パスワード入力
inline constexpr unsigned kElementCount = 152;            // 要素数
inline constexpr unsigned kSelectionSetTo = 153;          // に設定しました。
inline constexpr unsigned kOptionSection = 157;           // ｵﾌﾟｼｮﾝ
inline constexpr unsigned kRebuildingBlocks = 159;        // progress of the copies' own blocks
inline constexpr unsigned kFunctionsMenuName = 163;       // Tarvo 機能
inline constexpr unsigned kCommandTableName = 164;        // ｺﾏﾝﾄﾞ
inline constexpr unsigned kUnloaded = 166;                // farewell line
inline constexpr unsigned kAttributeParameterFile = 168;  // 属性IDパラメータ.csv
inline constexpr unsigned kAttributeTitleFile = 169;      // 属性IDタイトル.csv
inline constexpr unsigned kAutoHideKey = 170;             // 自動隠線
inline constexpr unsigned kHideWidthKey = 171;            // 隠線幅
inline constexpr unsigned kHideConditionKey = 172;        // 隠線条件
inline constexpr unsigned kWiringHideFile = 173;          // 配線隠線.csv
inline constexpr unsigned kDebugKey = 176;                // ﾃﾞﾊﾞｯｸ
inline constexpr unsigned kNoEditionFile = 177;
inline constexpr unsigned kCheckEnvironment = 178;
inline constexpr unsigned kPartsUnreadable = 179;
inline constexpr unsigned kEquipmentLayerKey = 184;       // 機器画層
inline constexpr unsigned kRouteLayerKey = 185;           // 経路画層
inline constexpr unsigned kProjectFileKey = 186;          // ﾌﾟﾛｼﾞｪｸﾄ
inline constexpr unsigned kSectionDrawingTitle = 160;     // 断面図
inline constexpr unsigned kOrmundCustomer = 187;          // オルムンド
// The SNAM values of the placed note marks the connected-part searches tell apart.
inline constexpr unsigned kSpacingMarkName = 208;         // 間隔
inline constexpr unsigned kDuctNoteName = 209;            // ﾀﾞｸﾄ注記
// The route edit's refusals at a moved piece's ends, %s the part name.
inline constexpr unsigned kEquipmentPortsTaken = 1400;    // routes at several connection points
inline constexpr unsigned kEquipmentInGroups = 1408;      // equipment in several route groups
// The route edit's prompts, options and refusals.
inline constexpr unsigned kRouteEditElbowConnect = 889;      // ｴﾙﾎﾞ接続(LC)
inline constexpr unsigned kRouteEditPickElbow = 890;         // 接続先ｴﾙﾎﾞｰを指定:
inline constexpr unsigned kRouteEditLinkedMove = 1378;       // 連動移動(WM)
inline constexpr unsigned kSectionSideRefused = 1381;        // 断面側ではこの操作は出来ません。
inline constexpr unsigned kRouteEditPickPiece = 1382;        // 経路を選択:
inline constexpr unsigned kRouteEditLocatePiece = 1383;      // 経路をロケートしてください。
inline constexpr unsigned kRouteEditPickPart = 1384;         // 経路を選択 または [ｵﾌﾞｼﾞｪｸﾄを選択(S)]:
inline constexpr unsigned kRouteEditSeveralGroups = 1385;    // 機器が複数のｸﾞﾙｰﾌﾟ [%s:%d]
inline constexpr unsigned kRouteEditNotRectangular = 1386;   // 角ダクトではありません
inline constexpr unsigned kRouteEditNotDuct = 1387;          // ダクトではありません
inline constexpr unsigned kRouteEditNoPiecePicked = 1388;    // 経路が選択されていません
inline constexpr unsigned kRouteEditEquipmentUngrouped = 1389;
inline constexpr unsigned kRouteEditPartUngrouped = 1390;
inline constexpr unsigned kRouteEditDimensionsOn = 1395;     // 自動寸法有効(ED)
inline constexpr unsigned kRouteEditDimensionsOff = 1396;    // 自動寸法無効(DD)
inline constexpr unsigned kRouteEditSideBranch = 1397;       // 片分岐ｴﾗｰ
inline constexpr unsigned kRouteEditHopper = 1398;           // ﾎｯﾊﾟｰｴﾗｰ
inline constexpr unsigned kRouteEditNoRoute = 1399;          // 機器に繋がる経路がありません
inline constexpr unsigned kRouteEditEquipmentRoutes = 1401;  // 機器に繋がる経路が複数
inline constexpr unsigned kRouteEditSymbolRoutes = 1402;     // 部品に繋がる経路が複数
inline constexpr unsigned kRouteEditThreeRoutes = 1403;      // 経路が3本以上
inline constexpr unsigned kRouteEditPrompt = 1404;           // 経路編集
inline constexpr unsigned kRouteEditTwoDirections = 1409;    // 角度が2方向以上
inline constexpr unsigned kRouteEditRotated3DPick = 2025;    // 3D特殊振上げ経路は選択できません
inline constexpr unsigned kRouteEditRotated3DRun = 2026;     // 3D特殊振上げ経路が含まれます
inline constexpr unsigned kWireGroupPickPrompt = 1391;      // 基準角配線経路を選択:
inline constexpr unsigned kWireGroupLocateRoute = 1392;     // 経路をロケートしてください。
inline constexpr unsigned kWireGroupLocateWiring = 1393;    // 配線経路をロケートしてください。
inline constexpr unsigned kWireGroupDragPrompt = 1394;      // 配線一括移動
// The height rework commands and their target pick.
inline constexpr unsigned kReworkSearchFailed = 1412;       // サーチできませんでした
inline constexpr unsigned kReworkHeightMismatch = 1413;     // 高さの違う経路又は部品があります
inline constexpr unsigned kReworkNoSecondOnAxis = 1414;     // 軸線上に2ﾛｹｰﾄ目の経路がありません
inline constexpr unsigned kRework45Part = 1416;             // 対象外の部品(45°振り部品)
inline constexpr unsigned kReworkCross = 1417;              // 対象外の部品(クロス)
inline constexpr unsigned kReworkTeeAxis = 1419;            // ﾁｰｽﾞの軸側を指定しています
inline constexpr unsigned kRework45Tee = 1420;              // 対象外の部品(45°振りチーズ)
inline constexpr unsigned kReworkFlexibleRiser = 864;       // 可とう配管の立管は選択できない
inline constexpr unsigned kReworkPickRoute = 1423;          // 経路を選択 または [確認情報削除(D)]:
inline constexpr unsigned kReworkPickRouteAgain = 1424;     // 経路を選択して下さい
inline constexpr unsigned kReworkPipeOrDuct = 1380;         // 配管かダクトを選択して下さい
inline constexpr unsigned kReworkPipeDuctOrFlex = 1587;     // 配管かダクトか可とう配管を選択
inline constexpr unsigned kReworkPickBend = 907;            // 曲がり(R)を選択
inline constexpr unsigned kReworkBendRefused = 904;         // 配管のRｴﾙﾎﾞｰか配線の曲がりを選択
inline constexpr unsigned kReworkSlopedRoute = 850;         // 勾配が無い経路を選択
inline constexpr unsigned kReworkSelectBends = 952;         // 同時に変更する曲がり(R)を選択
inline constexpr unsigned kSettingGroups = 292;           // progress of the regrouping
// The connection-point check commands.
inline constexpr unsigned kPickObjectPrompt = 515;        // ｵﾌﾞｼﾞｪｸﾄを選択
inline constexpr unsigned kNoSuchConnectPoint = 516;      // the paired object lacks the number
inline constexpr unsigned kNoObjectId = 517;              // the pick has no object id
inline constexpr unsigned kNoConnectPoints = 518;         // the part has no connection points
inline constexpr unsigned kConnectNumberPrompt = 519;     // 接続点番号(0-%d)を入力
inline constexpr unsigned kBadConnectNumber = 520;        // the number is out of range
inline constexpr unsigned kInterrupted = 293;             // user break
inline constexpr unsigned kGroupMakeTime = 770;           // time and count of the grouping
inline constexpr unsigned kAlreadyGrouped = 771;          // part grouped meanwhile
inline constexpr unsigned kGroupingProgress = 772;        // progress of the attachment
inline constexpr unsigned kGroupApedTime = 773;           // time of the attachment
inline constexpr unsigned kGroupAuditProgress = 780;      // progress of the group audit
inline constexpr unsigned kGroupMemberRepaired = 781;     // member given its group back
inline constexpr unsigned kGroupAuditEnd = 782;           // time and errors of the audit
inline constexpr unsigned kNoTemporaryFolder = 833;
inline constexpr unsigned kCommandMenuFile = 989;         // \ｺﾏﾝﾄﾞ.mni
inline constexpr unsigned kIsometricRevision = 990;       // アイソメ図
inline constexpr unsigned kHideEquipmentKey = 991;        // 機器
inline constexpr unsigned kAutoHideEraseKey = 992;        // 自動隠線消去
inline constexpr unsigned kAutoHideLinetypeKey = 993;     // 自動隠線線種
inline constexpr unsigned kAttributeParameterTable = 1536;  // \属性IDパラメータ.csv
inline constexpr unsigned kProjectFolder = 1572;          // プロジェクト
inline constexpr unsigned kProjectManagementSection = 1590;  // ﾌﾟﾛｼﾞｪｸﾄ管理
inline constexpr unsigned kProjectStoreKey = 1591;         // 保管場所
inline constexpr unsigned kDuctFolder = 1592;              // \経路\ダクト
inline constexpr unsigned kHeightWord = 1059;              // 高さ
inline constexpr unsigned kRectangularDuct = 1066;         // 角ダクト
inline constexpr unsigned kRoundDuct = 1076;               // 丸ダクト
inline constexpr unsigned kFlexibleDuct = 1563;            // フレキシブルダクト
inline constexpr unsigned kSilencerFlexibleDuct = 1564;    // 消音フレキシブルダクト
inline constexpr unsigned kLengthWord = 1796;              // 長さ
inline constexpr unsigned kStandLowerPrompt = 1797;        // the lower end of a vertical duct
inline constexpr unsigned kStandUpperPrompt = 1798;        // its upper end
inline constexpr unsigned kOwnFloor = 1593;                // 自階
inline constexpr unsigned kCeiling = 1594;                 // 天井
inline constexpr unsigned kUpperFloor = 1595;              // 上階
inline constexpr unsigned kPipeRoute = 1596;               // 配管
inline constexpr unsigned kConduitRoute = 1597;            // 電線管
inline constexpr unsigned kSpecFolder = 1598;              // スペック
inline constexpr unsigned kRouteKindFolder = 1599;         // \経路\%s
inline constexpr unsigned kWiringFolder = 1600;            // \経路\配線
inline constexpr unsigned kMaterialDefinitionFile = 1601;  // 材質定義.mtl
inline constexpr unsigned kPlantOrderFile = 1677;         // %s\経路\プラント\プラント.odr
// Size and elevation notes: prompts, the leader layer, suffixes and the arrowhead names.
inline constexpr unsigned kLeaderLayer = 101;             // _KX_引出線
inline constexpr unsigned kLeaderSection = 104;           // 引出注記 (KxConfig.ini)
inline constexpr unsigned kLeaderArrangementKey = 105;    // 注記並び
inline constexpr unsigned kLeaderSpacingKey = 106;        // 引出線間隔
inline constexpr unsigned kLeaderArrowTypeKey = 107;      // 矢印タイプ
inline constexpr unsigned kLeaderArrowSizeKey = 108;      // 矢印サイズ
inline constexpr unsigned kLeaderCorrectionKey = 109;     // 補正角度
inline constexpr unsigned kRacewayWord = 960;             // レースウエイ
inline constexpr unsigned kLeaderParallel = 124;          // the leader runs along a route
inline constexpr unsigned kArrowNone = 819;               // なし
inline constexpr unsigned kArrowTick = 962;               // ﾃｨｯｸ
inline constexpr unsigned kReverseSymbolPrompt = 908;     // 反転したい経路記号を選択
inline constexpr unsigned kAnnoPickRotate = 110;          // \n注記を選択: (with a blank)
inline constexpr unsigned kAnnoRotatePrompt = 111;        // 注記文字の回転または移動
inline constexpr unsigned kAnnoLeaderPlace = 114;         // 注記を選択 又は 引出位置指定
inline constexpr unsigned kAnnoMovePlace = 115;           // 注記を選択 又は 配置位置指定
inline constexpr unsigned kAnnoLeaderSecond = 116;        // 引出線２点目
inline constexpr unsigned kAnnoPick = 118;                // \n注記を選択:
inline constexpr unsigned kAnnoDeleteOption = 1963;       // 削除(D)
inline constexpr unsigned kElevationDecimalsKey = 959;    // 取付高注記精度桁数
inline constexpr unsigned kPickRoute = 125;               // \n経路を選択:
inline constexpr unsigned kRouteSizePrompt = 251;         // 経路サイズ
// Route signs: the prompts of KX_ANNO_SIGN, its drag and the scale reference.
inline constexpr unsigned kSignDragPrompt = 250;          // 線記号
inline constexpr unsigned kSignScaleOption = 966;         // ｽｹｰﾙ参照(RS)
inline constexpr unsigned kSignScalePick = 967;           // [ｽｹｰﾙ参照]経路部品を選択:
inline constexpr unsigned kSignScaleIs = 968;             // [ｽｹｰﾙ参照]スケールは %.3f です.
inline constexpr unsigned kSignNotRoutePart = 969;        // [ｽｹｰﾙ参照]経路部品ではありません.
inline constexpr unsigned kSignSelectPrompt = 970;        // 経路記号を選択 (最大１０):
inline constexpr unsigned kSignPickPrompt = 971;          // 経路を選択 (最大１０):
inline constexpr unsigned kSignBarRefused = 3690;         // a sign text may not hold "|"
// Riser notes: the layer, the arrow drawings, their messages and the keys of [竪管注記].
inline constexpr unsigned kRiserNoteLayer = 126;          // _KX_立管注記
inline constexpr unsigned kRiserArrowUpperLeft = 128;     // \立管注記\左上.dxf; 129-131 the others
inline constexpr unsigned kRiserArrowUpperLeftMissing = 132;  // 左上の矢印図形を...; 133-135
inline constexpr unsigned kRiserNoteSection = 136;        // 竪管注記 (KxConfig.ini, drag prompt)
inline constexpr unsigned kRiserTextSizeKey = 137;        // 文字サイズ
inline constexpr unsigned kRiserTextGapKey = 138;         // 文字と隙間
inline constexpr unsigned kRiserNotationLengthKey = 139;  // 表記長さ
inline constexpr unsigned kRiserRoutePitchKey = 140;      // 経路ピッチ
inline constexpr unsigned kRiserArrowLineKey = 141;       // 矢印線有
inline constexpr unsigned kRiserArrowLineLengthKey = 142; // 矢印線長さ
inline constexpr unsigned kRiserRouteSignKey = 143;       // 経路記号
inline constexpr unsigned kRiserSignTextHeightKey = 144;  // 経路記号文字高さ
inline constexpr unsigned kRiserPipeFolder = 146;         // 配管\ (147 rectangular, 148 round ducts)
inline constexpr unsigned kRiserRouteFolder = 149;        // "\経路\"
inline constexpr unsigned kArrowNoSegment = 119;          // the arrow's segment is not found
inline constexpr unsigned kArrowNoConnectPoints = 120;    // (-1); 121 (-2) not exactly two
inline constexpr unsigned kArrowNotPolyline = 122;        // (-3); 123 (-4) not three vertices
inline constexpr unsigned kArrowMovePrompt = 849;         // 矢印の移動
inline constexpr unsigned kRiserVizaArrow = 848;          // \立管注記\VIZA対応\矢印.dxf
inline constexpr unsigned kRiserVizaKey = 851;            // T_ANNOTATION_VIZA
inline constexpr unsigned kRiserNoteFolder = 963;         // 立管注記 (the style bitmaps' folder)
// The riser-note menu, its size change and its leader stretch.
inline constexpr unsigned kRiserNoGroups = 972;           // \nERROR:ｸﾞﾙｰﾌﾟIDが取得出来ません。
inline constexpr unsigned kRiserNotANote = 973;           // \nERROR:立管注記ではありません。
inline constexpr unsigned kRiserNotePick = 974;           // \n竪管注記を選択:
inline constexpr unsigned kRiserNoLeaderSegment = 975;    // \n[ERROR]引出線が取得出来ません。
inline constexpr unsigned kRiserNoKind = 976;             // the riser kind cannot be had
inline constexpr unsigned kRiserWrongKind = 977;          // the riser kind is another
inline constexpr unsigned kRiserBadLink = 978;            // KX_TANNO_TLINK not two fields
inline constexpr unsigned kRiserLinkNoRiser = 979;        // the linked riser is not there
inline constexpr unsigned kRiserNoLink = 980;             // a piece without KX_TANNO_TLINK
inline constexpr unsigned kRiserNoLeaderRecord = 981;     // the leader without KX_TANNO_LEADER
inline constexpr unsigned kRiserSizeLabel = 1732;         // サイズ
inline constexpr unsigned kStretchLeaderUnopened = 1964;  // ERROR:引出線がオープン出来ません。
inline constexpr unsigned kStretchPromptWithLast = 1965;  // 竪管注記引出線延長 または
inline constexpr unsigned kStretchLastVertexOption = 1966;  // 最終頂点を伸縮(LP)
inline constexpr unsigned kStretchPrompt = 1967;          // 竪管注記引出線延長
inline constexpr unsigned kRiserPlacePrompt = 1968;       // 竪管注記(Enterで確定)
inline constexpr unsigned kRiserLeaderPrompt = 1969;      // 竪管注記(Enterで引出線確定)
inline constexpr unsigned kStretchLeaderUnwritable = 1970;  // \nERROR:引出線が編集出来ません。
inline constexpr unsigned kRiserSizesChanged = 1971;      // サイズ属性を変更しました
// Count and number marks: the prompts and messages of KX_ANNO_JOSU and KX_ANNO_MARK.
inline constexpr unsigned kCountDragPrompt = 240;         // 条数記入
inline constexpr unsigned kCountPickWiring = 241;         // \n配線を選択:
inline constexpr unsigned kCountEmptyGroup = 242;         // グループに要素がありません
inline constexpr unsigned kMarkKindGeneral = 243;         // 一般, first of the three mark kinds
inline constexpr unsigned kMarkDragPrompt = 246;          // 番号記入
inline constexpr unsigned kMarkPickPrompt = 247;          // \n番号を選択:
inline constexpr unsigned kMarkNoCountUpTable = 965;      // 文字カウントアップテーブルがありません。
inline constexpr unsigned kErrorCaption = 715;            // エラー
// Side notes: the base positions and prompts of KX_ANNO_NOTEMOD.
inline constexpr unsigned kNoteBaseLeftBottom = 260;     // 左下
inline constexpr unsigned kNoteDragPrompt = 261;         // 傍記編集
inline constexpr unsigned kNoteBaseLeftTop = 262;        // 左上; 263 to 269 the others
inline constexpr unsigned kNoteAllStopped = 270;         // 処理は中断されました。
inline constexpr unsigned kNotePickPart = 271;           // \n機器を選択:
inline constexpr unsigned kArrowBlackDot = 252;           // 黒丸, first of the eight arrowheads
inline constexpr unsigned kDiameterSuffix = 599;          // Φ
inline constexpr unsigned kLevelZero = 601;               // ±0
inline constexpr unsigned kSectionLevelZeroShort = 603;   // FL±0, when a level line starts the ladder
inline constexpr unsigned kSectionArrowUp = 604;          // ↑ (direction A)
inline constexpr unsigned kSectionArrowLeft = 605;        // ← (direction B)
inline constexpr unsigned kSectionArrowDown = 606;        // ↓ (direction C)
inline constexpr unsigned kSectionArrowRight = 607;       // → (direction D)
inline constexpr unsigned kSectionLevelZero = 1506;       // FL±0, in the full ladder
inline constexpr unsigned kLeaderUpdatePrompt = 1979;     // pick objects, or Enter for the drawing
inline constexpr unsigned kRefrigerantUse = 1984;         // 冷媒・ドレン
inline constexpr unsigned kRefrigerantPipe = 1985;        // 冷媒管
// KX_DUCTPARA records: item keys, part names and the fixed header texts of the fitting writers.
inline constexpr unsigned kMaterialKey = 232;             // item key of the material number
inline constexpr unsigned kDoubleLineAngleKey = 1082;     // item key of the double-line angle
inline constexpr unsigned kDoubleLineProgramKey = 1083;   // item key of the fitting code
inline constexpr unsigned kPartRectElbow = 1222;          // 角ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRoundElbow = 1223;         // 丸ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRectRiseElbow = 1224;      // 角立ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRoundRiseElbow = 1225;     // 丸立ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRoundTee = 1226;           // 丸ﾁｰｽﾞ
inline constexpr unsigned kPartRectTee = 1227;            // 角ﾁｰｽﾞ
inline constexpr unsigned kPartRoundRiserTee = 1228;      // 丸立ﾁｰｽﾞ
inline constexpr unsigned kPartRectRiserTee = 1229;       // 角立ﾁｰｽﾞ
inline constexpr unsigned kPartRoundCross = 1230;         // 丸ｸﾛｽ
inline constexpr unsigned kPartRectCross = 1231;          // 角ｸﾛｽ
inline constexpr unsigned kPartRoundHopper = 1232;        // 丸ﾎｯﾊﾟｰ
inline constexpr unsigned kPartRectHopper = 1233;         // 角ﾎｯﾊﾟｰ
inline constexpr unsigned kPartRectToRound = 1234;        // 角丸変換
inline constexpr unsigned kPartRoundToRect = 1235;        // 丸角変換
inline constexpr unsigned kPartRound45Elbow = 1238;       // 丸45ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRect45Elbow = 1239;        // 角45ｴﾙﾎﾞｰ
inline constexpr unsigned kPartRound45Tee = 1240;         // 丸45ﾁｰｽﾞ
inline constexpr unsigned kPartRect45Tee = 1241;          // 角45ﾁｰｽﾞ
inline constexpr unsigned kPartRoundRouteJoint = 1242;    // 丸経路接続
inline constexpr unsigned kPartRectRouteJoint = 1243;     // 角経路接続
inline constexpr unsigned kPartRectOffset = 1498;         // 角S型
inline constexpr unsigned kPartRectStandDuct = 1116;      // 角立ﾀﾞｸﾄ
inline constexpr unsigned kPartRoundStandDuct = 1117;     // 丸立ﾀﾞｸﾄ
inline constexpr unsigned kPartRectBeamWrap = 405;        // 角梁巻
inline constexpr unsigned kPartRectCanvas = 407;          // 角ｷｬﾝﾊﾞｽ
inline constexpr unsigned kPartRectDrum = 413;            // 角ﾀｲｺ
inline constexpr unsigned kSingleProgramElbow = 1245;     // 単線PG:Elbow
inline constexpr unsigned kSingleProgramRiseElbow = 1246; // 単線PG:SUElbow
inline constexpr unsigned kSingleProgramDropElbow = 1247; // 単線PG:SDElbow
inline constexpr unsigned kSingleProgramTee = 1248;       // 単線PG:Cheese
inline constexpr unsigned kSingleProgramRiseTee = 1249;   // 単線PG:SUCheese
inline constexpr unsigned kSingleProgramDropTee = 1250;   // 単線PG:SDCheese
inline constexpr unsigned kSingleProgramCross = 1251;     // 単線PG:Cross
inline constexpr unsigned kSingleProgramHopper = 1252;    // 単線PG:Hopper
inline constexpr unsigned kSingleProgramSquareCircle = 1253;// 単線PG:SquareCircle
inline constexpr unsigned kSingleProgramStandDuct = 1254; // 単線PG:StandDuct
inline constexpr unsigned kSingleProgram45Elbow = 1255;   // 単線PG:S4Elbow
inline constexpr unsigned kSingleProgram45Tee = 1256;     // 単線PG:S4Cheese
inline constexpr unsigned kSingleProgramRouteJoint = 1244;// 単線PG:RtToRtParts
inline constexpr unsigned kSingleProgramOffset = 1499;    // 単線PG:SModel
inline constexpr unsigned kSingleProgramStandEnd = 1119;  // 単線PG:StandDuct
inline constexpr unsigned kSingleProgramPrefix = 431;     // 単線PG:
inline constexpr unsigned kSingleAngleZero = 1269;        // 単線角度:0.0
inline constexpr unsigned kSingleAngleFormat = 1449;      // 単線角度:%f
inline constexpr unsigned kSingleScaleFormat = 1450;      // 単線倍率:%f
inline constexpr unsigned kRiserEndLjd461 = 1451;         // 複線PG:LJD461
inline constexpr unsigned kRiserEndLjd141 = 1452;         // 複線PG:LJD141
inline constexpr unsigned kBranchFormDirect = 1122;       // 直付二又:直付
inline constexpr unsigned kBranchFormForked = 1123;       // 直付二又:二又
inline constexpr unsigned kSingleShapeKey = 943;          // 単線形状:
inline constexpr unsigned kWhiskerOff = 1258;             // 髭有無:無
inline constexpr unsigned kWhiskerOn = 1259;              // 髭有無:有
inline constexpr unsigned kDoubleProgramFormat = 1271;    // 複線PG:%s
inline constexpr unsigned kDoubleProgramStandDuct = 1124; // 複線PG:立ﾀﾞｸﾄ
inline constexpr unsigned kMaterialFormat = 1125;         // 材質:%d
inline constexpr unsigned kDoubleAngleFormat = 1126;      // 複線角度:%f
inline constexpr unsigned kDoubleScaleItem = 1127;        // 複線倍率:1.0
inline constexpr unsigned kMoveDistanceFormat = 1500;     // 移動距離:%f
inline constexpr unsigned kSinglePlacedKey = 1209;        // 単独配置:
// The duct palette's view arrow (its control 265), as the riser alignment check compares it.
inline constexpr unsigned kPaletteArrowUp = 1502;          // ↑
inline constexpr unsigned kPaletteArrowLeft = 1503;        // ←
inline constexpr unsigned kPaletteArrowDown = 1504;        // ↓
inline constexpr unsigned kPaletteArrowRight = 1505;       // →
inline constexpr unsigned kSinglePlacedFormat = 1516;     // 単独配置:%d
// Riser connection prompts of the duct drag.
inline constexpr unsigned kRiserDownElbow = 1474;        // 下向きエルボー
inline constexpr unsigned kRiserTee = 1475;              // チーズ
inline constexpr unsigned kRiserUpElbow = 1476;          // 上向きエルボー
inline constexpr unsigned kRiserShoeBottom = 1477;       // ひょっとこ下端合わせ
inline constexpr unsigned kRiserShoeCentre = 1478;       // ひょっとこ中心合わせ
inline constexpr unsigned kRiserShoeTop = 1479;          // ひょっとこ上端合わせ
inline constexpr unsigned kRiserSideBranchDown = 1480;   // 片分岐立下がり
inline constexpr unsigned kRiserSideBranchUp = 1481;     // 片分岐立上がり
inline constexpr unsigned kDuctRoutePlacePrompt = 1537;  // ダクト経路配置 with its options
// Duct route preview: the fitting folders ("%s" the standard-parts folder), the branch-mode
// messages and the drag prompt printed after them.
inline constexpr unsigned kRectFittingFolderFormat = 1466;     // 角ダクト継手 folder
inline constexpr unsigned kBusDuctFittingFolderFormat = 934;   // バスダクト継手 角ダクト継手 folder
inline constexpr unsigned kRoundFittingFolderFormat = 1467;    // 丸ダクト継手 folder
inline constexpr unsigned kFlexFittingFolderFormat = 1468;     // フレキシブルダクト継手 folder
inline constexpr unsigned kSilencedFlexFittingFolderFormat = 1469;  // 消音フレキシブルダクト継手 folder
inline constexpr unsigned kBranchSideBottom = 1470;            // 片側分岐 底面:
inline constexpr unsigned kBranchSidePlane = 1471;             // 片側分岐 平面:
inline constexpr unsigned kBranchBothPlane = 1472;             // 両側分岐 平面:
inline constexpr unsigned kDuctRouteDragPrompt = 1473;         // ダクト経路配置 with the lock options
inline constexpr unsigned kDuctRouteWord = 881;                 // ダクト経路
// Refusals of the 45-degree connection of a route to a lower equipment port.
inline constexpr unsigned kConnect45SameHeight = 1453;   // 経路 と 機器の接続点の高さが同じです
inline constexpr unsigned kConnect45DropTooLarge = 1454; // ... 高さの差が大きすぎます
inline constexpr unsigned kConnect45DropTooSmall = 1455; // ... 高さの差が小さすぎます
inline constexpr unsigned kConnect45PieceTooShort = 1456;  // 機器に繋がる経路の長さが短すぎます
// Duct engine: part classification, record readers and connection points.
inline constexpr unsigned kSquareEndPlate = 1260;        // 角閉止板
inline constexpr unsigned kRoundEndPlate = 1261;         // 丸閉止板
inline constexpr unsigned kSquareInsectScreen = 1262;    // 角防虫金網
inline constexpr unsigned kRoundInsectScreen = 1263;     // 丸防虫金網
inline constexpr unsigned kDuctRouteFolder = 1549;       // \経路\ダクト
inline constexpr unsigned kBusDuctRouteFolder = 932;     // \経路\バスダクト
// The duct palette's pictures and title.
inline constexpr unsigned kConnectShapeFolder = 1089;    // ダクト形状\ (below the system folder)
inline constexpr unsigned kBusDuctPaletteTitle = 3531;   // ﾊﾞｽﾀﾞｸﾄ
inline constexpr unsigned kPartPathOutsideLibrary = 3532;  // a handed-over part path refused
inline constexpr unsigned kSizeAdviceTimeLimitKey = 3550;  // ｻｲｽﾞｱﾄﾞﾊﾞｲｽ待ち秒数 (環境設定)
inline constexpr unsigned kFlexibleJointHatchKey = 1712;   // フレキシブル継手 (環境設定)
// Duct fittings: the head items of a variable fitting's parameter list.
inline constexpr unsigned kBaseRectElbow = 395;       // 角ｴﾙﾎﾞｰ
inline constexpr unsigned kBaseRoundElbow = 396;      // 丸ｴﾙﾎﾞｰ
inline constexpr unsigned kBaseRectTee = 397;         // 角ﾁｰｽﾞ
inline constexpr unsigned kBaseRoundTee = 398;        // 丸ﾁｰｽﾞ
inline constexpr unsigned kBaseRectCross = 399;       // 角ｸﾛｽ
inline constexpr unsigned kBaseRoundCross = 400;      // 丸ｸﾛｽ
inline constexpr unsigned kBaseRectHopper = 401;      // 角ﾎｯﾊﾟｰ
inline constexpr unsigned kBaseRoundHopper = 402;     // 丸ﾎｯﾊﾟｰ
inline constexpr unsigned kBaseRectToRound = 403;     // 角丸変換
inline constexpr unsigned kBaseRoundToRect = 404;     // 丸角変換
inline constexpr unsigned kBaseRoundBeamWrap = 406;   // 丸梁巻
inline constexpr unsigned kBaseRoundCanvas = 408;     // 丸ｷｬﾝﾊﾞｽ
inline constexpr unsigned kBaseRectDamper = 409;      // 角ﾀﾞﾝﾊﾟ
inline constexpr unsigned kBaseRoundDamper = 410;     // 丸ﾀﾞﾝﾊﾟ
inline constexpr unsigned kBaseRectSleeve = 411;      // 角ｽﾘｰﾌﾞ
inline constexpr unsigned kBaseRoundSleeve = 412;     // 丸ｽﾘｰﾌﾞ
inline constexpr unsigned kBaseRoundDrum = 414;       // 丸ﾀｲｺ
inline constexpr unsigned kBaseRectEndPlate = 415;    // 角閉止板
inline constexpr unsigned kBaseRoundEndPlate = 416;   // 丸閉止板
inline constexpr unsigned kBaseRectScreen = 417;      // 角防虫金網
inline constexpr unsigned kBaseRoundScreen = 418;     // 丸防虫金網
inline constexpr unsigned kBaseRectOffset = 419;      // 角S型
inline constexpr unsigned kBaseRoundOffset = 420;     // 丸S型
inline constexpr unsigned kBaseSingleProgramFormat = 421; // 単線PG:%s
inline constexpr unsigned kBaseSingleAngle = 422;     // 単線角度:0.0
inline constexpr unsigned kBaseSingleScaleFormat = 423; // 単線倍率:%lf
inline constexpr unsigned kBaseDoubleProgramFormat = 424; // 複線PG:%s
inline constexpr unsigned kBaseDoubleAngleFormat = 425; // 複線角度:%lf
inline constexpr unsigned kBaseDoubleScale = 426;     // 複線倍率:1.0
inline constexpr unsigned kBaseMaterialFormat = 274;  // 材質:%d
inline constexpr unsigned kBaseBranchDirect = 324;    // 直付二又:直付
inline constexpr unsigned kBaseBranchForked = 325;    // 直付二又:二又
inline constexpr unsigned kBaseWhiskerOff = 326;      // 髭有無:無
// Duct fitting outlines: a group node of a kind they do not draw, a node of no known layer.
inline constexpr unsigned kUnknownElement = 1447;        // 不明要素(type:%d)
// The duct palette's buttons.
inline constexpr unsigned kHopperLetter = 870;              // ﾎ
inline constexpr unsigned kSameSizeLetter = 885;            // 同
inline constexpr unsigned kCommandPromptWord = 887;         // コマンド：
inline constexpr unsigned kViewDirectionPrompt = 888;       // 視方向を指示：
inline constexpr unsigned kTrapezoidCaption = 927;          // 台
inline constexpr unsigned kElbowCaption = 928;              // 肘
inline constexpr unsigned kNoLinkHere = 1103;               // not linked at this stage
inline constexpr unsigned kNotInSectionDrawing = 1104;      // refused in a section drawing
inline constexpr unsigned kRiserRoundFolder = 1142;         // riser connections, round
inline constexpr unsigned kRiserDirectFolder = 1143;        // riser connections, rectangular direct
inline constexpr unsigned kRiserForkFolder = 1144;          // riser connections, rectangular forked
inline constexpr unsigned kSectionRebuildBusy = 3500;       // the section drawing stayed busy
inline constexpr unsigned kEnvironmentUnreadable = 221;    // Korvexの環境ﾌｧｲﾙが読込めません。
inline constexpr unsigned kAffixLineBreak = 3502;          // an affix typed with a line break
inline constexpr unsigned kUnknownGroupLayer = 1448;     // 不明
// Fitting shape dispatch: a failure inside a generator, a code no generator draws (%s the code).
inline constexpr unsigned kGeneratorFault = 1463;        // 不正な処理が発生しました。…（%s）
inline constexpr unsigned kUndefinedGenerator = 1464;    // 未定義の関数がよばれました。（%s）
// Duct engine: parts-library index files, stand patterns and part views.
inline constexpr unsigned kStandPatternFile = 1465;      // %s%s\用途立管模様.sus
inline constexpr unsigned kViewDirectionKey = 1517;      // ﾀﾞｸﾄ部品視方向
inline constexpr unsigned kRackViewTableKey = 2237;      // ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ
// Duct palette: height references and the take-over from picked parts.
inline constexpr unsigned kReferenceCentreText = 1990;   // 中心
inline constexpr unsigned kReferenceBottomText = 1991;   // 下端
inline constexpr unsigned kOldMaterialFile = 1992;       // \旧材質情報.ini
inline constexpr unsigned kOldMaterialKey = 1993;        // 材質%d
// Duct parts hatching: the pick of the part to hatch again.
inline constexpr unsigned kSelectDuctRoute = 2041;       // ﾀﾞｸﾄ経路を選択:
// Duct engine: the keys that divide a fitting parameter list into its fixed and size items.
inline constexpr unsigned kDoubleProgramKey = 318;       // 複線PG:
inline constexpr unsigned kDoubleScaleKey = 323;         // 複線倍率:

// Duct engine: route attribute settings and the part-table names of fittings.
inline constexpr unsigned kRouteAttrFolder = 876;          // 経路属性
inline constexpr unsigned kRouteAttrPaneTitle = 880;       // 経路属性編集
inline constexpr unsigned kTableSideBranch = 1545;         // 片側分岐.csv
inline constexpr unsigned kTableBothSideBranch = 1546;     // 両側分岐.csv
inline constexpr unsigned kTableThreeWayBranch = 1547;     // ３方分岐.csv
inline constexpr unsigned kTableEnlargeReduce = 1548;      // 拡大縮小.csv
// Rack engine: the part-table names of rack fittings and the riser folder and tables.
inline constexpr unsigned kTableRackElbow = 1541;          // 水平エルボ.csv
inline constexpr unsigned kTableRackOutsideBend = 1542;    // 外直角曲がり分岐.csv
inline constexpr unsigned kTableRackVerticalOut = 1543;    // 垂直エルボ（アウトサイド）.csv
inline constexpr unsigned kTableRackVerticalIn = 1544;     // 垂直エルボ（インサイド）.csv
inline constexpr unsigned kTableRackUniversal = 846;       // 自在接続エルボ.csv
inline constexpr unsigned kRackRiserFolder = 1050;         // %s\経路\配線\%s\%s\ｹｰﾌﾞﾙﾗｯｸ
inline constexpr unsigned kRackRiserMainTable = 1051;      // 強電用ケ－ブルラック（親桁表現）
inline constexpr unsigned kRackRiserSubTable = 1052;       // 強電用ケ－ブルラック（子桁表現）
inline constexpr unsigned kRackDataFolder = 1444;          // %s\経路\ｹｰﾌﾞﾙﾗｯｸ\ (data folder)
inline constexpr unsigned kRackMainGirderFolder = 1445;    // %s\経路部品\ｹｰﾌﾞﾙﾗｯｸ\親桁\ (parts folder)
inline constexpr unsigned kRackSubGirderFolder = 1446;     // %s\経路部品\ｹｰﾌﾞﾙﾗｯｸ\子桁\ (parts folder)
inline constexpr unsigned kTableElbow45 = 1550;            // エルボ４５゜.csv
inline constexpr unsigned kTableElbow90 = 1551;            // エルボ９０゜.csv
inline constexpr unsigned kTableMountedBranch = 1552;      // 直付分岐（ヒョットコ）.csv
inline constexpr unsigned kTableRectToRound = 1553;        // 角丸変形.csv
inline constexpr unsigned kTableVerticalOffset = 1554;     // Ｓ形（垂直）.csv
inline constexpr unsigned kTableRouteJoint = 1555;         // 経路接続.csv
inline constexpr unsigned kTableTPiece = 1556;             // Ｔ字管.csv
inline constexpr unsigned kTableYPiece = 1557;             // Ｙ字管.csv
inline constexpr unsigned kTableTCollar = 1558;            // Ｔカラー（ドン付）.csv
inline constexpr unsigned kTableCross = 1559;              // クロス管.csv
inline constexpr unsigned kTableReducer = 1560;            // レジューサ.csv
inline constexpr unsigned kTableRoundToRect = 1561;        // 丸角変形.csv
inline constexpr unsigned kTableElbow = 1562;              // エルボ.csv
inline constexpr unsigned kTableInnerElbow = 923;          // 内角エルボ.csv
inline constexpr unsigned kTableTrapezoidDuct = 925;       // 台形ダクト.csv
inline constexpr unsigned kFlexRouteFolder = 1581;         // \経路\vez配管
inline constexpr unsigned kFlexPartsFolderFormat = 1582;   // %s\経路部品\vez配管\ (parts folder)

// Duct palette lists: height references, riser choices, the rise/drop fitting popup and the
// route attribute files.
inline constexpr unsigned kReferenceTopText = 1107;      // 上端
inline constexpr unsigned kRiserNone = 1108;             // 無
inline constexpr unsigned kRiserPresent = 1109;          // 有
inline constexpr unsigned kLevelCaptionUp = 1053;        // 上
inline constexpr unsigned kLevelCaptionMiddle = 1074;    // 中
inline constexpr unsigned kLevelCaptionDown = 1054;      // 下
inline constexpr unsigned kFittingRectDirect = 1131;     // 角直付
inline constexpr unsigned kFittingRectForked = 1132;     // 角二又
inline constexpr unsigned kFittingRound = 1133;          // 丸
inline constexpr unsigned kChoiceDownElbow = 1134;       // 下向きエルボー
inline constexpr unsigned kChoiceBottomAligned = 1135;   // 下端合わせ
inline constexpr unsigned kChoiceCentreAligned = 1136;   // 中心合わせ
inline constexpr unsigned kChoiceTopAligned = 1137;      // 上端合わせ
inline constexpr unsigned kChoiceUpElbow = 1138;         // 上向きエルボー
inline constexpr unsigned kChoiceSideBranchDown = 1139;  // 片分岐立下り
inline constexpr unsigned kChoiceSideBranchUp = 1140;    // 片分岐立上り
inline constexpr unsigned kChoiceTee = 1141;             // チーズ
// Duct piece texts: the sign of a level of 0.
inline constexpr unsigned kPlusMinusSign = 1512;         // ±
// Reworks: the diagnostic block listing.
inline constexpr unsigned kBlockCheckStart = 2680;       // ﾌﾞﾛｯｸﾁｪｯｸ開始
// Joining a branch at another height.
inline constexpr unsigned kHeightDifferenceTooSmall = 2050;  // 取付高さの差が小さすぎます。…
// Variable duct parts: the fitting drawing's messages and the parameter-list keys read back.
inline constexpr unsigned kPartSystemError = 817;        // System Errorが発生しました。
inline constexpr unsigned kPartAdviseQuit = 429;         // 直ちに作業を終了する事をお勧めします。
inline constexpr unsigned kPartInvalidInput = 430;       // 入力データが不正な値です
inline constexpr unsigned kPartDoubleAngleKey = 315;     // 複線角度:
inline constexpr unsigned kPartBranchStyleKey = 432;     // 直付二又:
inline constexpr unsigned kPartBranchDirect = 433;       // 直付
// Variable duct parts: picking the routes a part is cut into, and the parts dialog's views.
inline constexpr unsigned kPickObject = 238;             // ｵﾌﾞｼﾞｪｸﾄ選択
inline constexpr unsigned kPickDuctRouteFormat = 427;    // %dダクト経路を選択:
inline constexpr unsigned kInsertionFailed = 428;        // 割込処理ができませんでした。
inline constexpr unsigned kRoutePartsKey = 370;          // 経路部品
inline constexpr unsigned kViewPlan = 389;               // 平面 .. 背面: 389-394
inline constexpr unsigned kPartDialogCaption = 2860;     // ダクト部品配置
// Duct route start: the drag prompt and the refused starts.
inline constexpr unsigned kRouteDragPrompt = 1079;         // ダクト経路配置
inline constexpr unsigned kRouteContinuationKey = 1045;    // 経路継続
inline constexpr unsigned kLocateVerticalRoute = 1461;     // 垂直方向の経路をロケートしてください。
inline constexpr unsigned kNoNewRouteInSection = 1462;     // 断面から新規経路は作成できません。
inline constexpr unsigned kNoTeeFromSection = 1523;        // 断面からは作図することはできません。《チーズ》
inline constexpr unsigned kSectionStartRefused = 891;      // 断面からは作図することはできません。
// The duct commands: palette title, hopper-incline and merge refusals, their own messages.
inline constexpr unsigned kDuctPaletteSetTitle = 200;        // ﾀﾞｸﾄ
inline constexpr unsigned kHopperElbowPrompt = 892;          // \nエルボーを選択:
inline constexpr unsigned kHopperNotDuct = 893;              // 選択した要素はダクトではありません。
inline constexpr unsigned kHopperNotElbow = 895;             // 選択した要素はエルボーではありません。
inline constexpr unsigned kHopperElbowDirection = 896;       // 選択したエルボーの向きが不正です。
inline constexpr unsigned kHopperElbowSingleLine = 897;      // 選択したエルボーは単線です。
inline constexpr unsigned kHopperElbowRightAngle = 986;      // 90度でないエルボーを選択してください。
inline constexpr unsigned kMergeNotDuct = 2239;              // ダクトを選択してください。
inline constexpr unsigned kMergeNotRectangular = 2240;       // 角ダクトを選択してください。
inline constexpr unsigned kMergeNotDoubleLine = 2241;        // 複線ダクトを選択してください。
inline constexpr unsigned kMergeNotElbowOrReducer = 2242;    // エルボか拡大縮小を選択してください。
inline constexpr unsigned kDuctPaletteNotMade = 3520;        // the palette window cannot be made
inline constexpr unsigned kDuctPaletteMissing = 3521;        // KX_MAKE_DUCT without a palette
inline constexpr unsigned kDuctDragNotMade = 3522;           // the route drag cannot be made
inline constexpr unsigned kPartPathRefused = 3523;           // a handed-over path outside the library
inline constexpr unsigned kMergePartPrompt = 3526;           // \n部品を選択:
// Palette picks: the two points of a direction.
inline constexpr unsigned kFirstPointPrompt = 1284;   // \n１点目を指示:
inline constexpr unsigned kSecondPointPrompt = 1285;  // \n２点目を指示:
inline constexpr unsigned kSectionHopperElbowLabel = 871;  // エ
inline constexpr unsigned kSectionElbowKindLabel = 886;    // 異
inline constexpr unsigned kBranchFrom3DRiseRefused = 2047;  // 3D特殊振上げ経路からは分岐を…
// Route continuation: joins the drag refuses.
inline constexpr unsigned kJoinSlopedRoute = 1457;        // 勾配がある経路は繋げません。
inline constexpr unsigned kJoinToSlopedRoute = 1458;      // 勾配がある経路には繋げません。
inline constexpr unsigned kJoinNotCoaxial = 1459;         // 最後の経路とﾛｹｰﾄした経路が同軸に…
inline constexpr unsigned kJoinFromSection = 1460;        // 断面からは接続することはできません。
inline constexpr unsigned kJoinDuring3DRise = 2044;       // 3D特殊振上げ中です。接続できません。
inline constexpr unsigned kJoinTo3DRiseRoute = 2045;      // 3D特殊振上げ経路には接続できません。
// Single/double-line switch of one part: the route-parts index key, the default list's items.
inline constexpr unsigned kRoutePartsIndexKey = 231;     // 経路部品索引
inline constexpr unsigned kPartPlacementKey = 1078;      // 部品配置:
inline constexpr unsigned kPartPlacementOn = 1265;       // 部品配置:1
inline constexpr unsigned kSingleProgramItemFormat = 1266;  // 単線PG:%s
inline constexpr unsigned kDefaultPartName = 1267;       // ダンパー
inline constexpr unsigned kSingleProgramDamper = 1268;   // 単線PG:Damper
inline constexpr unsigned kSingleScaleOne = 1270;        // 単線倍率:1.000000
inline constexpr unsigned kMaterialZero = 1272;          // 材質:0
inline constexpr unsigned kSingleScaleKey = 1086;        // 単線倍率:
// Duct palette window: tooltips of its controls and the captions and list entries it sets.
inline constexpr unsigned kTipDivision = 1004; // 区分
inline constexpr unsigned kTipUse = 117; // 用途
inline constexpr unsigned kTipConnectShape = 1005; // ｺﾈｸﾄ形状
inline constexpr unsigned kTipRiser = 1090; // 機器竪管
inline constexpr unsigned kTipDiameter = 1007; // 口径
inline constexpr unsigned kTipMountingHeight = 239; // 取付高さ
inline constexpr unsigned kTipRouteDrawing = 1012; // 経路作図
inline constexpr unsigned kTipStandPlacement = 1091; // 竪ﾀﾞｸﾄ配置
inline constexpr unsigned kTipPartDirection = 1092; // 部品方向変更
inline constexpr unsigned kTipRise90 = 1507; // 90°UP
inline constexpr unsigned kTipDrop90 = 1508; // 90°DOWN
inline constexpr unsigned kTipRise45 = 1509; // 45°UP
inline constexpr unsigned kTipDrop45 = 1510; // 45°DOWN
inline constexpr unsigned kTipRoutePartPlacement = 1060; // 経路部品配置
inline constexpr unsigned kTipSingleDouble = 1093; // 単複切替
inline constexpr unsigned kTipPartShapeChange = 1035; // 部品形状変更
inline constexpr unsigned kTipType = 1094; // ﾀｲﾌﾟ
inline constexpr unsigned kTipHeightReference = 1095; // 下端上端中心
inline constexpr unsigned kTipRectHeightChange = 1096; // 角ﾀﾞｸﾄ高さ変更
inline constexpr unsigned kTipPartSizeChange = 1097; // 部品寸法変更
inline constexpr unsigned kTipAutoNoteSettings = 1098; // 自動注記設定
inline constexpr unsigned kTipBulkReplace = 1099; // 継手・ﾀﾞｸﾄ一括置換
inline constexpr unsigned kTipSectionLink = 161; // 断面連動
inline constexpr unsigned kTipDetailSettings = 1100; // 詳細設定
inline constexpr unsigned kTipHeightPick = 1030; // 高さ選択
inline constexpr unsigned kTipLevelFitting = 1101; // 変更
inline constexpr unsigned kTipHatchPatternName = 859; // ﾊｯﾁﾝｸﾞﾊﾟﾀｰﾝ名
inline constexpr unsigned kTipHatchPattern = 860; // ﾊｯﾁﾝｸﾞﾊﾟﾀｰﾝ
inline constexpr unsigned kTipSingleLineElbow = 902; // 単線エルボー形状
inline constexpr unsigned kTipEqualConnect = 921; // 自動均等接続の有無
inline constexpr unsigned kTipEqualWidth = 922; // 均等幅
inline constexpr unsigned kTipElbowTrapezoid = 926; // ｴﾙﾎﾞ/台形ﾀﾞｸﾄ切替
inline constexpr unsigned kTipAngleLock = 940; // 3D特殊振上げﾄﾞﾗｯｷﾝｸﾞ時の角度ロック　F=解除/L=ロック 切替
inline constexpr unsigned kTipOutletFitting = 941; // 制気口継ぎ手配置
inline constexpr unsigned kTipSizeAdvice = 865; // ﾀﾞｸﾄｻｲｽﾞｱﾄﾞﾊﾞｲｽ
inline constexpr unsigned kTipSystemName = 869; // 系統名
inline constexpr unsigned kTipFloorName = 872; // 階床名
inline constexpr unsigned kTipElevation = 873; // EL取付高さ
inline constexpr unsigned kTipEnlargeLength = 874; // 拡大縮小Ｌ寸
inline constexpr unsigned kTipReduceLength = 875; // 拡大縮小Ｌ寸
inline constexpr unsigned kTipHopperElbow15 = 868; // 15°ﾎｯﾊﾟｰ/ｴﾙﾎﾞ切替
inline constexpr unsigned kTipElbowKind = 877; // 異径ｴﾙﾎﾞ/同径ｴﾙﾎﾞ+ﾎｯﾊﾟｰ切替
inline constexpr unsigned kTipAttributeChange = 866; // 属性変更
inline constexpr unsigned kEqualWidthEven = 929; // 均等
// The duct drag menu: its items and the stand-duct ends of a route.
inline constexpr unsigned kDragMenuRiserStop = 1065;     // 竪管止
inline constexpr unsigned kDragMenuStandDown = 1067;     // 下向
inline constexpr unsigned kDragMenuStandUp = 1068;       // 上向
inline constexpr unsigned kDragMenuMiddleBottom = 1069;  // 中下端
inline constexpr unsigned kDragMenuMiddleCentre = 1070;  // 中中心
inline constexpr unsigned kDragMenuMiddleTop = 1071;     // 中上端
inline constexpr unsigned kDragMenuMiddleFall = 1072;    // 中立下り
inline constexpr unsigned kDragMenuMiddleRise = 1073;    // 中立上り
inline constexpr unsigned kDragMenuSize = 1784;          // ｻｲｽﾞ
inline constexpr unsigned kDragMenuRightAngle = 861;     // 直角接続
inline constexpr unsigned kDragMenuHeightAdjust = 1785;  // 高さ調整
inline constexpr unsigned kDragMenuPositionAdjust = 1786; // 位置調整
inline constexpr unsigned kDragMenuSideAdjust = 1787;    // 左右調整
inline constexpr unsigned kDragMenuStandPlacement = 1014; // 竪管配置
inline constexpr unsigned kStandSinglePlaced = 1118;     // 単独配置:1
inline constexpr unsigned kStandSingleAngle = 1120;      // 単線角度:0.000000
inline constexpr unsigned kStandSingleScale = 1121;      // 単線倍率:1.0
inline constexpr unsigned kRiserChoiceUp45 = 1110;       // 振上げ４５°
inline constexpr unsigned kRiserChoiceDown45 = 1111;     // 振下げ４５°
inline constexpr unsigned kRiserChoiceUp90 = 1112;       // 振上げ９０°
inline constexpr unsigned kRiserChoiceDown90 = 1113;     // 振下げ９０°
// The note printed when Alt switches the route's reference line (modes 1, 2 and 3).
inline constexpr unsigned kHeightModeLeftNote = 3490;
inline constexpr unsigned kHeightModeCentreNote = 3491;
inline constexpr unsigned kHeightModeRightNote = 3492;
// The duct option dialog's texts.
inline constexpr unsigned kBusDuctOptionFrame = 1777;     // ﾊﾞｽﾀﾞｸﾄｵﾌﾟｼｮﾝ
inline constexpr unsigned kConnectShapeForked = 1778;     // 二又
inline constexpr unsigned kSingleElbowLeft = 1779;        // 単線ｴﾙﾎﾞ L
inline constexpr unsigned kSingleElbowRight = 1780;       // 単線ｴﾙﾎﾞ R
inline constexpr unsigned kConnectShapeDirectFork = 2258; // 直二
// The line change commands: the bore prompts, the pipe switch's progress texts and the refusal
// of a duct replaced between rectangular and round.
inline constexpr unsigned kBoreDoublePrompt = 3610;       // 口径（以上を複線にする）：
inline constexpr unsigned kBoreSinglePrompt = 3611;       // 口径（以下を単線にする）：
inline constexpr unsigned kPipeDoubleProgress = 3612;     // 配管複線化...
inline constexpr unsigned kPipeSingleProgress = 3613;     // 配管単線化...
inline constexpr unsigned kShapeReplacedNoDouble = 3614;  // 角丸置換したダクトは、複線化に対応していません。
// The flexible-duct route command: its refusal without a palette and its drag prompt.
inline constexpr unsigned kFlexPaletteMissing = 3680;
inline constexpr unsigned kFlexRouteDragPrompt = 3681;    // 可とう配管経路配置
inline constexpr unsigned kFlexPaletteSetTitle = 1145;     // 可とう配管
inline constexpr unsigned kFlexPaletteNotMade = 3682;      // the palette window cannot be made
inline constexpr unsigned kSectionTemplateMissing = 3683;  // no Kxce.dwt for a section drawing
// The standard-length fix and the height difference of straight rectangular duct pieces.
inline constexpr unsigned kJointDirectionPrompt = 3630;   // \n方向を指示:
inline constexpr unsigned kStandardLengthPrompt = 3631;   // \n定尺長さを入力 <%s>:
inline constexpr unsigned kHeightStepPrompt = 3632;       // \n高さ差分を入力 <%s>:
inline constexpr unsigned kInvalidInput = 3633;           // \n入力値が不正です。
inline constexpr unsigned kFirstPointNoCrossing = 3634;   // \n１点目に対して交点が見つかりません。
inline constexpr unsigned kSecondPointNoCrossing = 3635;  // \n２点目に対して交点が見つかりません。
inline constexpr unsigned kPointsTooClose = 3636;         // \n２点間の距離が足りません
// The batch change of a drawn duct route.
inline constexpr unsigned kSelectRouteOrEnds = 862;      // ﾀﾞｸﾄ経路を選択 または 開始と終了経路を選択:
inline constexpr unsigned kSelectChangeRoute = 1075;     // \nﾀﾞｸﾄ経路を選択:
inline constexpr unsigned kRoutePartsFolderKey = 1077;   // 経路部品
inline constexpr unsigned kRectDivisionName = 275;       // 角ダクト
inline constexpr unsigned kRoundDivisionName = 276;      // 丸ダクト
inline constexpr unsigned kRectFittingPartName = 277;    // 角ダクト継手
inline constexpr unsigned kRoundFittingPartName = 278;   // 丸ダクト継手
// The single/double-line switch of duct routes.
inline constexpr unsigned kSwitchDirectionPrompt = 1273;  // where the switch runs from
inline constexpr unsigned kSingleLineProgress = 1274;
inline constexpr unsigned kDoubleLineProgress = 1275;
inline constexpr unsigned kReplacedDuctsLeftOut = 1828;  // rectangular/round replaced ducts
// Tee direction change (KX_DUCT_DIRCHG).
inline constexpr unsigned kTeeNotTurnable = 1080;        // 部品方向変更対象のチーズではありません。
inline constexpr unsigned kTeesNotTurnable = 1081;       // 部品方向変更対象外のチーズを含んでいます。
inline constexpr unsigned kTwoSidedTeeNotTurned = 1084;  // 両側分岐の部品方向変更はできません。
inline constexpr unsigned kRadiusTeeNotTurned = 1085;    // Ｔ管（内R付）の部品方向変更はできません。
// The air-outlet fitting command.
inline constexpr unsigned kOutletDuctPrompt = 1792;        // 角ダクト(2D要素)をロケート:
inline constexpr unsigned kOutletSidePrompt = 1793;        // 配置方向を指示:
inline constexpr unsigned kOutletPlaced = 1794;            // 角ダクトをロケートしました。
inline constexpr unsigned kOutletInSectionRefused = 1795;  // not from a section drawing
// The pipe edit commands: their prompts.
inline constexpr unsigned kPipePickPrompt = 343;          // \n配管を選択:
inline constexpr unsigned kSlopeBasePointPrompt = 344;    // \n高さの基点指示:
inline constexpr unsigned kHeightValuePrompt = 345;       // 高さ：
inline constexpr unsigned kLocateSetPrompt = 346;         // \nﾛｹｰﾄ
inline constexpr unsigned kParentSetPrompt = 347;         // \n親
inline constexpr unsigned kBranchSetPrompt = 348;         // \n枝
inline constexpr unsigned kSizeValuePrompt = 349;         // サイズ:
// The customer's pipe members.
inline constexpr unsigned kFileNotFoundCheck = 2052;  // %s見つかりません、確認して下さい。
// The route part picker and the model-number editor of variable parts.
inline constexpr unsigned kPipingPartsFolderName = 373;    // 配管部材
inline constexpr unsigned kFlangeListFile = 521;           // フランジ.siz
inline constexpr unsigned kCustomerMorvan = 884;           // モルヴァン
inline constexpr unsigned kModelColumnTitle = 1713;        // 型  番
inline constexpr unsigned kModelDeleteQuestion = 1714;     // 削除しても宜しいですか。
inline constexpr unsigned kRowSelectionWrong = 1715;       // 行の選択が不正です。
inline constexpr unsigned kWithPartsListFile = 1716;       // 同時配置.odr
inline constexpr unsigned kParametricWorkFolder = 1735;    // %s\パラメトリック部品\Temp
inline constexpr unsigned kSectionPartRefused = 1197;      // ﾌﾞﾛｯｸは断面生成できません。
// The variable-part dimension dialog, the fitting re-edit and the user-part export.
inline constexpr unsigned kAttributeFileUnread = 552;       // 属性ﾌｧｲﾙ読込みｴﾗｰ
inline constexpr unsigned kParametricFolder = 553;          // %s\パラメトリック部品
inline constexpr unsigned kFolderNotMade = 554;             // フォルダの作成に失敗しました(%s).
inline constexpr unsigned kPatternNotCopied = 555;          // パターンファイルのコピーに失敗しました(%d).
inline constexpr unsigned kNoPattern = 556;                 // パターンが見つかりません。
inline constexpr unsigned kTooManyPatterns = 557;           // パターン数は%d個までです。
inline constexpr unsigned kOriginError = 648;               // 原点ｴﾗｰ
inline constexpr unsigned kConnectionError = 649;           // 接続点ｴﾗｰ
inline constexpr unsigned kUserPartViewPrompt = 650;        // \n視方向(...)
inline constexpr unsigned kCannotSaveFile = 653;            // %s に保存できません。確認してください
inline constexpr unsigned kPipeSleeveName = 945;            // 配管用貫通孔
inline constexpr unsigned kDuctSleeveName = 946;            // ダクト用貫通孔
inline constexpr unsigned kInstrumentSleeveName = 947;      // 計装用貫通孔
inline constexpr unsigned kEmbeddedHardwareName = 948;      // 埋込金物
inline constexpr unsigned kSleeveIncomplete = 949;          // 貫通孔情報を設定してください。
inline constexpr unsigned kSleeveSizeTable = 950;           // Custom\貫通孔_配管サイズテーブル.txt
inline constexpr unsigned kSleeveDiameterMissing = 951;     // ...径の取得に失敗しました。
inline constexpr unsigned kPickDuct = 1583;                 // \nダクトを選択して下さい。
inline constexpr unsigned kDuplicateModel = 1733;           // 型番が重複しています。
inline constexpr unsigned kDiameterTitle = 1734;            // 径
// The virtual grid's right-click menu (the ids are the items' command ids).
inline constexpr unsigned kGridCopyItem = 32868;            // コピー(&C)
inline constexpr unsigned kGridPasteItem = 32870;           // 貼り付け(&P)
// The route-edit maintenance commands.
inline constexpr unsigned kColourNumberPrompt = 2015;  // \n色番号を入力:
inline constexpr unsigned kLabelHandleTitle = 2023;    // ﾊﾝﾄﾞﾙ
inline constexpr unsigned kLabelPartNameTitle = 2024;  // ﾌﾞﾛｯｸ名
}  // namespace res

// Registers the Japanese table (once) and selects the language module for the user-interface
// language (host::UiLanguageId): none for Japanese (1041, or 0); otherwise
// "<plug-in folder>/<lang>/<base name>ARX.dll". A module that cannot be loaded prints
// "\nERROR:Resource dll load failed.\n path = <path>\n" and the plug-in's own texts serve.
void SelectResourceModule();
// Frees the language module when one was loaded; the own texts serve again.
void FreeResourceModule();
// The language module in use, or the plug-in itself.
host::ModuleHandle ResourceModule();
// The language module's file for the plug-in file and language: "<folder>/1033/TarvoARX.dll" for
// "<folder>/Tarvo.arx". Empty for an empty path.
std::wstring LanguageModuleFile(const std::wstring& plugInFile, int languageId);
// The text with this id: the language module's, else the plug-in's own; empty when neither has it.
std::wstring LoadText(unsigned id);

}  // namespace tarvo
