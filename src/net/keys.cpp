/*
 * Keeps a record's reading rules as a list of steps and replays them on JSON: a key step holds a
 * path, a byte offset into the record and a function that converts the value. The order of the
 * calls that build the list matters, because In, InOptional, OnlyIf and Always govern the steps
 * after them. Fill runs the list; FillFromMessage first goes down to the root. The same calls
 * gather the fields that ExposeTo adds to a script class.
 */
#include "net/keys.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/text/strings.h"

namespace reef {
namespace {

using Keyway = std::span<const std::string>;

std::optional<Json> Child(const Json& parent, const std::string& key) {
    if (parent.ReadsAsObject()) return parent.Find(key);
    // In an array a key of digits is an index: "list.0" is the first element, and an index past
    // the end counts as absent, not as an error.
    if (!parent.IsArray() || !Strings::IsDigits(key)) Fail("\"{}\" is read from something that is no object", key);
    const size_t index = Strings::ParseInt(key);
    return index < parent.Size() ? std::optional(parent.At(index)) : std::nullopt;
}

/// Nothing when a key on the way is absent or null.
std::optional<Json> Follow(const Json& from, Keyway path) {
    if (path.empty()) return from;
    std::optional<Json> child = Child(from, path.front());
    if (!child || path.size() == 1) return child;
    // Only a null before the last key counts as absent. For {"a": null}, "a" gives the null and
    // "a.b" gives nothing.
    return child->IsNull() ? std::nullopt : Follow(*child, path.subspan(1));
}

Json Require(const Json& from, Keyway path) {
    std::optional<Json> value = Follow(from, path);
    if (!value) Fail("missing");
    return std::move(*value);
}

Json RequireContainer(const Json& from, Keyway path) {
    Json value = Require(from, path);
    if (!value.IsObject() && !value.IsArray()) Fail("neither an object nor an array");
    return value;
}

/// Runs `read` and puts the path before the text of its error.
template <class F>
auto Naming(Keyway path, F read) {
    try {
        return read();
    } catch (const Error& error) {
        if (path.empty()) throw;
        Fail("\"{}\": {}", Strings::Join(path, "."), error.what());
    }
}

}  // namespace

void KeyList::Root(std::string_view path) { root = Strings::Tokens(path, "."); }
void KeyList::In(std::string_view path) { steps.push_back({Op::In, Strings::Tokens(path, ".")}); }
void KeyList::InOptional(std::string_view path) { steps.push_back({Op::InOptional, Strings::Tokens(path, ".")}); }
void KeyList::Always() { AddStep(Op::Always, 0); }

void KeyList::AddKey(Step step, std::string_view path, const char* name, const Type& (*type)()) {
    // With no dot, rfind gives npos, and npos + 1 is 0, so the whole path is the name; "a.b" gives
    // "b".
    AddField(name ? name : path.substr(path.rfind('.') + 1), type, step.offset);
    step.path = Strings::Tokens(path, ".");
    steps.push_back(std::move(step));
}

void KeyList::AddField(std::string_view name, const Type& (*type)(), ptrdiff_t offset) {
    // Several keys may fill one field.
    if (std::ranges::find(fields, name, &ScriptField::name) == fields.end()) fields.push_back({name, type, offset});
}

void KeyList::AddStep(Op op, ptrdiff_t offset, Thunk thunk, CodePointer code) {
    steps.push_back({op, {}, offset, thunk, code});
}

void KeyList::Append(const KeyList& base, ptrdiff_t offset) {
    root = base.root;
    for (const Step& step : base.steps) steps.emplace_back(step).offset += offset;
    for (const ScriptField& field : base.fields) AddField(field.name, field.type, field.offset + offset);
    // Ends the base's last condition and object, so that the keys added next are read from the
    // source itself. Always comes first, since a failed condition would skip the In.
    Always();
    In("");
}

void KeyList::ExposeTo(Class& type) const {
    for (const ScriptField& field : fields) type.AddField(field.name, field.type(), field.offset);
}

void KeyList::FillFromMessage(void* record, const Json& message) const {
    Fill(record, Naming(root, [&] { return RequireContainer(message, root); }));
}

void KeyList::Fill(void* record, const Json& source) const {
    std::optional<Json> object = source;  // empty inside an absent InOptional
    bool wanted = true;                   // false inside a failed OnlyIf
    for (const Step& step : steps) {
        void* const target = static_cast<char*>(record) + step.offset;
        if (step.op == Op::OnlyIf || step.op == Op::Always) {
            // The condition looks at the source, not at the current object, and replaces the one
            // before; conditions do not nest.
            wanted = step.op == Op::Always || step.thunk(step.code, target, source);
        } else if (!wanted) {
            continue;
        } else if (step.op == Op::In) {
            // The path starts from the source as well, so a second In leaves the first rather than
            // going deeper.
            object = Naming(step.path, [&] { return RequireContainer(source, step.path); });
        } else if (step.op == Op::InOptional) {
            object = Follow(source, step.path);
            if (object && object->IsNull()) object.reset();
        } else if (!object) {
            continue;
        } else if (step.op == Op::StopUnlessZero) {
            // Reads the int in the record, so an earlier step must have filled it. Anything but 0
            // leaves the later fields as they were.
            if (*static_cast<const int*>(target) != 0) return;
        } else {
            Naming(step.path, [&] {
                const std::optional<Json> value =
                    step.op == Op::Optional ? Follow(*object, step.path) : Require(*object, step.path);
                // An absent optional key keeps the field's earlier value; a null does so only with
                // nullIsAbsent, else it goes to the thunk.
                const bool absent = !value || (step.op == Op::Optional && step.nullIsAbsent && value->IsNull());
                if (!absent) step.thunk(step.code, target, *value);
            });
        }
    }
}

}  // namespace reef
