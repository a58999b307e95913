#include "server/ComputerCamp.h"

#include <algorithm>
#include <cmath>

#include "data/heroes/HeroDB.h"
#include "platform/Numbers.h"

namespace ember::server {
namespace {

/// Above any account's id, and still within 32 bits.
constexpr int FIRST_USER_ID = 2'000'000'000;
/// The share of its points that a camp has as an event opens.
constexpr double HEAD_START = 0.02;

// clang-format off
constexpr std::array<const char*, rules::COMPUTER_CAMPS> NAMES = {
    "Rust Creek",  "Ash Wardens", "Tin Roof",    "Night Owls",  "Last Depot",  "Crow Bridge",
    "Salt Flats",  "Bean Barons", "Cold Harbor", "Mill Rats",   "Dry Wells",   "Gravel Gang",
    "Lantern Row", "Scrap Kings", "Fort Pantry", "Briar Watch", "Dust Devils", "Old Quarry",
    "Silo Six",    "Marsh Foxes", "Rail Yard",   "Copper Hill", "Stray Dogs",  "Pine Hideout",
    "Motel Nine",  "Iron Aunts",  "Ferry Folk",  "Cinder Lane", "Radio Tower", "Moth Camp",
};
// clang-format on

/// Rounds away from the player's power, so that even the smallest camp meets a stronger one.
double Scaled(double power, double strength) {
    return strength > 1 ? std::ceil(std::max(power, 1.0) * strength) : std::floor(power * strength);
}

}  // namespace

std::vector<ComputerCamp> ComputerCamp::All(const Event& event) {
    std::vector<ComputerCamp> camps;
    for (int number = 0; number < rules::COMPUTER_CAMPS; ++number) camps.push_back({event, number});
    std::ranges::sort(camps, {}, &ComputerCamp::Seeding);
    return camps;
}

std::optional<ComputerCamp> ComputerCamp::Find(const Event& event, int userID) {
    if (userID < FIRST_USER_ID || userID >= FIRST_USER_ID + rules::COMPUTER_CAMPS) return std::nullopt;
    return ComputerCamp(event, userID - FIRST_USER_ID);
}

int ComputerCamp::UserID() const {
    return FIRST_USER_ID + number_;
}

CampRecord ComputerCamp::RecordAt(Seconds now) const {
    const EventFormat& format = event_.Format();
    const double elapsed =
        std::clamp(static_cast<double>(now - event_.Start()) / format.schedule.duration, 0.0, 1.0);
    const double finalPoints = format.bestCampPoints * std::pow(rules::CAMP_FALL_OFF, Seeding());
    return {.userID = UserID(),
            .team = TeamAgainst({}, 1).ToText(),
            .nickname = NAMES[number_],
            .points = ToInt(finalPoints * std::lerp(HEAD_START, 1.0, elapsed))};
}

Team ComputerCamp::TeamAgainst(const Team& player, double strength) const {
    // Strides through the roster that give each camp four different heroes and a leader of its own.
    constexpr int CAMP_STRIDE = 5;
    constexpr int POSITION_STRIDE = 19;
    constexpr int TOP_LEVEL = 5;

    const std::vector<int>& roster = HeroDB::GetInstance().GetAllHeroIDs();
    Team team{Scaled(player.attackPower, strength), Scaled(player.spyPower, strength)};
    for (int position = 0; position < TeamData::POSITIONS; ++position) {
        team.members[position] = {
            roster[(number_ * CAMP_STRIDE + position * POSITION_STRIDE) % roster.size()],
            1 + (number_ + position) % TOP_LEVEL};
    }
    return team;
}

/// Its place among the camps, from 0. The field is reshuffled for every event.
int ComputerCamp::Seeding() const {
    constexpr int SHIFT_PER_EVENT = 7;
    return (number_ + event_.id * SHIFT_PER_EVENT) % rules::COMPUTER_CAMPS;
}

}  // namespace ember::server
