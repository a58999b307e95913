/*
 * Ties each calendar month to its limited pack and PvP event through one constant table. The
 * functions that take a month read it through FindMonth, which gives null for a month without a
 * row, and each then picks its own fallback. The banner lookup runs the other way, from a pack to
 * its row. Sprite names are a family prefix joined to the row's theme.
 */
#include "data/Rows.h"
#include "data/heroes/HeroDB.h"
#include "platform/DateTime.h"
#include "platform/Strings.h"

namespace ember {

namespace {

/// A month's limited pack, and the PvP event whose prizes come from it.
struct Month {
    int packID;
    const char* theme;  ///< Ends the names of its banner, notice and icon.
    const char* eventName;
    const char* hero;
    const char* secondPrize;  ///< Another hero or, up to March, what the hero collects.
    // Hex digits without the leading #, which GetPvpEventDesc adds.
    const char* secondColor;
};

// The last month whose second prize is collected, and the month whose icon stands in for an
// unknown one.
constexpr int MARCH = 3;

// clang-format off
constexpr Month CALENDAR[] = {
  // pack  theme             event                        hero            second prize       its colour
    {6,    "AntiZ",          "ANDROID 19 PVP EVENT",      "ANDROID 19",   "CHEMICAL X",      "00FF00"},
    {5,    "Heartbreakers",  "RED RYDER PVP EVENT",       "RED RYDER",    "RED TECH PLANS",  "FF0000"},
    {7,    "WhiteRabbit",    "ZOMBIE ALICE PVP EVENT",    "ZOMBIE ALICE", "BLUE TECH PLANS", "006AFF"},
    {8,    "SisterScar",     "EASTER HUNTER PVP EVENT",   "DR. LAZARUS",  "SISTER SCAR",     "FF00FF"},
    {13,   "Mavericks",      "MAVERICKS PVP EVENT",       "SKY LEOPARD",  "MAVERICK",        "FF00FF"},
    {17,   "SpiesUnlimited", "SPIES UNLIMITED PVP EVENT", "GOLDENJAW",    "MYRA TONA",       "FF00FF"},
    {12,   "RingleyCircus",  "FREEDOM EAGLE PVP EVENT",   "LINCOLN",      "JUSTINE",         "FFC000"},
    {11,   "CarnyCriminals", "MUTANT FREAKS PVP EVENT",   "TOMBSTONE",    "CARNY CAL",       "FF00FF"},
    {14,   "FireBros",       "FIRE DANCERS PVP EVENT",    "KUMADORI",     "RECCA",           "FF00FF"},
    {15,   "Pumpkinhead",    "MONSTER MASH PVP EVENT",    "WADJET",       "PUMPKINHEAD",     "FF00FF"},
    {18,   "RosesOfRhode",   "THUNDER RHODE PVP EVENT",   "RHODE ROSE",   "THE MOGUL",       "FF00FF"},
    {16,   "ThroneOfIce",    "THRONE OF ICE PVP EVENT",   "ZE YETI",      "DEAD MOROZ",      "FF00FF"},
};
// clang-format on

const Month* FindMonth(int month) {
    // A row's position is its month, counted from 1: month 4 reads CALENDAR[3], the SisterScar
    // row. Moving a row therefore changes its month.
    return HasRow(CALENDAR, month, 1) ? &CALENDAR[month - 1] : nullptr;
}

Sprite Themed(const std::string& family, const Month& month) {
    return Sprite(family + month.theme);
}

}  // namespace

int HeroDB::GetLimitedPackID(int month) {
    const Month* row = FindMonth(month);
    return row ? row->packID : -1;
}

std::string HeroDB::GetPvpEventName(int month) {
    const Month* row = FindMonth(month);
    return row ? row->eventName : "";
}

std::string HeroDB::GetPvpEventDesc(int month, int year) {
    const Month* row = FindMonth(month);
    if (!row) return "";
    const std::string opening =
        std::string("Join Tournaments for a chance to win <color=#FF00FF>") + row->hero;
    if (month <= MARCH) {
        return opening + "</color>, with the ability to collect more <color=\"#" + row->secondColor + "\">" +
               row->secondPrize + "</color>!";
    }
    // From April on the second prize is a hero and the text ends with the month and year, so the
    // year matters only on this path.
    return opening + "</color> and <color=#" + row->secondColor + ">" + row->secondPrize +
           "</color>! Available only on <color=#00FF00>" + ToUpper(DateTime::MonthName(month)) + " " +
           std::to_string(year) + "</color>!";
}

Sprite HeroDB::GetPvpEventIcon(int month) {
    const Month* row = FindMonth(month);
    // The table has a row for March, so the dereference holds; month 0 gives
    // pvpEventNoticeIconWhiteRabbit.
    return Themed("pvpEventNoticeIcon", row ? *row : *FindMonth(MARCH));
}

Sprite HeroDB::GetPvpEventNotice(int month) {
    const Month* row = FindMonth(month);
    return row ? Themed("pvpEventNotice", *row) : Sprite();
}

Sprite HeroDB::GetHeroBannerSprite(int packID) {
    // Pack ids don't follow month order, so the row is searched for by value; no id repeats. Pack
    // 8 gives heroBannerSisterScar.
    const Month* row = FindRow(CALENDAR, &Month::packID, packID);
    return row ? Themed("heroBanner", *row) : Sprite();
}

}  // namespace ember
