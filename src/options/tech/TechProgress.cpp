/*
 * Gathers a tech's data, level, cost and plans into one snapshot and words it for the screen. The
 * values are read once, in the constructor, so make a new object after anything changes.
 */
#include "options/tech/TechProgress.h"

#include "core/MainThread.h"
#include "data/techs/TechDB.h"
#include "platform/Strings.h"

namespace ember {
namespace {

int LevelOf(int techID) {
    return MainThread::GetInstance().GetTechLevel(techID);
}

}  // namespace

// The members are set in the order of their declaration, and cost, plans and bLocked rely on data
// and level before them. The ID must have an entry in TechDB. A techReqID of 0 or less means no
// prerequisite.
TechProgress::TechProgress(int techID)
    : data(*TechDB::GetInstance().GetTechData(techID)),
      level(LevelOf(techID)),
      cost(data.GetCost(level)),
      plans(PlansOf(data.classType)),
      bLocked(data.techReqID > 0 && LevelOf(data.techReqID) < data.techReqLevel) {}

double TechProgress::PlansOf(int classType) {
    return MainThread::GetInstance().GetItemQty(ItemDB::GetTechPlanItemID(classType));
}

bool TechProgress::IsMaxed() const {
    // A maxLevel of 0 or less means that there is no highest level.
    return data.maxLevel > 0 && level >= data.maxLevel;
}

std::string TechProgress::LevelText() const {
    if (level == 0) return "";
    return "Lv." + std::to_string(level) + (data.maxLevel > 0 ? "/" + std::to_string(data.maxLevel) : "");
}

std::string TechProgress::CostText() const {
    return IsMaxed() ? "MAX" : formatTinyCurrency(cost);
}

std::string TechProgress::RequirementText() const {
    return "Lv." + std::to_string(data.techReqLevel) + " " +
           ToUpper(TechDB::GetInstance().GetTechData(data.techReqID)->name);
}

}  // namespace ember
