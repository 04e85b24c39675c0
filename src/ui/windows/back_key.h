#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// The stack of what the back key (Escape) closes. An entry whose owner is gone leaves the stack by itself.
///
///     BackKey::RegisterBackKey({this, &Setting::OnBtnClose});
class BackKey final : public Component {
public:
    using Callback = reef::Callback<void()>;

    static void Describe(Members<BackKey>& m);

    /// Made on first use, and kept across scenes.
    static Ref<BackKey> inst();

    /// Pushes the callback, unless an equal one is in the stack.
    static void RegisterBackKey(Callback callback);
    /// Takes the equal callback out, wherever it is.
    static void DelBackKey(const Callback& callback);

private:
    void Update() override;

    std::vector<Callback> callbacks;
};

}  // namespace reef
