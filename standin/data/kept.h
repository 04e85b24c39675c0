#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "standin/data/player.h"

namespace reef::standin {

/// A member of a record and its name in the note that keeps the record: a number, a flag, a text or a list of one of
/// these.
template <class R, class M>
struct KeptField {
    std::string_view name;
    M R::*member;
};

template <class M>
constexpr bool kIsKeptList = false;
template <class E>
constexpr bool kIsKeptList<std::vector<E>> = true;

template <class R, class M>
constexpr KeptField<R, M> Field(std::string_view name, M R::*member) {
    return {name, member};
}

/// Where and how a record lies in a player's notes: one object under `key`, a member for each field. The record names
/// its note and fields once, for reading and writing alike:
///
///     struct Wheel {
///         int step = 0;
///         int64_t base = 0;
///
///         static constexpr auto Note() {
///             return NoteOf{"lucky_wheel", std::tuple{Field("step", &Wheel::step), Field("base", &Wheel::base)}};
///         }
///         static Wheel Of(const Player& player) { return Note().Read(player); }
///         void Keep(Player& player) const { Note().Write(player, *this); }
///     };
template <class R, class... M>
struct NoteOf {
    std::string_view key;
    std::tuple<KeptField<R, M>...> fields;

    /// A note that is missing or no object, and a member that is missing or null, read as the record's default.
    R Read(const Player& player) const {
        R record{};
        const Json note = player.notes.Get(key);
        if (!note.IsObject()) return record;
        std::apply([&](const auto&... field) { (ReadField(note, field, record), ...); }, fields);
        return record;
    }

    void Write(Player& player, const R& record) const {
        Json note = Json::Object();
        std::apply([&](const auto&... field) { (note.Set(field.name, ToJson(record.*field.member)), ...); }, fields);
        player.notes.Set(key, std::move(note));
    }

private:
    template <class F>
    static Json ToJson(const F& value) {
        if constexpr (kIsKeptList<F>)
            return Json::ArrayOf(value);
        else
            return Json(value);
    }

    template <class F>
    static void ReadField(const Json& note, const KeptField<R, F>& field, R& record) {
        const Json value = note.Get(field.name);
        if (value.IsNull()) return;
        if constexpr (kIsKeptList<F>)
            record.*field.member = value.AsList<typename F::value_type>();
        else
            record.*field.member = value.As<F>();
    }
};

template <class R, class... M>
NoteOf(std::string_view, std::tuple<KeptField<R, M>...>) -> NoteOf<R, M...>;

}  // namespace reef::standin
