#pragma once
// The player behind the controls: turns what is on screen into what the hands do, frame by
// frame. Menus, conversations, panels and the in-play shop are handled here; the fighting
// itself is the tactician's (tactics.h). Deterministic: the same views give the same actions.
#include <cstdint>
#include <string>

#include "bot/action.h"
#include "bot/tactics.h"
#include "bot/view.h"

namespace bot {

class Pilot {
public:
    Pilot(Skill skill, uint64_t seed);
    Action Decide(const View& view);
    Skill skill() const { return skill_; }
    // The last stage has been cleared and the main menu is back.
    bool finished() const { return finished_; }
    int continues() const { return continues_; }

private:
    Action InMenu(const View& view);
    Action InStage(const View& view);
    Action OnGameOver(const View& view);
    Action Shopping(const View& view);
    bool WantsShop(const View& view) const;
    const char* NextPurchase(const View& view) const;
    Action Press(const char* button);

    Skill skill_;
    Tactician tactics_;
    uint64_t frame_ = 0;
    uint64_t lastPress_ = 0;      // frame of the last talk press or click: one every few frames
    std::string scene_;           // the scene on screen
    int lastStage_ = 0;           // the last stage scene seen
    bool returnedToMenu_ = false; // game over without the gems to go on
    bool finished_ = false;
    int continues_ = 0;
    // The in-play shop: a visit in progress, and what was bought in this stage.
    bool shopping_ = false;
    bool boughtThisVisit_ = false;
    int idleVisitGems_ = -1;
    float idleVisitHealth_ = -1;
    int boughtBoostStage_ = 0;
    int refillStage_ = -1, refills_ = 0;   // one refill per visit
    int bossMetStage_ = 0;        // the stage whose boss has spoken
    bool wasTalking_ = false;
    uint64_t leaveTalkUntil_ = 0;
};

}  // namespace bot
