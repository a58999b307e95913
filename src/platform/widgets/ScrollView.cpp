/*
 * Scrolls by moving the content object inside a clipping window. Drags, the wheel, flings and
 * Reveal all end in MoveTo, which clamps to the range that GetTravel works out afresh from the
 * present sizes, scale and pivot. Build must come first, as it makes the content. While held, the
 * content follows OnDrag and Update only measures its speed; once released, Update moves it on at
 * that speed.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/scene/Object.h"
#include "platform/scene/Painter.h"

namespace ember {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.04f;
constexpr float RESTING_SPEED = 12;
constexpr float WHEEL_NOTCH = 90;
constexpr float THUMB_WIDTH = 4;
constexpr float SHORTEST_THUMB = 40;
constexpr Color THUMB_COLOR{1, 1, 1, 0.3f};

/// How far to move a span so that it lies in a window, or fills it.
float ShiftInto(float low, float high, float windowLow, float windowHigh) {
    // In a window from 0 to 100, a span from -30 to 20 moves by 30. One from -150 to 50 is too
    // long to fit, so it moves by 50 and fills the window. A span that already covers the window
    // stays.
    if (low < windowLow && high < windowHigh) return std::min(windowLow - low, windowHigh - high);
    if (high > windowHigh && low > windowLow) return std::max(windowHigh - high, windowLow - low);
    return 0;
}

}  // namespace

void ScrollView::Build() {
    GetObject().bClips = true;
    content_ = &GetObject().AddChild("content");
    content_->size = GetObject().Size();
    content_->pivot = {0.5f, 1};
    content_->anchor = {0.5f, 1};
}

void ScrollView::SetContentHeight(float height) {
    content_->size.y = height;
    // The same position is clamped again, since a shorter content may no longer reach that far.
    MoveTo(content_->position);
}

ScrollView::Travel ScrollView::GetTravel() const {
    const Rect window = GetObject().LocalRect();
    const Vec2 extent = content_->Size() * content_->scale;
    const Vec2 spare = Vec2{window.width, window.height} - extent;
    const Vec2 anchor = content_->OriginInParent() - content_->position;
    // With a window from -50 to 50 and content 300 high hung from its top, this is 200. The
    // overflow is -200, so y travels from 0, the top, to 200, the bottom.
    const Vec2 lowerLeftShown = Vec2{window.x, window.y} + extent * content_->pivot - anchor;
    // Content that is smaller than the window stays where its pivot says: at the top, or in the middle.
    const Vec2 slack = Vec2{std::max(spare.x, 0.0f), std::max(spare.y, 0.0f)} * content_->pivot;
    const Vec2 overflow{std::min(spare.x, 0.0f), std::min(spare.y, 0.0f)};
    // The overflow is never positive, so `least` never exceeds `most`, as the clamps in MoveTo
    // require.
    return {lowerLeftShown + slack + overflow, lowerLeftShown + slack};
}

void ScrollView::MoveTo(Vec2 position) {
    const Travel travel = GetTravel();
    if (bHorizontal) content_->position.x = std::clamp(position.x, travel.least.x, travel.most.x);
    if (bVertical) content_->position.y = std::clamp(position.y, travel.least.y, travel.most.y);
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    const Travel travel = GetTravel();
    // A fling still under way would otherwise carry the content off the place just set.
    velocity_ = {};
    MoveTo(travel.most + (travel.least - travel.most) * normalized);
}

Vec2 ScrollView::GetNormalizedPosition() const {
    const Travel travel = GetTravel();
    const Vec2 range = travel.most - travel.least;
    const Vec2 gone = travel.most - content_->position;
    // With nothing to scroll, the answer is the left and the top, which also avoids dividing by
    // zero.
    return {range.x > 0 ? gone.x / range.x : 0, range.y > 0 ? gone.y / range.y : 1};
}

void ScrollView::Reveal(const Object& descendant) {
    const Rect target = descendant.ScreenRect();
    const Rect window = GetObject().ScreenRect();
    const Vec2 shift{ShiftInto(target.x, target.x + target.width, window.x, window.x + window.width),
                     ShiftInto(target.y, target.y + target.height, window.y, window.y + window.height)};
    velocity_ = {};
    // The shift is a distance, not a point: subtracting the converted origin leaves only the
    // change of scale.
    MoveTo(content_->position + GetObject().ScreenToLocal(shift) - GetObject().ScreenToLocal({}));
}

void ScrollView::OnGrab(bool bHeld) {
    bHeld_ = bHeld;
    draggedThisFrame_ = {};
    // Taking hold stops a fling; letting go keeps the speed, which Update then plays out.
    if (bHeld) velocity_ = {};
}

void ScrollView::OnDrag(Vec2 from, Vec2 to) {
    const Vec2 step = GetObject().ScreenToLocal(to) - GetObject().ScreenToLocal(from);
    draggedThisFrame_ = draggedThisFrame_ + step;
    MoveTo(content_->position + step);
}

void ScrollView::OnWheel(float notches) {
    velocity_ = {};
    // Positive notches lower the content, towards its top: two move it by 180.
    MoveTo(content_->position - Vec2{0, notches * WHEEL_NOTCH});
}

void ScrollView::Update(float deltaTime) {
    if (bHeld_) {
        // Half of this frame and half of the ones before: a finger that pauses before it lifts flings
        // nothing.
        if (deltaTime > 0) velocity_ = (velocity_ + draggedThisFrame_ * (1 / deltaTime)) * 0.5f;
        draggedThisFrame_ = {};
        return;
    }
    MoveTo(content_->position + velocity_ * deltaTime);
    // The power makes the slowing independent of the frame rate: 1200 falls to 240 after half a
    // second and 48 after a whole one. The resting speed ends what would otherwise creep on.
    velocity_ = velocity_ * std::pow(SPEED_LEFT_AFTER_A_SECOND, deltaTime);
    if (velocity_.Length() < RESTING_SPEED) velocity_ = {};
}

void ScrollView::DrawOver(Painter& painter) {
    const Rect window = GetObject().LocalRect();
    const float contentHeight = content_->Size().y * content_->scale.y;
    if (!bShowsThumb || !bVertical || contentHeight <= window.height + 1) return;
    // The thumb's share of the window is the window's share of the content: 200 of 800 gives 50.
    // Very long content stops at the shortest thumb, and the travel below allows for that length.
    const float length = std::max(SHORTEST_THUMB, window.height * window.height / contentHeight);
    const float bottom = window.y + (window.height - length) * GetNormalizedPosition().y;
    painter.Add({.color = THUMB_COLOR},
                {window.x + window.width - THUMB_WIDTH - 2, bottom, THUMB_WIDTH, length});
}

}  // namespace ember
