/*
 * Lays out a camp's tiles, sets smoke over the headquarters and some ruins, and bounds the canvas
 * they are dragged on. Show works out reach_ and records the canvas's scale in zoom_, and
 * FitCanvas turns the two into the canvas's size and pivot. FixedUpdate watches for a new scale
 * and then corrects both position and fit.
 */
#include "camp/map/CampStage.h"

#include "camp/map/TileView.h"
#include "data/camp/BuildingDB.h"
#include "data/camp/RoomData.h"
#include "ui/effects/ParticleResizer.h"

namespace ember {
namespace {

/// For each map in turn, open ground near its headquarters, from the stage's origin.
constexpr std::array<Vec2, 5> CLEARINGS{{{126, 276}, {405, -70}, {312, 185}, {-180, 150}, {-250, 200}}};
/// The view centres this far above a tile's own origin, to take in what stands on it.
constexpr Vec2 EYE_LEVEL{14, 70};
constexpr int SMOULDERING_RUINS = 3;

const ParticleSystem::Recipe HEARTH_SMOKE{.sprite = "smokePuff",
                                          .perSecond = 1.6f,
                                          .lifetime = 4,
                                          .velocity = {5, 20},
                                          .spread = {3, 3},
                                          .gravity = {2, 0},
                                          .startSize = 12,
                                          .endSize = 44,
                                          .color = {1, 0.93f, 0.88f, 0.6f},
                                          .stepsPerSecond = 15};
const ParticleSystem::Recipe RUIN_SMOKE{.sprite = "smokePuff",
                                        .perSecond = 1.1f,
                                        .lifetime = 5,
                                        .velocity = {4, 16},
                                        .spread = {3, 3},
                                        .gravity = {2, 0},
                                        .startSize = 16,
                                        .endSize = 52,
                                        .color = {0.55f, 0.5f, 0.58f, 0.5f},
                                        .stepsPerSecond = 15};
const ParticleSystem::Recipe EMBERS{.sprite = "glitter",
                                    .perSecond = 2.5f,
                                    .lifetime = 2.2f,
                                    .velocity = {4, 26},
                                    .spread = {12, 10},
                                    .gravity = {3, 0},
                                    .startSize = 11,
                                    .endSize = 4,
                                    .color = Color::Rgb(0xFF9A3C)};

// An area of no size is a valid start, which lets Show grow reach_ from a single point.
Rect Including(const Rect& area, Vec2 point) {
    const Vec2 low{std::min(area.x, point.x), std::min(area.y, point.y)};
    const Vec2 high{std::max(area.x + area.width, point.x), std::max(area.y + area.height, point.y)};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Object& CampStage::Canvas() const {
    return *GetObject().Parent();
}

void CampStage::Show(RoomData& room) {
    // Shifts the stage so that the map's clearing lands on EVENT_SPOT: for map 1, {-345, 300} less
    // {126, 276} gives {-471, 24}. Map numbers start at 1, and at() throws for one without a
    // clearing.
    const Vec2 origin = EVENT_SPOT - CLEARINGS.at(static_cast<std::size_t>(room.mapID - 1));
    GetObject().position = origin;

    Vec2 home;
    // Kept for a second pass, since reach_ starts from the headquarters and that tile may come
    // last.
    std::vector<Vec2> places;
    std::vector<Vec2> ruins;
    room.AddTiles([&](Tile& tile, Vec2 position) {
        TileView::Take(GetObject(), position).Show(tile);
        places.push_back(position);
        if (tile.buildingID == BuildingDB::BUILDING_ID_CAMP_HQ) home = position;
        if (!tile.IsClaimed() && tile.buildingID != 0) ruins.push_back(position);
    });

    AddSmoke(home + Vec2{30, 104}, HEARTH_SMOKE);
    // Spreads at most SMOULDERING_RUINS fires evenly over the list: 8 ruins give a step of 3 and
    // the indices 1, 4 and 7. The added 1 keeps the step above zero when there are fewer than
    // three ruins; a step of zero would never end the loop.
    const std::size_t apart = ruins.size() / SMOULDERING_RUINS + 1;
    for (std::size_t i = apart / 2; i < ruins.size(); i += apart) {
        AddSmoke(ruins[i] + Vec2{14, 52}, RUIN_SMOKE);
        AddSmoke(ruins[i] + Vec2{14, 44}, EMBERS);
    }

    const Vec2 focus = origin + home + EYE_LEVEL;
    reach_ = {focus.x, focus.y, 0, 0};
    for (const Vec2 place : places) reach_ = Including(reach_, origin + place + EYE_LEVEL);
    reach_ = Including(reach_, EVENT_SPOT);
    zoom_ = Canvas().scale.x;
    Canvas().anchor = {0.5f, 0.5f};
    Canvas().position = focus * -zoom_;
    FitCanvas();
}

void CampStage::AddSmoke(Vec2 position, const ParticleSystem::Recipe& recipe) {
    Object& smoke = GetObject().AddChild("ParticleResizer", {position.x, position.y, 10, 4});
    smoke.Add<ParticleSystem>(recipe);
    smoke.Add<ParticleResizer>(&resizer_);
}

// On the fixed step, right after the zoom's tween has scaled the canvas.
void CampStage::FixedUpdate() {
    const float zoom = Canvas().scale.x;
    if (zoom == zoom_) return;
    // Going from 1 to 1.5 takes a position of {-200, 80} to {-300, 120}, which keeps the same land
    // in the middle. exchange hands back the old zoom and stores the new one, which FitCanvas
    // needs.
    Canvas().position = Canvas().position * (zoom / std::exchange(zoom_, zoom));
    FitCanvas();
}

void CampStage::FitCanvas() {
    // Half a view is added on each side of reach_, so that its edge can be dragged to the middle
    // and no farther. With reach_ from -500 to 300 and a view 600 wide, the size is 1400 and the
    // pivot 800 / 1400, which puts the canvas from -800 to 600.
    const Vec2 view = Canvas().Parent()->Size() * (1 / zoom_);
    const Vec2 size = Vec2{reach_.width, reach_.height} + view;
    Canvas().size = size;
    Canvas().pivot = {(view.x / 2 - reach_.x) / size.x, (view.y / 2 - reach_.y) / size.y};
}

}  // namespace ember
