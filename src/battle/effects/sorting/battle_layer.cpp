#include "battle/effects/sorting/battle_layer.h"

#include <array>
#include <utility>

#include "engine/base/error.h"
#include "engine/render/canvas.h"

namespace reef {

REEF_COMPONENT(BattleLayer);

namespace {

// The battle's screen, back to front. The sea and what swims and bursts in it have cameras of their own; after them
// come these, and then the popup layer: the achievement notices and other nodes of the battle, the windows with their
// shade, and the toasts over everything.
constexpr std::array<std::pair<std::string_view, LayerPlace>, 9> kLayers{{
    {"effects", {SortingLayer::UI, -3}},  // coins, drops and the marks of an aim, beneath the cannons and panels
    {"amounts", {SortingLayer::UI, -2}},  // what a catch pays, over its coins
    {"hints", {SortingLayer::UI, -1}},    // the beginners' pointers, beneath every control they point at
    {"hud", {SortingLayer::UI, 0}},       // the main canvas: seats, buttons, docks and their panels
    {"shows", {SortingLayer::UI, 2}},     // the reels, scrolls and plates of big catches, and the weapons' counts
    {"timers", {SortingLayer::UI, 3}},    // the weapons' timers and aiming hints, over the counts beside them
    {"banners", {SortingLayer::UI, 4}},   // the big wins over all those, the boss's coming
    {"panels", {SortingLayer::UI, 5}},    // what the player has opened from the HUD and is typing or tapping in
    {"prizes", {SortingLayer::UI, 6}},    // prizes on their way to the dock
}};

}  // namespace

LayerPlace BattleLayerPlace(std::string_view name) {
    for (const auto& [layerName, place] : kLayers)
        if (layerName == name) return place;
    Fail("there is no battle layer \"{}\"", name);
}

void PutInBattleLayer(SceneObject& object, std::string_view name) {
    const LayerPlace place = BattleLayerPlace(name);
    const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->SetSortingLayer(place.sortingLayer);
    canvas->SetSortingOrder(place.sortingOrder);
}

void BattleLayer::Describe(Members<BattleLayer>& m) {
    m.Base<Component>();
    // Set when the template is made, and at once in force.
    m.Property(
        "place", +[](BattleLayer& self) { return self.place; },
        +[](BattleLayer& self, std::string_view name) {
            self.place = name;
            PutInBattleLayer(self.Object(), name);
        });
}

void BattleLayer::OnWake() { PutInBattleLayer(Object(), place); }

}  // namespace reef
