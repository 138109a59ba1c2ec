/*
 * Speaks HTTP to the service over plain sockets, so tests can send malformed or unfinished
 * requests as easily as proper ones. The named calls build on Send, which formats a request for
 * SendBytes; that opens a new connection through Connect, reads until the other side closes, and
 * splits the reply into status and JSON.
 */
#include "client.h"

#include <fmt/core.h>
#include <httplib.h>

#include <array>

namespace clicker::service {
namespace {

using nlohmann::json;

// A reply without rows, such as a refusal, makes at() throw, so the test fails instead of seeing
// an empty list.
Rows RowsOf(const Answer& answer) {
    Rows rows;
    for (const json& row : answer.body.at("rows")) {
        rows.push_back({row.at("rank"), row.at("userId"), row.at("value")});
    }
    return rows;
}

std::string ReadToEnd(const Descriptor& connection) {
    std::string text;
    std::array<char, 4096> buffer{};
    // Ends at 0, when the peer closes, and also at -1, so a failed read just returns what has come
    // so far.
    for (ssize_t count = 0; (count = read(connection.Number(), buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), count);
    }
    return text;
}

}  // namespace

Answer Client::Send(const std::string& method, const std::string& target, const std::string& token,
                    const std::string& body) const {
    std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: localhost\r\n", method, target);
    if (!token.empty()) {
        request += fmt::format("Authorization: Bearer {}\r\n", token);
    }
    if (!body.empty()) {
        request += fmt::format("Content-Length: {}\r\n", body.size());
    }
    return SendBytes(request + "\r\n" + body);
}

Answer Client::SendBytes(std::string_view bytes) const {
    // The temporary connection lives to the end of this statement and so stays open while the
    // reply is read.
    const std::string reply = ReadToEnd(Connect(bytes));
    const size_t headEnd = reply.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
        return {};
    }
    // For "HTTP/1.1 204 No Content" the text from the first space on parses as 204. The blank line
    // left before the body is whitespace to the JSON parser, and an empty body gives a discarded
    // value instead of an exception.
    return {.status = std::stoi(reply.substr(reply.find(' '))),
            .body = json::parse(reply.substr(headEnd), nullptr, /*allow_exceptions=*/false)};
}

Descriptor Client::Connect(std::string_view bytes) const {
    Descriptor connection(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // If connecting fails, the socket is returned all the same; reading from it yields nothing,
    // which becomes status 0. MSG_NOSIGNAL keeps a connection the service has already closed from
    // ending the test process with SIGPIPE.
    if (connect(connection.Number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        send(connection.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    return connection;
}

Answer Client::Claim(const std::string& deviceId, const std::string& key) const {
    // The parameters must be encoded, since KEY itself contains a space, "&", "=" and "+".
    return Send("GET", httplib::append_query_params("/reward", {{"userID", deviceId}, {"key", key}}));
}

Player Client::SignUp() const {
    const Answer answer = Send("POST", "/v1/players");
    return {answer.body.at("userId"), answer.body.at("token")};
}

int Client::Submit(const Player& player, int32_t value, const std::string& board) const {
    return Send("PUT", "/v1/leaderboards/" + board + "/score", player.token, json{{"value", value}}.dump()).status;
}

Rows Client::Top(int count, const std::string& board) const {
    return RowsOf(Send("GET", fmt::format("/v1/leaderboards/{}/scores?start=top&count={}", board, count)));
}

Rows Client::From(const Player& player, int count) const {
    return RowsOf(
        Send("GET", fmt::format("/v1/leaderboards/strength/scores?start=player&count={}", count), player.token));
}

}  // namespace clicker::service
