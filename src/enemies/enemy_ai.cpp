// EnemyAi: creation, the first frame's set-up, the frame and physics steps, and the trace.
#include "enemies/enemy_ai.h"

#include "combat/combo_manager.h"
#include "enemies/detect_box.h"
#include "enemies/enemy_kind.h"
#include "enemies/shot_box.h"
#include "player/player.h"
#include "player/player_parent.h"

namespace game {

namespace {

// These three helpers feed only the trace. Each tests one value and lets the rest fall to the
// other word, so a new enumerator needs a branch of its own here or it prints as the default.
const char* StateName(EnemyAi::STATE s) { return s == EnemyAi::HOLD ? "HOLD" : "NORMAL"; }
const char* DirectionName(EnemyAi::DIRECTION d) { return d == EnemyAi::LEFT ? "LEFT" : "RIGHT"; }
const char* KindName(EnemyAi::KIND k) { return k == EnemyAi::BOSS ? "BOSS" : "SMALL"; }

}  // namespace

// The combo manager exists from construction on, which is why Start and SelectCombo use it without
// a null check.
EnemyAi::EnemyAi() : combo(std::make_unique<EnemyComboManager>()) {}

// Only the editor-set part travels with a copy: the rest is built at the copy's first frame.
EnemyAi::EnemyAi(const EnemyAi& other)
    : Behaviour<EnemyAi>(other),
      enemyMoveNumber(other.enemyMoveNumber),
      enemyAttackTime(other.enemyAttackTime),
      enemyAttackShotTime(other.enemyAttackShotTime),
      combo(std::make_unique<EnemyComboManager>()) {
    kind = other.kind;
}

// Null once the body is gone or before Start has found it, so callers have to test the result.
Transform* EnemyAi::parentTransform() const {
    GameObject* body = parentObject.get();
    return body ? &body->transform() : nullptr;
}

Player* EnemyAi::PlayerComponent() const {
    GameObject* p = player.get();
    return p ? p->GetComponent<Player>() : nullptr;
}

Animator* EnemyAi::BodyAnimator() const {
    GameObject* body = parentObject.get();
    return body ? body->GetComponent<Animator>() : nullptr;
}

AudioSource* EnemyAi::Audio() const { return audioSource_.get(); }

// Stays silent when the source is missing or the clip did not load, so callers can pass a clip
// member without checking it.
void EnemyAi::PlayOnce(const Clip& clip, float volume) {
    if (AudioSource* source = Audio(); source && clip) source->PlayOneShot(clip, volume);
}

// False without an animator, which holds back the behaviours that ask for a state here until Start
// has found one.
bool EnemyAi::ModelIn(std::initializer_list<std::string_view> states) const {
    Animator* a = animator.get();
    if (!a) return false;
    for (auto s : states)
        if (a->IsName(s)) return true;
    return false;
}

bool EnemyAi::BodyIn(std::string_view state) const {
    Animator* a = BodyAnimator();
    return a && a->IsName(state);
}

// The body is asked for both its current and its coming state, the model only for its coming one.
// A launch requested in this step therefore counts at once, before the animator has switched.
bool EnemyAi::IsAirborne() const {
    if (isFloat) return true;
    if (Animator* body = BodyAnimator())
        for (std::string_view s : {"Float", "Throw"})
            if (body->IsName(s) || body->NextStateName() == s) return true;
    if (Animator* model = animator.get())
        for (std::string_view s : {"damage_3", "damage_4", "damage_41"})
            if (model->NextStateName() == s) return true;
    return false;
}

// Goes by the object's name, not by the kind field, so renaming a model can change its defence
// value in InitHealth.
bool EnemyAi::IsBossKind() const { return EnemyKind::IsBoss(gameObject().name); }

void EnemyAi::Start() {
    GameObject& model = gameObject();
    // Handlers capture this Ref rather than a raw pointer and test it at every call, because the
    // player's events and the range boxes keep them beyond this method.
    Ref<EnemyAi> self = this;

    mainCamera = FindObject("Main Camera");
    player = FindWithTag("Player");
    playerParent = player ? player->parent() : nullptr;

    if (Player* p = PlayerComponent())
        if (ComboManager* manager = p->combo.get()) {
            // The source is stored beside its token because the subscription lives in the player's
            // manager, not in this enemy, and the token means something only together with that
            // manager.
            throwSource_ = manager;
            throwToken_ = manager->onThrow.Add([self](float d, bool move) {
                if (EnemyAi* e = self.get()) e->OnThrow(d, move);
            });
        }

    animator = model.GetComponent<Animator>();
    hitCollider = model.GetComponent<BoxCollider>();
    parentObject = model.parent();
    GameObject* canvasObject = FindObject("Canvas");
    canvas = canvasObject ? canvasObject->GetComponent<RectTransform>() : nullptr;

    // The manager's player field is given this enemy's own model, not the heroine. All three lines
    // stay in this order so that Init finds both references set.
    combo->mono = this;
    combo->player = &model;
    combo->Init();

    if (Transform* t = model.transform().Find("DetectBox"))
        if (auto* box = t->gameObject().GetComponent<DetectBox>())
            box->attack = [self](Collider& other) {
                if (EnemyAi* e = self.get()) e->Attack(other);
            };
    // The box object is remembered even when it carries no ShotBox script, since Attack and
    // DetectBox switch the object itself off and on.
    if (Transform* t = model.transform().Find("ShotBox")) {
        if (auto* box = t->gameObject().GetComponent<ShotBox>())
            box->attack = [self](Collider& other) {
                if (EnemyAi* e = self.get()) e->AttackShot(other);
            };
        shotBox = &t->gameObject();
    }

    if (GameObject* pp = playerParent.get())
        if (auto* parentScript = pp->GetComponent<PlayerParent>()) {
            jumpEndSource_ = parentScript;
            jumpEndToken_ = parentScript->onJumpEnd.Add([self] {
                if (EnemyAi* e = self.get()) e->OnJumpEnd();
            });
        }

    // Taken once at the first frame; with no player in the scene the boundary keeps its default
    // values.
    if (Player* p = PlayerComponent()) boundary = p->boundary;
    audioSource_ = model.AddComponent<AudioSource>();

    // The order matters. GetResources supplies the panel template, InstantiateHealthBar turns it
    // into a copy and finds the bar, and InitHealth hands that bar to the new Health.
    // InitBossSpawnEnemy comes after InitHealth because the latter replaces the whole health
    // object, handler included. The portrait is looked up inside the copied panel, so it also has
    // to wait for the copy.
    GetResources();
    InstantiateHealthBar();
    InitHealth();
    InitBossSpawnEnemy();
    SelectEnemyPortrait();
    SetDifficulty();
    ForceCondition();
}

void EnemyAi::GetResources() {
    // Cleared first so that a failed load leaves null, on which InstantiateHealthBar gives up,
    // instead of a stale panel.
    enemyInfoPanel = nullptr;
    if (GameObject* panel = Resources::LoadTemplate("Prefabs/EnemyInfoPanel"))
        enemyInfoPanel = panel->GetComponent<RectTransform>();
    hitEffect = Resources::LoadTemplate("Prefabs/hit-red-3");
    hitSound = nullptr;
    if (GameObject* sound = Resources::LoadTemplate("Prefabs/Sound/PunchSound 2"))
        hitSound = sound->GetComponent<AudioSource>();
    gem = Resources::LoadTemplate("Prefabs/Item/Gem");

    // Pairs a pointer to a clip member with its resource path, so a single loop can fill all the
    // clips. A new clip needs its member in the header and one row in this table.
    struct Entry {
        Clip EnemyAi::*field;
        const char* path;
    };
    // Static because the rows name members and paths but no particular enemy; one table serves
    // every instance.
    static const Entry clips[] = {
        {&EnemyAi::attackSound1, "Sound/Effect/Attack1"},   {&EnemyAi::attackSound2, "Sound/Effect/Attack2"},
        {&EnemyAi::attackSound3, "Sound/Effect/Attack3"},   {&EnemyAi::attackSound4, "Sound/Effect/Attack4"},
        {&EnemyAi::hitSound1, "Sound/Effect/Hit1"},         {&EnemyAi::hitSound2, "Sound/Effect/Hit2"},
        {&EnemyAi::hitSound3, "Sound/Effect/Hit3"},         {&EnemyAi::hitSound4, "Sound/Effect/Hit4"},
        {&EnemyAi::hitSound5, "Sound/Effect/Hit5"},         {&EnemyAi::hitSound6, "Sound/Effect/Hit6"},
        {&EnemyAi::hitSound7, "Sound/Effect/Hit7"},         {&EnemyAi::hitSound8, "Sound/Effect/Hit8"},
        {&EnemyAi::hitSound9, "Sound/Effect/Hit9"},         {&EnemyAi::hitSound10, "Sound/Effect/Hit10"},
        {&EnemyAi::hitSound11, "Sound/Effect/Hit11"},       {&EnemyAi::hitSound12, "Sound/Effect/Hit12"},
        {&EnemyAi::attackKnife1, "Sound/Effect/AttackKnife1"}, {&EnemyAi::attackSf1, "Sound/Effect/AttackSf1"},
        {&EnemyAi::attackSword1, "Sound/Effect/AttackSword1"}, {&EnemyAi::attackSword2, "Sound/Effect/AttackSword2"},
        {&EnemyAi::attackSword3, "Sound/Effect/AttackSword3"}, {&EnemyAi::hitGun1, "Sound/Effect/HitGun1"},
        {&EnemyAi::hitKnife1, "Sound/Effect/HitKnife1"},     {&EnemyAi::hitSword1, "Sound/Effect/HitSword1"},
        {&EnemyAi::attackMagic1, "Sound/Effect/AttackMagic1"}, {&EnemyAi::iori1, "Sound/Effect/Iori1"},
        {&EnemyAi::attackBow1, "Sound/Effect/AttackBow1"},   {&EnemyAi::attackGun1, "Sound/Effect/AttackGun1"},
        {&EnemyAi::throwSound1, "Sound/Effect/Throw1"},      {&EnemyAi::attackVoice1, "Sound/Voice/Attack1"},
        {&EnemyAi::attackVoice2, "Sound/Voice/Attack2"},     {&EnemyAi::attackVoice3, "Sound/Voice/Attack3"},
        {&EnemyAi::dieVoice1, "Sound/Voice/Die1"},           {&EnemyAi::hitVoice1, "Sound/Voice/Hit1"},
        {&EnemyAi::hitVoice2, "Sound/Voice/Hit2"},
    };
    // Each row writes into this enemy's own member, e.g. the first one loads
    // "Sound/Effect/Attack1" into attackSound1.
    for (const Entry& e : clips) this->*e.field = Resources::LoadClip(e.path);
}

// Until here enemyInfoPanel refers to the shared template; afterwards it refers to this enemy's
// copy, so later changes such as the portrait touch one enemy only. Without a template nothing is
// made, and without a canvas the copy gets no parent.
void EnemyAi::InstantiateHealthBar() {
    RectTransform* panelTemplate = enemyInfoPanel.get();
    if (!panelTemplate) return;
    GameObject* parent = canvas ? &canvas->gameObject() : nullptr;
    GameObject* copy = Instantiate(panelTemplate->gameObject(), parent, false);
    enemyInfoPanel = copy ? copy->GetComponent<RectTransform>() : nullptr;
    // Reset before the search, so a panel lacking that child path leaves the bar null.
    progressHealthBar = nullptr;
    if (copy)
        if (Transform* bar = copy->transform().Find("EnemyHealthPanel/HorizontalBox"))
            progressHealthBar = bar->gameObject().GetComponent<RectTransform>();
}

// Builds a fresh Health with 100 as its first value and a defence of 10 for a boss name, 1 for the
// others. Assigning it discards the previous object along with its onCheckHealth handler, so
// InitBossSpawnEnemy has to follow each call. The bar and the animator are passed as they are now
// and must already be set.
void EnemyAi::InitHealth() {
    Ref<EnemyAi> self = this;
    float defence = IsBossKind() ? 10.f : 1.f;
    health = Health(100, defence, progressHealthBar.get(), animator.get(), "damage_3", this, [self] {
        if (EnemyAi* e = self.get()) e->EnemyDieEvent();
    });
}

// Attached to every enemy, boss or not; no test of the kind is made at this point.
void EnemyAi::InitBossSpawnEnemy() {
    Ref<EnemyAi> self = this;
    health.onCheckHealth = [self] {
        if (EnemyAi* e = self.get()) e->BossSpawnEnemy();
    };
}

// Each missing piece (no path for this name, no panel, no Image, no sprite) ends the method
// quietly and leaves the picture the panel was made with.
void EnemyAi::SelectEnemyPortrait() {
    const char* path = EnemyKind::Portrait(gameObject().name);
    if (!path || !enemyInfoPanel) return;
    Transform* t = enemyInfoPanel->transform().Find("EnemyPortraitPanel/Portrait");
    Image* image = t ? t->gameObject().GetComponent<Image>() : nullptr;
    if (!image) return;
    if (auto sprite = Resources::LoadSprite(path)) image->sprite = sprite;
}

// Runs in Start, after the copy constructor, so 3 seconds replaces the interval a template passed
// on.
void EnemyAi::SetDifficulty() { enemyAttackShotTime = 3.f; }

void EnemyAi::Init() {
    InitHealth();
    InitBossSpawnEnemy();
}

void EnemyAi::Init2() { InstantiateHealthBar(); }

// CheckDirection goes first because it sets the walk blend toward the player, which MoveApproach
// then zeroes for a standing enemy and sends to the animator. The shot timer falls here in frame
// time, whereas attackTimer falls inside Attack in physics time.
void EnemyAi::Update() {
    CheckDirection();
    MoveApproach();
    OnHitted();
    OnFloat();
    ForceSolveHold();
    if (attackShotTimer > 0) attackShotTimer -= Time::deltaTime();
}

// Counts physics time up to about 1 second and then rests, so the value can't grow without limit;
// at a 0.02 s step that takes some 50 steps.
void EnemyAi::FixedUpdate() {
    if (hitTime < 1) hitTime += Time::fixedDeltaTime();
}

// Does the same countdown as the last line of Update, so calling it there as well would make the
// shot timer run twice as fast.
void EnemyAi::AttackShotTimer() {
    if (attackShotTimer > 0) attackShotTimer -= Time::deltaTime();
}

// The upper bound is exclusive: Probability(1, 4) draws 0 to 3 and succeeds on 0 alone, one time
// in four. A numerator of 0 never succeeds, and one equal to the denominator always does.
bool EnemyAi::Probability(int numerator, int denominator) { return Random::Range(0, denominator) < numerator; }

// Runs an operation by its name. True says only that the name was known: Shot and Wait have empty
// bodies and still return true.
bool EnemyAi::Invoke(std::string_view operation) {
    if (operation == "Shot") Shot();
    else if (operation == "Wait") Wait();
    else if (operation == "ForceSolveHold") ForceSolveHold();
    else if (operation == "OnJumpEnd") OnJumpEnd();
    else if (operation == "BossClear") BossClear();
    else return false;
    return true;
}

// Writes the trace record. The names are plain strings, so renaming a member does not change the
// output unless its string is changed too.
void EnemyAi::Inspect(Inspector& out) const {
    out.Field("progressHealthBar", progressHealthBar);
    out.Field("enemyInfoPanel", enemyInfoPanel);
    out.Field("canvas", canvas);
    out.Field("mainCamera", mainCamera);
    out.Field("player", player);
    out.Field("playerParent", playerParent);
    out.Field("animator", animator);
    out.Field("hitCollider", hitCollider);
    out.Field("moveTimer", moveTimer);
    out.Field("attackTimer", attackTimer);
    out.Field("attackShotTimer", attackShotTimer);
    out.Field("isUpDown", isUpDown);
    out.Field("isMove", isMove);
    out.Field("isLeft", isLeft);
    out.Field("isDown", isDown);
    // Both bytes are widened to int so that they are written as numbers and not as characters.
    out.Field("comboStep", static_cast<int>(comboStep));
    out.Field("randomCombo", static_cast<int>(randomCombo));
    out.Field("horizontal", horizontal);
    out.Field("vertical", vertical);
    out.Enum("enemyState", StateName(enemyState));
    out.Field("isFloat", isFloat);
    out.Field("isJumpHitted", isJumpHitted);
    out.Enum("kind", KindName(kind));
    out.Field("playerFloatHitted", playerFloatHitted);
    out.Enum("faceDirection", DirectionName(faceDirection));
    out.Field("damage1", damage1);
    out.Field("shotBox", shotBox);
    out.Field("nowColliderEnabled", nowColliderEnabled);
    out.Field("oldColliderEnabled", oldColliderEnabled);
    out.Field("hitTime", hitTime);
    out.Field("enemyMoveNumber", enemyMoveNumber);
    out.Field("enemyAttackTime", enemyAttackTime);
    out.Field("enemyAttackShotTime", enemyAttackShotTime);
    // Health and the combo manager write into inspectors of their own, and the braces added here
    // turn each result into a nested object.
    Inspector record;
    health.Inspect(record);
    out.Raw("health", "{" + record.Json() + "}");
    if (combo) {
        Inspector manager;
        combo->Inspect(manager);
        out.Raw("combo", "{" + manager.Json() + "}");
    }
}

}  // namespace game
