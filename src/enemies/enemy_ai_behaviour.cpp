// EnemyAi: turning, the wandering stretches, the melee decision and the shots.
#include <glm/vec3.hpp>

#include "enemies/enemy_ai.h"
#include "enemies/enemy_kind.h"

namespace game {

// Turns only in these four states, so an enemy in the middle of a strike keeps the facing it
// started with. A player at the same x counts as being on the right.
void EnemyAi::CheckDirection() {
    if (!ModelIn({"WAIT00", "walk", "hold", "damage_1"}) || !player) return;
    Transform& me = transform();
    glm::vec3 target = player->transform().position();
    glm::vec3 here = me.position();
    // With the player at x 2 and the enemy at x 5 this gives horizontal -1, a yaw of 270 and LEFT,
    // the value SetParentDirection later passes to the body as -1.
    if (target.x < here.x) {
        horizontal = -1;
        me.SetEulerAngles({0.f, 270.f, 0.f});
        animator->SetBool("isRight", true);
        faceDirection = LEFT;
    } else {
        horizontal = 1;
        me.SetEulerAngles({0.f, 90.f, 0.f});
        animator->SetBool("isRight", false);
        faceDirection = RIGHT;
    }
    vertical = target.z < here.z ? -1.f : 1.f;
}

// The x limits are relative to the camera: with the camera at 10 and xMin at -4, an enemy at 5 is
// outside the left edge of 6. Dropping the depth stretch makes it walk along x, the axis that can
// bring it back.
void EnemyAi::CheckOutOfBoundary() {
    float cameraX = mainCamera ? mainCamera->transform().position().x : 0.f;
    float x = transform().position().x;
    if (x < cameraX + boundary.xMin || x > cameraX + boundary.xMax) isUpDown = false;
}

void EnemyAi::MoveApproach() {
    if (!ModelIn({"WAIT00", "walk"})) return;
    Transform& me = transform();
    glm::vec3 here = me.position();
    glm::vec3 target = player ? player->transform().position() : here;
    float cameraX = mainCamera ? mainCamera->transform().position().x : 0.f;

    // A stretch keeps its axis and heading until its timer runs out; the player's position is
    // looked at only when a new one is drawn.
    if (moveTimer > 0) {
        moveTimer -= Time::deltaTime();
    } else {
        // With the default of 100 an enemy stands still for one stretch in a hundred; a smaller
        // number makes it pause more often.
        isMove = Random::Range(0, enemyMoveNumber) != 0;
        moveTimer = Random::Range(1.f, 4.f);
        isUpDown = Random::Range(0, 2) == 1;
        CheckOutOfBoundary();
        isLeft = target.x < here.x;
        isDown = target.z < here.z;
    }

    // Walks 1 unit per second along a single axis. The limit is tested after the step, so the
    // enemy may pass it by one step before the flag flips and the next frame leads it back.
    if (isMove) {
        float step = Time::deltaTime();
        if (isUpDown) {
            if (isDown) {
                here.z -= step;
                if (here.z < boundary.zMin) isDown = false;
            } else {
                here.z += step;
                if (here.z > boundary.zMax) isDown = true;
            }
        } else {
            if (isLeft) {
                here.x -= step;
                if (here.x < cameraX + boundary.xMin) isLeft = false;
            } else {
                here.x += step;
                if (here.x > cameraX + boundary.xMax) isLeft = true;
            }
        }
        me.SetPosition(here);
    } else {
        // Overrides the blend CheckDirection set earlier in this frame; otherwise a standing enemy
        // would play its walk.
        horizontal = 0;
        vertical = 0;
    }
    PlayWalkAnimation();
}

void EnemyAi::PlayWalkAnimation() {
    if (!animator) return;
    animator->SetFloat("vertical", vertical);
    animator->SetFloat("horizontal", horizontal);
}

void EnemyAi::MoveExcessive() {
    Transform& me = transform();
    glm::vec3 here = me.position();
    if (moveTimer > 0) {
        moveTimer -= Time::deltaTime();
    } else {
        glm::vec3 target = player ? player->transform().position() : here;
        isMove = Random::Range(0, 3) != 0;
        moveTimer = Random::Range(0.f, 3.f);
        isUpDown = Random::Range(0, 2) == 1;
        isLeft = target.x < here.x;
        isDown = target.z < here.z;
    }
    if (!isMove) return;
    // A hundred times the pace of MoveApproach, with no boundary test.
    float step = 100.f * Time::deltaTime();
    if (isUpDown) here.z += isDown ? -step : step;
    else here.x += isLeft ? -step : step;
    me.SetPosition(here);
}

// Called for every physics step of a contact, so the timer falls only while something tagged as
// her hurt box is inside. With 0.4 s and a 0.02 s step, about 20 contact steps pass between two
// decisions.
void EnemyAi::Attack(Collider& other) {
    if (enemyState == HOLD || other.gameObject().tag != "PlayerHittedBox") return;
    // A launched enemy neither turns back at her nor kicks on its way up.
    if (IsAirborne()) return;
    // Done before the timer test, so the long-range box is off during the wait too, until
    // DetectBox sees a collider leave.
    if (shotBox) shotBox->SetActive(false);
    if (attackTimer > 0) {
        attackTimer -= Time::fixedDeltaTime();
        return;
    }
    // The body gets its direction before the combo starts, so the strike begins with the current
    // facing.
    SetParentDirection();
    isMove = false;
    attackTimer = enemyAttackTime;
    SelectCombo();
}

void EnemyAi::SetParentDirection() {
    // While knocked down or getting up, the body keeps the direction it had.
    if (ModelIn({"damage_3", "damage_4", "damage_41", "Headspring"})) return;
    if (Animator* body = BodyAnimator()) body->SetFloat("Direction", static_cast<float>(faceDirection));
}

void EnemyAi::SelectCombo() {
    // Range(1, 3) yields 1 or 2. While the manager's isHit is set no new draw is made, so the
    // previous choice of punch or kick is repeated.
    if (!combo->isHit) randomCombo = static_cast<unsigned char>(Random::Range(1, 3));
    combo->ProcessCombo(randomCombo == 2 ? EnemyComboManager::KICK : EnemyComboManager::PUNCH);
}

void EnemyAi::AttackShot(Collider& other) {
    if (enemyState == HOLD || !ModelIn({"WAIT00", "walk"}) || IsAirborne()) return;
    if (other.gameObject().tag == "PlayerHittedBox" && attackShotTimer <= 0) {
        isMove = false;
        // Restarted before the kind is looked up, so an enemy without a shot also waits the full
        // interval before asking again.
        attackShotTimer = enemyAttackShotTime;
        SelectShotAnimation();
    }
}

void EnemyAi::SelectShotAnimation() {
    const KindShot* shot = EnemyKind::Shot(gameObject().name);
    if (!shot) return;
    if (animator) animator->Play(shot->state);
    StartRoutine(ShotBulletTime(Resources::LoadTemplate(shot->bullet), shot->delay, SHOT_HEIGHT, shot->speed));
    if (shot->sound) PlayOnce(Resources::LoadClip(shot->sound->path), shot->sound->volume);
}

// The arguments are taken by value because the routine goes on after SelectShotAnimation has
// returned.
Routine EnemyAi::ShotBulletTime(Ref<GameObject> bullet, float time, float height, float speed) {
    co_await Seconds(time);
    // Resolved after the wait, since the template may be missing by then. The position and angles
    // are also read now, so the bullet leaves from where the enemy stands at that moment.
    GameObject* original = bullet.get();
    if (!original) co_return;
    const Transform& me = transform();
    glm::vec3 at = me.position() + glm::vec3(0.f, height, 0.f);
    GameObject* copy = Instantiate(*original, at, me.eulerAngles());
    if (!copy) co_return;
    // A speed of 1.5 gives 9 units per second, so the bullet covers about 27 units in its 3
    // seconds unless something changes its flight.
    if (auto* body = copy->GetComponent<Rigidbody>()) body->velocity = copy->transform().forward() * 6.f * speed;
    Destroy(copy, 3.f);
}

}  // namespace game
