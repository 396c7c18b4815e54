#pragma once
// Npc: a character that talks — the friend and the bystanders placed in a stage, and every
// boss. It sits on the object with the character's talk box; while the player stands or walks
// in that box the talk key advances the character's conversation one line per press in a talk
// panel, and the last press runs the conversation's consequence (next step, the "Go" sign, the
// boss fight, the next stage, the music). The player is frozen while a conversation runs.
//
// Talk key: "j", or the on-screen "Confirm" or "Punch" just pressed.
#include <string>
#include <string_view>
#include <vector>

#include "core/engine.h"
#include "stages/boss_event.h"
#include "stages/enemy_ai_control.h"

namespace game {

class Npc : public Behaviour<Npc> {
public:
    static constexpr const char* kTypeName = "Npc";

    TalkEndEvent onEndTalk;  // not used
    Ref<GameObject> player;  // the object of the Player component
    Ref<RectTransform> canvas;  // "Canvas"
    EnemyAiControl controlEnemy;
    Ref<GameObject> talkPanel;  // the open talk panel, none while closed
    Ref<Text> talkText;
    Ref<Image> talkImage;
    std::string npcName;  // the parent object's name
    bool isTalkArea = false;
    bool talkStep = false;  // not used
    int talkNumber = 0;     // next line to show
    bool isTalking = false;
    bool isBossTalked = false;  // the meeting conversation has ended
    bool isClearBoss = false;   // the clearing conversation is running
    BOSS stageNumber = BOSS::STAGE1;

    void Start() override;
    void Update() override;
    void OnTriggerStay(Collider& other, Collider& mine) override;
    void OnTriggerExit(Collider& other, Collider& mine) override;
    void Inspect(Inspector& out) const override;

    // Handlers of the stage's boss events.
    void TalkBossMeet(BOSS boss);
    void TalkBossClear(BOSS boss);

    // One press of a conversation: the next line, or after the last line the end.
    void TalkToNpc(const std::string& imagePath, const std::vector<std::string>& talkArray, bool nextStep,
                   const TalkEndEvent& endTalk);
    void CreateTalkPanel();

    // Character conversations: each acts only for its own character.
    void Stage1_Npc();
    void Stage1_Npc1();
    void Stage1_Npc2();
    void Stage2_Npc2();
    void Stage3_Npc3();

    void Stage1_BossMeet();
    void Stage2_BossMeet();
    void Stage3_BossMeet();
    void Stage4_BossMeet();
    void Stage5_BossMeet();
    void Stage6_BossMeet();
    void Stage7_BossMeet();
    void Stage8_BossMeet();
    void Stage9_BossMeet();
    void Stage10_BossMeet();
    void Stage11_BossMeet();
    void Stage1_BossClear();
    void Stage2_BossClear();
    void Stage3_BossClear();
    void Stage4_BossClear();
    void Stage5_BossClear();
    void Stage6_BossClear();
    void Stage7_BossClear();
    void Stage8_BossClear();
    void Stage9_BossClear();
    void Stage10_BossClear();
    void Stage11_BossClear();

    // The meeting / clearing conversation of stage slot n (what the StageN_ functions run).
    void BossMeet(int slot);
    void BossClear(int slot);

private:
    bool TalkKeyPressed() const;
    void SetPlayerTalking(bool talking);
    void PlayMusic(const char* path);
    void FriendLeaves();
    // The EnemyAi of this character's hierarchy (own object, below it, or above it).
    void SwitchEnemyAi(bool on);
    void FacePlayer();
};

}  // namespace game
