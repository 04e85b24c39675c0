/*
 * Implements the JSON value on nlohmann's ordered_json, hidden behind an untyped shared pointer
 * that names one node and keeps its whole document alive. Parsing first checks the nesting depth,
 * then builds the tree from parser events, and reads the text a second time only when a member
 * name repeats. Readers look up a node and pass it through a common set of conversions that throw
 * an Error when kind or range does not fit. Writers go through one copy-on-write step, so values
 * that share a document do not see each other's changes. Member lookups also depend on a
 * process-wide listener and two per-thread flags.
 */
#include "engine/io/json.h"

#include <atomic>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/io/json_probe.h"
#include "engine/text/format.h"
#include "engine/text/strings.h"

namespace reef {

using Node = nlohmann::ordered_json;

/// The objects of a parsed document whose text named a member twice, each with the first such name.
struct JsonRepeats {
    // The pointers serve as identities and are compared by address, so they mean something only
    // while the document they came from is alive and unchanged.
    std::vector<std::pair<const Node::object_t*, std::string>> objects;
};

// Casts between the untyped pointer in Json and Node happen here, so the rules of sharing and
// copying are kept in one place.
struct JsonAccess {
    static const Node& Read(const Json& json) {
        // A Json without a node reads as this shared null, so callers get a valid reference
        // without a test of their own.
        static const Node kNull;
        return json.node ? *static_cast<const Node*>(json.node.get()) : kNull;
    }

    static Json Own(Node node) {
        Json json;
        json.node = std::make_shared<Node>(std::move(node));
        return json;
    }

    static Json Share(const Json& parent, const Node& child) {
        Json json;
        // The aliasing constructor points at the child but counts as an owner of the parent's
        // document. A sub-value therefore outlives its parent, and while both exist the use count
        // is above 1, which makes Edit copy before writing. The const_cast is sound because the
        // documents are created as non-const nodes.
        json.node = std::shared_ptr<void>(parent.node, const_cast<Node*>(&child));
        // Nested objects need the list too, and it stays valid because it lives in the allocation
        // that the new value now co-owns.
        json.repeats = parent.repeats;
        return json;
    }

    /// A document and what its parse noticed, in one allocation.
    static Json Parsed(Node root, JsonRepeats repeats) {
        struct Document {
            Node root;
            JsonRepeats repeats;
        };
        // Moving the root keeps the recorded addresses valid: a node holds its object through a
        // pointer, and the move hands that pointer over. This is why the list stores object_t
        // pointers and not Node pointers, as the root Node itself does change its address here.
        auto document = std::make_shared<Document>(std::move(root), std::move(repeats));
        Json json;
        json.node = std::shared_ptr<void>(document, &document->root);
        if (!document->repeats.objects.empty()) json.repeats = &document->repeats;
        return json;
    }

    /// The node, copied first unless nothing else can see its document. A changed value forgets what the parse
    /// noticed, for its objects may no longer be those of the text.
    static Node& Edit(Json& json) {
        json.repeats = nullptr;
        // A count of 0 is an empty value, which becomes a null node of its own; a count above 1 is
        // a shared one. Only the subtree of this value is copied: after `b = a.At("x")`, changing
        // b copies x and leaves the rest of a's document alone.
        if (json.node.use_count() != 1) json = Own(Read(json));
        return *static_cast<Node*>(json.node.get());
    }

    // Taking the argument by value lets a sole owner give up its node without a copy, while a
    // shared one is copied by Edit first and the other owners keep theirs.
    static Node Take(Json json) { return json.node ? std::move(Edit(json)) : Node(); }
};

namespace {

using Type = Node::value_t;

const Node& Read(const Json& json) { return JsonAccess::Read(json); }

[[noreturn]] void FailKind(const Node& node, std::string_view wanted) {
    Fail("JSON: expected {}, found {}", wanted, node.type_name());
}

std::atomic<JsonProbe::MissedMember> missedMember = nullptr;
thread_local bool quiet = false;
thread_local bool scriptTables = false;

bool IsScriptObject(const Node& node) { return node.is_object() || (scriptTables && node.is_array() && node.empty()); }

// A linear search, because ordered_json keeps members in a vector in document order; reading n
// members by name costs on the order of n squared. Null means either an absent key or a node that
// is no object, and only the absent key is reported to the listener.
const Node* FindMember(const Node& node, std::string_view key) {
    if (const auto* members = node.get_ptr<const Node::object_t*>()) {
        for (const auto& [name, value] : *members) {
            if (name == key) return &value;
        }
        // Loaded once, so that the test and the call use the same pointer even if Listen changes
        // it in between.
        const auto listener = missedMember.load(std::memory_order_relaxed);
        if (listener && !quiet) listener(key);
    }
    return nullptr;
}

// The strict lookup: a node of the wrong kind throws, where FindMember gives null. An empty array
// under ScriptTables passes the test and then counts as having no such member.
const Node* ReadMember(const Node& node, std::string_view key) {
    if (!IsScriptObject(node)) Fail("JSON: cannot read \"{}\" of {}", key, node.type_name());
    return FindMember(node, key);
}

const std::string& TextOf(const Node& node) { return node.get_ref<const std::string&>(); }

int64_t ToLong(const Node& node) {
    // 2^63 is exact as a double, while the largest int64_t is not and would round up to it. So the
    // upper bound is exclusive and the lower one, -2^63, inclusive.
    constexpr double kLimit = 0x1p63;
    switch (node.type()) {
        case Type::number_integer: return node.get<int64_t>();
        case Type::boolean: return node.get<bool>();
        // The parser stores non-negative integers as unsigned, so ordinary counts arrive here.
        // 9223372036854775808 is one too large and leaves the switch for the range error.
        case Type::number_unsigned:
            if (const auto number = node.get<uint64_t>(); std::in_range<int64_t>(number)) return number;
            break;
        case Type::number_float:
            // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested
            // before the cast, which would be undefined outside it; NaN fails both comparisons and
            // ends in the range error too.
            if (const double whole = std::nearbyint(node.get<double>()); whole >= -kLimit && whole < kLimit) {
                return static_cast<int64_t>(whole);
            }
            break;
        case Type::string:
            if (const auto number = Strings::TryParseLong(TextOf(node))) return *number;
            [[fallthrough]];
        default: FailKind(node, "an integer");
    }
    Fail("JSON: a number does not fit 64 bits");
}

int ToInt(const Node& node) {
    const int64_t number = ToLong(node);
    if (!std::in_range<int>(number)) Fail("JSON: a number does not fit 32 bits");
    return static_cast<int>(number);
}

double ToDouble(const Node& node) {
    // Integers beyond 2^53 may lose their last digits here: 9007199254740993 becomes
    // 9007199254740992. Ids of that size need ToLong.
    if (node.is_number()) return node.get<double>();
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) {
        if (const auto number = Strings::TryParseDouble(TextOf(node))) return *number;
    }
    FailKind(node, "a number");
}

float ToFloat(const Node& node) {
    const double number = ToDouble(node);
    // Tested before narrowing, since casting a double outside the range of float is undefined.
    // Infinity is refused, whereas NaN compares false and passes through.
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("JSON: a number does not fit a float");
    return static_cast<float>(number);
}

bool ToBool(const Node& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_number()) return node.get<double>() != 0;
    if (node.is_string()) {
        if (const auto flag = Strings::TryParseBool(TextOf(node))) return *flag;
    }
    FailKind(node, "a flag");
}

std::string Write(const Node& node, int indent) {
    // The library's default handler throws its own exception on invalid UTF-8; replacing the bytes
    // keeps such text writable. The `false` leaves non-ASCII characters as they are instead of
    // escaping them.
    return node.dump(indent, ' ', false, Node::error_handler_t::replace);
}

// A negative indent is the library's single-line form; 0 would still put line breaks between
// elements.
constexpr int kCompact = -1;
constexpr int kIndent = 2;

std::string ToString(const Node& node) {
    switch (node.type()) {
        case Type::null: return {};
        case Type::string: return TextOf(node);
        case Type::boolean: return ToText(node.get<bool>());
        case Type::number_float: return ToText(node.get<double>());
        default: return Write(node, kIndent);
    }
}

/// Converts a member, naming its key in any error.
template <class T>
T Convert(const Node* member, std::string_view key, T fallback, T (*convert)(const Node&)) {
    // Only an absent member takes the fallback. A member that is present but null goes to the
    // conversion, and the numeric and flag conversions throw for it.
    if (!member) return fallback;
    try {
        return convert(*member);
    } catch (const Error& error) {
        Fail("{} under \"{}\"", error.what(), key);
    }
}

// Copying and writing a document recurse, so a hostile one must not get deep enough to exhaust the stack.
bool NestsTooDeeply(std::string_view text) {
    // This only counts brackets and leaves validity to the parser. A stray closer can make the
    // depth negative, but the parser stops at that closer and never reaches what follows it.
    int depth = 0;
    for (const char *at = text.data(), *end = at + text.size(); at < end; ++at) {
        if (*at == '"') {
            for (++at; at < end && *at != '"'; ++at) {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string and brackets inside strings stay uncounted.
                if (*at == '\\' && at + 1 < end) ++at;
            }
            // In an unterminated string the scan is already at the end, and the loop's own
            // increment would step past it.
            if (at == end) break;
        } else if (*at == '[' || *at == '{') {
            // A depth of 128 passes and the 129th open bracket is refused.
            if (++depth > Json::kMaxDepth) return true;
        } else if (*at == ']' || *at == '}') {
            --depth;
        }
    }
    return false;
}

/// Builds a document from the parser's events as the library's own reader does, the later of two members of one name
/// replacing the earlier, and notes whether that happened anywhere.
class DocumentBuilder {
public:
    using number_integer_t = Node::number_integer_t;
    using number_unsigned_t = Node::number_unsigned_t;
    using number_float_t = Node::number_float_t;
    using string_t = Node::string_t;
    using binary_t = Node::binary_t;

    explicit DocumentBuilder(Node& root) : root(root) {}

    // Each event handler returns true because false would tell the parser to stop.
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(number_integer_t value) { return Put(value); }
    bool number_unsigned(number_unsigned_t value) { return Put(value); }
    bool number_float(number_float_t value, const string_t&) { return Put(value); }
    bool string(string_t& value) { return Put(value); }
    bool binary(binary_t& value) { return Put(std::move(value)); }

    bool start_object(size_t) { return Open(Node::value_t::object); }
    bool start_array(size_t) { return Open(Node::value_t::array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(string_t& name) {
        auto& members = open.back()->get_ref<Node::object_t&>();
        const size_t before = members.size();
        // Indexing adds the member if it is new and otherwise finds the old one. For {"a":1,"a":2}
        // the size goes from 0 to 1 at the first key and stays 1 at the second, which marks the
        // repeat. Adding a member may move its siblings, so the pointer is good only until the
        // next key of this object, and its value arrives before that.
        member = &members[name];
        repeated = repeated || members.size() == before;
        return true;
    }

    template <class Exception>
    bool parse_error(size_t, const std::string&, const Exception& error) {
        // Rethrown by its static type, which is why this is a template: Parse can then tell a
        // syntax error from the library's other exceptions.
        throw error;
    }

    bool repeated = false;

private:
    // Puts a value where the document expects it next: at the root, at the end of the open array,
    // or in the member named last. The returned address stays valid while the value is open,
    // because its parent gains no further element until it closes.
    template <class V>
    Node* Place(V&& value) {
        if (open.empty()) return &(root = Node(std::forward<V>(value)));
        if (open.back()->is_array()) {
            auto& elements = open.back()->get_ref<Node::array_t&>();
            return &elements.emplace_back(std::forward<V>(value));
        }
        // The old value is replaced whole, not merged: {"a":{"x":1},"a":{"y":2}} leaves a with y
        // alone.
        return &(*member = Node(std::forward<V>(value)));
    }
    template <class V>
    bool Put(V&& value) {
        Place(std::forward<V>(value));
        return true;
    }
    bool Open(Node::value_t kind) {
        // A node made from a kind is an empty container of it. It is placed in its parent before
        // it becomes the innermost one itself.
        open.push_back(Place(kind));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    Node& root;
    std::vector<Node*> open;  ///< the containers being filled, innermost last
    Node* member = nullptr;   ///< of the innermost object: the member whose value comes next
};

/// Follows a parse for the objects whose text names a member twice. The parser may still move a node once it is
/// done, so an object is found again by its way from the root when the parse is over.
class RepeatFinder {
public:
    void Notice(Node::parse_event_t event, const Node& parsed) {
        using Event = Node::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // Counted before the push, because the new container is an element of the one
                // around it.
                Begin();
                open.push_back({.isArray = event == Event::array_start});
                break;
            case Event::key: {
                Open& object = open.back();
                object.key = parsed.get_ref<const std::string&>();
                // Only the first repeat is kept: {"a":1,"b":2,"b":3,"a":4} gives b.
                if (!object.names.insert(object.key).second && !object.repeated) object.repeated = object.key;
                break;
            }
            case Event::value: Begin(); break;
            case Event::object_end:
                // The way is read off the stack, so it must be taken before the pop.
                if (open.back().repeated) found.push_back({Way(), *open.back().repeated});
                open.pop_back();
                break;
            case Event::array_end: open.pop_back(); break;
        }
    }

    JsonRepeats Find(const Node& root) const {
        JsonRepeats repeats;
        for (const auto& [way, name] : found) {
            const Node* node = &root;
            for (const Step& step : way) node = step.key ? &node->at(*step.key) : &node->at(step.index);
            repeats.objects.emplace_back(node->get_ptr<const Node::object_t*>(), name);
        }
        return repeats;
    }

private:
    struct Step {
        std::optional<std::string> key;
        size_t index = 0;
    };
    struct Open {
        bool isArray = false;
        size_t index = 0;  ///< of an array: the elements begun
        std::string key;   ///< of an object: the member being read
        std::unordered_set<std::string> names;
        std::optional<std::string> repeated;
    };

    /// A value begins in the innermost container.
    void Begin() {
        // Members of an object need no count, as their key identifies them.
        if (!open.empty() && open.back().isArray) ++open.back().index;
    }

    /// From the root to the innermost open object.
    std::vector<Step> Way() const {
        std::vector<Step> way;
        for (size_t i = 0; i + 1 < open.size(); ++i) {
            // The count already includes the element being read, hence the minus 1: in [7,{}] it
            // is 2 when the object opens, and the step is 1. The innermost entry is left out
            // because it is the object itself, so the root's way is empty.
            way.push_back(open[i].isArray ? Step{std::nullopt, open[i].index - 1} : Step{open[i].key});
        }
        return way;
    }

    std::vector<Open> open;
    std::vector<std::pair<std::vector<Step>, std::string>> found;
};

}  // namespace

// Going through the shortest text makes 0.1f the double 0.1 and not 0.10000000149011612. Text that
// does not parse back falls back to the plain widened value.
Json::Json(float number) : Json(Strings::TryParseDouble(fmt::format("{}", number)).value_or(number)) {}
Json::Json(double number) : Json(JsonAccess::Own(number)) {}
Json::Json(std::string text) : Json(JsonAccess::Own(std::move(text))) {}
Json Json::FromBool(bool flag) { return JsonAccess::Own(flag); }
Json Json::FromInteger(int64_t number) { return JsonAccess::Own(number); }

Json Json::Object() { return JsonAccess::Own(Node::object()); }
Json Json::Array() { return JsonAccess::Own(Node::array()); }

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json object = Object();
    // Goes through Set, so a key listed twice keeps its first place and its last value.
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> elements) { return ArrayOf(elements); }

Json Json::Parse(std::string_view text) {
    // Must come before any parsing, since the later steps recurse over whatever tree was built.
    if (NestsTooDeeply(text)) Fail("JSON: nested more than {} deep", kMaxDepth);
    // The library's own messages quote the text, which may hold a secret.
    try {
        Node root;
        DocumentBuilder builder(root);
        Node::sax_parse(text.data(), text.data() + text.size(), &builder);
        if (!builder.repeated) return JsonAccess::Own(std::move(root));
        // Rare, and read again to learn which objects and names.
        RepeatFinder finder;
        // Returning true keeps the value; false would make the library drop it from the result.
        const Node::parser_callback_t notice = [&finder](int, Node::parse_event_t event, const Node& parsed) {
            finder.Notice(event, parsed);
            return true;
        };
        root = Node::parse(text.data(), text.data() + text.size(), notice);
        JsonRepeats repeats = finder.Find(root);
        return JsonAccess::Parsed(std::move(root), std::move(repeats));
    } catch (const Node::parse_error& error) {
        Fail("JSON: malformed at byte {}", error.byte);
    } catch (const Node::exception&) {
        Fail("JSON: a number is out of range");
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        // Malformed text and text nested too deeply both end as nothing; a caller that needs the
        // reason calls Parse.
        return Parse(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::string Json::Dump() const { return Write(Read(*this), kCompact); }
std::string Json::DumpIndented() const { return Write(Read(*this), kIndent); }

Json::Kind Json::GetKind() const {
    switch (Read(*this).type()) {
        case Type::boolean: return Kind::Bool;
        case Type::number_integer:
        // Unsigned values above the int64_t range are integers too, so AsLong can still throw for
        // a value of this kind.
        case Type::number_unsigned: return Kind::Integer;
        case Type::number_float: return Kind::Real;
        case Type::string: return Kind::String;
        case Type::array: return Kind::Array;
        case Type::object: return Kind::Object;
        default: return Kind::Null;
    }
}

// The kind is tested because the library reports a size of 1 for scalars.
size_t Json::Size() const { return Read(*this).is_structured() ? Read(*this).size() : 0; }
bool Json::Has(std::string_view key) const { return FindMember(Read(*this), key) != nullptr; }

std::optional<Json> Json::Find(std::string_view key) const {
    const Node* member = FindMember(Read(*this), key);
    if (!member) return std::nullopt;
    return JsonAccess::Share(*this, *member);
}

Json Json::Get(std::string_view key) const { return Find(key).value_or(Json()); }

Json Json::At(std::string_view key) const {
    const Node* member = ReadMember(Read(*this), key);
    if (!member) Fail("JSON: no member \"{}\"", key);
    return JsonAccess::Share(*this, *member);
}

Json Json::At(size_t index) const {
    const Node& array = Read(*this);
    if (!array.is_array()) FailKind(array, "an array");
    // Checked here because the library's const index operator does not check its bounds.
    if (index >= array.size()) Fail("JSON: no element {} in an array of {}", index, array.size());
    return JsonAccess::Share(*this, array[index]);
}

std::vector<Json> Json::Elements() const {
    const auto* array = Read(*this).get_ptr<const Node::array_t*>();
    if (!array) FailKind(Read(*this), "an array");
    std::vector<Json> elements;
    elements.reserve(array->size());
    // Each element co-owns the document, so changing the array while the list is alive copies it
    // first and leaves the list as it was.
    for (const Node& element : *array) elements.push_back(JsonAccess::Share(*this, element));
    return elements;
}

std::optional<std::string> Json::RepeatedName() const {
    if (!repeats) return std::nullopt;
    const auto* object = Read(*this).get_ptr<const Node::object_t*>();
    for (const auto& [repeating, name] : repeats->objects) {
        if (repeating == object) return name;
    }
    return std::nullopt;
}

std::vector<JsonMember> Json::Members() const {
    const auto* object = Read(*this).get_ptr<const Node::object_t*>();
    // Under ScriptTables an empty array has no members; any other array still throws.
    if (!object && IsScriptObject(Read(*this))) return {};
    if (!object) FailKind(Read(*this), "an object");
    std::vector<JsonMember> members;
    members.reserve(object->size());
    for (const auto& [key, value] : *object) members.push_back({key, JsonAccess::Share(*this, value)});
    return members;
}

int Json::AsInt() const { return ToInt(Read(*this)); }
int64_t Json::AsLong() const { return ToLong(Read(*this)); }
float Json::AsFloat() const { return ToFloat(Read(*this)); }
double Json::AsDouble() const { return ToDouble(Read(*this)); }
bool Json::AsBool() const { return ToBool(Read(*this)); }
std::string Json::AsString() const { return ToString(Read(*this)); }

int Json::Int(std::string_view key, int fallback) const {
    const Node* member = ReadMember(Read(*this), key);
    // Null is caught before Convert, where ToInt would refuse it.
    return member && member->is_null() ? fallback : Convert(member, key, fallback, ToInt);
}

int64_t Json::Long(std::string_view key, int64_t fallback) const {
    return Convert(ReadMember(Read(*this), key), key, fallback, ToLong);
}

float Json::Float(std::string_view key, float fallback) const {
    return Convert(ReadMember(Read(*this), key), key, fallback, ToFloat);
}

double Json::Double(std::string_view key, double fallback) const {
    return Convert(ReadMember(Read(*this), key), key, fallback, ToDouble);
}

bool Json::Bool(std::string_view key, bool fallback) const {
    return Convert(ReadMember(Read(*this), key), key, fallback, ToBool);
}

std::string Json::String(std::string_view key, std::string_view fallback) const {
    const Node* member = ReadMember(Read(*this), key);
    // A member that is present but null gives empty text, not the fallback.
    return member ? ToString(*member) : std::string(fallback);
}

Json& Json::Set(std::string_view key, Json value) {
    // ScriptTables does not loosen this test: an empty array is refused here even while one lives.
    if (!IsNull() && !IsObject()) FailKind(Read(*this), "an object");
    // Taken before Edit so that the value's hold on a document is released first. In `o.Set("b",
    // o.At("a"))` only a is copied, and o, again the sole owner, is changed in place.
    Node member = JsonAccess::Take(std::move(value));
    JsonAccess::Edit(*this)[std::string(key)] = std::move(member);
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsNull() && !IsArray()) FailKind(Read(*this), "an array");
    Node element = JsonAccess::Take(std::move(value));
    JsonAccess::Edit(*this).push_back(std::move(element));
    return *this;
}

// Asking Has first keeps a miss from copying a shared document, and keeps erase away from nodes
// that are no objects, for which it would throw.
bool Json::Remove(std::string_view key) { return Has(key) && JsonAccess::Edit(*this).erase(std::string(key)) > 0; }

// Member order counts, since objects compare as sequences: {"a":1,"b":2} differs from
// {"b":2,"a":1}. Numbers compare by value, so 1 equals 1.0.
bool Json::operator==(const Json& other) const { return Read(*this) == Read(other); }

void JsonProbe::Listen(MissedMember listener) { missedMember = listener; }
bool Json::ReadsAsObject() const { return IsScriptObject(Read(*this)); }

// Keeping the former setting lets guards nest; they must end in reverse order, on the thread that
// made them.
Json::ScriptTables::ScriptTables() : wasOn(std::exchange(scriptTables, true)) {}
Json::ScriptTables::~ScriptTables() { scriptTables = wasOn; }

JsonProbe::Quiet::Quiet() : wasQuiet(std::exchange(quiet, true)) {}
JsonProbe::Quiet::~Quiet() { quiet = wasQuiet; }

}  // namespace reef
