#pragma once

#include "data/techs/TechData.h"
#include "platform/OrderedMap.h"

namespace ember {

/// The research tree: fourteen techs for each class, with the ids class x 1000 + 1 to 14.
class TechDB {
public:
    const OrderedMap<int, TechData> DATABASE;

    static const TechDB& GetInstance();
    /// Null for an id that is not a tech's.
    const TechData* GetTechData(int techID) const { return DATABASE.Find(techID); }

private:
    TechDB();
};

}  // namespace ember
