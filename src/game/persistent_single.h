#pragma once
// The persistent single rule shared by SaveManager, MySceneManager, Manager and the advertising
// component: at creation the object survives scene loads, and a second copy (brought when "Main"
// loads again) removes its own object so the first one goes on serving.
#include "core/engine.h"

namespace game {

// Returns false when `self` is the surplus copy (its object is then marked for destruction).
template <class T>
bool KeepSingle(T& self) {
    DontDestroyOnLoad(&self.gameObject());
    if (FindObjectsOfType<T>(true).size() <= 1) return true;
    Destroy(&self.gameObject());
    return false;
}

}  // namespace game
