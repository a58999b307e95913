#pragma once

#include "platform/Handle.h"
#include "platform/services/Adverts.h"

namespace ember {

class AdvertCard;

/// Stands in for an advert service, with a card that shows for five seconds and can be skipped.
class StandInAdverts final : public Adverts {
public:
    bool IsReady(const std::string& /*placement*/) const override { return true; }
    /// While a card is up there is no second one: its result goes to the latest caller.
    void Show(const std::string& placement, Callback onResult) override;

private:
    Handle<AdvertCard> card_;
};

}  // namespace ember
