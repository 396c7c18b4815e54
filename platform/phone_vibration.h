#pragma once
// The phone's vibration motor, where there is one: in a phone's browser, navigator.vibrate.
// Elsewhere it does nothing (gamepads rumble through their own device).

namespace platform {

// Vibrates for `milliseconds` (a new call replaces a running one; 0 stops it).
void VibratePhone(int milliseconds);

}  // namespace platform
