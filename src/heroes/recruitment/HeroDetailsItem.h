#pragma once

#include <string>

#include "heroes/FreeResource.h"
#include "heroes/HeroBadge.h"
#include "ui/Pooled.h"

namespace ember {

/// A hero or a free resource that is on offer. A tap tells more about it.
class HeroDetailsItem : public Pooled<HeroDetailsItem> {
public:
    static constexpr int POOL_SIZE = 12;

    /// What its popups cover; without one, the tile's parent.
    Handle<Object> parentStage;

    static std::string GetResourceName(int resourceID) { return FreeResource::GetName(resourceID); }
    static void CreditResource(int resourceID) { FreeResource::Credit(resourceID); }

    void SetHeroID(int id);
    void SetResourceData(int resourceID);
    /// Of the portrait, and of the frame around it.
    void SetSize(float width, float height, float frameWidth, float frameHeight);
    void SetDefaultSize();

    void OnTap();
    void ShowHeroData();
    void ShowResourceData();

private:
    void Build() override;
    Object& Stage() const;

    int heroID = 0;
    HeroBadge badge_;
};

}  // namespace ember
