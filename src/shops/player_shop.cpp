/*
 * Performs the selected page's skill words over and over and shows the practice target's reaction
 * when the attack box touches it. Update waits out COMBO_BLOCK_TIME, then offers comboNodes[node]
 * to comboShop every frame until it is accepted; the next frame lights that step's panel and moves
 * on, and after the last word the wait begins again. isProcessCombo links the two objects: the
 * manager raises it and CheckNode lowers it. The trigger callbacks run outside this loop and read
 * comboShop.damageType, left there by the latest move.
 */
#include "shops/player_shop.h"

#include <utility>

#include "shops/enemy_ai_shop.h"
#include "shops/shop_manager_combo.h"

namespace game {

void PlayerShop::Start() {
    player = FindObject("PlayerShop");
    GameObject* model = player.get();
    if (model) playerParent = model->parent();
    animator = GetComponent<Animator>();
    hitCollider = GetComponent<BoxCollider>();

    // Everything up to Init must be filled in first, since Init hands these references to the
    // nodes it builds.
    comboShop.playerAnimator = model ? model->GetComponent<Animator>() : nullptr;
    if (GameObject* body = playerParent.get()) comboShop.parentAnimator = body->GetComponent<Animator>();
    comboShop.playerHitCollider = model ? model->GetComponent<BoxCollider>() : nullptr;
    comboShop.playerScript = this;
    comboShop.mono = Ref<Component>(this);
    comboShop.player = &gameObject();
    comboShop.playerParent = playerParent;
    comboShop.Init();

    comboNumber = 1;
    // The body's mark is a world position and the model's a local one; ReturnToMark has to restore
    // them in the same spaces.
    if (GameObject* body = playerParent.get()) bodyMark = body->transform().position();
    modelMark = transform().localPosition;
    yawMark = transform().localYaw();
    // An effect or sound that is already assigned is kept; the templates are only defaults.
    if (!hitEffect) hitEffect = Resources::LoadTemplate("Prefabs/hit-white-2");
    if (!hitSound)
        if (GameObject* punch = Resources::LoadTemplate("Prefabs/Sound/PunchSound"))
            hitSound = punch->GetComponent<AudioSource>();
}

void PlayerShop::Update() {
    if (isComboBlock) {
        comboBlockTime += Time::deltaTime();
        // Back on her mark as soon as the last move has come to rest, or at the latest as the
        // next repetition begins.
        if (!isComboStart && IsResting()) ReturnToMark();
        // isComboStart stays set for the whole repetition, so the time that goes on counting
        // meanwhile has no effect until UpdateCombo zeroes it.
        if (comboBlockTime >= COMBO_BLOCK_TIME && !isComboStart) {
            ReturnToMark();
            isComboStart = true;
        }
    }
    // The order matters. The window is updated before a word is offered, so one move cannot follow
    // another at once, and CheckNode advances first, so a performed word is not offered again.
    comboShop.CheckCommandInputTime();
    CheckNode();
    OnChangeComboNumber();
    UpdateCombo();
}

// At rest means that no transition is under way (current and next state agree) and the body's own
// animator is idle too. A body without an animator counts as idle; a missing model animator never
// does, leaving the return to the end of the wait.
bool PlayerShop::IsResting() const {
    Animator* model = animator.get();
    if (!model) return false;
    const std::string& next = model->NextStateName();
    if (next != model->CurrentStateName() || (next != "WAIT00" && next != "hold" && next != "run")) return false;
    GameObject* body = playerParent.get();
    Animator* carrier = body ? body->GetComponent<Animator>() : nullptr;
    return !carrier || (carrier->IsName("New State") && carrier->NextStateName() == "New State");
}

void PlayerShop::ReturnToMark() {
    if (GameObject* body = playerParent.get()) body->transform().SetPosition(bodyMark);
    Transform& me = transform();
    me.localPosition = modelMark;
    me.SetLocalYaw(yawMark);
    // Comes last because the world position depends on both the body and the model's local offset.
    if (auto* rb = GetComponent<Rigidbody>()) rb->SetPosition(me.position());
}

void PlayerShop::CheckNode() {
    if (!comboShop.isProcessCombo) return;
    if (ShopManagerCombo* shop = ShopManagerCombo::s_instance()) {
        const int count = static_cast<int>(comboNodes.size());
        // Dims the page's panels before lighting one, so just the latest step stands out. The
        // limit covers pages with more words than there are panels.
        for (int i = 0; i < count && i < ShopManagerCombo::PANELS; ++i)
            if (Image* image = ShopManagerCombo::PanelImage(shop->skillPanel[i].get())) image->color = shop->disableColor;
        if (node >= 0 && node < ShopManagerCombo::PANELS)
            if (Image* image = ShopManagerCombo::PanelImage(shop->skillPanel[node].get())) image->color = shop->enableColr;
    }
    comboShop.isProcessCombo = false;
    // Runs after the panel is lit, since node is still the index of the move just performed. The
    // step is counted even with no shop manager present.
    ++node;
}

void PlayerShop::OnChangeComboNumber() {
    oldComboNumber = nowComboNumber;
    nowComboNumber = comboNumber;
    if (oldComboNumber == nowComboNumber) return;
    // The page is set first: the lines below derive the node number, animator parameters and label
    // from its words and state. Listeners are told last, when all of these agree.
    ComboNumber(comboNumber);
    comboNodesNumber = comboNodeCalculate.ConvertToComboNode(comboNodes);
    SetPlayerState();
    SetComboKind();
    onShowSkill.Invoke();
}

void PlayerShop::UpdateCombo() {
    // On a four-word page this happens when node reaches 4, one frame after the fourth move began,
    // so the wait overlaps that move's animation. An empty page restarts the wait every frame and
    // performs nothing.
    if (node >= static_cast<int>(comboNodes.size())) {
        node = 0;
        isComboStart = false;
        isComboBlock = true;
        comboBlockTime = 0;
    } else if (!isComboBlock) {
        isComboBlock = true;
        comboBlockTime = 0;
    }
    // The word is repeated each frame until the manager takes it; CheckNode, not this call, moves
    // node on.
    if (isComboStart && node < static_cast<int>(comboNodes.size())) comboShop.ProcessCombo(comboNodes[node]);
}

void PlayerShop::SetPlayerState() {
    std::string word = "NORMAL";
    float runHorizontal = 0;
    // Both parameters are written for every state, so leaving a run or hold page also undoes its
    // values: a normal page sends 0 and 2.
    int shopHold = 2;
    if (comboShop.comboState == STATE::RUN) {
        word = "RUN";
        runHorizontal = 1;
    } else if (comboShop.comboState == STATE::HOLD) {
        word = "GRAB";
        shopHold = 1;
    }
    if (Animator* a = animator.get()) {
        a->SetFloat("runHorizontal", runHorizontal);
        a->SetInteger("shopHold", shopHold);
    }
    onShowComboState.Invoke(word);
}

void PlayerShop::SetComboKind() {
    switch (comboShop.comboState) {
        case STATE::NORMAL: comboKind = "normal"; break;
        case STATE::HOLD: comboKind = "hold"; break;
        case STATE::RUN: comboKind = "run"; break;
    }
}

// Replaces just the words and the tree. The derived number, the animator parameters and the label
// follow in OnChangeComboNumber.
void PlayerShop::SetPage(std::vector<std::string> skills, STATE state) {
    comboNodes = std::move(skills);
    comboShop.comboState = state;
}

// The ten pages: skill words and the tree they are performed in.
void PlayerShop::ComboNumber1() { SetPage({"punch", "punch", "punch", "punch"}, STATE::NORMAL); }
void PlayerShop::ComboNumber2() { SetPage({"kick", "kick", "kick", "kick"}, STATE::NORMAL); }
// Each prefix of a page must exist as a node in its tree, or the demonstration gets no further
// than the last word found.
void PlayerShop::ComboNumber3() { SetPage({"punch", "punch", "punch", "punch_smash", "kick"}, STATE::NORMAL); }
void PlayerShop::ComboNumber4() { SetPage({"punch", "punch", "punch", "kick_smash", "kick"}, STATE::NORMAL); }
void PlayerShop::ComboNumber5() { SetPage({"kick", "kick", "kick", "kick_waryugen"}, STATE::NORMAL); }
void PlayerShop::ComboNumber6() { SetPage({"waryugen", "punch"}, STATE::HOLD); }
void PlayerShop::ComboNumber7() { SetPage({"waryugen", "kick", "kick"}, STATE::HOLD); }
void PlayerShop::ComboNumber8() { SetPage({"punch", "kick"}, STATE::RUN); }
void PlayerShop::ComboNumber9() { SetPage({"kick", "kick"}, STATE::RUN); }
void PlayerShop::ComboNumber10() { SetPage({"punch", "punch", "punch", "punch_smash", "punch"}, STATE::NORMAL); }

// An unknown number leaves the current page in place.
void PlayerShop::ComboNumber(int number) {
    switch (number) {
        case 1: ComboNumber1(); break;
        case 2: ComboNumber2(); break;
        case 3: ComboNumber3(); break;
        case 4: ComboNumber4(); break;
        case 5: ComboNumber5(); break;
        case 6: ComboNumber6(); break;
        case 7: ComboNumber7(); break;
        case 8: ComboNumber8(); break;
        case 9: ComboNumber9(); break;
        case 10: ComboNumber10(); break;
        default: break;
    }
}

// Pulses switch the attack box on for single steps, so each pulse arrives as an enter and a
// box held on arrives as stays: both are a step in which it touches.
void PlayerShop::OnTriggerEnter(Collider& other, Collider& mine) {
    // Touches by her other colliders are not blows.
    if (&mine == hitCollider.get()) ProcessHit(other);
}

void PlayerShop::OnTriggerStay(Collider& other, Collider& mine) {
    if (&mine == hitCollider.get()) ProcessHit(other);
}

void PlayerShop::ProcessHit(Collider& other) {
    if (!hitCollider || !hitCollider->enabled) return;
    if (other.gameObject().tag != "Enemy" || other.gameObject().name != "HittedBox") return;
    Animator* target = other.GetComponentInParent<Animator>();
    // A target already knocked down is passed over entirely, without effect or sound.
    if (target && target->IsName("damage_3")) return;
    EnemyAiShop* ai = other.GetComponentInParent<EnemyAiShop>();
    // A target with no EnemyAiShop counts as not held. A held one skips the reaction but still
    // gets the effect.
    if (!ai || ai->enemyState != EnemyAiShop::HOLD) {
        const int type = comboShop.damageType;
        if (target) {
            // Starting at time 0 replays the flinch for every pulse of a move, even if the last
            // one has not finished. Types other than 1, 2 and 3 leave the target's animation
            // alone.
            if (type == 1 || type == 3) target->Play("damage_1", 0, 0.f);
            else if (type == 2) target->Play("damage_3", 0, 0.f);
        }
    }
    PlayHitEffect(other);
}

void PlayerShop::PlayHitEffect(Collider& other) {
    const float r = Random::Range(1.f, 5.f);
    GameObject* parent = other.gameObject().parent();
    const glm::vec3 p = parent ? parent->transform().position() : other.transform().position();
    if (GameObject* effect = hitEffect.get()) {
        // The random part varies the height from 1.1 to 1.5 above the target: r = 3 gives 1.3.
        GameObject* copy = Instantiate(*effect, {p.x, p.y + 1.f + r / 10.f, p.z - 2.f}, {0.f, 0.f, 0.f});
        if (copy) Destroy(copy, 1.f);
    }
    if (AudioSource* sound = hitSound.get()) {
        // The sound is played from a copy of its own, so quick blows can overlap; each copy is
        // removed after a second.
        GameObject* copy = Instantiate(sound->gameObject(), transform().position(), {0.f, 0.f, 0.f});
        if (copy) {
            if (auto* source = copy->GetComponent<AudioSource>()) source->Play();
            Destroy(copy, 1.f);
        }
    }
}

bool PlayerShop::Invoke(std::string_view operation) {
    if (operation == "OnChangeComboNumber") OnChangeComboNumber();
    else if (operation == "UpdateCombo") UpdateCombo();
    else if (operation == "CheckNode") CheckNode();
    else if (operation == "SetPlayerState") SetPlayerState();
    else if (operation == "SetComboKind") SetComboKind();
    else if (operation.starts_with("ComboNumber") && operation.size() > 11) {
        // The digits after the 11 letters are read one by one: "ComboNumber10" gives 1, then 1 *
        // 10 + 0 = 10. Another character or a number outside the pages returns false and changes
        // nothing.
        int number = 0;
        for (char c : operation.substr(11)) {
            if (c < '0' || c > '9') return false;
            number = number * 10 + (c - '0');
        }
        if (number < 1 || number > MAX_COMBO_NUMBER) return false;
        ComboNumber(number);
    } else return false;
    return true;
}

void PlayerShop::Inspect(Inspector& out) const {
    out.Field("MAX_COMBO_NUMBER", MAX_COMBO_NUMBER);
    out.Field("hitEffect", hitEffect ? hitEffect->name : std::string());
    out.Field("comboNumber", comboNumber);
    out.Field("oldComboNumber", oldComboNumber);
    out.Field("nowComboNumber", nowComboNumber);
    out.Field("node", node);
    out.Field("isComboStart", isComboStart);
    out.Field("isComboBlock", isComboBlock);
    out.Field("comboNodes", comboNodes);
    out.Field("comboNodesNumber", comboNodesNumber);
    out.Field("comboKind", comboKind);
    // The manager is a plain object, not a component, so its fields are reported along with hers.
    comboShop.Inspect(out);
}

}  // namespace game
