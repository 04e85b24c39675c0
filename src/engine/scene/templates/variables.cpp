#include "engine/scene/templates/variables.h"

#include <algorithm>
#include <cmath>

#include "engine/base/placed_error.h"
#include "engine/base/value_text.h"

namespace reef {
namespace {

constexpr int kMaxRepeats = 1000;

bool IsWordCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string_view TakeWhile(std::string_view& text, bool (*belongs)(char)) {
    const auto length = static_cast<size_t>(std::find_if_not(text.begin(), text.end(), belongs) - text.begin());
    return std::exchange(text, text.substr(length)).substr(0, length);
}

const XmlNode::Attribute& Lookup(const Variables& variables, std::string_view name) {
    for (auto it = variables.rbegin(); it != variables.rend(); ++it) {
        if (it->name == name) return *it;
    }
    Fail("unknown variable \"{}\"", name);
}

class Arithmetic {
public:
    Arithmetic(std::string_view text, const Variables& variables) : rest(text), variables(variables) {}

    std::string Result() {
        const double value = Sum();
        if (rest.find_first_not_of(' ') != rest.npos) Fail("cannot work out \"{}\"", rest);
        return fmt::format("{:.10g}", std::round(value * 1e5) / 1e5 + 0.0);
    }

private:
    bool Take(char symbol) {
        TakeWhile(rest, [](char c) { return c == ' '; });
        const bool there = rest.starts_with(symbol);
        rest.remove_prefix(there);
        return there;
    }

    double Sum() {
        for (double value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else if (Take('%'))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const double value = Sum();
            if (!Take(')')) Fail("a bracket is not closed");
            return value;
        }
        Take('$');
        const std::string_view word = TakeWhile(rest, [](char c) { return IsWordCharacter(c) || c == '.'; });
        if (const auto number = AsNumber(word)) return *number;
        if (word == "sin") return std::sin(Factor() * kDegToRad);
        if (word == "cos") return std::cos(Factor() * kDegToRad);
        if (word == "floor") return std::floor(Factor());
        const std::string_view name = word.substr(0, word.find('.'));
        const std::string& text = Lookup(variables, name).value;
        if (const auto number = AsNumber(text)) return *number;
        const std::vector<float> numbers = ParseNumbers(text);
        const size_t index = name == word ? 0 : std::string_view("xyzw").find(word.back());
        if (index >= numbers.size()) Fail("\"{}\" is no number", word);
        return numbers[index];
    }

    std::string_view rest;
    const Variables& variables;
};

std::string Replaced(std::string_view text, const Variables& variables) {
    std::string result;
    while (!text.empty()) {
        result += TakeWhile(text, [](char c) { return c != '$'; });
        if (text.empty()) break;
        text.remove_prefix(1);
        if (text.starts_with('{')) {
            const size_t end = text.find('}');
            if (end == text.npos) Fail("\"${{\" is not closed");
            const std::string_view inner = text.substr(1, end - 1);
            const bool isName = std::all_of(inner.begin(), inner.end(), IsWordCharacter) && !AsNumber(inner);
            result += isName ? Lookup(variables, inner).value : Arithmetic(inner, variables).Result();
            text.remove_prefix(end + 1);
        } else if (const std::string_view name = TakeWhile(text, IsWordCharacter); !name.empty()) {
            result += Lookup(variables, name).value;
        } else {
            result += '$';
            text.remove_prefix(text.starts_with('$'));
        }
    }
    return result;
}

/// The variable that the text consists of, if it does.
const XmlNode::Attribute* SoleVariable(std::string_view text, const Variables& variables) {
    const bool sole = text.size() > 1 && text[0] == '$' && std::all_of(text.begin() + 1, text.end(), IsWordCharacter);
    return sole ? &Lookup(variables, text.substr(1)) : nullptr;
}

std::vector<std::string> ValuesOf(std::string_view text) {
    std::vector<std::string> values;
    const size_t dots = text.find("..");
    const auto first = AsNumber(text.substr(0, dots));
    const auto last = dots == text.npos ? std::nullopt : AsNumber(text.substr(dots + 2));
    if (first && last) {
        if (*last - *first > kMaxRepeats || std::abs(*first) > 1e9) Fail("the range is too long");
        for (double i = *first; i <= *last; ++i) values.push_back(fmt::format("{:.10g}", i));
    } else {
        for (const std::string_view value : SplitList(text)) values.emplace_back(value);
    }
    return values;
}

void Unroll(const XmlNode& each, std::span<const XmlNode> body, const Variables& outer, std::vector<XmlNode>& into) {
    std::vector<std::vector<std::string>> lists;
    for (const XmlNode::Attribute& variable : each.attributes) {
        lists.push_back(At(variable.place, [&] { return ValuesOf(variable.value); }));
        if (lists.back().size() != lists[0].size()) variable.place.Refuse("the lists differ in length");
    }
    for (size_t round = 0; !lists.empty() && round < lists[0].size(); ++round) {
        Variables inner = outer;
        for (size_t i = 0; i < lists.size(); ++i)
            inner.push_back({each.attributes[i].name, lists[i][round], each.place});
        for (XmlNode& element : Substitute(body, inner)) into.push_back(std::move(element));
    }
}

bool IsTrue(std::string_view text) { return !text.empty() && text != "false" && text != "0"; }

bool IsWanted(const XmlNode& element, const Variables& variables) {
    const auto holds = [&](const XmlNode::Attribute& condition) {
        return IsTrue(At(condition.place, [&] { return Replaced(condition.value, variables); }));
    };
    const auto *onlyIf = element.Find("if"), *unless = element.Find("unless");
    return (!onlyIf || holds(*onlyIf)) && (!unless || !holds(*unless));
}

}  // namespace

std::vector<XmlNode> Substitute(std::span<const XmlNode> elements, const Variables& variables) {
    std::vector<XmlNode> result;
    for (const XmlNode& element : elements) {
        if (!IsWanted(element, variables)) continue;
        XmlNode copy{.tag = element.tag, .text = element.text, .place = element.place};
        for (const XmlNode::Attribute& attribute : element.attributes) {
            if (attribute.name == "if" || attribute.name == "unless") continue;
            At(attribute.place, [&] {
                // A bad value is blamed on the line that gave it, not on the definition that passes it on.
                const XmlNode::Attribute* sole = SoleVariable(attribute.value, variables);
                if (sole && sole->value.empty()) return;
                copy.attributes.push_back(
                    {attribute.name, Replaced(attribute.value, variables), sole ? sole->place : attribute.place});
            });
        }
        if (element.tag == "Each") {
            Unroll(copy, element.children, variables, result);
        } else {
            copy.children = Substitute(element.children, variables);
            result.push_back(std::move(copy));
        }
    }
    return result;
}

}  // namespace reef
