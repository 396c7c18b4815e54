#include "bot/pilot.h"

#include <cmath>

namespace bot {
namespace {

constexpr int kLastStage = 11;
// Frames between two presses of the talk key or two clicks: a player reads, then taps.
constexpr uint64_t kPressGap = 12;
constexpr int kContinuePrice = 500;
constexpr int kRefillPrice = 100, kHeartPrice = 150, kBoostPrice = 300;

}  // namespace

const char* SkillName(Skill skill) { return skill == Skill::Novice ? "novice" : "skilled"; }

bool ParseSkill(const std::string& text, Skill& skill) {
    if (text == "novice") skill = Skill::Novice;
    else if (text == "skilled") skill = Skill::Skilled;
    else return false;
    return true;
}

Pilot::Pilot(Skill skill, uint64_t seed) : skill_(skill), tactics_(skill, seed) {}

Action Pilot::Press(const char* button) {
    Action a;
    if (frame_ < lastPress_ + kPressGap) return a;
    lastPress_ = frame_;
    a.buttons.push_back(button);
    return a;
}

Action Pilot::Decide(const View& view) {
    ++frame_;
    // A new screen: look at it for a moment before touching anything.
    if (view.scene != scene_) scene_ = view.scene, lastPress_ = frame_;
    if (view.scene == "Main") return InMenu(view);
    if (view.stage && view.heroine) return InStage(view);
    return Action{};  // loading, or a scene the bot has no business in
}

Action Pilot::InMenu(const View& view) {
    Action a;
    if (lastStage_ == kLastStage && !returnedToMenu_) {
        finished_ = true;
        return a;
    }
    if (frame_ < lastPress_ + kPressGap) return a;
    // After a lost game the saved stage is where play resumes; otherwise a new game.
    const char* want = returnedToMenu_ ? "ButtonResume" : "ButtonNewGame";
    if (view.HasButton(want)) {
        a.click = want;
        lastPress_ = frame_;
        returnedToMenu_ = false;
    }
    return a;
}

Action Pilot::OnGameOver(const View& view) {
    Action a;
    if (frame_ < lastPress_ + kPressGap) return a;
    lastPress_ = frame_;
    if (view.gemWarning) a.click = "ButtonGoShopClose";
    else if (view.gems >= kContinuePrice) a.click = "ButtonContinue", ++continues_;
    else a.click = "ButtonReturn", returnedToMenu_ = true;
    tactics_.Forget();
    return a;
}

// The skilled player's shopping list between waves: a heart slot is a whole bar for 150 gems
// (a continue costs 500), the power boost halves the fights of a stage, a refill when low.
const char* Pilot::NextPurchase(const View& view) const {
    if (view.health < 0.5f && view.gems >= kRefillPrice && refillStage_ != view.stageNumber * 1000 + refills_)
        return "ButtonHp";
    if (view.heartsOwned < 2 && view.gems >= kHeartPrice) return "ButtonLife";
    if (boughtBoostStage_ != view.stageNumber && view.gems >= kBoostPrice) return "ButtonPower";
    if (view.heartsOwned < 10 && view.gems >= kHeartPrice) return "ButtonLife";
    return nullptr;
}

bool Pilot::WantsShop(const View& view) const {
    // A visit that found nothing to buy is not made again until the gems or the bar change.
    if (view.gems == idleVisitGems_ && view.health == idleVisitHealth_) return false;
    return skill_ == Skill::Skilled && view.HasButton("ButtonShopOpen") && NextPurchase(view);
}

Action Pilot::Shopping(const View& view) {
    Action a;
    if (frame_ < lastPress_ + kPressGap) return a;
    lastPress_ = frame_;
    if (view.gemWarning) {
        a.click = "ButtonGoShopClose";
        return a;
    }
    const char* item = skill_ == Skill::Skilled && shopping_ ? NextPurchase(view) : nullptr;
    if (item && std::string(item) == "ButtonPower") boughtBoostStage_ = view.stageNumber;
    if (item && std::string(item) == "ButtonHp") refillStage_ = view.stageNumber * 1000 + refills_, ++refills_;
    if (item && view.HasButton(item)) {
        a.click = item;
        boughtThisVisit_ = true;
        return a;
    }
    a.click = "ButtonShopClose";
    if (!boughtThisVisit_) idleVisitGems_ = view.gems, idleVisitHealth_ = view.health;
    shopping_ = false;
    boughtThisVisit_ = false;
    return a;
}

Action Pilot::InStage(const View& view) {
    if (view.stageNumber != lastStage_) {
        lastStage_ = view.stageNumber;
        tactics_.Forget();
    }
    if (view.gameOver) return OnGameOver(view);
    if (view.shopOpen) return Shopping(view);
    if (view.gemWarning) {
        Action a;
        if (frame_ >= lastPress_ + kPressGap) a.click = "ButtonGoShopClose", lastPress_ = frame_;
        return a;
    }
    if (view.talking) {
        for (const Fighter& e : view.enemies)
            if (e.boss) bossMetStage_ = view.stageNumber;
        tactics_.Forget();
        wasTalking_ = true;
        return Press("Confirm");
    }
    // A bystander has had its say: step back into the lane before the next blow, or the next
    // press of the punch would start the same talk again.
    if (wasTalking_) {
        wasTalking_ = false;
        if (!view.friendAt) leaveTalkUntil_ = frame_ + 40;
    }
    if (frame_ < leaveTalkUntil_) {
        const glm::vec3 me = view.heroine->position;
        return tactics_.WalkTo(view, me.x, 4.f, 0.2f);
    }

    bool fighting = false;
    const Fighter* boss = nullptr;
    for (const Fighter& e : view.enemies) {
        if (e.boss) boss = &e;
        else if (!e.down) fighting = true;
    }
    if (view.friendAt) {
        const glm::vec3 f = *view.friendAt;
        const glm::vec3 me = view.heroine->position;
        if (std::abs(f.x - 0.9f - me.x) < 0.4f && std::abs(f.z - me.z) < 1.5f) return Press("Confirm");
        return tactics_.WalkTo(view, f.x - 0.9f, f.z, 0.3f);
    }
    if (!fighting && !boss && WantsShop(view) && frame_ >= lastPress_ + kPressGap) {
        Action a;
        a.click = "ButtonShopOpen";
        lastPress_ = frame_;
        shopping_ = true;
        return a;
    }
    // A boss that has not spoken yet stands and waits: walk past it, off its lane, to meet it.
    if (boss && bossMetStage_ != view.stageNumber && !fighting) {
        const float lane = boss->position.z > 4.f ? boss->position.z - 2.f : boss->position.z + 2.f;
        return tactics_.Roam(view, lane);
    }
    if (fighting || boss) return tactics_.Fight(view);
    return tactics_.Roam(view);
}

}  // namespace bot
