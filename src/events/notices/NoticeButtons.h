#pragma once

#include <string>

#include "platform/PerRun.h"
#include "platform/Sprite.h"
#include "platform/scene/Component.h"
#include "ui/Ticker.h"

namespace ember {

class CampView;
class Image;
class Label;

/// One of the round buttons down the left of the camp. They are checked from the top, and close up over
/// those that are hidden.
class NoticeButton : public Component {
public:
    /// The first place in the column, in the parent's space.
    static constexpr float COLUMN_X = -270;
    static constexpr float FIRST_Y = -165;
    static constexpr float STEP_Y = -85;

    explicit NoticeButton(const NoticeButton* above = nullptr) : above_(above) {}

    virtual void OnTap() = 0;

protected:
    Image* BuildButton(const char* imageName);
    void TakePlace();
    static void LeaveCamp(void (CampView::*wayOut)());

private:
    const NoticeButton* above_;
};

/// The deal of the day. Once hidden, it stays away until the camp is entered again.
class SaleNoticeButtonScript : public NoticeButton {
public:
    void Check();
    void OnTap() override;

private:
    void Build() override;

    Image* buttonImage = nullptr;
};

/// This month's limited PvP event, or else the running season.
class PvpEventNoticeButtonScript : public NoticeButton {
public:
    /// The month, in game time, as of the last check.
    static inline PerRun<double> CURRENT_EVENT_STARTS_ON;
    static inline PerRun<double> CURRENT_EVENT_ENDS_ON;

    using NoticeButton::NoticeButton;

    void Check();
    void OnTap() override;

private:
    void Build() override;
    bool IsLimitedEventOn() const;

    Image* eventIcon = nullptr;
    double now = 0;
    bool bHasPvpEvent = false;
    Sprite eventNotice;
    std::string eventName;
    std::string eventDesc;
};

/// The gather, scavenge or quest-map event, whichever runs.
class RandomEventNoticeButtonScript : public NoticeButton {
public:
    using NoticeButton::NoticeButton;

    void Check();
    void OnTap() override;

private:
    void Build() override;

    Image* eventIcon = nullptr;
};

/// The mini event, with its time left.
class MiniEventNoticeButtonScript : public NoticeButton {
public:
    using NoticeButton::NoticeButton;

    void Check();
    void OnTap() override;

private:
    void Build() override;
    void Update(float deltaTime) override;
    void RefreshExpiryTime();

    Image* eventIcon = nullptr;
    Label* expiryText = nullptr;
    Ticker elapsedCounter;
};

}  // namespace ember
