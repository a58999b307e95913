#pragma once

#include <string>

#include "data/survivors/SurvivorData.h"

namespace ember {

/// Makes new survivors, and keeps the lists that their names, looks and greetings are drawn from.
class SurvivorDB {
public:
    static const SurvivorDB& GetInstance();

    SurvivorData MakeSurvivor(std::string survivorID, int rarity, int classID) const;
    /// Of any class but the leader's.
    SurvivorData MakeSurvivor(std::string survivorID, int rarity) const;

    static std::string GetRandomQuote();
    /// An id that the lists lack gives their first name.
    static std::string GetFullName(int firstNameID, int lastNameID);
};

}  // namespace ember
