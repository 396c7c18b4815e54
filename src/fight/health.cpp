#include "fight/health.h"

#include <algorithm>
#include <cmath>

#include "enemies/enemy_ai.h"
#include "enemies/enemy_stage_link.h"
#include "game/play_manager.h"
#include "game/save_manager.h"
#include "player/player.h"

namespace game {

namespace {

// Play-screen values with the defaults of a scene that has no play screen.
float PlayDefence() {
    PlayManager* pm = PlayManager::s_instance();
    return pm ? pm->defence : 1.f;
}
float PlayPower() {
    PlayManager* pm = PlayManager::s_instance();
    return pm ? pm->playerPower : 1.f;
}
int FullHearts() {
    PlayManager* pm = PlayManager::s_instance();
    return pm ? pm->fullHeartNum : 0;
}

}  // namespace

Health::Health(float maxHealth_, float defence_, RectTransform* healthBar, Animator* animator_, std::string animation,
               Component* mono_, DieEvent dieEvent)
    : onDie(std::move(dieEvent)),
      maxHealth(maxHealth_),
      defence(defence_),
      currentHealth(maxHealth_),
      animator(animator_),
      strAnimation(std::move(animation)),
      mono(mono_) {
    if (animator_) master = &animator_->gameObject();
    if (healthBar) {
        ratioHealth = maxHealth_ != 0 ? healthBar->width() / maxHealth_ : 0.f;
        progressBar = healthBar->GetComponent<ProgressBar>();
    }
    remainHealth = BarValue();
}

bool Health::IsPlayer() const { return master && master->tag == "Player"; }

// The bar is the truth; a record without one keeps the value itself, clamped the same way.
float Health::BarValue() const { return progressBar ? progressBar->Value() : fallbackBar_; }

void Health::SetBar(float value) {
    // Damage comes in tenths and twentieths of a bar; what float sums leave over is not health.
    if (std::fabs(value) < 1e-5f) value = 0.f;
    if (progressBar) progressBar->SetValue(value);
    else if (!std::isnan(value)) fallbackBar_ = std::clamp(value, 0.f, 1.f);
}

void Health::SetBarAnimated(bool on) {
    if (progressBar) progressBar->animateBar = on;
}

void Health::TakeDamage(float perDamage) {
    float value;
    if (IsPlayer()) {
        float divisor = defence * PlayDefence();
        ProcessHeart(perDamage / (divisor > 0 ? divisor : 1.f));
        value = remainHealth;
    } else {
        float divisor = defence > 0 ? defence : 1.f;
        SetBar(BarValue() - PlayPower() * perDamage / divisor);
        remainHealth = BarValue();
        value = remainHealth;
    }
    if (value > 0 || isDie) {
        EnemyHealthEvent();
        return;
    }
    if (CheckRemainHeart()) return;

    isDie = true;
    if (onDie) onDie();
    DisableCollider();
    if (EnemyAi* enemy = master ? master->GetComponent<EnemyAi>() : nullptr) {
        if (enemy->kind == EnemyAi::BOSS) {
            enemy->BossClear();
            StageBossCleared();
        } else if (Component* runner = mono.get()) {
            runner->StartRoutine(DelayDestroy(1.5f));
        }
    }
    GameOver();
}

void Health::ProcessHeart(float perDamage) {
    if (!IsPlayer()) return;
    float d = perDamage;
    float a = remainHealth;
    float b = a - d;
    if (b >= 0) {
        SetBar(BarValue() - d);
        remainHealth = BarValue();
        return;
    }
    while (b < 0) {
        remainHealth = b;  // negative: the damage chain finds the player dead
        SetBar(b);
        int hearts = FullHearts();
        if (hearts == 0) return;
        d -= a;
        ResetProgressBar();
        // Each pass must use a heart up; a play screen that did not would loop for ever.
        if (FullHearts() >= hearts) return;
        a = remainHealth;
        b = a - d;
    }
    // The fresh bar stays full: what is left of the damage (at most a bar) is lost.
}

bool Health::CheckRemainHeart() {
    if (!IsPlayer() || FullHearts() < 1) return false;
    ResetProgressBar();
    return true;
}

void Health::ResetProgressBar() {
    if (PlayManager* pm = PlayManager::s_instance()) pm->RemoveFullHeart();
    SetBarAnimated(false);
    SetBar(1);
    remainHealth = BarValue();
    SetBarAnimated(true);
}

void Health::RecoverHealth(float recovery) {
    float gap = 1 - remainHealth;
    PlayManager* pm = PlayManager::s_instance();
    if (recovery <= gap) {
        SetBar(BarValue() + recovery);
    } else if (!pm || pm->fullHeartNum == pm->heartNum) {
        SetBar(1);
    } else {
        // The full bar becomes a spare heart and the rest starts a new bar.
        pm->AddFullHeart();
        SetBarAnimated(false);
        SetBar(0);
        SetBarAnimated(true);
        SetBar(recovery - gap);
    }
    remainHealth = BarValue();
}

void Health::EnemyHealthEvent() {
    if (!onCheckHealth) return;
    float h = remainHealth;
    int band = 0;
    if (h >= 0.6f && h < 0.8f) band = 1;
    else if (h > 0.4f && h < 0.6f) band = 2;
    else if (h < 0.4f) band = 3;
    // Bands are announced strictly in order: a skipped band ends the announcements for good.
    if (band == 0 || band != healthStep + 1) return;
    healthStep = band;
    onCheckHealth();
}

void Health::DisableCollider() {
    if (!master) return;
    for (Collider* c : master->GetComponentsInChildren<Collider>(true)) c->enabled = false;
}

void Health::EnableCollider() {
    if (!master) return;
    for (Collider* c : master->GetComponentsInChildren<Collider>(true)) c->enabled = true;
    if (auto* box = master->GetComponent<BoxCollider>()) box->enabled = false;  // the attack box stays off
}

void Health::GameOver() {
    if (!IsPlayer()) return;
    if (Player* player = master->GetComponent<Player>())
        if (player->audioSource && player->dieVoice1) player->audioSource->PlayOneShot(player->dieVoice1, 0.1f);
    if (PlayManager* pm = PlayManager::s_instance())
        if (pm->gameoverPanel) pm->gameoverPanel->SetActive(true);
    if (animator) animator->SetBool("isDie", true);
}

Routine Health::DelayDestroy(float time) {
    co_await Seconds(time);
    DestrotyEnemy();
}

void Health::DestrotyEnemy() {
    GetGem(10);
    if (!master) return;
    GameObject* parent = master->parent();
    if (EnemyAi* enemy = master->GetComponent<EnemyAi>())
        if (RectTransform* panel = enemy->enemyInfoPanel.get()) Destroy(&panel->gameObject());
    Destroy(master.get());
    if (parent) Destroy(parent);
}

void Health::GetGem(int /*g*/) {
    SaveManager* save = SaveManager::s_instance();
    if (!save) return;
    save->SaveAddGem(10);
    if (GameObject* gemText = FindObject("GemText"))
        if (auto* text = gemText->GetComponent<Text>()) text->text = std::to_string(save->myGem);
}

void Health::FallDown() {
    if (animator) animator->Play(strAnimation, 0, 0.f);
}

void Health::Inspect(Inspector& out) const {
    out.Field("test", test);
    out.Field("maxHealth", maxHealth);
    out.Field("defence", defence);
    out.Field("currentHealth", currentHealth);
    out.Field("ratioHealth", ratioHealth);
    out.Field("animator", animator);
    out.Field("strAnimation", strAnimation);
    out.Field("mono", mono);
    out.Field("isDie", isDie);
    out.Field("remainHealth", remainHealth);
    out.Field("healthStep", healthStep);
    out.Field("master", master);
    out.Field("progressBar", progressBar);
}

}  // namespace game
