#pragma once

#include <array>

#include "data/protocol/DailyRewards.h"
#include "ui/Pooled.h"
#include "ui/popups/Popup.h"

namespace ember {

class Image;
class Label;

/// One day of the calendar.
class DailyRewardItem : public Component {
public:
    /// `day` counts from 0.
    explicit DailyRewardItem(int day) : day_(day) {}

    void SetClaimed(bool bClaimed);
    /// Picks out the day that was rewarded last.
    void SetLatest(bool bLatest) { rim_->SetActive(bLatest); }

private:
    void Build() override;

    int day_;
    Image* portrait = nullptr;
    Object* checkMark = nullptr;
    Object* rim_ = nullptr;
};

/// The calendar of daily rewards. It only shows them: the server hands them out.
class DailyRewardPopup : public Pooled<DailyRewardPopup, Popup> {
public:
    using BasicPopupCallback = Callback;

    static constexpr int POOL_SIZE = 1;
    static constexpr int DAYS = protocol::DAILY_REWARDS.size();

    /// Takes the popup and opens it over `parent`.
    static void ShowDay(Object& parent, int day);

    /// `day` is the latest that was rewarded, from 0; negative before the first.
    void SetRewardDay(int day);
    void Show(BasicPopupCallback onClose = {});
    void OnClose() { Close(onCloseCallback); }

private:
    void BuildContents() override;

    Label* rewardDescText = nullptr;
    std::array<DailyRewardItem*, DAYS> rewardItems_{};
    BasicPopupCallback onCloseCallback;
};

}  // namespace ember
