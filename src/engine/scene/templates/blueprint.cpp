/*
 * Compiles a draft tree into a blueprint: a flat list of objects whose component fields are
 * recipes. Compiler first numbers each object and component, then turns attributes and child
 * elements into constants, or into links that hold those numbers. Recipe::Make later looks the
 * numbers up in the array that Template::Instantiate fills, so both sides must keep the same
 * order: an object, its components, then its children.
 */
#include "engine/scene/templates/blueprint.h"

#include <algorithm>
#include <map>

#include "engine/base/placed_error.h"
#include "engine/base/value_text.h"
#include "engine/scene/templates/draft.h"

namespace reef {
namespace {

Recipe Constant(Value value) { return {.constant = std::move(value)}; }

Recipe Link(int index) { return {.kind = Recipe::Kind::Link, .link = static_cast<size_t>(index)}; }

/// A list or record without links is made once, here.
Recipe Folded(Recipe recipe) {
    // Make can be given an empty instance here, because constants never look at it. Inner values
    // are folded before outer ones, so a single link keeps each level around it a recipe. An empty
    // list folds as well.
    const auto isConstant = [](const Recipe& part) { return part.kind == Recipe::Kind::Constant; };
    return std::all_of(recipe.parts.begin(), recipe.parts.end(), isConstant) ? Constant(recipe.Make({})) : recipe;
}

Recipe ListOf(std::vector<Recipe> items) { return Folded({.kind = Recipe::Kind::List, .parts = std::move(items)}); }

// Matches by name, on the class itself or one of its listed bases, so a call may name a base class
// of the component that receives it.
bool IsA(const Class& type, std::string_view name) {
    const auto named = [&](const auto& base) { return TypeName(*base.first) == name; };
    return type.name == name || std::any_of(type.bases.begin(), type.bases.end(), named);
}

// Good for one Run only: the blueprint is moved out at the end, and the numbering is not reset.
class Compiler {
public:
    Blueprint Run(Draft& root) {
        const bool isScene = root.own.tag == "Scene";
        if (isScene && !root.parts.empty()) root.own.place.Refuse("a scene's components need an object");
        // All numbers must be set before any field is compiled, since a reference may point to an
        // object further on.
        Number(root, isScene);
        for (Draft* draft : drafts) {
            Blueprint::Object& object = blueprint.objects.emplace_back();
            object.name = draft->Name();
            // A scene is numbered -1, so its children keep -1 as their parent and are instantiated
            // as roots.
            if (draft->parent) object.parent = draft->parent->index;
            ReadPlacement(draft->own, object);
            owner = draft;
            for (const Draft::Part& part : draft->parts) {
                object.parts.push_back({part.type, Fields(*part.type, part.attributes, part.fieldElements)});
            }
        }
        return std::move(blueprint);
    }

private:
    // Counts in the order of the instance array. A root with two components gets 0, the components
    // 1 and 2, and its first child 3. A skipped scene takes no number and is left out of the
    // drafts, so it makes no object.
    void Number(Draft& draft, bool skip) {
        draft.index = skip ? -1 : count++;
        if (!skip) drafts.push_back(&draft);
        for (Draft::Part& part : draft.parts) part.index = count++;
        for (const auto& child : draft.children) Number(*child, false);
    }

    // Gathers all sources of a field before making its one recipe. A later attribute replaces an
    // earlier one, which lets the attributes that a use appends override those of a definition.
    // Child elements win over any attribute for the same field. Read-only fields are refused just
    // like unknown ones.
    std::vector<Recipe> Fields(const Class& type, std::span<const XmlNode::Attribute> attributes,
                               std::span<const XmlNode> elements) {
        const auto fieldFor = [&](std::string_view name, const SourcePlace& place) {
            const FieldInfo* field = type.FindField(name);
            if (!field || field->readOnly) place.Refuse(fmt::format("{} has no field \"{}\"", type.name, name));
            return field;
        };
        // Keyed by address, and so in the order of the description.
        std::map<const FieldInfo*, std::pair<const XmlNode::Attribute*, std::vector<const XmlNode*>>> written;
        for (const auto& attribute : attributes) written[fieldFor(attribute.name, attribute.place)].first = &attribute;
        for (const XmlNode& element : elements)
            written[fieldFor(element.tag, element.place)].second.push_back(&element);

        std::vector<Recipe> recipes;
        for (const auto& [field, sources] : written) {
            recipes.push_back(sources.second.empty() ? FromAttribute(*field->type, *sources.first, field->names)
                                                     : FromElements(*field, sources.second));
            recipes.back().field = field;
        }
        return recipes;
    }

    Recipe FromElements(const FieldInfo& field, const std::vector<const XmlNode*>& elements) {
        // For a list, each element is one item, so three elements of the same tag give three
        // items. For any other field the last element wins.
        if (field.type->kind != Type::Kind::List) return FromElement(*field.type, *elements.back(), field.names);
        std::vector<Recipe> items;
        for (const XmlNode* element : elements)
            items.push_back(FromElement(*field.type->element, *element, field.names));
        return ListOf(std::move(items));
    }

    Recipe FromElement(const Type& type, const XmlNode& element, std::string_view names) {
        if (type.fromXml) return Constant(At(element.place, [&] { return type.fromXml(element); }));
        if (type.kind == Type::Kind::Record && type.members && type.make) {
            Recipe record{.kind = Recipe::Kind::Record, .record = &type};
            record.parts = Fields(type.members(), element.attributes, element.children);
            return At(element.place, [&] { return Folded(record); });
        }
        element.AllowOnly({"value"});
        element.Get<std::string>("value");
        // Find's result is dereferenced, so an element that gets this far needs a value attribute.
        return FromAttribute(type, *element.Find("value"), names);
    }

    Recipe FromAttribute(const Type& type, const XmlNode::Attribute& attribute, std::string_view names) {
        return At(attribute.place, [&] { return FromText(type, attribute.value, names, attribute.place); });
    }

    // Calls itself for the items of a list, handing on the same names and place, so each plain
    // item is recorded as a mention of its own. An empty text is not recorded, and for a handle it
    // gives a default value instead of a link.
    Recipe FromText(const Type& type, std::string_view text, std::string_view names, const SourcePlace& place) {
        if (type.kind == Type::Kind::Handle) return text.empty() ? Recipe() : LinkTo(Resolve(text), type);
        std::vector<Recipe> items;
        if (type.kind == Type::Kind::Signal) {
            for (const std::string_view call : SplitList(text, ';')) items.push_back(Binding(call));
            return ListOf(std::move(items));
        }
        if (type.kind == Type::Kind::List) {
            for (const std::string_view item : SplitList(text)) {
                if (type.element->kind != Type::Kind::Handle || !item.ends_with("/*")) {
                    items.push_back(FromText(*type.element, item, names, place));
                    continue;
                }
                for (const auto& child : Resolve(item.substr(0, item.size() - 2)).children) {
                    items.push_back(LinkTo(*child, *type.element));
                }
            }
            return ListOf(std::move(items));
        }
        if (!names.empty() && !text.empty())
            blueprint.mentions.push_back({std::string(names), std::string(text), place});
        return Constant(ParseValue(type, text));
    }

    // Searches from the owner outwards, so the nearest match wins: at each level first the
    // descendants, then the node itself. The checks for a negative index keep a scene from being a
    // target, as it has no place in the instance.
    Draft& Resolve(std::string_view reference) const {
        if (!reference.starts_with('@')) Fail("a reference begins with @, unlike \"{}\"", reference);
        const std::string_view path = reference.substr(1);
        if (path == ".") return *owner;
        if (path == ".." && owner->parent && owner->parent->index >= 0) return *owner->parent;
        for (Draft* scope = owner; scope; scope = scope->parent) {
            if (Draft* found = scope->FindDeep(path)) return *found;
            if (scope->Name() == path && scope->index >= 0) return *scope;
        }
        Fail("unknown node \"{}\"", path);
    }

    static Recipe LinkTo(const Draft& target, const Type& type) {
        if (*type.id == typeid(SceneObject) || *type.id == typeid(Tracked)) return Link(target.index);
        for (const Draft::Part& part : target.parts) {
            // The test needs an actual component, so one is created for the check and destroyed
            // right after it. The first accepted component wins.
            if (type.accepts(*std::unique_ptr<Tracked>(part.type->create()))) return Link(part.index);
        }
        Fail("\"{}\" has no {}", target.Name(), TypeName(*type.id));
    }

    /// The index and class of the nearest receiver, upwards from `from`, or else anywhere.
    std::pair<int, const Class*> Receiver(Draft& from, std::string_view className) const {
        if (className == "SceneObject") return {from.index, &ClassOf<SceneObject>()};
        // Holds the node, its ancestors and then the whole template in document order. Some drafts
        // occur twice, which does no harm because the first match is taken.
        std::vector<const Draft*> candidates;
        for (const Draft* scope = &from; scope; scope = scope->parent) candidates.push_back(scope);
        candidates.insert(candidates.end(), drafts.begin(), drafts.end());
        for (const Draft* draft : candidates) {
            for (const Draft::Part& part : draft->parts) {
                if (IsA(*part.type, className)) return {part.index, part.type};
            }
        }
        Fail("the template has no component \"{}\"", className);
    }

    // Splits a call into a link to the receiver, the method name and an optional argument. In
    // "@menu:Panel.Show(3)", the part before the colon picks the node where the search starts.
    // What remains has its dot at 5 and its bracket at 10, which gives "Panel", "Show" and "3".
    // "Show()" still passes an argument, read from an empty text, while "Show" passes none.
    Recipe Binding(std::string_view call) const {
        Draft* from = owner;
        if (const size_t colon = call.find(':'); call.starts_with('@') && colon != call.npos) {
            from = &Resolve(call.substr(0, colon));
            call.remove_prefix(colon + 1);
        }
        const size_t dot = call.find('.'), open = call.find('(');
        const bool hasArgument = open != call.npos;
        // Also refuses a dot that belongs to the argument, as in "Fade(0.5)", and a text with
        // neither dot nor bracket, where both positions are npos.
        if (dot >= open || (hasArgument && !call.ends_with(')'))) Fail("\"{}\" is not Class.Method", call);
        const auto [index, type] = Receiver(*from, call.substr(0, dot));
        const std::string_view method = call.substr(0, open).substr(dot + 1);
        if (!type->FindMethod(method)) Fail("{} has no method \"{}\"", type->name, method);

        std::vector<Recipe> parts{Link(index), Constant(method)};
        if (hasArgument) {
            parts.push_back(Constant(ParseValue(TypeOf<Value>(), call.substr(open + 1, call.size() - open - 2))));
        }
        return ListOf(std::move(parts));
    }

    Blueprint blueprint;
    std::vector<Draft*> drafts;
    Draft* owner = nullptr;  // the object whose components are being compiled
    int count = 0;
};

}  // namespace

// The instance must be laid out as Compiler numbered it, because links index it unchecked. Records
// and lists that contain links are built anew on each call, so that they refer to the objects of
// this instance.
Value Recipe::Make(std::span<Tracked* const> instance) const {
    if (kind == Kind::Constant) return constant;
    if (kind == Kind::Link) return Value::OfHandle(instance[link]);
    if (kind == Kind::List) {
        Value::List items;
        for (const Recipe& part : parts) items.push_back(part.Make(instance));
        return Value::OfList(std::move(items));
    }
    const Value made = record->make();
    for (const Recipe& part : parts) part.field->Set(made.Record(*record->id), part.Make(instance));
    return made;
}

// Writes the numbers into the draft, which is why it is not const.
Blueprint CompileDraft(Draft& root) { return Compiler().Run(root); }

}  // namespace reef
