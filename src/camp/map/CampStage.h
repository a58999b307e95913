#pragma once

#include "platform/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/widgets/ParticleSystem.h"

namespace ember {

class ParticleResizerParent;
class RoomData;

/// Holds a camp's tiles and the smoke over them. Its parent is the canvas that is dragged and zoomed: the
/// stage keeps that from straying off the land, and keeps the middle of the view still while it zooms.
class CampStage : public Component {
public:
    /// Where on the canvas an event's figure stands. The stage is moved so that no building is there.
    static constexpr Vec2 EVENT_SPOT{-345, 300};

    explicit CampStage(ParticleResizerParent& resizer) : resizer_(resizer) {}

    /// Lays the tiles out, with the headquarters in the middle of the view.
    void Show(RoomData& room);

private:
    void FixedUpdate() override;
    Object& Canvas() const;
    void FitCanvas();
    void AddSmoke(Vec2 position, const ParticleSystem::Recipe& recipe);

    ParticleResizerParent& resizer_;
    /// The part of the canvas that can be dragged to the middle of the view.
    Rect reach_;
    float zoom_ = 1;
};

}  // namespace ember
