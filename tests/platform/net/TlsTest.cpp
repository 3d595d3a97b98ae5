// HTTPS against a loopback TLS server whose certificate nobody vouches for: the client must
// refuse the peer rather than take its answer.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "platform/net/HttpTransfer.h"
#include "tests/platform/net/loopback/FramePump.h"
#include "tests/support/EngineFixture.h"

namespace {

// A key and a certificate for 127.0.0.1, signed by that key itself.
struct SelfSigned {
    // Both handles free themselves through OpenSSL's own functions. The constructor body fills in
    // the certificate once both exist.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert{X509_new(), &X509_free};

    SelfSigned() {
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
        // Valid from now for 3600 seconds, so the dates give the client no reason to refuse it.
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate its own issuer.
        X509_set_issuer_name(cert.get(), name);
        // Signing comes last because the signature covers the fields set above; a later change
        // would invalidate it.
        X509_sign(cert.get(), key.get(), EVP_sha256());
    }
};

class TlsTest : public testing_support::EngineTest {
protected:
    TlsTest() {
        server.Get("/secret", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("should not be read", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind() return, so the join can finish. Destroying a thread that
    // is still joinable would end the program.
    ~TlsTest() override {
        server.stop();
        thread.join();
    }

    // Declared before the server, which is built from this certificate and key: members are
    // initialised in declaration order.
    SelfSigned identity;
    httplib::SSLServer server{identity.cert.get(), identity.key.get()};
    std::thread thread;
    int port = 0;
};

TEST_F(TlsTest, AnUntrustedCertificateIsATransportError) {
    ASSERT_TRUE(server.is_valid());
    auto transfer = engine::HttpTransfer::Get("https://127.0.0.1:" + std::to_string(port) + "/secret")->Send();
    ASSERT_TRUE(net_testing::PumpUntil(*engine, [&] { return transfer->IsDone(); }));
    EXPECT_TRUE(transfer->TransportError());
    // The text has to mention the certificate, so a failure of another kind, such as a refused
    // connection, does not pass for the expected one.
    EXPECT_NE(transfer->ErrorText().find("certificate"), std::string::npos) << transfer->ErrorText();
    EXPECT_TRUE(transfer->Body().empty());
}

}  // namespace
