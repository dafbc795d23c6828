#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plume {

/// A request as the server got it.
struct Received {
    std::string method;
    /// The path and the query, still encoded.
    std::string target;
    /// These two are decoded.
    std::string path;
    std::map<std::string, std::string> query;
    std::map<std::string, std::string> headers;
    /// For a multipart form, one "name=content" line for each part.
    std::string body;

    std::string LastSegment() const { return path.substr(path.rfind('/') + 1); }
};

struct Answer {
    enum class Delivery { Whole, CutShort, Never };

    static Answer Status(int code, std::string text = "") { return {std::move(text), code}; }
    /// A success whose body is no JSON, no MessagePack and no text.
    static Answer Rubbish() { return {"\xC1\xFF{<not a reply"}; }
    /// The connection breaks half-way through the body.
    static Answer Truncated() { return {std::string(64, '['), 200, Delivery::CutShort}; }
    /// The connection stays open, and silent.
    static Answer Nothing() { return {"", 200, Delivery::Never}; }

    std::string body;
    int status = 200;
    Delivery delivery = Delivery::Whole;
};

/// A real HTTP server on a free port of this machine, which keeps what it received. Endpoints are matched by the start
/// of their path, the latest first, and the empty start matches all; any other path gets 404. `GameServer` is one
/// that knows the game's endpoints.
///
///     server.On("/api/remote-config", {R"({"task_data": "[]"})"});
///     server.Force("/api/auth/", Answer::Status(500), 2);
class LoopbackServer {
public:
    /// Called on a server thread, one at a time.
    using Handler = std::function<Answer(const Received&)>;

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:<port>".
    const std::string& Address() const;

    void On(std::string pathStart, Answer answer);
    void Handle(std::string pathStart, Handler handler);
    /// Overrules the endpoints that many times, or until `Heal`.
    void Force(std::string pathStart, Answer answer, int times = -1);
    /// Also hangs up on the requests that were left waiting.
    void Heal();

    /// In order of arrival.
    std::vector<Received> Requests(const std::string& pathStart = "") const;
    size_t Count(const std::string& pathStart = "") const { return Requests(pathStart).size(); }
    /// Throws when there is none.
    Received Last(const std::string& pathStart = "") const;
    void Forget();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plume
