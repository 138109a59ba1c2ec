/*
 * Runs CurlWebClient against peers on this machine that give canned answers and keep the requests
 * they receive, and checks both ends of the exchange. A test sets up its peers first and then
 * usually hands a request to Ask, which sends it, waits for the reply and delivers it through the
 * callback. Proxy settings come from environment variables that the whole process shares, so the
 * fixture sets no_proxy again for each test, and the proxy test removes http_proxy when it is
 * done.
 */
#include <httplib.h>

#include "desktop/curl_web_client.h"
#include "desktop/network_reachability.h"
#include "helpers.h"
#include "peer.h"

namespace clicker {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class WebRequests : public DeviceTest {
protected:
    // Keeps a proxy configured on the machine from stepping between client and peer; the final 1
    // overwrites a value already there. This body runs after `web` is built, so the variable has
    // to be read per request, as the proxy test also requires.
    WebRequests() { setenv("no_proxy", "*", 1); }

    // A reply may reach its callback only from inside DeliverReplies, so nothing may have arrived
    // after AwaitReplies alone. The second DeliverReplies would expose a reply handed out twice.
    // With no reply at all, at(0) throws instead of reading past the end.
    WebReply Ask(const WebRequest& request) {
        std::vector<WebReply> replies;
        web->Send(request, [&replies](const WebReply& reply) { replies.push_back(reply); });
        web->AwaitReplies();
        EXPECT_THAT(replies, IsEmpty()) << "called back outside DeliverReplies";
        web->DeliverReplies();
        web->DeliverReplies();
        EXPECT_EQ(replies.size(), 1);
        return replies.at(0);
    }

    // Stands before `web` so that it is built first and destroyed last. The client goes on
    // consulting it: the offline test changes the mode long after the client was made.
    NetworkReachability network{NetworkMode::Online};
    std::unique_ptr<CurlWebClient> web = std::make_unique<CurlWebClient>(network);
};

TEST_F(WebRequests, ThePeerGetsTheRequestAsItWasGiven) {
    const Peer peer(Http(201, "Готово"));
    const WebReply reply =
        Ask({.method = "PUT", .url = peer.Url() + "/a?b=%2f+c", .bearerToken = "t0ken", .jsonBody = R"({"n":1})"});

    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.text, "Готово");
    // The URL must arrive byte for byte: %2f keeps its lower case and + does not become a space.
    // EndsWith also proves that nothing follows the body.
    EXPECT_THAT(
        peer.Requests(),
        ElementsAre(AllOf(StartsWith("PUT /a?b=%2f+c HTTP/1.1\r\n"), HasSubstr("Authorization: Bearer t0ken\r\n"),
                          HasSubstr("Content-Type: application/json\r\n"), EndsWith("\r\n\r\n{\"n\":1}"))));
}

TEST_F(WebRequests, ABadAnswerIsAnErrorThatQuotesNoSecret) {
    struct Case {
        const char* what;
        PeerAnswer answer;
        int status;
    };
    // Only the complete 500 keeps its status; an answer that breaks off yields 0 even though its
    // first line said 200. The chunked case lacks the final chunk of length 0, so its two bytes
    // are not a whole body. The redirect leads back to the same peer each time. The word "secret"
    // stands in the URL of each request, and in some answers too, so an error text that quotes
    // either fails.
    for (const auto& [what, answer, status] : std::vector<Case>{
             {"a 500", Http(500, "secret"), 500},
             {"no answer", {}, 0},
             {"not HTTP", {"secret\r\n\r\n"}, 0},
             {"cut off", {"HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}"}, 0},
             {"cut off between chunks", {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n"}, 0},
             {"a huge body", {"HTTP/1.1 200 OK\r\n\r\n", 100}, 0},
             {"a huge header", {"HTTP/1.1 200 OK\r\nName: ", 100}, 0},
             {"endless redirects", RedirectTo("/?key=secret"), 0},
         }) {
        SCOPED_TRACE(what);
        const Peer peer(answer);
        const WebReply reply = Ask({.url = peer.Url() + "/?key=secret"});
        EXPECT_EQ(reply.status, status);
        EXPECT_THAT(reply.error, AllOf(Not(IsEmpty()), Not(HasSubstr("secret"))));
        EXPECT_LT(reply.text.size(), 1'000'000);
    }
}

TEST_F(WebRequests, APeerThatHangsIsGivenUpOn) {
    web = std::make_unique<CurlWebClient>(network, 50ms);
    // Without a Content-Length only the end of the connection would complete this body, and the
    // peer keeps it open, so the 50 ms limit has to end the request.
    const Peer peer(PeerAnswer{.bytes = "HTTP/1.1 200 OK\r\n\r\n{}", .hangs = true});
    EXPECT_THAT(Ask({.url = peer.Url()}).error, HasSubstr("Timeout"));
}

TEST_F(WebRequests, APeerThatHangsHoldsUpNeitherOtherRequestsNorTheClientsEnd) {
    // With a limit of a day no timeout can end the hanging request during the test, so the reset
    // below has to give it up while it is still running, and without calling back.
    web = std::make_unique<CurlWebClient>(network, 24h);
    const Peer hanging(PeerAnswer{.hangs = true});
    const Peer prompt(Http(200, ""));
    bool isAnswered = false;
    web->Send({.url = hanging.Url()}, [](const WebReply& /*reply*/) { ADD_FAILURE() << "called back"; });
    web->Send({.url = prompt.Url()}, [&](const WebReply& /*reply*/) { isAnswered = true; });

    // Waits for the hanging peer's request as well as the prompt reply; otherwise the client might
    // be destroyed before the hanging connection was even in use.
    while (!isAnswered || hanging.Requests().empty()) {
        web->DeliverReplies();
    }
    EXPECT_TRUE(web->IsBusy());
    web.reset();
}

TEST_F(WebRequests, OnlyHttpIsSpokenEvenAfterARedirect) {
    WriteFile(directory / "private", "private");
    const Peer other(Http(200, "moved"));

    // Each URL is asked for directly and then by way of a redirect. The file exists and the other
    // peer is listening, so a failure means that the scheme was refused and not that there was
    // nothing to fetch.
    for (const std::string& url : {"file://" + (directory / "private").string(), other.Url("gopher") + "/1"}) {
        const Peer redirecting(RedirectTo(url));
        for (const WebReply& reply : {Ask({.url = url}), Ask({.url = redirecting.Url()})}) {
            EXPECT_FALSE(reply.Succeeded()) << url;
            EXPECT_EQ(reply.text, "") << url;
        }
    }
    EXPECT_THAT(other.Requests(), IsEmpty());
}

TEST_F(WebRequests, ARedirectIsFollowedOnlyWithoutAToken) {
    const Peer other(Http(200, "moved"));
    const Peer redirecting(RedirectTo(other.Url()));

    EXPECT_FALSE(Ask({.url = redirecting.Url(), .bearerToken = "t0ken"}).Succeeded());
    // Has to be checked before the next request, which does reach this peer.
    EXPECT_THAT(other.Requests(), IsEmpty());
    EXPECT_EQ(Ask({.url = redirecting.Url()}).text, "moved");
}

TEST_F(WebRequests, AProxyIsUsedNeitherForThisMachineNorAgainstNoProxy) {
    const Peer proxy(Http(200, "proxied"));
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // A direct attempt goes to port 1 and cannot bring back the text "proxied". The loopback names
    // bypass the proxy even when no_proxy is empty, in any letter case and after a user name. The
    // last two only look local: one merely begins with localhost, and in the other "localhost:1"
    // is user name and password while the host is 127.0.0.2.
    for (const auto& [host, noProxy, isProxied] : std::vector<std::tuple<std::string, const char*, bool>>{
             {"127.0.0.1:1", "", false},
             {"localhost:1", "", false},
             {"user@LocalHost:1", "other.invalid", false},
             {"[::1]:1", "", false},
             {"127.0.0.2:1", "", true},
             {"127.0.0.2:1", "other.invalid,127.0.0.2", false},
             {"127.0.0.2:1", "*", false},
             {"localhost.invalid:1", "", true},
             {"localhost:1@127.0.0.2:1", "", true},
         }) {
        // libcurl knows both spellings, so both are set, lest a value left in one of them decide
        // the case.
        setenv("no_proxy", noProxy, 1);
        setenv("NO_PROXY", noProxy, 1);
        EXPECT_EQ(Ask({.url = "http://" + host + "/?key=secret"}).text == "proxied", isProxied) << host << noProxy;
    }
    unsetenv("http_proxy");
}

TEST_F(WebRequests, NothingIsSentWhileOffline) {
    const Peer peer(Http(200, ""));
    network.mode = NetworkMode::Offline;
    EXPECT_FALSE(Ask({.url = peer.Url()}).Succeeded());

    network.mode = NetworkMode::Online;
    EXPECT_TRUE(Ask({.url = peer.Url()}).Succeeded());
    // The peer was listening all along, so a request sent while offline would make this two.
    EXPECT_EQ(peer.Requests().size(), 1);
}

// Right in name and dates, so that its signer is all that is wrong with it.
Owned<X509, X509_free> SelfSignedCertificate(EVP_PKEY* key) {
    Owned<X509, X509_free> certificate(X509_new());
    // The name still belongs to the certificate and must not be freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer equal to subject is what makes the certificate self-signed; OpenSSL copies the name.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key);
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key, EVP_sha256());
    return certificate;
}

TEST_F(WebRequests, AnUntrustedCertificateIsRefused) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    httplib::SSLServer server(SelfSignedCertificate(key.get()).get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // The port is bound before this thread starts, so a connection made early waits in the queue
    // instead of being refused.
    const std::jthread serving([&server] { server.listen_after_bind(); });

    EXPECT_THAT(Ask({.url = fmt::format("https://127.0.0.1:{}/", port)}).error, HasSubstr("certificate"));
    // Ends listen_after_bind; without it the jthread's destructor would wait for ever. The thread
    // is declared after the server and so is joined while the server still exists.
    server.stop();
}

}  // namespace
}  // namespace clicker
