#pragma once
// BossEvent: the boss meeting and clearing announcements, with the stage slot they belong to.
// TalkEndEvent: what a conversation does after its last line.
#include <functional>

namespace game {

// Stage slot of a boss event (value = slot: STAGE1 is "Stage 1").
enum class BOSS : int {
    STAGE1 = 0, STAGE2, STAGE3, STAGE4, STAGE5, STAGE6, STAGE7, STAGE8,
    STAGE9, STAGE10, STAGE11, STAGE12, STAGE13, STAGE14, STAGE15
};

// Single assignments: the last handler set wins.
using BossEvent = std::function<void(BOSS)>;
using TalkEndEvent = std::function<void()>;

}  // namespace game
