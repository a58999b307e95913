#pragma once

#include <string>

#include "server/PlayerText.h"
#include "server/endpoints/Call.h"
#include "server/state/Entry.h"

// The endpoints, file by file, each group followed by what it offers the others.
// The table in GameServer.cpp gives them their addresses.

namespace ember::server {

// Accounts.cpp
Reply CheckAccount(Call& call);
Reply Ping(Call& call);
Reply Save(Call& call);
Reply Load(Call& call);
/// The account that the request's `id` and `t` prove; refuses the request otherwise.
Account SignIn(const Call& call);
bool HasSave(Database& db, int accountID);
bool IsRetrievalCodeOf(const Account& account, const Secrets& secrets, std::string_view characters);

// Transfer.cpp
Reply Retrieve(Call& call);

// Shop.cpp
Reply Shop(Call& call);
Reply SendReceipt(Call& call);
/// A reply with the four balances.
Answer WalletAnswer(const Account& account);

// Inbox.cpp
Reply Unclaimed(Call& call);
void SendToInbox(Call& call, const protocol::Reward& reward, const std::string& description);
void SendDailyReward(Call& call);
bool HasUnclaimedRewards(const Call& call);

// Heroes.cpp
Reply OpenPack(Call& call);
Reply HeroForHire(Call& call);
Reply HeroExperience(Call& call);

// Friends.cpp
Reply Friends(Call& call);
Reply FriendsList(Call& call);
Reply CollectFriendPoints(Call& call);
/// Adds the number of friends and the clock of the friend-point collect.
void DescribeFriendPoints(const Call& call, Answer& answer);

// Contests.cpp: what seasons and events have in common.
Reply JoinEvent(Call& call, EventKind kind);
Reply RewardLists(Call& call, EventKind kind);
Reply Leaderboards(Call& call, EventKind kind);
/// The event that a gather or quest-map status names: the running one, and once it has ended, still that one
/// until the next begins, so that its standings and rewards can be read.
std::optional<Event> ShownEvent(EventKind kind, Seconds now);
/// The members of every status reply. Without an event, its id is 0.
Answer StatusAnswer(const Call& call, EventKind kind, const std::optional<Event>& event);
/// The points of an event's milestones, as a list.
std::string ThresholdsText(const Event& event);
std::string PrizesText(const Event& event, std::span<const rules::Prize> prizes);
/// The event that the request names; refuses the request unless it is running.
Event RequestedEvent(const Call& call, EventKind kind);
/// The player's entry in that event; refuses a player who has not joined.
Entry JoinedEntry(const Call& call, EventKind kind);
/// Takes the request's team text as the player's team.
Team AcceptTeam(Call& call, const Entry& entry);
/// Adds points, sends the milestones that they reach, and stores the entry. True if they reach any.
bool Score(Call& call, Entry& entry, int points);
/// Sends the rank rewards of whatever has ended since the player was last heard from.
void PayRankRewards(Call& call);

// Seasons.cpp
Reply SeasonStatus(Call& call);
Reply RefreshTargets(Call& call);
Reply Attack(Call& call);
Reply Cripple(Call& call);

// Exchanges.cpp: the gather event and the mini events.
Reply GatherStatus(Call& call);
Reply GatherExchange(Call& call);
Reply MiniStatus(Call& call);
Reply MiniExchange(Call& call);

// QuestMap.cpp
Reply QuestMapStatus(Call& call);
Reply QuestMapMission(Call& call);
Reply QuestMapMove(Call& call);
/// Rolls and grants move tokens, and returns how many: none unless the quest-map event is running.
int FindMoveTokens(Call& call, rules::Range amount);

// Scavenge.cpp
Reply ScavengeStatus(Call& call);
Reply ScavengeClaim(Call& call);
/// Counts one deed, if a scavenge event is running and the player's current quest asks for it.
void CountScavengeTask(Call& call, int taskType);

}  // namespace ember::server
