#include "engine/io/prefs.h"

#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace reef::Prefs {
namespace {

constexpr int64_t kSaveIntervalMs = 1000;
constexpr char kDamagedSuffix[] = ".damaged";

/// The file is one JSON object, and a value's JSON kind is its type.
struct Store {
    std::string path;
    Json values = Json::Object();
    bool changed = false;
    int64_t nextSaveMs = 0;
};

// Never destroyed: objects that die with the program may still record something.
Store& TheStore() {
    static Store& store = *new Store;
    return store;
}

template <class T>
T Get(std::string_view key, Json::Kind kind, T fallback) {
    const Json value = TheStore().values.Get(key);
    try {
        return value.GetKind() == kind ? value.As<T>() : fallback;
    } catch (const Error&) {
        return fallback;  // out of range in a file that was edited by hand
    }
}

void Set(std::string_view key, Json value) {
    Store& store = TheStore();
    if (const Json old = store.values.Get(key); old.GetKind() == value.GetKind() && old == value) return;
    store.values.Set(key, std::move(value));
    store.changed = true;
}

}  // namespace

void Open(const std::string& path) {
    TheStore() = {.path = path};
    const auto text = Files::TryRead(path);
    if (!text) return;
    if (const auto values = Json::TryParse(*text); values && values->IsObject()) {
        TheStore().values = *values;
        return;
    }
    // The file holds the device's id, which its guest account hangs on, so a copy is kept for whoever can mend it.
    const std::string aside = path + kDamagedSuffix;
    if (Guard("preferences", [&] { Files::Write(aside, *text, Files::Access::OwnerOnly); })) {
        Log::Warning("{} is damaged; kept it as {} and using the default preferences", path, aside);
    } else {
        Log::Warning("{} is damaged; using the default preferences", path);
    }
}

int GetInt(std::string_view key, int fallback) { return Get(key, Json::Kind::Integer, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, Json::Kind::Real, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) {
    return Get(key, Json::Kind::String, std::string(fallback));
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool HasKey(std::string_view key) { return TheStore().values.Has(key); }
void DeleteKey(std::string_view key) { TheStore().changed |= TheStore().values.Remove(key); }

void Save() {
    Store& store = TheStore();
    if (!store.changed || store.path.empty()) return;
    store.nextSaveMs = Clock::SteadyMs() + kSaveIntervalMs;
    // Cleared after a failure too: a full disk is reported once a change, not once a second.
    store.changed = false;
    Guard("preferences", [&] { Files::Write(store.path, store.values.DumpIndented(), Files::Access::OwnerOnly); });
}

void Pump() {
    if (Clock::SteadyMs() >= TheStore().nextSaveMs) Save();
}

}  // namespace reef::Prefs
