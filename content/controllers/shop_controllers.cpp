// The combo shop demonstrator's controller: the player model's, plus the shop's pose switch
// "shopHold" (1: stand in the hold pose between moves, 2: stand normally). The run pose comes
// from "runHorizontal" as for the player.
#include "content/content.h"
#include "content/controllers/controller_build.h"
#include "content/controllers/player_controllers.h"
#include "engine/engine.h"

namespace content {

namespace {

engine::Condition ShopHold(engine::ConditionMode mode) { return {"shopHold", mode, 1}; }

std::shared_ptr<const engine::AnimatorController> MakeShopModelController() {
    auto controller = std::make_shared<engine::AnimatorController>(*controllers::MakePlayerModelController());
    controller->name = "Controllers/Player/Shop";
    controller->parameters.push_back({"shopHold", engine::ParamType::Int, 2});
    for (auto& layer : controller->layers) {
        for (auto& state : layer.states) {
            if (state.name == "hold") {
                state.transitions = {controllers::When("WAIT00", {ShopHold(engine::ConditionMode::NotEqual)})};
                continue;
            }
            if (state.name == "WAIT00") {
                state.transitions.insert(state.transitions.begin(),
                                         controllers::When("hold", {ShopHold(engine::ConditionMode::Equals)}));
                continue;
            }
            // A move ends in the page's pose.
            for (size_t i = 0; i < state.transitions.size(); ++i) {
                const auto& t = state.transitions[i];
                if (t.to == "WAIT00" && t.hasExitTime && t.conditions.empty()) {
                    state.transitions.insert(state.transitions.begin() + static_cast<long>(i),
                                             controllers::AtEnd("hold", {ShopHold(engine::ConditionMode::Equals)}));
                    break;
                }
            }
        }
    }
    return controller;
}

}  // namespace

void RegisterShopControllers(engine::Engine& engine) {
    engine.resources().AddController("Controllers/Player/Shop", MakeShopModelController());
}

}  // namespace content
