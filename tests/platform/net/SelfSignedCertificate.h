#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <string>

namespace vyr::test {

/// A fresh EC key and a self-signed certificate naming one DNS host, kept in memory for a TLS
/// test server and written as PEM for a client to trust.
class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::string& dnsName);
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* Certificate() const { return m_Certificate; }
    EVP_PKEY* Key() const { return m_Key; }
    /// Writes the certificate as PEM; false on failure.
    bool WritePem(const std::filesystem::path& file) const;

private:
    EVP_PKEY* m_Key = nullptr;
    X509* m_Certificate = nullptr;
};

}  // namespace vyr::test
