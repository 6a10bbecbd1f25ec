/*
 * Runs a small HTTPS server on the loopback interface whose certificate is signed by its own key,
 * for testing how a client treats it. The constructor makes the certificate, opens a listening
 * socket and starts a thread, and the destructor undoes this in turn. The thread serves one
 * connection at a time and gives the same short reply to any client that completes the handshake.
 */
#include "engine/web/self_signed_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace support {
namespace {

// The longest an idle thread waits before it looks at the stop request again, and so roughly the
// delay when the server is destroyed.
constexpr int kPollMilliseconds = 50;
constexpr long kValidSeconds = 3600;
// Content-Length must match the body, "unsafe!", which has 7 bytes.
constexpr char kReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 7\r\nConnection: close\r\n\r\nunsafe!";

void Require(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string("the TLS server could not ") + what);
    }
}

// The caller owns the returned context. It holds its own references to key and certificate, so
// both local pointers can let go at the end.
SSL_CTX* MakeContext() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    Require(key && certificate, "make a key");
    // The field counts from zero: 2 means X.509 version 3.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // The period starts an hour back, so the certificate is already valid at once, even for a
    // slightly slower clock.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equal to subject is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // The signature covers the fields set above, so it has to come after them.
    Require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "sign its certificate");

    SSL_CTX* context = SSL_CTX_new(TLS_server_method());
    Require(context != nullptr && SSL_CTX_use_certificate(context, certificate.get()) == 1 &&
                SSL_CTX_use_PrivateKey(context, key.get()) == 1,
            "set up TLS");
    return context;
}

}  // namespace

SelfSignedServer::SelfSignedServer() : context_(MakeContext()) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port is left at 0, which lets the system pick a free one. getsockname then reads the
    // choice back into the same structure.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    Require(listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                listen(listener_, SOMAXCONN) == 0,
            "listen");
    port_ = ntohs(address.sin_port);
    // Started last, since the thread uses the listener and the context from its first moment.
    thread_ = std::jthread([this](const std::stop_token& stop) { Accept(stop); });
}

SelfSignedServer::~SelfSignedServer() {
    thread_.request_stop();
    // The thread must be gone before the socket is closed and the context freed, as it uses both.
    thread_.join();
    close(listener_);
    SSL_CTX_free(static_cast<SSL_CTX*>(context_));
}

std::string SelfSignedServer::Url() const {
    return fmt::format("https://127.0.0.1:{}/", port_);
}

void SelfSignedServer::Accept(const std::stop_token& stop) const {
    while (!stop.stop_requested()) {
        pollfd waiting{.fd = listener_, .events = POLLIN, .revents = 0};
        // Zero is a timeout and a negative result an error; both lead back to the check for a stop
        // request.
        if (poll(&waiting, 1, kPollMilliseconds) <= 0) {
            continue;
        }
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        // A client that checks the certificate breaks the handshake off, and so the reply is never sent.
        SSL* session = SSL_new(static_cast<SSL_CTX*>(context_));
        SSL_set_fd(session, connection);
        if (SSL_accept(session) == 1) {
            // The request is read first: closing on unread bytes would reset the connection.
            char request[4096];
            SSL_read(session, request, sizeof request);
            // One less than the array's size, to leave out the terminating zero.
            SSL_write(session, kReply, sizeof kReply - 1);
            SSL_shutdown(session);
        }
        SSL_free(session);
        // SSL_free does not close a socket attached with SSL_set_fd, so it is closed here, after a
        // failed handshake too.
        close(connection);
    }
}

}  // namespace support
