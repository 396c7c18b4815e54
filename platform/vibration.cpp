#include "platform/vibration.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>

// The Vibration API where the browser has one (phones); silently nothing elsewhere.
EM_JS(void, comboheart_vibrate, (int ms), {
    if (typeof navigator !== "undefined" && navigator.vibrate) navigator.vibrate(ms);
});
#endif

namespace platform {

void Vibrate(int milliseconds) {
#if defined(__EMSCRIPTEN__)
    if (milliseconds > 0) comboheart_vibrate(milliseconds);
#else
    (void)milliseconds;
#endif
}

}  // namespace platform
