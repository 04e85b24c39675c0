#include "standin/web/web_server.h"

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>  // before Asio, which uses std::exchange without it

#define BOOST_BEAST_USE_STD_STRING_VIEW
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/io/crypto.h"
#include "engine/text/encoding.h"
#include "engine/text/strings.h"
#include "standin/this_machine.h"
#include "standin/warning_budget.h"
#include "standin/web/route.h"

namespace reef::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using SteadyClock = std::chrono::steady_clock;

const Setting kRequestSeconds{"standin.request_seconds", "10",
                              "How long the web server waits for a request to arrive whole"};
const Setting kLeastRate{"standin.least_download_rate", "8192",
                         "Bytes a second that a reply must keep up, after standin.request_seconds, or it is cut off"};

/// They serve the requests that have arrived whole; one thread moves every connection's bytes.
constexpr size_t kWorkers = 8;
/// Connections of one address open at once, so that one machine cannot take every descriptor; a client opens up to a
/// dozen while it fetches its content. The clients on this machine are not counted.
constexpr int kMostOfAnAddress = 16;
/// Connections from other machines open at once.
constexpr size_t kMostOfOthers = 512;
/// Connections of the clients on this machine open at once: a household's few clients, each fetching its content.
constexpr size_t kMostOfThisMachine = 64;
constexpr auto kWriteTime = std::chrono::seconds(10);  // for each piece of a reply to leave
/// How long accepting rests when the process has no descriptor left, rather than trying again at once.
constexpr auto kAcceptRest = std::chrono::milliseconds(50);
/// The header and the trailer of a chunked body count against one limit. What is still unparsed of a request is held
/// to it too, so that neither a chunk's line nor a trailer can grow without bound.
constexpr size_t kLargestBody = 1 << 20, kLargestHeader = 16 << 10;
constexpr int kBadRequest = 400, kBadMethod = 405, kTooLarge = 413, kServerError = 500;

/// The pairs of a query, decoded; of a name given twice the first counts.
QuerySigning::Params QueryOf(std::string_view query) {
    QuerySigning::Params pairs;
    for (const std::string& pair : Strings::Tokens(query, "&")) {
        const size_t equals = pair.find('=');
        const std::string_view name = std::string_view(pair).substr(0, equals);
        const std::string_view value = equals == pair.npos ? "" : std::string_view(pair).substr(equals + 1);
        pairs.emplace(UrlDecode(name), UrlDecode(value));
    }
    return pairs;
}

/// A path keeps its "+" as it is.
std::string PathOf(std::string_view path) {
    std::string escaped;
    for (const char c : path) c == '+' ? escaped += "%2B" : escaped += c;
    return Strings::Join(Strings::Tokens(UrlDecode(escaped), "/"), "/");
}

bool TakeSignature(QuerySigning::Params& query, Signed signature) {
    if (signature == Signed::No) return true;
    const auto given = query.extract("code");
    const auto sign = signature == Signed::WithCode ? &QuerySigning::Code : &QuerySigning::Digest;
    return given && Crypto::SecretsEqual(given.mapped(), sign(query));
}

/// The path itself or else the nearest folder above it that has a route; empty when there is none.
std::string RouteOf(std::string path) {
    while (!path.empty() && !Route::Find(path)) {
        path.pop_back();
        path.resize(path.rfind('/') + 1);
    }
    return path;
}

WebReply Answer(WebCall call) {
    const std::string route = RouteOf(call.path);
    const Endpoint* endpoint = Route::Find(route);
    if (!endpoint) return WebReply(kNotFound);
    if (!TakeSignature(call.query, endpoint->signature)) return WebReply(kForbidden);

    const std::lock_guard held(call.backend.lock);
    ++call.backend.served[route];
    try {
        WebReply reply = endpoint->serve(call);
        call.backend.accounts.Commit();
        return reply;
    } catch (const Refusal& refusal) {
        return Json::Object({{"result", Json::Object({{"code", 1}, {"info", refusal.info}})}});
    } catch (const std::exception& error) {
        LogCaught("stand-in: " + route, error);
        return WebReply(kServerError);
    }
}

/// The Host header as the client wrote it when it names a host (and a port), else the server's own: it goes into the
/// addresses that replies hand out.
std::string HostOf(std::string_view given, std::string_view own) {
    constexpr size_t kLongestHost = 255, kPortDigits = 5;
    const size_t colon = given.rfind(':'), bracket = given.rfind(']');
    const bool hasPort = colon != given.npos && (bracket == given.npos || colon > bracket);
    const std::string_view name = given.substr(0, hasPort ? colon : given.npos);
    const std::string_view port = hasPort ? given.substr(colon + 1) : "";
    const auto nameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.'; };
    const auto ipv6Char = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'; };
    const bool bracketed = name.size() > 2 && name.front() == '[' && name.back() == ']';
    const bool nameOk = bracketed ? std::all_of(name.begin() + 1, name.end() - 1, ipv6Char)
                                  : !name.empty() && std::all_of(name.begin(), name.end(), nameChar);
    const bool portOk = !hasPort || (!port.empty() && port.size() <= kPortDigits && Strings::IsDigits(port));
    return std::string(nameOk && portOk && given.size() <= kLongestHost ? given : own);
}

SteadyClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

/// A few lines a minute about what failed, so that a flood of bad connections cannot fill the log.
class Warnings {
public:
    void Write(std::string_view what) {
        const std::lock_guard held(lock);
        budget.Write(fmt::format("stand-in: web services: {}", what));
    }

private:
    std::mutex lock;  // the workers write too
    WarningBudget budget{"the web services"};
};

class Connection;

/// Accepts and moves bytes on one thread, and hands each request that has arrived whole to a worker, so that a
/// connection still arriving, or one slow to take its reply, holds nothing but its socket.
struct Service {
    Service(Backend& backend, const std::string& address, int port);
    ~Service();

    void Accept();
    void Admit(Tcp::socket socket);
    void Leave(const std::string& peer, bool thisMachine);

    /// Moves bytes until stopped. Whatever a connection makes throw ends that connection, whose handlers unwind, and
    /// not the thread.
    void Run();

    Backend& backend;
    std::string ownHost;
    Warnings warnings;
    // The counts outlive the connections, which the context ends.
    std::map<std::string, int> serving;  ///< of other machines, by address
    size_t servingOthers = 0, servingThisMachine = 0;
    asio::io_context io;
    Tcp::acceptor acceptor{io};
    asio::steady_timer rest{io};
    asio::thread_pool workers{kWorkers};
    std::jthread thread;
};

}  // namespace

std::shared_ptr<Player> Caller(const WebCall& call, const std::string& tokenParam) {
    auto player = call.backend.accounts.OfToken(call.Param(tokenParam));
    if (!player || std::to_string(player->id) != call.Param("userId")) throw Refusal{"登录已失效，请重新登录"};
    return player;
}

namespace {

/// The bytes of fields as they came, near enough: a name, a colon and a space, a value and the line's end.
size_t BytesOf(const http::fields& fields) {
    size_t bytes = 0;
    for (const auto& field : fields) bytes += field.name_string().size() + field.value().size() + 4;
    return bytes;
}

/// A reply on its way, and what writes it piece by piece.
template <class Body>
struct Outgoing {
    explicit Outgoing(http::response<Body> message) : response(std::move(message)) {}

    http::response<Body> response;
    http::response_serializer<Body> serializer{response};
};

class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(Service& owner, Tcp::socket socket, std::string peer, bool thisMachine)
        : owner(owner), stream(std::move(socket)), peer(std::move(peer)), thisMachine(thisMachine) {
        parser.header_limit(kLargestHeader);
        parser.body_limit(kLargestBody);
    }

    ~Connection() { owner.Leave(peer, thisMachine); }

    /// The whole request, its body too, must arrive by the deadline, however slowly it trickles in.
    void Start() {
        stream.expires_after(Seconds(RequestSeconds()));
        http::async_read_header(stream, buffer, parser, [self = shared_from_this()](ErrorCode error, size_t) {
            if (error) return self->Refuse(error);
            if (beast::iequals(self->parser.get()[http::field::expect], "100-continue")) return self->Continue();
            self->ReadBody();
        });
    }

private:
    static double RequestSeconds() { return std::max(0.0, kRequestSeconds.Real()); }

    /// A client that asks whether to send its body waits a second for the answer unless it gets one.
    void Continue() {
        static constexpr std::string_view kGoOn = "HTTP/1.1 100 Continue\r\n\r\n";
        asio::async_write(stream, asio::buffer(kGoOn), [self = shared_from_this()](ErrorCode error, size_t) {
            if (error) return self->Close();
            self->ReadBody();
        });
    }

    void ReadBody() {
        http::async_read(stream, buffer, parser, [self = shared_from_this()](ErrorCode error, size_t) {
            if (error) return self->Refuse(error);
            // The trailer of a chunked body joins the header's fields, and shares their limit.
            if (BytesOf(self->parser.get()) > kLargestHeader) return self->Reply(WebReply(kBadRequest));
            self->Serve();
        });
    }

    /// A request that could not be read.
    void Refuse(ErrorCode error) {
        if (error == http::error::body_limit) return Reply(WebReply(kTooLarge));
        const bool malformed = error.category() == http::make_error_code(http::error::bad_target).category();
        if (malformed && error != http::error::end_of_stream && error != http::error::partial_message)
            return Reply(WebReply(kBadRequest));
        Close();  // gone, or out of time
    }

    void Serve() {
        const auto& request = parser.get();
        const http::verb method = request.method();
        if (method != http::verb::get && method != http::verb::post && method != http::verb::head)
            return Reply(WebReply(kBadMethod));
        const std::string_view target = request.target();
        const size_t mark = target.find('?');
        std::optional<WebCall> call;
        try {
            call.emplace(WebCall{owner.backend, PathOf(target.substr(0, mark)),
                                 HostOf(request[http::field::host], owner.ownHost),
                                 QueryOf(mark == target.npos ? "" : target.substr(mark + 1)), peer});
        } catch (const std::exception&) {
            return Reply(WebReply(kBadRequest));  // a malformed escape
        }
        // The connection goes back to this thread with the answer, and so ends here, where connections are counted.
        asio::post(owner.workers, [self = shared_from_this(), call = std::move(*call),
                                   here = stream.get_executor()]() mutable {
            WebReply reply(kServerError);
            const std::string path = call.path;
            try {
                reply = Answer(std::move(call));
            } catch (const std::exception& error) {
                self->owner.warnings.Write(fmt::format("/{} from {} failed: {}", path, self->peer, error.what()));
            } catch (...) {
                self->owner.warnings.Write(fmt::format("/{} from {} failed", path, self->peer));
            }
            asio::post(here,
                       [self = std::move(self), reply = std::move(reply)]() mutable { self->Reply(std::move(reply)); });
        });
    }

    template <class Body>
    http::response<Body> Message(const WebReply& reply, typename Body::value_type body) const {
        http::response<Body> message(static_cast<http::status>(reply.status), parser.get().version(), std::move(body));
        message.set(http::field::content_type, reply.type);
        message.keep_alive(false);  // one request a connection: the next client may need the place
        message.prepare_payload();
        return message;
    }

    void Reply(WebReply reply) {
        http::file_body::value_type file;
        ErrorCode error;
        if (!reply.file.empty()) file.open(reply.file.c_str(), beast::file_mode::scan, error);
        if (error) reply = WebReply(kNotFound);
        if (parser.get().method() == http::verb::head) {
            auto message = Message<http::string_body>(reply, "");
            message.content_length(file.is_open() ? file.size() : reply.body.size());  // what a GET would get
            return Send(std::move(message), text);
        }
        if (file.is_open()) return Send(Message<http::file_body>(reply, std::move(file)), this->file);
        Send(Message<http::string_body>(reply, std::move(reply.body)), text);
    }

    /// A reply must keep up the least rate once the time that a request has to arrive is over, so that a reader who
    /// takes it a byte at a time does not hold its place for hours.
    template <class Body>
    void Send(http::response<Body> message, std::unique_ptr<Outgoing<Body>>& slot) {
        slot = std::make_unique<Outgoing<Body>>(std::move(message));
        const double bytes = static_cast<double>(slot->response.payload_size().value_or(0));
        replyEnds = SteadyClock::now() + Seconds(RequestSeconds() + bytes / std::max(1.0, kLeastRate.Real()));
        WriteSome(*slot);
    }

    /// A large file leaves piece by piece, each piece in its own time.
    template <class Body>
    void WriteSome(Outgoing<Body>& out) {
        stream.expires_at(std::min(SteadyClock::now() + kWriteTime, replyEnds));
        http::async_write_some(stream, out.serializer, [self = shared_from_this(), &out](ErrorCode error, size_t) {
            if (error || out.serializer.is_done()) return self->Close();
            self->WriteSome(out);
        });
    }

    void Close() {
        ErrorCode ignored;
        stream.socket().shutdown(Tcp::socket::shutdown_both, ignored);
        stream.close();
    }

    Service& owner;
    beast::tcp_stream stream;
    const std::string peer;
    const bool thisMachine;
    beast::flat_buffer buffer{kLargestHeader};  // what the parser has yet to take
    http::request_parser<http::string_body> parser;
    SteadyClock::time_point replyEnds;
    std::unique_ptr<Outgoing<http::string_body>> text;
    std::unique_ptr<Outgoing<http::file_body>> file;
};

Service::Service(Backend& backend, const std::string& address, int port) : backend(backend) {
    ErrorCode error;
    Tcp::endpoint endpoint;
    const auto found = Tcp::resolver(io).resolve(address, std::to_string(port), Tcp::resolver::passive, error);
    if (!error && found.empty()) error = asio::error::host_not_found;
    if (!error) endpoint = found.begin()->endpoint();
    if (!error) acceptor.open(endpoint.protocol(), error);
    // SO_REUSEADDR alone, so that a second server cannot share the port unnoticed.
    if (!error) acceptor.set_option(Tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);  // one client's downloads at once
    if (error) Fail("cannot listen on {} port {}: {}", address, port, error.message());
    const std::string host = Strings::Contains(address, ":") ? "[" + address + "]" : address;
    ownHost = fmt::format("{}:{}", host, acceptor.local_endpoint().port());
    Accept();
    thread = std::jthread([this] { Run(); });
}

Service::~Service() {
    io.stop();
    thread.join();
    workers.join();  // what they answer now goes nowhere
}

void Service::Run() {
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception& error) {
            warnings.Write(fmt::format("a connection was closed: {}", error.what()));
        } catch (...) {
            warnings.Write("a connection was closed");
        }
    }
}

void Service::Accept() {
    acceptor.async_accept([this](ErrorCode error, Tcp::socket socket) {
        if (error == asio::error::operation_aborted) return;
        if (!error) {
            Admit(std::move(socket));
            return Accept();
        }
        rest.expires_after(kAcceptRest);
        rest.async_wait([this](ErrorCode error) {
            if (!error) Accept();
        });
    });
}

void Service::Admit(Tcp::socket socket) {
    ErrorCode error;
    const Tcp::endpoint remote = socket.remote_endpoint(error);
    if (error) return;
    const std::string peer = remote.address().to_string();
    const bool thisMachine = IsThisMachine(peer);
    if (thisMachine) {
        if (servingThisMachine >= kMostOfThisMachine) return;  // the socket closes
        ++servingThisMachine;
    } else {
        if (servingOthers >= kMostOfOthers || serving[peer] >= kMostOfAnAddress) return;
        ++servingOthers;
        ++serving[peer];
    }
    socket.set_option(Tcp::no_delay(true), error);
    std::make_shared<Connection>(*this, std::move(socket), peer, thisMachine)->Start();
}

void Service::Leave(const std::string& peer, bool thisMachine) {
    if (thisMachine) {
        --servingThisMachine;
        return;
    }
    --servingOthers;
    if (--serving[peer] == 0) serving.erase(peer);
}

}  // namespace

struct WebServer::Listener : Service {
    using Service::Service;
};

WebServer::WebServer(Backend& backend, const std::string& address, int port)
    : listener(std::make_unique<Listener>(backend, address, port)), url("http://" + listener->ownHost + "/") {}

WebServer::~WebServer() = default;

}  // namespace reef::standin
