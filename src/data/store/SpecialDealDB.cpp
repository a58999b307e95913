/*
 * Holds the dated schedule of special deals and decides which of them is current. The schedule is
 * compiled in; on first use its rows become a map by deal id, joined with product ids from IapDB
 * and with their dates turned into seconds. Recheck compares the clock with that map and keeps a
 * pointer to the running deal in a variable outside the object, where GetCurrentSpecialDeal reads
 * it. Banner pictures come from a separate table, which also covers ids below the first one
 * scheduled.
 */
#include "data/store/SpecialDealDB.h"

#include <algorithm>
#include <vector>

#include "data/MathLibrary.h"
#include "data/store/IapDB.h"
#include "platform/DateTime.h"
#include "platform/Lookup.h"
#include "platform/PerRun.h"

namespace ember {

namespace {

// One line of the schedule. Its texts are plain character pointers, which lets the whole table be
// constexpr; the constructor turns them into strings.
struct DealRow {
    int id;
    DateTime starts;
    DateTime ends;
    const char* title;
    int gems;
    int heroID;
    const char* heroName;  ///< As the deal spells it.
    const char* wording;
};

// What stands between the gems and the hero's name.
constexpr const char* USUAL = "1 <color=#FF00FF>Legendary</color>";
constexpr const char* LONG = "1 <color=#FF00FF>Legendary Hero</color>";
// Has no leading 1, so the text of deal 143 goes from the plus sign straight to Legendary.
constexpr const char* SHORT = "<color=#FF00FF>Legendary</color>";

// clang-format off
constexpr DealRow SCHEDULE[] = {
  // id   starts          ends            title                             gems  hero  name            wording
    {133, {2019, 12,  3}, {2019, 12, 10}, "Winter Holiday Special Deal",    500,  17,   "Idina",        LONG},
    {134, {2019, 12, 11}, {2019, 12, 21}, "Icy Throne Special Deal",        500,  65,   "Dead Moroz",   USUAL},
    {135, {2019, 12, 22}, {2020,  1,  1}, "Happy Holidays Super Deal",      700,  59,   "Maverick",     USUAL},
    {136, {2020,  1,  3}, {2020,  1, 10}, "El Diablo's Special Deal",       500,  33,   "El Diablo",    USUAL},
    {137, {2020,  1, 11}, {2020,  1, 21}, "Number 18's XL Special Deal",    1000, 37,   "Number 18",    USUAL},
    {138, {2020,  1, 22}, {2020,  2,  1}, "Number 19's Special Deal",       500,  66,   "Number 19",    USUAL},
    {139, {2020,  2,  3}, {2020,  2, 10}, "Lady Deana's Sweet Special",     500,  15,   "Lady Deana",   USUAL},
    {140, {2020,  2, 11}, {2020,  2, 19}, "Venus' Valentine's Special",     1000, 35,   "Agent Venus",  USUAL},
    {141, {2020,  2, 20}, {2020,  3,  1}, "Red Ryder's Goodies Pack",       800,  67,   "Red Ryder",    USUAL},
    {142, {2020,  3,  3}, {2020,  3, 10}, "Senketsu's Crimson Red Deal",    500,  52,   "Senketsu",     USUAL},
    {143, {2020,  3, 11}, {2020,  3, 16}, "White Rabbit's Special Deal",    500,  39,   "White Rabbit", SHORT},
    {144, {2020,  3, 17}, {2020,  3, 23}, "Zombie Wonderland Deal",         800,  68,   "Zombie Alice", SHORT},
    {145, {2020,  3, 24}, {2020,  4,  1}, "Sgt. Pain's Special Deal",       500,  16,   "Sgt. Pain",    USUAL},
    {146, {2020,  4,  2}, {2020,  4,  9}, "Maverick's Daredevil Special",   500,  59,   "Maverick",     USUAL},
    {147, {2020,  4, 10}, {2020,  4, 17}, "Dr. Brainz' Gizmo Special Deal", 500,  14,   "Dr.Brainz",    LONG},
    {148, {2020,  4, 18}, {2020,  4, 23}, "Sgt. Pain's Special Deal",       500,  16,   "Sgt. Pain",    USUAL},
    {149, {2020,  4, 24}, {2020,  5,  1}, "Number 18's XL Special Deal",    1000, 37,   "Number 18",    USUAL},
    {150, {2020,  5,  2}, {2020,  5,  9}, "Lady Deana's Sweet Special",     500,  15,   "Lady Deana",   USUAL},
    {151, {2020,  5, 10}, {2020,  5, 17}, "Dr. Lazarus' Special Deal",      500,  69,   "Dr. Lazarus",  USUAL},
    {152, {2020,  5, 18}, {2020,  5, 23}, "Number 19's Special Deal",       500,  66,   "Number 19",    USUAL},
    {153, {2020,  5, 24}, {2020,  6,  1}, "Sky Leopard's Special Deal",     800,  70,   "Sky Leopard",  USUAL},
    {154, {2020,  6,  2}, {2020,  6,  9}, "Howser's Deadly Special Deal",   500,  32,   "Lt. Howser",   USUAL},
    {155, {2020,  6, 10}, {2020,  6, 17}, "Dr. Brainz' Gizmo Special Deal", 500,  14,   "Dr.Brainz",    LONG},
    {156, {2020,  6, 18}, {2020,  6, 24}, "Senketsu's Crimson Red Deal",    500,  52,   "Senketsu",     USUAL},
    {157, {2020,  6, 25}, {2020,  7,  2}, "El Diablo's Special Deal",       500,  33,   "El Diablo",    USUAL},
    {158, {2020,  7,  3}, {2020,  7, 10}, "Freedom Eagle's Special Deal",   800,  72,   "Lincoln",      USUAL},
    {159, {2020,  7, 11}, {2020,  7, 17}, "Justine's Super July Blowout",   800,  57,   "Justine",      USUAL},
    {160, {2020,  7, 18}, {2020,  7, 24}, "Lady Deana's Sweet Special",     500,  15,   "Lady Deana",   USUAL},
    {161, {2020,  7, 25}, {2020,  8,  3}, "Number 18's XL Special Deal",    1000, 37,   "Number 18",    USUAL},
    {162, {2020,  8,  4}, {2020,  8, 10}, "Sgt. Pain's Special Deal",       500,  16,   "Sgt. Pain",    USUAL},
    {163, {2020,  8, 11}, {2020,  8, 17}, "Carny Cal's Crazy Special Deal", 500,  55,   "Carny Cal",    USUAL},
    {164, {2020,  8, 18}, {2020,  8, 24}, "Maverick's Daredevil Special",   500,  59,   "Maverick",     USUAL},
    {165, {2020,  8, 25}, {2020,  9,  3}, "Senketsu's Crimson Red Deal",    500,  52,   "Senketsu",     USUAL},
    {166, {2020,  9,  4}, {2020,  9, 10}, "Lady Deana's Sweet Special",     500,  15,   "Lady Deana",   USUAL},
    {167, {2020,  9, 11}, {2020,  9, 17}, "Number 19's Special Deal",       500,  66,   "Number 19",    USUAL},
    {168, {2020,  9, 18}, {2020,  9, 24}, "Dr. Lazarus' Special Deal",      500,  69,   "Dr. Lazarus",  USUAL},
    {169, {2020,  9, 25}, {2020, 10,  3}, "Sgt. Pain's Special Deal",       500,  16,   "Sgt. Pain",    USUAL},
    {170, {2020, 10,  4}, {2020, 10, 10}, "Pumpkinhead's Halloween Deal",   800,  63,   "Pumpkinhead",  USUAL},
    {171, {2020, 10, 11}, {2020, 10, 17}, "Dr. Brainz' Gizmo Special Deal", 500,  14,   "Dr.Brainz",    LONG},
    {172, {2020, 10, 18}, {2020, 10, 24}, "El Diablo's Special Deal",       500,  33,   "El Diablo",    USUAL},
    {173, {2020, 10, 25}, {2020, 11,  3}, "Number 18's XL Special Deal",    1000, 37,   "Number 18",    USUAL},
    {174, {2020, 11,  4}, {2020, 11, 10}, "Dr. Lazarus' Special Deal",      500,  69,   "Dr. Lazarus",  USUAL},
    {175, {2020, 11, 11}, {2020, 11, 17}, "Number 19's Special Deal",       500,  66,   "Number 19",    USUAL},
    {176, {2020, 11, 18}, {2020, 11, 24}, "Sky Leopard's Special Deal",     800,  70,   "Sky Leopard",  USUAL},
    {177, {2020, 11, 25}, {2020, 12,  2}, "Maverick's Daredevil Special",   500,  59,   "Maverick",     USUAL},
    {178, {2020, 12,  3}, {2020, 12, 10}, "Winter Holiday Special Deal",    500,  17,   "Idina",        LONG},
    {179, {2020, 12, 11}, {2020, 12, 17}, "Icy Throne Special Deal",        500,  65,   "Dead Moroz",   USUAL},
    {180, {2020, 12, 18}, {2020, 12, 22}, "White Rabbit's Special Deal",    500,  39,   "White Rabbit", SHORT},
    {181, {2020, 12, 23}, {2021,  1,  2}, "Happy Holidays Super Deal",      700,  59,   "Maverick",     USUAL},
    {182, {2021,  1,  3}, {2021,  1, 10}, "El Diablo's Special Deal",       500,  33,   "El Diablo",    USUAL},
    {183, {2021,  1, 11}, {2021,  1, 17}, "Number 18's XL Special Deal",    1000, 37,   "Number 18",    USUAL},
    {184, {2021,  1, 18}, {2021,  1, 24}, "Number 19's Special Deal",       500,  66,   "Number 19",    USUAL},
    {185, {2021,  1, 25}, {2021,  2,  3}, "Lady Deana's Sweet Special",     500,  15,   "Lady Deana",   USUAL},
};
// clang-format on

std::string Describe(const DealRow& row) {
    // With the colour tags left out, deal 134 reads: 500 Blue Gems + 1 Legendary Dead Moroz.
    // Starting from the std::string of the number is what lets the character pointers after it be
    // joined with a plus.
    return std::to_string(row.gems) + " <color=#B8B8DCFF>Blue Gems</color> + " + row.wording +
           " <color=#FFFF00>" + row.heroName + "</color>";
}

/// Kept outside the schedule, which the server shares.
PerRun<const SpecialDealData*> currentSpecialDeal;

}  // namespace

SpecialDealDB::SpecialDealDB() {
    for (const DealRow& row : SCHEDULE) {
        // A scheduled deal needs its id in a row of IapDB as well: value() throws
        // std::bad_optional_access when there is no product, and then the schedule cannot be built
        // at all. Two rows with the same id would leave only the later one.
        DATABASE[row.id] = {.dealID = row.id,
                            .productID = IapDB::GetInstance().GetProductID(row.id).value(),
                            .startsOn = row.starts.ToSeconds(),
                            .endsOn = row.ends.ToSeconds(),
                            .title = row.title,
                            .desc = Describe(row),
                            .gems = row.gems,
                            .heroID = row.heroID};
    }
}

const SpecialDealDB& SpecialDealDB::GetInstance() {
    // Built on the first call and handed out const. The map's entries stay where they are, so
    // pointers to deals remain good until the program shuts down, and the current deal can be kept
    // as a bare pointer.
    static const SpecialDealDB INSTANCE;
    return INSTANCE;
}

// Gives a pointer into the map itself, not a copy, so the caller must neither free it nor use it
// before testing for null.
const SpecialDealData* SpecialDealDB::GetDealData(int dealID) const {
    return FindIn(DATABASE, dealID);
}

const SpecialDealData* SpecialDealDB::GetDealAt(double time) const {
    for (const auto& [dealID, deal] : DATABASE) {
        // The end date stands for the midnight that begins that day, so nearly all of the last day
        // lies outside the window. Deal 133 stops at 0:00 on 10 December 2019 and 134 starts at
        // 0:00 on the 11th, which leaves a day without a match. The scheduled windows do not
        // overlap; if two did, the lower id would win, because the map is walked in id order.
        if (deal.startsOn <= time && time <= deal.endsOn) return &deal;
    }
    return nullptr;
}

// Once a current deal is set, GetCurrentSpecialDeal no longer looks at the clock, so a change of
// deal shows only after this has been called again.
void SpecialDealDB::Recheck() const {
    if (const SpecialDealData* running = GetDealAt(MathLibrary::GetNowInSeconds())) {
        currentSpecialDeal = running;
    } else if (!*currentSpecialDeal) {
        // Reached when no deal is running and none has been set in this run, for example on a
        // first check in the gap of 10 December 2019, or after the schedule has ended. It takes
        // the deal with the highest id, 185, so the pointer does not stay null. This relies on the
        // schedule having at least one row.
        currentSpecialDeal = &DATABASE.rbegin()->second;
    }
}

const SpecialDealData& SpecialDealDB::GetCurrentSpecialDeal() const {
    // Recheck leaves the pointer set whichever way it goes, and the return below depends on that:
    // the first star reaches the pointer kept for this run, the second the deal.
    if (!*currentSpecialDeal) Recheck();
    return **currentSpecialDeal;
}

// The picture follows the deal and not its hero: deals 135 and 146 both have hero 59, yet one
// shows dealBannerGifts and the other dealBannerMaverick. A deal added to the schedule needs its
// id in this table too, or it gets the fallback picture.
Sprite SpecialDealDB::GetBannerSprite(int dealID) {
    struct Banner {
        const char* sprite;
        std::vector<int> deals;
    };
    // clang-format off
    static const Banner BANNERS[] = {
      // picture                   deals
        {"dealBannerWinter",       {100, 133, 178}},
        {"dealBannerSgtPain",      {101, 109, 121, 132, 145, 148, 162, 169}},
        {"dealBannerDrBrainz",     {102, 110, 117, 131, 147, 155, 171}},
        {"dealBannerLtHowser",     {103, 111, 154}},
        {"dealBannerLadyDeana",    {104, 112, 116, 122, 129, 139, 150, 160, 166, 185}},
        {"dealBannerNumber18",     {105, 137, 149, 161, 173, 183}},
        {"dealBannerAgentVenus",   {106, 140}},
        {"dealBannerDiablo",       {107, 113, 120, 126, 136, 157, 172, 182}},
        {"dealBannerMyra",         {108, 125}},
        {"dealBannerSenketsu",     {114, 124, 142, 156, 165}},
        {"dealBannerWhiteRabbit",  {115, 127, 143, 180}},
        {"dealBannerCarnyCal",     {118, 163}},
        {"dealBannerJustine",      {119, 159}},
        {"dealBannerMaverick",     {123, 128, 146, 164, 177}},
        {"dealBannerPumpkinhead",  {130, 170}},
        {"dealBannerWinter2",      {134, 179}},
        {"dealBannerGifts",        {135, 181}},
        {"dealBannerNumber19",     {138, 152, 167, 175, 184}},
        {"dealBannerRedRider",     {141}},
        {"dealBannerZombieAlice",  {144}},
        {"dealBannerDrLazarus",    {151, 168, 174}},
        {"dealBannerSkyLeopard",   {153, 176}},
        {"dealBannerFreedomEagle", {158}},
    };
    // clang-format on

    for (const Banner& banner : BANNERS) {
        // No id stands in two rows, so the order of the rows has no effect on the result.
        if (std::ranges::count(banner.deals, dealID) > 0) return banner.sprite;
    }
    // The ids from 100 to 185 all have a row above, so this is the answer for numbers outside that
    // range.
    return "dealBannerDrBrainz";
}

}  // namespace ember
