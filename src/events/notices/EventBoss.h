#pragma once

#include "platform/Sprite.h"
#include "ui/Pooled.h"
#include "ui/Ticker.h"

namespace ember {

class CampView;
class Label;
class MainThread;

/// The figure that stands in the camp while its event runs. It counts down, and a tap on it opens the event.
class EventBoss : public Component {
public:
    static constexpr int POOL_SIZE = 1;

    struct Event {
        Sprite figure;
        double (MainThread::*timeLeft)() const;
        void (CampView::*open)();
    };

    explicit EventBoss(Event event) : event_(std::move(event)) {}

    void OnTap();

private:
    void Build() override;
    void Update(float deltaTime) override;

    Event event_;
    Label* endsInText = nullptr;
    Ticker elapsed;
};

class GatherEventBoss : public Pooled<GatherEventBoss, EventBoss> {
public:
    GatherEventBoss();
};

class QuestMapEventBoss : public Pooled<QuestMapEventBoss, EventBoss> {
public:
    QuestMapEventBoss();
};

class ScavengeEventBoss : public Pooled<ScavengeEventBoss, EventBoss> {
public:
    ScavengeEventBoss();
};

}  // namespace ember
