/*
 * Shortens the calls to `AudioManager` for one-off effects and for the looped music.
 */
#include "services/audio/sounds.h"

#include <fmt/core.h>

#include "engine/base/random.h"
#include "services/audio/audio_manager.h"

namespace OrvModel {

void PlayEffect(std::string_view name) {
    AudioManager::Inst()->PlayAudio(std::string(name), AudioManager::Type::UI, /*isLoop=*/false,
                                    /*isFade=*/false);
}

void PlayHenCall() {
    // The upper bound is exclusive: four calls give `Int(1, 5)`, and so the names noisy1 to
    // noisy4.
    PlayEffect(fmt::format("{}{}", SoundName::HenCall, engine::GetRandom().Int(1, SoundName::kHenCalls + 1)));
}

void PlayMusic() {
    // `isFade` starts the tune without waiting for a fade-out.
    AudioManager::Inst()->PlayAudio(std::string(SoundName::Music), AudioManager::Type::BGM, /*isLoop=*/true,
                                    /*isFade=*/true);
}

}  // namespace OrvModel
