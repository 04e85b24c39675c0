#pragma once

#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/io/query_signing.h"
#include "standin/backend.h"

namespace reef::standin {

struct WebCall {
    /// Empty when absent.
    std::string Param(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
    /// The root address as the client wrote it.
    std::string Root() const { return "http://" + host + "/"; }

    /// Runs slow work that touches nothing shared, such as hashing a password, without holding up other requests.
    template <class Work>
    auto WithoutLock(Work&& work) const {
        return backend.WithoutLock(std::forward<Work>(work));
    }

    Backend& backend;
    std::string path;  ///< without the leading "/"
    std::string host;  ///< with its port
    QuerySigning::Params query;
    std::string peer;  ///< the caller's address
};

struct WebReply {
    WebReply(const Json& json) : type("application/json"), body(json.Dump()) {}
    WebReply(std::string type, std::string body) : type(std::move(type)), body(std::move(body)) {}
    explicit WebReply(int status) : status(status) {}

    /// The bytes of that file, read piece by piece as they leave, so that a slow reader holds no copy of it; 404 when
    /// it cannot be opened.
    static WebReply FileOf(std::string type, std::string path) {
        WebReply reply(std::move(type), "");
        reply.file = std::move(path);
        return reply;
    }

    int status = 200;
    std::string type = "text/plain", body;
    std::string file;  ///< when not empty, the body
};

inline constexpr int kForbidden = 403, kNotFound = 404, kUnavailable = 503;

/// What the parameter "code" must be. A call that fails the check never reaches its handler.
enum class Signed { No, WithCode, WithDigest };

struct Endpoint {
    Signed signature;
    WebReply (*serve)(const WebCall& call);
};

/// The handler of a path, for GET and POST alike. A path that ends in "/" takes everything below it.
using Route = Registry<std::string, Endpoint>;

/// Thrown by a handler, this is the account service's way of saying no: {"result": {"code": 1, "info": ...}}. The
/// player reads the text.
struct Refusal {
    std::string info;
};

/// {"result": {"code": 0, ...}}
inline Json Success(Json result = Json::Object()) { return Json::Object({{"result", result.Set("code", 0)}}); }

/// The player of the parameter "userId", when the token is theirs; else it throws a Refusal.
std::shared_ptr<Player> Caller(const WebCall& call, const std::string& tokenParam = "token");

}  // namespace reef::standin
