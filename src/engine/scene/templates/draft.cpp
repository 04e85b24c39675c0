/*
 * Reads template XML into a tree of drafts, with nested templates and theme definitions already
 * expanded. MakeObject builds the inner draft first, and Fill then lays the children and
 * attributes of the using element over it, so the outermost text has the last word. Drafter keeps
 * a theme, a nesting depth and the last marked slot for one file, and a nested file gets a Drafter
 * of its own that only carries the depth on. Field names are checked here, but their values stay
 * text.
 */
#include "engine/scene/templates/draft.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/resources/content.h"
#include "engine/scene/templates/theme.h"
#include "engine/scene/templates/variables.h"

namespace reef {
namespace {

// The depth runs on through nested files, so a template that uses itself, or a definition that
// contains itself, ends in an error instead of a stack overflow.
constexpr int kMaxNesting = 48;
// Fill tests these names first, so a component field with the same name cannot be set by an
// attribute on the object's element.
constexpr std::string_view kOwnAttributes[] = {"name",  "at",   "size",   "anchor", "pivot", "inset",
                                               "scale", "turn", "active", "layer",  "tag"};

bool IsOwnAttribute(std::string_view name) {
    return std::find(std::begin(kOwnAttributes), std::end(kOwnAttributes), name) != std::end(kOwnAttributes);
}

std::optional<XmlNode::Attribute> TakeAttribute(XmlNode& element, std::string_view name) {
    const XmlNode::Attribute* found = element.Find(name);
    if (!found) return std::nullopt;
    // Copied before the erase, since the pointer leads into the vector that is about to change.
    const XmlNode::Attribute taken = *found;
    element.attributes.erase(element.attributes.begin() + (found - element.attributes.data()));
    return taken;
}

// Siblings may share a name: when the rest of the path is not found under the first of them, the
// next one is tried.
Draft* FindAt(Draft& from, std::string_view path) {
    const size_t slash = path.find('/');
    for (const auto& child : from.children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (Draft* found = slash == path.npos ? child.get() : FindAt(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Draft::Part* PartWithField(Draft& draft, std::string_view field) {
    for (Draft::Part& part : draft.parts) {
        if (part.type->FindField(field)) return &part;
    }
    return nullptr;
}

const Class& ComponentClass(const XmlNode& element) {
    const Class* type = Classes::Find(element.tag);
    if (!type || !type->create) element.place.Refuse(fmt::format("unknown component \"{}\"", element.tag));
    return *type;
}

/// Drafts one file.
class Drafter {
public:
    explicit Drafter(int depth) : theme(&Theme::Shared()), depth(depth) {}

    std::unique_ptr<Draft> Read(std::string_view xml, std::string_view fileName) {
        std::vector<XmlNode> elements = ReadXmlElements(xml, fileName);
        // Kept before the definitions are removed, as the first element may be one of them.
        const SourcePlace start = elements.at(0).place;
        std::erase_if(elements, [&](const XmlNode& element) { return theme.Add(element); });
        std::vector<XmlNode> roots = Substitute(elements, {});
        if (roots.size() != 1) start.Refuse("a template has one root");
        if (!roots[0].Find("name")) {
            // "ui/common/box.xml" gives "box". Without a slash, rfind returns npos, and adding 1
            // wraps it to 0, so the whole name is used.
            const std::string_view stem = fileName.substr(fileName.rfind('/') + 1);
            roots[0].attributes.push_back({"name", std::string(stem.substr(0, stem.find('.'))), start});
        }
        return MakeObject(std::move(roots[0]));
    }

private:
    /// `rootOf` is the tag being defined when the element is a definition's root: there that tag means the component.
    std::unique_ptr<Draft> MakeObject(XmlNode element, std::string_view rootOf = {}) {
        if (++depth > kMaxNesting) element.place.Refuse("this nests without end");
        const bool bare = element.tag == rootOf;
        if (!bare) element = theme.Styled(std::move(element));
        auto draft = std::make_unique<Draft>();
        if (element.tag == "Use") {
            draft = Nested(element);
        } else if (const XmlNode* definition = bare ? nullptr : theme.Definition(element.tag)) {
            draft = Expanded(*definition, element);
        } else if (element.tag != "Node" && element.tag != "Scene") {
            // Any other tag stands for an object that carries this one component.
            draft->parts.push_back({&ComponentClass(element)});
        }
        draft->own.tag = element.tag;
        draft->own.place = element.place;
        Fill(*draft, std::move(element));
        --depth;
        return draft;
    }

    std::unique_ptr<Draft> Nested(XmlNode& use) const {
        const std::string file = use.Get<std::string>("template") + ".xml";
        const auto xml = Content::Read(file);
        if (!xml) use.place.Refuse(fmt::format("unknown template \"{}\"", use.Find("template")->value));
        // Taken out because Fill would refuse it as an unknown field.
        TakeAttribute(use, "template");
        return Drafter(depth).Read(*xml, file);
    }

    /// Takes the definition's parameters out of `use`, but for those that are also attributes of the object.
    std::unique_ptr<Draft> Expanded(const XmlNode& definition, XmlNode& use) {
        Variables variables;
        if (const XmlNode::Attribute* name = use.Find("name")) variables.push_back(*name);
        for (const XmlNode::Attribute& parameter : definition.attributes) {
            if (parameter.name == "tag") continue;
            // A name stays on the use, where Fill needs it for the object. Other parameters are
            // removed, so that Fill does not take them for fields, and one that is not given falls
            // back to the definition's value.
            const auto given = parameter.name == "name" ? std::nullopt : TakeAttribute(use, parameter.name);
            if (given || !use.Find(parameter.name)) variables.push_back(given.value_or(parameter));
        }
        std::vector<XmlNode> body = Substitute(definition.children, variables);
        if (body.size() != 1) definition.place.Refuse("a definition has one root");
        // Fill sets the name on the finished draft too, but a body whose root is itself a defined
        // tag needs it now, as a variable for its own expansion.
        if (const XmlNode::Attribute* name = use.Find("name")) Override(body[0].attributes, {name, 1});

        // Set aside so that a slot in this body is not mixed up with one already marked in the
        // definition around it.
        const Draft::Slot outerSlot = std::exchange(markedSlot, {});
        auto draft = MakeObject(std::move(body[0]), use.tag);
        if (markedSlot.parent) draft->slot = markedSlot;
        markedSlot = outerSlot;
        return draft;
    }

    // Children go first, because they may add the component that an attribute sets a field of. An
    // attribute goes to the first component that has such a field.
    void Fill(Draft& draft, XmlNode element) {
        for (XmlNode& child : element.children) Take(draft, std::move(child));
        std::vector<XmlNode::Attribute> own;
        for (const XmlNode::Attribute& attribute : element.attributes) {
            if (IsOwnAttribute(attribute.name)) {
                own.push_back(attribute);
            } else if (Draft::Part* part = PartWithField(draft, attribute.name)) {
                part->attributes.push_back(attribute);
            } else if (attribute.name == "style") {
                attribute.place.Refuse(fmt::format("<{}> has no style \"{}\"", element.tag, attribute.value));
            } else {
                attribute.place.Refuse(fmt::format("<{}> has no field \"{}\"", element.tag, attribute.name));
            }
        }
        Override(draft.own.attributes, own);
    }

    // The order of the tests decides what a tag means: a field of a component already present
    // comes before an object or a component. A field element must therefore follow the component
    // it belongs to, and an Edit must follow the node it changes.
    void Take(Draft& draft, XmlNode child) {
        if (child.tag == "Slot") {
            // The position is the number of children so far. With A, Slot, B in the body it is 1,
            // so a use that adds X and Y gives A, X, Y, B. If the node already has a slot from its
            // own definition, that one is passed on.
            markedSlot = draft.slot.parent ? draft.slot : Draft::Slot{&draft, draft.children.size()};
        } else if (child.tag == "Edit") {
            const auto path = child.Get<std::string>("path");
            Draft* target = draft.FindDeep(path);
            if (!target) child.place.Refuse(fmt::format("unknown node \"{}\"", path));
            TakeAttribute(child, "path");
            Fill(*target, std::move(child));
        } else if (Draft::Part* part = PartWithField(draft, child.tag)) {
            part->fieldElements.push_back(std::move(child));
        } else if (IsObject(child)) {
            AddChild(draft, MakeObject(std::move(child)));
        } else {
            AddPart(draft, std::move(child));
        }
    }

    // A name turns a component's tag into a child object that carries it; without one, the
    // component goes onto the current object. If a tag is both a creatable class and a definition,
    // the class wins here.
    bool IsObject(const XmlNode& element) const {
        if (element.Find("name") || element.tag == "Node" || element.tag == "Use") return true;
        const Class* type = Classes::Find(element.tag);
        return !(type && type->create) && theme.Definition(element.tag);
    }

    static void AddChild(Draft& draft, std::unique_ptr<Draft> child) {
        Draft& parent = draft.slot.parent ? *draft.slot.parent : draft;
        const size_t position = draft.slot.parent ? draft.slot.position++ : parent.children.size();
        child->parent = &parent;
        parent.children.insert(parent.children.begin() + static_cast<ptrdiff_t>(position), std::move(child));
    }

    void AddPart(Draft& draft, XmlNode element) const {
        const Class& type = ComponentClass(element);
        if (!theme.Definition(element.tag)) element = theme.Styled(std::move(element));
        auto part = std::find_if(draft.parts.begin(), draft.parts.end(), [&](auto& p) { return p.type == &type; });
        // Without "another", an element for a class that is already present adds to that
        // component, which is how a use adjusts what a definition made. The attribute's value is
        // ignored, and it is taken out first in either case so that it is not read as a field.
        if (TakeAttribute(element, "another") || part == draft.parts.end()) {
            part = draft.parts.insert(draft.parts.end(), {&type});
        }
        part->attributes.insert(part->attributes.end(), element.attributes.begin(), element.attributes.end());
        part->fieldElements.insert(part->fieldElements.end(), element.children.begin(), element.children.end());
    }

    Theme theme;
    int depth;
    Draft::Slot markedSlot;
};

}  // namespace

std::string_view Draft::Name() const {
    const XmlNode::Attribute* name = own.Find("name");
    return name ? name->value : own.tag;
}

// Goes breadth first, so a path that starts nearer to this node wins. The node itself is never
// returned. The loop counts by index because the queue grows while it runs.
Draft* Draft::FindDeep(std::string_view path) {
    std::vector<Draft*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        Draft* draft = queue[i];
        if (Draft* found = FindAt(*draft, path)) return found;
        for (const auto& child : draft->children) queue.push_back(child.get());
    }
    return nullptr;
}

std::unique_ptr<Draft> ReadDraft(std::string_view xml, std::string_view fileName) {
    return Drafter(0).Read(xml, fileName);
}

}  // namespace reef
