#pragma once
// The bot's record of each stage, kept from what the screen shows: the time spent, the blows
// she landed (each one pops a damage number), the blows she took (each one shortens her bar),
// the hearts used, the deaths, the continues bought and the gems at the end.
#include <cstdint>
#include <string>
#include <vector>

#include "bot/view.h"

namespace engine { class Engine; }

namespace bot {

struct StageScore {
    int stage = 0;
    double seconds = 0;   // game time in the stage's scene
    int landed = 0, taken = 0, heartsUsed = 0, deaths = 0, continues = 0;
    int gems = 0;         // the count at the end of the stage
    bool cleared = false;
};

// One line per stage, as the command line prints it.
std::string ReportLine(const StageScore& score);

class Scorecard {
public:
    // After each frame, with what the screen now shows.
    void Observe(engine::Engine& engine, const View& view, bool specialPressed);
    // Stages cleared since the last call.
    std::vector<StageScore> TakeCleared();
    const std::vector<StageScore>& stages() const { return stages_; }
    int lastCleared() const { return lastCleared_; }

private:
    StageScore& Current(int stage);
    std::vector<StageScore> stages_;
    std::vector<StageScore> cleared_;
    int stage_ = 0;             // the stage scene on screen, 0 elsewhere
    int lastCleared_ = 0;
    double sceneStart_ = 0;
    float health_ = -1;
    int heartsFilled_ = -1;
    bool gameOver_ = false;
    uint64_t lastPopup_ = 0;    // creation order of the newest damage number counted
    int specialFrames_ = 0;     // the special skill's own cost is not a blow taken
};

}  // namespace bot
