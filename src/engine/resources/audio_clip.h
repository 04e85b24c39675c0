#pragma once

#include "engine/resources/asset_handle.h"

namespace reef {

/// A sound outside any bank.
struct AudioClip {
    /// Null unless the name is that of an Ogg file.
    static std::shared_ptr<const AudioClip> Find(std::string_view name) {
        const auto file = TextAsset::Find(name);
        return file && file->bytes.starts_with("OggS") ? std::make_shared<AudioClip>(file->bytes) : nullptr;
    }

    std::string vorbis;
};

}  // namespace reef
