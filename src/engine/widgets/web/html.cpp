/*
 * Turns a page into a flat list of blocks in one pass from front to back. At each position the
 * reader first tries a tag and otherwise takes text up to the next angle bracket. Tags change a
 * stack of open elements whose top holds the current style, and text joins the block being built
 * in that style. Block tags and the end of the input move that block to the result.
 */
#include "engine/widgets/web/html.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "engine/text/utf.h"
#include "engine/widgets/text/rich_text.h"

namespace reef {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kSpaces = " \t\r\n";
constexpr size_t kLongestEntity = 10;
constexpr size_t kDeepestNesting = 64;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

/// The value of `key=value` or `key: value` anywhere in a tag, so of attributes and inline styles alike.
std::string_view Property(std::string_view tag, std::string_view key) {
    // The search starts at 1 so that tag[at - 1] exists. A hyphen before the key rules out longer
    // names, so a search for color passes over background-color. In font color="#ff0000" the key
    // is found at 5, and the value runs from quote to quote.
    for (size_t at = tag.find(key, 1); at != kNone; at = tag.find(key, at + 1)) {
        const size_t sign = tag.find_first_not_of(kSpaces, at + key.size());
        if (tag[at - 1] == '-' || sign == kNone || (tag[sign] != '=' && tag[sign] != ':')) continue;
        const size_t begin = tag.find_first_not_of(" \"'", sign + 1);
        if (begin != kNone) return tag.substr(begin, tag.find_first_of(" \"';", begin) - begin);
    }
    return {};
}

/// What `&name;` stands for; empty when it is unknown.
std::string Entity(std::string_view name) {
    static const std::map<std::string_view, std::string_view> kNamed{
        {"amp", "&"},   {"lt", "<"},    {"gt", ">"},    {"quot", "\""}, {"apos", "'"},     {"nbsp", "\u00A0"},
        {"copy", "©"},  {"ldquo", "“"}, {"rdquo", "”"}, {"mdash", "—"}, {"middot", "·"},   {"hellip", "…"},
        {"times", "×"}, {"yen", "¥"},   {"lsquo", "‘"}, {"rsquo", "’"}, {"emsp", "\u3000"}};
    if (const auto found = kNamed.find(name); found != kNamed.end()) return std::string(found->second);
    if (!name.starts_with('#')) return {};
    const bool hex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(hex ? 2 : 1);
    unsigned code = 0;
    // A failed parse leaves code at 0, which the range test below turns away, so the result is
    // empty and ReadText keeps the characters as written.
    std::from_chars(name.data(), name.data() + name.size(), code, hex ? 16 : 10);
    std::string text;
    if (code >= ' ' && code <= 0x10FFFF) Utf::Append(text, code);
    return text;
}

class HtmlReader {
public:
    explicit HtmlReader(std::string_view html) : html(html), lowered(Lowered(html)) {}

    std::vector<HtmlBlock> Read() {
        while (at < html.size()) {
            if (!ReadTag()) ReadText();
        }
        EndBlock();
        return std::move(blocks);
    }

private:
    /// An element that is open, with the style that holds inside it.
    struct Element {
        std::string name, color;
        int level = 0, indent = 0, items = 0;
        bool bold = false, centred = false;
    };

    void SkipPast(std::string_view end) {
        const size_t found = lowered.find(end, at);
        at = found == kNone ? html.size() : found + end.size();
    }

    bool ReadTag() {
        const std::string_view rest = std::string_view(lowered).substr(at);
        if (rest.size() < 2 || rest[0] != '<') return false;
        const bool closing = rest[1] == '/';
        if (!closing && rest[1] != '!' && rest[1] != '?' && (rest[1] < 'a' || rest[1] > 'z')) return false;

        const size_t start = at;
        SkipPast(rest.starts_with("<!--") ? "-->" : ">");
        // The first cut drops the last character taken, normally the closing bracket, and the
        // second the characters in front of the name. The min covers an input that ends in a bare
        // bracket and slash: one character is left there, and substr(2) would throw.
        const std::string_view tag =
            rest.substr(0, at - start - 1).substr(closing ? std::min<size_t>(2, at - start - 1) : 1);
        const std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        if (closing) {
            Close(name);
        } else if (IsOneOf(name, {"script", "style", "title"})) {
            SkipPast("</" + name);
            SkipPast(">");
        } else {
            Open(name, tag);
        }
        return true;
    }

    static int HeadingLevel(std::string_view name) {
        return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6' ? name[1] - '0' : 0;
    }

    static bool IsBlock(std::string_view name) {
        return HeadingLevel(name) || IsOneOf(name, {"p", "div", "ul", "ol", "li", "tr", "table", "center", "section",
                                                    "article", "header", "footer", "blockquote", "dt", "dd", "pre"});
    }

    void Open(const std::string& name, std::string_view tag) {
        if (name == "br") return Append("\n");
        if (name == "hr") {
            EndBlock();
            blocks.push_back({.kind = HtmlBlock::Kind::Rule});
            return;
        }
        if (!IsBlock(name) && !IsOneOf(name, {"b", "strong", "font", "span", "a", "td", "th"})) return;
        // HTML lets these go unclosed, so a new one ends an innermost one of the same name and
        // becomes its sibling. This has to come before the marker is chosen, which expects the
        // list itself on top of the stack.
        if (IsOneOf(name, {"p", "li", "tr", "td", "th"}) && open.back().name == name) Close(name);
        if (IsBlock(name)) EndBlock();
        if (IsOneOf(name, {"td", "th"}) && !block.text.empty()) Append("\u3000");
        // The count lives in the list's own element, so a nested ol starts at 1 while the outer
        // one later goes on from its number.
        if (name == "li") marker = open.back().name == "ol" ? fmt::format("{}. ", ++open.back().items) : "• ";
        if (open.size() > kDeepestNesting) return;

        Element element = open.back();
        element.name = name;
        element.items = 0;
        if (HeadingLevel(name)) element.level = HeadingLevel(name);
        element.indent += IsOneOf(name, {"ul", "ol", "blockquote"});
        element.bold |= IsOneOf(name, {"b", "strong", "th"});
        element.centred |=
            name == "center" || Property(tag, "align") == "center" || Property(tag, "text-align") == "center";
        if (const auto color = Property(tag, "color"); RichText::ParseColor(color)) element.color = color;
        open.push_back(std::move(element));
    }

    void Close(const std::string& name) {
        if (IsBlock(name)) EndBlock();
        // Closes the match and whatever was opened inside it; a name that is not open leaves the
        // stack alone. Index 0 is the base style and stays, so open.back() is valid throughout.
        for (size_t i = open.size() - 1; i > 0; --i) {
            if (open[i].name == name) return open.resize(i);
        }
    }

    void ReadText() {
        const size_t end = std::min(html.find('<', at + 1), html.size());
        std::string text;
        for (; at < end; ++at) {
            if (kSpaces.find(html[at]) != kNone) {
                // A run of blanks becomes one space, or none at the start of a block and after
                // text that ended in a blank. That is why atBlank is kept from call to call.
                if (text.empty() ? !atBlank : text.back() != ' ') text += ' ';
                continue;
            }
            // The semicolon must lie within kLongestEntity characters, the ampersand included, or
            // the ampersand is plain text. For the name amp, length is 4 and at moves to the
            // semicolon, which the loop then steps over.
            const size_t length =
                html[at] == '&' ? html.substr(at, std::min(kLongestEntity, end - at)).find(';') : kNone;
            const std::string entity = length == kNone ? "" : Entity(html.substr(at + 1, length - 1));
            text += entity.empty() ? html.substr(at, 1) : entity;
            if (!entity.empty()) at += length;
        }
        if (!text.empty()) Append(text);
    }

    void Append(std::string_view plain) {
        const Element& style = open.back();
        // The first text fixes the block's kind, level, indent and alignment. The marker waits for
        // it too, so an li whose text sits in a p keeps its bullet.
        if (block.text.empty()) {
            block = {style.level ? HtmlBlock::Kind::Heading : HtmlBlock::Kind::Paragraph, std::exchange(marker, {}),
                     style.level, style.indent, style.centred};
        }
        // Escaping comes before the tags are added, or they would be escaped as well. Each run
        // closes its own tags, so a block can end after any run.
        std::string run = RichText::Escape(plain);
        if (style.bold) run = fmt::format("<b>{}</b>", run);
        if (!style.color.empty()) run = fmt::format("<color={}>{}</color>", style.color, run);
        block.text += run;
        atBlank = kSpaces.find(plain.back()) != kNone;
    }

    void EndBlock() {
        // When there are only blanks, find_last_not_of gives npos, and npos + 1 is 0, so the whole
        // text goes and no block is added.
        block.text.erase(block.text.find_last_not_of(kSpaces) + 1);
        if (!block.text.empty()) blocks.push_back(std::exchange(block, {}));
        atBlank = true;
    }

    std::string_view html;
    std::string lowered;
    size_t at = 0;
    std::vector<Element> open{1};
    std::vector<HtmlBlock> blocks;
    HtmlBlock block;
    std::string marker;  ///< The bullet or number that the next text begins with.
    bool atBlank = true;
};

}  // namespace

std::vector<HtmlBlock> ParseHtml(std::string_view html) { return HtmlReader(html).Read(); }

}  // namespace reef
