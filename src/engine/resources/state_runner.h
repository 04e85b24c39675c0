#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace reef {

class EventMessage;

/// One state of a StateRunner. It lives as long as the runner, so its fields survive being left.
class StateNode {
public:
    explicit StateNode(std::string name) : name(std::move(name)) {}
    virtual ~StateNode() = default;

    const std::string& Name() const { return name; }

    virtual void OnEnter() = 0;
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    virtual void OnHandleMessage(const EventMessage&) {}

private:
    std::string name;
};

class StateRunner {
public:
    /// Throws for a name that is taken.
    void Add(std::unique_ptr<StateNode> node);

    void Run(std::string_view entry) { Transition(entry); }

    /// Leaves the current state and enters the named one, at once: also when they are the same, and also from inside
    /// an OnEnter. An unknown name is logged and changes nothing.
    void Transition(std::string_view name);

    void Update();
    void HandleMessage(const EventMessage& message);

    /// Empty before `Run`.
    std::string CurrentName() const { return current ? current->Name() : std::string(); }

private:
    StateNode* Find(std::string_view name) const;

    std::vector<std::unique_ptr<StateNode>> nodes;
    StateNode* current = nullptr;
};

}  // namespace reef
