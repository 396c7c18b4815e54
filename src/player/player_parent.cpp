#include "player/player_parent.h"

#include "player/player.h"

namespace game {

void PlayerParent::Start() {
    if (transform().childCount() > 0) {
        GameObject& model = transform().GetChild(0)->gameObject();
        player = &model;
        playerAnimator = model.GetComponent<Animator>();
    }
    parentAnimator = GetComponent<Animator>();
    rigidbody = GetComponent<Rigidbody>();
    mainCamera = FindObject("Main Camera");
}

void PlayerParent::EndRightJump() {
    if (!player) Start();  // the model may have been attached after our first frame
    Player* p = player ? player->GetComponent<Player>() : nullptr;
    if (p && p->faceDirection == Player::RIGHT) EndJump();
}

void PlayerParent::EndLeftJump() {
    if (!player) Start();
    Player* p = player ? player->GetComponent<Player>() : nullptr;
    if (p && p->faceDirection == Player::LEFT) EndJump();
}

void PlayerParent::Update() {
    Player* p = player ? player->GetComponent<Player>() : nullptr;
    if (!p || p->jumpAttack == Player::NONE || !parentAnimator) return;
    for (std::string_view jump : {"JumpStand", "JumpWalk", "JumpRun"})
        if (parentAnimator->IsName(jump)) return;
    // Otherwise the jump attack would outlive the jump, and every later blow of hers would be
    // taken for that jump's one strike per enemy.
    EndJump();
}

void PlayerParent::EndJump() {
    Player* p = player->GetComponent<Player>();
    if (playerAnimator && (playerAnimator->IsName("JumpKick") || playerAnimator->IsName("tavi_jump_kick")))
        playerAnimator->Play("WAIT00");
    p->jumpAttack = Player::NONE;
    // The model's first collider is the attack box a jump attack switched on.
    if (auto* first = player->GetComponent<Collider>()) first->enabled = false;
    if (!onJumpEnd.Empty()) onJumpEnd.Invoke();
}

bool PlayerParent::Invoke(std::string_view operation) {
    if (operation == "EndRightJump") EndRightJump();
    else if (operation == "EndLeftJump") EndLeftJump();
    else return false;
    return true;
}

void PlayerParent::Inspect(Inspector& out) const {
    out.Field("player", player);
    out.Field("playerAnimator", playerAnimator);
    out.Field("parentAnimator", parentAnimator);
    out.Field("rigidbody", rigidbody);
    out.Field("mainCamera", mainCamera);
}

}  // namespace game
