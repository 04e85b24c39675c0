/*
 * Copies a tree of scene objects in two passes. The first creates dormant objects and components
 * and records which copy belongs to which original. The second copies the component fields, when
 * the whole record is known, so that references within the tree can be turned to the copies. The
 * finished tree is refreshed last, once its fields are set.
 */
#include <unordered_map>

#include "engine/scene/lifecycle.h"

namespace reef {
namespace {

class Cloner {
public:
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent) {
        // The list is taken first: the copy may be going inside the source.
        const std::vector<SceneObject*> children(source.Children().begin(), source.Children().end());
        SceneObject& copy = Lifecycle::CreateDormant(source.Name(), parent, source.ActiveSelf());
        // Set by the outermost call only, and before any child is visited.
        if (!root) root = &copy;
        copy.SetTag(source.Tag());
        copy.SetLayer(source.Layer());
        copy.SetAnchors(source.AnchorMin(), source.AnchorMax());
        copy.SetPivot(source.Pivot());
        copy.SetSizeDelta(source.SizeDelta());
        copy.SetLocalPosition(source.LocalPosition());
        copy.SetAnchoredPosition(source.AnchoredPosition());
        copy.SetLocalScale(source.LocalScale());
        copy.SetLocalEuler(source.LocalEuler());
        copies[&source] = &copy;
        for (const auto& component : source.Components()) {
            // One that cannot be made by name was added by code, which the copy's own code will do again.
            if (!component->GetClass().create) continue;
            copies[component.get()] = &Lifecycle::AddDormant(copy, component->GetClass());
            sources.push_back(component.get());
        }
        for (const SceneObject* child : children) {
            // When the copy goes inside the source, it can turn up among the children of an object
            // visited later. Copying A under its own child B puts the new A in B's list; without
            // this test it would be copied in turn.
            if (child != root) CopyTree(*child, &copy);
        }
        return copy;
    }

    void CopyFields() {
        // The lookup cannot miss, as CopyTree enters each component in the map before adding it to
        // this list.
        for (Component* source : sources) CopyFields(Described::Of(*source), Described::Of(*copies.at(source)).self);
    }

private:
    void CopyFields(Described source, void* copy) {
        for (const FieldInfo& field : source.type->fields) {
            if (field.cloned && !field.readOnly) field.Set(copy, Remapped(field.Get(source.self)));
        }
    }

    Value Remapped(const Value& value) {
        switch (value.GetKind()) {
            case Value::Kind::Handle: {
                const auto found = copies.find(value.Handle());
                // A handle to something outside the copied tree has no entry and keeps pointing at
                // the original target.
                return found == copies.end() ? value : Value::OfHandle(found->second);
            }
            case Value::Kind::List: {
                Value::List items;
                // Lists and maps are rebuilt item by item, so handles nested at any depth are
                // remapped too.
                for (const Value& item : value.Items()) items.push_back(Remapped(item));
                return Value::OfList(std::move(items));
            }
            case Value::Kind::Map: {
                Value::Map entries;
                for (const auto& [key, item] : value.Entries()) entries.emplace_back(Remapped(key), Remapped(item));
                return Value::OfMap(std::move(entries));
            }
            case Value::Kind::Record:
                // A record that only this value holds is the field's private copy; any other is shared, and stays so.
                if (const Described record = Described::Of(value); record.type && value.Keeper().use_count() == 1) {
                    // Source and target are the same record here: its fields are remapped in
                    // place.
                    CopyFields(record, record.self);
                }
                return value;
            default: return value;
        }
    }

    SceneObject* root = nullptr;
    // Holds objects and components alike, from original to copy, so a field may refer to either.
    std::unordered_map<const Tracked*, Tracked*> copies;
    std::vector<Component*> sources;
};

}  // namespace

ObjectRef Clone(const SceneObject& source, ObjectRef parent) {
    Cloner cloner;
    const ObjectRef copy = cloner.CopyTree(source, parent.Get());
    try {
        cloner.CopyFields();
    } catch (...) {
        // Removes the half-filled copy before it has been refreshed, then lets the caller see the
        // error.
        DestroyNow(copy);
        throw;
    }
    Lifecycle::Refresh(*copy);
    return copy;
}

}  // namespace reef
