/*
 * Drives conversations with friends, bystanders and bosses, and the game steps that follow them.
 * Each press of a talk key makes Update call the conversation methods, which compare object names
 * to find out whether they concern this Npc. The matching one goes through TalkToNpc, which shows
 * one line per call, counts them in talkNumber and runs a callback once the lines are used up.
 * Ordinary talks need the player inside the talk box, while boss talks are opened by the
 * StageManager's events and continued by key presses. A boss's callbacks start its fight after the
 * meeting and change the stage after the clearing.
 */
#include "stages/npc.h"

#include "enemies/enemy_ai.h"
#include "player/player.h"
#include "stages/stage_manager.h"
#include "stages/stage_table.h"
#include "stages/talk_table.h"

namespace game {

namespace {

constexpr const char* PORTRAIT = "Images/f024";
constexpr const char* FRIEND_MUSIC = "Sound/Action Dynamic Track #2 (looped) 1";
constexpr const char* BOSS_MUSIC = "Sound/Epic Battle #11";
// Upper bound for a slot. Stage1_Npc, BossMeet and BossClear test against it before they use a
// slot to look up names or lines.
constexpr int MADE_SLOTS = MADE_STAGE_COUNT;

const char* BossName(BOSS b) {
    static constexpr const char* names[] = {"STAGE1",  "STAGE2",  "STAGE3",  "STAGE4",  "STAGE5",
                                            "STAGE6",  "STAGE7",  "STAGE8",  "STAGE9",  "STAGE10",
                                            "STAGE11", "STAGE12", "STAGE13", "STAGE14", "STAGE15"};
    const int i = static_cast<int>(b);
    // A value outside the fifteen slots is reported as STAGE1, which keeps the array read within
    // bounds.
    return i >= 0 && i < 15 ? names[i] : "STAGE1";
}

// A boss talks with its own portrait: "TeacherMan_Boss" shows "Images/Portrait/Boss/TeacherMan".
std::string BossPortrait(int slot) {
    // The slot must already be checked by the caller. A name without "_Boss" is kept whole,
    // because rfind then gives npos and substr takes everything.
    std::string_view name = STAGE_BOSS_NAME[slot];
    return "Images/Portrait/Boss/" + std::string(name.substr(0, name.rfind("_Boss")));
}

}  // namespace

void Npc::Start() {
    controlEnemy = EnemyAiControl();
    if (GameObject* c = FindObject("Canvas")) canvas = c->GetComponent<RectTransform>();
    if (Player* p = FindObjectOfType<Player>()) player = &p->gameObject();
    // This is the parent's name, not the object's own. Friends and bystanders are recognised by
    // it, while "npc1" and the bosses are matched by the object's own name.
    npcName = gameObject().parent() ? gameObject().parent()->name : "";
    // Assignments: the last Npc to start (a boss spawned at its step) receives both events.
    if (StageManager* sm = StageManager::s_instance()) {
        Ref<Npc> self(this);
        sm->subEvent.onMeetBoss = [self](BOSS b) {
            if (Npc* n = self.get()) n->TalkBossMeet(b);
        };
        sm->subEvent.onClearBoss = [self](BOSS b) {
            if (Npc* n = self.get()) n->TalkBossClear(b);
        };
    }
}

// Talk box --------------------------------------------------------------------------------------

void Npc::OnTriggerStay(Collider& other, Collider& /*mine*/) {
    // Only the player's colliders count; a wall or an enemy brushing the box changes nothing.
    GameObject* parent = other.gameObject().parent();
    if (!parent || parent->tag != "Player") return;
    auto* animator = parent->GetComponent<Animator>();
    // Set anew on each contact, so it also turns false while she stands in the box but plays
    // another move. A punch thrown beside an Npc then does not open a talk, although Punch is a
    // talk key.
    isTalkArea = animator && (animator->IsName("WAIT00") || animator->IsName("walk"));
}

void Npc::OnTriggerExit(Collider& other, Collider& /*mine*/) {
    GameObject* parent = other.gameObject().parent();
    if (parent && parent->tag == "Player") isTalkArea = false;
}

// Keys ------------------------------------------------------------------------------------------

bool Npc::TalkKeyPressed() const {
    // These react to the press and not to holding, so one press moves a conversation on by one
    // line.
    return Input::GetKeyDown("j") || Input::GetButtonDown("Confirm") || Input::GetButtonDown("Punch");
}

void Npc::Update() {
    if (!TalkKeyPressed()) return;
    if (isTalkArea) {
        // All of these are called, and each returns or does nothing unless its name matches.
        Stage1_Npc1();
        Stage1_Npc2();
        Stage3_Npc3();
        Stage2_Npc2();
        Stage1_Npc();
    }
    // Boss talks do not depend on the talk box. For an ordinary Npc isBossTalked may stay false,
    // but BossMeet then leaves at its name check.
    if (!isBossTalked) BossMeet(static_cast<int>(stageNumber));
    if (isClearBoss) BossClear(static_cast<int>(stageNumber));
}

// Conversations ---------------------------------------------------------------------------------

void Npc::SetPlayerTalking(bool talking) {
    // The player is searched for again if the stored reference is empty, for example when she did
    // not exist yet at Start. Ending goes through EndTalk and does not just clear the flag.
    if (!player)
        if (Player* p = FindObjectOfType<Player>()) player = &p->gameObject();
    if (player)
        if (auto* p = player->GetComponent<Player>()) {
            if (talking) p->isTalking = true;
            else p->EndTalk();
        }
}

void Npc::CreateTalkPanel() {
    // TalkToNpc calls this for each line, so an open panel is kept and a new one is made only
    // after the last was closed.
    if (talkPanel) return;
    GameObject* panelTemplate = Resources::LoadTemplate("Prefabs/TalkPanel");
    if (!panelTemplate) return;
    GameObject* panel = Instantiate(*panelTemplate);
    talkPanel = panel;
    talkText = panel->GetComponentInChildren<Text>();
    if (Transform* image = panel->transform().Find("CharacterImage")) talkImage = image->gameObject().GetComponent<Image>();
    if (!canvas)
        if (GameObject* c = FindObject("Canvas")) canvas = c->GetComponent<RectTransform>();
    // The panel joins the canvas before the layout below, since anchors are fractions of the
    // parent's rectangle.
    if (canvas) panel->transform().SetParent(&canvas->transform(), true);
    if (auto* rect = panel->GetComponent<RectTransform>()) {
        // Along the bottom edge of the screen, lifted to y 230.
        rect->anchorMin = {0.f, 0.f};
        rect->anchorMax = {1.f, 0.f};
        rect->pivot = {0.5f, 0.f};
        rect->SetOffsetMin({0.f, 0.f});
        rect->SetOffsetMax({0.f, 0.f});
        rect->SetPosition({rect->position().x, 230.f});
    }
}

// Shows the next line, or closes the talk when none is left. With three lines, calls one to three
// show indexes 0 to 2 and raise talkNumber to 3; the fourth call closes the panel, so the last
// line stays until another press. An empty list ends on the first call. With nextStep the stage's
// step goes up by one at the end.
void Npc::TalkToNpc(const std::string& imagePath, const std::vector<std::string>& talkArray, bool nextStep,
                    const TalkEndEvent& endTalk) {
    SetPlayerTalking(true);
    CreateTalkPanel();
    // An empty path or a sprite that cannot be loaded leaves the panel's current picture in place.
    if (talkImage && !imagePath.empty())
        if (auto sprite = Resources::LoadSprite(imagePath)) talkImage->sprite = sprite;

    if (talkNumber < static_cast<int>(talkArray.size())) {
        if (talkText) talkText->text = talkArray[talkNumber];
        ++talkNumber;
        return;
    }
    // Player, counter and panel are all reset before endTalk runs, because the callback may open
    // another talk or remove this Npc's own objects, as FriendLeaves does.
    SetPlayerTalking(false);
    talkNumber = 0;
    if (nextStep)
        if (StageManager* sm = StageManager::s_instance()) ++sm->stepNumber;
    // The next conversation opens a panel of its own, even within this frame.
    if (talkPanel) Destroy(talkPanel.get());
    talkPanel.reset();
    talkText.reset();
    talkImage.reset();
    if (endTalk) endTalk();
}

// Swaps the clip on the "BGM" object's audio source and starts it. Without that object or source
// the call does nothing.
void Npc::PlayMusic(const char* path) {
    GameObject* bgm = FindObject("BGM");
    auto* source = bgm ? bgm->GetComponent<AudioSource>() : nullptr;
    if (!source) return;
    source->clip = Resources::LoadClip(path);
    source->Play();
}

// Shows the go sign and removes the friend as a group: the grandparent if there is one, otherwise
// the parent. This Npc sits below either and goes with it, so the talk cannot be repeated.
void Npc::FriendLeaves() {
    if (StageManager* sm = StageManager::s_instance()) sm->ShowGoSign();
    GameObject* parent = gameObject().parent();
    GameObject* grandparent = parent ? parent->parent() : nullptr;
    if (grandparent) Destroy(grandparent);
    else if (parent) Destroy(parent);
}

void Npc::Stage1_Npc() {
    Ref<Npc> self(this);
    if (npcName == "Friend1") {
        StageManager* sm = StageManager::s_instance();
        // Without a StageManager the first stage's talk is used. Slot 0 also changes the music at
        // the end, slots from 1 up to the bound use their own lines, and other slots have no
        // friend talk.
        const int slot = sm ? sm->stageNumber : 0;
        if (slot == 0) {
            TalkToNpc(PORTRAIT, Talk::STAGE1_NPC1, true, [self] {
                if (Npc* n = self.get()) {
                    n->FriendLeaves();
                    n->PlayMusic(FRIEND_MUSIC);
                }
            });
        } else if (slot >= 1 && slot < MADE_SLOTS) {
            TalkToNpc(PORTRAIT, Talk::NpcLines(slot), true, [self] {
                if (Npc* n = self.get()) n->FriendLeaves();
            });
        }
        return;
    }
    static const struct {
        const char* parent;
        const std::vector<std::string>* lines;
    } bystanders[] = {{"Npc1", &Talk::STAGE1_NPC2}, {"Npc2", &Talk::STAGE1_NPC3}, {"Npc3", &Talk::STAGE1_NPC4},
                      {"Npc4", &Talk::STAGE1_NPC5}};
    // Bystanders do not advance the step and have no callback. As talkNumber returns to 0, they
    // can be spoken to again from the first line.
    for (const auto& b : bystanders)
        if (npcName == b.parent) TalkToNpc(PORTRAIT, *b.lines, false, nullptr);
}

void Npc::Stage1_Npc1() {
    if (gameObject().name != "npc1") return;
    CreateTalkPanel();
    if (talkImage)
        if (auto sprite = Resources::LoadSprite(PORTRAIT)) talkImage->sprite = sprite;
    if (talkText) talkText->text = "안녕하심까";
    // Sets the step outright where other talks add one, so repeated presses leave it at 1.
    if (StageManager* sm = StageManager::s_instance()) sm->stepNumber = 1;
}

void Npc::Stage1_Npc2() {
    if (npcName == "NPC (1)") TalkToNpc(PORTRAIT, Talk::STAGE1_NPC1, true, nullptr);
}

void Npc::Stage3_Npc3() {
    if (npcName != "Woman (3)") return;
    Ref<Npc> self(this);
    // When the talk ends, the "ClassEnemy" group is switched on together with the EnemyAi on this
    // Npc's own parent, if it has one.
    TalkToNpc(PORTRAIT, Talk::STAGE1_NPC1, true, [self] {
        Npc* n = self.get();
        if (!n) return;
        n->controlEnemy.EnableEnemy("ClassEnemy");
        if (GameObject* parent = n->gameObject().parent())
            if (auto* ai = parent->GetComponent<EnemyAi>()) ai->enabled = true;
    });
}

void Npc::Stage2_Npc2() {
    if (gameObject().name != "npc2") return;
}

// Bosses ----------------------------------------------------------------------------------------

void Npc::TalkBossMeet(BOSS boss) {
    // Kept because Update passes this slot to BossMeet and BossClear when key presses bring up the
    // later lines.
    stageNumber = boss;
    BossMeet(static_cast<int>(boss));
}

void Npc::TalkBossClear(BOSS boss) { BossClear(static_cast<int>(boss)); }

// Looks below this object first and then upwards, so it works whether the EnemyAi sits under the
// Npc or above it.
void Npc::SwitchEnemyAi(bool on) {
    auto* ai = gameObject().GetComponentInChildren<EnemyAi>(true);
    if (!ai) ai = gameObject().GetComponentInParent<EnemyAi>();
    if (ai) ai->enabled = on;
}

void Npc::FacePlayer() {
    if (!player)
        if (Player* p = FindObjectOfType<Player>()) player = &p->gameObject();
    if (!player) return;
    // The boss's fighting (which turns it) is off while it talks: turn it to her here.
    Transform& me = transform();
    // With the player at x 2 and the boss at x 5 the yaw is 270; when she is at the same x or
    // further right it is 90.
    me.SetEulerAngles({0.f, player->transform().position().x < me.position().x ? 270.f : 90.f, 0.f});
}

// Called once by the meeting event and again for each key press until isBossTalked is set. The
// event reaches whichever Npc registered last, so the name check makes sure that only the slot's
// own boss speaks, such as "TeacherMan_Boss(Clone)" in the slot of "TeacherMan_Boss".
void Npc::BossMeet(int slot) {
    if (slot < 0 || slot >= MADE_SLOTS) return;
    if (gameObject().name != std::string(STAGE_BOSS_NAME[slot]) + "(Clone)") return;
    FacePlayer();
    Ref<Npc> self(this);
    TalkToNpc(BossPortrait(slot), Talk::BossMeet(slot), false, [self] {
        Npc* n = self.get();
        if (!n) return;
        // Keeps Update from starting the meeting again once BossClear has enabled this component.
        // Disabling it meanwhile keeps punches in the fight from counting as talk keys.
        n->isBossTalked = true;
        n->enabled = false;  // the fight begins
        n->SwitchEnemyAi(true);
        if (StageManager* sm = StageManager::s_instance()) sm->ChangeStep();
        n->PlayMusic(BOSS_MUSIC);
    });
}

// Runs for the clearing event and for each later key press. The flag and switches below are set
// again every time, which changes nothing after the first call.
void Npc::BossClear(int slot) {
    if (slot < 0 || slot >= MADE_SLOTS) return;
    if (gameObject().name != std::string(STAGE_BOSS_NAME[slot]) + "(Clone)") return;
    isClearBoss = true;
    // The meeting's callback disabled this component, and Update must run again for key presses to
    // bring up the remaining lines.
    enabled = true;
    SwitchEnemyAi(false);
    FacePlayer();
    Ref<Npc> self(this);
    TalkToNpc(BossPortrait(slot), Talk::BossClear(slot), false, [self] {
        Npc* n = self.get();
        if (!n) return;
        // Cleared before the stage changes, so a further press does not start the clearing talk
        // over.
        n->isClearBoss = false;
        if (StageManager* sm = StageManager::s_instance()) sm->ChangeStage();
    });
}

// These named entries pass the stage number minus one as the slot: stage 3 uses slot 2 and stage
// 11 uses slot 10.
void Npc::Stage1_BossMeet() { BossMeet(0); }
void Npc::Stage2_BossMeet() { BossMeet(1); }
void Npc::Stage3_BossMeet() { BossMeet(2); }
void Npc::Stage4_BossMeet() { BossMeet(3); }
void Npc::Stage5_BossMeet() { BossMeet(4); }
void Npc::Stage6_BossMeet() { BossMeet(5); }
void Npc::Stage7_BossMeet() { BossMeet(6); }
void Npc::Stage8_BossMeet() { BossMeet(7); }
void Npc::Stage9_BossMeet() { BossMeet(8); }
void Npc::Stage10_BossMeet() { BossMeet(9); }
void Npc::Stage11_BossMeet() { BossMeet(10); }
void Npc::Stage1_BossClear() { BossClear(0); }
void Npc::Stage2_BossClear() { BossClear(1); }
void Npc::Stage3_BossClear() { BossClear(2); }
void Npc::Stage4_BossClear() { BossClear(3); }
void Npc::Stage5_BossClear() { BossClear(4); }
void Npc::Stage6_BossClear() { BossClear(5); }
void Npc::Stage7_BossClear() { BossClear(6); }
void Npc::Stage8_BossClear() { BossClear(7); }
void Npc::Stage9_BossClear() { BossClear(8); }
void Npc::Stage10_BossClear() { BossClear(9); }
void Npc::Stage11_BossClear() { BossClear(10); }

void Npc::Inspect(Inspector& out) const {
    out.Field("npcName", npcName);
    out.Field("isTalkArea", isTalkArea);
    out.Field("talkNumber", talkNumber);
    out.Field("isTalking", isTalking);
    out.Field("isBossTalked", isBossTalked);
    out.Field("isClearBoss", isClearBoss);
    out.Enum("stageNumber", BossName(stageNumber));
    out.Field("talkPanel", talkPanel);
}

}  // namespace game
