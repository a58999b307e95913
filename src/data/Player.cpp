/*
 * Holds a pointer to the current player without owning it; the destructor clears it, so that
 * Current throws instead of returning a destroyed player.
 */
#include "data/Player.h"

#include <stdexcept>

namespace ember {
namespace {

Player* currentPlayer = nullptr;

}  // namespace

Player::~Player() {
    // Another player may have become current since, and must stay so.
    if (currentPlayer == this) currentPlayer = nullptr;
}

Player& Player::Current() {
    if (!currentPlayer) throw std::logic_error("a rule asked for the player before there was one");
    return *currentPlayer;
}

void Player::SetCurrent(Player* player) {
    currentPlayer = player;
}

}  // namespace ember
