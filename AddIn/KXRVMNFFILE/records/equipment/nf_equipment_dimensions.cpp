// Collect step 4 of CNfEquipment: the named dimensions of KIKI021-KIKI024 by kind.
#include "AddIn/KXRVMNFFILE/records/equipment/nf_equipment.h"

#include <array>

namespace {

// This is also the number of names listed for kinds 46 and 47, which are read with the same bound;
// raising it without adding names would read past that list.
constexpr std::size_t kPreparedPm = 18;
constexpr std::size_t kPreparedTb = 11;

// HA and HE of kinds 11 to 14: fixed heights of every unit, in centimetres.
constexpr double kUnitBaseHeight = 24.5;
constexpr double kUnitHeadHeight = 121.1;

// TB01-TB11 as the dimension lists use them: lengths divided by 10, angles and counts not.
std::array<double, kPreparedTb + 1> PreparedTb(int kind, const std::vector<double>& tb)
{
    // There is one slot more than there are values, so that index n is TBn and slot 0 stays
    // unused.
    std::array<double, kPreparedTb + 1> prepared{};
    for (std::size_t n = 1; n <= kPreparedTb; ++n) {
        const double raw = n <= tb.size() ? tb[n - 1] : 0.0;
        bool scaled = false;
        // For these kinds 1, 2, 10 and 11 are the angles: a TB03 of 500 becomes 50, while a TB01
        // of 45 stays 45. Kinds outside the two ranges get their values unscaled.
        if (kind == 21 || kind == 22)
            scaled = n >= 3 && n <= 9;
        else if (kind >= 31 && kind <= 34)
            scaled = n != 1 && n != 8;
        prepared[n] = scaled ? raw / 10.0 : raw;
    }
    return prepared;
}

}  // namespace

void CNfEquipment::AppendDimensions()
{
    // All PM values are divided by 10 here, and those the equipment lacks become 0, so a dimension
    // is still listed when its value is absent.
    std::array<double, kPreparedPm + 1> pm{};
    for (std::size_t n = 1; n <= kPreparedPm; ++n)
        pm[n] = n <= m_pm.size() ? m_pm[n - 1] / 10.0 : 0.0;
    const auto tb = PreparedTb(m_kind, m_tb);
    const double tolerance = m_block.tolerance;
    // The entry is appended without a search for the name, so repeated names stay in the list in
    // the order of the calls. The list is not cleared first, and kinds 41 to 44 add nothing.
    auto add = [this](const wchar_t* name, double value) {
        m_dimensions.push_back({name, value});
    };

    if (m_kind >= 11 && m_kind <= 14) {
        add(L"W", pm[1]); add(L"D", pm[2]); add(L"H", pm[3]); add(L"WF", pm[4]);
        add(L"HM", pm[5]); add(L"X", pm[6]); add(L"Y", pm[7]); add(L"DA", 0); add(L"DB", 0);
        add(L"DC", 0); add(L"HA", kUnitBaseHeight); add(L"HB", 0); add(L"HD", 0);
        add(L"HE", kUnitHeadHeight); add(L"DF", pm[8]); add(L"DG", pm[9]); add(L"HG", pm[10]);
        add(L"M", pm[11]);
        // rfind with position 0 matches only at the start of the code, so this is a prefix test.
        // Both branches add TL; only the first adds K and L, and K carries PM12 for kind 12 alone.
        if (m_block.kindCode.rfind(L"LCHHO", 0) != 0 && KindClass() > 0) {
            add(L"K", m_kind == 12 ? pm[12] : 0.0); add(L"L", 0); add(L"TL", tolerance);
        } else {
            add(L"TL", tolerance); add(L"HB", 0); add(L"HD", 0);
        }
        add(L"HE", kUnitHeadHeight); add(L"DF", pm[8]); add(L"DG", pm[9]);
    } else if (m_kind == 21 || m_kind == 22) {
        add(L"W", pm[1]); add(L"D", pm[2]); add(L"H", pm[3]); add(L"WF", pm[4]);
        add(L"HM", pm[5]); add(L"X", pm[6]); add(L"Y", pm[7]);
        // DF is listed for kind 21 only, just as the closing second TH is for kind 22 only.
        if (m_kind == 21)
            add(L"DF", pm[8]);
        add(L"DG", pm[9]); add(L"HG", pm[10]); add(L"M", pm[11]); add(L"DA", 0); add(L"DB", 0);
        add(L"DC", 0); add(L"HB", 0); add(L"HD", 0); add(L"K", 0); add(L"L", 0); add(L"I", 0);
        add(L"A", tb[1]); add(L"TA", tb[3]); add(L"TB", tb[4]); add(L"WG", tb[5]);
        add(L"TW", tb[7]); add(L"TH", tb[8]); add(L"TL", tb[9]); add(L"B", tb[10]);
        add(L"E", tb[2]); add(L"SG", tb[6]); add(L"F", tb[11]); add(L"TL", tb[9]);
        add(L"TW", tb[7]);
        if (m_kind == 22)
            add(L"TH", tb[8]);
    } else if (m_kind >= 31 && m_kind <= 34) {
        const bool withMotor = m_kind == 33 || m_kind == 34;
        add(L"DA", pm[1]); add(L"DB", pm[2]); add(L"DC", pm[3]); add(L"DE", pm[4]);
        add(L"DD", pm[5]); add(L"HA", pm[6]); add(L"HB", pm[7]); add(L"WA", pm[8]);
        add(L"WB", pm[9]); add(L"WC", pm[10]); add(L"WD", pm[11]);
        if (withMotor)
            add(L"WM", pm[16]);
        add(L"X", pm[12]); add(L"Y", pm[13]); add(L"M", pm[14]); add(L"SD", pm[15]);
        // The mirrored kinds 32 and 34 have the same lengths as 31 and 33, and this sign tells
        // them apart.
        add(L"I", m_kind == 31 || m_kind == 33 ? 1.0 : -1.0);
        add(L"A", tb[1]); add(L"TA", tb[2]); add(L"TB", tb[3]); add(L"WG", tb[4]);
        add(L"TW", tb[5]); add(L"TH", tb[6]); add(L"TL", tb[7]); add(L"B", tb[8]);
        // The arm values are listed a second time for kinds 33 and 34, this time without B.
        if (withMotor) {
            add(L"A", tb[1]); add(L"TA", tb[2]); add(L"TB", tb[3]); add(L"WG", tb[4]);
            add(L"TW", tb[5]); add(L"TH", tb[6]); add(L"TL", tb[7]);
        }
    } else if (m_kind == 45) {
        add(L"TL", tolerance);
    } else if (m_kind == 46 || m_kind == 47) {
        const wchar_t* names[] = {L"W",  L"LA", L"H",  L"LB", L"LC", L"LD", L"WA", L"WB", L"WC",
                                  L"WD", L"HA", L"HB", L"HC", L"HD", L"RA", L"RB", L"RC", L"RD"};
        // The names stand in PM order, so names[n - 1] belongs to PMn.
        for (std::size_t n = 1; n <= kPreparedPm; ++n)
            add(names[n - 1], pm[n]);
        // PM11 to PM16, from HA to RB, follow once more, which makes 24 entries in all.
        for (std::size_t n = 11; n <= 16; ++n)
            add(names[n - 1], pm[n]);
    }
}
