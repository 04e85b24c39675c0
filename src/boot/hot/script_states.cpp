// State runners whose states are written in Lua.

#include "engine/base/members.h"
#include "engine/resources/event_manager.h"
#include "engine/resources/state_runner.h"

namespace reef {
namespace {

struct ScriptMessage final : EventMessage {
    explicit ScriptMessage(Value value) : value(std::move(value)) {}

    Value value;
};

Value Entry(const Value& table, std::string_view key) {
    for (const auto& [name, value] : table.Entries()) {
        if (name.String() == key) return value;
    }
    return {};
}

class ScriptState final : public StateNode {
public:
    explicit ScriptState(const Value& table) : StateNode(Entry(table, "name").String()), table(table) {}

    void OnEnter() override { Call("enter"); }
    void OnUpdate() override { Call("update"); }
    void OnExit() override { Call("exit"); }
    void OnHandleMessage(const EventMessage& message) override {
        if (const auto own = message.As<ScriptMessage>()) Call("message", {&own->value, 1});
    }

private:
    void Call(std::string_view step, std::span<const Value> arguments = {}) const {
        if (const auto function = Entry(table, step).AsFunction()) (*function)(arguments);
    }

    Value table;
};

struct ScriptStateRunner final : StateRunner {
    ScriptStateRunner() = default;
    ScriptStateRunner(const ScriptStateRunner&) = delete;
    ScriptStateRunner& operator=(const ScriptStateRunner&) = delete;

    static void Describe(Members<ScriptStateRunner>& m) {
        m.Method("Add", &ScriptStateRunner::AddState);
        m.Method("Run", &ScriptStateRunner::Run);
        m.Method("Transition", &ScriptStateRunner::Transition);
        m.Method("Update", &ScriptStateRunner::Update);
        m.Method("HandleMessage", &ScriptStateRunner::Tell);
        m.Property("CurrentName", &ScriptStateRunner::CurrentName);
    }

    void AddState(const Value& table) { Add(std::make_unique<ScriptState>(table)); }
    void Tell(const Value& value) { HandleMessage(ScriptMessage(value)); }
};

REEF_EXPOSE(StateRunner, s) {
    s.Function(
        "New", +[] { return std::make_shared<ScriptStateRunner>(); });
}

}  // namespace
}  // namespace reef
