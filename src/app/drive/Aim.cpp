#include "app/drive/Aim.h"

#include "platform/scene/Engine.h"
#include "platform/widgets/ScrollView.h"

namespace ember {
namespace {

/// Points are tried on a grid of this many steps either way from the centre.
constexpr int GRID_REACH = 6;

Rect VisiblePart(const Object& object) {
    Rect rect = object.ScreenRect().Intersection(SCREEN_RECT);
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (above->bClips) rect = rect.Intersection(above->ScreenRect());
    }
    return rect;
}

/// From the centre outwards. A mere group has no area, and offers the points of its children.
std::vector<Vec2> PointsOf(const Object& object) {
    std::vector<Vec2> points;
    if (object.ScreenRect().IsEmpty()) {
        for (const auto& child : object.Children()) {
            if (child->IsActive()) std::ranges::copy(PointsOf(*child), std::back_inserter(points));
        }
    }
    const Rect rect = VisiblePart(object);
    if (rect.IsEmpty()) return points;
    const Vec2 step = Vec2{rect.width, rect.height} * (1.F / (2 * GRID_REACH + 1));
    for (int row = -GRID_REACH; row <= GRID_REACH; ++row) {
        for (int column = -GRID_REACH; column <= GRID_REACH; ++column) {
            points.push_back(rect.Centre() +
                             step * Vec2{static_cast<float>(column), static_cast<float>(row)});
        }
    }
    std::ranges::stable_sort(points, {}, [&](Vec2 point) { return (point - rect.Centre()).Length(); });
    return points;
}

/// The object's own button, or the one that it lies in.
const Control* ButtonAround(const Object& target) {
    for (const Object* object = &target; object; object = object->Parent()) {
        const Control* const control = object->GetComponent<Control>();
        if (control && control->WantsTaps()) return control;
        if (object->blocking == Object::Blocking::Screen) break;
    }
    return nullptr;
}

bool IsDrawnBefore(const Object& first, const Object& second) {
    const Object* earlier = nullptr;
    Engine::Current().Stage().ForEachActive([&](const Object& object) {
        if (!earlier && (&object == &first || &object == &second)) earlier = &object;
    });
    return earlier == &first;
}

/// Whether a tap at the point belongs to a target that is no button and lies in none.
bool ReachesPlainObject(const Object& target, Vec2 point, const Input& input) {
    const Object* const hit = input.HitTest(point);
    if (!hit) return true;
    const Control* const taker = input.TapTarget(point);
    if (!taker) return hit->IsWithin(target) ? !ButtonAround(*hit) : IsDrawnBefore(*hit, target);
    // A caption laid over a button beside it.
    const Object& button = taker->GetObject();
    return button.Parent() == target.Parent() && IsDrawnBefore(button, target);
}

std::optional<Vec2> FindPoint(const Object& target, const Input& input) {
    const Control* const button = ButtonAround(target);
    const std::vector<Vec2> points = PointsOf(target);
    if (!button || &button->GetObject() != &target) {
        // A row or a panel is tapped on a button of its own if one lies under its centre.
        const Control* const inner = points.empty() ? nullptr : input.TapTarget(points.front());
        if (inner && inner->GetObject().IsWithin(target)) return points.front();
    }
    for (const Vec2 point : points) {
        if (button ? input.TapTarget(point) == button : ReachesPlainObject(target, point, input))
            return point;
    }
    return std::nullopt;
}

/// As near the middle as it goes, clear of whatever overlaps the view's edges.
void Centre(ScrollView& view, const Object& target) {
    view.OnDrag(target.ScreenRect().Centre(), view.GetObject().ScreenRect().Centre());
    view.OnGrab(false);
}

}  // namespace

std::optional<Vec2> AimAt(Object& target, const Input& input) {
    std::vector<std::pair<ScrollView*, Vec2>> scrolled;
    for (Object* above = target.Parent(); above; above = above->Parent()) {
        ScrollView* const view = above->GetComponent<ScrollView>();
        if (!view || !target.IsWithin(view->Content())) continue;
        scrolled.emplace_back(view, view->Content().position);
        view->Reveal(target);
    }
    if (const auto point = FindPoint(target, input)) return point;
    for (const auto& [view, position] : scrolled) Centre(*view, target);
    if (const auto point = FindPoint(target, input)) return point;
    for (const auto& [view, position] : scrolled) view->Content().position = position;
    return std::nullopt;
}

std::string DescribeObstacle(Object& target, const Input& input) {
    const std::vector<Vec2> points = PointsOf(target);
    const Object* const hit = input.HitTest(points.empty() ? target.ScreenRect().Centre() : points.front());
    if (hit && !hit->IsWithin(target) && !target.IsWithin(*hit)) return hit->Path() + " takes the tap";
    return target.Path() + (points.empty() ? " is out of sight" : " takes no taps now");
}

}  // namespace ember
