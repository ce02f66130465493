// The facility database's tables and columns, named once. Other names reach statements only from
// the catalogues (T_TABLE_LIST, T_KX_ATTRIBUTE, T_KX_KSH_ATTRIBUTE) and only as plain identifiers.
#pragma once

namespace kxplant::db::schema {

// Drawings.
inline constexpr wchar_t kZumen[] = L"T_ZUMEN";
inline constexpr wchar_t kZumenKubun[] = L"T_KX_ZUMEN_KUBUN";  // optional; positional
inline constexpr wchar_t kZumenKubunNo[] = L"zumen_no";

// Equipment and its link to a drawing.
inline constexpr wchar_t kSetubi[] = L"T_SETUBI";
inline constexpr wchar_t kSetubiLink[] = L"T_ZUMEN_SETUBI_LINK";
inline constexpr wchar_t kLinkZumenNo[] = L"zumen_no";
inline constexpr wchar_t kLinkSetubiNo[] = L"setubi_no";

// Components: the list per equipment (positional: setubi_no, kouseihin_no, kouseihin_cd, NULL,
// date-time, NULL) and one table per component code.
inline constexpr wchar_t kKikiKousei[] = L"T_KIKI_KOUSEI";
inline constexpr wchar_t kKikiKouseiSetubiNo[] = L"setubi_no";
inline constexpr wchar_t kKikiKouseiNo[] = L"kouseihin_no";
inline constexpr wchar_t kKikiKouseiCode[] = L"kouseihin_cd";
inline constexpr wchar_t kComponentTableFormat[] = L"T_K%04d";  // without a T_TABLE_LIST row

// Columns F001 ... of the register tables, and the date-time columns.
inline constexpr wchar_t kF001[] = L"F001";
inline constexpr wchar_t kF002[] = L"F002";
inline constexpr wchar_t kF003[] = L"F003";
inline constexpr wchar_t kF004[] = L"F004";
inline constexpr wchar_t kF005[] = L"F005";
inline constexpr wchar_t kF006[] = L"F006";
inline constexpr wchar_t kF008[] = L"F008";
inline constexpr wchar_t kF024[] = L"F024";
inline constexpr wchar_t kF025[] = L"F025";
inline constexpr wchar_t kMakeDate[] = L"make_date";
inline constexpr wchar_t kUpdateDate[] = L"update_date";

// Numbering counters (positional: kind or code, no).
inline constexpr wchar_t kAutoNumber[] = L"T_AUTO_NUMBER";
inline constexpr wchar_t kAutoNumberKind[] = L"kind";
inline constexpr wchar_t kKshAutoNumber[] = L"T_KSH_AUTONUMBER";
inline constexpr wchar_t kKshAutoNumberCode[] = L"kouseihin_cd";
inline constexpr wchar_t kCounterNo[] = L"no";
inline constexpr int kEquipmentNumbers = 1;
inline constexpr int kDrawingNumbers = 3;

// Catalogues.
inline constexpr wchar_t kTableList[] = L"T_TABLE_LIST";
inline constexpr wchar_t kTableListId[] = L"id";
inline constexpr wchar_t kTableListName[] = L"table_name";
inline constexpr wchar_t kTableDefine[] = L"T_TABLE_DEFINE";
inline constexpr wchar_t kTableDefineTableId[] = L"table_id";
inline constexpr wchar_t kTableDefineField[] = L"field_name";
inline constexpr wchar_t kTableDefineCodeTable[] = L"code_table_id";
inline constexpr wchar_t kCodeTableCode[] = L"code";
inline constexpr wchar_t kCodeTableName[] = L"name";
inline constexpr wchar_t kAttribute[] = L"T_KX_ATTRIBUTE";
inline constexpr wchar_t kAttributeTitle[] = L"AttributeTitle";
inline constexpr wchar_t kAttributeSetubiField[] = L"SetubiFieldName";
inline constexpr wchar_t kKshAttribute[] = L"T_KX_KSH_ATTRIBUTE";
inline constexpr wchar_t kKshAttributeCode[] = L"kouseihin_code";
inline constexpr wchar_t kKshAttributeParam[] = L"Param_no";
inline constexpr wchar_t kKshAttributeField[] = L"Kouseihin_FieldName";

// Status history.
inline constexpr wchar_t kSetubiRireki[] = L"T_SETUBI_JOTAI_RIREKI";
inline constexpr wchar_t kKshRireki[] = L"T_KSH_JOTAI_RIREKI";
inline constexpr wchar_t kRirekiKouseihinNo[] = L"kouseihin_no";
inline constexpr wchar_t kRirekiKouseihinCode[] = L"kouseihin_cd";
inline constexpr wchar_t kRirekiSetubiNo[] = L"setubi_no";
inline constexpr wchar_t kRirekiShori[] = L"shori_cd";
inline constexpr wchar_t kRirekiJotai[] = L"jotai_cd";
inline constexpr wchar_t kRirekiReason[] = L"riyuu";
inline constexpr wchar_t kNewRegistrationReason[] = L"新規登録";

}  // namespace kxplant::db::schema
