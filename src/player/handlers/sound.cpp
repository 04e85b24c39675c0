// Starts the sound together with the handlers.

#include "core/audio/audio.h"
#include "core/events/event_center.h"
#include "core/events/ui_events.h"
#include "engine/io/prefs.h"
#include "net/handler.h"

namespace reef::Handler {
namespace {

// A player with no saved volume gets 1 for both music and effects.
void InitVolume() {
    Audio::SetMusicVolume(Prefs::GetFloat("music_volume", 1));
    Audio::SetEffectVolume(Prefs::GetFloat("effect_volume", 1));
}

void OnStopAllEffect() { Audio::StopEffect(); }

}  // namespace

REEF_HANDLERS(InitAudrix) {
    // Audio is set up before InitVolume hands it the saved volumes, so keep this order.
    Audio::InitAudio();
    InitVolume();
    EventCenter::Listen(Events::AUDRIX_STOP_ALLEFFECT, &OnStopAllEffect);
}

}  // namespace reef::Handler
