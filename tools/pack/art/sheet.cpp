/*
 * Cuts SVG sheets into drawings that each stand alone as a document. Share parses files of common
 * definitions and indexes their ids, and must run before a Cut that refers to them. Cut parses one
 * sheet, reads the geometry of each sprite and has Extract copy the picture with whatever it
 * refers to, directly or through other definitions. Nodes are mere handles into a parsed document,
 * so every SvgFile has to outlive the nodes taken from it.
 */
#include "tools/pack/art/sheet.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include <pugixml.hpp>

#include "engine/base/error.h"

namespace reef {
namespace {

using Node = pugi::xml_node;

bool Is(Node node, std::string_view tag) { return node.name() == tag; }
// A sprite is an <svg> element with an id; one without an id is ordinary content.
bool IsSprite(Node node) { return Is(node, "svg") && node.attribute("id"); }

// Visits a node before its children, in document order, text nodes included.
template <class F>
void Walk(Node node, const F& visit) {
    visit(node);
    for (Node child : node.children()) Walk(child, visit);
}

// The handles in ids and styles point into this object's own document. The source text is kept so
// that offsets can be turned into line numbers.
struct SvgFile {
    SvgFile(std::string filePath, std::string source) : path(std::move(filePath)), text(std::move(source)) {
        const auto parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) Fail("{}: {}", Where(parsed.offset), parsed.description());
        root = document.document_element();
        if (!Is(root, "svg")) Fail("{}: the root must be <svg>", Where(root));
        Walk(root, [&](Node node) {
            // If an id occurs twice in a file, the first node keeps it.
            if (const auto id = node.attribute("id")) ids.emplace(id.value(), node);
            // Takes styles directly under the root or one level deeper, as in <defs>. A sprite's
            // own style is left out, since it is copied along with the sprite.
            if (Is(node, "style") && (node.parent() == root || node.parent().parent() == root) &&
                !IsSprite(node.parent()))
                styles.push_back(node);
        });
    }

    std::string Where(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return fmt::format("{}:{}", path, std::count(text.begin(), end, '\n') + 1);
    }
    std::string Where(Node node) const { return Where(node.offset_debug()); }

    std::string path, text;
    pugi::xml_document document;
    Node root;
    std::map<std::string, Node> ids;
    std::vector<Node> styles;
};

// The file goes with the node so that an error inside a shared definition names the right path and
// line.
struct Definition {
    const SvgFile* file;
    Node node;
};
using Definitions = std::map<std::string, Definition>;

/// The ids that a node names itself, by `href="#id"` or `url(#id)`.
std::vector<std::string> References(Node node) {
    std::vector<std::string> ids;
    const auto scan = [&](std::string_view text) {
        for (size_t at = 0; (at = text.find("url(", at)) != text.npos; ++at) {
            // Skips quotes and blanks, so url('#glow') and url(#glow) both yield "glow". Anything
            // without a # there is an outside address and is passed over.
            const size_t hash = text.find_first_not_of("'\" ", at + 4);
            if (hash == text.npos || text[hash] != '#') continue;
            ids.emplace_back(text.substr(hash + 1, text.find_first_of("'\" )", hash) - hash - 1));
        }
    };
    // Text has no attributes but a value, which is how references inside a <style> are found.
    scan(node.value());
    for (const auto attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // Matching the ending covers both href and xlink:href.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#'))
            ids.emplace_back(value.substr(1));
        else
            scan(value);
    }
    return ids;
}

/// Empty when the attribute is absent.
std::vector<float> Numbers(const SvgFile& file, Node node, const char* name, std::initializer_list<size_t> counts) {
    std::vector<float> numbers;
    if (!node.attribute(name)) return numbers;
    std::string_view text = node.attribute(name).value();
    if (text.ends_with("px")) text.remove_suffix(2);
    bool sound = true;
    // Skips separators itself because from_chars does not accept leading blanks. "0, 0 24 24"
    // gives four numbers, while "12em" reads 12 and then fails at "em".
    for (size_t at = 0; sound && (at = text.find_first_not_of(" ,", at)) != text.npos;) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        sound = error == std::errc();
        at = end - text.data();
    }
    // An attribute that is present must hold one of the allowed counts of numbers; unlike an
    // absent one, it may not be empty.
    if (!sound || std::find(counts.begin(), counts.end(), numbers.size()) == counts.end())
        Fail("{}: cannot read {}=\"{}\"", file.Where(node), name, node.attribute(name).value());
    return numbers;
}

void ReadGeometry(const SvgFile& file, Node node, Drawing& drawing) {
    const auto box = Numbers(file, node, "viewBox", {4});
    const auto side = [&](const char* name, size_t inBox) {
        const auto given = Numbers(file, node, name, {1});
        // The picture's own width or height wins over its viewBox. With neither, the result is 0,
        // which the check below refuses.
        return !given.empty() ? given[0] : !box.empty() ? box[inBox] : 0;
    };
    drawing.width = side("width", 2);
    drawing.height = side("height", 3);
    // Written as a negated comparison so that NaN, which from_chars can read, fails too; the same
    // goes for the scale.
    if (!(drawing.width > 0 && drawing.height > 0)) Fail("{}: a picture needs a width and a height", drawing.where);

    // A sheet's root gives the defaults of its sprites.
    for (Node holder : {file.root, node}) {
        if (const auto scale = Numbers(file, holder, "data-scale", {1}); !scale.empty()) drawing.scale = scale[0];
        if (const auto pivot = Numbers(file, holder, "data-pivot", {2}); !pivot.empty())
            drawing.pivot = {pivot[0], pivot[1]};
        drawing.trim = holder.attribute("data-trim").as_bool(drawing.trim);
    }
    if (!(drawing.scale > 0)) Fail("{}: data-scale must be positive", drawing.where);

    if (const auto border = Numbers(file, node, "data-border", {1, 4}); !border.empty()) {
        // The modulo spreads a single number over all four sides; four numbers are taken as left,
        // top, right, bottom.
        for (size_t i = 0; i < drawing.border.size(); ++i) drawing.border[i] = border[i % border.size()];
        const auto [left, top, right, bottom] = drawing.border;
        if (std::min({left, top, right, bottom}) < 0 || left + right > drawing.width || top + bottom > drawing.height)
            Fail("{}: data-border does not fit the picture", drawing.where);
        // Borders are measured from the picture's full edges, which trimming would move, so this
        // overrides any data-trim.
        drawing.trim = false;
    }
}

/// Builds the document of one drawing. Leaving out what it does not use keeps its cached pixels valid while the
/// rest of the sheet is edited.
class Extract {
public:
    Extract(const SvgFile& sheetFile, const Definitions& sharedIds) : sheet(sheetFile), shared(sharedIds) {}

    std::string Build(Node picture, const Drawing& drawing, const std::deque<SvgFile>& sharedFiles) {
        Node root = document.append_copy(picture);
        // The place on the sheet is dropped, so moving a sprite there leaves its document, and
        // with it the cache key, unchanged.
        for (const char* placement : {"x", "y"}) root.remove_attribute(placement);
        // A sprite loses its parent when it is cut out, so the root's attributes are copied down
        // unless the sprite sets its own.
        for (const auto attribute : sheet.root.attributes())
            if (IsInherited(attribute.name()) && !root.attribute(attribute.name())) root.append_copy(attribute);
        Default(root, "xmlns", "http://www.w3.org/2000/svg");
        Default(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
        Default(root, "viewBox", fmt::format("0 0 {} {}", drawing.width, drawing.height));
        // Records the picture's own ids before any reference is followed, so nothing inside it is
        // copied a second time.
        Note({&sheet, picture});

        defs = root.prepend_child("defs");
        for (const SvgFile& file : sharedFiles)
            for (Node style : file.styles) Include({&file, style});
        // When the root is itself the picture, its styles are already in the copy.
        if (picture != sheet.root)
            for (Node style : sheet.styles) Include({&sheet, style});
        // Follows references until nothing new turns up: a picture may use a gradient that itself
        // refers to another. Ids are recorded as they are included, so definitions that refer to
        // each other in a circle still come to an end.
        while (!unscanned.empty()) {
            const Definition next = unscanned.front();
            unscanned.pop_front();
            Walk(next.node, [&](Node node) {
                for (const std::string& id : References(node))
                    if (!present.contains(id)) Include(Find(id, {next.file, node}));
            });
        }
        return Text();
    }

private:
    static bool IsInherited(std::string_view name) {
        return name != "width" && name != "height" && name != "viewBox" && name != "id" && name != "x" && name != "y";
    }

    static void Default(Node node, const char* name, const std::string& value) {
        if (!node.attribute(name)) node.append_attribute(name) = value.c_str();
    }

    Definition Find(const std::string& id, Definition user) const {
        // The sheet's own ids hide shared ones of the same name.
        if (const auto own = sheet.ids.find(id); own != sheet.ids.end()) return {&sheet, own->second};
        if (const auto common = shared.find(id); common != shared.end()) return common->second;
        Fail("{}: nothing has the id \"{}\"", user.file->Where(user.node), id);
    }

    void Include(Definition definition) {
        Node copy = defs.append_copy(definition.node);
        // A sprite that another one uses is copied without its place on the sheet, which would
        // otherwise shift it inside the user.
        if (IsSprite(copy))
            for (const char* placement : {"x", "y"}) copy.remove_attribute(placement);
        Note(definition);
    }

    // Records every id within the definition, not just its own, and queues the original node so
    // that errors can point to its source.
    void Note(Definition definition) {
        Walk(definition.node, [&](Node node) { present.insert(node.attribute("id").value()); });
        unscanned.push_back(definition);
    }

    std::string Text() const {
        struct Writer final : pugi::xml_writer {
            void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
            std::string text;
        } writer;
        // Written without indentation or added line breaks.
        document.save(writer, "", pugi::format_raw);
        return std::move(writer.text);
    }

    const SvgFile& sheet;
    const Definitions& shared;
    pugi::xml_document document;
    Node defs;
    std::set<std::string> present;
    std::deque<Definition> unscanned;
};

}  // namespace

// Definitions hold pointers to these files. A deque leaves its elements where they are when it
// grows at the end; a vector could move them.
struct SheetCutter::Shared {
    std::deque<SvgFile> files;
    Definitions ids;
};

SheetCutter::SheetCutter() : shared(std::make_unique<Shared>()) {}
// Defined here because destroying the unique_ptr needs the complete Shared.
SheetCutter::~SheetCutter() = default;

void SheetCutter::Share(std::string path, std::string text) {
    const SvgFile& file = shared->files.emplace_back(std::move(path), std::move(text));
    for (const auto& [id, node] : file.ids) {
        const auto [first, added] = shared->ids.emplace(id, Definition{&file, node});
        // Two shared files may not define the same id, since a reference could not tell them
        // apart; the message gives both places.
        if (!added)
            Fail("{}: the id \"{}\" is already defined at {}", file.Where(node), id,
                 first->second.file->Where(first->second.node));
    }
}

std::vector<Drawing> SheetCutter::Cut(std::string path, std::string text) const {
    const SvgFile sheet(std::move(path), std::move(text));
    std::vector<Drawing> drawings;
    const auto cut = [&](Node picture, std::string name) {
        Drawing drawing{.name = std::move(name), .where = sheet.Where(picture)};
        ReadGeometry(sheet, picture, drawing);
        // Comes after ReadGeometry because Build uses the width and height for a missing viewBox.
        drawing.svg = Extract(sheet, shared->ids).Build(picture, drawing, shared->files);
        drawings.push_back(std::move(drawing));
    };
    // Looks at direct children; a sprite nested deeper stays part of the picture around it.
    for (Node child : sheet.root.children())
        if (IsSprite(child)) cut(child, child.attribute("id").value());
    // A file without sprites is one picture, named after the file: "icons/coin.svg" gives "coin".
    if (drawings.empty()) cut(sheet.root, std::filesystem::path(sheet.path).stem());
    return drawings;
}

}  // namespace reef
