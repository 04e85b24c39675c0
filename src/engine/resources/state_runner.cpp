/*
 * Owns named states and passes updates and messages to the current one; before the first
 * transition they are dropped.
 */
#include "engine/resources/state_runner.h"

#include "engine/resources/modules.h"

namespace reef {

void StateRunner::Add(std::unique_ptr<StateNode> node) {
    if (Find(node->Name())) Fail("the state {} is added twice", node->Name());
    // Growing the vector moves the owning pointers, not the nodes, so current stays valid.
    nodes.push_back(std::move(node));
}

void StateRunner::Transition(std::string_view name) {
    StateNode* next = Find(name);
    if (!next) return Modules::Log(Modules::LogLevel::Error, fmt::format("Can not found node {}", name));
    if (current) current->OnExit();
    // Set before OnEnter, so that a transition made inside it leaves the new state, not the old
    // one.
    current = next;
    current->OnEnter();
}

void StateRunner::Update() {
    if (current) current->OnUpdate();
}

void StateRunner::HandleMessage(const EventMessage& message) {
    if (current) current->OnHandleMessage(message);
}

StateNode* StateRunner::Find(std::string_view name) const {
    for (const auto& node : nodes)
        if (node->Name() == name) return node.get();
    return nullptr;
}

}  // namespace reef
